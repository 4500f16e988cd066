/*
 * Builds the night-mode widgets and keeps them consistent. TPartieNuit draws a pulse diagram above
 * a frequency group and a duty group. BtnClick limits which duties each frequency allows, then
 * redraws the diagram from the chosen duty. SetModeNuit maps a period and an on-time to buttons,
 * and GetModeNuit maps them back, so the two must stay in step. TDlg_ConfigJn places one
 * TPartieNuit with the shared logo and the OK and Cancel buttons, and its group titles, icons and
 * logo are only filled once InitTextes runs.
 */
#include "App_dlg_configjn.h"

#include "Pictures.h"
#include "Widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace {

// kGauche and kDroite are the x of the diagram's start and end, so the full period spans 210 px.
constexpr int kGauche = 37, kDroite = 247, kEcart = 50; // low level 50 px under the high one

// Filled segment of colour c with a 1 px pen and no geometry; the caller places it.
TShape* Ligne(QWidget* parent, const QString& nom, const QColor& c)
{
    auto* s = new TShape(parent);
    s->setObjectName(nom);
    s->SetPen(c, 1);
    s->SetBrush(c);
    return s;
}

// Radio button at x inside its group at a fixed y of 18; buttons sharing a parent are
// auto-exclusive, so frequency and duty choices stay independent of each other.
QRadioButton* Radio(QWidget* parent, const char* nom, const char* texte, int x)
{
    auto* b = new QRadioButton(QString::fromUtf8(texte), parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(x, 18, 55, 20);
    return b;
}

} // namespace

TPartieNuit::TPartieNuit(QWidget* parent, const QString& prefixe, int haut, int fx, int fy, int rx, int ry)
    : QObject(parent), haut_(haut)
{
    // The red bounds sit just left of kGauche and at kDroite, from 5 px above the high level to 5
    // px below the low one (kEcart + 10 tall).
    Ligne(parent, prefixe + QStringLiteral("Debut"), Qt::red)->setGeometry(kGauche - 1, haut - 5, 1, kEcart + 10);
    Ligne(parent, prefixe + QStringLiteral("Fin"), Qt::red)->setGeometry(kDroite, haut - 5, 1, kEcart + 10);
    // The three black segments get their geometry at the end of the constructor and again on every
    // BtnClick.
    ShpTOn = Ligne(parent, prefixe + QStringLiteral("TOn"), Qt::black);
    ShpEdge = Ligne(parent, prefixe + QStringLiteral("Edge"), Qt::black);
    ShpTOff = Ligne(parent, prefixe + QStringLiteral("TOff"), Qt::black);

    LblPeriodeValue = new QLabel(parent);
    LblPeriodeValue->setObjectName(QStringLiteral("LblPeriodeValue"));
    // Period value, centred under the low level across the diagram's 211 px width, with the red
    // arrow below it.
    LblPeriodeValue->setGeometry(kGauche, haut + kEcart + 7, kDroite - kGauche + 1, 16);
    LblPeriodeValue->setAlignment(Qt::AlignCenter);
    auto* fleche = new QLabel(QStringLiteral("<------------------------------------------------->"), parent);
    fleche->setObjectName(QStringLiteral("LblFlecheNuit"));
    fleche->setGeometry(kGauche, haut + kEcart + 20, kDroite - kGauche + 1, 14);
    fleche->setAlignment(Qt::AlignCenter);
    QPalette rouge = fleche->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    fleche->setPalette(rouge);

    GrpBoxFreq = new QGroupBox(parent);
    GrpBoxFreq->setObjectName(QStringLiteral("GrpBoxFreq"));
    GrpBoxFreq->setGeometry(fx, fy, 216, 46);
    BtnFreq16ms = Radio(GrpBoxFreq, "BtnFreq16ms", "62,5Hz", 20);
    BtnFreq12ms = Radio(GrpBoxFreq, "BtnFreq12ms", "83,3Hz", 85);
    BtnFreq8ms = Radio(GrpBoxFreq, "BtnFreq8ms", "125Hz", 150);
    GrpBoxRappCyclique = new QGroupBox(parent);
    GrpBoxRappCyclique->setObjectName(QStringLiteral("GrpBoxRappCyclique"));
    GrpBoxRappCyclique->setGeometry(rx, ry, 276, 46);
    Btn25pc = Radio(GrpBoxRappCyclique, "Btn25pc", "25%", 5);
    Btn33pc = Radio(GrpBoxRappCyclique, "Btn33pc", "33%", 60);
    Btn50pc = Radio(GrpBoxRappCyclique, "Btn50pc", "50%", 115);
    Btn66pc = Radio(GrpBoxRappCyclique, "Btn66pc", "66%", 170);
    Btn75pc = Radio(GrpBoxRappCyclique, "Btn75pc", "75%", 225);
    // Both the newly checked button and the one it unchecks emit toggled, so a click can run
    // BtnClick more than once; each run recomputes everything from the current checks.
    for (QRadioButton* b : {BtnFreq16ms, BtnFreq12ms, BtnFreq8ms, Btn25pc, Btn33pc, Btn50pc, Btn66pc, Btn75pc})
        connect(b, &QRadioButton::toggled, this, [this] { BtnClick(); });
    // Until BtnClick runs, the diagram shows a zero-length high segment with the edge at the start
    // and a low level over the whole width.
    ShpTOn->setGeometry(kGauche, haut, 0, 2);
    ShpEdge->setGeometry(kGauche, haut, 2, kEcart + 2);
    ShpTOff->setGeometry(kGauche, haut + kEcart, kDroite - kGauche, 2);
}

void TPartieNuit::InitTextes()
{
    GrpBoxFreq->setTitle(QStringLiteral("Fréquence "));
    GrpBoxRappCyclique->setTitle(QStringLiteral("Rapport Cyclique "));
}

void TPartieNuit::BtnClick()
{
    // Setting a button runs this rule again; the outer run finishes the work.
    if (enCours_)
        return;
    enCours_ = true;
    // 16 ms is the default, kept when neither 8 ms nor 12 ms is checked, including when no
    // frequency is checked yet.
    int periode = 16;
    if (BtnFreq8ms->isChecked()) {
        for (QRadioButton* b : {Btn25pc, Btn33pc, Btn66pc, Btn75pc})
            b->setEnabled(false);
        Btn50pc->setEnabled(true);
        Btn50pc->setChecked(true);
        periode = 8;
    } else if (BtnFreq12ms->isChecked()) {
        // At 12 ms only 33% or 66% is allowed, and 33% is chosen when neither is checked; checking
        // it unchecks a now-disabled duty.
        Btn33pc->setEnabled(true);
        Btn66pc->setEnabled(true);
        for (QRadioButton* b : {Btn25pc, Btn50pc, Btn75pc})
            b->setEnabled(false);
        if (!Btn33pc->isChecked() && !Btn66pc->isChecked())
            Btn33pc->setChecked(true);
        periode = 12;
    } else {
        // At 16 ms only 25%, 50% or 75% is allowed, with 50% as the fallback.
        for (QRadioButton* b : {Btn25pc, Btn50pc, Btn75pc})
            b->setEnabled(true);
        Btn33pc->setEnabled(false);
        Btn66pc->setEnabled(false);
        if (!Btn25pc->isChecked() && !Btn50pc->isChecked() && !Btn75pc->isChecked())
            Btn50pc->setChecked(true);
    }
    LblPeriodeValue->setText(QString::number(periode) + QStringLiteral("ms"));
    // 50 also covers the case where no duty button is checked.
    int rapport = 50;
    if (Btn25pc->isChecked())
        rapport = 25;
    else if (Btn33pc->isChecked())
        rapport = 33;
    else if (Btn66pc->isChecked())
        rapport = 66;
    else if (Btn75pc->isChecked())
        rapport = 75;
    // The edge x is the duty fraction of the 210 px width, truncated: 33% gives 0.33 × 210 + 37 =
    // 106.3, so 106, with a high segment 69 px wide and a low one 141 px wide.
    const int x = static_cast<int>(rapport * 0.01 * (kDroite - kGauche) + kGauche);
    ShpTOn->setGeometry(kGauche, haut_, x - kGauche, 2);
    ShpEdge->setGeometry(x, haut_, 2, kEcart + 2);
    ShpTOff->setGeometry(x, haut_ + kEcart, kDroite - x, 2);
    // Cleared only at the end, so the toggles fired by the setChecked calls above return at once.
    enCours_ = false;
}

// Any period other than 8 or 12 is taken as 16 ms. An on-time that matches no listed case leaves
// the duty buttons as they are, and BtnClick then keeps a still-allowed checked duty or falls back
// to its default.
void TPartieNuit::SetModeNuit(unsigned char periode, unsigned char tOn)
{
    if (periode == 8) {
        BtnFreq8ms->setChecked(true);
    } else if (periode == 12) {
        BtnFreq12ms->setChecked(true);
        if (tOn == 8)
            Btn66pc->setChecked(true);
    } else {
        BtnFreq16ms->setChecked(true);
        if (tOn == 4)
            Btn25pc->setChecked(true);
        if (tOn == 12)
            Btn75pc->setChecked(true);
    }
    // setChecked on a button that is already checked emits nothing, so this call makes sure the
    // rule and the diagram are applied.
    BtnClick();
}

// On-time in ms is the period times the duty: 16 ms gives 4, 8 or 12 for 25, 50 or 75%, 12 ms
// gives 4 or 8 for 33 or 66%, and 8 ms gives 4.
void TPartieNuit::GetModeNuit(unsigned char& periode, unsigned char& tOn) const
{
    if (BtnFreq16ms->isChecked()) {
        periode = 16;
        tOn = Btn25pc->isChecked() ? 4 : Btn75pc->isChecked() ? 12 : 8;
    } else if (BtnFreq12ms->isChecked()) {
        periode = 12;
        tOn = Btn66pc->isChecked() ? 8 : 4;
    } else {
        // Reached when neither 16 ms nor 12 ms is checked.
        periode = 8;
        tOn = 4;
    }
}

// Creates the logo and the two glyph buttons and returns them through the references; each dialog
// passes its own positions.
void PrepareBoutonsNuit(QDialog* dialogue, TImage*& logo, QToolButton*& ok, QToolButton*& annuler,
                        QPoint posLogo, QPoint posOk, QPoint posAnnuler)
{
    logo = new TImage(dialogue);
    logo->setObjectName(QStringLiteral("ImLogo"));
    logo->setGeometry(QRect(posLogo, QSize(169, 55)));
    // The logo is drawn larger than its place: shown whole, scaled down.
    logo->SetStretch(true);
    logo->SetProportional(true);
    auto bouton = [dialogue](const char* nom, QPoint p) {
        auto* b = new QToolButton(dialogue);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(QRect(p, QSize(41, 49)));
        b->setAutoRaise(true);
        b->setIconSize(QSize(32, 32));
        // The buttons never take keyboard focus when clicked.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    ok = bouton("BtnOk", posOk);
    annuler = bouton("BtnCancel", posAnnuler);
}

void TextesBoutonsNuit(TImage* logo, QToolButton* ok, QToolButton* annuler)
{
    ok->setToolTip(QStringLiteral("Ok"));
    annuler->setToolTip(QStringLiteral("Annuler"));
    ok->setIcon(QIcon(LoadProgramPicture("Images\\Icons\\Ok.bmp")));
    annuler->setIcon(QIcon(LoadProgramPicture("Images\\Icons\\Cancel.bmp")));
    logo->SetPicture(LoadProgramPicture("Images\\Environment\\Korvane.bmp"));
}

// With CustomizeWindowHint, only the title, system menu and close button are shown: there is no
// minimise or maximise button.
TDlg_ConfigJn::TDlg_ConfigJn(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TDlg_ConfigJn"));
    setFixedSize(286, 290);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // High level at y 15, frequency group at (35, 115) and duty group at (5, 170).
    nuit_ = new TPartieNuit(this, QStringLiteral("ShpS0"), 15, 35, 115, 5, 170);
    PrepareBoutonsNuit(this, ImLogo, BtnOk, BtnCancel, QPoint(8, 227), QPoint(189, 233), QPoint(237, 233));
    connect(BtnOk, &QToolButton::clicked, this, &TDlg_ConfigJn::BtnOkClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TDlg_ConfigJn::BtnCancelClick);
}

// The language is ignored: every text is French.
void TDlg_ConfigJn::InitTextes(int)
{
    setWindowTitle(QStringLiteral("QTR 2009 - Déf. Mode Nuit"));
    nuit_->InitTextes();
    TextesBoutonsNuit(ImLogo, BtnOk, BtnCancel);
}

void TDlg_ConfigJn::SetModeNuit(unsigned char periode, unsigned char tOn) { nuit_->SetModeNuit(periode, tOn); }
void TDlg_ConfigJn::GetModeNuit(unsigned char& periode, unsigned char& tOn) const { nuit_->GetModeNuit(periode, tOn); }
// The chosen mode stays in the buttons, to be read back with GetModeNuit.
void TDlg_ConfigJn::BtnOkClick() { accept(); }
void TDlg_ConfigJn::BtnCancelClick() { reject(); }
