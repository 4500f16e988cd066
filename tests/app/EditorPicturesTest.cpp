// The pictures the configuration editor, the new-configuration wizard and the master
// choice name are shipped beside the program, so no control of theirs is left empty.
#include "AppFixture.h"
#include "AppPictures.h"
#include "TAPP_Dlg_Parametrage.h"
#include "TAPP_Dlg_PrepaReseau.h"
#include "TApp_Dlg_ChoixMaitre.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

TEST(PicturesShipped, EveryPictureTheEditorAndItsDialogsName)
{
    // Names keep the backslash separators the dialogs use, and each must load through
    // apppictures::Charge as written. The three groups follow the editor, the wizard and the
    // master choice.
    const char* const noms[] = {
        // Editor: side bar, pages, interlock page.
        "Images\\Environment\\BanniereGauche.bmp", "Images\\Environment\\ArcBlue.bmp",
        "Images\\Environment\\BanniereHaut.bmp", "Images\\Icons\\BtnModCde.bmp", "Images\\Icons\\BtnModPui.bmp",
        "Images\\Icons\\BtnModInt.bmp", "Images\\Icons\\BtnAsserv.bmp", "Images\\Icons\\Perso.bmp",
        "Images\\Icons\\BtnGeneraux.bmp", "Images\\Icons\\Home.bmp", "Images\\Icons\\Save.bmp",
        "Images\\Icons\\Save_As.bmp", "Images\\Icons\\Print.bmp", "Images\\Icons\\Export.bmp",
        "Images\\Icons\\ArrowTop.bmp", "Images\\Icons\\ArrowBottom.bmp", "Images\\Icons\\Help.bmp",
        "Images\\Icons\\AddAsser.bmp", "Images\\Icons\\RemAsser.bmp", "Images\\Icons\\AsserUp.bmp",
        "Images\\Icons\\AsserDown.bmp",
        // Wizard.
        "Images\\Icons\\Battery.bmp", "Images\\Icons\\Add.bmp", "Images\\Icons\\Remove.bmp",
        "Images\\Icons\\Ok.bmp", "Images\\Icons\\Cancel.bmp", "Images\\Products\\ModPui_Morwen_2.bmp",
        "Images\\Products\\ModPui_Nerith_2.bmp", "Images\\Products\\ModPui_Brakka_2.bmp",
        "Images\\Products\\ModPui_Velgan_2.bmp", "Images\\Products\\ModPui_Ruvio_2.bmp",
        "Images\\Products\\ModPui_Halv_2.bmp", "Images\\Products\\ModPui_Tessal_2.bmp",
        "Images\\Products\\ModPui_Pmv_2.bmp", "Images\\Products\\ModCde_Kesta_2.bmp",
        "Images\\Products\\ModCde_Valmo_2.bmp", "Images\\Products\\ModCde_Drenikb_2.bmp",
        "Images\\Products\\ModCde_Sorvel_2.bmp", "Images\\Products\\ModCde_Quarnel_2.bmp",
        "Images\\Products\\ModInt_Ostrel_2.bmp", "Images\\Products\\ModInt_Cavro_2.bmp",
        "Images\\Products\\ModInt_Chauff_2.bmp", "Images\\Products\\ModInt_Anemo_2.bmp",
        // Master choice.
        "Images\\Environment\\Korvane_2.bmp", "Images\\Products\\ModPui_Morwen_3.bmp",
        "Images\\Products\\ModPui_Halv_3.bmp", "Images\\Products\\ModPui_Nerith_3.bmp",
        "Images\\Products\\ModPui_Brakka_3.bmp", "Images\\Products\\ModPui_Velgan_3.bmp",
    };
    // A null image means the picture could not be loaded, and streaming the name makes each
    // failure say which one it was.
    for (const char* n : noms)
        EXPECT_FALSE(apppictures::Charge(QString::fromLatin1(n)).isNull()) << n;
}

TEST(PicturesShipped, WizardRowsShowTheirPicturesAndGlyphs)
{
    // The counters are reset and the wizard is initialised with 0 before any row is read, so the
    // labels and buttons are checked in that set-up state.
    TAPP_Dlg_PrepaReseau dlg;
    dlg.RazCompteurs();
    dlg.InitPrepaReseau(0);
    EXPECT_FALSE(dlg.findChild<QLabel*>("ImgBatterie")->pixmap().isNull());
    // Each word is part of an object name, not a file name: "Halvek" checks ImgHalvek,
    // BtnMoreHalvek and BtnLessHalvek, although the file list has "ModPui_Halv_2.bmp".
    for (const char* mot : {"Morwen", "Brakka", "Velgan", "Nerith", "Halvek", "Ruvio", "Zandor8", "Pmv", "Kesta",
                            "Valmo", "Drenik", "Sorvel", "Quarnel", "Ostrel", "Cavro", "IntChauff", "IntAnemo"}) {
        const QString m = QLatin1String(mot);
        EXPECT_FALSE(dlg.findChild<QLabel*>(QStringLiteral("Img") + m)->pixmap().isNull()) << mot;
        auto* plus = dlg.findChild<QPushButton*>(QStringLiteral("BtnMore") + m);
        auto* moins = dlg.findChild<QPushButton*>(QStringLiteral("BtnLess") + m);
        EXPECT_FALSE(plus->icon().isNull()) << mot;
        EXPECT_FALSE(moins->icon().isNull()) << mot;
        // Only the plus button's text is held empty. The minus button is checked for its icon
        // alone.
        EXPECT_TRUE(plus->text().isEmpty()) << mot; // the glyph, not the stand-in text
    }
    EXPECT_FALSE(dlg.findChild<QPushButton*>("BtnValid")->icon().isNull());
}

TEST(PicturesShipped, MasterChoiceRowPictureSelectsItsRow)
{
    TApp_Dlg_ChoixMaitre dlg;
    // nb starts all zero, so only the counts set here exist. One Brakka and one Halvek give two
    // rows, and ChoixNecessaire must answer true before any row is inspected.
    TNbModules nb{};
    nb[0] = 12;
    nb[2] = 1; // Brakka
    nb[5] = 1; // Halvek
    dlg.InitChoixMaitre(0, nb);
    ASSERT_TRUE(dlg.ChoixNecessaire());
    EXPECT_FALSE(dlg.findChild<QLabel*>("ImgLogoKorvane")->pixmap().isNull());
    auto* image = dlg.findChild<QLabel*>("Img_1");
    ASSERT_NE(image, nullptr);
    // Row 1's picture must sit at exactly this rectangle. QTest::mouseClick clicks the widget's
    // centre, so the click below lands inside it.
    EXPECT_EQ(image->geometry(), QRect(25, 200, 136, 61));
    // Before any click the master is the row-0 model, 15. Clicking row 1's picture must check
    // Chk_1 and switch the master to 12, so the picture acts like its radio button.
    EXPECT_EQ(dlg.GetTypeMaitre(), 15); // Halvek, row 0
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_TRUE(dlg.findChild<QRadioButton*>("Chk_1")->isChecked());
    EXPECT_EQ(dlg.GetTypeMaitre(), 12);
}

// AppTest is used unchanged. Only the two tests below need its set-up; the plain TESTs above run
// without it.
class EditorPictures : public AppTest {};

TEST_F(EditorPictures, SideBarShowsItsPicturesOnceTheDataIsLoaded)
{
    // The open dialog is cancelled: the data and the pictures were loaded before it.
    TAPP_Dlg_Parametrage w;
    EXPECT_FALSE(w.InitParametrage(1));
    EXPECT_FALSE(w.BanniereGauche->pixmap().isNull());
    EXPECT_FALSE(w.ImgParaModPui->pixmap().isNull());
    // Every side-bar and toolbar button must carry an icon and no text, so a picture that fails to
    // load shows up as a failure here.
    for (QToolButton* b : {w.BtnParaModCde, w.BtnParaModPui, w.BtnParaModInt, w.BtnParaAsserv, w.BtnPerso,
                           w.BtnParaGeneraux, w.BtnGoHome, w.BtnSave, w.BtnSaveAs, w.BtnPrintCfg, w.BtnExportToCfg}) {
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    }
}

TEST_F(EditorPictures, ShippedKeyPictogramsFillBothImageLists)
{
    TAPP_Dlg_Parametrage w;
    // Both lists are filled first. The round list must hold at least 12 entries before the loop
    // and the index checks below read it.
    w.ChargeTouchesRondes();
    w.ChargeTouchesCarrees();
    ASSERT_GE(w.LstTouchesRondes.size(), 12);
    EXPECT_EQ(w.LstTouchesCarrees.size(), w.LstTouchesRondes.size());
    // Round and square names share each index. Round files end in ".trm" and square ones in
    // ".tcm", and each loads at exactly its list size, 61x61 or 70x50.
    for (int i = 0; i < w.LstTouchesRondes.size(); ++i) {
        EXPECT_TRUE(w.NomsTouchesRondes[i].endsWith(QStringLiteral(".trm"))) << i;
        EXPECT_TRUE(w.NomsTouchesCarrees[i].endsWith(QStringLiteral(".tcm"))) << i;
        // Drawn at the size of their lists: nothing is stretched.
        EXPECT_EQ(apppictures::Charge(QStringLiteral("Images\\Touches\\") + w.NomsTouchesRondes[i]).size(),
                  QSize(61, 61));
        EXPECT_EQ(apppictures::Charge(QStringLiteral("Images\\Touches\\") + w.NomsTouchesCarrees[i]).size(),
                  QSize(70, 50));
    }
    EXPECT_EQ(w.NomsTouchesRondes[0], QStringLiteral("Eclairage.trm"));
    // The names list holds one entry past the last image, "000". With 12 images,
    // NomsTouchesRondes[12] must be "000".
    EXPECT_EQ(w.NomsTouchesRondes[w.LstTouchesRondes.size()], QStringLiteral("000"));
}

} // namespace
