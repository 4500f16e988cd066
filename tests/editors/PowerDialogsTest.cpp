// The flashing-signal and night-mode dialogs, alone and opened from a frame.
#include "App_dlg_advancedconfigjn.h"
#include "App_dlg_configcligno.h"
#include "App_dlg_configjn.h"
#include "App_dlg_morwen.h"
#include "PowerFixture.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {

// Looks up a child by object name. A missing child is a non-fatal failure that names it, and the
// test goes on with null.
template <class W>
W* Enfant(QWidget* w, const char* nom)
{
    W* e = w->findChild<W*>(QString::fromLatin1(nom));
    EXPECT_NE(e, nullptr) << nom;
    return e;
}

// Widens to int so unsigned char values compare and print as numbers rather than characters.
std::pair<int, int> Paire(int a, int b)
{
    return {a, b};
}

// Caption of the named label, or an empty string when no such label exists.
QString Texte(QWidget* w, const char* nom)
{
    QLabel* l = Enfant<QLabel>(w, nom);
    return l != nullptr ? l->text() : QString();
}

// Time base 10 ms with counts tOn and tOff. For 1 and 2: on is 10 ms, off 20 ms, period 30 ms. The
// duty ratio is 1/3, shown as 33,3%, and the frequency is 1000/30, shown as 33,333Hz. For 2 and 1
// the ratio 2/3 shows as 66,6%: it is cut, not rounded.
TEST(ConfigCligno, DerivedValuesCutNeverRounded)
{
    struct Cas { int tOn, tOff; const char *on, *off, *periode, *rapport, *freq; int edge; };
    for (const Cas& c : {Cas{1, 2, "10ms", "20ms", "30ms", "33,3%", "33,333Hz", -1},
                         Cas{1, 1, "10ms", "10ms", "20ms", "50%", "50Hz", 130},
                         Cas{2, 1, "20ms", "10ms", "30ms", "66,6%", "33,333Hz", -1}}) {
        TDlg_ConfigCligno d;
        d.InitTextes(0);
        d.SetSignal(0, 10, static_cast<unsigned char>(c.tOn), static_cast<unsigned char>(c.tOff));
        EXPECT_EQ(Texte(&d, "LblTimeBaseS0Value"), QStringLiteral("10ms"));
        EXPECT_EQ(Texte(&d, "TOnS0Value"), QString::fromLatin1(c.on));
        EXPECT_EQ(Texte(&d, "TOffS0Value"), QString::fromLatin1(c.off));
        EXPECT_EQ(Texte(&d, "LblPeriodeS0Value"), QString::fromLatin1(c.periode));
        EXPECT_EQ(Texte(&d, "LblRappCyclS0Value"), QString::fromLatin1(c.rapport));
        EXPECT_EQ(Texte(&d, "LblFreqS0Value"), QString::fromLatin1(c.freq));
        // The diagram runs from x 25 to 235. The on shape spans 25 to the edge and the off shape
        // ends at 235, so a 1:1 signal puts the edge at 25 + 210/2 = 130.
        if (c.edge >= 0) { // a third lands between two pixels: only the exact case is pinned
            EXPECT_EQ(Enfant<TShape>(&d, "ShpS0Edge")->x(), c.edge);
        }
        EXPECT_EQ(Enfant<TShape>(&d, "ShpS0TOn")->width(), Enfant<TShape>(&d, "ShpS0Edge")->x() - 25);
        EXPECT_EQ(Enfant<TShape>(&d, "ShpS0TOff")->x() + Enfant<TShape>(&d, "ShpS0TOff")->width(), 235);
    }
    // Tronque cuts to the given decimals with a comma separator. 99.99999 gives 99,9 where
    // rounding would give 100,0.
    EXPECT_EQ(TDlg_ConfigCligno::Tronque(0.000123f, 3), QStringLiteral("0,000"));
    EXPECT_EQ(TDlg_ConfigCligno::Tronque(99.99999f, 1), QStringLiteral("99,9"));
}

TEST(ConfigCligno, TextsLayoutAndSimulationThreshold)
{
    TDlg_ConfigCligno d;
    d.InitTextes(3);
    d.SetSignal(0, 7, 1, 1);
    // Both signals have counts 1 and 1. With time base 7 signal 0's simulation box is off; with 8
    // signal 1's is allowed.
    d.SetSignal(5, 8, 1, 1); // any value but 0 is signal 1
    EXPECT_EQ(d.size(), QSize(565, 351));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("QTR 2009 - Définition des signaux de clignotement"));
    EXPECT_EQ(Enfant<QGroupBox>(&d, "GrpBoxS1")->geometry(), QRect(285, 5, 276, 281));
    EXPECT_EQ(Texte(&d, "LblFreqS1"), QStringLiteral("Fréquence :"));
    EXPECT_FALSE(Enfant<QCheckBox>(&d, "ChkSimuS0")->isEnabled());
    EXPECT_TRUE(Enfant<QCheckBox>(&d, "ChkSimuS1")->isEnabled());
    // Each value label starts 5 px after the right edge of its caption.
    for (const char* k : {"LblTimeBaseS0", "LblRappCyclS1", "LblFreqS0"}) {
        QLabel* c = Enfant<QLabel>(&d, k);
        QLabel* v = Enfant<QLabel>(&d, (std::string(k) + "Value").c_str());
        EXPECT_EQ(v->x(), c->x() + c->width() + 5) << k;
    }
    EXPECT_EQ(Enfant<QToolButton>(&d, "BtnCancel")->toolTip(), QStringLiteral("Annuler"));
}

TEST(ConfigCligno, TimeBaseZeroNeitherDividesNorStartsATimer)
{
    TDlg_ConfigCligno d;
    d.InitTextes(0);
    // With a time base of 0, period, ratio and frequency show as 0 instead of being divided out,
    // and checking the simulation box starts no timer.
    d.SetSignal(0, 0, 3, 4);
    EXPECT_EQ(Texte(&d, "LblPeriodeS0Value"), QStringLiteral("0ms"));
    EXPECT_EQ(Texte(&d, "LblRappCyclS0Value"), QStringLiteral("0%"));
    EXPECT_EQ(Texte(&d, "LblFreqS0Value"), QStringLiteral("0Hz"));
    d.ChkSimuS0Click(true);
    EXPECT_FALSE(Enfant<QTimer>(&d, "TimerS0")->isActive());
}

TEST(ConfigCligno, SimulationLampFollowsTheCounts)
{
    TDlg_ConfigCligno d;
    // Signal 1 has time base 8, 3 ticks on and 2 off. InitTextes is not called here.
    d.SetSignal(1, 8, 3, 2);
    Enfant<QCheckBox>(&d, "ChkSimuS1")->setChecked(true);
    EXPECT_TRUE(Enfant<QTimer>(&d, "TimerS1")->isActive());
    // The timer interval is the time base itself, 8.
    EXPECT_EQ(Enfant<QTimer>(&d, "TimerS1")->interval(), 8);
    TShape* lampe = Enfant<TShape>(&d, "ShapeSimuS1");
    std::string vu;
    for (int i = 0; i < 10; ++i) {
        d.TimerS1Timer();
        vu += lampe->BrushColor() == QColor(255, 128, 0) ? 'X' : '.';
    }
    // Each tick moves the lamp one step: 3 ticks lit, 2 dark, then it repeats.
    EXPECT_EQ(vu, "XXX..XXX..");
    Enfant<QCheckBox>(&d, "ChkSimuS1")->setChecked(false);
    EXPECT_FALSE(Enfant<QTimer>(&d, "TimerS1")->isActive());
    // Stopping the simulation clears the brush and leaves a grey pen.
    EXPECT_FALSE(lampe->BrushColor().isValid());
    EXPECT_EQ(lampe->PenColor(), QColor(192, 192, 192));
}

TEST(ConfigJn, ButtonRulesAndReturnedPairs)
{
    TDlg_ConfigJn d;
    d.InitTextes(0);
    EXPECT_EQ(d.size(), QSize(286, 290));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("QTR 2009 - Déf. Mode Nuit"));
    TPartieNuit* n = d.Nuit();
    unsigned char p = 0, t = 0;

    // Period 16 with on count 12 selects 75%. At 16 ms the 33% and 66% buttons are disabled.
    d.SetModeNuit(16, 12);
    EXPECT_TRUE(n->BtnFreq16ms->isChecked());
    EXPECT_TRUE(n->Btn75pc->isChecked());
    EXPECT_FALSE(n->Btn33pc->isEnabled());
    EXPECT_FALSE(n->Btn66pc->isEnabled());
    EXPECT_EQ(Texte(&d, "LblPeriodeValue"), QStringLiteral("16ms"));
    d.GetModeNuit(p, t);
    EXPECT_EQ(Paire(p, t), Paire(16, 12));

    TDlg_ConfigJn e;
    e.SetModeNuit(12, 8);
    EXPECT_TRUE(e.Nuit()->Btn66pc->isChecked());
    // 12/8 loads as 66%; switching to 16 ms moves the choice to 50%, which reads back as 16/8.
    e.Nuit()->BtnFreq16ms->click();
    EXPECT_TRUE(e.Nuit()->Btn50pc->isChecked());
    e.GetModeNuit(p, t);
    EXPECT_EQ(Paire(p, t), Paire(16, 8));
    // At 8 ms only 50% stays enabled, so the pair becomes 8/4.
    e.Nuit()->BtnFreq8ms->click();
    for (QRadioButton* b : {e.Nuit()->Btn25pc, e.Nuit()->Btn33pc, e.Nuit()->Btn66pc, e.Nuit()->Btn75pc})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(e.Nuit()->Btn50pc->isEnabled());
    e.GetModeNuit(p, t);
    EXPECT_EQ(Paire(p, t), Paire(8, 4));

    // A pair that is off the grid is replaced. 0/12 reads back as 16/12, 20/5 as 16/8, and 8/12
    // and 12/12 drop to an on count of 4. The edge follows the ratio: 89 for 25%, 106 for 33%, 142
    // for 50%, 175 for 66%, 194 for 75%.
    struct Cas { unsigned char p, t, rp, rt; int edge; };
    for (const Cas& c : {Cas{16, 4, 16, 4, 89}, Cas{12, 4, 12, 4, 106}, Cas{16, 8, 16, 8, 142}, Cas{12, 8, 12, 8, 175},
                         Cas{16, 12, 16, 12, 194}, Cas{0, 12, 16, 12, 194}, Cas{20, 5, 16, 8, 142}, Cas{8, 12, 8, 4, 142},
                         Cas{12, 12, 12, 4, 106}}) {
        TDlg_ConfigJn f;
        f.SetModeNuit(c.p, c.t);
        f.GetModeNuit(p, t);
        EXPECT_EQ(Paire(p, t), Paire(c.rp, c.rt)) << int(c.p) << "/" << int(c.t);
        EXPECT_EQ(Enfant<TShape>(&f, "ShpS0Edge")->x(), c.edge) << int(c.p) << "/" << int(c.t);
    }

    TDlg_ConfigJn g;
    // From 16/4 (25%), moving to 12 ms selects 33%, giving 12/4.
    g.SetModeNuit(16, 4);
    g.Nuit()->BtnFreq12ms->click();
    EXPECT_TRUE(g.Nuit()->Btn33pc->isChecked());
    g.GetModeNuit(p, t);
    EXPECT_EQ(Paire(p, t), Paire(12, 4));
}

TEST(AdvancedConfigJn, RatiosAndDiagrams)
{
    TDlg_AdvancedConfigJn d;
    d.InitTextes(0);
    EXPECT_EQ(d.size(), QSize(916, 277));
    // Period 12 with on count 8 (66%), day ratio 8 and night ratio 3. A day ratio of 8 fills the
    // day on shape to 210 px and hides both day edges.
    d.SetParametres(12, 8, 8, 3);
    EXPECT_TRUE(d.Nuit()->BtnFreq12ms->isChecked());
    EXPECT_TRUE(d.Nuit()->Btn66pc->isChecked());
    EXPECT_EQ(Enfant<TShape>(&d, "ShpMPowJourTOn")->width(), 210);
    EXPECT_TRUE(Enfant<TShape>(&d, "ShpMPowJourEdge")->isHidden());
    EXPECT_TRUE(Enfant<TShape>(&d, "ShpMPowJourEdge2")->isHidden());
    EXPECT_EQ(Enfant<TShape>(&d, "ShpMPowNuitEdge")->x(), 115);
    EXPECT_FALSE(Enfant<TShape>(&d, "ShpMPowNuitEdge")->isHidden());
    unsigned char p = 0, t = 0, j = 0, n = 0;
    d.GetParametres(p, t, j, n);
    EXPECT_EQ((std::array<int, 4>{p, t, j, n}), (std::array<int, 4>{12, 8, 8, 3}));

    d.SetParametres(16, 8, 0, 9); // outside the sliders: clamped
    d.GetParametres(p, t, j, n);
    // The day ratio 0 is raised to 1 and night 9 lowered to 8. Day 1 puts its edge at 63, and
    // moving the slider to 7 puts it at 220.
    EXPECT_EQ(j, 1);
    EXPECT_EQ(n, 8);
    EXPECT_EQ(Enfant<TShape>(&d, "ShpMPowJourEdge")->x(), 63);
    Enfant<QSlider>(&d, "SliderMPowJour")->setValue(7);
    EXPECT_EQ(Enfant<TShape>(&d, "ShpMPowJourEdge")->x(), 220);
    EXPECT_EQ(Enfant<QGroupBox>(&d, "GrpBox_MPowNuit")->title(), QStringLiteral("Sorties M_Power (Mode NUIT)"));
}

// Two Morwen modules. Module 0 gets time bases 10 and 20 with counts 3/4 and 5/6, and night mode
// 16/12. Clic and Annule press a dialog's OK and Cancel buttons.
class DialoguesDepuisFrame : public PowerFixture {
protected:
    void SetUp() override
    {
        PowerFixture::SetUp();
        ASSERT_TRUE(Construit(Compte(12, {{NbMod_Morwen, 2}}), TypeMorwen));
        Pui(0)->SetClignotement(10, 3, 4, 20, 5, 6);
        Pui(0)->SetModeNuit(16, 12);
    }
    static void Clic(QWidget* w) { w->findChild<QToolButton*>(QStringLiteral("BtnOk"))->click(); }
    static void Annule(QWidget* w) { w->findChild<QToolButton*>(QStringLiteral("BtnCancel"))->click(); }
};

TEST_F(DialoguesDepuisFrame, FlashingOkBringsBackTheCountsOnly)
{
    TModPui* m = Pui(0);
    auto* f = Frame<TFrame_Morwen>(m);
    {
        // Two dialogs open in turn: the first is cancelled after moving sliders, the second is
        // closed. Neither changes anything the save writes.
        PiloteModal pilote({[](QWidget* w) {
                                w->findChild<QSlider*>(QStringLiteral("SliderTOnS0"))->setValue(9);
                                w->findChild<QSlider*>(QStringLiteral("SliderTOffS1"))->setValue(200);
                                Annule(w);
                            },
                            [](QWidget* w) { w->close(); }});
        f->LabelClignotClick();
        f->LabelClignotClick();
        EXPECT_EQ(pilote.Faits(), 2u);
    }
    f->SauveModule(m);
    int tb0 = 0, tb1 = 0;
    unsigned char a, b, c, d;
    m->GetClignotement(tb0, a, b, tb1, c, d);
    EXPECT_EQ((std::array<int, 6>{tb0, a, b, tb1, c, d}), (std::array<int, 6>{10, 3, 4, 20, 5, 6}));
    {
        PiloteModal pilote({[](QWidget* w) {
            w->findChild<QSlider*>(QStringLiteral("SliderTOnS0"))->setValue(9);
            w->findChild<QSlider*>(QStringLiteral("SliderTOffS1"))->setValue(200);
            Clic(w);
        }});
        f->LabelClignotClick();
    }
    m->GetClignotement(tb0, a, b, tb1, c, d);
    // OK only stores the counts in the frame; the module gets them at SauveModule. The time bases
    // stay 10 and 20.
    EXPECT_EQ(a, 3) << "the module changes at the next save only";
    f->SauveModule(m);
    m->GetClignotement(tb0, a, b, tb1, c, d);
    EXPECT_EQ((std::array<int, 6>{tb0, a, b, tb1, c, d}), (std::array<int, 6>{10, 9, 4, 20, 5, 200}));
}

TEST_F(DialoguesDepuisFrame, NightLinkOnTheMainModuleOnly)
{
    TModPui* m = Pui(0);
    auto* f = Frame<TFrame_Morwen>(m);
    auto* g = Frame<TFrame_Morwen>(Pui(1));
    {
        PiloteModal pilote({[](QWidget* w) { Annule(w); },
                            [](QWidget* w) {
                                w->findChild<QRadioButton*>(QStringLiteral("BtnFreq8ms"))->click();
                                Clic(w);
                            }});
        // On the main module the first night dialog is cancelled and the second sets 8 ms. That
        // leaves only 50% enabled, so the save writes 8/4.
        f->OuvreConfigJN();
        f->OuvreConfigJN();
        g->OuvreConfigJN(); // a plain caption on module 1: nothing opens
        EXPECT_EQ(pilote.Faits(), 2u);
    }
    unsigned char p = 0, t = 0;
    m->GetModeNuit(p, t);
    EXPECT_EQ(Paire(p, t), Paire(16, 12));
    f->SauveModule(m);
    m->GetModeNuit(p, t);
    EXPECT_EQ(Paire(p, t), Paire(8, 4));
}

} // namespace
