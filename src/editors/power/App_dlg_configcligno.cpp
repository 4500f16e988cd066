/*
 * Two identical panels edit the two flashing signals, signal 0 on the left and signal 1 on the
 * right. Each slider change calls Recalcule, which multiplies the slider values by the signal's
 * time base to get the on, off and period times, the duty cycle and the frequency, and then moves
 * the three black segments of the timing diagram. Ticking the simulation box starts that signal's
 * own QTimer at the time base interval, and each tick moves Compteur through one period of TOn +
 * TOff ticks. The caller calls SetSignal and InitTextes, runs the dialog, and then reads the
 * values back with GetSignal.
 */
#include "App_dlg_configcligno.h"

#include "Pictures.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {

// Below this time base the lamp cannot follow: the simulation is not offered.
constexpr int kTimeBaseSimulation = 8;
// The diagram box runs from x 25 to x 235, which is 210 px wide; the on level is drawn at y 25 and
// the off level at y 75.
constexpr int kDiagGauche = 25, kDiagDroite = 235, kDiagHaut = 25, kDiagBas = 75;

// A filled shape serves as a line, and the geometry it is given later makes it a horizontal bar or
// a vertical one.
TShape* Ligne(QWidget* parent, const QString& nom, const QColor& c)
{
    auto* s = new TShape(parent);
    s->setObjectName(nom);
    s->SetPen(c, 1);
    s->SetBrush(c);
    return s;
}

QLabel* Label(QWidget* parent, const QString& nom, int x, int y)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->move(x, y);
    return l;
}

QString Ms(int v)
{
    return QString::number(v) + QStringLiteral("ms");
}

} // namespace

TDlg_ConfigCligno::TDlg_ConfigCligno(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TDlg_ConfigCligno"));
    // The two 276 px group boxes placed at x 5 and x 285 fill the top of the window; the logo and
    // the buttons take the strip from y 290 down.
    setFixedSize(565, 351);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Construit also wires each slider, checkbox and timer to its panel index, so the two calls
    // build two panels that work on their own.
    Construit(0, 5);
    Construit(1, 285);

    ImLogo = new TImage(this);
    ImLogo->setObjectName(QStringLiteral("ImLogo"));
    ImLogo->setGeometry(8, 290, 169, 55);
    // The logo is drawn larger than its place: shown whole, scaled down.
    ImLogo->SetStretch(true);
    ImLogo->SetProportional(true);
    auto bouton = [this](const char* nom, int x) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(x, 296, 41, 49);
        b->setAutoRaise(true);
        b->setIconSize(QSize(32, 32));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    BtnOk = bouton("BtnOk", 448);
    BtnCancel = bouton("BtnCancel", 512);
    connect(BtnOk, &QToolButton::clicked, this, &TDlg_ConfigCligno::BtnOkClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TDlg_ConfigCligno::BtnCancelClick);
}

// Every object name in panel n ends with "S0" or "S1", so the two panels' widgets can be told
// apart.
void TDlg_ConfigCligno::Construit(int n, int x)
{
    Signal& s = s_[n];
    const QString k = QStringLiteral("S%1").arg(n);
    s.Groupe = new QGroupBox(this);
    s.Groupe->setObjectName(QStringLiteral("GrpBox") + k);
    s.Groupe->setGeometry(x, 5, 276, 281);
    QWidget* g = s.Groupe;

    // Fixed red marks of the period's ends, then the moving segments.
    Ligne(g, QStringLiteral("ShpDebut") + k, Qt::red)->setGeometry(kDiagGauche - 1, kDiagHaut - 5, 1, kDiagBas - kDiagHaut + 10);
    // Each mark sticks out 5 px above the on level and 5 px below the off level, giving a height
    // of 50 + 10 = 60.
    Ligne(g, QStringLiteral("ShpFin") + k, Qt::red)->setGeometry(kDiagDroite, kDiagHaut - 5, 1, kDiagBas - kDiagHaut + 10);
    s.TOnShape = Ligne(g, QStringLiteral("Shp") + k + QStringLiteral("TOn"), Qt::black);
    s.Edge = Ligne(g, QStringLiteral("Shp") + k + QStringLiteral("Edge"), Qt::black);
    s.TOffShape = Ligne(g, QStringLiteral("Shp") + k + QStringLiteral("TOff"), Qt::black);

    s.Periode = new QLabel(g);
    s.Periode->setObjectName(QStringLiteral("LblPeriode") + k + QStringLiteral("Value"));
    s.Periode->setGeometry(25, 85, 211, 16);
    s.Periode->setAlignment(Qt::AlignCenter);
    auto* fleche = new QLabel(QStringLiteral("<------------------------------------------------->"), g);
    fleche->setObjectName(QStringLiteral("LblFleche") + k);
    fleche->setGeometry(25, 97, 211, 14);
    fleche->setAlignment(Qt::AlignCenter);
    QPalette rouge = fleche->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    fleche->setPalette(rouge);

    // The range starts at 1, so neither TOn nor TOff can be 0, and it ends at 255, so the value
    // fits the unsigned char that GetSignal returns.
    auto slider = [&](const QString& nom, int y, int valeur) {
        auto* sl = new QSlider(Qt::Horizontal, g);
        sl->setObjectName(nom);
        sl->setGeometry(30, y, 196, 40);
        sl->setRange(1, 255);
        sl->setSingleStep(1);
        sl->setPageStep(1);
        sl->setValue(valeur);
        // Every value change, including one made by setValue in code, triggers Recalcule for this
        // panel.
        connect(sl, &QSlider::valueChanged, this, [this, n] { Recalcule(n); });
        return sl;
    };
    // TOn starts at 10 and TOff at 1 until SetSignal loads the stored values.
    s.SliderTOn = slider(QStringLiteral("SliderTOn") + k, 115, 10);
    s.SliderTOff = slider(QStringLiteral("SliderTOff") + k, 160, 1);
    s.LblTOn = Label(g, QStringLiteral("LblTOn") + k, 4, 127);
    s.LblTOff = Label(g, QStringLiteral("LblTOff") + k, 4, 172);
    s.TOnValue = Label(g, QStringLiteral("TOn") + k + QStringLiteral("Value"), 226, 125);
    s.TOffValue = Label(g, QStringLiteral("TOff") + k + QStringLiteral("Value"), 226, 170);
    s.LblTimeBase = Label(g, QStringLiteral("LblTimeBase") + k, 15, 215);
    s.TimeBaseValue = Label(g, QStringLiteral("LblTimeBase") + k + QStringLiteral("Value"), 100, 215);
    s.LblRappCycl = Label(g, QStringLiteral("LblRappCycl") + k, 15, 235);
    s.RappCyclValue = Label(g, QStringLiteral("LblRappCycl") + k + QStringLiteral("Value"), 100, 235);
    s.LblFreq = Label(g, QStringLiteral("LblFreq") + k, 15, 255);
    s.FreqValue = Label(g, QStringLiteral("LblFreq") + k + QStringLiteral("Value"), 100, 255);
    for (QLabel* l : {s.TOnValue, s.TOffValue, s.TimeBaseValue, s.RappCyclValue, s.FreqValue})
        l->resize(80, 16);

    s.ChkSimu = new QCheckBox(QStringLiteral("Simulation"), g);
    s.ChkSimu->setObjectName(QStringLiteral("ChkSimu") + k);
    s.ChkSimu->setGeometry(180, 210, 90, 20);
    connect(s.ChkSimu, &QCheckBox::toggled, this, [this, n](bool on) { Simulation(n, on); });
    s.Lampe = new TShape(g, TShape::Kind::Circle);
    s.Lampe->setObjectName(QStringLiteral("ShapeSimu") + k);
    s.Lampe->setGeometry(200, 235, 31, 31);
    s.Timer = new QTimer(this);
    s.Timer->setObjectName(QStringLiteral("Timer") + k);
    connect(s.Timer, &QTimer::timeout, this, [this, n] { Tick(n); });
    // With the time base still 0, the Recalcule that follows shows "0ms", "0%" and "0Hz" and draws
    // only the off segment, until SetSignal gives a real time base.
    Lampe(n, false);
    s.TimeBase = 0;
    Recalcule(n);
}

void TDlg_ConfigCligno::InitTextes(int)
{
    setWindowTitle(QStringLiteral("QTR 2009 - Définition des signaux de clignotement"));
    for (int n = 0; n < 2; ++n) {
        Signal& s = s_[n];
        s.Groupe->setTitle(QStringLiteral("Signal %1 ").arg(n));
        s.LblTOn->setText(QStringLiteral("TOn"));
        s.LblTOff->setText(QStringLiteral("TOff"));
        s.LblTimeBase->setText(QStringLiteral("Base de temps :"));
        s.LblRappCycl->setText(QStringLiteral("Rapport Cyclique :"));
        s.LblFreq->setText(QStringLiteral("Fréquence :"));
        // Each caption is sized to its text first, and its value label is then placed 5 px to its
        // right, so the values follow whatever width the captions take.
        for (auto [caption, valeur] : {std::pair{s.LblTimeBase, s.TimeBaseValue}, std::pair{s.LblRappCycl, s.RappCyclValue},
                                       std::pair{s.LblFreq, s.FreqValue}}) {
            caption->adjustSize();
            valeur->move(caption->x() + caption->width() + 5, valeur->y());
        }
        s.LblTOn->adjustSize();
        s.LblTOff->adjustSize();
    }
    BtnOk->setToolTip(QStringLiteral("Ok"));
    BtnCancel->setToolTip(QStringLiteral("Annuler"));
    BtnOk->setIcon(QIcon(LoadProgramPicture("Images\\Icons\\Ok.bmp")));
    BtnCancel->setIcon(QIcon(LoadProgramPicture("Images\\Icons\\Cancel.bmp")));
    ImLogo->SetPicture(LoadProgramPicture("Images\\Environment\\Korvane.bmp"));
}

void TDlg_ConfigCligno::SetSignal(unsigned char signal, unsigned short timeBase, unsigned char tOn, unsigned char tOff)
{
    const int n = signal == 0 ? 0 : 1;
    Signal& s = s_[n];
    s.TimeBase = timeBase;
    // The interval is stored even when the timer is stopped; Simulation starts the timer with the
    // same time base again.
    s.Timer->setInterval(timeBase);
    s.TimeBaseValue->setText(Ms(timeBase));
    s.TimeBaseValue->adjustSize();
    {
        // Without the blockers, each of the two setValue calls would run Recalcule on its own; the
        // single Recalcule below runs once both values are in place.
        const QSignalBlocker b1(s.SliderTOn), b2(s.SliderTOff);
        s.SliderTOn->setValue(tOn);
        s.SliderTOff->setValue(tOff);
    }
    if (timeBase < kTimeBaseSimulation)
        s.ChkSimu->setEnabled(false);
    Recalcule(n);
}

void TDlg_ConfigCligno::GetSignal(unsigned char signal, unsigned char& tOn, unsigned char& tOff) const
{
    const Signal& s = s_[signal == 0 ? 0 : 1];
    tOn = static_cast<unsigned char>(s.SliderTOn->value());
    tOff = static_cast<unsigned char>(s.SliderTOff->value());
}

QString TDlg_ConfigCligno::Tronque(float valeur, int decimales)
{
    QString t = QString::number(static_cast<double>(valeur), 'g', 15);
    if (t.contains(QLatin1Char('e')))
        t = QString::number(static_cast<double>(valeur), 'f', 15);
    // The same comma whatever the user's locale, so every screen reads alike.
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    const int virgule = t.indexOf(QLatin1Char(','));
    if (virgule >= 0)
        t.truncate(virgule + 1 + decimales);
    return t;
}

// Worked example with time base 10, TOn 10 and TOff 1: on is 100 ms, off is 10 ms and the period
// is 110 ms. The duty cycle is 90.909, shown as "90,9%", and the frequency is 1 / 0.110 = 9.0909,
// shown as "9,090Hz". The edge lands at x = 0.909 × 210 + 25 = 215.9, which is cut to 215.
void TDlg_ConfigCligno::Recalcule(int n)
{
    Signal& s = s_[n];
    // The largest product is 255 × 65535, about 16.7 million, which fits in an int.
    const int onTime = s.SliderTOn->value() * s.TimeBase;
    const int offTime = s.SliderTOff->value() * s.TimeBase;
    const int periode = onTime + offTime;
    s.TOnValue->setText(Ms(onTime));
    s.TOffValue->setText(Ms(offTime));
    s.Periode->setText(Ms(periode));
    // A time base of 0 gives no period: nothing to divide by, the diagram stays flat.
    float rapport = 0;
    if (periode > 0) {
        rapport = static_cast<float>(static_cast<double>(onTime) / periode * 100.0);
        // The period is in milliseconds, so multiplying by 0.001 turns it into seconds before
        // taking the reciprocal.
        const float frequence = static_cast<float>(1.0 / (periode * 0.001));
        s.RappCyclValue->setText(Tronque(rapport, 1) + QStringLiteral("%"));
        s.FreqValue->setText(Tronque(frequence, 3) + QStringLiteral("Hz"));
    } else {
        s.RappCyclValue->setText(QStringLiteral("0%"));
        s.FreqValue->setText(QStringLiteral("0Hz"));
    }
    s.RappCyclValue->adjustSize();
    s.FreqValue->adjustSize();
    // Because the duty cycle lies between 0 and 100, x always falls between kDiagGauche and
    // kDiagDroite; a 0 % duty cycle puts the edge on the left mark.
    const int x = static_cast<int>(rapport * 0.01 * (kDiagDroite - kDiagGauche) + kDiagGauche);
    s.TOnShape->setGeometry(kDiagGauche, kDiagHaut, x - kDiagGauche, 2);
    // A segment with no width is hidden rather than drawn with zero size.
    s.TOnShape->setVisible(x > kDiagGauche);
    s.Edge->setGeometry(x, kDiagHaut, 2, kDiagBas - kDiagHaut + 2);
    s.TOffShape->setGeometry(x, kDiagBas, kDiagDroite - x, 2);
    s.TOffShape->setVisible(x < kDiagDroite);
}

// Each named slot only forwards to the shared helper with its fixed panel index.
void TDlg_ConfigCligno::SliderS0Change() { Recalcule(0); }
void TDlg_ConfigCligno::SliderS1Change() { Recalcule(1); }
void TDlg_ConfigCligno::ChkSimuS0Click(bool coche) { Simulation(0, coche); }
void TDlg_ConfigCligno::ChkSimuS1Click(bool coche) { Simulation(1, coche); }
void TDlg_ConfigCligno::TimerS0Timer() { Tick(0); }
void TDlg_ConfigCligno::TimerS1Timer() { Tick(1); }

// Compteur is reset before the start, so every run begins with the lamp on. Unticking the box, or
// a time base under the limit, stops the timer and leaves the lamp off.
void TDlg_ConfigCligno::Simulation(int n, bool coche)
{
    Signal& s = s_[n];
    if (coche && s.TimeBase >= kTimeBaseSimulation) {
        s.Compteur = 0;
        s.Timer->start(s.TimeBase);
    } else {
        s.Timer->stop();
        Lampe(n, false);
    }
}

// With TOn 3 and TOff 2, ticks 0, 1 and 2 light the lamp, ticks 3 and 4 turn it off, and the count
// then wraps to 0. The sliders are read on every tick, so changing them acts at once. A count
// already past a shortened period wraps on the next tick.
void TDlg_ConfigCligno::Tick(int n)
{
    Signal& s = s_[n];
    Lampe(n, s.Compteur < s.SliderTOn->value());
    ++s.Compteur;
    if (s.Compteur >= s.SliderTOn->value() + s.SliderTOff->value())
        s.Compteur = 0;
}

// On, the lamp is filled orange with a pen of width 0; off, it is a silver ring 3 px wide with an
// empty brush.
void TDlg_ConfigCligno::Lampe(int n, bool allumee)
{
    TShape* l = s_[n].Lampe;
    if (allumee) {
        l->SetPen(QColor(255, 128, 0), 0);
        l->SetBrush(QColor(255, 128, 0));
    } else {
        l->SetPen(QColor(192, 192, 192), 3);
        l->SetBrush(QColor());
    }
}

void TDlg_ConfigCligno::BtnOkClick() { accept(); }
void TDlg_ConfigCligno::BtnCancelClick() { reject(); }
