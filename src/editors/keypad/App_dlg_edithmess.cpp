/*
 * Edits the texts and user names of a keypad's message slots, working on a ListeMessages copy of
 * config_->Messages. InitFenetre loads the labels and creates, from the text table, any of the
 * five system messages the model lacks. ChargeListeMessages then copies every slot into the list,
 * using Mess_n defaults for absent ones, and shows slot 0. The arrow buttons move MessCourant one
 * slot at a time, each move first storing the edit through EditMessExit. OK stores the current
 * edit and writes the list back; Cancel leaves the model as InitFenetre left it.
 */
#include "App_dlg_edithmess.h"

#include "ModelText.h"

#include "App_Dlg_Rename.h"
#include "App_frameclavier.h"
#include "NameValidator.h"
#include "Pictures.h"
#include "Pl_Config.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace {

// Longest text EditMess accepts. Texts up to kLongueurAffichee fit the display, and longer ones up
// to this limit are flagged in green.
constexpr int kLongueurMax = 25;
constexpr int kLongueurAffichee = 16;

// Rows of the text table giving the name and the text of system message n.
constexpr int kLigneNom[5] = {7, 8, 18, 9, 10};
constexpr int kLigneTexte[5] = {11, 12, 17, 13, 14};

QToolButton* Bouton(QWidget* parent, const char* nom, QRect r)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(r);
    b->setAutoRaise(true);
    b->setIconSize(QSize(32, 32));
    return b;
}

// A missing or unreadable icon leaves the button without one.
void Icone(QToolButton* b, const char* fichier)
{
    const QPixmap p = LoadProgramPicture(std::string("Images\\Icons\\") + fichier);
    if (!p.isNull())
        b->setIcon(QIcon(p));
}

} // namespace

TDlg_EdithMess::TDlg_EdithMess(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TDlg_EdithMess"));
    setFixedSize(615, 175);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setWindowTitle(QString::fromUtf8("QTR 2008 - Définition des messages"));

    LblCurrentMess = new QLabel(this);
    LblCurrentMess->setObjectName(QStringLiteral("LblCurrentMess"));
    LblCurrentMess->setGeometry(160, 4, 295, 22);
    LblCurrentMess->setAlignment(Qt::AlignCenter);
    QFont georgia(QStringLiteral("Georgia"));
    georgia.setPointSize(13);
    georgia.setBold(true);
    LblCurrentMess->setFont(georgia);

    LblCureentMess = new QLabel(this);
    LblCureentMess->setObjectName(QStringLiteral("LblCureentMess"));
    LblCureentMess->setGeometry(160, 28, 295, 34);
    LblCureentMess->setAlignment(Qt::AlignCenter);
    QFont gras = LblCureentMess->font();
    gras.setBold(true);
    LblCureentMess->setFont(gras);
    // The filter turns left-button releases on this label and on LblInfoMess into a rename
    // request.
    LblCureentMess->installEventFilter(this);

    BtnMessPrecedent = Bouton(this, "BtnMessPrecedent", QRect(110, 20, 44, 44));
    BtnMessSuivant = Bouton(this, "BtnMessSuivant", QRect(461, 20, 44, 44));

    LblEtat = new QLabel(this);
    LblEtat->setObjectName(QStringLiteral("LblEtat"));
    LblEtat->setGeometry(160, 64, 295, 16);
    LblEtat->setAlignment(Qt::AlignCenter);
    LblEtat->hide();

    EditMess = new QLineEdit(this);
    EditMess->setObjectName(QStringLiteral("EditMess"));
    EditMess->setGeometry(160, 82, 295, 22);
    // AliasChars rule and at most kLongueurMax characters.
    EditMess->setValidator(new NameValidator(NameValidator::Rule::AliasChars, kLongueurMax, EditMess));
    QFont fixe(QStringLiteral("Courier New"));
    fixe.setStyleHint(QFont::Monospace);
    fixe.setPointSize(10);
    EditMess->setFont(fixe);

    LblInfoMess = new QLabel(this);
    LblInfoMess->setObjectName(QStringLiteral("LblInfoMess"));
    LblInfoMess->setGeometry(110, 110, 395, 34);
    LblInfoMess->setAlignment(Qt::AlignCenter);
    LblInfoMess->setWordWrap(true);
    LblInfoMess->setFont(gras);
    LblInfoMess->installEventFilter(this);

    ImgLogoKorvane = new QLabel(this);
    ImgLogoKorvane->setObjectName(QStringLiteral("ImgLogoKorvane"));
    ImgLogoKorvane->setGeometry(6, 126, 120, 44);
    ImgLogoKorvane->setScaledContents(true);

    BtnOk = Bouton(this, "BtnOk", QRect(515, 126, 44, 44));
    BtnCancel = Bouton(this, "BtnCancel", QRect(565, 126, 44, 44));

    connect(BtnMessPrecedent, &QToolButton::clicked, this, &TDlg_EdithMess::BtnMessPrecedentClick);
    connect(BtnMessSuivant, &QToolButton::clicked, this, &TDlg_EdithMess::BtnMessSuivantClick);
    connect(BtnOk, &QToolButton::clicked, this, &TDlg_EdithMess::BtnOkClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TDlg_EdithMess::BtnCancelClick);
    // The state follows the text as it is, whatever a key press replaced.
    connect(EditMess, &QLineEdit::textChanged, this, [this](const QString& t) { AfficheEtat(static_cast<int>(t.size())); });
}

// Rows 0 to 18 of a 32-row table; kLigneNom and kLigneTexte index rows 7 to 18. The trailing
// spaces in rows 11 to 14 are part of the default message texts.
void TDlg_EdithMess::ChargeLibelles()
{
    const char* const lignes[19] = {
        "Message en cours",
        "Message suppérieur à 16 caratéres",
        "Message trop long",
        "Message precedent",
        "Message suivant",
        "Sortir et sauvegarder",
        "Sortir sans sauvegarder",
        "Reference",
        "PC Connecte",
        "Arret system",
        "Menu OK ANUL",
        "KORVANE         ",
        "LIAISON PC ACTIVE ",
        "ARRET EN COURS  ",
        "VALIDATION ANNULATION ",
        "Message inferrieur ou égale à 16 caratéres",
        "Taille maximal message d'information 25 caractéres \n Taille maximal message d'asservisement 16 caractéres",
        "CONSIGNE = xx,xC",
        "Consigne",
    };
    Textes.Resize(32);
    for (int r = 0; r < 19; ++r)
        Textes.Set(r, QString::fromUtf8(lignes[r]));
}

void TDlg_EdithMess::InitAffichage()
{
    LblCurrentMess->setText(Textes.Get(0, langue_));
    LblInfoMess->setText(Textes.Get(16, langue_));
    BtnMessPrecedent->setToolTip(Textes.Get(3, langue_));
    BtnMessSuivant->setToolTip(Textes.Get(4, langue_));
    BtnOk->setToolTip(Textes.Get(5, langue_));
    BtnCancel->setToolTip(Textes.Get(6, langue_));
}

// Sets config_, which ChargeListeMessages reads. MessCourant restarts at slot 0, so the back arrow
// starts hidden.
void TDlg_EdithMess::InitFenetre(int langue, TConfig_Etendu* config)
{
    ChargeLibelles();
    langue_ = TextTable::ClampLanguage(langue);
    config_ = config;
    InitAffichage();

    const QPixmap logo = LoadProgramPicture("Images\\Environment\\Korvane_2.bmp");
    if (!logo.isNull())
        ImgLogoKorvane->setPixmap(logo);
    Icone(BtnMessPrecedent, "ArrowBottom.bmp");
    Icone(BtnMessSuivant, "ArrowTop.bmp");
    Icone(BtnOk, "Ok.bmp");
    Icone(BtnCancel, "Cancel.bmp");

    TMessages* messages = config_ != nullptr ? config_->Messages : nullptr;
    if (messages != nullptr) {
        // Existing messages are kept as they are. Only absent system slots 0 to 4 are created,
        // named and filled from the table in the current language, and a failed creation is
        // skipped.
        for (int n = 0; n < 5; ++n) {
            if (messages->GetMess(n) != nullptr)
                continue;
            TMess* m = Component::Create<TMess>(messages, "Mess_" + std::to_string(n));
            if (m == nullptr)
                continue;
            m->SetGenName(VersModele(Textes.Get(kLigneNom[n], langue_)));
            m->SetUserName(VersModele(Textes.Get(kLigneNom[n], langue_)));
            m->SetClassement(n);
            m->SetMessage(VersModele(Textes.Get(kLigneTexte[n], langue_)));
        }
    }
    MessCourant = 0;
    BtnMessPrecedent->hide();
}

// Slots absent from the model get Mess_n names and an empty text, so saving skips them unless the
// user gives them one.
void TDlg_EdithMess::ChargeListeMessages()
{
    TMessages* messages = config_ != nullptr ? config_->Messages : nullptr;
    for (int n = 0; n < kNbMessages; ++n) {
        TMessEdition& e = ListeMessages[n];
        e.Classement = n;
        if (TMess* m = messages != nullptr ? messages->GetMess(n) : nullptr) {
            e.GenName = DepuisModele(m->GetGenName());
            e.UserName = DepuisModele(m->GetUserName());
            e.Message = DepuisModele(m->GetMessage());
        } else {
            e.GenName = e.UserName = QStringLiteral("Mess_") + QString::number(n);
            e.Message.clear();
        }
    }
    AfficheMessage();
}

void TDlg_EdithMess::AfficheNom()
{
    const TMessEdition& e = ListeMessages[MessCourant];
    // Two lines: the user name, then the generic name and the 1-based slot number out of 40.
    LblCureentMess->setText(e.UserName + QLatin1Char('\n') + QLatin1Char('[') + e.GenName + QStringLiteral("] [")
                            + QString::number(MessCourant + 1) + QLatin1Char('/') + QStringLiteral("40") + QLatin1Char(']'));
}

void TDlg_EdithMess::AfficheMessage()
{
    // The state is taken from the edit's text after SetNameOffered, not from the stored message.
    SetNameOffered(EditMess, ListeMessages[MessCourant].Message);
    AfficheNom();
    AfficheEtat(static_cast<int>(EditMess->text().size()));
}

// Lengths 1 to 16 show row 15 in blue, 17 to 25 show row 1 in green, and zero hides the label.
// Longer lengths leave it as it was.
void TDlg_EdithMess::AfficheEtat(int n)
{
    QPalette p = LblEtat->palette();
    if (n == 0) {
        LblEtat->hide();
    } else if (n <= kLongueurAffichee) {
        LblEtat->setText(Textes.Get(15, langue_));
        p.setColor(QPalette::WindowText, Qt::blue);
        LblEtat->setPalette(p);
        LblEtat->show();
    } else if (n <= kLongueurMax) {
        LblEtat->setText(Textes.Get(1, langue_));
        p.setColor(QPalette::WindowText, QColor(0, 128, 0));
        LblEtat->setPalette(p);
        LblEtat->show();
    }
}

// Returns false for texts over 25 characters, leaving the slot and the edit as they are. Shorter
// texts are padded to 16 with spaces: "ARRET" gets 11 spaces, and an emptied edit becomes 16
// spaces, which SauveListeMessages then saves.
bool TDlg_EdithMess::EditMessExit()
{
    QString t = EditMess->text();
    if (t.size() > kLongueurMax)
        return false;
    if (t.size() < kLongueurAffichee)
        t = t.leftJustified(kLongueurAffichee, QLatin1Char(' '));
    ListeMessages[MessCourant].Message = t;
    return true;
}

void TDlg_EdithMess::BtnMessPrecedentClick()
{
    if (MessCourant > 0 && EditMessExit()) {
        --MessCourant;
        AfficheMessage();
        BtnMessSuivant->show();
    }
    // Runs even when the move was refused, so the arrow still hides at slot 0.
    if (MessCourant == 0)
        BtnMessPrecedent->hide();
}

void TDlg_EdithMess::BtnMessSuivantClick()
{
    if (MessCourant < kNbMessages - 1 && EditMessExit()) {
        ++MessCourant;
        AfficheMessage();
        BtnMessPrecedent->show();
    }
    if (MessCourant == kNbMessages - 1)
        BtnMessSuivant->hide();
}

// Opens the rename dialog on the current slot's user name and shows the new name at once; the
// model changes only on OK.
void TDlg_EdithMess::LblCureentMessClick()
{
    if (MessCourant < 4)
        return; // the names of the first slots are fixed
    TAPP_Dlg_Rename dlg(this, 10);
    dlg.InitTextes(langue_, ListeMessages[MessCourant].UserName);
    if (dlg.exec() == QDialog::Accepted) {
        ListeMessages[MessCourant].UserName = dlg.GetNouveauNom();
        AfficheNom();
    }
}

// Slots with an empty text are skipped and keep their model contents. A missing message is created
// before being filled.
void TDlg_EdithMess::SauveListeMessages()
{
    TMessages* messages = config_ != nullptr ? config_->Messages : nullptr;
    if (messages == nullptr)
        return;
    for (int n = 0; n < kNbMessages; ++n) {
        const TMessEdition& e = ListeMessages[n];
        if (e.Message.isEmpty())
            continue;
        TMess* m = messages->GetMess(n);
        if (m == nullptr)
            m = Component::Create<TMess>(messages, "Mess_" + std::to_string(n));
        if (m == nullptr)
            continue;
        m->SetGenName(VersModele(e.GenName));
        m->SetUserName(VersModele(e.UserName));
        m->SetClassement(n);
        m->SetMessage(VersModele(e.Message));
    }
}

void TDlg_EdithMess::BtnOkClick()
{
    // A text that is too long keeps the dialog open with nothing saved.
    if (!EditMessExit())
        return;
    SauveListeMessages();
    accept();
}

void TDlg_EdithMess::BtnCancelClick() { reject(); }

// Consumes the left-button release so the label gets no further handling; other events go on to
// QDialog.
bool TDlg_EdithMess::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == LblCureentMess || watched == LblInfoMess) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        LblCureentMessClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
