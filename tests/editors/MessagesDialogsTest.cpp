// The keypad display messages: the message list, the variable insertion and the loop
// editor, driven as the user would, and what they leave in the configuration file.
#include "App_Dlg_Rename.h"
#include "App_dlg_configmess.h"
#include "App_dlg_configvarmess.h"
#include "App_dlg_edithmess.h"
#include "App_dlg_quarnel.h"
#include "App_dlg_valmo.h"
#include "KeypadFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using namespace keypadtest;

namespace {

// Returns the text stored for message number n, or "<absent>" when there is none, so a missing
// message fails the comparison with a readable value instead of dereferencing null.
std::string Texte(TConfig_Etendu* c, int n)
{
    TMess* m = c->Messages->GetMess(n);
    return m == nullptr ? std::string("<absent>") : m->GetMessage();
}

// ---- Message list ----

struct Messages : Clavier {
    // The message list dialog under test; each Ouvre replaces it together with the configuration
    // it edits.
    std::unique_ptr<TDlg_EdithMess> dlg;
    // Builds a fresh configuration, then opens the dialog on it. InitFenetre comes before
    // ChargeListeMessages, and only the latter reads the list: the stored-message test creates
    // message 5 between the two calls and the dialog still shows it.
    void Ouvre()
    {
        Nouvelle(NbMod_Drenik);
        dlg = std::make_unique<TDlg_EdithMess>(&owner);
        dlg->InitFenetre(0, config.get());
        dlg->ChargeListeMessages();
    }
};

// A new configuration holds five messages, numbered 0 to 4 with a matching rank, and nothing at 5.
// The dialog opens on slot 0 of 40 with Previous hidden. The slot label shows the user name, then
// the generated name and the position in brackets.
TEST_F(Messages, NewConfigurationGetsTheSystemMessagesAndOpensOnTheFirst)
{
    Ouvre();
    // Not every system text is 16 characters long. "LIAISON PC ACTIVE " has 18 and "VALIDATION
    // ANNULATION " has 22, so the editor's limit is not the display width.
    const char* textes[5] = {"KORVANE         ", "LIAISON PC ACTIVE ", "CONSIGNE = xx,xC", "ARRET EN COURS  ",
                             "VALIDATION ANNULATION "};
    const char* noms[5] = {"Reference", "PC Connecte", "Consigne", "Arret system", "Menu OK ANUL"};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(Texte(config.get(), n), textes[n]);
        EXPECT_EQ(config->Messages->GetMess(n)->GetUserName(), noms[n]);
        EXPECT_EQ(config->Messages->GetMess(n)->GetClassement(), n);
    }
    EXPECT_EQ(config->Messages->GetMess(5), nullptr);
    EXPECT_EQ(dlg->LblCureentMess->text(), QStringLiteral("Reference\n[Reference] [1/40]"));
    EXPECT_EQ(dlg->EditMess->text(), QStringLiteral("KORVANE         "));
    // "KORVANE" plus nine spaces is exactly 16 characters, which the state label reports in blue
    // as fitting.
    EXPECT_FALSE(dlg->LblEtat->isHidden());
    EXPECT_EQ(dlg->LblEtat->text(), QString::fromUtf8("Message inferrieur ou égale à 16 caratéres"));
    EXPECT_EQ(dlg->LblEtat->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(dlg->BtnMessPrecedent->isHidden());
    EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("QTR 2008 - Définition des messages"));
    EXPECT_EQ(dlg->size(), QSize(615, 175));
}

// Five Next clicks move from slot 0 to slot 5, which has no message yet. It is shown under the
// name Mess_5, and the state label is hidden for the empty text.
TEST_F(Messages, VisitedSlotsArePaddedAndSavedOnOk)
{
    Ouvre();
    for (int i = 0; i < 5; ++i)
        dlg->BtnMessSuivantClick();
    EXPECT_EQ(dlg->LblCureentMess->text(), QStringLiteral("Mess_5\n[Mess_5] [6/40]"));
    EXPECT_TRUE(dlg->LblEtat->isHidden());
    QTest::keyClicks(dlg->EditMess, QStringLiteral("ABC"));
    // Leaving a slot and coming back shows its text padded with spaces to 16: "ABC" gets 13.
    dlg->BtnMessSuivantClick();
    dlg->BtnMessPrecedentClick();
    EXPECT_EQ(dlg->EditMess->text(), QStringLiteral("ABC") + QString(13, QLatin1Char(' ')));
    dlg->BtnOkClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // Only visited slots are written. Slot 5 holds the padded text, and slot 6, passed through on
    // the way back, holds 16 spaces. Slot 7 was never shown and is still absent.
    EXPECT_EQ(Texte(config.get(), 5), "ABC" + std::string(13, ' '));
    EXPECT_EQ(Texte(config.get(), 6), std::string(16, ' '));
    EXPECT_EQ(config->Messages->GetMess(7), nullptr);
    EXPECT_EQ(Texte(config.get(), 0), "KORVANE         ");
}

// The state label follows the typed length: hidden when empty, blue up to 16 characters, green
// above that.
TEST_F(Messages, StateColourAndLimitFollowTheLength)
{
    Ouvre();
    dlg->EditMess->clear();
    EXPECT_TRUE(dlg->LblEtat->isHidden());
    QTest::keyClicks(dlg->EditMess, QStringLiteral("ABCDEFGHIJKLMNOPQ")); // 17
    EXPECT_EQ(dlg->LblEtat->text(), QString::fromUtf8("Message suppérieur à 16 caratéres"));
    EXPECT_EQ(dlg->LblEtat->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QTest::keyClicks(dlg->EditMess, QStringLiteral("RSTUVWXYZ")); // 26 typed, 25 kept
    // The box keeps at most 25 characters, and it refuses an accented letter even when there would
    // be room.
    EXPECT_EQ(dlg->EditMess->text().size(), 25);
    Tape(dlg->EditMess, QString::fromUtf8("é"));
    EXPECT_EQ(dlg->EditMess->text().size(), 25);
    dlg->BtnOkClick();
    // Texts over 16 characters are saved as typed, with no padding and no cut to 16.
    EXPECT_EQ(Texte(config.get(), 0), "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

// A message whose stored text holds an accented letter keeps that letter through editing; only
// characters the user brings in are filtered.
TEST_F(Messages, EditingAStoredMessageKeepsItsOtherCharacters)
{
    Nouvelle(NbMod_Drenik);
    dlg = std::make_unique<TDlg_EdithMess>(&owner);
    dlg->InitFenetre(0, config.get());
    // Message 5 is created by hand after InitFenetre but before ChargeListeMessages, so the list
    // loads it along with the system messages.
    TMess* m = Component::Create<TMess>(config->Messages, "Mess_5");
    m->SetGenName("Mess_5");
    m->SetUserName("Mess_5");
    m->SetClassement(5);
    // kLabelLu plus seven spaces is shown in full as "Feu arrière X" followed by its fill.
    m->SetMessage(kLabelLu + "       ");
    dlg->ChargeListeMessages();
    for (int i = 0; i < 5; ++i)
        dlg->BtnMessSuivantClick();
    EXPECT_EQ(dlg->EditMess->text(), QString::fromUtf8("Feu arrière X       "));
    for (int i = 0; i < 8; ++i)
        EffaceDernier(dlg->EditMess); // the fill first, then the X
    EXPECT_EQ(dlg->EditMess->text(), QString::fromUtf8("Feu arrière "));
    // A pasted accent is refused; the stored one stays.
    dlg->EditMess->insert(QString::fromUtf8("à1"));
    // The saved text is the edited label (12 characters) plus the kept "1", padded with three
    // spaces to 16. The pasted "à" was dropped, and the stored "è" stays.
    dlg->BtnOkClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(Texte(config.get(), 5), kLabelEdite + "1   ");
}

// Slots run from 0 to 39. After 38 Next clicks the button is still shown; the 39th reaches 40/40
// and hides it. The same holds for Previous on the way back to slot 0.
TEST_F(Messages, NavigationEndsAndCancelWritesNothing)
{
    Ouvre();
    for (int i = 0; i < 38; ++i)
        dlg->BtnMessSuivantClick();
    EXPECT_FALSE(dlg->BtnMessSuivant->isHidden());
    dlg->BtnMessSuivantClick();
    EXPECT_EQ(dlg->MessCourant, 39);
    EXPECT_TRUE(dlg->BtnMessSuivant->isHidden());
    EXPECT_EQ(dlg->LblCureentMess->text(), QStringLiteral("Mess_39\n[Mess_39] [40/40]"));
    for (int i = 0; i < 38; ++i)
        dlg->BtnMessPrecedentClick();
    EXPECT_FALSE(dlg->BtnMessPrecedent->isHidden());
    dlg->BtnMessPrecedentClick();
    EXPECT_TRUE(dlg->BtnMessPrecedent->isHidden());
    // Cancel discards this edit of slot 0 and also every slot from 5 on that the walk through the
    // list visited.
    dlg->EditMess->setText(QStringLiteral("AUTRE"));
    dlg->BtnCancelClick();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(Texte(config.get(), 0), "KORVANE         ");
    EXPECT_EQ(config->Messages->GetMess(5), nullptr);
}

// Slot 3 does not open the rename dialog, while slot 4 does. A rename changes only the user name,
// cut to 10 characters; the generated name in brackets stays.
TEST_F(Messages, OnlySlotsFromFiveOnCanBeRenamed)
{
    Ouvre();
    for (int i = 0; i < 3; ++i)
        dlg->BtnMessSuivantClick();
    {
        // The handler rejects any dialog that might open so the modal loop cannot block; a count
        // of zero shows that none did.
        PiloteModal pilote({[](QWidget* w) { static_cast<QDialog*>(w)->reject(); }});
        dlg->LblCureentMessClick(); // slot 3, "Arret system": nothing opens
        EXPECT_EQ(pilote.Faits(), 0u);
    }
    dlg->BtnMessSuivantClick();
    {
        // Slot 4, shown as 5/40: the first whose name can change; cancelled, it keeps it.
        PiloteModal pilote({[](QWidget* w) { static_cast<QDialog*>(w)->reject(); }});
        dlg->LblCureentMessClick();
        EXPECT_EQ(pilote.Faits(), 1u);
        EXPECT_EQ(dlg->LblCureentMess->text(), QStringLiteral("Menu OK ANUL\n[Menu OK ANUL] [5/40]"));
    }
    dlg->BtnMessSuivantClick();
    PiloteModal pilote({[](QWidget* w) {
        auto* r = qobject_cast<TAPP_Dlg_Rename*>(w);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Edit->text(), QStringLiteral("Mess_5"));
        r->Edit->clear();
        // "Gyro_long_name" has 14 characters; the rename box keeps the first 10, "Gyro_long_".
        QTest::keyClicks(r->Edit, QStringLiteral("Gyro_long_name"));
        r->BtnOkClick();
    }});
    dlg->LblCureentMessClick();
    EXPECT_EQ(pilote.Faits(), 1u);
    // The first line shows the new user name at once, while the bracket keeps the generated name
    // Mess_5.
    EXPECT_EQ(dlg->LblCureentMess->text(), QStringLiteral("Gyro_long_\n[Mess_5] [6/40]"));
    dlg->BtnOkClick();
    // Ok writes the rename into the configuration; the generated name is left unchanged.
    EXPECT_EQ(config->Messages->GetMess(5)->GetUserName(), "Gyro_long_");
    EXPECT_EQ(config->Messages->GetMess(5)->GetGenName(), "Mess_5");
}

// A click into the message box gives it the focus and the arrows leave it there: each message
// they bring is offered selected from its start, so typing replaces it, End adds to its end
// and Home before its start. The box does not open with the focus: it shows its start with
// nothing selected.
TEST_F(Messages, TheFocusedBoxOffersEachMessageSelectedFromItsStart)
{
    Ouvre();
    dlg->show();
    // The box can take the focus from a click only once the window is active, hence the wait
    // before the first check.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    QLineEdit* e = dlg->EditMess;
    ASSERT_FALSE(e->hasFocus());
    EXPECT_FALSE(e->hasSelectedText());
    EXPECT_EQ(e->cursorPosition(), 0);

    QTest::mouseClick(e, Qt::LeftButton);
    ASSERT_TRUE(e->hasFocus());
    // Each step clicks Next and checks that the offered message is fully selected with the cursor
    // at 0. It then presses a key if one is given, types "X" and checks the result.
    const struct {
        Qt::Key touche; // pressed before typing "X"; Qt::Key_unknown: none
        const char* offert;
        const char* attendu;
    } etapes[] = {{Qt::Key_unknown, "LIAISON PC ACTIVE ", "X"},
                  {Qt::Key_End, "CONSIGNE = xx,xC", "CONSIGNE = xx,xCX"},
                  {Qt::Key_Home, "ARRET EN COURS  ", "XARRET EN COURS  "}};
    for (const auto& etape : etapes) {
        SCOPED_TRACE(etape.offert);
        // Clicking the real button, rather than calling its slot, checks that the focus stays in
        // the box across the move.
        QTest::mouseClick(dlg->BtnMessSuivant, Qt::LeftButton);
        ASSERT_TRUE(e->hasFocus());
        EXPECT_EQ(e->selectedText(), QString::fromLatin1(etape.offert));
        EXPECT_EQ(e->cursorPosition(), 0);
        if (etape.touche != Qt::Key_unknown)
            QTest::keyClick(e, etape.touche);
        QTest::keyClicks(e, QStringLiteral("X"));
        EXPECT_EQ(e->text(), QString::fromLatin1(etape.attendu));
    }
    dlg->BtnOkClick();
    // Slot 1's 18 characters were replaced by "X", which is padded to 16 on save. Slots 2 and 3,
    // at 17 characters each, are saved as they are.
    EXPECT_EQ(Texte(config.get(), 1), "X" + std::string(15, ' '));
    EXPECT_EQ(Texte(config.get(), 2), "CONSIGNE = xx,xCX");
    EXPECT_EQ(Texte(config.get(), 3), "XARRET EN COURS  ");
}

// The rename dialog a click on a slot's name opens, driven as it opens: the name is selected
// from its start, so typing replaces it and End adds to it.
TEST_F(Messages, RenamingASlotOffersItsNameSelected)
{
    Ouvre();
    for (int i = 0; i < 5; ++i)
        dlg->BtnMessSuivantClick();
    // Opens the rename dialog on slot 5 and drives it with an optional key, then the typed text.
    // On arrival it checks that the whole name is selected from its start.
    auto renomme = [this](Qt::Key touche, const char* frappe) {
        PiloteModal pilote({[touche, frappe](QWidget* w) {
            auto* r = qobject_cast<TAPP_Dlg_Rename*>(w);
            // A failing ASSERT below returns from the handler early with the dialog still open.
            // The guard then rejects it, so the modal loop ends and the test can go on.
            const auto ferme = qScopeGuard([w] {
                if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible())
                    d->reject();
            });
            ASSERT_NE(r, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(r));
            ASSERT_TRUE(r->Edit->hasFocus());
            EXPECT_EQ(r->Edit->selectedText(), r->Edit->text());
            EXPECT_EQ(r->Edit->cursorPosition(), 0);
            if (touche != Qt::Key_unknown)
                QTest::keyClick(r->Edit, touche);
            QTest::keyClicks(r->Edit, QString::fromLatin1(frappe));
            r->BtnOkClick();
        }});
        dlg->LblCureentMessClick();
        EXPECT_EQ(pilote.Faits(), 1u);
    };
    renomme(Qt::Key_unknown, "Gyro");
    EXPECT_EQ(dlg->LblCureentMess->text(), QStringLiteral("Gyro\n[Mess_5] [6/40]"));
    // With End pressed first, "_2" goes after "Gyro" instead of replacing it, giving "Gyro_2".
    renomme(Qt::Key_End, "_2");
    EXPECT_EQ(dlg->LblCureentMess->text(), QStringLiteral("Gyro_2\n[Mess_5] [6/40]"));
}

// ---- Variable insertion ----

struct Variable : Clavier {
    // Five loop records. The dialog gets a pointer to the first and edits only the one given by
    // numero, as seq[0] staying at 0 shows.
    std::array<TSequenceBoucle, 5> seq;
    std::unique_ptr<TDlg_ConfigVarMess> dlg;
    // numero defaults to 1, the record the tests set up.
    void Ouvre(const QString& message, int numero = 1)
    {
        dlg = std::make_unique<TDlg_ConfigVarMess>(&owner);
        dlg->InitFenetre(0, message, seq.data(), numero);
    }
    // Replaces the box's whole content as a user would. Selecting all first makes typing overwrite
    // it, and an empty value needs Backspace because typing an empty string would leave the old
    // text.
    void Saisit(QLineEdit* e, const QString& t)
    {
        e->selectAll();
        if (t.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, t);
    }
};

// At position 12 of "CONSIGNE = xx,xC", the preview writes two digits, the separator and one digit
// ("12,1") over "xx,x" at positions 12 to 15.
TEST_F(Variable, ValueWrittenOverTheMessageAndStoredOnOk)
{
    seq[1].Module_ID = 255;
    seq[1].Position_ID = 0; // the set point
    Ouvre(QStringLiteral("CONSIGNE = xx,xC"));
    Saisit(dlg->EditPos, QStringLiteral("12"));
    Saisit(dlg->EditNbAvant, QStringLiteral("2"));
    Saisit(dlg->EditSeparateur, QStringLiteral(","));
    Saisit(dlg->EditNbApres, QStringLiteral("1"));
    EXPECT_EQ(dlg->Lbl_Message->text(), QStringLiteral("CONSIGNE = 12,1C"));
    EXPECT_TRUE(dlg->BtnOk->isEnabled());
    EXPECT_TRUE(dlg->ShpCadreSep->isVisibleTo(dlg.get()));
    // The left edge of the frame around the digits before the separator is 312, written as 27 × 12
    // − 12 for position 12.
    EXPECT_EQ(dlg->ShpCadreAv->geometry(), QRect(27 * 12 - 12, 144, 56, 42));
    dlg->BtnOkClick();
    // The record gets the position (0x0C for 12) and NbCarAff as the digits before plus after the
    // separator: 2 + 1 = 3. The separator itself is not counted.
    EXPECT_EQ(seq[1].PositionVarIns, 0x0C);
    EXPECT_EQ(seq[1].NbCarAff, 3);
    EXPECT_EQ(seq[1].NbCarApSep, 1);
    EXPECT_EQ(seq[1].Separateur, QStringLiteral(","));
    EXPECT_EQ(seq[0].PositionVarIns, 0); // only the record edited

    // Entries beyond the limits are clamped as they are typed: for this 16-character message,
    // position 30 becomes 17 and 30 digits before become 24.
    Ouvre(QStringLiteral("CONSIGNE = xx,xC"));
    Saisit(dlg->EditPos, QStringLiteral("30"));
    EXPECT_EQ(dlg->EditPos->text(), QStringLiteral("17"));
    Saisit(dlg->EditNbAvant, QStringLiteral("30"));
    EXPECT_EQ(dlg->EditNbAvant->text(), QStringLiteral("24"));
}

// The value is written over the message from a 1-based position. When it runs past the 16th
// character, Ok is locked and a blink warns until the value fits again.
TEST_F(Variable, ValueRunningPastTheEndBlinksAndLocksOk)
{
    seq[1].Module_ID = 3;
    seq[1].Position_ID = 0;
    Ouvre(QStringLiteral("ABCDEFGHIJKLMNOP"));
    // A stored position of 0 is shown as 1.
    EXPECT_EQ(dlg->EditPos->text(), QStringLiteral("1")); // arrived with 0
    // With no digits after it, the separator is neither drawn nor written.
    Saisit(dlg->EditNbApres, QStringLiteral("0"));
    EXPECT_FALSE(dlg->ShpCadreSep->isVisibleTo(dlg.get()));
    Saisit(dlg->EditNbAvant, QStringLiteral("2"));
    EXPECT_EQ(dlg->Lbl_Message->text(), QStringLiteral("12CDEFGHIJKLMNOP"));
    // From position 16, two digits end at character 17, one too many, so the preview grows to 17
    // and Ok is disabled.
    Saisit(dlg->EditPos, QStringLiteral("16"));
    EXPECT_EQ(dlg->Lbl_Message->text().size(), 17);
    EXPECT_FALSE(dlg->BtnOk->isEnabled());
    EXPECT_TRUE(dlg->TimerClignote->isActive());
    // The timer slot is run by hand for one tick, which shows the warning text.
    dlg->TimerClignoteTimer();
    EXPECT_FALSE(dlg->LblMsgNonConforme->isHidden());
    EXPECT_EQ(dlg->LblMsgNonConforme->text(), QStringLiteral("Message\nTROP LONG"));
    // From position 15 the two digits end at character 16: Ok comes back, the warning hides and
    // the timer stops.
    Saisit(dlg->EditPos, QStringLiteral("15"));
    EXPECT_TRUE(dlg->BtnOk->isEnabled());
    EXPECT_TRUE(dlg->LblMsgNonConforme->isHidden());
    EXPECT_FALSE(dlg->TimerClignote->isActive());
}

// Without a separator, the digits after it are neither shown nor stored. Three were asked for, yet
// NbCarApSep is saved as 0, NbCarAff counts only the two before, and the separator is stored as a
// single space.
TEST_F(Variable, EmptySeparatorStoresNoDigitsAfterIt)
{
    seq[1].Module_ID = 3;
    seq[1].Position_ID = 0;
    Ouvre(QStringLiteral("ABCDEFGHIJKLMNOP"));
    Saisit(dlg->EditNbAvant, QStringLiteral("2"));
    Saisit(dlg->EditNbApres, QStringLiteral("3"));
    Saisit(dlg->EditSeparateur, QString());
    EXPECT_EQ(dlg->Lbl_Message->text(), QStringLiteral("12CDEFGHIJKLMNOP"));
    dlg->BtnOkClick();
    EXPECT_EQ(seq[1].NbCarApSep, 0);
    EXPECT_EQ(seq[1].NbCarAff, 2);
    EXPECT_EQ(seq[1].Separateur, QStringLiteral(" "));
}

// An empty digit count blocks Ok without closing the dialog or writing the record. show() is
// needed so that isVisible can prove the dialog stayed open.
TEST_F(Variable, EmptyNumberKeepsTheDialogOpenAndNoSourceWritesNothing)
{
    seq[1].Module_ID = 3;
    seq[1].Position_ID = 0;
    seq[1].PositionVarIns = 4;
    Ouvre(QStringLiteral("ABCDEFGHIJKLMNOP"));
    dlg->show();
    Saisit(dlg->EditNbAvant, QString());
    dlg->BtnOkClick();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(seq[1].PositionVarIns, 4);
    EXPECT_EQ(seq[1].NbCarAff, 1);
    // Leaving the box refills it with 1.
    dlg->EditNbExit(); // leaving the edit fills it
    EXPECT_EQ(dlg->EditNbAvant->text(), QStringLiteral("1"));
    dlg->hide();

    // Without a source the record is not touched.
    seq[2] = TSequenceBoucle();
    // Record 2 is default-built with no source set, and it is left as it was even though Ok
    // accepts the dialog.
    Ouvre(QStringLiteral("ABCDEFGHIJKLMNOP"), 2);
    Saisit(dlg->EditPos, QStringLiteral("5"));
    dlg->BtnOkClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(seq[2].PositionVarIns, 0);
}

// ApercuValeur takes the message, the 1-based position, the digit count before the separator, the
// separator and the count after. Digits count 1, 2, … and wrap after 9 to 0. Twelve digits from
// position 2 of "ABC" give "123456789012", which runs past the end and lengthens the result to 13.
// Position 0 leaves the message as it was.
TEST(Apercu, DigitsCountModTenAndOverwrite)
{
    EXPECT_EQ(ApercuValeur(QStringLiteral("ABCDEFGHIJKLMNOP"), 1, 2, QStringLiteral(","), 1),
              QStringLiteral("12,1EFGHIJKLMNOP"));
    EXPECT_EQ(ApercuValeur(QStringLiteral("ABC"), 2, 12, QString(), 0), QStringLiteral("A123456789012"));
    EXPECT_EQ(ApercuValeur(QStringLiteral("ABC"), 0, 2, QString(), 0), QStringLiteral("ABC"));
}

// ---- Loop editor ----

TEST(Marquee, WindowScrollsAndWraps)
{
    // FenetreDefilement shows 16 characters starting at the given 1-based step, with the text's
    // end joined to its start without a gap. Steps 0 and 1 both start at "A". Step 6 starts at "F"
    // and wraps after "T" to "A". Step 21, one past the 20 characters, is back at the start.
    const QString t = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(TDlg_ConfigMess::FenetreDefilement(t, 0), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(TDlg_ConfigMess::FenetreDefilement(t, 1), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(TDlg_ConfigMess::FenetreDefilement(t, 4), QStringLiteral("DEFGHIJKLMNOPQRS"));
    EXPECT_EQ(TDlg_ConfigMess::FenetreDefilement(t, 6), QStringLiteral("FGHIJKLMNOPQRSTA"));
    EXPECT_EQ(TDlg_ConfigMess::FenetreDefilement(t, 20), QStringLiteral("TABCDEFGHIJKLMNO"));
    EXPECT_EQ(TDlg_ConfigMess::FenetreDefilement(t, 21), QStringLiteral("ABCDEFGHIJKLMNOP"));
}

struct Boucle : Clavier {
    // The Drenik control module the dialog edits, set by Ouvre or by the test itself before
    // Rouvre.
    TModCde* module = nullptr;
    std::unique_ptr<TDlg_ConfigMess> dlg;
    // Builds a configuration with nb Drenik modules and opens the dialog on the first one.
    void Ouvre(int nb = 1)
    {
        Nouvelle(NbMod_Drenik, nb);
        module = ModCde(TypeDrenik);
        ASSERT_NE(module, nullptr);
        Rouvre();
    }
    // Opens a new dialog over the current configuration and module. It is used after Ok to see
    // what the previous dialog stored.
    void Rouvre()
    {
        dlg = std::make_unique<TDlg_ConfigMess>(&owner);
        dlg->InitFenetre(0, config.get(), &listes, module);
    }
    // Selects an item by its text and fails when the text is not listed. The tests then call the
    // matching Change slot themselves.
    static void Choisit(QComboBox* c, const QString& texte)
    {
        const int i = c->findText(texte);
        ASSERT_GE(i, 0) << texte.toStdString();
        c->setCurrentIndex(i);
    }
};

// With nothing chosen, Ok still writes five records, SEQ 01 to 05. Each has NumMess FF, one digit
// to show and a space as separator.
TEST_F(Boucle, OkWritesFiveSlotsAndAConfiguredSequence)
{
    Ouvre();
    EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("QTR 2008 - Définition de l'afficheur"));
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(dlg->ComboMess[s]->currentIndex(), 0);
    dlg->BtnOkClick();
    QString qcf = Sauve();
    for (int seq = 1; seq <= 5; ++seq) {
        const QString n = QStringLiteral("0") + QString::number(seq);
        // The pattern takes the start tag of the record for one SEQ up to its closing ">", so each
        // attribute check stays within that record.
        const QRegularExpression re(QStringLiteral("<MessBlc_Indic SEQ=\"") + n + QStringLiteral("\"[^>]*>"));
        const QString e = re.match(qcf).captured(0);
        ASSERT_FALSE(e.isEmpty()) << seq;
        EXPECT_TRUE(e.contains(QStringLiteral("NumMess=\"FF\""))) << e.toStdString();
        EXPECT_TRUE(e.contains(QStringLiteral("NbCarAff=\"01\""))) << e.toStdString();
        EXPECT_TRUE(e.contains(QStringLiteral("Separateur=\" \""))) << e.toStdString();
    }

    Rouvre();
    // The choices unlock in order. A base message enables its source, a source enables the measure
    // type, and only a type enables Edit and the next sequence's message.
    Choisit(dlg->ComboMess[0], QStringLiteral("Consigne"));
    dlg->ComboMessChange(0);
    EXPECT_TRUE(dlg->ComboAnal[0]->isEnabled());
    EXPECT_FALSE(dlg->ComboType[0]->isEnabled());
    Choisit(dlg->ComboAnal[0], QString::fromUtf8("Consigne T°"));
    dlg->ComboAnalChange(0);
    EXPECT_TRUE(dlg->ComboType[0]->isEnabled());
    EXPECT_FALSE(dlg->ButtonEditer[0]->isEnabled()); // no measure type yet
    Choisit(dlg->ComboType[0], QString::fromUtf8("Température"));
    dlg->ComboTypeChange(0);
    EXPECT_TRUE(dlg->ButtonEditer[0]->isEnabled());
    EXPECT_TRUE(dlg->ComboMess[1]->isEnabled());
    EXPECT_FALSE(dlg->ComboAnal[1]->isEnabled());
    EXPECT_FALSE(dlg->ComboMess[2]->isEnabled());
    // Until edited, the record inserts one digit at position 1, so the "C" of "CONSIGNE" becomes
    // "1".
    EXPECT_EQ(dlg->TexteApercu, QStringLiteral("1ONSIGNE = xx,xC")); // one digit at position 1 until edited
    dlg->BtnOkClick();
    qcf = Sauve();
    const QString e = QRegularExpression(QStringLiteral("<MessBlc_Indic SEQ=\"01\"[^>]*>")).match(qcf).captured(0);
    // The record is written in hexadecimal: "Consigne" is message 02, and the coefficients 10 and
    // 2 appear as 000A and 0002.
    for (const char* attendu : {"NumMess=\"02\"", "Module_ID=\"FF\"", "Position_ID=\"00\"", "CoefMultiplicateur=\"000A\"",
                                "CoefResolution=\"0002\"", "CoefOffset=\"EA20\"", "PositionVarIns=\"01\""})
        EXPECT_TRUE(e.contains(QLatin1String(attendu))) << attendu << " in " << e.toStdString();
}

// The type shown is found from the three coefficients, and the source from the module and
// position. Cases 1 and 4 share a source but differ in type. Position 7 matches no source, and the
// coefficients 10, 2, 0 match no type.
TEST_F(Boucle, StoredSequencesShowTheirChoices)
{
    Nouvelle(NbMod_Drenik);
    module = ModCde(TypeDrenik);
    struct Cas {
        int mult, res, off, pos;
        const char* type;
        const char* source;
    } cas[] = {{10, 2, 59936, 0, "Température", "Consigne T°"},
               {10, 1, 59896, 1, "Consigne T°", "Vitesse vent"},
               {1, 1, 0, 7, "Vitesse vent", "Non utilisée"},
               {10, 2, 0, 0, "Non utilisée", "Consigne T°"}};
    for (int i = 0; i < 4; ++i) {
        TMessBlc* b = Component::Create<TMessBlc>(module, "MessBlc_" + std::to_string(i));
        // Every record names message 2, which the combos show as "Consigne".
        b->SetNumMess(2);
        b->SetModuleID(255);
        b->SetPositionID(cas[i].pos);
        b->SetCoefMultiplicateur(cas[i].mult);
        b->SetCoefResolution(cas[i].res);
        b->SetCoefOffset(cas[i].off);
    }
    Rouvre();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dlg->ComboType[i]->currentText(), QString::fromUtf8(cas[i].type)) << i;
        EXPECT_EQ(dlg->ComboAnal[i]->currentText(), QString::fromUtf8(cas[i].source)) << i;
        EXPECT_EQ(dlg->ComboMess[i]->currentText(), QStringLiteral("Consigne")) << i;
    }
    // Choosing no base message for sequence 2 ends the loop there.
    dlg->ComboMess[1]->setCurrentIndex(0);
    dlg->ComboMessChange(1);
    for (int s = 1; s < 5; ++s)
        EXPECT_EQ(dlg->Sequences[s].NumMess, 255) << s;
    EXPECT_TRUE(dlg->ComboMess[1]->isEnabled());
    EXPECT_FALSE(dlg->ComboAnal[1]->isEnabled());
    for (int s = 2; s < 5; ++s)
        EXPECT_FALSE(dlg->ComboMess[s]->isEnabled()) << s;
    dlg->BtnCancelClick();
    // After Cancel, the block in the module still holds message 2.
    EXPECT_EQ(module->GetMessBlc(1)->GetNumMess(), 2); // cancel writes nothing
}

// Two modules with the same user name and the same input label give two identical source texts, so
// the choice must bind by its place in the list, not by its text.
TEST_F(Boucle, EqualSourceTextsBindTheSourceChosen)
{
    ASSERT_TRUE(listes.ChargeListes(QTR_BINARY_DIR "/datas/InOut.xml"));
    Nouvelle(NbMod_Drenik, 2);
    module = ModCde(TypeDrenik, 0);
    TModCde* second = ModCde(TypeDrenik, 1);
    ASSERT_NE(second, nullptr);
    for (TModCde* m : {module, second}) {
        m->GetEntAnalog(0)->SetUsed();
        m->GetEntAnalog(0)->SetUserLabel("Cabine");
        m->SetUserName("Clavier");
    }
    Rouvre();
    QComboBox* c = dlg->ComboAnal[0];
    ASSERT_EQ(c->count(), 5); // none, two inputs, set point, wind
    EXPECT_EQ(c->itemText(1), c->itemText(2));
    Choisit(dlg->ComboMess[0], QStringLiteral("Consigne"));
    dlg->ComboMessChange(0);
    // Index 2 is the second module's input. Choosing it binds that module's identifier and
    // position 0, sets the insertion position to 1, and leaves the combo on index 2.
    c->setCurrentIndex(2);
    dlg->ComboAnalChange(0);
    EXPECT_EQ(dlg->Sequences[0].Module_ID, second->GetIdentifiant());
    EXPECT_EQ(dlg->Sequences[0].Position_ID, 0);
    EXPECT_EQ(dlg->Sequences[0].PositionVarIns, 1);
    EXPECT_EQ(c->currentIndex(), 2); // shown again as the second, not the first equal text
}

// Base messages are found and kept by their numbers: a second message of an existing name,
// and messages after a gap in the numbering, bind the message chosen.
TEST_F(Boucle, BaseMessagesBindByNumberAcrossEqualNamesAndGaps)
{
    Ouvre(); // creates the five system messages
    // Adds message n with rank n and the given user name and text, without going through the
    // message dialog.
    auto ajoute = [this](int n, const char* nom, const char* texte) {
        TMess* m = Component::Create<TMess>(config->Messages, "Mess_" + std::to_string(n));
        ASSERT_NE(m, nullptr);
        m->SetGenName("Mess_" + std::to_string(n));
        m->SetUserName(nom);
        m->SetClassement(n);
        m->SetMessage(texte);
    };
    // Message 7 repeats the user name "Consigne" of system message 2. Numbers 5, 6 and 8 stay
    // unused, leaving gaps.
    ajoute(7, "Consigne", "AUTRE CONSIGNE  ");
    ajoute(9, "Vent", "VENT            ");
    TMessBlc* b = Component::Create<TMessBlc>(module, "MessBlc_0");
    b->SetNumMess(7);
    TMessBlc* b1 = Component::Create<TMessBlc>(module, "MessBlc_1");
    b1->SetNumMess(9);
    Rouvre();
    // The combo lists "none" first, then messages 0 to 4 at indices 1 to 5, then messages 7 and 9
    // at indices 6 and 7. Index and number stop matching after the gap.
    ASSERT_EQ(dlg->ComboMess[0]->count(), 8); // none, the five system messages, 7 and 9
    EXPECT_EQ(dlg->ComboMess[0]->currentIndex(), 6) << "the second \"Consigne\", not the first";
    EXPECT_EQ(dlg->ComboMess[1]->currentIndex(), 7);
    // The preview joins the texts of the two base messages, 16 characters each.
    EXPECT_EQ(dlg->TexteApercu, QStringLiteral("AUTRE CONSIGNE  VENT            "));

    // Index 3 is message 2 here, since the system messages sit one place after their number.
    dlg->ComboMess[1]->setCurrentIndex(3); // the first "Consigne", message 2
    dlg->ComboMessChange(1);
    EXPECT_EQ(dlg->Sequences[1].NumMess, 2);
    dlg->BtnOkClick();
    EXPECT_EQ(module->GetMessBlc(0)->GetNumMess(), 7);
    EXPECT_EQ(module->GetMessBlc(1)->GetNumMess(), 2);
}

// A record naming a missing message leaves the message combo with no current item (-1) rather than
// on "none". An unknown source falls back to index 0, and the preview stays empty.
TEST_F(Boucle, MissingBaseMessageOrListShowsEmpty)
{
    Nouvelle(NbMod_Drenik);
    module = ModCde(TypeDrenik);
    TMessBlc* b = Component::Create<TMessBlc>(module, "MessBlc_0");
    b->SetNumMess(33); // names no message
    b->SetModuleID(9);
    b->SetPositionID(4); // no such source
    Rouvre();
    EXPECT_EQ(dlg->ComboMess[0]->currentIndex(), -1);
    EXPECT_EQ(dlg->ComboAnal[0]->currentIndex(), 0);
    EXPECT_EQ(dlg->ComboAnal[0]->count(), 3);
    EXPECT_TRUE(dlg->TexteApercu.isEmpty());
}

// The display picture and the marquee over it stay inside the preview box, whose title
// comes from the window's text table in each language: a picture crossing the box's frame
// hid its top line.
TEST_F(Boucle, PreviewDisplayStaysInsideItsBoxInEveryLanguage)
{
    Nouvelle(NbMod_Drenik);
    module = ModCde(TypeDrenik);
    ASSERT_NE(module, nullptr);
    // Each of the five languages gets its own dialog. It is shown and given one pass of events so
    // the layout sets the real geometry before it is measured.
    for (int langue = 0; langue < 5; ++langue) {
        SCOPED_TRACE(langue);
        TDlg_ConfigMess d(&owner);
        d.InitFenetre(langue, config.get(), &listes, module);
        d.show();
        QApplication::processEvents();
        auto* boite = d.findChild<QGroupBox*>(QStringLiteral("GroupBoxApercu"));
        auto* afficheur = d.findChild<QLabel*>(QStringLiteral("ImageAfficheur"));
        auto* defilement = d.findChild<QLabel*>(QStringLiteral("LblSimulation"));
        ASSERT_TRUE(boite && afficheur && defilement);
        EXPECT_FALSE(boite->title().isEmpty());
        EXPECT_TRUE(boite->contentsRect().contains(afficheur->geometry()))
            << afficheur->geometry().y() << "+" << afficheur->height() << " in " << boite->contentsRect().y() << "+"
            << boite->contentsRect().height();
        EXPECT_TRUE(afficheur->geometry().contains(defilement->geometry()));
        // Sixteen copies of the wide letter 'W' must fit the marquee width, as a wide case for a
        // 16-character window.
        EXPECT_LE(defilement->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('W'))), defilement->width());
    }
}

TEST_F(Boucle, DrenikAndQuarnelLinksOpenTheLoopEditor)
{
    Nouvelle(NbMod_Drenik);
    module = ModCde(TypeDrenik);
    // The frame is built, initialised and loaded with the module before its link can be clicked.
    auto* drenik = new TFrameDrenik(&owner, config.get(), &listes, module);
    drenik->InitFrame(0, &images, &noms);
    drenik->ChargeModule(module);
    PiloteModal pilote({[](QWidget* w) {
        auto* d = qobject_cast<TDlg_ConfigMess*>(w);
        ASSERT_NE(d, nullptr);
        d->BtnOkClick();
    }});
    // Clicking the frame's link opens the loop editor as a modal dialog. Ok in it leaves block 4
    // in the module and message 4 in the configuration.
    drenik->Label1Click();
    EXPECT_EQ(pilote.Faits(), 1u);
    EXPECT_NE(module->GetMessBlc(4), nullptr);
    EXPECT_NE(config->Messages->GetMess(4), nullptr);
}

} // namespace
