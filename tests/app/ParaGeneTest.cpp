// General parameters dialog: the duration texts, loading and saving the sliders, and the
// supply voltage with its warnings.
#include "Dlg_ParaGene.h"

#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "ProgramFolder.h"
#include "Prompt.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

// Each case pairs a value given to a formatter with the exact text expected back; both formatting
// tests below share this type.
struct Cas {
    int valeur;
    const char* texte;
};

// Minutes are split into days of 1440 and hours of 60, and parts that come to zero are left out.
// For example, 1501 = 1440 + 60 + 1 gives "1 jour, 1 heure, 1 minute", and 2880 = 2 × 1440 gives
// just "2 jours". A count of 1 takes the singular and 0 alone gives "Inactive".
TEST(ParaGeneFormat, DurationsInDaysHoursMinutes)
{
    const Cas cas[] = {{0, "Inactive"},     {1, "1 minute"},     {61, "1 heure, 1 minute"},
                       {120, "2 heures"},    {1440, "1 jour"},    {1441, "1 jour, 1 minute"},
                       {1500, "1 jour, 1 heure"}, {1501, "1 jour, 1 heure, 1 minute"},
                       {2880, "2 jours"},    {2939, "2 jours, 59 minutes"}, {3000, "2 jours, 2 heures"}};
    for (const Cas& c : cas)
        EXPECT_EQ(TDlg_ParaGene::FormateDuree(c.valeur).toStdString(), c.texte) << c.valeur;
}

// Seconds are split the same way into minutes. For example, 65 = 60 + 5 gives "1 minute, 5
// secondes", and 61 takes the singular "seconde".
TEST(ParaGeneFormat, TimeOutsInMinutesAndSeconds)
{
    const Cas cas[] = {{0, "Inactive"}, {1, "1 seconde"}, {45, "45 secondes"}, {60, "1 minute"},
                       {65, "1 minute, 5 secondes"}, {61, "1 minute, 1 seconde"}};
    for (const Cas& c : cas)
        EXPECT_EQ(TDlg_ParaGene::FormateDelai(c.valeur).toStdString(), c.texte) << c.valeur;
}

// The parameter description is loaded into carte before config is built on it. garde keeps the
// RecordingPrompt installed for the whole test, so each warning the dialog raises is logged in
// prompt.asked and answered from prompt.answers. dlg is declared last, so it is destroyed first,
// while the prompt and the configuration still exist.
struct ParaGene : ::testing::Test {
    TGestionParam carte;
    std::unique_ptr<TConfig_Etendu> config;
    RecordingPrompt prompt;
    std::unique_ptr<ScopedPrompt> garde;
    TDlg_ParaGene dlg;

    void SetUp() override
    {
        // An ASSERT in SetUp stops the test here: without the parameter file nothing below has
        // values to show.
        ASSERT_TRUE(carte.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        config = std::make_unique<TConfig_Etendu>(&carte);
        // Every test reads and writes through P(), so the configuration must have created its
        // Parameters.
        ASSERT_NE(config->Parameters, nullptr);
        garde = std::make_unique<ScopedPrompt>(&prompt);
        dlg.InitTextes(0);
    }
    TParameters* P() { return config->Parameters; }
    // Returns the text of the value label with that object name, which is what the user sees
    // beside each slider.
    QString Valeur(const char* nom) { return dlg.findChild<QLabel*>(QString::fromLatin1(nom))->text(); }
    QRadioButton* Rb(const char* nom) { return dlg.findChild<QRadioButton*>(QString::fromLatin1(nom)); }
};

// The values are chosen at and beyond the slider ends, so the test can tell what the labels show
// from what saving writes back.
TEST_F(ParaGene, LoadShowsValuesAndSaveClampsToTheSliders)
{
    P()->SetNbReinjection(37);
    P()->SetNbCourtCircuit(255);
    P()->SetNbChargeOuverte(0);
    P()->SetTempoVeille(1501);
    P()->SetTempoArret(3000);
    // The time-out is held in milliseconds: 65000 is shown as 65 seconds, "1 minute, 5 secondes".
    P()->SetTimeOutLockArret(65000);
    dlg.ChargeParametres(P(), config.get());

    EXPECT_EQ(dlg.size(), QSize(568, 342));
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("QTR 2009 - Paramètres avancées"));
    EXPECT_EQ(Valeur("LblValueNbPbCom"), QStringLiteral("37"));
    EXPECT_EQ(Valeur("LblValueNbPbTherm"), QStringLiteral("255"));
    EXPECT_EQ(Valeur("LblValueNbPbChouv"), QStringLiteral("0"));
    EXPECT_EQ(Valeur("LblValueTempoVeille"), QStringLiteral("1 jour, 1 heure, 1 minute"));
    // 3000 minutes would read "2 jours, 2 heures", but the label shows "2 jours". The label
    // follows the slider, and the slider holds at most 2880 here.
    EXPECT_EQ(Valeur("LblValueTempoArret"), QStringLiteral("2 jours"));
    EXPECT_EQ(Valeur("LblValueTimeOutLockArret"), QStringLiteral("1 minute, 5 secondes"));
    // The value labels stand 5 pixels after their text labels.
    auto* txt = dlg.findChild<QLabel*>("LblTxtNbPbCom");
    // The value label is placed from its text label's right edge plus a 5-pixel gap.
    EXPECT_EQ(dlg.findChild<QLabel*>("LblValueNbPbCom")->x(), txt->x() + txt->width() + 5);

    dlg.SauveParametres(P(), config.get());
    EXPECT_EQ(P()->GetNbReinjection(), 37);
    EXPECT_EQ(P()->GetNbCourtCircuit(), 255);
    EXPECT_EQ(P()->GetTempoVeille(), 1501);
    // Saving writes the slider's position, so the 3000 that was loaded comes back clamped to 2880.
    // 65000 above is kept unchanged.
    EXPECT_EQ(P()->GetTempoArret(), 2880);
    EXPECT_EQ(P()->GetTimeOutLockArret(), 65000);
    // Neither loading nor saving asks the user anything.
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(ParaGene, TimeOutIsKeptInWholeSeconds)
{
    // 1500 ms is shown as 1 second and saved as 1000: the half second is dropped, not rounded up.
    P()->SetTimeOutLockArret(1500);
    dlg.ChargeParametres(P(), config.get());
    EXPECT_EQ(Valeur("LblValueTimeOutLockArret"), QStringLiteral("1 seconde"));
    dlg.SauveParametres(P(), config.get());
    EXPECT_EQ(P()->GetTimeOutLockArret(), 1000);

    P()->SetTimeOutLockArret(0);
    dlg.ChargeParametres(P(), config.get());
    EXPECT_EQ(Valeur("LblValueTimeOutLockArret"), QStringLiteral("Inactive"));
}

TEST_F(ParaGene, SliderMovesUpdateTheLabelsOnly)
{
    P()->SetTempoVeille(10);
    dlg.ChargeParametres(P(), config.get());
    dlg.findChild<QSlider*>("SliderTempoVeille")->setValue(1440);
    dlg.findChild<QSlider*>("SliderNbPbCom")->setValue(200);
    EXPECT_EQ(Valeur("LblValueTempoVeille"), QStringLiteral("1 jour"));
    EXPECT_EQ(Valeur("LblValueNbPbCom"), QStringLiteral("200"));
    // Moving a slider only relabels; the model keeps its value until SauveParametres copies the
    // sliders back.
    EXPECT_EQ(P()->GetTempoVeille(), 10); // nothing reaches the model before SauveParametres
    EXPECT_EQ(P()->GetNbReinjection(), 0);
}

TEST_F(ParaGene, VoltageWarningCancelPutsTheButtonBack)
{
    // Loading checks the button that matches the stored voltage without raising any warning.
    config->SetTensionAlim("24V");
    dlg.ChargeParametres(P(), config.get());
    EXPECT_TRUE(Rb("Rb24V")->isChecked());
    EXPECT_TRUE(prompt.asked.empty()); // loading warns of nothing

    // Answers are taken in order, one per question: the first switch is refused.
    prompt.answers = {PromptAnswer::Cancel};
    Rb("Rb12V")->click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "Attention le BLOC RuvioV ne fonctionnent pas en 12V");
    EXPECT_EQ(prompt.asked[0].caption, "Attention");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Warning);
    // After a Cancel the dialog re-checks the previous button, so the choice shown stays 24V.
    EXPECT_TRUE(Rb("Rb24V")->isChecked());
    EXPECT_FALSE(Rb("Rb12V")->isChecked());
    // Re-checking 24V from the code raises no second warning, so the count stays at one.
    EXPECT_EQ(prompt.asked.size(), 1u); // putting the button back asks nothing
    dlg.SauveParametres(P(), config.get());
    EXPECT_EQ(config->GetTensionAlim(), "24V");

    prompt.answers = {PromptAnswer::Ok};
    Rb("Rb12V")->click();
    EXPECT_TRUE(Rb("Rb12V")->isChecked());
    // TensionAlim() reports the checked button; the configuration changes only when
    // SauveParametres runs.
    EXPECT_EQ(dlg.TensionAlim(), QStringLiteral("12V"));
    EXPECT_EQ(config->GetTensionAlim(), "24V"); // not before SauveParametres
    dlg.SauveParametres(P(), config.get());
    EXPECT_EQ(config->GetTensionAlim(), "12V");

    prompt.answers = {PromptAnswer::Ok};
    // Switching back to 24V warns too, with its own text.
    Rb("Rb24V")->click();
    EXPECT_EQ(prompt.asked.back().text, "Attention le BLOC HALVEK ne fonctionnent pas en 24V");
    EXPECT_EQ(dlg.TensionAlim(), QStringLiteral("24V"));
}

TEST_F(ParaGene, UnknownSupplyShows24VAndIsKeptUnlessConfirmed)
{
    // An empty supply value matches neither button, and 24V is checked in its place.
    config->SetTensionAlim("");
    dlg.ChargeParametres(P(), config.get());
    EXPECT_TRUE(Rb("Rb24V")->isChecked());
    prompt.answers = {PromptAnswer::Cancel};
    Rb("Rb12V")->click();
    EXPECT_TRUE(Rb("Rb24V")->isChecked());
    dlg.SauveParametres(P(), config.get());
    // Since no switch was confirmed, saving leaves the empty value as it is rather than writing
    // the 24V the buttons show.
    EXPECT_EQ(config->GetTensionAlim(), "");

    config->SetTensionAlim("12V");
    dlg.ChargeParametres(P(), config.get());
    EXPECT_TRUE(Rb("Rb12V")->isChecked());
    // Loading 12V checks it silently; the only question asked is still the one from the cancelled
    // click.
    EXPECT_EQ(prompt.asked.size(), 1u);
}

} // namespace

// Every caption of the dialog must be readable in full: a label wider than its group is
// cut at the group's border, and one taller than its own box loses its last lines.
TEST_F(ParaGene, EveryLabelFitsInsideItsGroup)
{
    config->SetTensionAlim("12V");
    P()->SetTempoVeille(2939);
    dlg.ChargeParametres(P(), config.get());
    for (QLabel* l : dlg.findChildren<QLabel*>()) {
        // The logo is a picture, not a caption, so its size is not measured here.
        if (l->objectName() == QStringLiteral("ImLogo"))
            continue;
        // geometry() is in the parent's coordinates and rect() starts at 0,0, so comparing right
        // and bottom edges checks that the label lies inside its group.
        const QRect boite = l->geometry();
        const QRect groupe = l->parentWidget()->rect();
        EXPECT_LE(boite.right(), groupe.right()) << l->objectName().toStdString();
        EXPECT_LE(boite.bottom(), groupe.bottom()) << l->objectName().toStdString();
        // A wrapping label needs the height its text takes at the label's width; a single-line
        // label needs its hinted width.
        if (l->wordWrap())
            EXPECT_LE(l->heightForWidth(boite.width()), boite.height()) << l->objectName().toStdString();
        else
            EXPECT_LE(l->sizeHint().width(), boite.width()) << l->objectName().toStdString();
    }
    // the time-out slider and its value come below its caption, whatever its height
    const auto* texte = dlg.findChild<QLabel*>(QStringLiteral("LblTxtTimeOutLockArret"));
    const auto* curseur = dlg.findChild<QSlider*>(QStringLiteral("SliderTimeOutLockArret"));
    // The slider's top must be at or below the caption's bottom edge, even when the caption wraps
    // onto more lines.
    EXPECT_GE(curseur->y(), texte->geometry().bottom());
}

// Shown on a one-digit count, the counters must still show a whole "98" or "255" once the
// user moves their sliders.
TEST_F(ParaGene, CounterLabelsShowTheirWholeValueAtEverySliderPosition)
{
    // One-digit counts make the labels first laid out around short text, before the sliders widen
    // it.
    P()->SetNbReinjection(3);
    P()->SetNbCourtCircuit(3);
    P()->SetNbChargeOuverte(5);
    dlg.ChargeParametres(P(), config.get());
    dlg.show();
    // The test waits until the window is shown, so the widths below come from a laid-out window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    for (const char* nom : {"NbPbCom", "NbPbTherm", "NbPbChouv"}) {
        auto* curseur = dlg.findChild<QSlider*>(QStringLiteral("Slider") + QString::fromLatin1(nom));
        auto* valeur = dlg.findChild<QLabel*>(QStringLiteral("LblValue") + QString::fromLatin1(nom));
        // 98 and 255 are the wide texts; the later 0 and 100 check that the label still follows
        // the slider after them.
        for (int v : {98, 255, 0, 100}) {
            curseur->setValue(v);
            EXPECT_EQ(valeur->text(), QString::number(v)) << nom;
            // A label at least as wide as its size hint shows every digit.
            EXPECT_GE(valeur->width(), valeur->sizeHint().width()) << nom << " at " << v;
            EXPECT_LE(valeur->geometry().right(), valeur->parentWidget()->rect().right()) << nom;
        }
    }
}
