// The serial console against the simulator.
#include "DiagFixture.h"

#include "App_Roads.h"
#include "App_rs232.h"
#include "Hwi_comrs232.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <map>
#include <memory>

using qtrsim::ModuleMode;

class Console : public DiagTest {
protected:
    void SetUp() override
    {
        DiagTest::SetUp();
        console = std::make_unique<TAPP_Dlg_RS232>();
        ASSERT_TRUE(console->InitFenetre(0, 1));
    }
    void TearDown() override
    {
        console.reset();
        DiagTest::TearDown();
    }
    // The log's lines, newest first, without their time stamps.
    QStringList Lignes() const
    {
        QStringList out;
        static const QRegularExpression horodatage(QStringLiteral("^\\d{1,2}:\\d{1,2}:\\d{1,2} : "));
        for (const QString& l : console->ListeInfo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            EXPECT_TRUE(horodatage.match(l).hasMatch()) << l.toStdString();
            out << QString(l).remove(horodatage);
        }
        return out;
    }
    void Tape(const QString& texte)
    {
        console->EdtTrame->setText(texte);
        QTest::keyClick(console->EdtTrame, Qt::Key_Return);
    }
    // Has the simulator speak the frame of `paroles[n]` while the console logs the n-th
    // request it sends from now on, and waits until the console's end of the terminal holds
    // that frame. The console has then dropped what its port held and not begun its wait:
    // the wait finds the frame there, however late a loaded machine runs the simulator's
    // thread and the terminal's own transfer. A peer answering the request itself would have
    // only the console's wait to do both.
    void PairParlantAuJournal(std::map<int, std::string> paroles)
    {
        const auto envois = [this] {
            return static_cast<int>(console->ListeInfo->toPlainText().count(QStringLiteral("(Tx) : ")));
        };
        // Counted in the text: a request's log line comes in three pieces.
        auto vus = std::make_shared<int>(envois());
        const int depart = *vus;
        QObject::connect(console->ListeInfo, &QTextEdit::textChanged, console.get(), [=, this] {
            const int n = envois();
            if (n == *vus)
                return;
            *vus = n;
            const auto parole = paroles.find(n - depart);
            if (parole == paroles.end())
                return;
            sim.SendUnsolicited(0, parole->second);
            EXPECT_TRUE(sim.WaitForHostInput(0, ConstruitTrame(parole->second).size(), 5000))
                << "request " << parole->first;
        });
    }
    // The console waits its whole delay for a reply: one the simulator sends has that long to
    // come, a loaded machine's turn round included.
    static constexpr unsigned kDelaiReponse = 1000;
    std::unique_ptr<TAPP_Dlg_RS232> console;
};

TEST_F(Console, VersionToASilentModuleIsLoggedNewestFirst)
{
    sim.SetMode(0, ModuleMode::Absent);
    auto fenetre = RoadSerialConsole(nullptr, 0, 1);
    auto* c = qobject_cast<TAPP_Dlg_RS232*>(fenetre.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Console RS232"));
    EXPECT_EQ(c->geometry().size(), QSize(834, 374));
    EXPECT_EQ(c->LblEtatPort->text(), QStringLiteral("Port FERME"));
    QTest::mouseClick(c->BtnGetVersion, Qt::LeftButton);
    // The console waited for a reply; the simulator may not have read the request yet.
    ASSERT_TRUE(sim.WaitForRequests(1, 5000));
    const auto r = sim.Requests(0);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].framed);
    EXPECT_EQ(r[0].text, "V");
    EXPECT_TRUE(r[0].checkOk);
    EXPECT_EQ(ConstruitTrame("V"), std::string("\x02V\x03" "56"));
    console = std::unique_ptr<TAPP_Dlg_RS232>(static_cast<TAPP_Dlg_RS232*>(fenetre.release()));
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("*** Fermeture du port ***"), QStringLiteral("*** Pas de réponse ***"),
                                     QStringLiteral("(Tx) : V"), QStringLiteral("*** Ouverture du port ***")}));
    EXPECT_EQ(console->LblEtatPort->text(), QStringLiteral("Port FERME"));
}

TEST_F(Console, RepliesAreShownWithoutTheirFrameAndTwoSendsStack)
{
    console->Delai = kDelaiReponse;
    console->show();
    QTest::mouseClick(console->BtnGetVersion, Qt::LeftButton); // the button takes the focus
    console->ListeInfo->clear();
    sim.ClearRequests();
    console->EdtTrame->setFocus();
    Tape(QStringLiteral("X"));
    EXPECT_EQ(sim.Texts(0), std::vector<std::string>{"X"}); // Enter sent the field alone
    sim.InjectFault(qtrsim::Fault::ExtraByte, 0, "X", 1);
    Tape(QStringLiteral("X"));
    // The extra byte makes seven: the reply is shown as it came, its control byte as a dot.
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("*** Fermeture du port ***"), QStringLiteral("(Rx) : X."),
                                     QStringLiteral("(Tx) : X"), QStringLiteral("*** Ouverture du port ***"),
                                     QStringLiteral("*** Fermeture du port ***"), QStringLiteral("(Rx) : X"),
                                     QStringLiteral("(Tx) : X"), QStringLiteral("*** Ouverture du port ***")}));
}

TEST_F(Console, APeerTextIsShownAsPlainTextAndShortRepliesAsTheTagAlone)
{
    console->ChkFermetureAuto->setChecked(false);
    // The simulator does not know "Q": a peer speaks at the second and the third instead.
    PairParlantAuJournal({{2, ""}, // STX, ETX and two check digits: four bytes
                          {3, "<b>gras</b>"}});
    // Each request reaches the simulator before the next send: a send first drops what the
    // terminal holds, the earlier request the simulator has not read yet included.
    Tape(QStringLiteral("Q"));
    EXPECT_EQ(Lignes().first(), QStringLiteral("*** Pas de réponse ***"));
    ASSERT_TRUE(sim.WaitForRequests(1, 5000));
    // A reply of 5 bytes or fewer shows the prefix alone.
    Tape(QStringLiteral("Q"));
    EXPECT_EQ(Lignes().first(), QStringLiteral("(Rx) : "));
    ASSERT_TRUE(sim.WaitForRequests(2, 5000));
    // Markup from the peer is text, not formatting.
    Tape(QStringLiteral("Q"));
    EXPECT_EQ(Lignes().first(), QStringLiteral("(Rx) : b>gras</b>"));
    EXPECT_TRUE(console->ListeInfo->toHtml().contains(QStringLiteral("b&gt;gras&lt;/b&gt;")));
    EXPECT_EQ(console->LblEtatPort->text(), QStringLiteral("Port OUVERT")); // automatic closing off
    ASSERT_TRUE(sim.WaitForRequests(3, 5000));
    EXPECT_EQ(sim.Texts(0), (std::vector<std::string>{"Q", "Q", "Q"}));
}

// Left open with automatic closing off, the console's port is read by the window's event
// loop between sends: a peer that never stops talking fills it to its bound and no further,
// and a send still logs what came, cut to that bound.
TEST_F(Console, LeftOpenOnAFloodingPeerHoldsABoundedAmount)
{
    console->ChkFermetureAuto->setChecked(false);
    console->Delai = kDelaiReponse;
    console->show();
    QTest::mouseClick(console->BtnGetVersion, Qt::LeftButton);
    ASSERT_TRUE(console->ComPort1.IsOpen());
    ASSERT_EQ(Lignes().first(), QStringLiteral("(Rx) : VOSIMULATEUR QTR2009 V1.00"));

    sim.Flood(0, 1000000);
    ASSERT_TRUE(Attend([&] { return console->ComPort1.BytesFetched() >= SerialPort::kLectureMax; }));
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(10);
        ASSERT_LE(console->ComPort1.BytesFetched(), SerialPort::kLectureMax);
    }

    // The send drops what the port held; the flood fills it again during the whole delay.
    QTest::mouseClick(console->BtnGetVersion, Qt::LeftButton);
    const QString recu = Lignes().first();
    EXPECT_TRUE(recu.startsWith(QStringLiteral("(Rx) : "))) << recu.toStdString();
    EXPECT_LE(recu.size(), SerialPort::kLectureMax + 7);
    EXPECT_LE(console->ComPort1.BytesFetched(), SerialPort::kLectureMax);
    EXPECT_EQ(console->LblEtatPort->text(), QStringLiteral("Port OUVERT"));
    sim.Flood(0, 0);
}

TEST_F(Console, EnterHeldDownSendsTheRequestOnce)
{
    console->Delai = 20;
    sim.ClearRequests();
    console->EdtTrame->setText(QStringLiteral("X"));
    // A key held down repeats: the repeated releases come marked as repeats, the last one not.
    for (bool repete : {true, true, true, false}) {
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), repete);
        QApplication::sendEvent(console->EdtTrame, &relache);
    }
    EXPECT_EQ(Lignes().filter(QStringLiteral("(Tx) : ")), QStringList{QStringLiteral("(Tx) : X")});
    // On the wire too: the version button's "V" comes to the simulator after all that went
    // before it. Not before the simulator has read the "X": a send first drops what the
    // terminal holds.
    ASSERT_TRUE(sim.WaitForRequests(1, 5000));
    QTest::mouseClick(console->BtnGetVersion, Qt::LeftButton);
    ASSERT_TRUE(sim.WaitForRequests(2, 5000));
    EXPECT_EQ(sim.Texts(0), (std::vector<std::string>{"X", "V"}));
}

TEST_F(Console, SpeedListDelayAndRequestField)
{
    EXPECT_EQ(console->CbPortVitesse->count(), 9);
    EXPECT_EQ(console->CbPortVitesse->itemText(1), QStringLiteral("11400"));
    EXPECT_EQ(TAPP_Dlg_RS232::VitessePourItem(1), 14400);
    EXPECT_EQ(TAPP_Dlg_RS232::VitessePourItem(5), 57600);
    EXPECT_EQ(TAPP_Dlg_RS232::VitessePourItem(2), 19200);
    EXPECT_EQ(TAPP_Dlg_RS232::VitessePourItem(8), 256000);
    EXPECT_TRUE(console->ChkFermetureAuto->isChecked());
    EXPECT_EQ(console->ChkFermetureAuto->text(), QStringLiteral("Fermeture automatique du port après envoi."));

    // The delay: an empty text puts the current delay back; a huge one is capped.
    EXPECT_EQ(console->EdtDelais->text(), QString::number(Delais().consoleReply));
    console->EdtDelais->setText(QStringLiteral("250"));
    EXPECT_EQ(console->Delai, 250u);
    console->EdtDelais->setText(QString());
    EXPECT_EQ(console->EdtDelais->text(), QStringLiteral("250"));
    console->EdtDelais->setText(QStringLiteral("999999999"));
    EXPECT_EQ(console->Delai, TAPP_Dlg_RS232::kDelaiMax);
    EXPECT_EQ(console->EdtDelais->text(), QString::number(TAPP_Dlg_RS232::kDelaiMax));
    // Digits only, also when pasted.
    console->EdtDelais->clear();
    console->EdtDelais->insert(QStringLiteral("12a"));
    EXPECT_NE(console->EdtDelais->text(), QStringLiteral("12a"));

    // Without the request field only the version button sends.
    TAPP_Dlg_RS232 sansChamp;
    ASSERT_TRUE(sansChamp.InitFenetre(0, 0));
    EXPECT_TRUE(sansChamp.EdtTrame->isHidden());
    EXPECT_TRUE(sansChamp.LblTrame->isHidden());
    TAPP_Dlg_RS232 avecChamp;
    ASSERT_TRUE(avecChamp.InitFenetre(3, 1));
    EXPECT_FALSE(avecChamp.EdtTrame->isHidden());
    EXPECT_EQ(avecChamp.LblTrame->text(), QStringLiteral("Trame à envoyer :"));
}

TEST_F(Console, APortThatCannotBeOpenedIsReportedAndNothingIsLogged)
{
    setenv("QTRSETUP_PORTS", "/nonexistent/tty", 1);
    TAPP_Dlg_RS232 c;
    ASSERT_TRUE(c.InitFenetre(0, 1));
    QTest::mouseClick(c.BtnGetVersion, Qt::LeftButton);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find("/nonexistent/tty"), std::string::npos);
    EXPECT_TRUE(c.ListeInfo->toPlainText().isEmpty());
    EXPECT_EQ(c.LblEtatPort->text(), QStringLiteral("Port FERME"));
}
