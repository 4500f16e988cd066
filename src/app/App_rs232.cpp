/*
 * Serial console dialog with port and speed choices, an auto-close option, a reply delay, a
 * port-state lamp, a version button and a request field above a log that shows the newest entry
 * first. InitFenetre fills the texts, lists the ports and speeds, and reads the default delay. The
 * port opens on the first send, with RTS and DTR raised. Each send writes the frame, waits the
 * whole delay, logs the reply body and, when auto-close is checked, lowers the lines and closes
 * the port. Every text comes from the table's first column whatever the language. The port is
 * closed when the window is closed or destroyed.
 */
#include "App_rs232.h"

#include "ModelText.h"

#include "Hwi_comrs232.h"
#include "LinkTimeouts.h"
#include "Pictures.h"
#include "Prompt.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTime>
#include <QToolButton>

namespace {

// A speed entry pairs the label shown in the speed list with the rate it sets; its position in
// kVitesses is the list item's index.
struct Vitesse {
    const char* libelle;
    qint32 debit;
};
// The labels are the ones the tool has always shown; item 1 sets 14400 baud.
constexpr Vitesse kVitesses[] = {{"9600", 9600},     {"11400", 14400},   {"192000", 19200},
                                 {"384000", 38400},  {"56000", 56000},   {"57600", 57600},
                                 {"115200", 115200}, {"128000", 128000}, {"256000", 256000}};

// Log colours: fuchsia for port opening and closing, money green for sent frames, sky blue for
// replies and silence.
const QColor kFuchsia(255, 0, 255);
const QColor kMoneyGreen(192, 220, 192);
const QColor kSkyBlue(166, 202, 240);

// Creates a child control, names it and places it; the parent owns and frees it.
template <typename T>
T* Controle(QWidget* parent, const char* nom, int x, int y, int w, int h)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(x, y, w, h);
    return c;
}

// A peer's bytes, shown as text: control characters would break the log's lines.
QString TexteDuPair(const std::string& octets)
{
    // Works on a copy: every byte below 0x20 and 0x7F becomes '.', so "A\rB" is logged as "A.B".
    std::string propre = octets;
    for (char& c : propre)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '.';
    return DepuisModele(propre);
}

} // namespace

TAPP_Dlg_RS232::TAPP_Dlg_RS232(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TAPP_Dlg_RS232"));
    setFixedSize(834, 374);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    GbxParametres = Controle<QGroupBox>(this, "GbxParametres", 8, 8, 290, 186);
    LblPortCom = Controle<QLabel>(GbxParametres, "LblPortCom", 12, 28, 100, 20);
    CbPortCom = Controle<QComboBox>(GbxParametres, "CbPortCom", 112, 26, 166, 24);
    LblPortVitesse = Controle<QLabel>(GbxParametres, "LblPortVitesse", 12, 60, 100, 20);
    CbPortVitesse = Controle<QComboBox>(GbxParametres, "CbPortVitesse", 112, 58, 166, 24);
    ChkFermetureAuto = Controle<QCheckBox>(GbxParametres, "ChkFermetureAuto", 12, 92, 272, 40);
    // Auto-close starts checked, so by default every send closes the port again.
    ChkFermetureAuto->setChecked(true);
    LblDelais = Controle<QLabel>(GbxParametres, "LblDelais", 12, 148, 190, 20);
    EdtDelais = Controle<QLineEdit>(GbxParametres, "EdtDelais", 204, 146, 74, 24);

    GbxEtatPort = Controle<QGroupBox>(this, "GbxEtatPort", 8, 200, 290, 76);
    ComLed1 = new TShape(GbxEtatPort, TShape::Kind::Circle);
    ComLed1->setObjectName(QStringLiteral("ComLed1"));
    ComLed1->setGeometry(16, 30, 30, 30);
    LblEtatPort = Controle<QLabel>(GbxEtatPort, "LblEtatPort", 60, 34, 220, 22);
    QFont f = LblEtatPort->font();
    f.setBold(true);
    f.setItalic(true);
    LblEtatPort->setFont(f);

    BtnGetVersion = Controle<QPushButton>(this, "BtnGetVersion", 8, 288, 290, 36);
    BtnGetVersion->setText(QStringLiteral("Version"));
    // Enter in the request field sends that request, never the version button's.
    BtnGetVersion->setAutoDefault(false);

    LblTrame = Controle<QLabel>(this, "LblTrame", 310, 12, 300, 20);
    EdtTrame = Controle<QLineEdit>(this, "EdtTrame", 310, 34, 420, 24);
    // Key releases in the request field go through eventFilter, which sends the request on Return
    // or Enter.
    EdtTrame->installEventFilter(this);
    SpeedButton1 = Controle<QToolButton>(this, "SpeedButton1", 740, 8, 40, 50);
    SpeedButton2 = Controle<QToolButton>(this, "SpeedButton2", 786, 8, 40, 50);
    // Both tool buttons are flat, carry 32-pixel icons and never take focus, so the request field
    // keeps it. A missing icon file leaves its button without an icon.
    for (auto [b, image] : {std::pair{SpeedButton1, "Remove.bmp"}, std::pair{SpeedButton2, "Exit.bmp"}}) {
        b->setAutoRaise(true);
        b->setIconSize(QSize(32, 32));
        b->setFocusPolicy(Qt::NoFocus);
        const QPixmap p = LoadProgramPicture(std::string("Images\\Icons\\") + image);
        if (!p.isNull())
            b->setIcon(QIcon(p));
    }
    ListeInfo = Controle<QTextEdit>(this, "ListeInfo", 310, 66, 516, 300);
    ListeInfo->setReadOnly(true);
    ListeInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // FormCreate: the delay takes digits only, whole texts included.
    EdtDelais->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), EdtDelais));

    connect(BtnGetVersion, &QPushButton::clicked, this, &TAPP_Dlg_RS232::BtnGetVersionClick);
    // activated fires only on a user's choice, not on the clear, fill and setCurrentIndex of
    // InitFenetre.
    connect(CbPortCom, &QComboBox::activated, this, &TAPP_Dlg_RS232::CbPortComChange);
    connect(CbPortVitesse, &QComboBox::activated, this, &TAPP_Dlg_RS232::CbPortVitesseChange);
    // textChanged also fires on programmatic changes; the handler blocks the field's signals while
    // it rewrites the text.
    connect(EdtDelais, &QLineEdit::textChanged, this, &TAPP_Dlg_RS232::EdtDelaisChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &TAPP_Dlg_RS232::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TAPP_Dlg_RS232::SpeedButton2Click);
}

TAPP_Dlg_RS232::~TAPP_Dlg_RS232()
{
    ComPort1.Close();
}

void TAPP_Dlg_RS232::InitTextes()
{
    // The table has 48 rows; only the rows listed below are filled, and the gaps stay unset.
    Textes.Resize(48);
    const std::pair<int, const char*> lignes[] = {
        {0, "Port FERME"},
        {1, "Port OUVERT"},
        {2, "Console RS232"},
        {3, "Paramètres"},
        {4, "Port COM"},
        {5, "Vitesse"},
        {6, "Fermeture automatique du port après envoi."},
        {8, "Délais Attente Trame (ms) : "},
        {9, "Etat du Port Série "},
        {16, "RTS (Alimentation) "},
        {17, "Marche (Alim ON)"},
        {18, "Arrêt (Alim OFF)"},
        {19, "DTR (Réveil)"},
        {20, "Marche (Réveil maintenue)"},
        {21, "Arrêt (Réveil relaché)"},
        {22, "Trame à envoyer :"},
        {23, "*** Fermeture du port ***"},
        {24, "*** Ouverture du port ***"},
        {25, "(Tx) : "},
        {32, "(Rx) : "},
        {33, "*** Pas de réponse ***"},
    };
    for (const auto& [ligne, texte] : lignes)
        Textes.Set(ligne, QString::fromUtf8(texte));
}

bool TAPP_Dlg_RS232::InitFenetre(int langue, unsigned char saisieTrame)
{
    // The value 1 shows the request field and its label; any other value hides them, leaving the
    // version button as the only way to send.
    AfficheTrame = saisieTrame;
    Langue = TextTable::ClampLanguage(langue);
    InitTextes();
    // The console always shows the first column.
    auto t = [this](int ligne) { return Textes.Get(ligne, 0); };
    setWindowTitle(t(2));
    GbxParametres->setTitle(t(3));
    LblPortCom->setText(t(4));
    LblPortVitesse->setText(t(5));
    ChkFermetureAuto->setText(t(6));
    LblDelais->setText(t(8));
    GbxEtatPort->setTitle(t(9));
    LblTrame->setText(t(22));
    ListeInfo->clear();

    EdtTrame->setVisible(AfficheTrame == 1);
    LblTrame->setVisible(AfficheTrame == 1);

    // Closing first lets InitFenetre run again on a console whose port is still open; the second
    // clear wipes the closing line FermePort logs.
    FermePort();
    ListeInfo->clear();
    CbPortCom->clear();
    // The first port is chosen; with no port listed, nomPort_ becomes empty.
    CbPortCom->addItems(ListeDesPorts());
    if (CbPortCom->count() > 0)
        CbPortCom->setCurrentIndex(0);
    nomPort_ = CbPortCom->currentText();

    CbPortVitesse->clear();
    for (const Vitesse& v : kVitesses)
        CbPortVitesse->addItem(QString::fromLatin1(v.libelle));
    CbPortVitesse->setCurrentIndex(0);
    // 9600 is the rate of item 0, which is selected above.
    vitesse_ = 9600;
    // The default delay comes from the link timeouts: a negative value becomes 0 and a large one
    // is capped at kDelaiMax.
    Delai = std::min<unsigned>(static_cast<unsigned>(std::max(Delais().consoleReply, 0)), kDelaiMax);
    {
        // The blocker stops this setText from running EdtDelaisChange.
        const QSignalBlocker b(EdtDelais);
        EdtDelais->setText(QString::number(Delai));
    }
    AfficheEtatPort();
    if (const QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
    return true;
}

// An index outside the table gives 9600, the rate of item 0; item 6 gives 115200.
qint32 TAPP_Dlg_RS232::VitessePourItem(int item)
{
    if (item < 0 || item >= static_cast<int>(std::size(kVitesses)))
        return 9600;
    return kVitesses[item].debit;
}

PortSettings TAPP_Dlg_RS232::Reglages() const
{
    // Every opening uses the chosen rate with 7 data bits, even parity and one stop bit.
    return {vitesse_, QSerialPort::Data7, QSerialPort::EvenParity, QSerialPort::OneStop};
}

void TAPP_Dlg_RS232::AfficheEtatPort()
{
    const bool ouvert = ComPort1.IsOpen();
    LblEtatPort->setText(Textes.Get(ouvert ? 1 : 0, 0));
    QPalette p = LblEtatPort->palette();
    // The state text turns green when the port is open and dark red when it is closed; the lamp
    // turns bright red when open and dark red when closed.
    p.setColor(QPalette::WindowText, ouvert ? QColor(0, 255, 0) : QColor(128, 0, 0));
    LblEtatPort->setPalette(p);
    ComLed1->SetPen(Qt::black);
    ComLed1->SetBrush(ouvert ? QColor(255, 0, 0) : QColor(96, 0, 0));
}

bool TAPP_Dlg_RS232::OuvrePort()
{
    // On failure the message names the port and adds the link's last error when there is one; the
    // lamp is refreshed and the lines are left untouched.
    if (!ComPort1.Open(nomPort_, Reglages())) {
        const QString erreur = ComPort1.LastError();
        Prompt().Message((QStringLiteral("Impossible d'ouvrir le port ") + nomPort_
                          + (erreur.isEmpty() ? QString() : QStringLiteral(" : ") + erreur))
                             .toStdString(),
                         windowTitle().toStdString(), PromptButtons::Ok, PromptIcon::Error);
        AfficheEtatPort();
        return false;
    }
    AfficheEtatPort();
    ComPort1.SetRTS(true); // module supply
    ComPort1.SetDTR(true); // module held awake
    // The opening is logged only after both lines are raised.
    Journal(Textes.Get(24, 0), kFuchsia, true);
    return true;
}

void TAPP_Dlg_RS232::FermePort()
{
    // A port that is not open is still closed, but nothing is logged and the lamp is not
    // refreshed.
    if (!ComPort1.IsOpen()) {
        ComPort1.Close();
        return;
    }
    // Both lines are lowered before the port closes.
    ComPort1.SetRTS(false);
    ComPort1.SetDTR(false);
    ComPort1.Close();
    AfficheEtatPort();
    Journal(Textes.Get(23, 0), kFuchsia, true);
}

void TAPP_Dlg_RS232::Journal(const QString& texte, const QColor& couleur, bool italique)
{
    // Inserting at the start of the document puts the newest entry on top.
    QTextCursor c(ListeInfo->document());
    c.movePosition(QTextCursor::Start);
    QTextCharFormat normal;
    normal.setForeground(couleur);
    QTextCharFormat gras = normal;
    gras.setFontWeight(QFont::Bold);
    gras.setFontItalic(italique);
    const QTime h = QTime::currentTime();
    // The time is not zero-padded: 9:05:03 shows as "9:5:3".
    c.insertText(QStringLiteral("%1:%2:%3 : ").arg(h.hour()).arg(h.minute()).arg(h.second()), normal);
    // The message is bold in the given colour, and italic when asked; the time and the line break
    // use the plain format.
    c.insertText(texte, gras);
    c.insertText(QStringLiteral("\n"), normal);
}

void TAPP_Dlg_RS232::Envoie(const std::string& texte)
{
    // The port opens on demand; if it cannot open, OuvrePort has already shown its message and
    // nothing is sent.
    if (!ComPort1.IsOpen() && !OuvrePort())
        return;
    const std::string trame = ConstruitTrame(texte);
    ComPort1.Clear();
    // The log shows the text as given, not the frame ConstruitTrame builds from it.
    Journal(Textes.Get(25, 0) + DepuisModele(texte), kMoneyGreen, false);
    // The write timeout depends on the frame's length.
    ComPort1.Write(trame, SerialPort::WriteTimeoutFor(trame.size()));

    // The whole delay is waited, whatever comes meanwhile.
    const std::int64_t fin = MonotonicMs() + Delai;
    // With Delai 500 ms and the clock at 1000, fin is 1500; each wait uses what remains. The loop
    // ends at 1500, or earlier when a wait fails and the port reports a failure.
    for (std::int64_t reste = Delai; reste > 0; reste = fin - MonotonicMs()) {
        if (!ComPort1.WaitForMore(static_cast<int>(reste)) && ComPort1.Failed())
            break;
    }
    const qint64 attente = ComPort1.BytesWaiting();
    // A negative byte count counts as no reply.
    const auto n = static_cast<std::uint16_t>(attente > 0 ? attente : 0);
    if (n > 0) {
        const std::string recu = ComPort1.Read(n);
        // The reply body drops the first 2 and the last 3 bytes: a 10-byte reply keeps bytes 2 to
        // 6. A reply of 5 bytes or fewer is logged as "(Rx) : " with an empty body.
        const std::string corps = recu.size() > 5 ? recu.substr(2, recu.size() - 5) : std::string();
        Journal(Textes.Get(32, 0) + TexteDuPair(corps), kSkyBlue, false);
    } else {
        Journal(Textes.Get(33, 0), kSkyBlue, true);
    }
    // Auto-close applies after every send, whether a reply came or not.
    if (ChkFermetureAuto->isChecked())
        FermePort();
}

bool TAPP_Dlg_RS232::eventFilter(QObject* objet, QEvent* event)
{
    // A key held down repeats its releases too: only the real one sends, once.
    if (objet == EdtTrame && event->type() == QEvent::KeyRelease
        && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        EdtTrameKeyUp(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(objet, event);
}

void TAPP_Dlg_RS232::EdtTrameKeyUp(int touche)
{
    // Both the main Return key and the keypad Enter send the field's text, converted by
    // VersModele; the field keeps its text, so the request can be sent again.
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
        Envoie(VersModele(EdtTrame->text()));
}

void TAPP_Dlg_RS232::BtnGetVersionClick()
{
    // The version button sends the single text "V" through the same path as a typed request.
    Envoie("V");
}

void TAPP_Dlg_RS232::CbPortComChange()
{
    // With no port listed, the chosen port name stays as it was.
    if (CbPortCom->count() == 0) {
        CbPortCom->setCurrentIndex(0);
        return;
    }
    const bool ouvert = ComPort1.IsOpen();
    // The open port is closed before the name changes, so the next send opens the newly chosen
    // port.
    if (ouvert)
        FermePort();
    nomPort_ = CbPortCom->currentText();
}

void TAPP_Dlg_RS232::CbPortVitesseChange()
{
    int item = CbPortVitesse->currentIndex();
    // An index outside the table falls back to item 0 (9600 baud).
    if (item < 0 || item >= static_cast<int>(std::size(kVitesses))) {
        CbPortVitesse->setCurrentIndex(0);
        item = 0;
    }
    vitesse_ = VitessePourItem(item);
    if (ComPort1.IsOpen()) {
        // The open port takes the new rate at once, its lines kept as they were.
        ComPort1.Open(nomPort_, Reglages());
        // RTS and DTR are raised again, as OuvrePort leaves them.
        ComPort1.SetRTS(true);
        ComPort1.SetDTR(true);
        AfficheEtatPort();
    }
}

void TAPP_Dlg_RS232::EdtDelaisChange()
{
    bool ok = false;
    // Empty text fails the conversion, so the field gets the current delay back; the validator
    // already limits it to digits.
    const unsigned valeur = EdtDelais->text().toUInt(&ok);
    // The blocker lasts to the end of the handler, so the rewrites below do not re-enter it.
    const QSignalBlocker b(EdtDelais);
    if (!ok) {
        EdtDelais->setText(QString::number(Delai));
        return;
    }
    // A delay blocks the window for its length: it is kept within reason.
    Delai = std::min(valeur, kDelaiMax);
    // The field shows the capped value only when the typed one was too large.
    if (Delai != valeur)
        EdtDelais->setText(QString::number(Delai));
}

void TAPP_Dlg_RS232::SpeedButton1Click()
{
    // Clears only the log; the port and its lines are untouched.
    ListeInfo->clear();
}

void TAPP_Dlg_RS232::SpeedButton2Click()
{
    // The exit button closes the port directly, with no line lowering and no log entry, then
    // accepts.
    ComPort1.Close();
    accept();
}

void TAPP_Dlg_RS232::closeEvent(QCloseEvent* event)
{
    // The title-bar close button also closes the port before the base handling closes the window.
    ComPort1.Close();
    QDialog::closeEvent(event);
}
