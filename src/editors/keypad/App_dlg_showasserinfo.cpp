/*
 * Shows an interlock's identity card as a frameless modal dialog. The constructor builds ten
 * labels in two columns: bold right-aligned titles at x 15 and values at x 195, in rows 30 px
 * apart. AfficheInfos fills them through Remplit, loads the background picture, centres the card
 * on its parent and runs exec. paintEvent tiles that picture over the card. A mouse release or any
 * key rejects the dialog, which ends exec.
 */
#include "App_dlg_showasserinfo.h"

#include "ModelText.h"

#include "KorvaneTools.h"
#include "Pictures.h"
#include "Pl_Asservissement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

} // namespace

TAsserInfo::TAsserInfo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TAsserInfo"));
    setFixedSize(380, 197);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    QFont police;
    police.setFamilies({QStringLiteral("Sylfaen"), QStringLiteral("Liberation Serif")});
    police.setPixelSize(16);
    QFont gras = police;
    gras.setBold(true);

    // The labels let clicks through, so a click anywhere on the card reaches the card.
    auto label = [&](const char* nom, int x, int y, bool titre) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nom));
        // Every label is 176 by 26, so the two columns leave a 4 px gap between them.
        l->setGeometry(x, y, 176, 26);
        l->setFont(titre ? gras : police);
        l->setAlignment((titre ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    TitreIdentifiant = label("TitreIdentifiant", 15, 15, true);
    ValeurIdentifiant = label("ValeurIdentifiant", 195, 15, false);
    TitreDate = label("TitreDate", 15, 45, true);
    ValeurDate = label("ValeurDate", 195, 45, false);
    TitreHeure = label("TitreHeure", 15, 75, true);
    ValeurHeure = label("ValeurHeure", 195, 75, false);
    TitreAuteur = label("TitreAuteur", 15, 105, true);
    ValeurAuteur = label("ValeurAuteur", 195, 105, false);
    TitreVersion = label("TitreVersion", 15, 135, true);
    ValeurVersion = label("ValeurVersion", 195, 135, false);
}

void TAsserInfo::Remplit(const TPl_Asservissement* a)
{
    // The captions are French in every language.
    TitreIdentifiant->setText(QStringLiteral("Identifiant :"));
    TitreDate->setText(QStringLiteral("Date de création :"));
    TitreHeure->setText(QStringLiteral("Heure de création :"));
    TitreAuteur->setText(QStringLiteral("Créateur :"));
    TitreVersion->setText(QStringLiteral("Version :"));
    // The titles are set even with no interlock. The values then keep whatever they showed before.
    if (a == nullptr)
        return;
    // The identifier is shown as hexadecimal text built by MotVersHex.
    ValeurIdentifiant->setText(QString::fromStdString(MotVersHex(static_cast<int>(a->Identifiant))));
    ValeurDate->setText(DepuisModele(a->DateCreation));
    ValeurHeure->setText(DepuisModele(a->HeureCreation));
    ValeurAuteur->setText(DepuisModele(a->Createur));
    ValeurVersion->setText(DepuisModele(a->Version));
}

void TAsserInfo::AfficheInfos(const TPl_Asservissement* a, int langue)
{
    Q_UNUSED(langue);
    Remplit(a);
    // The picture is reloaded on each showing. If it cannot be loaded, fond_ is null and the card
    // stays plain white.
    fond_ = LoadProgramPicture("Images\\Environment\\InfoAsser.bmp");
    if (QWidget* p = parentWidget())
        move(p->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    exec();
}

void TAsserInfo::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (fond_.isNull())
        return;
    QPainter p(this);
    p.drawTiledPixmap(rect(), fond_);
}

void TAsserInfo::mousePressEvent(QMouseEvent* event)
{
    // The press is only accepted. Closing waits for the release, so the release does not fall
    // through to the widget below.
    event->accept();
}

void TAsserInfo::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    reject();
}

void TAsserInfo::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    reject();
}
