// The Halvek, Cavro and Tessal frames: their particular rows on the family base.
#include "App_dlg_cavro.h"
#include "App_dlg_halvek.h"
#include "App_dlg_zandor_8.h"
#include "PowerFixture.h"
#include "PowerStageEdit.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// T(ligne) reads column 0 of the shared edit helper's text table, so expected combo texts follow
// that table. pse_ holds a share of the helper for the whole test, since the shared instance is
// freed once its last holder goes.
class Frames : public PowerFixture {
protected:
    QString T(int ligne) const { return pse_->Texte(ligne, 0); }
    std::shared_ptr<PowerStageEdit> pse_ = PowerStageEdit::Partage();
};

TEST_F(Frames, HalvekSpecialRowsKeepModeAliasAndStandbyOnly)
{
    ASSERT_TRUE(Construit(Compte(12, {{NbMod_Halvek, 1}}), TypeHalvek));
    TModPui* m = Pui(0);
    ASSERT_EQ(m->GetTypeModul(), TypeHalvek);
    // Output 4 gets every setting, flashing, inverse, chouv and JN included, so the save below can
    // show which of them the frame clears.
    TSortie* pc = m->GetSortie(4);
    pc->SetUsed();
    pc->SetMode(ModeCde);
    pc->SetUserLabel("PC");
    pc->SetCligno(ClignoS0);
    pc->SetClignoInv();
    pc->SetChouv();
    pc->SetJN();
    TSortie* rn = m->GetSortie(5);
    rn->SetUsed();
    rn->SetMode(ModePerm);
    rn->SetMaintVeille();

    auto* f = Frame<TFrameHalvek>(m);
    ASSERT_NE(f, nullptr);
    // ModeCde shows as text row 7 and ModePerm as row 9. Standby is loaded per row: unchecked for
    // PC, checked for RN.
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboPCMode")->currentText(), T(7));
    EXPECT_EQ(Trouve<QLineEdit>(f, "AliasPC")->text(), QStringLiteral("PC"));
    EXPECT_FALSE(Trouve<QCheckBox>(f, "ChkPCVeille")->isChecked());
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkRNVeille")->isChecked());
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboRNMode")->currentText(), T(9));
    // The PC row has no flashing combo at all, so its flashing settings have no control to keep
    // them through the save.
    EXPECT_EQ(f->findChild<QComboBox*>(QStringLiteral("ComboPCClign")), nullptr);
    EXPECT_EQ(Trouve<QGroupBox>(f, "GroupBoxPowSpe")->title(), QStringLiteral("Fonctionnalités spécifiques "));
    EXPECT_EQ(Trouve<QLabel>(f, "Label1")->text(), T(2)) << "the analog box's headers share the family's texts";
    EXPECT_FALSE(Trouve<QGroupBox>(f, "GroupBoxAnalog")->isHidden());
    EXPECT_TRUE(Trouve<TLabelLien>(f, "LabelJN")->EstLien());

    Trouve<QCheckBox>(f, "ChkPCVeille")->setChecked(true);
    // The save writes the row's controls back. Flashing, inverse, chouv and JN on PC come back
    // cleared. Mode, label and the newly checked standby are kept, and RN is left as set.
    Sauve(f, m);
    EXPECT_EQ(pc->GetCligno(), ClignoNo);
    EXPECT_EQ(pc->GetClignoInv(), 0);
    EXPECT_EQ(pc->GetChouv(), 0);
    EXPECT_EQ(pc->GetJN(), 0);
    EXPECT_EQ(pc->GetMaintVeille(), 1);
    EXPECT_EQ(pc->GetMode(), ModeCde);
    EXPECT_EQ(pc->GetUserLabel(), "PC");
    EXPECT_EQ(rn->GetMaintVeille(), 1);
    EXPECT_EQ(rn->GetMode(), ModePerm);
    EXPECT_EQ(rn->GetUsed(), 1);
}

TEST_F(Frames, CavroHasNoNightModeAndItsRowsAreIndependent)
{
    ASSERT_TRUE(Construit(Compte(12, {{NbMod_Morwen, 1}, {NbMod_Cavro, 1}}), TypeMorwen));
    TModPui* m = Pui(1);
    ASSERT_EQ(m->GetTypeModul(), TypeCavro);
    // Night mode is set before the frame is built, so the save can be checked against it.
    m->SetModeNuit(12, 8);
    for (int p : {0, 1}) {
        m->GetSortie(p)->SetUsed();
        m->GetSortie(p)->SetMode(ModeCde);
    }
    auto* f = Frame<TFrame_Cavro>(m);
    ASSERT_NE(f, nullptr);
    auto* inv1 = Trouve<QCheckBox>(f, "ChkPow1ClignInv");
    auto* inv2 = Trouve<QCheckBox>(f, "ChkPow2ClignInv");
    // Choosing text row 12 on row 1 enables only that row's inverse box. Text row 11 disables it
    // again, while row 2's box follows its own combo.
    Choisit(Trouve<QComboBox>(f, "ComboPow1Clign"), T(12));
    EXPECT_TRUE(inv1->isEnabled());
    EXPECT_FALSE(inv2->isEnabled());
    Choisit(Trouve<QComboBox>(f, "ComboPow2Clign"), T(13));
    EXPECT_TRUE(inv2->isEnabled());
    Choisit(Trouve<QComboBox>(f, "ComboPow1Clign"), T(11));
    EXPECT_FALSE(inv1->isEnabled());
    EXPECT_TRUE(inv2->isEnabled());
    EXPECT_FALSE(Trouve<TLabelLien>(f, "LabelJN")->EstLien());
    EXPECT_EQ(Trouve<QLabel>(f, "TxtAnalog2")->text(), QStringLiteral("Entrée 2\n(Température interne):"));

    // Periode written on the frame is expected to stay off the module: night mode is still 12/8
    // after the save.
    f->Periode = 8; // even a stray copy never reaches the module
    Sauve(f, m);
    unsigned char p = 0, t = 0;
    m->GetModeNuit(p, t);
    EXPECT_EQ(p, 12);
    EXPECT_EQ(t, 8);
    // Text row 13, chosen on row 2, is saved as ClignoS1.
    EXPECT_EQ(m->GetSortie(1)->GetCligno(), ClignoS1);
}

TEST_F(Frames, TessalTwoPoleRowsAndUntouchedSettings)
{
    ASSERT_TRUE(Construit(Compte(12, {{NbMod_Tessal, 1}}), TypeTessal));
    TModPui* m = Pui(0);
    ASSERT_EQ(m->GetTypeModul(), TypeTessal);
    m->SetModeNuit(12, 8);
    // Night mode and hardware type are set up front, so the save can be shown to leave both as
    // they were.
    m->SetTypeHW(3);
    m->GetEntLog(5)->SetUserLabel("ab");
    m->GetEntLog(5)->SetUsed();
    m->GetEntLog(4)->ClrUsed();

    auto* f = Frame<TFrame_Zandor_8>(m);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Trouve<QLineEdit>(f, "AliasEntLog3")->text(), QString()) << "a label shorter than four characters";
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboEnt3Mode")->currentText(), T(4)) << "the state of the second input";
    // Output 9 offers two mode items and output 5 offers three.
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboPow9Mode")->count(), 2);
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboPow5Mode")->count(), 3);
    EXPECT_EQ(f->Libelles.Rows(), 31);
    EXPECT_EQ(Trouve<QLabel>(f, "TextPow5")->text(), QStringLiteral("Sortie 5 (+Bat/-Bat, Progressive, 15A):"));

    auto* alias = Trouve<QLineEdit>(f, "AliasEntLog3");
    alias->setText(QStringLiteral("T"));
    // Saving twice shows that the pair suffixes are not stacked. Alias T becomes "T (-)" on input
    // 4 and "T (+)" on input 5 each time, and input 4, unused before, takes the row's used state.
    Sauve(f, m);
    Sauve(f, m);
    EXPECT_EQ(m->GetEntLog(4)->GetUserLabel(), "T (-)");
    EXPECT_EQ(m->GetEntLog(5)->GetUserLabel(), "T (+)");
    EXPECT_EQ(m->GetEntLog(4)->GetUsed(), 1) << "both inputs of a pair take the row's state";
    unsigned char p = 0, t = 0;
    m->GetModeNuit(p, t);
    EXPECT_EQ(p, 12);
    EXPECT_EQ(t, 8);
    EXPECT_EQ(m->GetTypeHW(), 3);

    // A frame built again from the saved module shows the alias without its suffix.
    auto* g = Frame<TFrame_Zandor_8>(m);
    EXPECT_EQ(Trouve<QLineEdit>(g, "AliasEntLog3")->text(), QStringLiteral("T"));
    EXPECT_FALSE(Trouve<TLabelLien>(g, "LabelJN")->EstLien());
}

} // namespace
