// Pieces shared by the message-panel tool's small dialogs: borderless, painted with a tiled
// picture, closed by two clickable areas.
#pragma once

#include "Pictures.h"
#include "Widgets.h"

#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace pmvdialogues {

// Tiles `relative` over the whole window from its top-left corner; nothing when the picture
// is missing.
inline void PeintTuiles(QWidget* fenetre, const char* relative)
{
    const QPixmap fond = LoadProgramPicture(relative);
    if (fond.isNull())
        return;
    QPainter p(fenetre);
    for (int y = 0; y < fenetre->height(); y += fond.height())
        for (int x = 0; x < fenetre->width(); x += fond.width())
            p.drawPixmap(x, y, fond);
}

inline QFont Georgia(int pixels)
{
    QFont f(QStringLiteral("Georgia"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// A 51 x 51 area with a hand cursor and no picture of its own.
inline TImage* Zone(QWidget* parent, const char* nom, int x, int y)
{
    auto* z = new TImage(parent);
    z->setObjectName(QString::fromLatin1(nom));
    z->setGeometry(x, y, 51, 51);
    z->setCursor(Qt::PointingHandCursor);
    return z;
}

// A flat field without border on the window's own colour.
inline QLineEdit* ChampPlat(QWidget* parent, const char* nom, int x, int y, int l, int h)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nom));
    e->setGeometry(x, y, l, h);
    e->setFrame(false);
    e->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    return e;
}

inline void Centre(QWidget* fenetre)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        fenetre->move(screen->availableGeometry().center() - fenetre->rect().center());
}

inline void FondBlanc(QWidget* fenetre)
{
    fenetre->setAutoFillBackground(true);
    QPalette pal = fenetre->palette();
    pal.setColor(QPalette::Window, Qt::white);
    fenetre->setPalette(pal);
}

} // namespace pmvdialogues

// The small dialogs of the message-panel tool: borderless, white, tiled with a picture, and
// closed only by their confirm (`ImgValid`) and cancel (`ImgCancel`) areas, never by Escape
// or the window manager.
class TDlgTuilePmv : public QDialog {
public:
    TDlgTuilePmv(QWidget* owner, const char* tuile);

    // Closes with OK for the confirm area, Cancel for the other.
    void ImgClick(TImage* image);

    TImage* ImgValid = nullptr;
    TImage* ImgCancel = nullptr;

protected:
    // Builds the two areas; called where a dialog's layout puts them on top.
    void CreeZones();
    // Runs as either area is clicked, before the dialog closes.
    virtual void AvantFermeture() {}

    void paintEvent(QPaintEvent* event) override; // FormPaint
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    const char* tuile_;
    bool closing_ = false;
};
