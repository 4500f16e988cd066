/*
 * Builds a fixed-size wait dialog with an animation area and two progress bars from 0 to 100, one
 * for the current step and one for the whole load. InitDialogue fills the texts, starts the
 * animation when its file loads and sets both bars back to zero. The step prefix is kept in
 * PrefixeEtape for the step label.
 */
#include "App_dlg_chargementdefil.h"

#include "Pictures.h"

#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>

TAPP_Dlg_Dwld_Defil::TAPP_Dlg_Dwld_Defil(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TAPP_Dlg_Dwld_Defil"));
    setFixedSize(403, 172);
    setCursor(Qt::WaitCursor);

    GifAnimation = new QLabel(this);
    GifAnimation->setObjectName(QStringLiteral("GifAnimation"));
    GifAnimation->setGeometry(10, 10, 120, 150);
    GifAnimation->setAlignment(Qt::AlignCenter);

    QFont gras(QStringLiteral("Georgia"));
    gras.setPixelSize(11);
    gras.setBold(true);
    auto label = [this, &gras](const char* nom, int x, int y) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nom));
        // Each label runs from its x to 8 pixels before the right edge, so x 140 gives a width of
        // 255.
        l->setGeometry(x, y, 403 - x - 8, 15);
        l->setFont(gras);
        return l;
    };
    auto barre = [this](const char* nom, int y) {
        auto* b = new QProgressBar(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(144, y, 246, 17);
        b->setRange(0, 100);
        b->setTextVisible(false);
        return b;
    };
    LblEtape = label("LblEtape", 140, 30);
    PgssBarEtape = barre("PgssBarEtape", 45);
    LblGlobale = label("LblGlobale", 140, 85);
    PgssBarTotale = barre("PgssBarTotale", 100);

    // Centred over the owner; without an owner Qt chooses the place.
    if (owner != nullptr) {
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        move(centre - rect().center());
    }
}

void TAPP_Dlg_Dwld_Defil::InitDialogue(int langue, int nbDefils)
{
    // Every language reads the French texts.
    (void)langue;
    PrefixeEtape = QStringLiteral("Téléchargement du défilement n°");
    setWindowTitle(QStringLiteral("Chargement en cours..."));
    // With 3 scrolls the label reads the prefix followed by "1/3".
    LblEtape->setText(PrefixeEtape + QStringLiteral("1/") + QString::number(nbDefils));
    LblGlobale->setText(QStringLiteral("Progression globale"));
    const QString gif = ProgramFile("Images\\Icons\\ChargDefil.gif");
    // A missing or invalid animation file leaves the area empty, and the dialog still works.
    if (QFileInfo::exists(gif)) {
        animation_ = new QMovie(gif, QByteArray(), this);
        if (animation_->isValid()) {
            GifAnimation->setMovie(animation_);
            animation_->start();
        }
    }
    // Both bars go back to 0 so a dialog that is shown again starts empty.
    PgssBarEtape->setValue(PgssBarEtape->minimum());
    PgssBarTotale->setValue(PgssBarTotale->minimum());
}
