// Rows that a power frame treats apart from the others, checked row by row over the whole
// table, so a row given the wrong treatment (or a neighbour given it too) shows.
#include "App_dlg_brakka.h"
#include "PowerFixture.h"
#include "PowerStageEdit.h"

namespace {

QString Mode(int ligne) { return PowerStageEdit::Partage()->Texte(ligne, 0); }

class RolesLignes : public PowerFixture {};

} // namespace

// Only the two ground outputs, which cannot sense an open circuit, lose their box; every
// other row of the main module keeps it in the commanded mode.
TEST_F(RolesLignes, BrakkaOnlyTheGroundRowsLoseTheOpenCircuitBox)
{
    ASSERT_TRUE(Construit(Compte(24, {{NbMod_Brakka, 1}}), TypeBrakka));
    auto* f = Frame<TFrameBrakka>(Pui(0));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Sorties().size(), 14);
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        const std::string s = std::to_string(n);
        Choisit(Trouve<QComboBox>(f, ("ComboPow" + s + "Mode").c_str()), Mode(PowerStageEdit::LigneModeCommande));
        EXPECT_EQ(Trouve<QCheckBox>(f, ("ChkPow" + s + "CO").c_str())->isEnabled(), n <= 12);
    }
}
