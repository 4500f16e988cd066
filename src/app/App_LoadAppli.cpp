/*
 * Builds and drives the loading window: a fixed white dialog with an animation label, two
 * separator lines, five step discs with their labels, a logo, and a 300 ms timer that toggles the
 * current step's disc. InitFenetre fills the eight-row text table, loads the animation and the
 * logo, and titles the window and the steps. Each progress report then goes through the free
 * AffEtapeChargement, which finds the discs and labels by object name, paints the done, current
 * and pending steps, waits once for the window to be exposed, then repaints. Escape and the window
 * manager cannot close the dialog.
 */
#include "App_LoadAppli.h"

#include "Pictures.h"
#include "Widgets.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

// Sets the disc's outline and fill and shows it again, because the blink timer may have left it
// hidden; the label's font turns bold for the current step only.
void PeintEtape(TShape* disque, QLabel* label, const QColor& pen, const QColor& brush, bool gras)
{
    disque->SetPen(pen);
    disque->SetBrush(brush);
    disque->show();
    QFont f = label->font();
    f.setBold(gras);
    label->setFont(f);
}

} // namespace

TDlg_LoadAppli::TDlg_LoadAppli(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TDlg_LoadAppli"));
    setWindowTitle(QStringLiteral("Chargement en cours..."));
    setFixedSize(521, 239);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    ImgPub = new QLabel(this);
    ImgPub->setObjectName(QStringLiteral("ImgPub"));
    ImgPub->setGeometry(15, 15, 182, 145);

    auto* bevel1 = new QFrame(this);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setFrameShape(QFrame::VLine);
    bevel1->setFrameShadow(QFrame::Sunken);
    bevel1->setGeometry(215, 10, 2, 148);
    auto* bevel2 = new QFrame(this);
    bevel2->setObjectName(QStringLiteral("Bevel2"));
    bevel2->setFrameShape(QFrame::HLine);
    bevel2->setFrameShadow(QFrame::Sunken);
    bevel2->setGeometry(215, 150, 266, 2);

    QFont georgia(QStringLiteral("Georgia"));
    georgia.setPixelSize(13);
    georgia.setItalic(true);
    // The five steps stand 30 pixels apart from y 15, so step 1 is at y 15 and step 5 at y 135.
    // Their object names are the only way AffEtapeChargement finds them, so renaming them silently
    // stops the progress display.
    for (int i = 1; i <= 5; ++i) {
        const int top = 15 + 30 * (i - 1);
        auto* disque = new TShape(this, TShape::Kind::Circle);
        disque->setObjectName(QStringLiteral("Shp_Step_%1").arg(i));
        disque->setGeometry(225, top, 16, 16);
        disque->SetPen(Qt::black);
        disque->SetBrush(Qt::white);
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Lbl_Step_%1").arg(i));
        label->setFont(georgia);
        label->move(250, top);
        label->resize(260, 18);
    }

    ImgLogo = new TImage(this);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setGeometry(400, 160, 106, 41);
    ImgLogo->SetStretch(true);
    ImgLogo->SetProportional(true);

    TimerCligno = new QTimer(this);
    TimerCligno->setObjectName(QStringLiteral("TimerCligno"));
    // The timer runs from construction; until a current disc is set, each tick only repaints.
    TimerCligno->setInterval(300);
    connect(TimerCligno, &QTimer::timeout, this, &TDlg_LoadAppli::TimerClignoTimer);
    TimerCligno->start();

    // Centres the dialog on the primary screen's available area; with no screen it keeps its
    // default place.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TDlg_LoadAppli::~TDlg_LoadAppli() = default;

void TDlg_LoadAppli::InitFenetre(int langue)
{
    // The language is clamped before it indexes the text table.
    Langue = TextTable::ClampLanguage(langue);
    // Row 0 is the title, rows 1 to 5 the step labels, row 6 the word placed after step 5's count;
    // row 7 is left unset here.
    Textes.Resize(8);
    Textes.Set(0, QStringLiteral("Chargement en cours..."));
    Textes.Set(1, QStringLiteral("Liste des E/S"));
    Textes.Set(2, QStringLiteral("Paramètres de configuration"));
    Textes.Set(3, QStringLiteral("Tonalités de Sirène"));
    Textes.Set(4, QStringLiteral("Touches des boîtiers de commande"));
    Textes.Set(5, QStringLiteral("Contrôles"));
    Textes.Set(6, QStringLiteral("chargés"));

    // The animation is read as a GIF whatever its extension; the file is only read.
    const QString anim = ProgramFile("datas\\iso_xml.pbm");
    if (QFile::exists(anim)) {
        // Deleting the previous movie keeps a single animation when InitFenetre runs again.
        delete animation_;
        animation_ = new QMovie(anim, QByteArray("gif"), this);
        // A file that does not read as a valid GIF leaves the label without a picture.
        if (animation_->isValid()) {
            ImgPub->setMovie(animation_);
            animation_->start();
        }
    }
    ImgLogo->SetPicture(LoadProgramPicture("Images\\Environment\\Korvane_4.bmp"));

    setWindowTitle(Textes.Get(0, Langue));
    // Step i takes row i of the table; a label not found is skipped.
    for (int i = 1; i <= 5; ++i)
        if (auto* l = findChild<QLabel*>(QStringLiteral("Lbl_Step_%1").arg(i)))
            l->setText(Textes.Get(i, Langue));
}

// Forwards to the free function, so this dialog and any window with the same control names share
// one painter.
void TDlg_LoadAppli::AffEtapeChargement(unsigned char etape, short nombre)
{
    ::AffEtapeChargement(this, etape, nombre);
}

void AffEtapeChargement(QWidget* fenetre, unsigned char etape, short nombre)
{
    if (fenetre == nullptr)
        return;
    // Controls are looked up by name on every call; a step whose disc or label is missing is not
    // painted.
    auto disque = [fenetre](int i) { return fenetre->findChild<TShape*>(QStringLiteral("Shp_Step_%1").arg(i)); };
    auto label = [fenetre](int i) { return fenetre->findChild<QLabel*>(QStringLiteral("Lbl_Step_%1").arg(i)); };
    auto* dlg = qobject_cast<TDlg_LoadAppli*>(fenetre);

    // With etape 3: steps 1 and 2 turn green and plain, step 3 amber, bold and blinking, step 4
    // white; step 5 is left as it was.
    for (int i = 1; i < etape; ++i)
        if (TShape* d = disque(i); d != nullptr && label(i) != nullptr)
            PeintEtape(d, label(i), TDlg_LoadAppli::CouleurFaite(), TDlg_LoadAppli::CouleurFaite(), false);
    if (TShape* d = disque(etape); d != nullptr && label(etape) != nullptr) {
        PeintEtape(d, label(etape), TDlg_LoadAppli::CouleurEnCours(), TDlg_LoadAppli::CouleurEnCours(), true);
        // The timer now toggles this disc; the disc that blinked before was repainted and shown
        // again by the loop above.
        if (dlg != nullptr)
            dlg->ShapeClignotante = d;
    }
    // The pending loop stops at 4, so step 5 is never reset to white here.
    for (int j = etape + 1; j <= 4; ++j)
        if (TShape* d = disque(j); d != nullptr && label(j) != nullptr)
            PeintEtape(d, label(j), Qt::black, Qt::white, false);

    // With nombre 12 and the French texts the label reads "Contrôles (12 chargés)"; a window that
    // is not this dialog uses these French words. adjustSize widens the label to fit the count.
    if (etape == 5) {
        if (QLabel* l = label(5)) {
            const int langue = dlg != nullptr ? dlg->Langue : 0;
            const QString tete = dlg != nullptr ? dlg->Textes.Get(5, langue) : QStringLiteral("Contrôles");
            const QString queue = dlg != nullptr ? dlg->Textes.Get(6, langue) : QStringLiteral("chargés");
            l->setText(tete + QStringLiteral(" (") + QString::number(nombre) + QStringLiteral(" ") + queue
                       + QStringLiteral(")"));
            l->adjustSize();
        }
    } else {
        QThread::msleep(1);
    }
    // The wait comes before the repaint, because a window the system has not exposed yet cannot be
    // painted.
    if (dlg != nullptr)
        dlg->AttendAffichage();
    // repaint paints at once, since the caller is busy and does not return to the event loop to
    // handle an update.
    fenetre->repaint();
}

// A window that has just been shown is painted only once the window system has exposed
// it, which takes an event loop the busy window thread does not run: wait for that here,
// once, letting through only the window system's own events (no user input).
void TDlg_LoadAppli::AttendAffichage()
{
    // A hidden window returns without setting expose_, so the wait still happens once it is shown.
    if (expose_ || !isVisible())
        return;
    QWindow* fenetre = windowHandle();
    if (fenetre == nullptr)
        return;
    QElapsedTimer montre;
    montre.start();
    // Waits at most 2000 ms, spending up to 20 ms in each round of event processing.
    while (!fenetre->isExposed() && montre.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    // Exposed, or never will be (minimised, no window system): do not wait again.
    expose_ = true;
}

// Each tick inverts the current disc's visibility, so at 300 ms it blinks on and off every 600 ms.
void TDlg_LoadAppli::TimerClignoTimer()
{
    if (ShapeClignotante != nullptr)
        ShapeClignotante->setHidden(!ShapeClignotante->isHidden());
    repaint();
}

void TDlg_LoadAppli::closeEvent(QCloseEvent* event)
{
    // Every close request is refused, the window manager's included; the dialog goes away only
    // when its opener hides or frees it.
    event->ignore();
}

void TDlg_LoadAppli::keyPressEvent(QKeyEvent* event)
{
    // Escape is accepted and dropped here, because the base QDialog handling would reject and hide
    // the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
