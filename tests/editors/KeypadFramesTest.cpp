// The keypad pages: aliases, pictograms and markers of the family, on the Kesta and Sorvel
// keypads, through the frame and the configuration file it feeds.
#include "App_dlg_kesta.h"
#include "KeypadFixture.h"
#include "KeypadStageEdit.h"
#include "NameValidator.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace keypadtest;

namespace {

struct Kesta : Clavier {
    TFrameKesta* frame = nullptr;
    TModCde* module = nullptr;

    void Ouvre()
    {
        Nouvelle(NbMod_Kesta);
        module = ModCde(TypeKesta);
        ASSERT_NE(module, nullptr);
        frame = new TFrameKesta(&owner);
        frame->InitFrame(0, &images, &noms);
        EXPECT_EQ(frame->ChargeModule(module), module->GetIdentifiant());
        frame->show();
    }
};

TEST_F(Kesta, AliasesTypedReachTheKeyAndLampOfTheirPosition)
{
    Ouvre();
    QLineEdit* t1 = frame->findChild<QLineEdit*>(QStringLiteral("AliasT1"));
    QLineEdit* v1 = frame->findChild<QLineEdit*>(QStringLiteral("AliasKestaV1"));
    ASSERT_TRUE(t1 && v1);
    // Tape feeds the text through the alias filter as keystrokes: the accented letter, the tab and
    // the DEL character are dropped, so only the printable ASCII "HORN~" is left in T1.
    Tape(t1, QString::fromUtf8("HORé\tN~\x7f"));
    // V1 gets plain letters, so its whole text passes the filter and reaches the lamp unchanged.
    QTest::keyClicks(v1, QStringLiteral("LAMP"));
    EXPECT_EQ(t1->text(), QStringLiteral("HORN~"));
    // SauveModule copies the edits into the module, and Sauve then writes the configuration text
    // that Attribut reads back by element, position and attribute.
    frame->SauveModule(module);
    const QString qcf = Sauve();
    // Page numbers and module positions differ. Alias T1 lands on the key at position "04", whose
    // generic label is BP1, and V1 lands on the lamp at position "07".
    EXPECT_EQ(Attribut(qcf, QStringLiteral("Touche"), QStringLiteral("04"), QStringLiteral("GenericLabel")),
              QStringLiteral("BP1"));
    EXPECT_EQ(Attribut(qcf, QStringLiteral("Touche"), QStringLiteral("04"), QStringLiteral("UserLabel")),
              QStringLiteral("HORN~"));
    EXPECT_EQ(Attribut(qcf, QStringLiteral("Led_Indic"), QStringLiteral("07"), QStringLiteral("UserLabel")),
              QStringLiteral("LAMP"));
    // The other keys keep their empty names and their pictogram "000".
    EXPECT_EQ(Attribut(qcf, QStringLiteral("Touche"), QStringLiteral("02"), QStringLiteral("UserLabel")), QString());
    // An untouched key keeps the default pictogram name "000", not an empty string.
    EXPECT_EQ(Attribut(qcf, QStringLiteral("Touche"), QStringLiteral("02"), QStringLiteral("ImageFile")),
              QStringLiteral("000"));
}

TEST_F(Kesta, AliasFilterHoldsForTypingAndPasting)
{
    Ouvre();
    QLineEdit* t2 = frame->AliasTouche(2);
    ASSERT_NE(t2, nullptr);
    QTest::keyClicks(t2, QStringLiteral("ABCDEFGHIJKLMNOPQRST")); // 20 typed, 16 kept
    EXPECT_EQ(t2->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    // insert() is filtered the same way as typing: from "é", DEL, "A", tab, "B" only "A" and "B"
    // remain.
    QLineEdit* t3 = frame->AliasTouche(3);
    t3->insert(QString::fromUtf8("é\x7f" "A\tB"));
    EXPECT_EQ(t3->text(), QStringLiteral("AB"));
    // A stored alias longer than the limit or with other characters is shown and saved whole.
    module->GetTouche(5)->SetUserLabel("Sir\xe8ne de 20 lettres");
    // Position 5 is shown in alias T4. Reloading puts the stored label in the edit as it stands,
    // with no filter and no length cap.
    frame->ChargeModule(module);
    EXPECT_EQ(frame->AliasTouche(4)->text(), QString::fromUtf8("Sirène de 20 lettres"));
    frame->SauveModule(module);
    // Saving writes back the same bytes, so the filter and the 16-character limit act only on new
    // input.
    EXPECT_EQ(module->GetTouche(5)->GetUserLabel(), "Sir\xe8ne de 20 lettres");
}

TEST_F(Kesta, CaptionsComeFromTheNewestStageEdit)
{
    Ouvre();
    // The second frame gets language index 2, yet the loop expects both frames to show the same
    // captions.
    auto* second = new TFrameKesta(&owner);
    second->InitFrame(2, &images, &noms);
    for (TFrameKesta* f : {frame, second}) {
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("TextT6"))->text(), QStringLiteral("Touche 6 :"));
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("TextKestaV1"))->text(), QStringLiteral("Voyant 1 :"));
    }
    // Both frames mark their keys through the shared helper.
    QWidget* marqueur = frame->findChild<QWidget*>(QStringLiteral("MarqueurToucheKesta"));
    ASSERT_NE(marqueur, nullptr);
    // The key marker is 69×69, 8 px wider and taller than the 61×61 key picture it frames.
    EXPECT_EQ(marqueur->size(), QSize(69, 69));
    EXPECT_EQ(frame->ImageTouche(1)->geometry(), QRect(208, 184, 61, 61));
}

TEST_F(Kesta, FocusOnAKeyAliasFramesItsKey)
{
    Ouvre();
    // The owner must be shown and active for setFocus to take effect and for the frame to receive
    // the focus events that move the marker.
    owner.show();
    QApplication::setActiveWindow(&owner);
    QWidget* marqueur = frame->findChild<QWidget*>(QStringLiteral("MarqueurToucheKesta"));
    frame->AliasTouche(5)->setFocus();
    // processEvents lets the focus change be handled before the marker is checked.
    QApplication::processEvents();
    ASSERT_TRUE(frame->AliasTouche(5)->hasFocus());
    EXPECT_TRUE(marqueur->isVisible());
    // With T5 focused, the marker sits at (307, 285) in frame coordinates.
    EXPECT_EQ(marqueur->pos(), QPoint(307, 285));
    frame->AliasVoyant(1)->setFocus();
    QApplication::processEvents();
    // Focus on a lamp alias hides the key marker again.
    EXPECT_FALSE(marqueur->isVisible());
}

TEST_F(Kesta, DroppedPictogramNamesTheKeyByItsFileNameBeforeTheFirstDot)
{
    // Pictos lists three files in the grid. The dropped name is cut at the first dot: "012.trm"
    // gives "012", "a.b.trm" gives "a", and "sanspoint" has no dot and gives an empty name.
    Pictos({"012.trm", "a.b.trm", "sanspoint"}, QSize(61, 61));
    Ouvre();
    // The grid returned here is the only drag source that ImageDragOver accepts.
    QObject* grille = frame->Grille();
    EXPECT_EQ(frame->Grille()->rowCount(), 3);
    struct Cas {
        int ligne;
        int touche;
        QString nom;
    } cas[] = {{0, 1, QStringLiteral("012")}, {1, 2, QStringLiteral("a")}, {2, 6, QString()}};
    for (const Cas& c : cas) {
        // DrawGridMouseDown picks the grid row. ImageDragDrop then puts that row's picture on the
        // key and records its name for the next save.
        frame->DrawGridMouseDown(c.ligne);
        ASSERT_TRUE(frame->ImageDragOver(grille));
        frame->ImageDragDrop(frame->ImageTouche(c.touche), grille);
        EXPECT_TRUE(frame->ImageTouche(c.touche)->HasPicture());
    }
    // A drop from anything but the grid is refused and changes nothing.
    QObject autre;
    // The stranger carries a Tag property, but ImageDragOver still refuses it because it is not
    // the grid.
    autre.setProperty("Tag", 3);
    EXPECT_FALSE(frame->ImageDragOver(&autre));
    frame->DrawGridMouseDown(0);
    // Row 0 is picked but the drop comes from the stranger, so T3 stays without a picture.
    frame->ImageDragDrop(frame->ImageTouche(3), &autre);
    EXPECT_FALSE(frame->ImageTouche(3)->HasPicture());

    frame->SauveModule(module);
    EXPECT_EQ(module->GetTouche(4)->GetImageFile(), "012"); // T1
    EXPECT_EQ(module->GetTouche(2)->GetImageFile(), "a");   // T2
    // T6 shows the dotless picture but saves an empty name.
    EXPECT_EQ(module->GetTouche(1)->GetImageFile(), "");    // T6
    EXPECT_EQ(module->GetTouche(0)->GetImageFile(), "000"); // T3 untouched
}

TEST_F(Kesta, DropFromAnEmptyGridIsIgnored)
{
    Ouvre();
    // Row -1 and row 4 name no picture in the fixture's grid, so neither drop changes T1.
    frame->DrawGridMouseDown(-1);
    frame->ImageDragDrop(frame->ImageTouche(1), frame->Grille());
    frame->DrawGridMouseDown(4);
    frame->ImageDragDrop(frame->ImageTouche(1), frame->Grille());
    frame->SauveModule(module);
    // T1 sits at position 4 and keeps the default "000".
    EXPECT_EQ(module->GetTouche(4)->GetImageFile(), "000");
    EXPECT_FALSE(frame->ImageTouche(1)->HasPicture());
}

TEST_F(Kesta, KeyPicturesAreReadInPlaceAndOddNamesKeptAsStored)
{
    // Two files named Klaxon.trm exist. Only the one in Images/Touches is where the stored name
    // "Klaxon" is looked up.
    EcritImage(Home(QStringLiteral("Images/Touches/Klaxon.trm")), QSize(61, 61), Qt::red);
    EcritImage(Home(QStringLiteral("Images/Klaxon.trm")), QSize(61, 61), Qt::blue);
    Nouvelle(NbMod_Kesta);
    module = ModCde(TypeKesta);
    module->GetTouche(4)->SetImageFile("Klaxon");     // T1
    module->GetTouche(2)->SetImageFile("../Klaxon");  // T2: not a plain file name
    module->GetTouche(0)->SetImageFile("Absent");     // T3: no such picture
    frame = new TFrameKesta(&owner);
    frame->InitFrame(0, &images, &noms);
    frame->ChargeModule(module);
    // T1 finds its picture, "../Klaxon" finds none although Images/Klaxon.trm exists, and "Absent"
    // finds no file.
    EXPECT_TRUE(frame->ImageTouche(1)->HasPicture());
    EXPECT_FALSE(frame->ImageTouche(2)->HasPicture());
    EXPECT_FALSE(frame->ImageTouche(3)->HasPicture());
    // Read in place: the file keeps its name, no ".bmp" appears.
    EXPECT_TRUE(QFile::exists(Home(QStringLiteral("Images/Touches/Klaxon.trm"))));
    EXPECT_FALSE(QFile::exists(Home(QStringLiteral("Images/Touches/Klaxon.bmp"))));
    frame->SauveModule(module);
    // Names that loaded no picture are saved as stored, not cleared or rewritten.
    EXPECT_EQ(module->GetTouche(2)->GetImageFile(), "../Klaxon");
    EXPECT_EQ(module->GetTouche(0)->GetImageFile(), "Absent");
}

TEST_F(Kesta, SavingTwiceChangesNothing)
{
    Ouvre();
    // One typed alias makes the page differ from a fresh module. The second save of the unchanged
    // page must give identical configuration text.
    QTest::keyClicks(frame->AliasTouche(1), QStringLiteral("A"));
    frame->SauveModule(module);
    const QString premier = Sauve();
    frame->SauveModule(module);
    EXPECT_EQ(Sauve(), premier);
}

TEST_F(Clavier, SorvelMapsEighteenSquareKeysAndThreeLamps)
{
    Nouvelle(NbMod_Sorvel);
    TModCde* module = ModCde(TypeSorvel);
    ASSERT_NE(module, nullptr);
    Pictos({"Phare.tcm"}, QSize(70, 50));
    auto* frame = new TFrameSorvel(&owner);
    frame->InitFrame(0, &images, &noms);
    frame->ChargeModule(module);
    // The Sorvel page lists its square-key pictograms in the grid named DrawGridTc.
    EXPECT_NE(frame->findChild<QWidget*>(QStringLiteral("DrawGridTc")), nullptr);
    // SetTextKept puts the alias text in place for the save to copy.
    for (int n = 1; n <= 18; ++n)
        SetTextKept(frame->AliasTouche(n), QStringLiteral("K") + QString::number(n));
    for (int n = 1; n <= 3; ++n)
        SetTextKept(frame->AliasVoyant(n), QStringLiteral("L") + QString::number(n));
    frame->DrawGridMouseDown(0);
    frame->ImageDragDrop(frame->ImageTouche(18), frame->Grille());
    frame->SauveModule(module);
    for (int n = 1; n <= 18; ++n) {
        // Sorvel keys map straight: Tn is position n-1 with generic label BPn, so T18 is position
        // 17.
        EXPECT_EQ(module->GetTouche(static_cast<unsigned char>(n - 1))->GetGenericLabel(), "BP" + std::to_string(n));
        EXPECT_EQ(module->GetTouche(static_cast<unsigned char>(n - 1))->GetUserLabel(), "K" + std::to_string(n));
    }
    EXPECT_EQ(module->GetTouche(17)->GetImageFile(), "Phare");
    // Lamps follow the 18 keys: V1 is position 18 (Led_1) and V3 is position 20.
    EXPECT_EQ(module->GetVoyant(18)->GetGenericLabel(), "Led_1");
    EXPECT_EQ(module->GetVoyant(20)->GetUserLabel(), "L3");

    // A lamp alias with the focus shows the arrow under its lamp.
    owner.show();
    frame->show();
    QApplication::setActiveWindow(&owner);
    frame->AliasVoyant(2)->setFocus();
    QApplication::processEvents();
    QWidget* fleche = frame->findChild<QWidget*>(QStringLiteral("MarqueurVoyantSorvel"));
    EXPECT_TRUE(fleche->isVisible());
    // The lamp arrow for V2 is 39×40 at (481, 172).
    EXPECT_EQ(fleche->geometry(), QRect(481, 172, 39, 40));
}

} // namespace

#include "App_dlg_anemo.h"
#include "App_dlg_ostrel.h"
#include "App_dlg_quarnel.h"
#include "App_dlg_valmo.h"
#include "EditorFrames.h"

namespace {

// Each row gives the module class and type number, the configuration size to create, and what the
// registry entry must hold: its prefix, its editor page and the Qt class of the frame it builds.
TEST_F(Clavier, EditorBuildsAndSavesEachKeypadAndInterfaceFrame)
{
    struct Cas {
        TClasseModule classe;
        unsigned char type;
        int nbMod;
        const char* prefixe;
        TPageEditeur page;
        const char* classeFrame;
    } cas[] = {
        {TClasseModule::ModCde, 1, NbMod_Kesta, "Kesta_", TPageEditeur::Commande, "TFrameKesta"},
        {TClasseModule::ModCde, 2, NbMod_Valmo, "Valmo_", TPageEditeur::Commande, "TFrameValmo"},
        {TClasseModule::ModCde, 3, NbMod_Drenik, "Drenik_", TPageEditeur::Commande, "TFrameDrenik"},
        {TClasseModule::ModCde, 4, NbMod_Sorvel, "Sorvel_", TPageEditeur::Commande, "TFrameSorvel"},
        {TClasseModule::ModCde, 5, NbMod_Quarnel, "Quarnel_", TPageEditeur::Commande, "TFrameQuarnel"},
        {TClasseModule::ModCde, 6, NbMod_Ostrel, "Ostrel_", TPageEditeur::Interface, "TFrameOstrel"},
        {TClasseModule::ModInt, 31, NbMod_IntAnemo, "Anemo_", TPageEditeur::Interface, "TFrame_Anemo"},
    };
    // SCOPED_TRACE tags every failure in the loop with the case's prefix.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.prefixe);
        // FrameModule looks the entry up by class and type and returns null when none is
        // registered.
        const TFrameModule* f = FrameModule(c.classe, c.type);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->prefixe, c.prefixe);
        EXPECT_EQ(f->page, c.page);
        Nouvelle(c.nbMod);
        // The interface case takes the configuration's interface module, and every other case
        // takes the command module of its type.
        Component* module = c.classe == TClasseModule::ModInt ? static_cast<Component*>(ModInt())
                                                              : static_cast<Component*>(ModCde(c.type));
        ASSERT_NE(module, nullptr);
        // Round and square key lists both point at the fixture's one set of images and names, so
        // any frame finds pictures whichever list it reads.
        TContexteFrames ctx;
        ctx.config = config.get();
        ctx.listes = &listes;
        ctx.touchesRondes = &images;
        ctx.nomsRondes = &noms;
        ctx.touchesCarrees = &images;
        ctx.nomsCarrees = &noms;
        QWidget panel;
        // cree builds the frame inside panel for this module. Every frame must be of the expected
        // class and 751×646.
        QWidget* frame = f->cree(&panel, module, ctx);
        ASSERT_NE(frame, nullptr);
        EXPECT_STREQ(frame->metaObject()->className(), c.classeFrame);
        EXPECT_EQ(frame->size(), QSize(751, 646));
        // sauve must accept the frame it just built.
        f->sauve(frame, module);
        // A module of another class gets no frame.
        EXPECT_EQ(f->cree(&panel, config->Messages, ctx), nullptr);
    }
}

} // namespace
