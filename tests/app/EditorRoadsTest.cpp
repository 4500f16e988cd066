// Configuration editor: the new-configuration and import roads, and the pages of module
// frames (with stand-in frames registered for the test).
#include "EditorFixture.h"

#include "Pl_Asservissement.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "ProgramFolder.h"
#include "TAPP_Dlg_PrepaReseau.h"

#include <array>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <optional>

using namespace editortest;

namespace {

// Builds a configuration ready to save: parameters come from Parameters.xml, nb[0] is set to 12,
// then each (index, count) pair is written into nb. For example, {{1, 1}, {10, 1}} sets nb[1] and
// nb[10] to 1. The master argument defaults to 255 and is passed through as given.
struct Config {
    TGestionParam param;
    std::unique_ptr<TConfig_Etendu> config;
    Config(std::initializer_list<std::pair<int, int>> comptes, unsigned char maitre = 255)
    {
        EXPECT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        config = std::make_unique<TConfig_Etendu>(&param);
        TNbModules nb{};
        nb[0] = 12;
        // Counts are narrowed to unsigned char, so a count above 255 would wrap.
        for (auto [i, n] : comptes)
            nb[i] = static_cast<unsigned char>(n);
        config->CreeConfiguration(nb, maitre);
        config->SetDescription("truck");
        config->SetGenerateur("essai");
        config->SetDate(46005.5);
    }
};

// Returns a handler for the name dialog: it finds EditConfigName, types the given name and
// accepts. If the ASSERT fails, it returns from the lambda only, without accepting.
std::function<void(QWidget*)> Nomme(const char* nom)
{
    return [nom](QWidget* w) {
        auto* e = w->findChild<QLineEdit*>("EditConfigName");
        ASSERT_NE(e, nullptr);
        e->setText(QString::fromLatin1(nom));
        // The cast relies on the modal handed in being the name dialog.
        static_cast<QDialog*>(w)->accept();
    };
}

TEST_F(Editeur, NewConfigurationThroughNameWizard)
{
    // PiloteModal runs its handlers in order, one per modal: first the name dialog, then the
    // wizard, where one Morwen and one Kesta are added before validating.
    PiloteModal pilote({Nomme("camion"), [](QWidget* w) {
                            Clique(w, "BtnMoreMorwen");
                            Clique(w, "BtnMoreKesta");
                            Clique(w, "BtnValid");
                        }});
    TAPP_Dlg_Parametrage w;
    ASSERT_TRUE(w.InitParametrage(0));
    EXPECT_EQ(pilote.Faits(), 2u); // one master-capable model: no master question
    ASSERT_NE(w.Config, nullptr);
    EXPECT_EQ(w.Config->GetDescription(), "camion");
    // The editor stamps its own generator, "123456", and a date, unlike the "essai" and 46005.5
    // the test-built configurations carry.
    EXPECT_EQ(w.Config->GetGenerateur(), "123456");
    EXPECT_GT(w.Config->GetDate(), 40000.0);
    TGestionParam carte;
    ASSERT_TRUE(carte.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
    // The sleep delay must equal the default given by Parameters.xml, read from a separate load of
    // the same file.
    EXPECT_EQ(w.Config->Parameters->GetTempoVeille(), carte.GetParamOrb("APP_TEMPO_VEILLE_SYSTEME")->GetDefaut());
    ASSERT_NE(w.Config->ArchiHard->GetModPui("Modul_0"), nullptr);
    EXPECT_EQ(w.Config->ArchiHard->GetModPui("Modul_0")->GetTypeModul(), 10);
    EXPECT_NE(w.Config->ArchiHard->GetModCde("Modul_5"), nullptr);
    // A new configuration has no file yet, so the title carries no file name and the save button
    // stays hidden.
    EXPECT_TRUE(w.FichierConfig.isEmpty());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("QTR 2009 - Paramétrage"));
    EXPECT_FALSE(w.BtnSave->isVisibleTo(&w));
    EXPECT_TRUE(prompt.asked.empty());
}

// The factory values a new configuration takes must be ones the general parameters
// dialog shows as they are: OK on it, untouched, changes nothing.
TEST_F(Editeur, GeneralParametersOkOnANewConfigurationChangesNothing)
{
    // Three modals run in order: the name dialog, the wizard with one Nerith, and the general
    // parameters dialog. That last one is opened by BtnParaGeneraux and closed at once with OK.
    PiloteModal pilote({Nomme("camion"),
                        [](QWidget* w) {
                            Clique(w, "BtnMoreNerith");
                            Clique(w, "BtnValid");
                        },
                        [](QWidget* w) { Clique(w, "BtnOk"); }});
    TAPP_Dlg_Parametrage w;
    ASSERT_TRUE(w.InitParametrage(0));
    ASSERT_NE(w.Config, nullptr);
    const TParameters& p = *w.Config->Parameters;
    // Six counters and delays are read before and after the OK, plus the supply voltage, so any
    // value the dialog rewrites shows up as a difference.
    const std::array<int, 6> avant = {p.GetNbReinjection(), p.GetNbCourtCircuit(), p.GetNbChargeOuverte(),
                                      p.GetTempoVeille(),   p.GetTempoArret(),      p.GetTimeOutLockArret()};
    const std::string tension = w.Config->GetTensionAlim();
    Clique(&w, "BtnParaGeneraux");
    EXPECT_EQ(pilote.Faits(), 3u);
    const std::array<int, 6> apres = {p.GetNbReinjection(), p.GetNbCourtCircuit(), p.GetNbChargeOuverte(),
                                      p.GetTempoVeille(),   p.GetTempoArret(),      p.GetTimeOutLockArret()};
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(w.Config->GetTensionAlim(), tension);
}

// A set of modules the builder refuses is reported, and no empty configuration opens.
TEST_F(Editeur, RefusedNewConfigurationIsReportedAndOpensNothing)
{
    PiloteModal pilote({Nomme("camion"), [](QWidget* w) {
                            // The second modal must be the wizard before its NbModules array is
                            // written directly.
                            auto* assistant = qobject_cast<TAPP_Dlg_PrepaReseau*>(w);
                            ASSERT_NE(assistant, nullptr);
                            Clique(w, "BtnMoreMorwen");
                            // more power modules than the bus holds
                            assistant->NbModules[NbMod_Morwen] = 4;
                            assistant->NbModules[NbMod_Cavro] = 1;
                            assistant->NbModules[NbMod_Pmv] = 1;
                            // Validation hands the forced counts of four Morwen, one Cavro and one
                            // Pmv to the builder, which refuses them.
                            Clique(w, "BtnValid");
                        }});
    TAPP_Dlg_Parametrage w;
    EXPECT_FALSE(w.InitParametrage(0));
    EXPECT_EQ(pilote.Faits(), 2u);
    EXPECT_EQ(w.Config, nullptr);
    // Exactly one message with this text is expected, and no configuration is left open.
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0],
              "Impossible de créer cette configuration : le réseau choisi ne peut pas être construit.");
}

TEST_F(Editeur, NewConfigurationWithoutANameIsNoName)
{
    PiloteModal pilote({Nomme(""), [](QWidget* w) {
                            Clique(w, "BtnMoreNerith");
                            Clique(w, "BtnValid");
                        }});
    TAPP_Dlg_Parametrage w;
    ASSERT_TRUE(w.InitParametrage(0));
    // An empty name becomes "NoName", and a lone Nerith makes module 0 type 14.
    EXPECT_EQ(w.Config->GetDescription(), "NoName");
    EXPECT_EQ(w.Config->ArchiHard->GetModPui("Modul_0")->GetTypeModul(), 14);
}

TEST_F(Editeur, ClosingTheMasterChoiceAbandonsTheNewConfiguration)
{
    PiloteModal pilote({Nomme("camion"),
                        [](QWidget* w) {
                            // With both Halvek and Brakka added, a third modal, the master choice,
                            // follows the wizard.
                            Clique(w, "BtnMoreHalvek");
                            Clique(w, "BtnMoreBrakka");
                            Clique(w, "BtnValid");
                        },
                        [](QWidget* w) {
                            // The choice dialog must be 310 high, list Halvek as row 0 and check
                            // it by default. Closing it without validating abandons the new
                            // configuration.
                            EXPECT_EQ(w->height(), 310);
                            EXPECT_EQ(w->findChild<QLabel*>("LblName_0")->text(), QStringLiteral("Halvek"));
                            EXPECT_TRUE(w->findChild<QRadioButton*>("Chk_0")->isChecked());
                            w->close();
                        }});
    TAPP_Dlg_Parametrage w;
    EXPECT_FALSE(w.InitParametrage(0));
    EXPECT_EQ(pilote.Faits(), 3u);
    EXPECT_EQ(w.Config, nullptr);
}

TEST_F(Editeur, ChosenMasterBecomesModuleZero)
{
    PiloteModal pilote({Nomme("camion"),
                        [](QWidget* w) {
                            Clique(w, "BtnMoreHalvek");
                            Clique(w, "BtnMoreBrakka");
                            Clique(w, "BtnValid");
                        },
                        [](QWidget* w) {
                            // Picking row 1 puts Brakka (type 12) on Modul_0 and moves Halvek
                            // (type 15) to Modul_1.
                            Clique(w, "Chk_1");
                            Clique(w, "BtnValid");
                        }});
    TAPP_Dlg_Parametrage w;
    ASSERT_TRUE(w.InitParametrage(0));
    EXPECT_EQ(w.Config->ArchiHard->GetModPui("Modul_0")->GetTypeModul(), 12);
    EXPECT_EQ(w.Config->ArchiHard->GetModPui("Modul_1")->GetTypeModul(), 15);
}

TEST_F(Editeur, CancelledNameOrWizardAbandons)
{
    {
        // Rejecting the name dialog ends the road after one modal. In the next block an empty name
        // is accepted and the wizard closed, which makes two modals.
        PiloteModal pilote({[](QWidget* w) { static_cast<QDialog*>(w)->reject(); }});
        TAPP_Dlg_Parametrage w;
        EXPECT_FALSE(w.InitParametrage(0));
        EXPECT_EQ(pilote.Faits(), 1u);
    }
    {
        PiloteModal pilote({Nomme(""), [](QWidget* w) { w->close(); }});
        TAPP_Dlg_Parametrage w;
        EXPECT_FALSE(w.InitParametrage(0));
        EXPECT_EQ(pilote.Faits(), 2u);
    }
}

// ---- import ----

struct Relecture {
    // This guard saves the read-back hook on construction and restores it on destruction, so a
    // failed ASSERT cannot leave a test's lambda installed for later tests.
    std::function<void(TAPP_Dlg_Parametrage&, std::vector<char>&, int&)> ancienne = RelectureEditeur();
    ~Relecture() { RelectureEditeur() = ancienne; }
};

TEST_F(Editeur, ImportRebuildsAndOpensTheConfiguration)
{
    std::string flux;
    {
        Config c({{1, 1}, {10, 1}});
        ASSERT_EQ(c.config->SauveConfigQcf(Travail(QStringLiteral("source.qcf")).toStdString()), 1);
        flux = c.config->DataE2prom->GetData();
        // The stream must be longer than the 4 leading characters the hook drops.
        ASSERT_GT(flux.size(), 4u);
    }
    Relecture garde;
    int appels = 0;
    // The hook checks that the buffer is 65536 bytes and copies the stream from its fifth
    // character on. It reports that length, so a 1000-character stream gives nombre 996, then
    // returns success with 2.
    RelectureEditeur() = [&](TAPP_Dlg_Parametrage& e, std::vector<char>& tampon, int& nombre) {
        ++appels;
        EXPECT_EQ(tampon.size(), 65536u);
        const std::string corps = flux.substr(4);
        std::copy(corps.begin(), corps.end(), tampon.begin());
        nombre = static_cast<int>(corps.size());
        e.ResultatRelecture = 2;
    };
    prompt.fileAnswers = {Travail(QStringLiteral("essai")).toStdString()};
    TAPP_Dlg_Parametrage w;
    ASSERT_TRUE(w.InitParametrage(2)) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    // The hook runs once, and the only question asked is the save dialog, with the suffix "qcf".
    EXPECT_EQ(appels, 1);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].kind, "save");
    // The rebuilt file replaces any file of its name: the dialog adds ".qcf" itself, so its
    // overwrite question is about the file really written ("essai" typed, "essai.qcf" there).
    EXPECT_EQ(prompt.asked[0].suffix, "qcf");
    EXPECT_EQ(w.FichierConfig, Travail(QStringLiteral("essai.qcf")));
    EXPECT_TRUE(QFileInfo::exists(Travail(QStringLiteral("essai.qcf"))));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("QTR 2009 - Paramétrage - essai.qcf"));
    // PathConfig is the work folder with a trailing slash.
    EXPECT_EQ(w.PathConfig, travail.path() + QLatin1Char('/'));
    ASSERT_NE(w.Config, nullptr);
    EXPECT_EQ(w.Config->GetDescription(), "truck");
    EXPECT_NE(w.Config->ArchiHard->GetModCde("Modul_5"), nullptr);
}

// A read-back that went well into a place where the file cannot be written: the user is
// told which file could not be written, and nothing is opened.
TEST_F(Editeur, ImportIntoAPlaceThatCannotBeWrittenNamesTheFileAndOpensNothing)
{
    std::string flux;
    {
        Config c({{1, 1}, {10, 1}});
        ASSERT_EQ(c.config->SauveConfigQcf(Travail(QStringLiteral("source.qcf")).toStdString()), 1);
        flux = c.config->DataE2prom->GetData().substr(4);
    }
    Relecture garde;
    RelectureEditeur() = [&](TAPP_Dlg_Parametrage& e, std::vector<char>& tampon, int& nombre) {
        std::copy(flux.begin(), flux.end(), tampon.begin());
        nombre = static_cast<int>(flux.size());
        e.ResultatRelecture = 2;
    };
    // A folder named "dossier.qcf" turns the target path into a directory, so the file cannot be
    // written there.
    QDir(travail.path()).mkdir(QStringLiteral("dossier.qcf"));
    // A folder that does not exist; a folder where the file would go.
    for (const QString& nom : {QStringLiteral("absent/essai.qcf"), QStringLiteral("dossier.qcf")}) {
        SCOPED_TRACE(nom.toStdString());
        // Questions are cleared each round so that Messages() holds only this round's messages.
        prompt.asked.clear();
        prompt.fileAnswers = {Travail(nom).toStdString()};
        TAPP_Dlg_Parametrage w;
        EXPECT_FALSE(w.InitParametrage(2));
        // Both names already end in ".qcf", so the message shows the path exactly as typed, with
        // no second suffix.
        EXPECT_EQ(prompt.Messages(), std::vector<std::string>{"Impossible d'écrire le fichier :\n" + Travail(nom).toStdString()});
        EXPECT_EQ(w.Config, nullptr);
    }
}

TEST_F(Editeur, FailedReadBackOrCancelledDialogAnswersFalseQuietly)
{
    Relecture garde;
    // Results 0 and 1 both leave nothing to rebuild. The editor answers false with no message and
    // writes no file.
    for (int resultat : {0, 1}) {
        RelectureEditeur() = [resultat](TAPP_Dlg_Parametrage& e, std::vector<char>&, int& nombre) {
            nombre = 0;
            e.ResultatRelecture = resultat;
        };
        prompt.asked.clear();
        prompt.fileAnswers = {Travail(QStringLiteral("TRUCK.QCF")).toStdString()};
        TAPP_Dlg_Parametrage w;
        EXPECT_FALSE(w.InitParametrage(2));
        EXPECT_EQ(w.FichierConfig, Travail(QStringLiteral("TRUCK.QCF.qcf"))); // the test is case-sensitive
        EXPECT_TRUE(prompt.Messages().empty());
        EXPECT_FALSE(QFileInfo::exists(w.FichierConfig));
    }
    // A success whose stream does not rebuild: no editor message either.
    RelectureEditeur() = [](TAPP_Dlg_Parametrage& e, std::vector<char>& t, int& nombre) {
        // A single 'Z' with result 2 is a finished read-back whose stream cannot be rebuilt.
        t[0] = 'Z';
        nombre = 1;
        e.ResultatRelecture = 2;
    };
    prompt.asked.clear();
    prompt.fileAnswers = {Travail(QStringLiteral("x")).toStdString()};
    TAPP_Dlg_Parametrage w;
    EXPECT_FALSE(w.InitParametrage(2));
    // Whatever the editor asks, none of it may be the open-file error.
    for (const auto& a : prompt.asked)
        EXPECT_NE(a.text, "Impossible d'ouvrir ce fichier");
    prompt.asked.clear();
    TAPP_Dlg_Parametrage annule;
    EXPECT_FALSE(annule.InitParametrage(2)); // save dialog cancelled
}

// ---- pages ----

struct Pages : Editeur {
    // Kept as a member so its frames stay in place for the whole of each test.
    FramesEssai frames;
    std::unique_ptr<TAPP_Dlg_Parametrage> w;
    // Saves the configuration to pages.qcf and opens it as the command-line file with
    // InitParametrage(3). A failed ASSERT here stops the test before any page is read.
    void Ouvre(Config& c)
    {
        ASSERT_EQ(c.config->SauveConfigQcf(Travail(QStringLiteral("pages.qcf")).toStdString()), 1);
        w = std::make_unique<TAPP_Dlg_Parametrage>();
        w->FichierLigneCommande = Travail(QStringLiteral("pages.qcf"));
        ASSERT_TRUE(w->InitParametrage(3));
    }
    // Returns an empty name for a slot that holds no frame.
    static QString Nom(const TSlotPage& s) { return s.frame ? s.frame->objectName() : QString(); }
};

TEST_F(Pages, KeypadPageFirstAndPowerFramesInModuleOrder)
{
    // Morwen, Brakka and Kesta are built with master 10, and Modul_1, the Brakka, gets the user
    // name "Arriere".
    Config c({{1, 1}, {2, 1}, {10, 1}}, 10);
    c.config->ArchiHard->GetModPui("Modul_1")->SetUserName("Arriere");
    Ouvre(c);
    // With a keypad frame present, its page shows first and the other panels stay hidden.
    EXPECT_TRUE(w->PanelConfigBC->isVisibleTo(w.get()));
    EXPECT_FALSE(w->PanelConfigBP->isVisibleTo(w.get()));
    EXPECT_FALSE(w->PanelConfigAsserv->isVisibleTo(w.get()));
    ASSERT_EQ(w->PageCommande.count, 1);
    EXPECT_EQ(Nom(w->PageCommande.places[0]), QStringLiteral("Kesta_5"));
    // A label reads the user name, a newline, then the model in brackets. Where no user name was
    // set, the first line is the model's name too.
    EXPECT_EQ(w->CtrlBC.label->text(), QStringLiteral("Kesta\n[Kesta]"));
    // With a single keypad frame, both arrows are disabled.
    EXPECT_FALSE(w->CtrlBC.precedent->isEnabled());
    EXPECT_FALSE(w->CtrlBC.suivant->isEnabled());
    ASSERT_EQ(w->PagePuissance.count, 2);
    EXPECT_EQ(Nom(w->PagePuissance.places[0]), QStringLiteral("Morwen_0"));
    EXPECT_EQ(Nom(w->PagePuissance.places[1]), QStringLiteral("BlocBrakka_1"));
    // Power frames are placed at (0, 75) inside PanelConfigBP.
    EXPECT_EQ(w->PagePuissance.places[0].frame->pos(), QPoint(0, 75));
    EXPECT_EQ(w->PagePuissance.places[0].frame->parentWidget(), w->PanelConfigBP);
    // The interface family has no frame: its side-bar entry goes.
    EXPECT_FALSE(w->BtnParaModInt->isVisibleTo(w.get()));
    EXPECT_FALSE(w->TxtParaModInt->isVisibleTo(w.get()));
    EXPECT_FALSE(w->ImgParaModInt->isVisibleTo(w.get()));
    EXPECT_TRUE(w->BtnParaAsserv->isVisibleTo(w.get()));

    // With two power frames, only the next arrow works on the first one. One click moves to the
    // Brakka: it shows that frame, hides the first and swaps which arrow is enabled. Going back
    // returns to index 0.
    EXPECT_FALSE(w->CtrlBP.precedent->isEnabled());
    EXPECT_TRUE(w->CtrlBP.suivant->isEnabled());
    QTest::mouseClick(w->CtrlBP.suivant, Qt::LeftButton);
    EXPECT_EQ(w->CtrlBP.label->text(), QStringLiteral("Arriere\n[Brakka]"));
    EXPECT_TRUE(w->CtrlBP.precedent->isEnabled());
    EXPECT_FALSE(w->CtrlBP.suivant->isEnabled());
    EXPECT_TRUE(w->PagePuissance.places[1].frame->isVisibleTo(w->PanelConfigBP));
    EXPECT_FALSE(w->PagePuissance.places[0].frame->isVisibleTo(w->PanelConfigBP));
    QTest::mouseClick(w->CtrlBP.precedent, Qt::LeftButton);
    EXPECT_EQ(w->PagePuissance.index, 0);
}

TEST_F(Pages, AModuleWithoutFrameNeverShiftsTheOthers)
{
    // Morwen, Nerith (its frame taken away for this test) and Brakka.
    struct SansNerith {
        // Holds a copy of the registered frame for type 14, if any, and registers it again on
        // destruction so later tests find the registry as before.
        std::optional<TFrameModule> garde;
        SansNerith()
        {
            if (const TFrameModule* f = FrameModule(TClasseModule::ModPui, 14))
                garde = *f;
            RetireFrameModule(TClasseModule::ModPui, 14);
        }
        ~SansNerith()
        {
            if (garde)
                EnregistreFrameModule(TClasseModule::ModPui, 14, *garde);
        }
    } sansNerith;
    // Morwen, Nerith and Brakka are built. With Nerith frameless, slot 1 must still hold Brakka
    // with its own name, Modul_2, number 2 and module data.
    Config c({{1, 1}, {4, 1}, {2, 1}}, 10);
    Ouvre(c);
    EXPECT_TRUE(w->PanelConfigBP->isVisibleTo(w.get()));
    // There is no keypad module here, so its side-bar entry is hidden and the power page shows
    // first.
    EXPECT_FALSE(w->BtnParaModCde->isVisibleTo(w.get()));
    ASSERT_EQ(w->PagePuissance.count, 2);
    const TSlotPage& s = w->PagePuissance.places[1];
    EXPECT_EQ(Nom(s), QStringLiteral("BlocBrakka_2"));
    EXPECT_EQ(s.nomComposant, "Modul_2");
    EXPECT_EQ(s.numeroModule, 2);
    // The frame must have been loaded with Modul_2's own power module.
    EXPECT_EQ(static_cast<FrameEssai*>(s.frame)->charge, w->Config->ArchiHard->GetModPui("Modul_2"));
    EXPECT_EQ(w->findChild<QWidget*>("BlocNerith_1"), nullptr);
}

TEST_F(Pages, InterfacePageHoldsOstrelThenAnemometer)
{
    // Morwen plus indexes 15, 16 and 17 are built. The interface page keeps only the two modules
    // that have frames, in module order.
    Config c({{1, 1}, {15, 1}, {16, 1}, {17, 1}});
    Ouvre(c);
    EXPECT_TRUE(w->PanelConfigBP->isVisibleTo(w.get())); // keypad page empty, power first
    EXPECT_FALSE(w->PanelConfigInt->isVisibleTo(w.get()));
    ASSERT_EQ(w->PageInterface.count, 2);
    // Ostrel, on module 5, takes the first interface slot.
    EXPECT_EQ(Nom(w->PageInterface.places[0]), QStringLiteral("Ostrel_5"));
    EXPECT_EQ(w->PageInterface.places[1].nomComposant, "ModInt_11"); // heater on ModInt_10 has no frame
    EXPECT_EQ(Nom(w->PageInterface.places[1]), QStringLiteral("Anemo_1"));
    EXPECT_EQ(w->PageInterface.places[1].classe, TClasseModule::ModInt);
}

} // namespace
