/*
 * Builds and runs the general-parameters dialog: six sliders for fault counts and delays, each
 * echoed by a value label, and two radio buttons for the supply voltage. ChargeParametres fills
 * the sliders from the model and runs each echo. SauveParametres reads them back, converting the
 * stop time-out between the model's milliseconds and the slider's seconds. InitTextes must run
 * after construction to set captions, place the value labels beside their captions and load the
 * pictures. A change of supply goes through a confirmation prompt; two guard flags keep buttons
 * checked by code from prompting, and tension_ holds the supply that will be saved.
 */
#include "Dlg_ParaGene.h"

#include "ModelText.h"

#include "AppPictures.h"
#include "Pl_Config.h"
#include "Prompt.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>
#include <QToolButton>

#include <algorithm>

namespace {

// Creates an empty, named caption at a fixed position, with no size set; callers size it later
// with adjustSize or resize.
QLabel* Libelle(QWidget* parent, const char* nom, int x, int y)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->move(x, y);
    return l;
}

// Builds a horizontal slider from 0 to max, 24 pixels high, whose arrow and page keys both move by
// pas; ticks are drawn below every pas, and a step of 1 gets no ticks at all.
QSlider* Curseur(QWidget* parent, const char* nom, int x, int y, int w, int max, int pas)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(nom));
    s->setGeometry(x, y, w, 24);
    s->setRange(0, max);
    s->setSingleStep(pas);
    s->setPageStep(pas);
    s->setTickInterval(pas == 1 ? 0 : pas);
    s->setTickPosition(pas == 1 ? QSlider::NoTicks : QSlider::TicksBelow);
    return s;
}

// "n word" with the singular exactly for 1.
QString Partie(int n, const char* singulier, const char* pluriel)
{
    // Zero takes the plural, so Partie(0, "jour", "jours") gives "0 jours"; both words are read as
    // UTF-8.
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? singulier : pluriel);
}

} // namespace

// Lays out the three groups, the logo and the two buttons at fixed pixel positions on a window
// that cannot be resized, and connects each control to its handler; captions, icons and the final
// value-label positions are left to InitTextes.
TDlg_ParaGene::TDlg_ParaGene(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TDlg_ParaGene"));
    setFixedSize(568, 342);

    GrpTempos = new QGroupBox(this);
    GrpTempos->setObjectName(QStringLiteral("GrpTempos"));
    GrpTempos->setGeometry(8, 8, 272, 262);
    LblTxtTempoVeille = Libelle(GrpTempos, "LblTxtTempoVeille", 10, 22);
    // Standby and stop delays are in minutes, 0 to 2880 (two days), in steps of one.
    SliderTempoVeille = Curseur(GrpTempos, "SliderTempoVeille", 10, 42, 252, 2880, 1);
    LblValueTempoVeille = Libelle(GrpTempos, "LblValueTempoVeille", 14, 68);
    LblTxtTempoArret = Libelle(GrpTempos, "LblTxtTempoArret", 10, 102);
    SliderTempoArret = Curseur(GrpTempos, "SliderTempoArret", 10, 122, 252, 2880, 1);
    LblValueTempoArret = Libelle(GrpTempos, "LblValueTempoArret", 14, 148);
    // The time-out caption is longer than the group is wide: it wraps on two lines, with
    // its slider and value below them.
    LblTxtTimeOutLockArret = Libelle(GrpTempos, "LblTxtTimeOutLockArret", 10, 178);
    LblTxtTimeOutLockArret->setWordWrap(true);
    // Stop time-out in seconds, 0 to 65; the model holds it in milliseconds (see
    // ChargeParametres).
    SliderTimeOutLockArret = Curseur(GrpTempos, "SliderTimeOutLockArret", 10, 212, 252, 65, 1);
    LblValueTimeOutLockArret = Libelle(GrpTempos, "LblValueTimeOutLockArret", 14, 238);

    GrpDefauts = new QGroupBox(this);
    GrpDefauts->setObjectName(QStringLiteral("GrpDefauts"));
    GrpDefauts->setGeometry(288, 8, 272, 172);
    LblTxtNbPbCom = Libelle(GrpDefauts, "LblTxtNbPbCom", 10, 22);
    // This x is provisional: InitTextes moves the count just past its caption once the caption is
    // sized.
    LblValueNbPbCom = Libelle(GrpDefauts, "LblValueNbPbCom", 150, 22);
    // Fault counts run from 0 to 255, moving and ticked in fives.
    SliderNbPbCom = Curseur(GrpDefauts, "SliderNbPbCom", 10, 40, 252, 255, 5);
    LblTxtNbPbTherm = Libelle(GrpDefauts, "LblTxtNbPbTherm", 10, 72);
    LblValueNbPbTherm = Libelle(GrpDefauts, "LblValueNbPbTherm", 150, 72);
    SliderNbPbTherm = Curseur(GrpDefauts, "SliderNbPbTherm", 10, 90, 252, 255, 5);
    LblTxtNbPbChouv = Libelle(GrpDefauts, "LblTxtNbPbChouv", 10, 122);
    LblValueNbPbChouv = Libelle(GrpDefauts, "LblValueNbPbChouv", 150, 122);
    SliderNbPbChouv = Curseur(GrpDefauts, "SliderNbPbChouv", 10, 140, 252, 255, 5);

    GrpTension = new QGroupBox(this);
    GrpTension->setObjectName(QStringLiteral("TensionAlim"));
    GrpTension->setGeometry(288, 188, 272, 56);
    Rb12V = new QRadioButton(GrpTension);
    Rb12V->setObjectName(QStringLiteral("Rb12V"));
    Rb12V->setGeometry(30, 24, 80, 20);
    Rb24V = new QRadioButton(GrpTension);
    Rb24V->setObjectName(QStringLiteral("Rb24V"));
    Rb24V->setGeometry(150, 24, 80, 20);

    ImLogo = new QLabel(this);
    ImLogo->setObjectName(QStringLiteral("ImLogo"));
    ImLogo->setGeometry(8, 278, 146, 56);
    ImLogo->setScaledContents(true);

    // Each of the two bottom-right buttons is a 48-pixel square, drawn flat until the pointer is
    // over it.
    auto bouton = [this](const char* nom, int x) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(x, 286, 48, 48);
        b->setAutoRaise(true);
        return b;
    };
    BtnOk = bouton("BtnOk", 452);
    BtnCancel = bouton("BtnCancel", 508);

    // Each slider refreshes its value label on every change, whether it comes from the user or
    // from setValue.
    connect(SliderNbPbCom, &QSlider::valueChanged, this, &TDlg_ParaGene::SliderNbPbComChange);
    connect(SliderNbPbTherm, &QSlider::valueChanged, this, &TDlg_ParaGene::SliderNbPbThermChange);
    connect(SliderNbPbChouv, &QSlider::valueChanged, this, &TDlg_ParaGene::SliderNbPbChouvChange);
    connect(SliderTempoVeille, &QSlider::valueChanged, this, &TDlg_ParaGene::SliderTempoVeilleChange);
    connect(SliderTempoArret, &QSlider::valueChanged, this, &TDlg_ParaGene::SliderTempoArretChange);
    connect(SliderTimeOutLockArret, &QSlider::valueChanged, this, &TDlg_ParaGene::SliderTimeOutLockArretChange);
    // A radio button selected by code runs its handler too; the guard flags silence it
    // while the dialog is filled. Only the button being selected reacts.
    connect(Rb12V, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Rb12VClick();
    });
    connect(Rb24V, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Rb24VClick();
    });
    connect(BtnOk, &QToolButton::clicked, this, &TDlg_ParaGene::BtnOkClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TDlg_ParaGene::BtnCancelClick);
}

// Sets every caption and the warning texts used by ChoixTension, then sizes the captions so the
// value labels can be placed, and loads the three pictures.
void TDlg_ParaGene::InitTextes(int langue)
{
    // A language outside 0 to 4 is brought to the nearest end: 7 becomes 4, -1 becomes 0.
    langue_ = std::clamp(langue, 0, 4); // every column holds the same texts
    setWindowTitle(QString::fromUtf8("QTR 2009 - Paramètres avancées"));
    GrpDefauts->setTitle(QString::fromUtf8("Sensibilités aux défauts "));
    LblTxtNbPbCom->setText(QString::fromUtf8("Réinjections de courant :"));
    LblTxtNbPbTherm->setText(QString::fromUtf8("Courts-circuits :"));
    LblTxtNbPbChouv->setText(QString::fromUtf8("Charges ouvertes :"));
    GrpTempos->setTitle(QString::fromUtf8("Gestion du temps "));
    LblTxtTempoVeille->setText(QString::fromUtf8("Temps avant le passage en mode veille : "));
    LblTxtTempoArret->setText(QString::fromUtf8("Temps avant l'arrêt du système : "));
    LblTxtTimeOutLockArret->setText(QString::fromUtf8("Temps max d'attente avant foçage de l'arrêt système :"));
    GrpTension->setTitle(QString::fromUtf8("Tension d'alimentation"));
    Rb12V->setText(QStringLiteral("12V"));
    Rb24V->setText(QStringLiteral("24V"));
    BtnOk->setToolTip(QStringLiteral("Ok"));
    BtnCancel->setToolTip(QStringLiteral("Annuler"));
    avert12V_ = QString::fromUtf8("Attention le BLOC RuvioV ne fonctionnent pas en 12V");
    avert24V_ = QString::fromUtf8("Attention le BLOC HALVEK ne fonctionnent pas en 24V");
    titreAvert_ = QStringLiteral("Attention");

    // The captions must be sized before the value labels move, since each label's position is read
    // from its caption's width.
    for (QLabel* l : {LblTxtTempoVeille, LblTxtTempoArret, LblTxtNbPbCom, LblTxtNbPbTherm, LblTxtNbPbChouv})
        l->adjustSize();
    // The wrapped caption is held at the group's inner width; heightForWidth gives the height that
    // shows both of its lines.
    LblTxtTimeOutLockArret->resize(252, LblTxtTimeOutLockArret->heightForWidth(252));
    const std::pair<QLabel*, QLabel*> valeurs[] = {
        {LblTxtNbPbCom, LblValueNbPbCom}, {LblTxtNbPbTherm, LblValueNbPbTherm}, {LblTxtNbPbChouv, LblValueNbPbChouv}};
    // A caption at x 10 and 140 pixels wide puts its count at x 155; the count keeps its own y.
    for (const auto& [texte, valeur] : valeurs)
        valeur->move(texte->x() + texte->width() + 5, valeur->y());

    // A picture that fails to load leaves its button without an icon, or the logo blank; a loaded
    // icon keeps the picture's own size.
    const QPixmap ok = apppictures::Charge(QStringLiteral("Images\\Icons\\Ok.bmp"));
    if (!ok.isNull()) {
        BtnOk->setIcon(ok);
        BtnOk->setIconSize(ok.size());
    }
    const QPixmap annuler = apppictures::Charge(QStringLiteral("Images\\Icons\\Cancel.bmp"));
    if (!annuler.isNull()) {
        BtnCancel->setIcon(annuler);
        BtnCancel->setIconSize(annuler.size());
    }
    const QPixmap logo = apppictures::Charge(QStringLiteral("Images\\Environment\\Korvane.bmp"));
    if (!logo.isNull())
        ImLogo->setPixmap(logo);
}

void TDlg_ParaGene::ChargeParametres(TParameters* p, TConfig_Etendu* config)
{
    // setValue keeps a value outside the range at the nearest end; the handler is run
    // explicitly since a value equal to the slider's own emits nothing.
    SliderNbPbCom->setValue(p ? p->GetNbReinjection() : 0);
    SliderNbPbComChange();
    SliderNbPbTherm->setValue(p ? p->GetNbCourtCircuit() : 0);
    SliderNbPbThermChange();
    SliderNbPbChouv->setValue(p ? p->GetNbChargeOuverte() : 0);
    SliderNbPbChouvChange();
    SliderTempoVeille->setValue(p ? p->GetTempoVeille() : 0);
    SliderTempoVeilleChange();
    SliderTempoArret->setValue(p ? p->GetTempoArret() : 0);
    SliderTempoArretChange();
    // The model holds the time-out in milliseconds, and integer division drops any remainder:
    // 30500 shows as 30 and saves back as 30000.
    SliderTimeOutLockArret->setValue(p ? p->GetTimeOutLockArret() / 1000 : 0);
    SliderTimeOutLockArretChange();

    // Without a configuration tension_ is empty, which MontreTensionEnVigueur shows on Rb24V.
    tension_ = config ? DepuisModele(config->GetTensionAlim()) : QString();
    MontreTensionEnVigueur();
}

// Writes the slider positions back as they stand, except the time-out, which is seconds times
// 1000; a null target is skipped. tension_ is written as held, including a value loaded from the
// configuration and never confirmed by a prompt.
void TDlg_ParaGene::SauveParametres(TParameters* p, TConfig_Etendu* config) const
{
    if (p != nullptr) {
        p->SetNbReinjection(SliderNbPbCom->value());
        p->SetNbCourtCircuit(SliderNbPbTherm->value());
        p->SetNbChargeOuverte(SliderNbPbChouv->value());
        p->SetTempoVeille(SliderTempoVeille->value());
        p->SetTempoArret(SliderTempoArret->value());
        p->SetTimeOutLockArret(SliderTimeOutLockArret->value() * 1000);
    }
    if (config != nullptr)
        config->SetTensionAlim(VersModele(tension_));
}

// Splits the minutes into whole days, the hours left within the day and the minutes left within
// the hour, leaving out each part that is zero: 90 gives "1 heure, 30 minutes" and 2880 gives "2
// jours".
QString TDlg_ParaGene::FormateDuree(int m)
{
    if (m <= 0)
        return QStringLiteral("Inactive");
    const int d = m / 1440;
    // m / 60 counts whole hours; taking away 24 for each day keeps the result between 0 and 23.
    const int h = m / 60 - 24 * d;
    const int r = m % 60;
    QStringList parties;
    if (d != 0)
        parties << Partie(d, "jour", "jours");
    if (h != 0)
        parties << Partie(h, "heure", "heures");
    if (r != 0)
        parties << Partie(r, "minute", "minutes");
    return parties.join(QStringLiteral(", "));
}

// Splits seconds the same way into whole minutes and the seconds left over, leaving out a zero
// part: 45 gives "45 secondes", 120 gives "2 minutes".
QString TDlg_ParaGene::FormateDelai(int s)
{
    if (s <= 0)
        return QStringLiteral("Inactive");
    const int q = s / 60;
    const int t = s - 60 * q;
    QStringList parties;
    if (q != 0)
        parties << Partie(q, "minute", "minutes");
    if (t != 0)
        parties << Partie(t, "seconde", "secondes");
    return parties.join(QStringLiteral(", "));
}

// A label never resized by code takes the size of its text when first shown, which would
// cut a later "98" down to its first digit: each count resizes its label.
void TDlg_ParaGene::MontreCompte(QLabel* valeur, const QSlider* curseur)
{
    valeur->setText(QString::number(curseur->value()));
    valeur->adjustSize();
}

// All three counts share one echo: the slider's integer value, with its label resized to fit.
void TDlg_ParaGene::SliderNbPbComChange() { MontreCompte(LblValueNbPbCom, SliderNbPbCom); }
void TDlg_ParaGene::SliderNbPbThermChange() { MontreCompte(LblValueNbPbTherm, SliderNbPbTherm); }
void TDlg_ParaGene::SliderNbPbChouvChange() { MontreCompte(LblValueNbPbChouv, SliderNbPbChouv); }

void TDlg_ParaGene::SliderTempoVeilleChange()
{
    // Resized for the same reason as the counts: "Inactive" is far shorter than "1 jour, 23
    // heures, 59 minutes", which 2879 gives.
    LblValueTempoVeille->setText(FormateDuree(SliderTempoVeille->value()));
    LblValueTempoVeille->adjustSize();
}

void TDlg_ParaGene::SliderTempoArretChange()
{
    LblValueTempoArret->setText(FormateDuree(SliderTempoArret->value()));
    LblValueTempoArret->adjustSize();
}

void TDlg_ParaGene::SliderTimeOutLockArretChange()
{
    LblValueTimeOutLockArret->setText(FormateDelai(SliderTimeOutLockArret->value()));
    LblValueTimeOutLockArret->adjustSize();
}

// The buttons show the supply in force: "12V" on Rb12V, anything else on Rb24V.
void TDlg_ParaGene::MontreTensionEnVigueur()
{
    // Both guards stay raised across setChecked, whose toggled signals reach the handlers before
    // it returns, so a button checked here never opens the prompt.
    garde12V_ = true;
    garde24V_ = true;
    // The comparison is exact: "12v" or " 12V" is shown on Rb24V.
    if (tension_ == QStringLiteral("12V"))
        Rb12V->setChecked(true);
    else
        Rb24V->setChecked(true);
    garde12V_ = false;
    garde24V_ = false;
}

void TDlg_ParaGene::ChoixTension(const QString& tension, const QString& avertissement)
{
    // The prompt waits for its answer, and by then the clicked button already shows as checked.
    const PromptAnswer r = Prompt().Message(avertissement.toStdString(), titreAvert_.toStdString(),
                                            PromptButtons::OkCancel, PromptIcon::Warning);
    // On Ok only tension_ changes; nothing reaches the model until SauveParametres.
    if (r == PromptAnswer::Ok)
        tension_ = tension;
    else
        MontreTensionEnVigueur(); // the button goes back to the voltage that will be saved
}

void TDlg_ParaGene::Rb12VClick()
{
    // The guard is raised only while MontreTensionEnVigueur checks a button.
    if (garde12V_)
        return;
    ChoixTension(QStringLiteral("12V"), avert12V_);
}

void TDlg_ParaGene::Rb24VClick()
{
    if (garde24V_)
        return;
    ChoixTension(QStringLiteral("24V"), avert24V_);
}

// Both buttons only close the dialog with an accepted or rejected result; neither writes to the
// model.
void TDlg_ParaGene::BtnOkClick() { accept(); }
void TDlg_ParaGene::BtnCancelClick() { reject(); }
