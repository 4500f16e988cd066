// The diagnostic window: its roads to a configuration, its refresh and mode radios, its
// frames through the frame contract, and its end, against the simulator.
#include "DiagFixture.h"

#include "App_Roads.h"
#include "App_diagnostic_legende.h"
#include "Hwi_comrs232.h"
#include "KorvaneTools.h"
#include "Pl_threaddiagnostic.h"
#include "Settings.h"
#include "Widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <atomic>
#include <thread>

using qtrsim::ModuleMode;

namespace {

// Registers the stand-in frame for Morwen modules for the life of the guard.
class FrameMorwenEssai {
public:
    FrameMorwenEssai()
    {
        if (const TFrameDiagEntree* e = FrameDiag(TClasseModule::ModPui, TypeMorwen))
            ancienne_ = *e;
        EnregistreFrameDiag(TClasseModule::ModPui, TypeMorwen,
                            {"FrameDiagEssai_", 0x01, [this](QWidget* w, int, TEtatDiagnostic& etat) {
                                 frame = new FrameEssai(w, etat);
                                 return frame;
                             }});
    }
    ~FrameMorwenEssai()
    {
        if (ancienne_.cree)
            EnregistreFrameDiag(TClasseModule::ModPui, TypeMorwen, ancienne_);
        else
            RetireFrameDiag(TClasseModule::ModPui, TypeMorwen);
    }
    FrameEssai* frame = nullptr;

private:
    TFrameDiagEntree ancienne_;
};

} // namespace

TEST_F(DiagTest, MissingParameterMapStopsTheRoadWithItsMessage)
{
    QFile::remove(Home(QStringLiteral("datas/Parameters.xml")));
    for (int source : {0, 2}) {
        prompt.asked.clear();
        EXPECT_EQ(RoadDiagnostic(nullptr, 0, source), nullptr);
        ASSERT_EQ(prompt.asked.size(), 1u) << "no file dialog before the data file";
        EXPECT_EQ(prompt.asked[0].kind, "message");
        EXPECT_EQ(prompt.asked[0].text,
                  "Fichier \"datas\\Parameters.xml\" introuvable ou invalide. Merci de contacter le "
                  "service client KORVANE");
    }
}

TEST_F(DiagTest, FileRoadCancelledOrUnreadable)
{
    // Cancelled: no message.
    EXPECT_EQ(RoadDiagnostic(nullptr, 0, 0), nullptr);
    EXPECT_TRUE(prompt.Messages().empty());
    // A file that does not load.
    const QString abime = Travail(QStringLiteral("abime.qcf"));
    QFile f(abime);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<Config>");
    f.close();
    prompt.fileAnswers = {abime.toStdString()};
    EXPECT_EQ(RoadDiagnostic(nullptr, 3, 7), nullptr); // any source but 2 takes the file road
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], "Impossible d'ouvrir ce fichier");
}

// The file road asks for the configuration where the configurations are, as the editor's
// open does; without a configuration folder the dialog starts in its default one.
TEST_F(DiagTest, FileRoadAsksInTheConfigurationFolder)
{
    const QString fichier = Configuration({{NbMod_Morwen, 1}}, TypeMorwen);
    for (const QString& dossier : {travail.path() + QStringLiteral("/configs/"), QString()}) {
        QtrSettings::SetPathConfig(dossier);
        prompt.asked.clear();
        prompt.fileAnswers = {fichier.toStdString()};
        ToolWindow w = RoadDiagnostic(nullptr, 0, 0);
        EXPECT_NE(w, nullptr);
        ASSERT_FALSE(prompt.asked.empty());
        EXPECT_EQ(prompt.asked[0].kind, "open");
        EXPECT_EQ(prompt.asked[0].text, dossier.toStdString());
    }
}

TEST_F(DiagTest, ReadBackRoadNamesTheFileStoresItsFolderAndOpensTheRebuiltConfiguration)
{
    struct Cas {
        const char* tape;
        const char* fichier;
    };
    auto& relecture = RelectureDiagnostic();
    const auto sauve = relecture;
    int appels = 0;
    int code = 1;
    relecture = [&](TAPP_Dlg_Diagnostic& f, std::vector<char>&, int& n) {
        ++appels;
        n = 0;
        f.ResultatRelecture = code;
    };
    for (const Cas& c : {Cas{"truck", "truck.qcf"}, Cas{"a.qcf.old", "a.qcf.old"}, Cas{"B.QCF", "B.QCF.qcf"}}) {
        prompt.fileAnswers = {Travail(QString::fromLatin1(c.tape)).toStdString()};
        TAPP_Dlg_Diagnostic d;
        EXPECT_FALSE(d.InitDiagnostic(0, 2)); // the read-back failed: no message of its own
        EXPECT_EQ(d.NomFichierConfig, Travail(QString::fromLatin1(c.fichier)));
        EXPECT_EQ(QtrSettings::PathConfig(), travail.path() + QLatin1Char('/'));
        // The rebuilt file replaces any file of its name: the dialog's overwrite question
        // must be about the name with ".qcf", which only the dialog's own suffix gives.
        ASSERT_FALSE(prompt.asked.empty());
        EXPECT_EQ(prompt.asked.back().kind, "save");
        EXPECT_EQ(prompt.asked.back().suffix, "qcf");
    }
    EXPECT_EQ(appels, 3);
    EXPECT_TRUE(prompt.Messages().empty());

    // Cancelled: nothing read, nothing stored.
    QtrSettings::SetPathConfig(QStringLiteral("/ailleurs/"));
    {
        TAPP_Dlg_Diagnostic d;
        EXPECT_FALSE(d.InitDiagnostic(0, 2));
    }
    EXPECT_EQ(appels, 3);
    EXPECT_EQ(QtrSettings::PathConfig(), QStringLiteral("/ailleurs/"));

    relecture = sauve;
}

// A read-back that went well into a place where the file cannot be written: the user is
// told which file could not be written, and no configuration is opened.
TEST_F(DiagTest, ReadBackIntoAPlaceThatCannotBeWrittenNamesTheFile)
{
    auto& relecture = RelectureDiagnostic();
    const auto sauve = relecture;
    relecture = [](TAPP_Dlg_Diagnostic& f, std::vector<char>& tampon, int& n) {
        tampon[0] = 'A'; // a stream that reads: the start marker alone
        n = 1;
        f.ResultatRelecture = 2;
    };
    const QString chemin = Travail(QStringLiteral("absent/essai.qcf"));
    prompt.fileAnswers = {chemin.toStdString()};
    {
        TAPP_Dlg_Diagnostic d;
        EXPECT_FALSE(d.InitDiagnostic(0, 2));
        EXPECT_EQ(d.Config, nullptr);
    }
    relecture = sauve;
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{"Impossible d'écrire le fichier :\n" + chemin.toStdString()});
}

TEST_F(DiagTest, WindowIsPreparedWithItsTextsAndState)
{
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    EXPECT_EQ(d.geometry().size(), QSize(911, 728));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("QTR 2009 - Diagnostic"));
    EXPECT_EQ(d.GrpModeFct->title(), QStringLiteral("Mode de fonctionnement "));
    EXPECT_EQ(d.RadioBtnAuto->text(), QStringLiteral("Automatique"));
    EXPECT_EQ(d.RadioBtnManuel->text(), QStringLiteral("Manuel"));
    EXPECT_EQ(d.BtnLegende->toolTip(),
              QStringLiteral("Légende des symboles utilisés pour le diagnostic des sorties de puissance."));
    EXPECT_EQ(d.BtnDiagReseau->toolTip(), QStringLiteral("Diagnostic réseau"));
    EXPECT_TRUE(d.RadioBtnAuto->isChecked());
    EXPECT_FALSE(d.RadioBtnAuto->isEnabled()); // no link yet
    EXPECT_TRUE(d.GrpBoxVersionSW->isHidden());
    EXPECT_EQ(d.Etat.NouveauFirmware.load(), 1);
    EXPECT_EQ(d.Etat.VueReseau.load(), 1);
    EXPECT_EQ(d.Etat.ModeFct.load(), 0); // automatic, nothing asked
    ASSERT_NE(d.FrameReseau, nullptr);
    EXPECT_EQ(d.FrameReseau->LblTitre->text(), QStringLiteral("Diagnostic Réseau"));
    EXPECT_TRUE(prompt.Messages().empty());
    // Nothing runs before the window is shown.
    EXPECT_FALSE(d.PollingEnCours());
    EXPECT_TRUE(sim.Requests().empty());
}

TEST_F(DiagTest, FramesFollowTheContractAndTheirModulesIdentifiers)
{
    FrameMorwenEssai essai;
    // The stand-in takes the Morwen model; the Brakka module gets the program's frame.
    const QString f = Configuration({{NbMod_Morwen, 1}, {NbMod_Brakka, 1}}, TypeMorwen);
    ASSERT_TRUE(Ouvre(f));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    ASSERT_NE(essai.frame, nullptr);
    EXPECT_EQ(d.Frames[0], essai.frame);
    EXPECT_EQ(essai.frame->objectName(), QStringLiteral("FrameDiagEssai_0"));
    EXPECT_EQ(essai.frame->module, d.Config->ArchiHard->GetModPui("Modul_0"));
    EXPECT_EQ(essai.frame->inits, 1);
    EXPECT_TRUE(essai.frame->isHidden());
    EXPECT_EQ(essai.frame->pos(), QPoint(0, 0));
    EXPECT_EQ(d.Etat.MasquePages[0].load(), 0x01);
    ASSERT_NE(d.Frames[1], nullptr);
    EXPECT_EQ(d.Frames[1]->objectName(), QStringLiteral("FrameDiagBrakka_1"));
    EXPECT_TRUE(d.Frames[1]->isHidden());
    EXPECT_EQ(d.Etat.MasquePages[1].load(), 0x03);
    for (int i = 2; i < TEtatDiagnostic::NbSlots; ++i) {
        EXPECT_EQ(d.Frames[i], nullptr) << i;
        EXPECT_EQ(d.Etat.MasquePages[i].load(), 0) << i;
    }
    EXPECT_EQ(d.findChildren<TFrameDiagModule*>().size(), 2);
}

TEST_F(DiagTest, PollingShowsTheNetworkThenTheSelectedFrameAndLeavesInAutomaticMode)
{
    FrameMorwenEssai essai;
    Image(QStringLiteral("Images/Diag/Morwen_Network.bmp"));
    sim.SetPresence("ONNNNNNNN");
    sim.SetStatePage(0, 0, "04" + std::string(30, '0'));
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    d.show();
    ASSERT_TRUE(Attend([&] { return d.Etat.LiaisonOk.load() == 1 && Compte("I") >= 2; }));
    EXPECT_TRUE(d.RadioBtnAuto->isEnabled());
    EXPECT_TRUE(d.FrameReseau->isVisible());
    EXPECT_FALSE(d.FrameReseau->CligneIndisponible);

    // A click on the module's picture selects it: its pages are polled and its frame shown.
    auto* image = d.FrameReseau->findChild<TImage*>(QStringLiteral("Img_ModPui_0"));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->isVisible());
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_TRUE(Attend([&] { return essai.frame->isVisible() && essai.frame->sortie0 == 1; }));
    EXPECT_TRUE(essai.frame->vivant);
    EXPECT_FALSE(d.FrameReseau->isVisible());
    EXPECT_EQ(essai.frame->sortie0, 1);
    EXPECT_GE(Compte("E0000"), 1u);

    // Back to the network: the frame is reset and hidden, the pages are no longer asked.
    const int inits = essai.frame->inits;
    QTest::mouseClick(d.BtnDiagReseau, Qt::LeftButton);
    ASSERT_TRUE(Attend([&] { return d.FrameReseau->isVisible(); }));
    EXPECT_FALSE(essai.frame->isVisible());
    EXPECT_GT(essai.frame->inits, inits);

    // The window does not close while its thread runs.
    d.close();
    QTest::qWait(50);
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());

    ASSERT_TRUE(Quitte());
    EXPECT_EQ(Textes().back(), "@N");
    EXPECT_FALSE(d.PollingEnCours());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(DiagTest, AForceInAutomaticModeSwitchesTheWindowToManualThenGoesOut)
{
    FrameMorwenEssai essai;
    Image(QStringLiteral("Images/Diag/Morwen_Network.bmp"));
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    d.show();
    ASSERT_TRUE(Attend([&] { return d.Etat.LiaisonOk.load() == 1; }));
    QTest::mouseClick(d.FrameReseau->findChild<TImage*>(QStringLiteral("Img_ModPui_0")), Qt::LeftButton, {},
                      QPoint(50, 50));
    ASSERT_TRUE(Attend([&] { return Compte("E0000") >= 1; }));
    EXPECT_TRUE(d.RadioBtnAuto->isChecked());

    sim.ClearRequests();
    essai.frame->Force(3);
    ASSERT_TRUE(Attend([&] { return d.RadioBtnManuel->isChecked(); }));
    ASSERT_TRUE(Attend([&] { return Compte("S0003") == 1; }));
    const auto t = Textes();
    const auto o = std::find(t.begin(), t.end(), "@O");
    const auto s = std::find(t.begin(), t.end(), "S0003");
    ASSERT_NE(o, t.end());
    EXPECT_LT(o, s);
    // The cycle that saw the request in automatic mode sent nothing for it: "@O" is the first
    // request after its pages.
    EXPECT_EQ(std::count(t.begin(), o, std::string("S0003")), 0);
    EXPECT_EQ(ConstruitTrame("S0003"), std::string("\x02" "S0003\x03" "50"));
    EXPECT_TRUE(sim.ManualMode());
    EXPECT_TRUE(prompt.Messages().empty()); // manual mode shows no box

    // Back to automatic: the warning box, every time the button becomes checked.
    for (int fois = 1; fois <= 2; ++fois) {
        QTest::mouseClick(d.RadioBtnAuto, Qt::LeftButton);
        ASSERT_TRUE(Attend([&] { return !sim.ManualMode(); }));
        ASSERT_EQ(prompt.Messages().size(), static_cast<std::size_t>(fois));
        EXPECT_EQ(prompt.asked.back().caption, "Attention");
        EXPECT_EQ(prompt.asked.back().icon, PromptIcon::Warning);
        EXPECT_EQ(prompt.asked.back().text,
                  " En rebasculant en mode automatique \r\n Les sorties et les touches non affectées ne "
                  "sont pas réinitialisées. \r\n Faire un OFF/ON de votre système.");
        if (fois == 1) {
            QTest::mouseClick(d.RadioBtnManuel, Qt::LeftButton);
            ASSERT_TRUE(Attend([&] { return sim.ManualMode(); }));
        }
    }
    ASSERT_TRUE(Quitte());
}

TEST_F(DiagTest, TheSystemReportingManualModeChecksTheManualRadioAndAsksItAgain)
{
    sim.SetManualMode(true);
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    d.show();
    ASSERT_TRUE(Attend([&] { return d.RadioBtnManuel->isChecked(); }));
    // Its handler ran: the next cycle sends "@O".
    ASSERT_TRUE(Attend([&] { return Compte("@O") == 1; }));
    ASSERT_TRUE(Quitte());
}

TEST_F(DiagTest, LeavingDuringTheSearchSendsNothingAndClosesTheWindow)
{
    sim.SetMode(0, ModuleMode::Absent);
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    fenetre->show();
    ASSERT_TRUE(Attend([&] { return !sim.Requests().empty(); }));
    EXPECT_FALSE(fenetre->RadioBtnAuto->isEnabled());
    ASSERT_TRUE(Quitte());
    for (const auto& t : Textes())
        EXPECT_EQ(t, "X");
}

TEST_F(DiagTest, AWindowFreedWhilePollingEndsItsThreadFirst)
{
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    fenetre->show();
    ASSERT_TRUE(Attend([&] { return fenetre->Etat.LiaisonOk.load() == 1; }));
    fenetre.reset(); // must neither hang nor crash
    SUCCEED();
}

TEST_F(DiagTest, LegendShowsTheNewCodingFromTheWindowAndTheOldOnAsk)
{
    Image(QStringLiteral("Images/Icons/Attention.bmp"), 33, 33);
    TAPP_Dlg_Diagnostic_Legende neuve;
    neuve.InitLegende(0, true);
    EXPECT_EQ(neuve.windowTitle(), QStringLiteral("Légende des sorties"));
    EXPECT_FALSE(neuve.Panel_New->isHidden());
    EXPECT_TRUE(neuve.Panel_Old->isHidden());
    EXPECT_EQ(neuve.height(), 155);
    EXPECT_TRUE(neuve.ImgAttention->HasPicture());
    EXPECT_EQ(neuve.LblPWM->text(), QStringLiteral("Sortie vue non commandée si gérée en PWM"));
    EXPECT_EQ(neuve.findChild<QLabel*>(QStringLiteral("Lbl_Txt_Off_Co"))->text(),
              QStringLiteral(": Sortie arrêtée suite à une charge ouverte"));
    auto* stop = neuve.findChild<TShape*>(QStringLiteral("Shape4"));
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->BrushColor(), QColor(255, 0, 0));

    QFile::remove(Home(QStringLiteral("Images/Icons/Attention.bmp")));
    TAPP_Dlg_Diagnostic_Legende ancienne;
    ancienne.InitLegende(2, false);
    EXPECT_TRUE(ancienne.Panel_New->isHidden());
    EXPECT_FALSE(ancienne.Panel_Old->isHidden());
    EXPECT_EQ(ancienne.height(), 207);
    EXPECT_FALSE(ancienne.ImgAttention->HasPicture());
    EXPECT_EQ(ancienne.findChild<QLabel*>(QStringLiteral("Lbl_Txt_Pb_Hw"))->text(),
              QStringLiteral(": Problème majeur (contacter le service clients Korvane)"));
    EXPECT_EQ(ancienne.findChild<TShape*>(QStringLiteral("Shape19"))->BrushColor(), QColor(128, 0, 128));
}

TEST_F(DiagTest, TheHalvekFrameSelectedAtIdentifier2IsPolledWithItsTwoPages)
{
    Image(QStringLiteral("Images/Diag/Halvek_Network.bmp"));
    sim.SetPresence("OOONNNNNN");
    sim.SetStatePage(2, 2, "0189" + std::string(28, '0')); // analog value 0 = 0x0189 = 393
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Brakka, 2}, {NbMod_Halvek, 1}}, TypeBrakka)));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    ASSERT_NE(d.Frames[2], nullptr);
    EXPECT_EQ(d.Frames[2]->objectName(), QStringLiteral("FrameDiagHalv_2"));
    EXPECT_EQ(d.Etat.MasquePages[2].load(), 0x05);
    // The window's timer keeps its short tick; the thread waits far longer for one, so that
    // a busy machine leaves no request without its tick and every cycle shows its "I".
    LinkTimeouts attente = Delais();
    attente.diagPacing = 500;
    Delais() = attente;
    d.show();
    ASSERT_TRUE(Attend([&] { return d.Etat.LiaisonOk.load() == 1; }));
    QTest::mouseClick(d.FrameReseau->findChild<TImage*>(QStringLiteral("Img_ModPui_2")), Qt::LeftButton, {},
                      QPoint(50, 50));
    ASSERT_TRUE(Attend([&] { return Compte("E0202") >= 2; }));
    auto* volts = d.Frames[2]->findChild<QLabel*>(QStringLiteral("LblEtat_EntAnal1"));
    ASSERT_NE(volts, nullptr);
    ASSERT_TRUE(Attend([&] { return volts->text() == QStringLiteral("11,99V"); }));
    EXPECT_TRUE(d.Frames[2]->isVisible());
    // Every cycle asks "I", then the module's pages in mask order: "00", then "02", never
    // "01". A page that gets no reply in its attempts is left for the next cycle, and one
    // whose reply comes late is asked again at once.
    const auto t = Textes();
    ASSERT_TRUE(Quitte());
    const auto premier = std::find(t.begin(), t.end(), "E0200");
    ASSERT_NE(premier, t.end());
    ASSERT_NE(premier, t.begin());
    EXPECT_EQ(*(premier - 1), "I");
    int dernierePage = -1; // in this cycle
    for (auto it = premier; it != t.end(); ++it) {
        if (*it == "I") {
            dernierePage = -1;
            continue;
        }
        const int p = *it == "E0200" ? 0 : *it == "E0202" ? 2 : -1;
        ASSERT_GE(p, 0) << *it << " at " << (it - t.begin());
        EXPECT_GE(p, dernierePage) << "page " << *it << " after a later page of its cycle";
        dernierePage = p;
    }
}

// Frames are drawn only while shown: a frame selected after another, or again after a spell
// in the network view, draws the state as it is now, not as it was when last shown.
TEST_F(DiagTest, AFrameShownAfterOthersDrawsTheCurrentState)
{
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 2}}, TypeMorwen)));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    ASSERT_NE(d.Frames[0], nullptr);
    ASSERT_NE(d.Frames[1], nullptr);
    d.Etat.LiaisonOk = 1;
    d.Etat.PresenceModules[0] = 1;
    d.Etat.PresenceModules[1] = 1;
    auto sortie4 = [&](bool marche) { d.Etat.DefautsSorties[3 * 6 + 1] = marche ? 1 : 0; };
    auto montre = [&](int id) {
        d.BtnDiagReseauClick();
        d.MajAffichage();
        d.Etat.ModuleSelectionne = static_cast<std::uint8_t>(id);
        d.Etat.VueReseau = 0;
        d.Etat.VueModule = 1;
        // The arrays now hold the page of the module shown, as the polling would have read it.
        d.Etat.NotePage(static_cast<std::uint8_t>(id), 0, true);
        d.MajAffichage();
    };
    auto dessin = [&](int id, const char* etat, QColor couleur) {
        TFrameDiagModule* f = d.Frames[id];
        EXPECT_FALSE(f->isHidden()) << id;
        EXPECT_TRUE(d.Frames[1 - id]->isHidden()) << id;
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("LblEtat_Pow4"))->text(), QString::fromUtf8(etat)) << id;
        auto* forme = f->findChild<TShape*>(QStringLiteral("ShpEtat_Pow4"));
        EXPECT_FALSE(forme->isHidden()) << id;
        EXPECT_EQ(forme->BrushColor(), couleur) << id;
    };
    const QColor vert(0, 128, 0), blanc(255, 255, 255);
    sortie4(true);
    montre(0);
    dessin(0, "ON", vert);
    // The network view resets the frame it hides.
    d.BtnDiagReseauClick();
    d.MajAffichage();
    EXPECT_TRUE(d.Frames[0]->isHidden());
    EXPECT_EQ(d.Frames[0]->findChild<QLabel*>(QStringLiteral("LblEtat_Pow4"))->text(), QStringLiteral("Non disponible"));

    sortie4(false);
    montre(1);
    dessin(1, "OFF", blanc);
    montre(0);
    dessin(0, "OFF", blanc);
    // Back to the state it had when first shown: drawn again, not taken for unchanged.
    sortie4(true);
    montre(1);
    dessin(1, "ON", vert);
    montre(0);
    dessin(0, "ON", vert);
}

// A frame draws only states read from its own module. Module 0 reports output 4 on and
// module 1 off; the user leaves module 0's frame for module 1's while a refresh carrying
// module 0's page is on its way, then while the states of module 0 are all there is: module
// 1's frame keeps its reset display until its own page comes.
TEST_F(DiagTest, AFrameIsNeverDrawnFromTheStatesOfAnotherModule)
{
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 2}}, TypeMorwen)));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    ASSERT_NE(d.Frames[0], nullptr);
    ASSERT_NE(d.Frames[1], nullptr);
    PL_Thread_Diagnostic& thread = *d.ThreadDiag; // not started: the test plays its reply batches
    LienJamaisPerduParSilence(); // the batches come at the test's pace
    thread.DebutSilence = MonotonicMs();
    // Page 0 of module `id`, output 4 (entry 3) on in the current coding, or off.
    auto page = [](int id, bool marche) {
        std::string octets;
        for (int k = 0; k < 16; ++k)
            octets += k == 3 && marche ? "20" : "00";
        return "EO" + OctetVersHex(static_cast<unsigned char>(id)) + "00" + octets;
    };
    // One batch as the thread runs it, its refresh waiting for the window; `entre` runs in
    // the window thread once the batch has decoded its replies and before its refresh.
    auto lot = [&](std::initializer_list<std::string> paquets, const std::function<void()>& entre = {}) {
        for (const std::string& p : paquets)
            EXPECT_TRUE(thread.Analyseur.AnalyseTrame(p)) << p;
        d.Etat.LiaisonOk = 0;
        std::atomic<bool> fini{false};
        std::thread t([&] {
            thread.TraiteReponses();
            fini = true;
        });
        if (entre) {
            while (d.Etat.LiaisonOk.load() == 0 && !fini.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            entre();
        }
        EXPECT_TRUE(Attend([&] { return fini.load(); }));
        t.join();
    };
    auto etat = [&](int id) {
        return d.Frames[id]->findChild<QLabel*>(QStringLiteral("LblEtat_Pow4"))->text().toStdString();
    };
    auto choisit = [&](int id) { // the network button, then the module's picture
        d.BtnDiagReseauClick();
        d.Etat.ModuleSelectionne = static_cast<std::uint8_t>(id);
        d.Etat.VueReseau = 0;
        d.Etat.VueModule = 1;
    };
    const std::string presence = "IOOONNNNNNN";

    choisit(0);
    lot({presence, page(0, true)});
    EXPECT_EQ(etat(0), "ON");

    // The refresh of module 0's page runs after the click on module 1.
    lot({page(0, true)}, [&] { choisit(1); });
    EXPECT_FALSE(d.Frames[1]->isHidden());
    EXPECT_TRUE(d.Frames[0]->isHidden());
    EXPECT_EQ(etat(1), "Non disponible");
    // The next refresh, before any page of module 1.
    lot({presence});
    EXPECT_EQ(etat(1), "Non disponible");
    // Module 1's own page.
    lot({page(1, false)});
    EXPECT_EQ(etat(1), "OFF");
    // Back to module 0: its frame waits for its page again, module 1's states are not its own.
    choisit(0);
    lot({presence});
    EXPECT_EQ(etat(0), "Non disponible");
    lot({page(0, true)});
    EXPECT_EQ(etat(0), "ON");
}

// A visit to the network view starts the count of pages afresh, as a switch to another
// module does. Module 0 reported output 4 on; the user goes to the network view, a page
// of module 0 still on its way arrives there, and he comes back to module 0 by its
// picture: its frame draws nothing read before it came back, and draws its module's next
// page.
TEST_F(DiagTest, AFrameShownAgainAfterTheNetworkViewDrawsOnlyPagesReadSince)
{
    Image(QStringLiteral("Images/Diag/Morwen_Network.bmp"));
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    ASSERT_NE(d.Frames[0], nullptr);
    PL_Thread_Diagnostic& thread = *d.ThreadDiag; // not started: the test plays its reply batches
    LienJamaisPerduParSilence(); // the batches come at the test's pace
    thread.DebutSilence = MonotonicMs();
    auto page = [](bool marche) {
        std::string octets;
        for (int k = 0; k < 16; ++k)
            octets += k == 3 && marche ? "20" : "00";
        return "EO0000" + octets;
    };
    // One reply batch as the polling thread runs it, its refresh waiting for the window.
    auto lot = [&](std::initializer_list<std::string> paquets) {
        for (const std::string& p : paquets)
            EXPECT_TRUE(thread.Analyseur.AnalyseTrame(p)) << p;
        std::atomic<bool> fini{false};
        std::thread t([&] {
            thread.TraiteReponses();
            fini = true;
        });
        EXPECT_TRUE(Attend([&] { return fini.load(); }));
        t.join();
    };
    auto etat = [&] { return d.Frames[0]->findChild<QLabel*>(QStringLiteral("LblEtat_Pow4"))->text().toStdString(); };
    auto image = d.FrameReseau->findChild<TImage*>(QStringLiteral("Img_ModPui_0"));
    ASSERT_NE(image, nullptr);
    ASSERT_FALSE(image->isHidden());
    const std::string presence = "IOONNNNNNNN";

    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_EQ(d.Etat.VueModule.load(), 1);
    lot({presence, page(true)});
    ASSERT_EQ(etat(), "ON");

    QTest::mouseClick(d.BtnDiagReseau, Qt::LeftButton);
    lot({presence});
    EXPECT_TRUE(d.Frames[0]->isHidden());
    lot({page(true)}); // asked before the click, read in the network view

    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_EQ(d.Etat.VueModule.load(), 1);
    lot({presence});
    EXPECT_FALSE(d.Frames[0]->isHidden());
    EXPECT_EQ(etat(), "Non disponible");
    lot({page(false)});
    EXPECT_EQ(etat(), "OFF");

    // The network button alone, without a page in the network view, also starts afresh.
    QTest::mouseClick(d.BtnDiagReseau, Qt::LeftButton);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(50, 50));
    lot({presence});
    EXPECT_EQ(etat(), "Non disponible");
    lot({page(true)});
    EXPECT_EQ(etat(), "ON");
}

namespace {

const char* const kAvertissementAuto =
    " En rebasculant en mode automatique \r\n Les sorties et les touches non affectées ne sont pas "
    "réinitialisées. \r\n Faire un OFF/ON de votre système.";

bool EstForcage(const std::string& t)
{
    return t.size() == 5 && (t[0] == 'R' || t[0] == 'S');
}

} // namespace

TEST_F(DiagTest, AModuleRefusingManualModeBringsTheRadioBackToAutomaticWithOneWarning)
{
    FrameMorwenEssai essai;
    Image(QStringLiteral("Images/Diag/Morwen_Network.bmp"));
    sim.SetRefusesManualMode(true);
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    TicksSansManque();
    TAPP_Dlg_Diagnostic& d = *fenetre;
    bool passeParManuel = false;
    QObject::connect(d.RadioBtnManuel, &QRadioButton::toggled, &d, [&](bool on) { passeParManuel |= on; });
    d.show();
    ASSERT_TRUE(Attend([&] { return d.Etat.LiaisonOk.load() == 1; }));
    QTest::mouseClick(d.FrameReseau->findChild<TImage*>(QStringLiteral("Img_ModPui_0")), Qt::LeftButton, {},
                      QPoint(50, 50));
    ASSERT_TRUE(Attend([&] { return Compte("E0000") >= 1; }));

    // A force in automatic mode asks manual mode, which the module refuses.
    essai.frame->Force(3);
    ASSERT_TRUE(Attend([&] { return Compte("@O") >= 3 && !prompt.Messages().empty(); }));
    const std::size_t n = Compte("E0000");
    ASSERT_TRUE(Attend([&] { return Compte("E0000") >= n + 4; }));

    EXPECT_TRUE(passeParManuel);
    EXPECT_TRUE(d.RadioBtnAuto->isChecked());
    EXPECT_EQ(Compte("@O"), 3u);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.asked.back().text, kAvertissementAuto);
    EXPECT_EQ(prompt.asked.back().caption, "Attention");
    for (const auto& t : Textes())
        EXPECT_FALSE(EstForcage(t)) << t;
    EXPECT_FALSE(sim.ManualMode());
    ASSERT_TRUE(Quitte());
}

namespace {

// A user slow to answer: a box that waits for its answer is held open until the polling has
// gone on by three requests (or three seconds), noting whether it did meanwhile.
struct PromptLent : RecordingPrompt {
    std::function<std::size_t()> requetes;
    bool pollingArrete = false;

    PromptAnswer Message(const std::string& text, const std::string& caption, PromptButtons buttons,
                         PromptIcon icon) override
    {
        const std::size_t n = requetes();
        if (!QTest::qWaitFor([&] { return requetes() >= n + 3; }, 3000))
            pollingArrete = true;
        return RecordingPrompt::Message(text, caption, buttons, icon);
    }
};

} // namespace

TEST_F(DiagTest, TheAutomaticModeWarningDoesNotHoldThePolling)
{
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    PromptLent lent;
    lent.requetes = [this] { return Textes().size(); };
    ScopedPrompt garde(&lent);
    TAPP_Dlg_Diagnostic& d = *fenetre;
    d.show();
    ASSERT_TRUE(Attend([&] { return d.RadioBtnManuel->isEnabled(); }));
    QTest::mouseClick(d.RadioBtnManuel, Qt::LeftButton);
    // The cycle that sent "@O" has taken its answer once the next one has begun.
    ASSERT_TRUE(Attend([&] {
        const auto t = Textes();
        const auto o = std::find(t.begin(), t.end(), "@O");
        return o != t.end() && std::find(o, t.end(), "I") != t.end();
    }));
    ASSERT_TRUE(sim.ManualMode());
    ASSERT_EQ(d.Etat.ModeFct.load(), TEtatDiagnostic::kModeManuel);
    ASSERT_TRUE(lent.Messages().empty());

    // The thread reports automatic mode, as after a module's "@N": the refresh turns the
    // radio back and shows the warning, and the polling goes on while it is shown.
    ASSERT_TRUE(d.Etat.PoseMode(false));
    ASSERT_TRUE(Attend([&] { return !lent.Messages().empty(); }));
    EXPECT_TRUE(d.RadioBtnAuto->isChecked());
    const std::size_t n = Compte("I");
    ASSERT_TRUE(Attend([&] { return Compte("I") >= n + 3; }));
    EXPECT_FALSE(lent.pollingArrete);
    EXPECT_EQ(lent.Messages(), std::vector<std::string>{kAvertissementAuto});
    ASSERT_TRUE(Quitte());
}

TEST_F(DiagTest, TheNetworkButtonShowsTheNetworkWhileTheThreadSearchesAgain)
{
    FrameMorwenEssai essai;
    Image(QStringLiteral("Images/Diag/Morwen_Network.bmp"));
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    d.show();
    ASSERT_TRUE(Attend([&] { return d.Etat.LiaisonOk.load() == 1; }));
    QTest::mouseClick(d.FrameReseau->findChild<TImage*>(QStringLiteral("Img_ModPui_0")), Qt::LeftButton, {},
                      QPoint(50, 50));
    ASSERT_TRUE(Attend([&] { return essai.frame->isVisible() && essai.frame->vivant; }));

    // The adapter goes away: the thread searches again, the frame says it has no diagnostic.
    // The simulator keeps the terminal's number meanwhile, so the search finds nothing.
    sim.Unplug(0);
    ASSERT_TRUE(Attend([&] { return d.ThreadDiag->PortTrouve().isEmpty() && !essai.frame->vivant; }));
    const int inits = essai.frame->inits;
    QTest::mouseClick(d.BtnDiagReseau, Qt::LeftButton);
    ASSERT_TRUE(Attend([&] { return d.FrameReseau->isVisible(); }, 3000));
    EXPECT_FALSE(essai.frame->isVisible());
    EXPECT_GT(essai.frame->inits, inits);
    EXPECT_TRUE(d.FrameReseau->CligneIndisponible);
    EXPECT_FALSE(d.RadioBtnAuto->isEnabled());
    EXPECT_TRUE(d.ThreadDiag->PortTrouve().isEmpty());
    ASSERT_TRUE(Quitte());
}
