/*
 * Opens a configuration, builds a network frame plus one frame per module in it, and shows the
 * live diagnostic states that a PL_Thread_Diagnostic polls. The window and the thread share Etat:
 * the window writes the view, the selection, the requested mode and the firmware flag, the thread
 * reports the link, presence and module states, and both go through Etat.Verrou around the state
 * arrays. InitDiagnostic must run first, because it loads the parameters and configuration and
 * creates the thread. The first show starts the thread, TimerInterTrame paces its frames, and each
 * refresh the thread asks for runs MajAffichage on the GUI thread. The window can only close once
 * polling has ended.
 */
#include "App_diagnostic.h"

#include "App_diagnostic_legende.h"
#include "App_dlg_relecturecfg.h"
#include "App_dlgdiag_reseau.h"
#include "LinkTimeouts.h"
#include "Pictures.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_threaddiagnostic.h"
#include "ProgramFolder.h"
#include "Prompt.h"
#include "SerialPort.h"
#include "Settings.h"
#include "Widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

const char* const kFiltreQcf = "Qcf Files (*.qcf)";

std::string Utf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

// Handles both kinds of separator: for dir\a.qcf it returns 3, so the folder kept is dir\. With no
// separator it returns -1, and left(0) then gives an empty folder.
int DernierSeparateur(const QString& chemin)
{
    return std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
}

// The button takes no focus, so keys stay with the dialog; a missing picture leaves it with
// neither icon nor text.
QToolButton* BoutonCarre(QWidget* parent, const char* nom, int x, int y, const char* image)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(x, y, 64, 64);
    b->setAutoRaise(true);
    b->setIconSize(QSize(56, 56));
    b->setFocusPolicy(Qt::NoFocus);
    const QPixmap p = LoadProgramPicture(std::string("Images\\Icons\\") + image);
    if (!p.isNull())
        b->setIcon(QIcon(p));
    return b;
}

QFrame* Trait(QWidget* parent, const char* nom, int y)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(nom));
    // Spans the full 911-pixel width of the window.
    f->setGeometry(0, y, 911, 2);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// Dark red while idle, bright red for 100 ms after each received packet.
const QColor kLedEteinte(96, 0, 0);
const QColor kLedAllumee(255, 0, 0);

} // namespace

// Returned by reference so the readback run by OuvreConfigSysteme can be replaced. The default one
// opens a TAPP_RelectureCfg dialog over this window, which fills the buffer and the count and
// writes its outcome to ResultatRelecture.
std::function<void(TAPP_Dlg_Diagnostic&, std::vector<char>&, int&)>& RelectureDiagnostic()
{
    static std::function<void(TAPP_Dlg_Diagnostic&, std::vector<char>&, int&)> relecture =
        [](TAPP_Dlg_Diagnostic& fenetre, std::vector<char>& tampon, int& nombre) {
            nombre = 0;
            TAPP_RelectureCfg dialogue(&fenetre);
            dialogue.InitFenetreDiagnostic(fenetre.Langue, &fenetre, &fenetre.ResultatRelecture);
            dialogue.LanceRelecture(reinterpret_cast<unsigned char*>(tampon.data()), &nombre);
        };
    return relecture;
}

TAPP_Dlg_Diagnostic::TAPP_Dlg_Diagnostic(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TAPP_Dlg_Diagnostic"));
    setFixedSize(911, 728);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Bevel1 = Trait(this, "Bevel1", 657);
    Bevel2 = Trait(this, "Bevel2", 726);

    ComLed2 = new TShape(this, TShape::Kind::Circle);
    ComLed2->setObjectName(QStringLiteral("ComLed2"));
    ComLed2->setGeometry(8, 660, 66, 66);
    ComLed2->SetPen(Qt::black);
    ComLed2->SetBrush(kLedEteinte);
    // Single shot: each packet starts it again, so the LED stays lit during a steady stream and
    // goes dark 100 ms after the last packet.
    TimerLed = new QTimer(this);
    TimerLed->setSingleShot(true);
    TimerLed->setInterval(100);
    connect(TimerLed, &QTimer::timeout, this, [this] { ComLed2->SetBrush(kLedEteinte); });

    BtnDiagReseau = BoutonCarre(this, "BtnDiagReseau", 90, 661, "Diagnostic.bmp");
    BtnLegende = BoutonCarre(this, "BtnLegende", 768, 661, "Help.bmp");
    BtnHome = BoutonCarre(this, "BtnHome", 840, 661, "Home.bmp");

    GrpModeFct = new QGroupBox(this);
    GrpModeFct->setObjectName(QStringLiteral("GrpModeFct"));
    GrpModeFct->setGeometry(330, 662, 250, 60);
    RadioBtnAuto = new QRadioButton(GrpModeFct);
    RadioBtnAuto->setObjectName(QStringLiteral("RadioBtnAuto"));
    RadioBtnAuto->setGeometry(12, 26, 110, 22);
    RadioBtnManuel = new QRadioButton(GrpModeFct);
    RadioBtnManuel->setObjectName(QStringLiteral("RadioBtnManuel"));
    RadioBtnManuel->setGeometry(140, 26, 100, 22);
    // Checked before its handler is bound, so building the window requests no mode change.
    RadioBtnAuto->setChecked(true);

    GrpBoxVersionSW = new QGroupBox(QStringLiteral("Version SW Emb. "), this);
    GrpBoxVersionSW->setObjectName(QStringLiteral("GrpBoxVersionSW"));
    GrpBoxVersionSW->setGeometry(590, 662, 170, 60);
    RdBtn_OldVersion = new QRadioButton(QStringLiteral("Avant 22/07/2008"), GrpBoxVersionSW);
    RdBtn_OldVersion->setObjectName(QStringLiteral("RdBtn_OldVersion"));
    RdBtn_OldVersion->setGeometry(8, 16, 155, 20);
    RdBtn_NewVersion = new QRadioButton(QStringLiteral("Après 22/07/2008"), GrpBoxVersionSW);
    RdBtn_NewVersion->setObjectName(QStringLiteral("RdBtn_NewVersion"));
    RdBtn_NewVersion->setGeometry(8, 36, 155, 20);

    ComboBoxComPort = new QComboBox(this);
    ComboBoxComPort->setObjectName(QStringLiteral("ComboBoxComPort"));
    // Stays hidden; it only holds the port list handed to the thread.
    ComboBoxComPort->hide();

    TimerInterTrame = new QTimer(this);
    TimerInterTrame->setObjectName(QStringLiteral("TimerInterTrame"));

    // The original framework ran a radio's click handler whenever its state changed, also
    // from code: the refresh relies on it to ask the mode the thread reports.
    connect(RadioBtnAuto, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioBtnAutoClick();
    });
    connect(RadioBtnManuel, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioBtnManuelClick();
    });
    connect(RdBtn_NewVersion, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RdBtn_NewVersionClick();
    });
    connect(RdBtn_OldVersion, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RdBtn_OldVersionClick();
    });
    connect(BtnHome, &QToolButton::clicked, this, &TAPP_Dlg_Diagnostic::BtnHomeClick);
    connect(BtnDiagReseau, &QToolButton::clicked, this, &TAPP_Dlg_Diagnostic::BtnDiagReseauClick);
    connect(BtnLegende, &QToolButton::clicked, this, &TAPP_Dlg_Diagnostic::BtnLegendeClick);
    connect(TimerInterTrame, &QTimer::timeout, this, &TAPP_Dlg_Diagnostic::TimerInterTrameTimer);
}

TAPP_Dlg_Diagnostic::~TAPP_Dlg_Diagnostic()
{
    ArretePolling();
}

void TAPP_Dlg_Diagnostic::ArretePolling()
{
    // There is nothing to stop when InitDiagnostic never got as far as creating the thread.
    if (!ThreadDiag)
        return;
    // Clearing DiagActif first lets the thread's loop end.
    Etat.DiagActif.store(0);
    // A refresh the thread is waiting for is dropped with its posted event, which releases
    // the thread; nothing of this window runs afterwards.
    disconnect(ThreadDiag.get(), nullptr, this, nullptr);
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    // wait() comes only after the pending refresh is removed, because a thread blocked on its
    // BlockingQueuedConnection signal would otherwise never finish and wait() would not return.
    ThreadDiag->wait();
    ThreadDiag.reset();
}

bool TAPP_Dlg_Diagnostic::PollingEnCours() const
{
    // True only between FormShow starting the thread and the thread's end.
    return ThreadDiag && demarre_ && !ThreadDiag->isFinished();
}

// ---------------------------------------------------------------------------------------
// Initialisation

bool TAPP_Dlg_Diagnostic::InitDiagnostic(int langue, int source)
{
    Langue = TextTable::ClampLanguage(langue);
    // Each step stops at the first failure and returns false before any thread exists, so a later
    // show starts nothing.
    TimerInterTrame->setInterval(Delais().diagPacing);
    if (!ChargeParametres())
        return false;
    PrepareFenetre();
    // Source 2 reads the configuration back from the connected system; any other value asks the
    // user for a file.
    if (!(source == 2 ? OuvreConfigSysteme() : OuvreConfigFichier()))
        return false;
    CreeFramesModules();

    ComboBoxComPort->clear();
    ComboBoxComPort->addItems(ListeDesPorts());
    // The thread gets Etat itself, so both sides work on the same state.
    ThreadDiag = std::make_unique<PL_Thread_Diagnostic>(Etat);
    QStringList ports;
    for (int i = 0; i < ComboBoxComPort->count(); ++i)
        ports << ComboBoxComPort->itemText(i);
    ThreadDiag->SetPorts(ports);
    // The thread blocks in rafraichir until MajAffichage has run on the GUI thread, while packet
    // and end signals are only queued.
    connect(ThreadDiag.get(), &PL_Thread_Diagnostic::rafraichir, this,
            &TAPP_Dlg_Diagnostic::MajAffichage, Qt::BlockingQueuedConnection);
    connect(ThreadDiag.get(), &PL_Thread_Diagnostic::paquetRecu, this,
            &TAPP_Dlg_Diagnostic::ComLedReception, Qt::QueuedConnection);
    connect(ThreadDiag.get(), &QThread::finished, this,
            &TAPP_Dlg_Diagnostic::FermeFenetreDiagnostic, Qt::QueuedConnection);
    return true;
}

bool TAPP_Dlg_Diagnostic::ChargeParametres()
{
    GestionParam = std::make_unique<TGestionParam>();
    if (GestionParam->ChargeParametres(ProgramPath("datas\\Parameters.xml")))
        return true;
    Prompt().Message("Fichier \"datas\\Parameters.xml\" introuvable ou invalide. Merci de contacter le "
                     "service client KORVANE",
                     std::string(), PromptButtons::Ok, PromptIcon::None);
    return false;
}

void TAPP_Dlg_Diagnostic::InitTextes()
{
    // There are 32 slots, of which only 0 to 9 and 16 are set; the others read as empty.
    Textes.Resize(32);
    Textes.Set(0, QStringLiteral("QTR 2009 - Diagnostic"));
    Textes.Set(1, QStringLiteral("Impossible d'ouvrir ce fichier"));
    Textes.Set(2, QStringLiteral("Mode de fonctionnement "));
    Textes.Set(3, QStringLiteral("Automatique"));
    Textes.Set(4, QStringLiteral("Mode de fonctionnement Automatique :\nLes sorties sont gérées par le "
                                 "système électronique."));
    Textes.Set(5, QStringLiteral("Manuel"));
    Textes.Set(6, QStringLiteral("Mode de fonctionnement Manuel :\nLes sorties sont gérées par "
                                 "l'ordinateur."));
    Textes.Set(7, QStringLiteral("Légende des symboles utilisés pour le diagnostic des sorties de "
                                 "puissance."));
    Textes.Set(8, QStringLiteral("Diagnostic réseau"));
    Textes.Set(9, QStringLiteral(" En rebasculant en mode automatique \r\n Les sorties et les touches "
                                 "non affectées ne sont pas réinitialisées. \r\n Faire un OFF/ON de "
                                 "votre système."));
    Textes.Set(16, QStringLiteral("Attention"));
}

void TAPP_Dlg_Diagnostic::AppliqueTextes()
{
    setWindowTitle(Textes.Get(0, Langue));
    BtnDiagReseau->setToolTip(Textes.Get(8, Langue));
    GrpModeFct->setTitle(Textes.Get(2, Langue));
    RadioBtnAuto->setText(Textes.Get(3, Langue));
    RadioBtnAuto->setToolTip(Textes.Get(4, Langue));
    RadioBtnManuel->setText(Textes.Get(5, Langue));
    RadioBtnManuel->setToolTip(Textes.Get(6, Langue));
    BtnLegende->setToolTip(Textes.Get(7, Langue));
}

void TAPP_Dlg_Diagnostic::PrepareFenetre()
{
    InitTextes();
    AppliqueTextes();
    // The version group stays hidden and the new firmware is forced. If that radio is already
    // checked, setChecked would emit nothing, so the handler is called directly; either way
    // NouveauFirmware becomes 1.
    GrpBoxVersionSW->hide();
    if (RdBtn_NewVersion->isChecked())
        RdBtn_NewVersionClick();
    else
        RdBtn_NewVersion->setChecked(true);
    // Starts on the network view with the link marked down, so MajAffichage disables both mode
    // radios.
    Etat.VueReseau.store(1);
    Etat.VueModule.store(0);
    Etat.ModeFct.store(0); // automatic, nothing asked
    Etat.LiaisonOk.store(0);
    MajAffichage();
}

bool TAPP_Dlg_Diagnostic::ChargeConfig(const QString& chemin)
{
    // The new configuration replaces Config only once it has loaded, so a failed load keeps the
    // previous one; an empty path gets the same error message.
    auto config = std::make_unique<TConfig_Etendu>(GestionParam.get());
    if (chemin.isEmpty() || !config->ChargeConfigQcf(Utf8(chemin))) {
        Prompt().Message(Utf8(Textes.Get(1, Langue)), std::string(), PromptButtons::Ok, PromptIcon::None);
        return false;
    }
    Config = std::move(config);
    return true;
}

bool TAPP_Dlg_Diagnostic::OuvreConfigFichier()
{
    // Where the configurations are, as the editor's open does.
    const QString chemin = QString::fromStdString(
        Prompt().OpenFileName(Utf8(Textes.Get(0, Langue)), Utf8(QtrSettings::PathConfig()), kFiltreQcf));
    // A cancelled file dialog fails quietly, with no message.
    if (chemin.isEmpty())
        return false;
    return ChargeConfig(chemin);
}

bool TAPP_Dlg_Diagnostic::OuvreConfigSysteme()
{
    // The rebuilt file replaces any file of its name: the dialog adds ".qcf" itself, so its
    // overwrite question covers the file really written.
    QString chemin = QString::fromStdString(
        Prompt().SaveFileName(Utf8(Textes.Get(0, Langue)), Utf8(RepertoireConfig), kFiltreQcf, "qcf"));
    if (chemin.isEmpty())
        return false;
    // A path without ".qcf" gets it appended, so "plant" becomes "plant.qcf".
    if (!chemin.contains(QStringLiteral(".qcf")))
        chemin += QStringLiteral(".qcf");
    NomFichierConfig = chemin;
    // The folder is kept for the next save and stored in the settings.
    RepertoireConfig = chemin.left(DernierSeparateur(chemin) + 1);
    QtrSettings::SetPathConfig(RepertoireConfig);

    // The readback fills a 64 KiB buffer, and nothing is written unless ResultatRelecture comes
    // back as 2. The count is clamped to the buffer size, the file is rebuilt (1 means success),
    // and then it is loaded like any opened file.
    std::vector<char> tampon(65536, 0);
    int nombre = 0;
    ResultatRelecture = 0;
    RelectureDiagnostic()(*this, tampon, nombre);
    if (ResultatRelecture != 2)
        return false;
    nombre = std::clamp(nombre, 0, static_cast<int>(tampon.size()));
    TConfig_Etendu reconstruction(nullptr);
    if (reconstruction.ReconstruitConfigQcf(Utf8(NomFichierConfig), tampon.data(), nombre, tampon.size()) != 1)
        return false;
    return ChargeConfig(NomFichierConfig);
}

void TAPP_Dlg_Diagnostic::CreeFrameReseau()
{
    FrameReseau = new TFrameDiag_Reseau(this);
    FrameReseau->InitReseau(Langue, &Etat.VueReseau, &Etat.VueModule, &Etat.ModuleSelectionne);
    // The network frame asks through this whether an id lies in 0..NbSlots-1 and received a frame
    // in CreeFrameModule.
    FrameReseau->ModuleDisponible = [this](int id) {
        return id >= 0 && id < TEtatDiagnostic::NbSlots && Frames[id] != nullptr;
    };
    FrameReseau->VueChangee = [this] { RecommencePages(); };
    FrameReseau->ConstruitReseau(Config.get());
    FrameReseau->move(0, 0);
    // Lowered so that module frames placed at the same corner cover it when shown.
    FrameReseau->lower();
}

void TAPP_Dlg_Diagnostic::CreeFrameModule(TClasseModule classe, Component* module, unsigned char type,
                                          unsigned char identifiant)
{
    // The identifier comes from the file: it indexes the frame and mask tables only when it
    // names a slot, and a slot keeps the first module that claims it.
    if (identifiant >= TEtatDiagnostic::NbSlots || Frames[identifiant])
        return;
    // The frame kind comes from the class and the type; an unknown pair, or an entry without a
    // factory, gives no frame, and ModuleDisponible then reports that id as unavailable.
    const TFrameDiagEntree* entree = FrameDiag(classe, type);
    if (!entree || !entree->cree)
        return;
    TFrameDiagModule* frame = entree->cree(this, Langue, Etat);
    if (!frame)
        return;
    frame->setObjectName(QString::fromStdString(entree->prefixe) + QString::number(identifiant));
    frame->hide();
    frame->ChargeModule(module);
    frame->move(0, 0);
    Frames[identifiant] = frame;
    // The page mask is published per slot in Etat for the thread.
    Etat.MasquePages[identifiant].store(entree->masquePages);
}

void TAPP_Dlg_Diagnostic::CreeFramesModules()
{
    CreeFrameReseau();
    TArchiHard* archi = Config ? Config->ArchiHard : nullptr;
    if (!archi)
        return;
    // Modules are looked up under the names Modul_0 to Modul_6 in both the power and the command
    // sets.
    for (int i = 0; i <= 6; ++i) {
        const std::string nom = "Modul_" + std::to_string(i);
        if (TModPui* m = archi->GetModPui(nom))
            CreeFrameModule(TClasseModule::ModPui, m, m->GetTypeModul(), m->GetIdentifiant());
        if (TModCde* m = archi->GetModCde(nom))
            CreeFrameModule(TClasseModule::ModCde, m, m->GetTypeModul(), m->GetIdentifiant());
    }
}

// ---------------------------------------------------------------------------------------
// Refresh

void TAPP_Dlg_Diagnostic::MajAffichage()
{
    // Runs on the GUI thread, either called directly or for the thread's rafraichir. The mode
    // radios can be used only while the link is up.
    const bool lien = Etat.LiaisonOk.load() == 1;
    RadioBtnAuto->setEnabled(lien);
    RadioBtnManuel->setEnabled(lien);
    // Checking a radio that was not checked runs its handler, as a click does.
    if (Etat.Manuel())
        RadioBtnManuel->setChecked(true);
    else
        RadioBtnAuto->setChecked(true);

    const std::uint8_t id = Etat.ModuleSelectionne.load();
    // An id outside the slots, or a slot without a frame, gives no module frame, and the module
    // view then changes nothing.
    TFrameDiagModule* frame = id < TEtatDiagnostic::NbSlots ? Frames[id] : nullptr;
    // In the network view, the module frame is reset and hidden, and the network frame shows the
    // link and module presence.
    if (Etat.VueReseau.load() == 1) {
        if (frame) {
            frame->InitAffichage();
            frame->hide();
        }
        if (FrameReseau) {
            FrameReseau->show();
            FrameReseau->MajAffichage(&Etat.LiaisonOk, Etat.PresenceModules);
        }
    }
    if (Etat.VueModule.load() == 1 && frame) {
        if (FrameReseau)
            FrameReseau->hide();
        {
            // A frame draws only states read from its own module. Those in the arrays may
            // still be the module's shown before (a refresh on its way when the user chose
            // this one, or pages read before the network view): until its own come, the
            // frame keeps its reset display. Without the link or the module it shows its
            // no-diagnostic display, which reads no states.
            std::lock_guard lock(Etat.Verrou);
            const bool sansDiagnostic = Etat.LiaisonOk.load() == 0 || Etat.PresenceModules[id].load() == 0;
            if (sansDiagnostic || Etat.EtatsDuModule(id))
                frame->MajAffichageEtat(Etat);
            else
                frame->InitAffichage();
        }
        frame->show();
    }
}

void TAPP_Dlg_Diagnostic::ComLedReception()
{
    ComLed2->SetBrush(kLedAllumee);
    TimerLed->start();
}

// ---------------------------------------------------------------------------------------
// Handlers

void TAPP_Dlg_Diagnostic::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred only before polling first starts; later shows keep the window where the user left
    // it.
    if (!demarre_)
        if (const QScreen* ecran = screen())
            move(ecran->availableGeometry().center() - rect().center());
    FormShow();
}

void TAPP_Dlg_Diagnostic::FormShow()
{
    // Starts polling only once. Without a thread, because InitDiagnostic failed, showing the
    // window starts nothing.
    if (demarre_ || !ThreadDiag)
        return;
    demarre_ = true;
    // The flag is set before the thread runs so that its loop does not end at once.
    Etat.DiagActif.store(1);
    TimerInterTrame->start();
    ThreadDiag->start(QThread::NormalPriority);
}

void TAPP_Dlg_Diagnostic::BtnHomeClick()
{
    Etat.DiagActif.store(0);
    // While polling runs, the window closes later, when the thread's finished signal reaches
    // FermeFenetreDiagnostic; otherwise it closes right away.
    if (!PollingEnCours())
        FermeFenetreDiagnostic();
}

void TAPP_Dlg_Diagnostic::FermeFenetreDiagnostic()
{
    TimerInterTrame->stop();
    // Lifts the guard in closeEvent and reject before ending the dialog.
    fermetureAutorisee_ = true;
    done(QDialog::Accepted);
}

void TAPP_Dlg_Diagnostic::RecommencePages()
{
    // Runs after the view's bytes are stored: a page the thread decodes in between is
    // dropped (the frame waits for the next one), and none decoded before counts.
    std::lock_guard lock(Etat.Verrou);
    Etat.RecommencePages();
}

void TAPP_Dlg_Diagnostic::BtnDiagReseauClick()
{
    // Switches to the network view and discards the pages gathered for the module view.
    Etat.VueModule.store(0);
    Etat.VueReseau.store(1);
    RecommencePages();
    // Shown at once: while the thread searches for the system again nothing else refreshes.
    MajAffichage();
}

void TAPP_Dlg_Diagnostic::BtnLegendeClick()
{
    // Modal; the legend follows the firmware choice.
    TAPP_Dlg_Diagnostic_Legende legende(this);
    legende.InitLegende(Langue, Etat.NouveauFirmware.load() == 1);
    legende.exec();
}

void TAPP_Dlg_Diagnostic::TimerInterTrameTimer()
{
    // Each tick, every diagPacing ms, lets the thread send its next frame.
    if (ThreadDiag)
        ThreadDiag->EvtEnvoiTrame.Set();
}

void TAPP_Dlg_Diagnostic::RadioBtnAutoClick()
{
    // This is only a request: the thread acts on it, and the refresh checks whichever radio
    // matches the mode the system reports.
    Etat.DemandeChangementMode(false);
    // The refresh turns this radio on when the system reports automatic mode, and the thread
    // waits for its refresh: a box waiting for its OK would stop the polling.
    Prompt().Notice(Utf8(Textes.Get(9, Langue)), Utf8(Textes.Get(16, Langue)), PromptIcon::Warning);
}

void TAPP_Dlg_Diagnostic::RadioBtnManuelClick()
{
    Etat.DemandeChangementMode(true);
}

void TAPP_Dlg_Diagnostic::RdBtn_NewVersionClick()
{
    Etat.NouveauFirmware.store(1);
}

void TAPP_Dlg_Diagnostic::RdBtn_OldVersionClick()
{
    Etat.NouveauFirmware.store(0);
}

void TAPP_Dlg_Diagnostic::closeEvent(QCloseEvent* event)
{
    // Only the end of the polling closes the window: the home button asks for it.
    if (!fermetureAutorisee_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TAPP_Dlg_Diagnostic::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape is swallowed here before QDialog can turn it into reject().
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAPP_Dlg_Diagnostic::reject()
{
    // Ignored until FermeFenetreDiagnostic allows closing.
    if (fermetureAutorisee_)
        QDialog::reject();
}
