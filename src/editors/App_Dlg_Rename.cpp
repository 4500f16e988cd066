/*
 * Builds a fixed-size rename dialog by hand: a label, a line edit filtered by a NameValidator, Ok
 * and Cancel tool buttons, and a frameless hint label run by a one-second timer. The constructor
 * sets no texts, so InitTextes must run afterwards to fill the texts, the icons and the offered
 * name; GetNouveauNom then reads the edit. Each character the validator refuses calls MontreAide,
 * which shows the hint and restarts its count, and Timer1Timer hides the hint on the third tick.
 */
#include "App_Dlg_Rename.h"

#include "NameValidator.h"
#include "Pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

TAPP_Dlg_Rename::TAPP_Dlg_Rename(QWidget* owner, unsigned char longueurMax)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TAPP_Dlg_Rename"));
    setFixedSize(292, 103);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The window colour is taken from the palette's HighlightedText role.
    pal.setColor(QPalette::Window, pal.color(QPalette::HighlightedText));
    setPalette(pal);

    Label = new QLabel(this);
    Label->setObjectName(QStringLiteral("Label"));
    Label->setGeometry(10, 15, 136, 21);
    Label->setAlignment(Qt::AlignCenter);

    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setGeometry(160, 15, 101, 21);
    // The maximum length comes from the constructor argument. The validator is parented to the
    // edit, so Qt deletes it along with the edit.
    validator_ = new NameValidator(NameValidator::Rule::NameChars, longueurMax, Edit);
    Edit->setValidator(validator_);
    connect(validator_, &NameValidator::refused, this, &TAPP_Dlg_Rename::MontreAide);
    // Pressing Return in the edit accepts the dialog through the same slot as Ok.
    connect(Edit, &QLineEdit::returnPressed, this, &TAPP_Dlg_Rename::BtnOkClick);
    // The box opens with the focus: the name it is given comes selected (SetNameOffered).
    Edit->setFocus();

    auto makeButton = [this](const char* name, int left) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 48, 41, 49);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(24, 24));
        // The buttons take no focus, so clicking them leaves the caret in the edit.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    BtnOk = makeButton("BtnOk", 199);
    BtnCancel = makeButton("BtnCancel", 247);
    connect(BtnOk, &QToolButton::clicked, this, &TAPP_Dlg_Rename::BtnOkClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TAPP_Dlg_Rename::BtnCancelClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TAPP_Dlg_Rename::Timer1Timer);

    // With the ToolTip flag the hint is a separate top-level window, so MontreAide has to place it
    // in screen coordinates.
    FenetreAide = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    FenetreAide->setObjectName(QStringLiteral("FenetreAide"));
    FenetreAide->setAutoFillBackground(true);
    QPalette hint = FenetreAide->palette();
    hint.setColor(QPalette::Window, QColor(255, 255, 225));
    hint.setColor(QPalette::WindowText, Qt::black);
    FenetreAide->setPalette(hint);
    FenetreAide->setFrameShape(QFrame::Box);
    FenetreAide->resize(200, 30);
    FenetreAide->hide();
}

void TAPP_Dlg_Rename::InitTextes(int langue, const QString& nom)
{
    setWindowTitle(QStringLiteral("Changement de nom"));
    Label->setText(QStringLiteral("Nouveau nom :"));
    TexteAide = QStringLiteral("Caractères autorisés : A-Z, a-z, 0-9, _");
    FenetreAide->setText(TexteAide);
    BtnOk->setText(QStringLiteral("Ok"));
    // Only the Cancel text depends on the language: 1 gives English and any other value French,
    // while the title, label and hint stay French.
    BtnCancel->setText(langue == 1 ? QStringLiteral("Cancel") : QStringLiteral("Annuler"));
    SetNameOffered(Edit, nom);
    BtnOk->setIcon(QIcon(LoadProgramPicture("Images\\Icons\\Ok.bmp")));
    BtnCancel->setIcon(QIcon(LoadProgramPicture("Images\\Icons\\Cancel.bmp")));
}

QString TAPP_Dlg_Rename::GetNouveauNom() const
{
    return Edit->text();
}

void TAPP_Dlg_Rename::BtnOkClick()
{
    accept();
}

void TAPP_Dlg_Rename::BtnCancelClick()
{
    reject();
}

// One hint window, shown again and its count restarted at each refused character.
void TAPP_Dlg_Rename::MontreAide()
{
    // The dialog's top-left corner on screen plus the edit's offset gives the edit's position on
    // screen; adding 50 pixels puts the hint below it.
    const QPoint origine = frameGeometry().topLeft();
    FenetreAide->move(origine.x() + Edit->x(), origine.y() + Edit->y() + 50);
    FenetreAide->show();
    Edit->setToolTip(TexteAide);
    tics_ = 0;
    Timer1->start();
}

void TAPP_Dlg_Rename::Timer1Timer()
{
    // Worked example: MontreAide sets tics_ to 0, the ticks at 1 s and 2 s raise it to 1 and then
    // 2, and the tick at 3 s sees 2 and hides the hint. A refusal in between restarts the count
    // from 0.
    if (tics_ >= 2) {
        tics_ = 0;
        FenetreAide->hide();
        Timer1->stop();
        return;
    }
    ++tics_;
}
