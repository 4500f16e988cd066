// The power frame family told on the Morwen frame: rows to model and back, the two-pole
// input, the shared pin, the alias filter, the module-0 particulars and unchanged round trips.
#include "App_dlg_morwen.h"
#include "Hwi_gestionqcf.h"
#include "PowerFixture.h"
#include "PowerStageEdit.h"
#include "TypingFixture.h"
#include "Widgets.h"

#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

using typingtest::EffaceDernier;
using typingtest::kLabelEdite;
using typingtest::kLabelLu;

// Builds a configuration with two Morwen power modules and stops the test early if either is
// absent.
class MorwenFrame : public PowerFixture {
protected:
    void SetUp() override
    {
        PowerFixture::SetUp();
        ASSERT_TRUE(Construit(Compte(12, {{NbMod_Morwen, 2}}), TypeMorwen));
        ASSERT_NE(Pui(0), nullptr);
        ASSERT_NE(Pui(1), nullptr);
    }
    // Returns row ligne, column 0, of the shared PowerStageEdit table. The tests compare combo
    // texts with these rows rather than with literal strings.
    QString T(int ligne) const { return pse_->Texte(ligne, 0); }
    // A single instance, obtained from Partage.
    std::shared_ptr<PowerStageEdit> pse_ = PowerStageEdit::Partage();
};

// Inputs 1 and 2 form one two-pole row shown on input 2. Its alias is the label without " (+)",
// here "Gyro", even though input 1 held another name and was unused.
TEST_F(MorwenFrame, TwoPoleInputShowsThePlusSideAndSavesBothSides)
{
    TModPui* m = Pui(0);
    m->GetEntLog(1)->ClrUsed();
    m->GetEntLog(1)->SetUserLabel("autre (-)");
    m->GetEntLog(2)->SetUsed();
    m->GetEntLog(2)->SetUserLabel("Gyro (+)");
    auto* f = Frame<TFrame_Morwen>(m);
    ASSERT_NE(f, nullptr);
    auto* alias = Trouve<QLineEdit>(f, "AliasEntLog2");
    EXPECT_EQ(alias->text(), QStringLiteral("Gyro"));
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboEnt2Mode")->currentText(), T(4));

    // Saving writes the alias with " (-)" to input 1 and with " (+)" to input 2, and marks both
    // inputs used.
    f->SauveModule(m);
    EXPECT_EQ(m->GetEntLog(1)->GetUserLabel(), "Gyro (-)");
    EXPECT_EQ(m->GetEntLog(2)->GetUserLabel(), "Gyro (+)");
    EXPECT_EQ(m->GetEntLog(1)->GetUsed(), 1);
    EXPECT_EQ(m->GetEntLog(2)->GetUsed(), 1);
    EXPECT_EQ(alias->text(), QStringLiteral("Gyro")) << "the row keeps its alias after a save";

    // Short labels lose everything; an empty alias saves the two suffixes alone.
    m->GetEntLog(2)->SetUserLabel("(+)");
    m->GetEntLog(2)->ClrUsed();
    auto* g = Frame<TFrame_Morwen>(m);
    EXPECT_EQ(Trouve<QLineEdit>(g, "AliasEntLog2")->text(), QString());
    g->SauveModule(m);
    EXPECT_EQ(m->GetEntLog(1)->GetUserLabel(), " (-)");
    EXPECT_EQ(m->GetEntLog(1)->GetUsed(), 0);
}

TEST_F(MorwenFrame, RowsToModelAndBack)
{
    TModPui* m = Pui(0);
    TSortie* s = m->GetSortie(2);
    s->SetUsed();
    s->SetMode(ModeCde);
    s->SetUserLabel("Feux \xE9"); // an accented letter from the file stays whole
    s->SetCligno(ClignoS1);
    s->SetClignoInv();
    s->SetJN();
    TSortie* perm = m->GetSortie(0);
    perm->SetUsed();
    perm->SetMode(ModePerm);
    TSortie* def = m->GetSortie(1);
    def->SetUsed();
    def->SetMode(ModeDef);
    def->SetUserLabel("D");
    TSortie* neuf = m->GetSortie(8); // row 9 offers Mode 1 only
    neuf->SetUsed();
    neuf->SetMode(ModePerm);

    // The stored modes map to table rows: ModeCde to row 7 and ModePerm to row 9. ModeDef is shown
    // as row 3 with its alias locked, and row 9's combo has no current item.
    auto* f = Frame<TFrame_Morwen>(m);
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboPow3Mode")->currentText(), T(7));
    EXPECT_EQ(Trouve<QLineEdit>(f, "AliasPow3")->text(), QString::fromUtf8("Feux é"));
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboPow3Clign")->currentText(), T(13));
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow3ClignInv")->isChecked());
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow3ClignInv")->isEnabled());
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow3JN")->isChecked());
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboPow1Mode")->currentText(), T(9));
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboPow2Mode")->currentText(), T(3)) << "Mode 3 is not a Morwen mode";
    EXPECT_FALSE(Trouve<QLineEdit>(f, "AliasPow2")->isEnabled());
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboPow9Mode")->currentIndex(), -1) << "Mode 2 is not offered on row 9";

    // The user takes the flashing off row 3 and ticks the standby of row 1.
    Choisit(Trouve<QComboBox>(f, "ComboPow3Clign"), T(11));
    Trouve<QCheckBox>(f, "ChkPow3ClignInv")->setChecked(false);
    Trouve<QCheckBox>(f, "ChkPow1Veille")->setChecked(true);
    // An output whose stored mode cannot be shown is saved as unused but keeps its mode. The
    // accented label goes back byte for byte.
    f->SauveModule(m);
    EXPECT_EQ(s->GetCligno(), ClignoNo);
    EXPECT_EQ(s->GetClignoInv(), 0);
    EXPECT_EQ(s->GetUserLabel(), "Feux \xE9");
    EXPECT_EQ(perm->GetMaintVeille(), 1);
    EXPECT_EQ(perm->GetMode(), ModePerm);
    EXPECT_EQ(def->GetUsed(), 0);
    EXPECT_EQ(def->GetMode(), ModeDef) << "an unknown mode is kept, the output is no longer used";
    EXPECT_EQ(neuf->GetUsed(), 0);
    EXPECT_EQ(neuf->GetMode(), ModePerm);

    // Choosing "not used" locks the dependent controls without changing them.
    Choisit(Trouve<QComboBox>(f, "ComboPow3Mode"), T(3));
    EXPECT_FALSE(Trouve<QLineEdit>(f, "AliasPow3")->isEnabled());
    EXPECT_FALSE(Trouve<QComboBox>(f, "ComboPow3Clign")->isEnabled());
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow3JN")->isChecked());
    f->SauveModule(m);
    EXPECT_EQ(s->GetUsed(), 0);
    EXPECT_EQ(s->GetMode(), ModeCde);
    EXPECT_EQ(s->GetJN(), 1);
}

// With input 2 used and analog 2 unused, the analog row is locked. Setting the input to row 3
// unlocks it, and choosing an analog mode then locks the input.
TEST_F(MorwenFrame, InputTwoAndAnalogTwoShareOnePin)
{
    TModPui* m = Pui(0);
    m->GetEntLog(2)->SetUsed();
    m->GetEntAnalog(1)->ClrUsed();
    auto* f = Frame<TFrame_Morwen>(m);
    auto* analog = Trouve<QComboBox>(f, "ComboAnalog2Mode");
    auto* ent = Trouve<QComboBox>(f, "ComboEnt2Mode");
    EXPECT_FALSE(analog->isEnabled());
    EXPECT_FALSE(Trouve<QLineEdit>(f, "AliasAnalog2")->isEnabled());
    Choisit(ent, T(3));
    EXPECT_TRUE(analog->isEnabled());
    Choisit(analog, T(4));
    EXPECT_FALSE(ent->isEnabled());
    EXPECT_TRUE(Trouve<QLineEdit>(f, "AliasAnalog2")->isEnabled());

    // Both used in the file: both stay editable.
    m->GetEntAnalog(1)->SetUsed();
    auto* g = Frame<TFrame_Morwen>(m);
    EXPECT_TRUE(Trouve<QComboBox>(g, "ComboAnalog2Mode")->isEnabled());
    EXPECT_TRUE(Trouve<QComboBox>(g, "ComboEnt2Mode")->isEnabled());
}

// Each of the 13 alias boxes drops the accented letter and the tab and keeps "A ~". Of 17 letters
// typed, 16 remain.
TEST_F(MorwenFrame, EveryAliasEditFiltersAndStopsAtSixteen)
{
    auto* f = Frame<TFrame_Morwen>(Pui(0));
    const auto edits = f->findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 13); // 2 inputs, 2 analog inputs, 9 outputs
    for (QLineEdit* e : edits) {
        // Boxes of unused rows start disabled and would ignore typing, so each one is enabled
        // first.
        e->setEnabled(true);
        e->clear();
        Tape(e, QString::fromUtf8("é\tA ~"));
        EXPECT_EQ(e->text(), QStringLiteral("A ~")) << e->objectName().toStdString();
        Tape(e, QStringLiteral("abcdefghijklmnopq"));
        EXPECT_EQ(e->text().size(), 16) << e->objectName().toStdString();
    }
}

TEST_F(MorwenFrame, EditingAnAliasKeepsTheStoredCharactersTheFilterRefuses)
{
    // Labels read from a file may hold what typing refuses; only what the user brings in is
    // filtered, so deleting the last character keeps the accent before it.
    TModPui* m = Pui(0);
    // Inputs 1 and 2 get the two-pole suffixes, which the boxes hide, so every box shows the same
    // "Feu arrière X".
    m->GetEntLog(0)->SetUserLabel(kLabelLu);
    m->GetEntLog(1)->SetUserLabel(kLabelLu + " (-)");
    m->GetEntLog(2)->SetUserLabel(kLabelLu + " (+)");
    for (int p : {0, 1})
        m->GetEntAnalog(p)->SetUserLabel(kLabelLu);
    for (int p = 0; p < 9; ++p)
        m->GetSortie(p)->SetUserLabel(kLabelLu);
    auto* f = Frame<TFrame_Morwen>(m);
    const auto edits = f->findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 13);
    for (QLineEdit* e : edits) {
        e->setEnabled(true); // unused rows lock their alias; the filter is the same
        EXPECT_EQ(e->text(), QString::fromUtf8("Feu arrière X")) << e->objectName().toStdString();
        EffaceDernier(e);
        EXPECT_EQ(e->text(), QString::fromUtf8("Feu arrière ")) << e->objectName().toStdString();
    }
    // Typed and pasted text is filtered where it goes in; the stored text around it stays.
    QLineEdit* pow1 = Trouve<QLineEdit>(f, "AliasPow1");
    QTest::keyClick(pow1, Qt::Key_Home);
    Tape(pow1, QString::fromUtf8("éA"));
    pow1->insert(QString::fromUtf8("ç-"));
    EXPECT_EQ(pow1->text(), QString::fromUtf8("A-Feu arrière "));
    // The two accepted characters, "A" and "-", sit in front of the cursor; the stored text after
    // them is untouched.
    EXPECT_EQ(pow1->cursorPosition(), 2);
    // A refused key typed over a selection is ignored: the selection stays.
    QLineEdit* pow2 = Trouve<QLineEdit>(f, "AliasPow2");
    pow2->selectAll();
    Tape(pow2, QString::fromUtf8("è"));
    EXPECT_EQ(pow2->text(), QString::fromUtf8("Feu arrière "));

    // Output 0 gets "A-" in front, and every other label loses only its last character. The
    // two-pole inputs get their suffixes back on save.
    f->SauveModule(m);
    EXPECT_EQ(m->GetSortie(0)->GetUserLabel(), "A-" + kLabelEdite);
    for (int p = 1; p < 9; ++p)
        EXPECT_EQ(m->GetSortie(p)->GetUserLabel(), kLabelEdite) << p;
    for (int p : {0, 1})
        EXPECT_EQ(m->GetEntAnalog(p)->GetUserLabel(), kLabelEdite) << p;
    EXPECT_EQ(m->GetEntLog(0)->GetUserLabel(), kLabelEdite);
    EXPECT_EQ(m->GetEntLog(1)->GetUserLabel(), kLabelEdite + " (-)");
    EXPECT_EQ(m->GetEntLog(2)->GetUserLabel(), kLabelEdite + " (+)");
}

// Module 0 shows the analog group, hides the photo and makes the JN and flashing labels links.
// Module 1 does the opposite for the group, the photo and the JN label. The frames are measured
// without being shown.
TEST_F(MorwenFrame, MainModuleAndOtherModules)
{
    auto* f = Frame<TFrame_Morwen>(Pui(0));
    auto* g = Frame<TFrame_Morwen>(Pui(1));
    EXPECT_EQ(f->size(), QSize(751, 646));
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(Trouve<QGroupBox>(f, "GroupBoxAnalog")->isHidden());
    EXPECT_TRUE(Trouve<TImage>(f, "Photo")->isHidden());
    EXPECT_TRUE(Trouve<TLabelLien>(f, "LabelJN")->EstLien());
    EXPECT_TRUE(Trouve<TLabelLien>(f, "LabelClignot")->EstLien());
    EXPECT_TRUE(Trouve<QGroupBox>(g, "GroupBoxAnalog")->isHidden());
    EXPECT_FALSE(Trouve<TImage>(g, "Photo")->isHidden());
    EXPECT_FALSE(Trouve<TLabelLien>(g, "LabelJN")->EstLien());

    EXPECT_EQ(Trouve<QGroupBox>(f, "GroupBoxAnalog")->geometry(), QRect(400, 105, 306, 106));
    EXPECT_EQ(Trouve<TImage>(f, "Photo")->geometry(), QRect(530, 5, 214, 126));
    EXPECT_EQ(Trouve<QLabel>(f, "TextPow7")->text(), QStringLiteral("Sortie 7 (Masse, 50mA):"));
    EXPECT_EQ(Trouve<QLabel>(f, "TxtAnalog2")->text(), QStringLiteral("Entrée 2\n(Compteur):"));
    // The label table has fifteen rows, and row 9's mode combo holds two items.
    EXPECT_EQ(f->Libelles.Rows(), 15);
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboPow9Mode")->count(), 2);
    EXPECT_EQ(Trouve<QGroupBox>(f, "GroupBoxSorties")->title(), T(6));
    EXPECT_EQ(Trouve<QLabel>(f, "LabelVeille")->text(), T(17));
}

// A round trip: frames save into the model and the file is written, then read into a new
// configuration. It is saved again through fresh frames and written to a second file, which must
// match the first.
TEST_F(MorwenFrame, SavedReopenedAndSavedWithNoEditIsUnchanged)
{
    // A configuration touched in every kind of row.
    TModPui* m = Pui(0);
    m->GetEntLog(0)->SetUsed();
    m->GetEntLog(0)->SetUserLabel("Contact");
    m->GetEntLog(1)->SetUsed();
    m->GetEntLog(1)->SetUserLabel("Gyro (-)");
    m->GetEntLog(2)->SetUsed();
    m->GetEntLog(2)->SetUserLabel("Gyro (+)");
    m->GetEntAnalog(0)->SetUsed();
    for (int p : {0, 3, 6}) {
        TSortie* s = m->GetSortie(p);
        s->SetUsed();
        s->SetMode(p == 3 ? ModePerm : ModeCde);
        s->SetUserLabel("S" + std::to_string(p));
        s->SetCligno(p == 0 ? ClignoS0 : ClignoNo);
        if (p == 0)
            s->SetClignoInv();
        s->SetChouv();
    }
    m->SetClignotement(10, 3, 4, 20, 5, 6);
    m->SetModeNuit(12, 8);
    Pui(1)->GetSortie(8)->SetUsed();
    Pui(1)->GetSortie(8)->SetMode(ModeCde);
    cfg_->SetDescription("Essai");
    cfg_->SetGenerateur("123456");
    cfg_->SetDate(45323.5);

    // The program saves through the frames, as the editor copies them back before a save.
    for (int n : {0, 1})
        Sauve(Frame(Pui(n)), Pui(n));
    QTemporaryDir dir;
    const std::string premier = dir.filePath(QStringLiteral("a.qcf")).toStdString();
    const std::string second = dir.filePath(QStringLiteral("b.qcf")).toStdString();
    // The test expects 1 from the write and 255 from the load.
    ASSERT_EQ(cfg_->SauveConfigQcf(premier), 1);
    auto relu = std::make_unique<TConfig_Etendu>(&map_);
    ASSERT_EQ(TGestionQcf().ChargeConfigQcf(relu.get(), premier), 255);
    for (int n : {0, 1}) {
        TModPui* p = relu->ArchiHard->GetModPui("Modul_" + std::to_string(n));
        ASSERT_NE(p, nullptr);
        QWidget* f = Frame(p);
        Sauve(f, p);
        // Saving twice through the same frame checks that a repeated save changes nothing.
        Sauve(f, p); // as often as the editor needs
    }
    ASSERT_EQ(relu->SauveConfigQcf(second), 1);
    // Both files go through SansSceau before the comparison; apart from that they must match
    // exactly.
    EXPECT_EQ(SansSceau(LitFichier(premier)), SansSceau(LitFichier(second)));
}

} // namespace
