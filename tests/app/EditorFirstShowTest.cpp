// The editor builds a module's frame and an interlock's page when it is first shown: what a
// save writes before the visit, what the page shows after it, the one animation every
// interlock page shares, and the question on closing whichever pages were shown.
#include "EditorFixture.h"

#include "App_Dlg_ExportConfig.h"
#include "Pl_Asservissement.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_Listes.h"
#include "PowerStageEdit.h"
#include "ProgramFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QMovie>
#include <QTest>
#include <QToolButton>

using namespace editortest;

namespace {

// A Brakka master (Modul_0) and a Morwen (Modul_1) whose output 2 is used and commanded, so
// that the interlocks' output lists offer it.
struct Fichier {
    TGestionParam param;
    TListeAsservissements biblio{nullptr, ""};
    std::unique_ptr<TConfig_Etendu> config;
    TModPui* morwen = nullptr;
    TSortie* sortie = nullptr;

    Fichier()
    {
        EXPECT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        biblio.ChargeBibliotheque(ProgramPath("Asserv\\"), 0, nullptr, 5);
        config = std::make_unique<TConfig_Etendu>(&param);
        TNbModules nb{};
        nb[NbMod_Tension] = 24;
        nb[NbMod_Morwen] = 1;
        nb[NbMod_Brakka] = 1;
        EXPECT_TRUE(config->CreeConfiguration(nb, TypeBrakka));
        config->SetDescription("truck");
        config->SetGenerateur("essai");
        config->SetDate(46005.5);
        morwen = config->ArchiHard->GetModPui("Modul_1");
        EXPECT_NE(morwen, nullptr);
        EXPECT_EQ(morwen->GetTypeModul(), 10);
        sortie = morwen->Find<TSortie>("Sortie_2");
        EXPECT_NE(sortie, nullptr);
        sortie->SetUsed();
        sortie->SetMode(ModeCde);
    }
    TPl_Asservissement* Ajoute(int id, const std::string& nom)
    {
        TPl_Asservissement* d = biblio.GetAsservissementParId(id);
        EXPECT_NE(d, nullptr) << id;
        TPl_Asservissement* a = config->AjouteAsservissement(d);
        a->SetUserName(nom);
        return a;
    }
    void Sauve(const QString& path) { ASSERT_EQ(config->SauveConfigQcf(path.toStdString()), 1); }
};

struct PremierAffichage : Editeur {
    void SetUp() override
    {
        Editeur::SetUp();
        // Tests that put stand-ins in the table take the program's frames out with them.
        EnregistreFramesProgramme();
    }
    std::unique_ptr<TConfig_Etendu> Relit(const QString& path, TGestionParam& param)
    {
        EXPECT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        auto c = std::make_unique<TConfig_Etendu>(&param);
        EXPECT_TRUE(c->ChargeConfigQcf(path.toStdString())) << path.toStdString();
        return c;
    }
    // Saves through the button itself rather than its handler.
    void Enregistre(TAPP_Dlg_Parametrage& w)
    {
        PiloteModal pilote({FermeExport()});
        Clique(&w, "BtnSave");
        EXPECT_EQ(pilote.Faits(), 1u);
        EXPECT_FALSE(w.SauvegardeEchec);
    }
    static TAsserGenerique* Page(TAPP_Dlg_Parametrage& w, int n)
    {
        return dynamic_cast<TAsserGenerique*>(w.PageAsserv.places[n].frame);
    }
};

TEST_F(PremierAffichage, FramesAndInterlockPagesAreBuiltWhenFirstShown)
{
    Fichier f;
    f.Ajoute(0x0101, "Un");
    f.Ajoute(0x0007, "Deux");
    f.Ajoute(0x0101, "Trois");
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);

    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    w.show();
    // The power page opens on the master's frame; the Morwen's waits for its turn.
    ASSERT_EQ(w.PagePuissance.count, 2);
    ASSERT_NE(w.PagePuissance.places[0].frame, nullptr);
    EXPECT_EQ(w.PagePuissance.places[0].frame->objectName(), QStringLiteral("BlocBrakka_0"));
    EXPECT_EQ(w.PagePuissance.places[1].frame, nullptr);
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("Morwen_1")), nullptr);
    // Every interlock has its page, none of them with a control yet.
    ASSERT_EQ(w.PageAsserv.count, 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Page(w, i), nullptr) << i;
        EXPECT_FALSE(Page(w, i)->Construite()) << i;
        EXPECT_TRUE(Page(w, i)->findChildren<QWidget*>().isEmpty()) << i;
    }

    QTest::mouseClick(w.CtrlBP.suivant, Qt::LeftButton);
    ASSERT_NE(w.PagePuissance.places[1].frame, nullptr);
    EXPECT_EQ(w.PagePuissance.places[1].frame->objectName(), QStringLiteral("Morwen_1"));
    EXPECT_EQ(w.PagePuissance.places[1].frame->parentWidget(), w.PanelConfigBP);
    EXPECT_EQ(w.PagePuissance.places[1].frame->pos(), QPoint(0, 75));
    EXPECT_TRUE(w.PagePuissance.places[1].frame->isVisible());
    EXPECT_FALSE(w.PagePuissance.places[0].frame->isVisible());

    // Arrows on a page out of sight build nothing; showing the page builds its shown one.
    QTest::mouseClick(w.BtnAsserSuivant, Qt::LeftButton);
    EXPECT_FALSE(Page(w, 1)->Construite());
    Clique(&w, "BtnParaAsserv");
    EXPECT_FALSE(Page(w, 0)->Construite());
    EXPECT_TRUE(Page(w, 1)->Construite());
    EXPECT_FALSE(Page(w, 2)->Construite());
    EXPECT_TRUE(Page(w, 1)->isVisible());
    EXPECT_TRUE(Page(w, 1)->GifAnimation->isVisible());
    ASSERT_NE(Page(w, 1)->findChild<QComboBox*>("COMBO_O_1"), nullptr);
    EXPECT_TRUE(Page(w, 1)->findChild<QComboBox*>("COMBO_O_1")->isVisible());
    EXPECT_EQ(w.LabelCurrentAsser->text(), QStringLiteral("Deux\n[2 / 3]"));
    QTest::mouseClick(w.BtnAsserSuivant, Qt::LeftButton);
    EXPECT_TRUE(Page(w, 2)->Construite());
    EXPECT_FALSE(Page(w, 0)->Construite());

    prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(w.close());
}

// A save before a page was ever shown writes what the file held; the page shown after the
// save shows the model as it is then, and from then on writes what it shows.
TEST_F(PremierAffichage, APageNotShownIsBuiltWithTheModelsValuesAfterASave)
{
    Fichier f;
    f.Ajoute(0x0101, "Un");
    TPl_Asservissement* deux = f.Ajoute(0x0007, "Deux");
    const unsigned char module = f.morwen->GetIdentifiant();
    const unsigned char position = f.sortie->GetPosition();
    deux->GetAssInOut(0, 1)->SetModule(module);
    deux->GetAssInOut(0, 1)->SetPosition(position);
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);

    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    w.show();
    ASSERT_EQ(w.PageAsserv.count, 2);
    ASSERT_FALSE(Page(w, 1)->Construite());
    ASSERT_EQ(w.PagePuissance.places[1].frame, nullptr);

    Enregistre(w);
    {
        TGestionParam param;
        auto relu = Relit(qcf, param);
        ASSERT_EQ(relu->GetNbAsservissements(), 2);
        const TPl_Asservissement* a = relu->GetAsservissement(1);
        EXPECT_EQ(a->GetUserName(), "Deux");
        EXPECT_EQ(a->GetAssInOut(0, 1)->GetModule(), module);
        EXPECT_EQ(a->GetAssInOut(0, 1)->GetPosition(), position);
        EXPECT_EQ(a->GetAssInOut(0, 0)->GetModule(), 255);
        EXPECT_EQ(relu->GetAsservissement(0)->GetUserName(), "Un");
        const TModPui* m = relu->ArchiHard->GetModPui("Modul_1");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetTypeModul(), 10);
        const TSortie* s = m->Find<TSortie>("Sortie_2");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetUsed(), 1);
        EXPECT_EQ(s->GetMode(), ModeCde);
    }

    // The interlock page, first shown now, selects the bound output.
    Clique(&w, "BtnParaAsserv");
    QTest::mouseClick(w.BtnAsserSuivant, Qt::LeftButton);
    TAsserGenerique* page = Page(w, 1);
    ASSERT_TRUE(page->Construite());
    QComboBox* o1 = page->findChild<QComboBox*>("COMBO_O_1");
    ASSERT_NE(o1, nullptr);
    ASSERT_GT(o1->currentIndex(), 0);
    TListesElement listes;
    ASSERT_TRUE(listes.ChargeListes(ProgramPath("datas\\InOut.xml")));
    Component proprio;
    TListe choix(&proprio, "Choix");
    TListe::RemplitListeChoix(listes.GetListeParId(w.Config->GetAsservissement(1)->GetAssInOut(0, 1)->GetIdListe()),
                              w.Config, &choix, "-");
    const TElement* e = choix.GetElement(o1->currentIndex());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetIdModule(), module);
    EXPECT_EQ(e->GetPosition(), position);
    EXPECT_EQ(page->findChild<QComboBox*>("COMBO_O_0")->currentIndex(), 0);

    // The Morwen's frame, first shown now, is loaded from its module.
    Clique(&w, "BtnParaModPui");
    QTest::mouseClick(w.CtrlBP.suivant, Qt::LeftButton);
    ASSERT_NE(w.PagePuissance.places[1].frame, nullptr);
    EXPECT_EQ(w.PagePuissance.places[1].frame->objectName(), QStringLiteral("Morwen_1"));

    // A choice made on the page shown is what the next save writes.
    o1->setCurrentIndex(0);
    Enregistre(w);
    {
        TGestionParam param;
        auto relu = Relit(qcf, param);
        EXPECT_EQ(relu->GetAsservissement(1)->GetAssInOut(0, 1)->GetModule(), 255);
        EXPECT_EQ(relu->GetAsservissement(1)->GetAssInOut(0, 1)->GetPosition(), 255);
        const TSortie* s = relu->ArchiHard->GetModPui("Modul_1")->Find<TSortie>("Sortie_2");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetUsed(), 1);
        EXPECT_EQ(s->GetMode(), ModeCde);
    }
    prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(w.close());
}

// An output set to not used on the power page is no longer offered to the interlocks: the
// save drops every binding to it, on interlock pages built before the change, never built,
// or built after it.
TEST_F(PremierAffichage, AnOutputSetToNotUsedDropsEveryBindingToItShownOrNot)
{
    struct Cas {
        const char* nom;
        bool pageAvant; // the interlock page (interlock 0) shown before the change
        bool pageApres; // and shown again after it
    };
    for (const Cas& cas : {Cas{"interlock page never shown", false, false},
                           Cas{"interlock 0 shown before the change", true, false},
                           Cas{"interlock 0 shown before and after the change", true, true}}) {
        SCOPED_TRACE(cas.nom);
        Fichier f;
        const unsigned char module = f.morwen->GetIdentifiant();
        const unsigned char position = f.sortie->GetPosition();
        for (int n = 0; n < 10; ++n) {
            TPl_Asservissement* a = f.Ajoute(0x0007, "A" + std::to_string(n));
            a->GetAssInOut(0, 1)->SetModule(module);
            a->GetAssInOut(0, 1)->SetPosition(position);
        }
        const QString qcf = Travail(QStringLiteral("truck.qcf"));
        QFile::remove(qcf);
        f.Sauve(qcf);

        TAPP_Dlg_Parametrage w;
        Ouvre(w, qcf);
        w.show();
        if (cas.pageAvant) {
            Clique(&w, "BtnParaAsserv");
            ASSERT_TRUE(Page(w, 0)->Construite());
            ASSERT_GT(Page(w, 0)->findChild<QComboBox*>("COMBO_O_1")->currentIndex(), 0);
        }
        Clique(&w, "BtnParaModPui");
        QTest::mouseClick(w.CtrlBP.suivant, Qt::LeftButton);
        QWidget* morwen = w.PagePuissance.places[1].frame;
        ASSERT_NE(morwen, nullptr);
        auto* mode = morwen->findChild<QComboBox*>("ComboPow3Mode");
        ASSERT_NE(mode, nullptr);
        const int nonUtilisee = mode->findText(PowerStageEdit::Partage()->Texte(PowerStageEdit::LigneNonUtilisee, 0));
        ASSERT_GE(nonUtilisee, 0);
        mode->setCurrentIndex(nonUtilisee);
        emit mode->activated(nonUtilisee);
        if (cas.pageApres)
            Clique(&w, "BtnParaAsserv");
        Enregistre(w);

        TGestionParam param;
        auto relu = Relit(qcf, param);
        EXPECT_EQ(relu->ArchiHard->GetModPui("Modul_1")->Find<TSortie>("Sortie_2")->GetUsed(), 0);
        ASSERT_EQ(relu->GetNbAsservissements(), 10);
        for (int n = 0; n < 10; ++n) {
            EXPECT_EQ(relu->GetAsservissement(n)->GetAssInOut(0, 1)->GetModule(), 255) << n;
            EXPECT_EQ(relu->GetAsservissement(n)->GetAssInOut(0, 1)->GetPosition(), 255) << n;
        }
        // A page built before the save shows the binding gone.
        if (cas.pageAvant) {
            EXPECT_EQ(Page(w, 0)->findChild<QComboBox*>("COMBO_O_1")->currentIndex(), 0);
        }
        prompt.answers = {PromptAnswer::No};
        EXPECT_TRUE(w.close());
    }
}

TEST_F(PremierAffichage, EveryInterlockPageSharesOneAnimation)
{
    EcritFichier(Home(QStringLiteral("Images/Environment/NoGifAsser.gif")), [] {
        QFile gif(QStringLiteral(QTR_BINARY_DIR "/Images/Environment/NoGifAsser.gif"));
        return gif.open(QIODevice::ReadOnly) ? gif.readAll() : QByteArray();
    }());
    Fichier f;
    for (const char* nom : {"Un", "Deux", "Trois"})
        f.Ajoute(0x0101, nom);
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);

    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    w.show();
    Clique(&w, "BtnParaAsserv");
    QTest::mouseClick(w.BtnAsserSuivant, Qt::LeftButton);
    QTest::mouseClick(w.BtnAsserSuivant, Qt::LeftButton);
    QMovie* film = Page(w, 0)->GifAnimation->movie();
    ASSERT_NE(film, nullptr) << "the drawn animation is missing";
    EXPECT_TRUE(film->isValid());
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(Page(w, i)->GifAnimation->movie(), film) << i;
    EXPECT_EQ(film->state(), QMovie::Running);

    // It plays while the interlock page is on screen, whichever interlock it shows.
    QTest::mouseClick(w.BtnAsserPrecedent, Qt::LeftButton);
    EXPECT_EQ(film->state(), QMovie::Running);
    Clique(&w, "BtnParaModPui");
    EXPECT_EQ(film->state(), QMovie::NotRunning);
    Clique(&w, "BtnParaAsserv");
    EXPECT_EQ(film->state(), QMovie::Running);

    // An interlock deleted takes nothing from the others.
    Clique(&w, "BtnDeleteAsser");
    EXPECT_EQ(Page(w, 1)->GifAnimation->movie(), film);
    EXPECT_EQ(film->state(), QMovie::Running);
    prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(w.close());
}

// Whatever part of the model changed without a command marking it, closing asks: the
// modules and interlocks whose pages were never built as much as the rest.
TEST_F(PremierAffichage, ClosingAsksWhicheverPartOfTheModelChanged)
{
    Fichier f;
    f.Ajoute(0x0101, "Un");
    f.Ajoute(0x0007, "Deux");
    auto* mess = Component::Create<TMess>(f.config->Messages, "Mess_3");
    ASSERT_NE(mess, nullptr);
    mess->SetGenName("Alarme");
    mess->SetUserName("Alarme");
    mess->SetClassement(3);
    mess->SetMessage("ALARME PORTE    ");
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);

    struct Cas {
        const char* nom;
        std::function<void(TConfig_Etendu&)> change;
    };
    const Cas cas[] = {
        {"nothing", {}},
        {"module name", [](TConfig_Etendu& c) { c.ArchiHard->GetModPui("Modul_1")->SetUserName("Autre"); }},
        {"output mode", [](TConfig_Etendu& c) { c.ArchiHard->GetModPui("Modul_1")->GetSortie(5)->SetMode(ModeDef); }},
        {"interlock name", [](TConfig_Etendu& c) { c.GetAsservissement(1)->SetUserName("Autre"); }},
        {"system message", [](TConfig_Etendu& c) { c.Messages->GetMess(3)->SetMessage("ALARME TOIT     "); }},
        {"supply voltage", [](TConfig_Etendu& c) { c.SetTensionAlim("12V"); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        prompt.asked.clear();
        TAPP_Dlg_Parametrage w;
        Ouvre(w, qcf);
        w.show();
        ASSERT_EQ(w.PagePuissance.places[1].frame, nullptr);
        if (c.change)
            c.change(*w.Config);
        prompt.answers = {PromptAnswer::No};
        EXPECT_TRUE(w.close());
        EXPECT_EQ(prompt.asked.size(), c.change ? 1u : 0u);
    }
}

// Stand-in frames that wait for their first showing. Their copy-back writes the module in a
// form of their own (a night mode of 5), or, once edited, another value.
class FramesDifferees {
public:
    bool edite = false;
    FramesDifferees()
    {
        for (unsigned char type : {10, 12}) {
            if (const TFrameModule* f = FrameModule(TClasseModule::ModPui, type))
                gardes_.push_back({type, *f});
            TFrameModule f;
            f.prefixe = type == 10 ? "Morwen_" : "BlocBrakka_";
            f.page = TPageEditeur::Puissance;
            f.differe = true;
            f.cree = [](QWidget* panel, Component*, const TContexteFrames&) { return new QWidget(panel); };
            f.sauve = [this](QWidget*, Component* m) { static_cast<TModPui*>(m)->SetModeNuit(edite ? 9 : 5, 5); };
            EnregistreFrameModule(TClasseModule::ModPui, type, f);
        }
    }
    ~FramesDifferees()
    {
        RetireFrameModule(TClasseModule::ModPui, 10);
        RetireFrameModule(TClasseModule::ModPui, 12);
        for (const auto& [type, f] : gardes_)
            EnregistreFrameModule(TClasseModule::ModPui, type, f);
    }

private:
    std::vector<std::pair<unsigned char, TFrameModule>> gardes_;
};

TEST_F(PremierAffichage, ClosingAsksAfterAnEditWhicheverPagesWereShown)
{
    Fichier f;
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    FramesDifferees frames;

    struct Cas {
        const char* nom;
        bool modeleChange; // a change no command marked, made before the frame is built
        bool edite;        // an edit in the frame built by the arrow
        bool question;
    };
    const Cas cas[] = {
        {"untouched", false, false, false},
        {"model changed before the page was built", true, false, true},
        {"frame edited after it was built", false, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        frames.edite = false;
        prompt.asked.clear();
        TAPP_Dlg_Parametrage w;
        Ouvre(w, qcf);
        w.show();
        ASSERT_EQ(w.PagePuissance.places[1].frame, nullptr);
        if (c.modeleChange)
            w.Config->Parameters->SetTempoVeille(77);
        QTest::mouseClick(w.CtrlBP.suivant, Qt::LeftButton);
        ASSERT_NE(w.PagePuissance.places[1].frame, nullptr);
        EXPECT_FALSE(w.Modifiee);
        frames.edite = c.edite;
        prompt.answers = {PromptAnswer::No};
        EXPECT_TRUE(w.close());
        EXPECT_EQ(prompt.asked.size(), c.question ? 1u : 0u);
    }
}

} // namespace
