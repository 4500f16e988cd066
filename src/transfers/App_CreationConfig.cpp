/*
 * A fixed-size frameless dialog that asks for a configuration name. The constructor builds the
 * labels, a transparent line edit guarded by a NameValidator and two image buttons. InitFenetre
 * sets the texts, SetNomConfig fills the field and GetNomConfig reads it back. ImgClick is the one
 * exit: it raises closing_ around accept or reject so that closeEvent lets the close through.
 * paintEvent tiles a background picture behind the controls.
 */
#include "App_CreationConfig.h"

#include "NameValidator.h"
#include "Pictures.h"
#include "Widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

TAPP_CreationConfig::TAPP_CreationConfig(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TAPP_CreationConfig"));
    setFixedSize(390, 241);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    LblTitre = new QLabel(this);
    LblTitre->setObjectName(QStringLiteral("LblTitre"));
    LblTitre->setGeometry(5, 20, 366, 51);
    LblTitre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LblTitre->setWordWrap(true);
    QFont titre(QStringLiteral("Georgia"));
    titre.setPixelSize(19);
    titre.setBold(true);
    LblTitre->setFont(titre);

    TxtNomConfig = new QLabel(QStringLiteral("Nom de la configuration :"), this);
    TxtNomConfig->setObjectName(QStringLiteral("TxtNomConfig"));
    TxtNomConfig->setGeometry(154, 115, 211, 18);
    QFont nom(QStringLiteral("Georgia"));
    nom.setPixelSize(16);
    nom.setBold(true);
    TxtNomConfig->setFont(nom);

    EditConfigName = new QLineEdit(this);
    EditConfigName->setObjectName(QStringLiteral("EditConfigName"));
    EditConfigName->setGeometry(199, 140, 121, 18);
    EditConfigName->setFrame(false);
    EditConfigName->setAutoFillBackground(false);
    EditConfigName->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    // The validator is created with the line edit as its parent, so it is deleted along with the
    // line edit.
    validator_ = new NameValidator(NameValidator::Rule::NameChars, 16, EditConfigName);
    EditConfigName->setValidator(validator_);
    // Pressing Enter in the field acts as a click on the confirm image.
    connect(EditConfigName, &QLineEdit::returnPressed, this, [this] { ImgClick(ImgValid); });

    ImgValid = new TImage(this);
    ImgValid->setObjectName(QStringLiteral("ImgValid"));
    ImgValid->setGeometry(285, 190, 51, 51);
    ImgValid->setCursor(Qt::PointingHandCursor);
    ImgCancel = new TImage(this);
    ImgCancel->setObjectName(QStringLiteral("ImgCancel"));
    ImgCancel->setGeometry(335, 190, 51, 51);
    ImgCancel->setCursor(Qt::PointingHandCursor);
    connect(ImgValid, &TImage::clicked, this, [this] { ImgClick(ImgValid); });
    connect(ImgCancel, &TImage::clicked, this, [this] { ImgClick(ImgCancel); });

    // Centres the dialog on the primary screen's usable area. With no screen, the dialog stays
    // where Qt places it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    EditConfigName->setFocus();
}

// A creation value of 1 picks the creation title and any other value picks the renaming title. The
// tooltips speak of creation in both cases.
void TAPP_CreationConfig::InitFenetre(unsigned char creation, int langue)
{
    // Every language reads the same French texts.
    LblTitre->setText(creation == 1 ? QStringLiteral("Création d'une nouvelle configuration")
                                    : QStringLiteral("Changement de nom de configuration"));
    TxtNomConfig->setText(QStringLiteral("Nom de la configuration :"));
    ImgValid->setToolTip(QStringLiteral("Confirme la création de configuration"));
    ImgCancel->setToolTip(QStringLiteral("Annule la création de configuration"));
}

void TAPP_CreationConfig::SetNomConfig(const QString& nom)
{
    SetNameOffered(EditConfigName, nom);
}

QString TAPP_CreationConfig::GetNomConfig() const
{
    const QString t = EditConfigName->text();
    // An empty field yields "NoName", so the caller never receives an empty name.
    return t.isEmpty() ? QStringLiteral("NoName") : t;
}

void TAPP_CreationConfig::ImgClick(TImage* image)
{
    // closing_ is true only while accept or reject runs, so a closeEvent that arrives during them
    // is let through.
    closing_ = true;
    if (image == ImgValid)
        accept();
    else
        reject();
    closing_ = false;
}

void TAPP_CreationConfig::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The picture is loaded again on every paint. A missing or empty picture leaves the plain
    // white background.
    const QPixmap fond = LoadProgramPicture("Images\\Environment\\Verrouillage2.bmp");
    if (fond.isNull() || fond.width() <= 0 || fond.height() <= 0)
        return;
    QPainter p(this);
    // Tiles from the top-left corner: with a 100-pixel-wide picture on the 390-pixel dialog,
    // copies go at x = 0, 100, 200 and 300, and the last one is clipped.
    for (int x = 0; x < width(); x += fond.width())
        for (int y = 0; y < height(); y += fond.height())
            p.drawPixmap(x, y, fond);
}

void TAPP_CreationConfig::closeEvent(QCloseEvent* event)
{
    // No close box: only the confirm and cancel areas (or Enter and Escape) close it.
    if (!closing_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
