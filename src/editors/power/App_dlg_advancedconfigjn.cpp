/*
 * Builds the night-mode dialog from three groups side by side. The first is a TPartieNuit for the
 * Power outputs. The other two are identical M_Power groups, one for day and one for night. Each
 * M_Power group has a slider from 1 to 8 and a drawn waveform of one 8 ms period whose high part
 * shows the chosen duty. Moving a slider redraws only its own waveform. SetParametres loads all
 * values without firing the slider slots and then redraws. GetParametres reads the values back as
 * bytes, and OK or Cancel closes the dialog through accept or reject.
 */
#include "App_dlg_advancedconfigjn.h"

#include "App_dlg_configjn.h"
#include "Widgets.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

namespace {

// Pixel frame of every waveform inside its group: the period runs from x 37 to 247 (210 pixels),
// the high level is at y 30 and the low level at y 80.
constexpr int kGauche = 37, kDroite = 247, kHaut = 30, kBas = 80;

// The shape is filled and outlined in one colour, and callers give it a 1 or 2 pixel wide geometry
// so that it draws as a line.
TShape* Ligne(QWidget* parent, const QString& nom, const QColor& c)
{
    auto* s = new TShape(parent);
    s->setObjectName(nom);
    s->SetPen(c, 1);
    s->SetBrush(c);
    return s;
}

} // namespace

TDlg_AdvancedConfigJn::TDlg_AdvancedConfigJn(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TDlg_AdvancedConfigJn"));
    setFixedSize(916, 277);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    GrpBox_PowNuit = new QGroupBox(this);
    GrpBox_PowNuit->setObjectName(QStringLiteral("GrpBox_PowNuit"));
    GrpBox_PowNuit->setGeometry(5, 10, 296, 241);
    nuit_ = new TPartieNuit(GrpBox_PowNuit, QStringLiteral("ShpPowNuit"), 30, 35, 130, 10, 185);
    // Groups sit at x 5, 310 and 615, each 296 pixels wide, so they do not overlap.
    ConstruitMPower(jour_, QStringLiteral("Jour"), 310);
    ConstruitMPower(nuitMPow_, QStringLiteral("Nuit"), 615);
    // The logo and buttons are created here, which must happen before the connects below use BtnOk
    // and BtnCancel.
    PrepareBoutonsNuit(this, ImLogo, BtnOk, BtnCancel, QPoint(480, 216), QPoint(800, 222), QPoint(864, 222));
    connect(BtnOk, &QToolButton::clicked, this, &TDlg_AdvancedConfigJn::BtnOkClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TDlg_AdvancedConfigJn::BtnCancelClick);
    connect(jour_.Slider, &QSlider::valueChanged, this, &TDlg_AdvancedConfigJn::SliderMPowJourChange);
    connect(nuitMPow_.Slider, &QSlider::valueChanged, this, &TDlg_AdvancedConfigJn::SliderMPowNuitChange);
    // The sliders were set to 1 before their signals were connected, so these calls draw the first
    // waveforms.
    Dessine(jour_);
    Dessine(nuitMPow_);
    // Centres the dialog on the primary screen's free area; with no screen it stays where Qt puts
    // it.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TDlg_AdvancedConfigJn::ConstruitMPower(MPower& m, const QString& nom, int x)
{
    m.Groupe = new QGroupBox(this);
    m.Groupe->setObjectName(QStringLiteral("GrpBox_MPow") + nom);
    m.Groupe->setGeometry(x, 10, 296, 201);
    QWidget* g = m.Groupe;
    // Red markers one pixel outside each end of the period, reaching 5 pixels above the high level
    // and 5 below the low level (height 60).
    Ligne(g, QStringLiteral("ShpMPow") + nom + QStringLiteral("Debut"), Qt::red)->setGeometry(kGauche - 1, kHaut - 5, 1, kBas - kHaut + 10);
    Ligne(g, QStringLiteral("ShpMPow") + nom + QStringLiteral("Fin"), Qt::red)->setGeometry(kDroite + 2, kHaut - 5, 1, kBas - kHaut + 10);
    m.TOn = Ligne(g, QStringLiteral("ShpMPow") + nom + QStringLiteral("TOn"), Qt::black);
    m.Edge = Ligne(g, QStringLiteral("ShpMPow") + nom + QStringLiteral("Edge"), Qt::black);
    m.TOff = Ligne(g, QStringLiteral("ShpMPow") + nom + QStringLiteral("TOff"), Qt::black);
    m.Edge2 = Ligne(g, QStringLiteral("ShpMPow") + nom + QStringLiteral("Edge2"), Qt::black);
    // Edge2 never moves; Dessine only hides or shows it.
    m.Edge2->setGeometry(kDroite, kHaut, 2, kBas - kHaut + 2);
    auto* periode = new QLabel(QStringLiteral("8ms"), g);
    periode->setObjectName(QStringLiteral("LblPeriodeMPow") + nom);
    periode->setGeometry(kGauche, kBas + 7, kDroite - kGauche + 1, 16);
    periode->setAlignment(Qt::AlignCenter);
    auto* fleche = new QLabel(QStringLiteral("<------------------------------------------------->"), g);
    fleche->setObjectName(QStringLiteral("LblFlecheMPow") + nom);
    fleche->setGeometry(kGauche, kBas + 20, kDroite - kGauche + 1, 14);
    fleche->setAlignment(Qt::AlignCenter);
    QPalette rouge = fleche->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    fleche->setPalette(rouge);
    m.LblRappCycl = new QLabel(g);
    m.LblRappCycl->setObjectName(QStringLiteral("LblRappCycl") + nom);
    m.LblRappCycl->setGeometry(20, 127, 200, 16);
    m.Slider = new QSlider(Qt::Horizontal, g);
    m.Slider->setObjectName(QStringLiteral("SliderMPow") + nom);
    m.Slider->setGeometry(10, 145, 276, 31);
    // Values count eighths of the period: 1 is 12.5% and 8 is 100%, matching the tick captions
    // below.
    m.Slider->setRange(1, 8);
    m.Slider->setSingleStep(1);
    m.Slider->setPageStep(1);
    m.Slider->setTickPosition(QSlider::TicksBelow);
    m.Slider->setValue(1);
    static const char* const kTicks[] = {"12,5%", "25%", "37,5%", "50%", "62,5%", "75%", "87,5%", "100%"};
    // Left ends of the eight captions, 37 pixels apart except the last gap of 38.
    static const int kX[] = {5, 42, 79, 116, 153, 190, 227, 265};
    for (int i = 0; i < 8; ++i) {
        auto* t = new QLabel(QString::fromLatin1(kTicks[i]), g);
        t->setObjectName(QStringLiteral("LblTick%1_%2").arg(nom).arg(i + 1));
        // Centred on its 29-pixel place, a little wider so "12,5%" is never cut.
        t->setGeometry(kX[i] - 4, 175, 37, 16);
        t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

void TDlg_AdvancedConfigJn::Dessine(MPower& m)
{
    const int valeur = m.Slider->value();
    const int max = m.Slider->maximum();
    // At 100% the line stays high for the whole period, so the falling edge, the low part and the
    // end edge are hidden.
    if (valeur >= max) {
        m.TOn->setGeometry(kGauche, kHaut, kDroite - kGauche, 2);
        m.Edge->hide();
        m.TOff->hide();
        m.Edge2->hide();
        return;
    }
    const float r = static_cast<float>(valeur) / static_cast<float>(max);
    // For value 3: r = 0.375 and x = 0.375 × 210 + 37 = 115.75, truncated to 115. The high part is
    // then 78 pixels wide, the edge sits at 115 and the low part is 132 pixels wide.
    const int x = static_cast<int>(r * (kDroite - kGauche) + kGauche);
    m.TOn->setGeometry(kGauche, kHaut, x - kGauche, 2);
    m.Edge->setGeometry(x, kHaut, 2, kBas - kHaut + 2);
    m.TOff->setGeometry(x, kBas, kDroite - x, 2);
    m.Edge->show();
    m.TOff->show();
    m.Edge2->show();
}

// The language is ignored; every text is French.
void TDlg_AdvancedConfigJn::InitTextes(int)
{
    setWindowTitle(QStringLiteral("QTR 2009 - Déf. Mode Nuit"));
    GrpBox_PowNuit->setTitle(QStringLiteral("Sorties Power (Mode NUIT) "));
    nuit_->InitTextes();
    jour_.Groupe->setTitle(QStringLiteral("Sorties M_Power (Mode JOUR)"));
    nuitMPow_.Groupe->setTitle(QStringLiteral("Sorties M_Power (Mode NUIT)"));
    jour_.LblRappCycl->setText(QStringLiteral("Rapport Cyclique "));
    nuitMPow_.LblRappCycl->setText(QStringLiteral("Rapport Cyclique "));
    TextesBoutonsNuit(ImLogo, BtnOk, BtnCancel);
}

void TDlg_AdvancedConfigJn::SetParametres(unsigned char periode, unsigned char tOn, unsigned char ratioJour,
                                          unsigned char ratioNuit)
{
    nuit_->SetModeNuit(periode, tOn);
    {
        // Blocking valueChanged stops each slot from redrawing halfway through; both waveforms are
        // drawn once below. QSlider clamps values outside 1..8.
        const QSignalBlocker b1(jour_.Slider), b2(nuitMPow_.Slider);
        jour_.Slider->setValue(ratioJour);
        nuitMPow_.Slider->setValue(ratioNuit);
    }
    Dessine(jour_);
    Dessine(nuitMPow_);
}

void TDlg_AdvancedConfigJn::GetParametres(unsigned char& periode, unsigned char& tOn, unsigned char& ratioJour,
                                          unsigned char& ratioNuit) const
{
    nuit_->GetModeNuit(periode, tOn);
    // The slider range keeps the value between 1 and 8, so it fits a byte.
    ratioJour = static_cast<unsigned char>(jour_.Slider->value());
    ratioNuit = static_cast<unsigned char>(nuitMPow_.Slider->value());
}

void TDlg_AdvancedConfigJn::SliderMPowJourChange() { Dessine(jour_); }
void TDlg_AdvancedConfigJn::SliderMPowNuitChange() { Dessine(nuitMPow_); }
void TDlg_AdvancedConfigJn::BtnOkClick() { accept(); }
void TDlg_AdvancedConfigJn::BtnCancelClick() { reject(); }
