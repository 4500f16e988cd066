/*
 * Provides the modal dialog shared by transfers that run on a worker thread. Execute resets the
 * headings, the two progress bars and the blinking second heading, starts the thread, and runs the
 * dialog's own event loop until the user closes it. The worker reaches the window only through the
 * bridge Pont: progress and result are queued to the window thread, and a question holds the
 * worker until its message box is dismissed. The OK button appears once the thread has finished,
 * and only OK or Return/Enter can then accept the dialog. Subclasses fill Textes, call InitTextes,
 * then call Execute with their thread.
 */
#include "App_dlg_transfert.h"

#include "Pictures.h"
#include "Prompt.h"
#include "Widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QToolButton>

TDlg_Transfert::TDlg_Transfert(QWidget* owner, const char* nomObjet)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QString::fromLatin1(nomObjet));
    setFixedSize(387, 195);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto label = [this](const char* nom, int x, int y, int w, int h, bool gras) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(x, y, w, h);
        QFont f = l->font();
        f.setBold(gras);
        l->setFont(f);
        return l;
    };
    Label1 = label("Label1", 5, 6, 376, 18, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = label("Label2", 5, 26, 376, 18, true);
    Label2->setAlignment(Qt::AlignCenter);
    Label4 = label("Label4", 8, 52, 180, 16, true);
    Label5 = label("Label5", 8, 98, 180, 16, true);
    for (QLabel* l : {Label4, Label5}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 128)); // navy
        l->setPalette(p);
    }
    Label6 = label("Label6", 0, 52, 60, 16, false);
    Label7 = label("Label7", 0, 98, 60, 16, false);
    // Label3 covers the area of the headings and bars (y 20 to 146). It stays hidden until
    // AfficheResultat shows the result in their place.
    Label3 = label("Label3", 5, 20, 376, 126, true);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignCenter);
    QFont grand = Label3->font();
    grand.setPointSize(grand.pointSize() + 4);
    Label3->setFont(grand);
    Label3->hide();

    auto barre = [this](const char* nom, int y) {
        auto* b = new QProgressBar(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(5, y, 376, 16);
        // Progression clamps every value it receives into this range, so a worker overshooting
        // kBarreMax leaves the bar full.
        b->setRange(0, kBarreMax);
        b->setValue(0);
        b->setTextVisible(false);
        return b;
    };
    FlashProgressBar1 = barre("FlashProgressBar1", 72);
    FlashProgressBar2 = barre("FlashProgressBar2", 118);

    TimerCligno = new QTimer(this);
    TimerCligno->setObjectName(QStringLiteral("TimerCligno"));
    // Each tick flips Label2, so it is shown for 400 ms and hidden for 400 ms.
    TimerCligno->setInterval(400);
    connect(TimerCligno, &QTimer::timeout, this, &TDlg_Transfert::TimerClignoTimer);

    BtnOk = new QToolButton(this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(336, 148, 45, 42);
    BtnOk->setAutoRaise(true);
    BtnOk->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    BtnOk->setText(QStringLiteral("Ok"));
    BtnOk->setFocusPolicy(Qt::NoFocus);
    // Stays hidden until the worker's thread has finished. Its visibility is the flag that every
    // accepting path tests.
    BtnOk->hide();
    connect(BtnOk, &QToolButton::clicked, this, &TDlg_Transfert::BtnOkClick);

    ImLogo = new TImage(this);
    ImLogo->setObjectName(QStringLiteral("ImLogo"));
    ImLogo->setGeometry(5, 148, 120, 42);
    ImLogo->SetStretch(true);
    ImLogo->SetProportional(true);

    // Queued, so the progress slot runs on the dialog's thread and the worker never touches a
    // widget.
    connect(&Pont, &TransferBridge::progression, this, &TDlg_Transfert::Progression,
            Qt::QueuedConnection);
    // The worker waits while the user reads the message.
    connect(&Pont, &TransferBridge::demande, this, &TDlg_Transfert::Demande,
            Qt::BlockingQueuedConnection);
}

TDlg_Transfert::~TDlg_Transfert()
{
    if (worker_) {
        // Never reached with a running worker through the user interface (the dialog
        // cannot close meanwhile); an opener destroying it early still waits for the end.
        worker_->wait();
    }
}

// The language is clamped before any row lookup. Label6 and Label7 are moved 3 pixels right of
// their headings only after adjustSize has given those headings their text width.
void TDlg_Transfert::InitTextes(int langue, int ligneTitre, int ligneEtape, int ligneGenerale)
{
    Langue = TextTable::ClampLanguage(langue);
    setWindowTitle(Textes.Get(ligneTitre, Langue));
    Label4->setText(Textes.Get(ligneEtape, Langue));
    Label5->setText(Textes.Get(ligneGenerale, Langue));
    Label4->adjustSize();
    Label5->adjustSize();
    Label6->move(Label4->x() + Label4->width() + 3, Label4->y());
    Label7->move(Label5->x() + Label5->width() + 3, Label5->y());
    const QPixmap ok = LoadProgramPicture("Images\\Icons\\Ok.bmp");
    if (!ok.isNull())
        BtnOk->setIcon(QIcon(ok));
    const QPixmap logo = LoadProgramPicture("Images\\Environment\\Korvane.bmp");
    if (!logo.isNull())
        ImLogo->SetPicture(logo);
}

// True from the start of a run until the worker's finished signal shows OK. False before any run
// and after Execute clears worker_.
bool TDlg_Transfert::TransfertEnCours() const
{
    return worker_ && !BtnOk->isVisible();
}

// Blocks the caller until the dialog closes, then waits for the thread. The caller keeps ownership
// of the worker and may destroy it as soon as this returns.
void TDlg_Transfert::Execute(int ligneDebut, QThread* worker)
{
    TimerCligno->stop();
    Label1->setText(Textes.Get(ligneDebut, Langue));
    Label2->setText(Textes.Get(1, Langue));
    Label1->show();
    Label2->show();
    for (QLabel* l : {Label4, Label5, Label6, Label7})
        l->show();
    Label6->setText(QStringLiteral("0%"));
    Label7->setText(QStringLiteral("0%"));
    Label3->hide();
    // Restarted after Label2 is made visible, so each run's blink starts from a shown heading.
    TimerCligno->start();
    BtnOk->hide();
    FlashProgressBar1->setValue(0);
    FlashProgressBar2->setValue(0);
    FlashProgressBar1->show();
    FlashProgressBar2->show();

    worker_ = worker;
    // A new connection for each run, queued so that FinDeFlashageHex runs on the dialog's thread.
    connect(worker_, &QThread::finished, this, &TDlg_Transfert::FinDeFlashageHex,
            Qt::QueuedConnection);
    worker_->start(QThread::TimeCriticalPriority);
    exec();
    // Normally returns at once, since OK only appears after finished. It still ensures that
    // worker_ is not cleared while the thread runs.
    worker_->wait();
    worker_ = nullptr;
}

// The first argument is ignored. Label1 switches to the worker's current heading row, and each
// percentage is derived from the raw bar value before clamping.
void TDlg_Transfert::Progression(int, int barreEtape, int barreGenerale, int ligneTitre)
{
    FlashProgressBar1->setValue(std::clamp(barreEtape, 0, kBarreMax));
    FlashProgressBar2->setValue(std::clamp(barreGenerale, 0, kBarreMax));
    Label6->setText(QString::number(PourcentageBarre(barreEtape)) + QLatin1Char('%'));
    Label7->setText(QString::number(PourcentageBarre(barreGenerale)) + QLatin1Char('%'));
    Label1->setText(Textes.Get(ligneTitre, Langue));
}

// Runs on the window thread while the worker is blocked in its emit. The worker resumes when the
// message box's OK is pressed.
void TDlg_Transfert::Demande(int ligne)
{
    Prompt().Message(Textes.Get(ligne, Langue).toStdString(), windowTitle().toStdString(),
                     PromptButtons::Ok, PromptIcon::Information);
}

void TDlg_Transfert::AfficheResultat(int ligne, bool succes)
{
    // Stopped before Label2 is hidden, so a later tick cannot show Label2 again over the result.
    TimerCligno->stop();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label4, Label5, Label6, Label7,
                                                      FlashProgressBar1, FlashProgressBar2})
        w->hide();
    Label3->setText(Textes.Get(ligne, Langue));
    QPalette p = Label3->palette();
    p.setColor(QPalette::WindowText, succes ? CouleurSucces() : CouleurEchec());
    Label3->setPalette(p);
    Label3->show();
}

void TDlg_Transfert::TimerClignoTimer()
{
    Label2->setVisible(!Label2->isVisible());
}

void TDlg_Transfert::FinDeFlashageHex()
{
    // Showing OK is what lets the dialog close.
    BtnOk->show();
}

void TDlg_Transfert::BtnOkClick()
{
    // Also covers a programmatic click while the transfer is still running.
    if (!BtnOk->isVisible())
        return;
    accept();
}

void TDlg_Transfert::closeEvent(QCloseEvent* event)
{
    // No close box: only OK closes the dialog, once the worker has ended.
    event->ignore();
}

// Left empty, so QDialog's rejection path, which Escape also uses, cannot end the dialog.
void TDlg_Transfert::reject()
{
    // Escape never closes it.
}

void TDlg_Transfert::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter are consumed even while OK is hidden, so QDialog's default-button handling
    // never sees them.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (BtnOk->isVisible())
            accept();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TDlg_Transfert::showEvent(QShowEvent* event)
{
    // Centred on its opener when that is shown, on the screen otherwise: the diagnostic's
    // read-back runs before its window appears.
    if (!event->spontaneous()) {
        QWidget* ouvreur = parentWidget() ? parentWidget()->window() : nullptr;
        // For an opener frame centred at (600, 400), the 387x195 rect has centre (193, 97), so the
        // dialog moves to (407, 303).
        if (ouvreur && ouvreur->isVisible())
            move(ouvreur->frameGeometry().center() - rect().center());
        else if (QScreen* ecran = screen())
            move(ecran->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}
