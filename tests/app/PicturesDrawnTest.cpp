// The pictures the build draws against what the windows expect of them: the format read
// from their content, their size, the see-through margin of the bitmaps drawn over a window
// and the loading animation.
#include "AppPictures.h"
#include "App_Select_Language.h"
#include "Widgets.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// A picture's path under the program folder, the format name QImageReader reports, and its size in
// pixels.
struct Drawn {
    const char* name;
    const char* format;
    QSize size;
};

// Read by content, as the windows read them.
QString Path(const char* name)
{
    // The backslash-separated name is passed to CheminProgramme as it stands.
    return apppictures::CheminProgramme(QString::fromLatin1(name));
}

// Some extensions do not match the content: .trm and .tcm files are BMP, and the .pbm file is a
// GIF.
TEST(PicturesDrawn, FormatAndSizeOfEveryPictureTheWindowsLoad)
{
    const Drawn table[] = {
        // Home window and the windows around it.
        {"Images\\Flags\\France.bmp", "bmp", {96, 59}}, {"Images\\Flags\\UK.bmp", "bmp", {96, 63}},
        {"Images\\Flags\\Germany.bmp", "bmp", {96, 63}}, {"Images\\Flags\\Italy.bmp", "bmp", {96, 59}},
        {"Images\\Flags\\Spain.bmp", "bmp", {96, 60}}, {"Images\\Flags\\Globe.bmp", "bmp", {22, 22}},
        {"Images\\Icons\\HexFolder.bmp", "bmp", {48, 48}}, {"Images\\Icons\\WritePart.bmp", "bmp", {88, 56}},
        {"Images\\Icons\\ReadPart.bmp", "bmp", {72, 56}}, {"Images\\Icons\\Param.bmp", "bmp", {48, 48}},
        {"Images\\Icons\\File_New.bmp", "bmp", {48, 48}}, {"Images\\Icons\\Open.bmp", "bmp", {48, 48}},
        {"Images\\Icons\\Diagnostic.bmp", "bmp", {48, 48}}, {"Images\\Icons\\Exit.bmp", "bmp", {48, 48}},
        {"Images\\Icons\\CouteauxSuises.bmp", "bmp", {48, 48}}, {"Images\\Icons\\RS232.bmp", "bmp", {48, 48}},
        {"Images\\Icons\\PMV.bmp", "bmp", {48, 48}}, {"Images\\Icons\\Ok.bmp", "bmp", {24, 24}},
        {"Images\\Icons\\Cancel.bmp", "bmp", {24, 24}},
        {"Images\\Environment\\Korvane.bmp", "bmp", {205, 107}},
        {"Images\\Environment\\Korvane_2.bmp", "bmp", {150, 60}},
        {"Images\\Environment\\Korvane_4.bmp", "bmp", {106, 41}},
        {"Images\\Environment\\Verrouillage2.bmp", "bmp", {390, 241}},
        // Editor.
        {"Images\\Environment\\BanniereGauche.bmp", "bmp", {160, 731}},
        {"Images\\Environment\\ArcBlue.bmp", "bmp", {142, 32}},
        {"Images\\Environment\\BanniereHaut.bmp", "bmp", {756, 76}},
        {"Images\\Icons\\BtnModCde.bmp", "bmp", {96, 48}}, {"Images\\Icons\\BtnModPui.bmp", "bmp", {96, 48}},
        {"Images\\Icons\\BtnModInt.bmp", "bmp", {60, 48}}, {"Images\\Icons\\BtnAsserv.bmp", "bmp", {48, 48}},
        {"Images\\Icons\\Perso.bmp", "bmp", {48, 48}}, {"Images\\Icons\\BtnGeneraux.bmp", "bmp", {48, 48}},
        {"Images\\Icons\\Home.bmp", "bmp", {40, 40}}, {"Images\\Icons\\Save.bmp", "bmp", {40, 40}},
        {"Images\\Icons\\Save_As.bmp", "bmp", {40, 40}}, {"Images\\Icons\\Print.bmp", "bmp", {40, 40}},
        {"Images\\Icons\\Export.bmp", "bmp", {40, 40}}, {"Images\\Icons\\ArrowTop.bmp", "bmp", {22, 22}},
        {"Images\\Icons\\ArrowBottom.bmp", "bmp", {22, 22}}, {"Images\\Icons\\Help.bmp", "bmp", {48, 48}},
        {"Images\\Icons\\AddAsser.bmp", "bmp", {30, 30}}, {"Images\\Icons\\RemAsser.bmp", "bmp", {30, 30}},
        {"Images\\Icons\\AsserUp.bmp", "bmp", {30, 30}}, {"Images\\Icons\\AsserDown.bmp", "bmp", {30, 30}},
        // Wizard, export dialog, master choice.
        {"Images\\Icons\\Battery.bmp", "bmp", {56, 44}}, {"Images\\Icons\\Add.bmp", "bmp", {20, 20}},
        {"Images\\Icons\\Remove.bmp", "bmp", {20, 20}}, {"Images\\Icons\\Export_2.bmp", "bmp", {55, 55}},
        {"Images\\Icons\\ShowDir.bmp", "bmp", {55, 55}}, {"Images\\Icons\\Cancel_2.bmp", "bmp", {55, 55}},
        {"Images\\Products\\ModPui_Morwen_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModPui_Brakka_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModPui_Velgan_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModPui_Nerith_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModPui_Halv_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModPui_Ruvio_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModPui_Tessal_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModPui_Pmv_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModCde_Kesta_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModCde_Valmo_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModCde_Drenikb_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModCde_Sorvel_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModCde_Quarnel_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModInt_Ostrel_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModInt_Cavro_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModInt_Chauff_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModInt_Anemo_2.bmp", "bmp", {80, 55}},
        {"Images\\Products\\ModPui_Morwen_3.bmp", "bmp", {136, 61}},
        {"Images\\Products\\ModPui_Brakka_3.bmp", "bmp", {136, 61}},
        {"Images\\Products\\ModPui_Velgan_3.bmp", "bmp", {136, 61}},
        {"Images\\Products\\ModPui_Nerith_3.bmp", "bmp", {136, 61}},
        {"Images\\Products\\ModPui_Halv_3.bmp", "bmp", {136, 61}},
        // Message-panel tool: its logo, the exchange glyph and the tiles of its two dialogs.
        {"Images\\Environment\\Korvane_3.bmp", "bmp", {108, 56}}, {"Images\\Icons\\actualiser.bmp", "bmp", {48, 48}},
        {"Images\\Environment\\Code.bmp", "bmp", {392, 263}},
        {"Images\\Environment\\Swap_Env.bmp", "bmp", {390, 241}},
        // Power-module frames and the scrolling-sequence editor.
        {"Images\\Products\\ModPui_Morwen.bmp", "bmp", {214, 126}},
        {"Images\\Products\\ModPui_Brakka.bmp", "bmp", {141, 111}},
        {"Images\\Products\\ModPui_Velgan.bmp", "bmp", {141, 111}},
        {"Images\\Products\\ModPui_Nerith_Pro.bmp", "bmp", {181, 160}},
        {"Images\\Products\\ModPui_Nerith_Res.bmp", "bmp", {181, 160}},
        {"Images\\Icons\\Inter.bmp", "bmp", {25, 25}}, {"Images\\Icons\\ChargDefil.gif", "gif", {120, 150}},
        // Key pictograms: BMP whatever their extension, at the size of the editor's lists.
        {"Images\\Touches\\Eclairage.trm", "bmp", {61, 61}}, {"Images\\Touches\\Eclairage.tcm", "bmp", {70, 50}},
        {"Images\\Touches\\Stop.trm", "bmp", {61, 61}}, {"Images\\Touches\\Stop.tcm", "bmp", {70, 50}},
        // Read as a GIF whatever its extension says.
        {"datas\\iso_xml.pbm", "gif", {182, 145}},
    };
    for (const Drawn& d : table) {
        QImageReader r(Path(d.name));
        // The reader decides the format from the file's bytes and ignores the extension, which is
        // how the .trm, .tcm and .pbm entries are identified.
        r.setDecideFormatFromContent(true);
        EXPECT_TRUE(r.canRead()) << d.name;
        EXPECT_EQ(r.format().toStdString(), d.format) << d.name;
        EXPECT_EQ(r.size(), d.size) << d.name;
        const QImage img = r.read();
        // errorString() gives the reader's reason when decoding fails.
        EXPECT_FALSE(img.isNull()) << d.name << ": " << r.errorString().toStdString();
        // Opaque colour pictures: no alpha channel a window would blend with.
        if (QByteArray(d.format) == "bmp") {
            // A BMP decoded with an alpha channel would be blended with the window instead of
            // painted opaque.
            EXPECT_FALSE(img.hasAlphaChannel()) << d.name;
        }
    }
}

TEST(PicturesDrawn, SeeThroughBitmapsHaveAWholeKeyMarginAndNoKeyInside)
{
    // The window makes the colour of the bottom-left pixel see-through: it must run all
    // round the picture and appear nowhere inside, or the picture shows a frame or holes.
    for (const char* name : {"Images\\Flags\\France.bmp", "Images\\Flags\\UK.bmp", "Images\\Flags\\Germany.bmp",
                             "Images\\Flags\\Italy.bmp", "Images\\Flags\\Spain.bmp",
                             "Images\\Environment\\Korvane.bmp"}) {
        const QImage img = QImage(Path(name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(img.isNull()) << name;
        // The key colour is read from the bottom-left pixel after conversion to RGB32, so palette
        // images compare as plain colours.
        const QRgb key = img.pixel(0, img.height() - 1);
        EXPECT_EQ(QColor(key), QColor(255, 0, 255)) << name;
        int margin = 0, inside = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // A pixel belongs to the margin when it lies in the first or last row or column.
                const bool edge = x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1;
                const bool isKey = img.pixel(x, y) == key;
                margin += edge && isKey;
                inside += !edge && isKey;
            }
        // A full one-pixel border counts each corner once. For example, France at 96 × 59 gives 2
        // × (96 + 59) − 4 = 306 key pixels.
        EXPECT_EQ(margin, 2 * (img.width() + img.height()) - 4) << name;
        EXPECT_EQ(inside, 0) << name;
    }
}

TEST(PicturesDrawn, FlagsFillTheirPlacesOnTheLanguageWindowAndHideOnlyTheirMargin)
{
    TAPP_Select_Language w(nullptr);
    for (const char* name : {"ImgFrench", "ImgEnglish", "ImgGerman", "ImgItalian", "ImgSpanish", "ImgKorvane"}) {
        auto* img = w.findChild<TImage*>(QString::fromLatin1(name));
        ASSERT_NE(img, nullptr) << name;
        // The image starts fully transparent, so any pixel the widget leaves unpainted keeps alpha
        // 0.
        QImage shown(img->size(), QImage::Format_ARGB32);
        shown.fill(Qt::transparent);
        // With only DrawChildren set, the widget's background is not drawn; the alpha comes from
        // the picture alone.
        img->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        // Drawn at the size of its place: the margin is see-through, the rest painted.
        EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << name;
        EXPECT_EQ(qAlpha(shown.pixel(shown.width() - 1, shown.height() - 1)), 0) << name;
        EXPECT_EQ(qAlpha(shown.pixel(shown.width() / 2, shown.height() / 2)), 255) << name;
        // Pixel (1,1) is already painted, so the hidden margin is one pixel wide at the drawn
        // size.
        EXPECT_EQ(qAlpha(shown.pixel(1, 1)), 255) << name;
    }
}

TEST(PicturesDrawn, LoadingAnimationTurnsForeverOverTheWindow)
{
    // The format is forced to GIF, so the .pbm extension plays no part.
    QImageReader r(Path("datas\\iso_xml.pbm"), "gif");
    ASSERT_TRUE(r.supportsAnimation());
    EXPECT_EQ(r.imageCount(), 8);
    // A loop count of -1 from QImageReader means the animation repeats forever.
    EXPECT_EQ(r.loopCount(), -1); // endless
    EXPECT_GT(r.nextImageDelay(), 0);
    QList<QImage> frames;
    // read() returns false once no frame is left, which ends the loop.
    for (QImage f; r.read(&f);)
        frames << f.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(frames.size(), 8);
    for (int k = 0; k < frames.size(); ++k) {
        // The background is see-through and the dots are not.
        EXPECT_EQ(qAlpha(frames[k].pixel(0, 0)), 0) << k;
        EXPECT_EQ(qAlpha(frames[k].pixel(frames[k].width() - 1, frames[k].height() - 1)), 0) << k;
        // The pixel at (91, 24) must be opaque in each of the 8 frames.
        EXPECT_EQ(qAlpha(frames[k].pixel(91, 24)), 255) << k;
        if (k > 0) {
            // Each frame must differ from the one before it, or the animation would seem to stand
            // still for a step.
            EXPECT_NE(frames[k], frames[k - 1]) << k;
        }
    }
}

} // namespace
