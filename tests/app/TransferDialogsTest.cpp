// The programming and read-back dialogs around their workers, against the simulator.
#include "App_Roads.h"
#include "App_dlg_flashage.h"
#include "App_dlg_read_mess.h"
#include "App_dlg_relecturecfg.h"
#include "AppFixture.h"
#include "FinTransfert.h"
#include "Hwi_gestionhex.h"
#include "LinkTimeouts.h"
#include "Pl_hexfile.h"
#include "RestoreEnv.h"
#include "ShortTimeouts.h"
#include "Simulator.h"

#include <QLabel>
#include <QScreen>
#include <QProgressBar>
#include <QToolButton>

#include <functional>
#include <optional>
#include <vector>

class TransferDialogs : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(sim.Start()) << sim.Error();
        ports.emplace("QTRSETUP_PORTS");
        qputenv("QTRSETUP_PORTS", QByteArray::fromStdString(sim.PortList()));
    }
    void TearDown() override
    {
        ports.reset();
        sim.Stop();
        AppTest::TearDown();
    }

    // Answers `dialogue` once it shows: Enter, Escape and closing must not end it while its
    // worker runs; once OK shows, `fin` checks the result display and OK (or Enter) closes it.
    void Surveille(TDlg_Transfert& dialogue, std::function<void()> fin, bool parEntree = false)
    {
        pilote.emplace(std::vector<PiloteModal::Etape>{[&dialogue, fin, parEntree, this](QWidget* w) {
            ASSERT_EQ(w, &dialogue);
            ASSERT_TRUE(AttendFinTransfert(dialogue, [&dialogue, this] {
                ++tentativesPendant;
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(&dialogue, &enter);
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&dialogue, &esc);
                dialogue.close();
                EXPECT_TRUE(dialogue.isVisible());
            })) << "the transfer never ended";
            fin();
            if (parEntree) {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(&dialogue, &enter);
            } else {
                dialogue.BtnOk->click();
            }
            EXPECT_FALSE(dialogue.isVisible()) << (parEntree ? "Enter" : "OK") << " left the dialog up";
        }});
    }

    qtrsim::ModuleSimulator sim{1};
    ScopedLinkTimeouts rapides{ShortTimeouts()};
    std::optional<RestoreEnv> ports;
    int tentativesPendant = 0;
    std::optional<PiloteModal> pilote;
};

TEST_F(TransferDialogs, ProgrammingShowsSuccessInGreenAndClosesOnlyAtTheEnd)
{
    sim.SetMode(0, qtrsim::ModuleMode::BootLoader);
    TPL_HexFile image;
    for (int i = 0; i < 16; ++i)
        image.ImageProgramme[0x0120 + i] = static_cast<unsigned char>(i);
    image.Zones[0] = 1;

    TAPP_Flashage dialogue;
    dialogue.InitFenetre(0);
    EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("Programmation"));
    EXPECT_EQ(dialogue.size(), QSize(387, 195));
    EXPECT_EQ(dialogue.Label4->text(), QStringLiteral("Progression de l'étape :"));
    EXPECT_EQ(dialogue.Label6->x(), dialogue.Label4->x() + dialogue.Label4->width() + 3);
    bool vu = false;
    Surveille(dialogue, [&] {
        vu = true;
        EXPECT_TRUE(dialogue.Label3->isVisible());
        EXPECT_EQ(dialogue.Label3->text(), QStringLiteral("Programmation réalisée avec SUCCES"));
        EXPECT_EQ(dialogue.Label3->palette().color(QPalette::WindowText), TDlg_Transfert::CouleurSucces());
        EXPECT_FALSE(dialogue.Label1->isVisible());
        EXPECT_FALSE(dialogue.FlashProgressBar1->isVisible());
        EXPECT_FALSE(dialogue.FlashProgressBar2->isVisible());
    });
    dialogue.LanceProgrammation(image, 1, 0);
    EXPECT_TRUE(vu);
    EXPECT_EQ(dialogue.Resultat, 255);
    EXPECT_TRUE(prompt.Messages().empty());
    EXPECT_EQ(sim.Byte(qtrsim::Memory::Program, 0x012F), 0x0F);
}

TEST_F(TransferDialogs, ProgrammingAsksToReplugAndShowsFailuresInMaroon)
{
    sim.SetMode(0, qtrsim::ModuleMode::Application);
    TPL_HexFile image;
    image.ImageProgramme[0x0120] = 0;
    image.Zones[0] = 1;
    image.NbOctetsConfig = 16;
    sim.InjectFault(qtrsim::Fault::Refusal, 0, "CW", 3);

    TAPP_Flashage dialogue;
    dialogue.InitFenetre(2);
    Surveille(dialogue, [&] {
        EXPECT_EQ(dialogue.Label3->text(),
                  QStringLiteral("Erreur lors de la vérification de la configuration"));
        EXPECT_EQ(dialogue.Label3->palette().color(QPalette::WindowText), TDlg_Transfert::CouleurEchec());
    });
    dialogue.LanceProgrammation(image, 1, 1);
    EXPECT_EQ(dialogue.Resultat, 6);
    const QString debranche = QStringLiteral(
        "Veuillez débrancher le module, attendre quelques secondes, le rebrancher (en le "
        "maintenant réveillé) puis cliquer sur Ok");
    // Once after the switch to the loader, once before the configuration write.
    EXPECT_EQ(prompt.Messages(), (std::vector<std::string>{debranche.toStdString(), debranche.toStdString()}));
}

TEST_F(TransferDialogs, HomeWindowRoadRunsTheProgrammingDialog)
{
    sim.SetMode(0, qtrsim::ModuleMode::Absent);
    TPL_HexFile image;
    image.Zones[0] = 1;
    QWidget home;
    // Nothing answers: the dialog, over the home window, shows the search failure.
    QString texte;
    PiloteModal pilote({[&](QWidget* w) {
        auto* d = qobject_cast<TAPP_Flashage*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        EXPECT_EQ(d->parentWidget(), &home);
        ASSERT_TRUE(AttendFinTransfert(*d)) << "the transfer never ended";
        texte = d->Label3->text();
        d->BtnOk->click();
    }});
    RoadProgramming(&home, 0, image, 4, 0);
    EXPECT_EQ(pilote.Faits(), 1u);
    EXPECT_EQ(texte, QStringLiteral("Système non trouvé, vérifier les connexions"));
}

TEST_F(TransferDialogs, ConfigurationReadBackHandsTheResultToTheOpener)
{
    sim.SetText(qtrsim::Memory::Configuration, 0x1000, "0014ABCDEFGHIJKLMNOP");
    std::vector<unsigned char> buffer(0x10000, 0);
    int longueur = -1;
    int resultatOuvreur = -1;
    QWidget editeur;
    TAPP_RelectureCfg dialogue(&editeur);
    dialogue.InitFenetreParametrage(0, &editeur, &resultatOuvreur);
    EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("Lecture Configuration"));
    Surveille(dialogue, [&] {
        EXPECT_EQ(dialogue.Label3->text(), QStringLiteral("Lecture réalisée avec SUCCES"));
        EXPECT_EQ(dialogue.Label3->palette().color(QPalette::WindowText), TDlg_Transfert::CouleurSucces());
        // Its opener is not shown yet (the diagnostic's read-back road): centred on the screen.
        const QPoint ecart = dialogue.frameGeometry().center() - dialogue.screen()->availableGeometry().center();
        EXPECT_LE(ecart.manhattanLength(), 4) << ecart.x() << "," << ecart.y();
    });
    EXPECT_EQ(dialogue.LanceRelecture(buffer.data(), &longueur), 2);
    EXPECT_EQ(resultatOuvreur, 2);
    EXPECT_EQ(longueur, 16);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 16), "ABCDEFGHIJKLMNOP");
}

TEST_F(TransferDialogs, PanelReadBackFailureIsShownAndReported)
{
    sim.InjectFault(qtrsim::Fault::Silence, 0, "DC0", 3);
    TMemory64 image;
    int resultatOuvreur = -1;
    TAPP_ReadPMV dialogue;
    dialogue.InitFenetre(0, nullptr, &resultatOuvreur);
    Surveille(dialogue, [&] {
        EXPECT_EQ(dialogue.Label3->text(), QStringLiteral("Erreur lors de la lecture"));
        EXPECT_EQ(dialogue.Label3->palette().color(QPalette::WindowText), TDlg_Transfert::CouleurEchec());
    }, true);
    EXPECT_EQ(dialogue.LanceLecture(&image), 1);
    EXPECT_EQ(resultatOuvreur, 1);
    EXPECT_GT(tentativesPendant, 0); // Enter, Escape and close were tried while it ran
}

namespace {
// Lets the test speak for the worker, as its bridge does.
class FlashageOuvert : public TAPP_Flashage {
public:
    using TAPP_Flashage::Pont;
};
} // namespace

TEST_F(TransferDialogs, ProgressReachesTheBarsPercentagesAndTitleLine)
{
    FlashageOuvert dialogue;
    dialogue.InitFenetre(0);
    EXPECT_EQ(dialogue.TimerCligno->interval(), 400);
    EXPECT_EQ(dialogue.Label3->size(), QSize(376, 126));
    for (QProgressBar* b : {dialogue.FlashProgressBar1, dialogue.FlashProgressBar2}) {
        EXPECT_EQ(b->minimum(), 0);
        EXPECT_EQ(b->maximum(), 376);
    }

    struct Cas {
        int etape, generale, titre;
        const char* pourcentEtape;
        const char* pourcentGenerale;
        int barreEtape, barreGenerale;
        const char* ligne1;
    };
    const Cas cas[] = {
        {188, 94, 14, "50%", "25%", 188, 94, "Reprogrammation du système"},
        {1, 375, 12, "0%", "100%", 1, 375, "Recherche du système"},
        // A value past the end stays at the end.
        {500, -3, 15, "100%", "0%", 376, 0, "Ecriture des données de configuration"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne1);
        dialogue.Pont.Progression({3, c.etape, c.generale, c.titre});
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogue.FlashProgressBar1->value(), c.barreEtape);
        EXPECT_EQ(dialogue.FlashProgressBar2->value(), c.barreGenerale);
        EXPECT_EQ(dialogue.Label6->text(), QString::fromUtf8(c.pourcentEtape));
        EXPECT_EQ(dialogue.Label7->text(), QString::fromUtf8(c.pourcentGenerale));
        EXPECT_EQ(dialogue.Label1->text(), QString::fromUtf8(c.ligne1));
    }

    // The second line blinks.
    dialogue.Label2->show();
    dialogue.show();
    const bool avant = dialogue.Label2->isVisible();
    dialogue.TimerClignoTimer();
    EXPECT_NE(dialogue.Label2->isVisible(), avant);
    dialogue.TimerClignoTimer();
    EXPECT_EQ(dialogue.Label2->isVisible(), avant);
}
