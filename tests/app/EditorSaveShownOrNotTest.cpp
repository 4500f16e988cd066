// What the editor saves and exports must not depend on which pages the user looked at: a
// configuration nobody edited gives the same file and the same device images saved straight
// after opening or after every module and interlock page was shown once.
#include "EditorFixture.h"

#include "Parametrage_Commandes.h"
#include "Pl_Asservissement.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_Listes.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QToolButton>
#include <QTest>

#include <map>

using namespace editortest;

namespace {

// Saves and lets the export dialog write every device image before it closes.
std::function<void(QWidget*)> ExporteTout()
{
    return FermeExport([](TAPP_Dlg_ExportConfig& d) {
        QTest::mouseClick(d.BtnCreateFiles, Qt::LeftButton);
        EXPECT_TRUE(d.FichiersCrees);
    });
}

// Every file of a folder, by name.
std::map<QString, QByteArray> Fichiers(const QString& dossier)
{
    std::map<QString, QByteArray> f;
    for (const QFileInfo& i : QDir(dossier).entryInfoList(QDir::Files))
        f[i.fileName()] = Lit(i.filePath());
    return f;
}

struct Jeu {
    const char* nom;
    std::vector<std::pair<int, int>> comptes;
    unsigned char maitre;
    int asservissements = 0;
};

struct PagesMontreesOuNon : Editeur {
    void SetUp() override
    {
        Editeur::SetUp();
        EnregistreFramesProgramme();
        horloge_ = HorlogeEditeur();
        HorlogeEditeur() = [] { return 46006.25; };
    }
    void TearDown() override
    {
        HorlogeEditeur() = horloge_;
        Editeur::TearDown();
    }
    std::function<double()> horloge_;

    // Opens `qcf` from a copy in `dossier`, shows every page or none, saves and exports.
    std::map<QString, QByteArray> Sauve(const QString& qcf, const QString& dossier, bool montre)
    {
        QDir().mkpath(dossier);
        const QString copie = dossier + QStringLiteral("/config.qcf");
        EXPECT_TRUE(QFile::copy(qcf, copie));
        return SauvePlace(copie, montre);
    }
    // Opens `copie`, shows every page or none, saves it in place and exports beside it.
    std::map<QString, QByteArray> SauvePlace(const QString& copie, bool montre)
    {
        const QString dossier = QFileInfo(copie).absolutePath();
        TAPP_Dlg_Parametrage w;
        Ouvre(w, copie);
        w.show();
        if (montre)
            MontreChaquePage(w, true);
        PiloteModal pilote({ExporteTout()});
        prompt.answers = {PromptAnswer::Yes}; // writing over the images of a previous save
        w.BtnSaveClick();
        EXPECT_EQ(pilote.Faits(), 1u);
        prompt.answers = {PromptAnswer::No};
        w.close();
        return Fichiers(dossier);
    }
};

} // namespace

TEST_F(PagesMontreesOuNon, WizardSetsSaveAndExportTheSameWhicheverPagesWereShown)
{
    const std::vector<Jeu> jeux = {
        {"morwen", {{NbMod_Morwen, 1}, {NbMod_Nerith, 1}}, TypeMorwen},
        {"nerith", {{NbMod_Nerith, 1}, {NbMod_Morwen, 1}, {NbMod_Kesta, 1}}, TypeNerith},
        {"velgan", {{NbMod_Velgan, 1}, {NbMod_Brakka, 1}, {NbMod_Valmo, 1}}, TypeVelgan},
        {"brakka", {{NbMod_Brakka, 2}, {NbMod_Velgan, 1}, {NbMod_Quarnel, 1}, {NbMod_IntAnemo, 1}}, TypeBrakka},
        {"halvek", {{NbMod_Halvek, 1}, {NbMod_Pmv, 1}, {NbMod_Drenik, 1}}, TypeHalvek},
        {"every model",
         {{NbMod_Morwen, 1}, {NbMod_Cavro, 1}, {NbMod_Tessal, 1}, {NbMod_Nerith, 1}, {NbMod_Pmv, 1},
          {NbMod_Sorvel, 1}, {NbMod_Ostrel, 1}, {NbMod_IntChauff, 1}, {NbMod_IntAnemo, 1}},
         TypeMorwen, 40},
        {"the other keypads",
         {{NbMod_Brakka, 1}, {NbMod_Halvek, 1}, {NbMod_Drenik, 1}, {NbMod_Quarnel, 1}}, TypeBrakka, 12},
    };
    TGestionParam param;
    ASSERT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
    TListeAsservissements biblio{nullptr, ""};
    biblio.ChargeBibliotheque(ProgramPath("Asserv\\"), 0, nullptr, 5);
    for (const Jeu& jeu : jeux) {
        SCOPED_TRACE(jeu.nom);
        TConfig_Etendu config(&param);
        TNbModules nb{};
        nb[NbMod_Tension] = 24;
        for (auto [i, c] : jeu.comptes)
            nb[i] = static_cast<unsigned char>(c);
        ASSERT_TRUE(config.CreeConfiguration(nb, jeu.maitre));
        config.SetDescription(jeu.nom);
        config.SetGenerateur("essai");
        config.SetDate(46005.5);
        // Interlocks bound to outputs and inputs in use and not in use, on modules there
        // and not there.
        for (int n = 0; n < jeu.asservissements; ++n) {
            TPl_Asservissement* a = config.AjouteAsservissement(biblio.GetAsservissementParId(n % 3 == 0 ? 0x0101 : 0x0007));
            ASSERT_NE(a, nullptr);
            a->SetUserName("A" + std::to_string(n));
            for (int entree : {1, 0})
                for (int k = 0; k < (entree != 0 ? a->NbEntrees : a->NbSorties); ++k) {
                    a->GetAssInOut(entree, k)->SetModule(n % 4 == 3 ? 255 : (n + k) % 3);
                    a->GetAssInOut(entree, k)->SetPosition((n * 3 + k) % 9);
                }
        }
        if (jeu.asservissements > 0)
            for (int k = 0; k < 6; ++k)
                if (TPl_Asservissement* a = config.GetAsservissement(static_cast<unsigned char>(k)))
                    if (auto* o = config.ArchiHard->GetModPui("Modul_" + std::to_string(a->GetAssInOut(0, 0)->GetModule())))
                        if (TSortie* sortie = o->GetSortie(a->GetAssInOut(0, 0)->GetPosition())) {
                            sortie->SetUsed();
                            sortie->SetMode(ModeCde);
                        }
        const QString qcf = Travail(QString::fromLatin1(jeu.nom) + QStringLiteral(".qcf"));
        ASSERT_EQ(config.SauveConfigQcf(qcf.toStdString()), 1);

        const auto droit = Sauve(qcf, Travail(QString::fromLatin1(jeu.nom) + QStringLiteral("/droit")), false);
        const QString dossierMontre = Travail(QString::fromLatin1(jeu.nom) + QStringLiteral("/montre"));
        const auto montre = Sauve(qcf, dossierMontre, true);
        // What the editor saved, opened again and saved untouched, does not change.
        const auto resauve = SauvePlace(dossierMontre + QStringLiteral("/config.qcf"), false);
        for (const auto* autre : {&montre, &resauve}) {
            SCOPED_TRACE(autre == &montre ? "saved straight / after every page was shown" : "saved / saved again");
            ASSERT_GE(droit.size(), 2u);
            ASSERT_EQ(droit.size(), autre->size());
            for (const auto& [nom, octets] : droit) {
                auto it = autre->find(nom);
                ASSERT_NE(it, autre->end()) << nom.toStdString();
                EXPECT_TRUE(octets == it->second)
                    << nom.toStdString() << ": " << PremiereDifference(octets, it->second, "straight", "other");
            }
        }
    }
}
