// The interface page: the Ostrel inputs and the anemometer's three bytes.
#include "App_dlg_anemo.h"
#include "App_dlg_ostrel.h"
#include "KeypadFixture.h"
#include "PowerStageEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace keypadtest;

namespace {

TEST_F(Clavier, OstrelInputsLoadAndSaveTheirUseAndAlias)
{
    Nouvelle(NbMod_Ostrel);
    TModCde* module = ModCde(TypeOstrel);
    ASSERT_NE(module, nullptr);
    // GetEntLog is zero-based, so index 2 is input 3 on the page (ComboEnt3Mode, AliasEntLog3).
    TEntreeLogique* e3 = module->GetEntLog(2);
    ASSERT_NE(e3, nullptr);
    e3->SetUsed();
    e3->SetUserLabel("Porte");
    auto* frame = new TFrameOstrel(&owner);
    frame->InitFrame(0);
    // ChargeModule returns the module's identifier, as on the keypad pages.
    EXPECT_EQ(frame->ChargeModule(module), module->GetIdentifiant());
    // Partage gives the shared stage editor, whose Texte(line, 0) is the used or unused text
    // expected in the combos.
    auto stage = PowerStageEdit::Partage();
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("LabelTitre"))->text(), QStringLiteral("Ostrel"));
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("TextEnt1"))->text(), QString::fromUtf8("Entrée 1 (Masse, Réveil):"));
    QComboBox* c3 = frame->findChild<QComboBox*>(QStringLiteral("ComboEnt3Mode"));
    QLineEdit* a3 = frame->findChild<QLineEdit*>(QStringLiteral("AliasEntLog3"));
    ASSERT_TRUE(c3 && a3);
    EXPECT_EQ(c3->currentText(), stage->Texte(PowerStageEdit::LigneUtilisee, 0));
    EXPECT_EQ(a3->text(), QStringLiteral("Porte"));
    // The input 3 combo sits at (170, 95) and is 111×22.
    EXPECT_EQ(c3->geometry(), QRect(170, 95, 111, 22));

    // An unused input's alias is locked; a used one takes printable ASCII only.
    EXPECT_FALSE(frame->findChild<QLineEdit*>(QStringLiteral("AliasEntLog1"))->isEnabled());
    // end(false) moves the cursor to the end without selecting, so typing appends to "Porte".
    a3->end(false);
    Tape(a3, QString::fromUtf8("é\t~"));
    // The accent and the tab are refused, and "~" is kept as printable ASCII.
    EXPECT_EQ(a3->text(), QStringLiteral("Porte~"));

    // Choosing the unused text clears the used flag on save but leaves the alias as typed.
    c3->setCurrentIndex(c3->findText(stage->Texte(PowerStageEdit::LigneNonUtilisee, 0)));
    frame->SauveModule(module);
    EXPECT_EQ(e3->GetUsed(), 0);
    EXPECT_EQ(e3->GetUserLabel(), "Porte~");
}

TEST_F(Clavier, OstrelAliasEditKeepsStoredCharactersTheFilterRefuses)
{
    Nouvelle(NbMod_Ostrel);
    TModCde* module = ModCde(TypeOstrel);
    // All six inputs are used and hold kLabelLu, which has a character the filter would refuse.
    for (int p = 0; p < 6; ++p) {
        module->GetEntLog(p)->SetUsed();
        module->GetEntLog(p)->SetUserLabel(kLabelLu);
    }
    auto* frame = new TFrameOstrel(&owner);
    frame->InitFrame(0);
    frame->ChargeModule(module);
    // EffaceDernier removes the last character of every alias. Saving must then give kLabelEdite:
    // the stored accent survives an edit.
    for (int i = 1; i <= 6; ++i)
        EffaceDernier(frame->findChild<QLineEdit*>(QStringLiteral("AliasEntLog%1").arg(i)));
    // Typed in the middle: the accent typed is refused, the stored one kept.
    QLineEdit* a2 = frame->findChild<QLineEdit*>(QStringLiteral("AliasEntLog2"));
    QTest::keyClick(a2, Qt::Key_Home);
    // At the start of the text "é" is refused and "B" is inserted, while the stored "è" further on
    // stays.
    Tape(a2, QString::fromUtf8("éB"));
    EXPECT_EQ(a2->text(), QString::fromUtf8("BFeu arrière "));
    frame->SauveModule(module);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(module->GetEntLog(p)->GetUserLabel(), p == 1 ? "B" + kLabelEdite : kLabelEdite) << p;
}

// Fixture for the anemometer page. Ouvre writes the given bytes into Val from index 0, in order,
// before the frame loads the module.
struct Anemo : Clavier {
    TFrame_Anemo* frame = nullptr;
    TModInt* module = nullptr;
    void Ouvre(std::initializer_list<unsigned char> octets)
    {
        Nouvelle(NbMod_IntAnemo);
        module = ModInt();
        ASSERT_NE(module, nullptr);
        int i = 0;
        for (unsigned char o : octets)
            module->Val[i++] = o;
        frame = new TFrame_Anemo(&owner);
        frame->InitFrame(0);
        frame->ChargeModule(module);
    }
};

TEST_F(Anemo, EditsHoldWholeNumbersUpTo255)
{
    // The bytes are shown in decimal: 0x0C is 12, 0x3C is 60 and 0x5A is 90. Val[3] (0x07) has no
    // edit on the page.
    Ouvre({0x0C, 0x3C, 0x5A, 0x07});
    EXPECT_EQ(frame->NbPulse_Value->text(), QStringLiteral("12"));
    EXPECT_EQ(frame->Alarm1_Value->text(), QStringLiteral("60"));
    EXPECT_EQ(frame->Alarm2_Value->text(), QStringLiteral("90"));
    frame->NbPulse_Value->selectAll();
    QTest::keyClick(frame->NbPulse_Value, Qt::Key_Backspace);
    // Clearing an edit leaves "0", never an empty field.
    EXPECT_EQ(frame->NbPulse_Value->text(), QStringLiteral("0"));
    frame->Alarm1_Value->selectAll();
    QTest::keyClicks(frame->Alarm1_Value, QStringLiteral("259"));
    // "259" typed over a selection is capped at "255".
    EXPECT_EQ(frame->Alarm1_Value->text(), QStringLiteral("255"));
    frame->SauveModule(module);
    const QString qcf = Sauve();
    // Each byte is saved as two hex digits: 0 gives "00", 255 gives "FF", and the untouched bytes
    // keep 0x5A and 0x07.
    EXPECT_EQ(AttributPremier(qcf, QStringLiteral("Param"), QStringLiteral("Val_0")), QStringLiteral("00"));
    EXPECT_EQ(AttributPremier(qcf, QStringLiteral("Param"), QStringLiteral("Val_1")), QStringLiteral("FF"));
    EXPECT_EQ(AttributPremier(qcf, QStringLiteral("Param"), QStringLiteral("Val_2")), QStringLiteral("5A"));
    EXPECT_EQ(AttributPremier(qcf, QStringLiteral("Param"), QStringLiteral("Val_3")), QStringLiteral("07"));
}

TEST_F(Anemo, TypingAndPastingKeepDigitsAndTheLimit)
{
    Ouvre({24, 50, 50});
    struct Cas {
        const char* avant;
        const char* tape;
        const char* apres;
    } cas[] = {{"25", "3", "253"}, {"25", "9", "255"}, {"255", "7", "255"}, {"5", "a-", "5"}};
    for (const Cas& c : cas) {
        frame->Alarm2_Value->setText(QLatin1String(c.avant));
        frame->Alarm2_Value->end(false);
        QTest::keyClicks(frame->Alarm2_Value, QLatin1String(c.tape));
        EXPECT_EQ(frame->Alarm2_Value->text(), QLatin1String(c.apres)) << c.avant << " + " << c.tape;
    }
    frame->Alarm2_Value->selectAll();
    // A paste keeps only its digits: "1x2" over the selection gives "12".
    frame->Alarm2_Value->insert(QStringLiteral("1x2"));
    EXPECT_EQ(frame->Alarm2_Value->text(), QStringLiteral("12"));
    // Appending eleven 9s to "12" far exceeds a byte and is capped at 255 rather than wrapping.
    frame->Alarm2_Value->insert(QStringLiteral("99999999999"));
    EXPECT_EQ(frame->Alarm2_Value->text(), QStringLiteral("255"));
    frame->SauveModule(module);
    EXPECT_EQ(module->Val[2], 255);
    // NbPulse was never edited, so Val[0] keeps 24.
    EXPECT_EQ(module->Val[0], 24);
}

TEST_F(Anemo, ClearedEditTakesTheValueTypedAfterItsZero)
{
    Ouvre({24, 50, 50});
    struct Cas {
        const char* tape;
        const char* montre;
        int octet;
    } cas[] = {{"", "0", 0},        {"100", "100", 100}, {"255", "255", 255}, {"256", "255", 255},
               {"0", "0", 0},       {"07", "7", 7},      {"0012", "12", 12},  {"99", "99", 99},
               {"1000", "255", 255}, {"2a5", "25", 25}};
    for (const Cas& c : cas) {
        QLineEdit* e = frame->Alarm1_Value;
        e->selectAll();
        // Each case starts from the cleared "0". Digits typed after it replace it, and an empty
        // case stays "0" and saves 0.
        QTest::keyClick(e, Qt::Key_Backspace);
        ASSERT_EQ(e->text(), QStringLiteral("0"));
        QTest::keyClicks(e, QLatin1String(c.tape));
        EXPECT_EQ(e->text(), QLatin1String(c.montre)) << "typed " << c.tape;
        // The saved byte must match what the edit shows, so the page never saves a value hidden
        // from the user.
        frame->SauveModule(module);
        EXPECT_EQ(module->Val[1], c.octet) << "typed " << c.tape;
    }
    // Typed in front of the zero, the digit makes a number of its own.
    frame->Alarm2_Value->selectAll();
    QTest::keyClick(frame->Alarm2_Value, Qt::Key_Backspace);
    QTest::keyClick(frame->Alarm2_Value, Qt::Key_Home);
    QTest::keyClicks(frame->Alarm2_Value, QStringLiteral("5"));
    // Typed in front of the zero, "5" makes "50", since the zero is then no longer a leading zero.
    EXPECT_EQ(frame->Alarm2_Value->text(), QStringLiteral("50"));
}

TEST_F(Anemo, EditsFollowTheirLabels)
{
    Ouvre({1, 2, 3});
    // Each edit sits 11 px to the right of its label.
    EXPECT_EQ(frame->NbPulse_Value->x(), frame->Text_NbPulse->geometry().right() + 11);
    // Both alarm edits share one x, taken from the longer label, Text_Alarm2.
    EXPECT_EQ(frame->Alarm1_Value->x(), frame->Alarm2_Value->x());
    EXPECT_EQ(frame->Alarm2_Value->x(), frame->Text_Alarm2->geometry().right() + 11); // the longer label
    // The unit label follows its edit 6 px to the right.
    EXPECT_EQ(frame->Text_Unit_Alarm1->x(), frame->Alarm1_Value->geometry().right() + 6);
}

} // namespace
