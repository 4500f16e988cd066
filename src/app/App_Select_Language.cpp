/*
 * Builds the language dialog: five clickable flags and a picture on a background in the palette's
 * highlighted-text colour, with a rounded marker framing the flag of the stored language. A flag
 * click maps the flag to its index (French 0, English 1, German 2, Italian 3, Spanish 4), moves
 * the marker, stores the index in the settings and accepts. Escape rejects and stores nothing.
 */
#include "App_Select_Language.h"

#include "Pictures.h"
#include "Settings.h"
#include "Widgets.h"

#include <QKeyEvent>

namespace {

// Every picture is stretched proportionally with transparency; only the clickable flags get the
// hand cursor.
TImage* MakeFlag(QWidget* parent, const char* name, QRect geometry, const char* picture, bool clickable)
{
    auto* img = new TImage(parent);
    img->setObjectName(QString::fromLatin1(name));
    img->setGeometry(geometry);
    img->SetStretch(true);
    img->SetProportional(true);
    img->SetTransparent(true);
    img->SetPicture(LoadProgramPicture(picture));
    if (clickable)
        img->setCursor(Qt::PointingHandCursor);
    return img;
}

} // namespace

TAPP_Select_Language::TAPP_Select_Language(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TAPP_Select_Language"));
    setWindowTitle(QStringLiteral("Select your language"));
    setFixedSize(496, 219);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::HighlightedText));
    setPalette(pal);

    Marqueur = new TShape(this, TShape::Kind::RoundRect);
    Marqueur->setObjectName(QStringLiteral("Marqueur"));
    Marqueur->SetPen(QColor(209, 216, 231), 5);
    Marqueur->SetBrush(QColor()); // clear brush
    // The marker gets its size here and its place from PlaceMarqueur. At French's (185, 0) it
    // frames the flag at (197, 10), 96 by 59, with a margin of about 10 pixels.
    Marqueur->resize(116, 81);

    ImgFrench = MakeFlag(this, "ImgFrench", {197, 10, 96, 59}, "Images\\Flags\\France.bmp", true);
    ImgEnglish = MakeFlag(this, "ImgEnglish", {15, 115, 96, 63}, "Images\\Flags\\UK.bmp", true);
    ImgGerman = MakeFlag(this, "ImgGerman", {71, 30, 96, 63}, "Images\\Flags\\Germany.bmp", true);
    ImgItalian = MakeFlag(this, "ImgItalian", {323, 30, 96, 59}, "Images\\Flags\\Italy.bmp", true);
    ImgSpanish = MakeFlag(this, "ImgSpanish", {385, 120, 96, 60}, "Images\\Flags\\Spain.bmp", true);
    ImgKorvane = MakeFlag(this, "ImgKorvane", {145, 105, 205, 107}, "Images\\Environment\\Korvane.bmp", false);

    // Each lambda captures its own flag, so one slot serves all five.
    for (TImage* img : {ImgFrench, ImgEnglish, ImgGerman, ImgItalian, ImgSpanish})
        connect(img, &TImage::clicked, this, [this, img] { ImgClick(img); });

    // The marker starts on the stored language, so reopening the dialog shows the current choice.
    PlaceMarqueur(QtrSettings::Language());
}

QPoint TAPP_Select_Language::PositionMarqueur(int langue)
{
    // Each position lies about 10 pixels above and left of its flag: English (5, 105) for the flag
    // at (15, 115).
    switch (langue) {
    case 1: return {5, 105};
    case 2: return {60, 20};
    case 3: return {315, 20};
    case 4: return {375, 110};
    default: return {185, 0};
    }
}

void TAPP_Select_Language::PlaceMarqueur(int langue)
{
    Marqueur->move(PositionMarqueur(langue));
}

void TAPP_Select_Language::ImgClick(TImage* image)
{
    // Any image not matched below, ImgFrench included, gives 0.
    int langue = 0;
    if (image == ImgEnglish)
        langue = 1;
    else if (image == ImgGerman)
        langue = 2;
    else if (image == ImgItalian)
        langue = 3;
    else if (image == ImgSpanish)
        langue = 4;
    PlaceMarqueur(langue);
    // The language is stored before accept, so a caller reading the settings after exec sees the
    // new choice.
    QtrSettings::SetLanguage(langue);
    accept();
}

void TAPP_Select_Language::keyPressEvent(QKeyEvent* event)
{
    // Escape closes through reject and leaves the stored language unchanged.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
