// Once a configuration is opened, its modules stand as their frames would leave them: building
// every frame and copying it back, and every page change, change nothing in the model. The
// editor here builds its frames only when their places are shown, so a rule that a frame
// applies and the model does not shows as a difference.
#include "EditorSessions.h"
#include "Pl_ReglesModules.h"

using namespace editortest;

namespace {

struct Reglee : Sessions {
    // The model as the configuration writer puts it, date and seal aside.
    QByteArray Ecrit(TConfig_Etendu& config, const QString& nom)
    {
        const QString path = Travail(nom);
        EXPECT_EQ(config.SauveConfigQcf(path.toStdString()), 1);
        return SansDate(Lit(path));
    }

    static QByteArray SansAsservissements(QByteArray t)
    {
        const qsizetype debut = t.indexOf("<Asservissements>"), fin = t.indexOf("</Asservissements>");
        if (debut >= 0 && fin > debut)
            t.remove(debut, fin - debut);
        return t;
    }

    // The lines one text has more often than the other, for a report that names what moved.
    static std::string Differences(const QByteArray& avant, const QByteArray& apres)
    {
        std::map<QByteArray, int> compte;
        for (const QByteArray& l : avant.split('\n'))
            ++compte[l.trimmed()];
        for (const QByteArray& l : apres.split('\n'))
            --compte[l.trimmed()];
        std::string r;
        int n = 0;
        for (const auto& [ligne, c] : compte)
            if (c != 0 && ++n <= 40)
                r += "\n  " + std::string(c > 0 ? "- " : "+ ") + ligne.toStdString();
        return std::to_string(n) + " lines differ" + r;
    }

    // Opens a copy of `qcf` and closes it untouched, which must ask nothing; opens it again,
    // shows every place of every page, builds what is left and copies every frame back: the
    // model must be written as it was at opening, and must match what the editor noted then.
    void VerifieStable(const QString& qcf)
    {
        const QString copie = Travail(QStringLiteral("stable.qcf"));
        QFile::remove(copie);
        ASSERT_TRUE(QFile::copy(qcf, copie));
        prompt.asked.clear();
        {
            TAPP_Dlg_Parametrage w;
            Ouvre(w, copie);
            w.show();
            prompt.answers = {PromptAnswer::Cancel};
            w.close();
            EXPECT_TRUE(prompt.asked.empty()) << "closing an untouched file asked to save";
            EXPECT_FALSE(w.isVisible());
        }
        TAPP_Dlg_Parametrage w;
        Ouvre(w, copie);
        w.show();
        const QByteArray ouvert = Ecrit(*w.Config, QStringLiteral("ouvert.qcf"));
        // The model's rules alone, without any frame, settle the modules as the editor
        // opened them (the interlocks, which the editor checks against its library first,
        // are compared by the steps below).
        {
            TConfig_Etendu seul(w.Parametres);
            ASSERT_TRUE(seul.ChargeConfigQcf(copie.toStdString()));
            AppliqueReglesModules(&seul, w.ContexteRegles());
            seul.SetDate(w.Config->GetDate());
            const QByteArray modele = SansAsservissements(Ecrit(seul, QStringLiteral("modele.qcf")));
            const QByteArray editeur = SansAsservissements(ouvert);
            EXPECT_TRUE(modele == editeur) << "the editor opened it otherwise: " << Differences(modele, editeur);
        }
        MontreChaquePage(w, true);
        const QByteArray montre = Ecrit(*w.Config, QStringLiteral("montre.qcf"));
        EXPECT_TRUE(ouvert == montre) << "after every page was shown: " << Differences(ouvert, montre);
        w.CopiePagesDansModele();
        const QByteArray copie_ = Ecrit(*w.Config, QStringLiteral("copie.qcf"));
        EXPECT_TRUE(ouvert == copie_) << "after every frame was copied back: " << Differences(ouvert, copie_);
        EXPECT_FALSE(w.ModeleDifferent());
        prompt.answers = {PromptAnswer::No};
        w.close();
    }
};

} // namespace

TEST_F(Reglee, EveryWizardSet)
{
    for (const Jeu& j : JeuxAssistant()) {
        SCOPED_TRACE(j.nom);
        VerifieStable(ConstruitJeu(travail.path(), j));
    }
}

// With the maker's pad list, the wizard's Quarnel (whose pads it does not list) settles on the
// first pads listed at opening, as its page would copy it back.
TEST_F(Reglee, AQuarnelWithThePadList)
{
    AjouteDefinitionTexte(QStringLiteral("Images/Touches/Pads.ini"),
                          "[PAD6_0]\r\nFRENCH=Pad A\r\nFILENAME=padA\r\n"
                          "[PAD10_0]\r\nFRENCH=Num\r\nFILENAME=num10\r\n");
    VerifieStable(ConstruitJeu(travail.path(), JeuNomme("brakka")));
}

TEST_F(Reglee, TheLargestConfiguration)
{
    const QString qcf = Travail(QStringLiteral("grande.qcf"));
    ConstruitLaPlusGrande(qcf);
    VerifieStable(qcf);
}

TEST_F(Reglee, FilesWhoseEntriesTheRulesChange)
{
    for (auto [nom, f] : FichiersRegles()) {
        SCOPED_TRACE(nom);
        VerifieStable(ConstruitFichierRegle(travail.path(), f));
    }
}

// What the opening's rules changed goes into the next save, and the bindings they leave
// without an entry are gone from it.
TEST_F(Reglee, TheOpeningsChangesAreWrittenAtTheNextSave)
{
    struct Cas {
        TFichierRegle fichier;
        unsigned char module, position; // the binding kept, 255 when dropped
    };
    for (Cas c : {Cas{TFichierRegle::BipolaireMoinsSeul, 255, 255}, Cas{TFichierRegle::BipolairePlusSeul, 0, 2},
                  Cas{TFichierRegle::TonaliteSansSlot1, 255, 255}, Cas{TFichierRegle::BoitierResine, 255, 255},
                  Cas{TFichierRegle::RelevageDemiUtilise, 255, 255}, Cas{TFichierRegle::TonalitePerdue, 255, 255}}) {
        SCOPED_TRACE(static_cast<int>(c.fichier));
        const QString copie = Travail(QStringLiteral("sauve.qcf"));
        QFile::remove(copie);
        ASSERT_TRUE(QFile::copy(ConstruitFichierRegle(travail.path(), c.fichier), copie));
        {
            TAPP_Dlg_Parametrage w;
            Ouvre(w, copie);
            PiloteModal pilote({FermeExport()});
            w.BtnSaveClick();
            EXPECT_FALSE(w.SauvegardeEchec);
        }
        std::unique_ptr<TConfig_Etendu> relu = Relit(copie);
        TAssInOut* lien = relu->GetAsservissement(0)->GetAssInOut(c.fichier == TFichierRegle::BipolaireMoinsSeul
                                                                       || c.fichier == TFichierRegle::BipolairePlusSeul
                                                                       || c.fichier == TFichierRegle::BoitierResine
                                                                   ? 1
                                                                   : 0,
                                                               0);
        EXPECT_EQ(lien->GetModule(), c.module);
        EXPECT_EQ(lien->GetPosition(), c.position);
    }
}
