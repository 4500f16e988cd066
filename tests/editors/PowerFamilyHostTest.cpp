// What the family base offers the models with scrolling channels: row kinds chosen per
// module when the module is loaded, the scrolling mode and its link, one row driving a pair
// of outputs, the advanced night dialog with the M_Power ratios, and the day/night hook.
// A small model made for the test drives it on a Velgan module.
#include "App_dlg_advancedconfigjn.h"
#include "App_dlg_configjn.h"
#include "PowerFixture.h"
#include "PowerStageEdit.h"

#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>

namespace {

using P = PowerStageEdit;

// Row captions that the layout's entries and outputs pick by index.
const char* const kLibelles[] = {"Sortie 1 :", "Lampe :", "Relevage :", "Entrée 1 :", "Arrêt :"};
const TDescGroupe kGroupes[] = {
    {"GroupBoxEntrees", 35, 25, 356, 106, TextePse(P::LigneGroupeEntrees), TColonnes::Entrees},
    {"GroupBoxSorties", 35, 140, 666, 200, TextePse(P::LigneGroupeSorties), TColonnes::Sorties, 5, 40, 656, 150},
};
const TDescEntete kEntetes[] = {
    {1, "LabelFct2", TColonne::Fonction},
    {1, "LabelClignot", TColonne::Clignot},
    {1, "LabelJN", TColonne::JN},
};
const TDescEntree kEntrees[] = {
    {0, "1", 40, 3},
    {0, "Aru", 70, 4},
};
const TDescSortie kSorties[] = {
    {1, "1", 4, 0},
    {.groupe = 1, .suffixe = "2", .y = 34, .libelle = 1, .numPseMaitre = 0},
    {1, "Rev", 64, 2},
};
// Model on a Velgan module, built from the tables above, that the test frame lays out.
const TModelePuissance kModele = {
    TypeVelgan, nullptr, 0, 0, 0, 0, 31, kLibelles, kGroupes, kEntetes, kEntrees, kSorties, -1, false, true,
};
// The rows the layout above draws: an ordinary output, a lamp, and one row for the pair of
// outputs 14 and 15.
const TRegleLigneEntree kReglesEntrees[] = {{.position = 0}, {.position = 1}};
// Row 1 uses kind 3 on the main module and kind 2 elsewhere; the test sees 3 choices against 2.
// Row 2 stands for outputs 14 and 15 together, with the flashing, invert, standby and day/night
// columns off.
const TRegleLigneSortie kReglesSorties[] = {
    {.position = 0, .genre = 7, .genreEsclave = 7},
    {.position = 16, .genre = 3, .genreEsclave = 2},
    {.position = 14, .genre = 1, .genreEsclave = 1, .clign = false, .inv = false, .veille = false, .jn = false,
     .positionPaire = 15},
};
// Advanced night and scrolling are on, so every module gets the M_Power dialog and the scrolling
// column.
const TReglesPuissance kRegles = {
    .type = TypeVelgan, .entrees = kReglesEntrees, .sorties = kReglesSorties, .nuit = TNuit::Avancee,
    .defilement = true,
};

// Test frame over the family base. It counts openings of the scrolling dialog, records each
// day/night hook call as a row and checked pair, and exposes LabelDefil.
class FrameDefil : public TFramePuissance {
public:
    explicit FrameDefil(QWidget* parent = nullptr) : TFramePuissance(parent, kModele, kRegles) {}
    int ouvertures = 0;
    std::vector<std::pair<int, bool>> jn;
    using TFramePuissance::LabelDefil;

protected:
    void OuvreConfigDefil() override { ++ouvertures; }
    void ChangeJN(int ligne, bool coche) override { jn.push_back({ligne, coche}); }
};

class FamilleHote : public PowerFixture {
protected:
    void SetUp() override
    {
        PowerFixture::SetUp();
        ASSERT_TRUE(Construit(Compte(24, {{NbMod_Brakka, 1}, {NbMod_Velgan, 1}}), TypeVelgan));
        ASSERT_EQ(Pui(0)->GetTypeModul(), TypeVelgan);
    }
    // InitFrame must run before ChargeModule; the row kinds are chosen during the load.
    std::unique_ptr<FrameDefil> Cree(TModPui* m)
    {
        auto f = std::make_unique<FrameDefil>();
        f->InitFrame(0);
        f->ChargeModule(m);
        return f;
    }
    QString T(int ligne) const { return pse_->Texte(ligne, 0); }
    std::shared_ptr<PowerStageEdit> pse_ = PowerStageEdit::Partage();
};

TEST_F(FamilleHote, KindsAndOutputNumbersChosenPerModule)
{
    auto maitre = Cree(Pui(0));
    auto autre = Cree(Pui(1));
    EXPECT_EQ(maitre->Sorties()[1].Mode->count(), 3);
    EXPECT_EQ(maitre->Sorties()[1].NumSortiePse, 0);
    EXPECT_EQ(autre->Sorties()[1].Mode->count(), 2);
    EXPECT_EQ(autre->Sorties()[1].Mode->itemText(1), T(8));
    // On a non-main module row 1 drives output 16; on the main module it drives output 0. The pair
    // row reports 255 because it has no single output.
    EXPECT_EQ(autre->Sorties()[1].NumSortiePse, 16);
    EXPECT_EQ(maitre->Sorties()[2].NumSortiePse, 255) << "one row for two outputs";
    EXPECT_NE(maitre->findChild<QScrollArea*>(QStringLiteral("ScrollBox1")), nullptr);
    EXPECT_NE(maitre->findChild<QLineEdit*>(QStringLiteral("AliasEntAru")), nullptr);
}

TEST_F(FamilleHote, ScrollingModeAndItsLink)
{
    TModPui* m = Pui(0);
    m->GetSortie(16)->SetUsed();
    m->GetSortie(16)->SetMode(ModeDef);
    m->GetSortie(0)->SetUsed();
    m->GetSortie(0)->SetMode(ModePerm);
    auto f = Cree(m);
    // Output 16 in scrolling mode loads as T(8) on row 1 and makes the scrolling header a link.
    EXPECT_EQ(f->Sorties()[1].Mode->currentText(), T(8));
    EXPECT_TRUE(f->LienDefilActif);
    EXPECT_TRUE(f->LabelDefil->EstLien());
    emit f->LabelDefil->clicked();
    EXPECT_EQ(f->ouvertures, 1);

    // Choosing the unused choice drops the link, and clicks on the plain header open nothing. The
    // save puts output 16 back to unused in permanent mode.
    Choisit(f->Sorties()[1].Mode, T(3));
    EXPECT_FALSE(f->LienDefilActif);
    EXPECT_FALSE(f->LabelDefil->EstLien());
    emit f->LabelDefil->clicked();
    EXPECT_EQ(f->ouvertures, 1) << "a plain header opens nothing";
    f->SauveModule(m);
    EXPECT_EQ(m->GetSortie(16)->GetUsed(), 0);
    EXPECT_EQ(m->GetSortie(16)->GetMode(), ModePerm) << "an unused output is back to its new state";
    Choisit(f->Sorties()[0].Mode, T(8));
    f->SauveModule(m);
    EXPECT_EQ(m->GetSortie(0)->GetMode(), ModeDef);
    EXPECT_EQ(m->GetSortie(0)->GetUsed(), 1);
}

TEST_F(FamilleHote, OneRowForAPairOfOutputs)
{
    TModPui* m = Pui(0);
    m->GetSortie(14)->SetCligno(ClignoS1);
    m->GetSortie(15)->SetMaintVeille();
    auto f = Cree(m);
    // With no alias, the save writes "(+)" to output 14 and "(-)" to output 15. The flashing and
    // standby settings that the row does not show are left as they were.
    f->SauveModule(m);
    EXPECT_EQ(m->GetSortie(14)->GetUserLabel(), "(+)");
    EXPECT_EQ(m->GetSortie(15)->GetUserLabel(), "(-)");
    EXPECT_EQ(m->GetSortie(14)->GetCligno(), ClignoS1) << "what the row does not show is left alone";
    EXPECT_EQ(m->GetSortie(15)->GetMaintVeille(), 1);

    m->GetSortie(14)->SetUsed();
    m->GetSortie(14)->SetMode(ModePerm);
    m->GetSortie(15)->SetUsed();
    m->GetSortie(15)->SetMode(ModeCde);
    m->GetSortie(15)->SetChouv();
    auto g = Cree(m);
    EXPECT_EQ(g->Sorties()[2].Alias->text(), QString());
    // The row shows output 15's mode, and its alias comes back without the (+) or (-) suffix.
    // Saving copies the mode and Chouv flag onto output 14 too.
    EXPECT_EQ(g->Sorties()[2].Mode->currentText(), T(7)) << "the second output's state";
    g->Sorties()[2].Alias->setText(QStringLiteral("LIFT"));
    g->SauveModule(m);
    EXPECT_EQ(m->GetSortie(14)->GetUserLabel(), "LIFT(+)");
    EXPECT_EQ(m->GetSortie(15)->GetUserLabel(), "LIFT(-)");
    EXPECT_EQ(m->GetSortie(14)->GetMode(), ModeCde);
    EXPECT_EQ(m->GetSortie(14)->GetChouv(), 1);
    EXPECT_EQ(Cree(m)->Sorties()[2].Alias->text(), QStringLiteral("LIFT"));
}

TEST_F(FamilleHote, AdvancedNightOnEveryModuleAndTheDayNightHook)
{
    TModPui* m = Pui(1);
    // Module 1 is not the main one and has no MPow_JourNuit child, so the ratio read fails and
    // RatioJour loads as 0.
    m->DeleteChild(m->FindChild("MPow_JourNuit"));
    unsigned char j = 9, n = 9;
    ASSERT_FALSE(m->GetRatioMPower(j, n));
    m->GetSortie(16)->SetJN();
    auto f = Cree(m);
    // Output 16 has day/night set, so loading calls the hook once for row 1 with true.
    EXPECT_EQ(f->jn, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_TRUE(f->findChild<TLabelLien*>(QStringLiteral("LabelJN"))->EstLien());
    EXPECT_EQ(f->RatioJour, 0);
    {
        PiloteModal pilote({[](QWidget* w) {
            ASSERT_NE(qobject_cast<TDlg_AdvancedConfigJn*>(w), nullptr);
            w->findChild<QSlider*>(QStringLiteral("SliderMPowNuit"))->setValue(5);
            w->findChild<QToolButton*>(QStringLiteral("BtnOk"))->click();
        }});
        f->OuvreConfigJN();
        EXPECT_EQ(pilote.Faits(), 1u);
    }
    f->SauveModule(m);
    ASSERT_TRUE(m->GetRatioMPower(j, n));
    // The day ratio 0 comes back as the slider minimum, 1; the night value is the 5 set in the
    // dialog. The save creates the child.
    EXPECT_EQ(j, 1) << "the dialog's slider holds 1 to 8";
    EXPECT_EQ(n, 5);
}

} // namespace
