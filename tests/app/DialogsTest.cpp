/*
 * Drives the language choice, loading, configuration-name and rename dialogs through child widgets
 * found by object name, using QTest clicks and keys or TypeText for accented characters, and
 * checks their geometry, texts, colours, focus and what they store. Each test runs on AppTest's
 * private settings file, so Stored and WriteSettings see only what the test itself wrote. Timer
 * slots are called directly, so a test steps through the blinking and the hint's lifetime without
 * waiting. The loading window is also checked while no event loop runs, counting the paint events
 * it really receives.
 */
#include "AppFixture.h"
#include "App_CreationConfig.h"
#include "App_Dlg_Rename.h"
#include "App_LoadAppli.h"
#include "App_Select_Language.h"
#include "Widgets.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QWindow>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <string>

using DialogsTest = AppTest;

// ---------------------------------------------------------------- language choice

TEST_F(DialogsTest, LanguageMarkerStandsOnTheStoredLanguage)
{
    // A null `stored` means no Language key at all. "7" and "x" are expected at {185, 0}, the same
    // spot as with nothing stored, which frames the French flag. Every other position sits about
    // ten pixels above and to the left of its flag's rectangle, listed in the next test.
    const struct {
        const char* stored;
        QPoint at;
    } cases[] = {{nullptr, {185, 0}}, {"1", {5, 105}}, {"2", {60, 20}}, {"3", {315, 20}},
                 {"4", {375, 110}},   {"7", {185, 0}}, {"x", {185, 0}}};
    for (const auto& c : cases) {
        // The settings are cleared on each pass so that one case's stored value cannot leak into
        // the next.
        ClearSettings();
        if (c.stored != nullptr)
            WriteSettings(QStringLiteral("[General]\nLanguage=%1\n").arg(QString::fromLatin1(c.stored)));
        TAPP_Select_Language dlg;
        // The failure message names the stored value, or "-" when nothing was stored.
        EXPECT_EQ(dlg.findChild<TShape*>(QStringLiteral("Marqueur"))->pos(), c.at) << (c.stored ? c.stored : "-");
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Select your language"));
        EXPECT_EQ(dlg.size(), QSize(496, 219));
    }
}

TEST_F(DialogsTest, LanguageFlagsStandWhereTheFormPutsThem)
{
    const struct {
        const char* name;
        QRect at;
    } cases[] = {{"ImgFrench", {197, 10, 96, 59}},  {"ImgEnglish", {15, 115, 96, 63}},
                 {"ImgGerman", {71, 30, 96, 63}},   {"ImgItalian", {323, 30, 96, 59}},
                 {"ImgSpanish", {385, 120, 96, 60}}, {"ImgKorvane", {145, 105, 205, 107}}};
    TAPP_Select_Language dlg;
    for (const auto& c : cases) {
        auto* img = dlg.findChild<TImage*>(QString::fromLatin1(c.name));
        ASSERT_NE(img, nullptr) << c.name;
        EXPECT_EQ(img->geometry(), c.at) << c.name;
        EXPECT_TRUE(img->HasPicture()) << c.name;
    }
    auto* marker = dlg.findChild<TShape*>(QStringLiteral("Marqueur"));
    EXPECT_EQ(marker->size(), QSize(116, 81));
    EXPECT_EQ(marker->PenColor(), QColor(209, 216, 231));
    EXPECT_EQ(marker->PenWidth(), 5);
    // An invalid brush colour means the marker is only an outline, so the flag inside it stays
    // visible.
    EXPECT_FALSE(marker->BrushColor().isValid());
}

TEST_F(DialogsTest, ClickingAFlagStoresItsLanguageAndEscapeWritesNothing)
{
    const struct {
        const char* flag;
        int language;
    } cases[] = {{"ImgGerman", 2}, {"ImgFrench", 0}, {"ImgEnglish", 1}, {"ImgItalian", 3}, {"ImgSpanish", 4}};
    for (const auto& c : cases) {
        // A fresh dialog for each flag ensures the marker's position comes from that click alone.
        // PositionMarqueur gives the expected spot from the language number.
        TAPP_Select_Language dlg;
        dlg.show();
        QTest::mouseClick(dlg.findChild<TImage*>(QString::fromLatin1(c.flag)), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << c.flag;
        EXPECT_EQ(Stored(QStringLiteral("Language")).toInt(), c.language) << c.flag;
        EXPECT_EQ(dlg.findChild<TShape*>(QStringLiteral("Marqueur"))->pos(),
                  TAPP_Select_Language::PositionMarqueur(c.language));
    }

    // The file is removed so that its absence after Escape proves that cancelling wrote nothing at
    // all.
    QFile::remove(settingsFile);
    TAPP_Select_Language dlg;
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(settingsFile));
}

// ---------------------------------------------------------------- loading window

TEST_F(DialogsTest, LoadingStepsColourTheirDiscs)
{
    TDlg_LoadAppli dlg;
    dlg.InitFenetre(0);
    // Language 0 gives the French window title and step captions.
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Chargement en cours..."));
    EXPECT_EQ(dlg.size(), QSize(521, 239));
    // Centred on the screen, not on the window that opens it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        EXPECT_EQ(dlg.pos(), screen->availableGeometry().center() - dlg.rect().center());
    }
    auto disc = [&](int i) { return dlg.findChild<TShape*>(QStringLiteral("Shp_Step_%1").arg(i)); };
    auto label = [&](int i) { return dlg.findChild<QLabel*>(QStringLiteral("Lbl_Step_%1").arg(i)); };
    EXPECT_EQ(label(3)->text(), QStringLiteral("Tonalités de Sirène"));

    // Going through ILoadProgress checks that the dialog answers that interface, and not only its
    // own class.
    ILoadProgress& progress = dlg;
    // With step 3 current, steps 1 and 2 show as done in green, step 3 is yellow and bold and
    // becomes the blinking shape, and steps 4 and 5 are still white with a black pen.
    progress.AffEtapeChargement(1, 0);
    progress.AffEtapeChargement(2, 0);
    progress.AffEtapeChargement(3, 0);
    for (int i : {1, 2}) {
        EXPECT_EQ(disc(i)->BrushColor(), QColor(0, 128, 0)) << i;
        EXPECT_EQ(disc(i)->PenColor(), QColor(0, 128, 0)) << i;
        EXPECT_FALSE(label(i)->font().bold()) << i;
    }
    EXPECT_EQ(disc(3)->BrushColor(), QColor(254, 200, 31));
    EXPECT_TRUE(label(3)->font().bold());
    EXPECT_EQ(dlg.ShapeClignotante, disc(3));
    for (int i : {4, 5}) {
        EXPECT_EQ(disc(i)->BrushColor(), QColor(Qt::white)) << i;
        EXPECT_EQ(disc(i)->PenColor(), QColor(Qt::black)) << i;
        EXPECT_FALSE(label(i)->font().bold()) << i;
    }

    // The current disc blinks; once done it shows again.
    const bool hidden = disc(3)->isHidden();
    // One tick flips the disc's visibility. Two more make three flips, leaving it the opposite of
    // how it started, and the next step must still show it again in green.
    dlg.TimerClignoTimer();
    EXPECT_NE(disc(3)->isHidden(), hidden);
    dlg.TimerClignoTimer();
    dlg.TimerClignoTimer();
    progress.AffEtapeChargement(4, 0);
    EXPECT_FALSE(disc(3)->isHidden());
    EXPECT_EQ(disc(3)->BrushColor(), QColor(0, 128, 0));
}

namespace {

// Counts what a widget really painted.
struct CompteurPeintures : QObject {
    // Returning false lets every paint event go on to the dialog, so counting changes nothing that
    // the dialog draws.
    int peintures = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++peintures;
        return false;
    }
};

} // namespace

// The window thread is busy loading between two steps and runs no event loop: the window
// must be painted as soon as it shows and after every step, never left black.
TEST_F(DialogsTest, LoadingWindowIsPaintedAtEveryStepWithoutAnEventLoop)
{
    TDlg_LoadAppli dlg;
    dlg.InitFenetre(0);
    CompteurPeintures compteur;
    dlg.installEventFilter(&compteur);
    dlg.show();
    // No event loop runs between these calls. Each step has to paint by itself, so the count must
    // rise after every AffEtapeChargement.
    dlg.AffEtapeChargement(1, 0);
    ASSERT_NE(dlg.windowHandle(), nullptr);
    EXPECT_TRUE(dlg.windowHandle()->isExposed());
    EXPECT_GE(compteur.peintures, 1) << "nothing painted after the first step";
    int avant = compteur.peintures;
    for (unsigned char etape : {2, 3, 4}) {
        dlg.AffEtapeChargement(etape, 0);
        EXPECT_GT(compteur.peintures, avant) << int(etape);
        avant = compteur.peintures;
    }
    // A large interlock library reports each definition: every count is seen, and costs
    // about what painting the window costs, never a wait for the window system. Each count
    // is timed against a bare repaint of the same window, in turn, so a busy machine or a
    // slow build weighs on both alike; the time goal itself is a benchmark's
    // (LoadingWindowBench).
    QElapsedTimer montre;
    // The totals are taken in nanoseconds. A repaint and a count are timed alternately on the same
    // window, so a slow machine slows both totals alike.
    qint64 comptes = 0, peintures = 0;
    for (short n = 1; n <= 2000; ++n) {
        montre.start();
        dlg.repaint();
        peintures += montre.nsecsElapsed();
        avant = compteur.peintures;
        montre.start();
        // Step 5 with a count n stands for a library reporting its n-th definition. After the
        // loop, the label shows the last count, 2000.
        dlg.AffEtapeChargement(5, n);
        comptes += montre.nsecsElapsed();
        if (compteur.peintures <= avant) {
            ADD_FAILURE() << "count " << n << " not painted";
            break;
        }
    }
    // The 2000 count updates together must take less than four times the 2000 bare repaints. The
    // message gives both totals in milliseconds.
    EXPECT_LT(comptes, 4 * peintures) << "2000 counts: " << comptes / 1000000 << " ms, 2000 repaints: "
                                      << peintures / 1000000 << " ms";
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("Lbl_Step_5"))->text(), QStringLiteral("Contrôles (2000 chargés)"));
}

TEST_F(DialogsTest, FifthStepCountsInEveryLanguage)
{
    // Language 9 is included, and every language listed, 9 as well, expects the same French
    // caption with the count.
    for (int language : {0, 1, 2, 3, 4, 9}) {
        TDlg_LoadAppli dlg;
        dlg.InitFenetre(language);
        dlg.AffEtapeChargement(5, 12);
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("Lbl_Step_5"))->text(), QStringLiteral("Contrôles (12 chargés)"))
            << language;
        // Step 5, just reported, is the current step, so its disc is yellow.
        EXPECT_EQ(dlg.findChild<TShape*>(QStringLiteral("Shp_Step_5"))->BrushColor(), QColor(254, 200, 31));
    }
}

TEST_F(DialogsTest, LoadingWindowAnimatesAndCannotBeClosedByTheUser)
{
    TDlg_LoadAppli dlg;
    dlg.InitFenetre(0);
    // More than one frame means the picture really animates instead of showing a still image.
    ASSERT_NE(dlg.ImgPub->movie(), nullptr);
    EXPECT_TRUE(dlg.ImgPub->movie()->isValid());
    EXPECT_GT(dlg.ImgPub->movie()->frameCount(), 1);
    EXPECT_TRUE(dlg.ImgLogo->HasPicture());
    dlg.show();
    // Neither Escape nor close() hides the window. Only the code that owns it can end it.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
    // A step whose controls are missing is skipped.
    QWidget plain;
    // The free function is given a widget without the step controls, and then null. Both calls
    // must return quietly; the test passes by not crashing.
    AffEtapeChargement(&plain, 3, 0);
    AffEtapeChargement(nullptr, 3, 0);
}

// ---------------------------------------------------------------- configuration name

TEST_F(DialogsTest, NameDialogKeepsOnlyNameCharactersWhetherTypedOrPasted)
{
    TAPP_CreationConfig dlg;
    // A first argument of 1 gives the creation title and 0 the renaming title, as
    // NameDialogTextsAndKeys checks.
    dlg.InitFenetre(1, 0);
    dlg.show();
    auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("EditConfigName"));
    // The slash, the space and the é are refused one key at a time, leaving "abc_1".
    TypeText(edit, QStringLiteral("ab/c é_1"));
    EXPECT_EQ(edit->text(), QStringLiteral("abc_1"));

    edit->clear();
    QApplication::clipboard()->setText(QStringLiteral("ab/c é_1"));
    edit->paste();
    // The paste is checked only when the clipboard really took the text, since some platforms
    // leave it unchanged.
    if (QApplication::clipboard()->text() == QStringLiteral("ab/c é_1")) {
        EXPECT_EQ(edit->text(), QStringLiteral("abc_1"));
    }
    edit->clear();
    // Text inserted from code goes through the same filter as typing.
    edit->insert(QStringLiteral("ab/c é_1"));
    EXPECT_EQ(edit->text(), QStringLiteral("abc_1"));

    edit->clear();
    // Seventeen letters are typed and only the first sixteen are kept.
    QTest::keyClicks(edit, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
    EXPECT_EQ(edit->text(), QStringLiteral("ABCDEFGHIJKLMNOP")); // 16 at most

    edit->clear();
    // An empty box reads back as "NoName", not as an empty string.
    EXPECT_EQ(dlg.GetNomConfig(), QStringLiteral("NoName"));
    dlg.SetNomConfig(QStringLiteral("Depot_12"));
    EXPECT_EQ(dlg.GetNomConfig(), QStringLiteral("Depot_12"));
}

TEST_F(DialogsTest, NameDialogTextsAndKeys)
{
    {
        TAPP_CreationConfig dlg;
        dlg.InitFenetre(1, 3);
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("LblTitre"))->text(),
                  QStringLiteral("Création d'une nouvelle configuration"));
        EXPECT_EQ(dlg.size(), QSize(390, 241));
        dlg.show();
        // Return pressed inside the name box accepts the dialog.
        QTest::keyClick(dlg.findChild<QLineEdit*>(QStringLiteral("EditConfigName")), Qt::Key_Return);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    {
        TAPP_CreationConfig dlg;
        dlg.InitFenetre(0, 7);
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("LblTitre"))->text(),
                  QStringLiteral("Changement de nom de configuration"));
        EXPECT_EQ(dlg.findChild<TImage*>(QStringLiteral("ImgValid"))->toolTip(),
                  QStringLiteral("Confirme la création de configuration"));
        EXPECT_EQ(dlg.findChild<TImage*>(QStringLiteral("ImgCancel"))->toolTip(),
                  QStringLiteral("Annule la création de configuration"));
        dlg.SetNomConfig(QStringLiteral("Kept"));
        dlg.show();
        dlg.close(); // no close box: the window manager cannot close it
        EXPECT_TRUE(dlg.isVisible());
        // Escape still works even though close() is refused: it rejects the dialog and hides it.
        QTest::keyClick(dlg.findChild<QLineEdit*>(QStringLiteral("EditConfigName")), Qt::Key_Escape);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_FALSE(dlg.isVisible());
    }
    {
        TAPP_CreationConfig dlg;
        dlg.InitFenetre(1, 0);
        dlg.show();
        QTest::mouseClick(dlg.findChild<TImage*>(QStringLiteral("ImgValid")), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        dlg.show();
        QTest::mouseClick(dlg.findChild<TImage*>(QStringLiteral("ImgCancel")), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
}

// A name the code puts in a dialog's box is read from its start, the cursor before its first
// character, whether or not it fits the box.
TEST_F(DialogsTest, NamesFromCodeShowTheirStart)
{
    // "Camion_pompier_1" has sixteen characters, the box's limit, and is meant to overflow the
    // box. "Depot_12" fits, and both must leave the cursor at 0.
    for (const char* nom : {"Depot_12", "Camion_pompier_1"}) {
        SCOPED_TRACE(nom);
        TAPP_CreationConfig config;
        config.InitFenetre(0, 0);
        config.SetNomConfig(QString::fromLatin1(nom));
        // The second argument is the name's length limit. With 8, the rename test below keeps
        // "Abcdefgh" and drops a ninth letter.
        TAPP_Dlg_Rename renomme(nullptr, 16);
        renomme.InitTextes(0, QString::fromLatin1(nom));
        for (QLineEdit* e : {config.findChild<QLineEdit*>(QStringLiteral("EditConfigName")),
                             renomme.findChild<QLineEdit*>(QStringLiteral("Edit"))}) {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->text(), QString::fromLatin1(nom));
            EXPECT_EQ(e->cursorPosition(), 0) << e->objectName().toStdString();
        }
    }
}

// The rename dialog and the configuration-name dialog open with their name box focused. Once
// the window is active the name shows from its start, selected whole as a desktop rename box
// selects it: typing replaces it, End then typing adds to its end, Home then typing adds
// before it. The long name is wider than either box.
TEST_F(DialogsTest, NameBoxesOpenFocusedWithTheNameSelectedFromItsStart)
{
    const struct {
        Qt::Key touche; // pressed before typing "X"; Qt::Key_unknown: none
        const char* nomTouche;
        const char* attendu; // %1: the name
    } frappes[] = {{Qt::Key_unknown, "none", "X"}, {Qt::Key_End, "End", "%1X"}, {Qt::Key_Home, "Home", "X%1"}};
    // "WAGON_MMWW_MWMW" uses wide letters so that it overflows both boxes. The check on width
    // applies only to names longer than eight characters.
    for (const char* nomLatin : {"Depot_12", "WAGON_MMWW_MWMW"}) {
        const QString nom = QString::fromLatin1(nomLatin);
        for (const auto& f : frappes) {
            for (const bool renommage : {true, false}) {
                SCOPED_TRACE(std::string(nomLatin) + ", key " + f.nomTouche + (renommage ? ", rename" : ", configuration"));
                // Owning either dialog as a QDialog lets a single loop body drive both of them.
                std::unique_ptr<QDialog> dlg;
                QLineEdit* edit = nullptr;
                if (renommage) {
                    auto* r = new TAPP_Dlg_Rename(nullptr, 16);
                    dlg.reset(r);
                    r->InitTextes(0, nom);
                    edit = r->Edit;
                } else {
                    auto* c = new TAPP_CreationConfig;
                    dlg.reset(c);
                    c->InitFenetre(0, 0);
                    c->SetNomConfig(nom);
                    edit = c->findChild<QLineEdit*>(QStringLiteral("EditConfigName"));
                }
                ASSERT_NE(edit, nullptr);
                dlg->show();
                // Focus and selection are checked only once the window is active. The ASSERT ends
                // this pass if the window system never activates it.
                ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
                ASSERT_TRUE(edit->hasFocus());
                if (nom.size() > 8) {
                    ASSERT_GT(edit->fontMetrics().horizontalAdvance(nom), edit->width());
                }
                EXPECT_EQ(edit->selectedText(), nom);
                EXPECT_EQ(edit->cursorPosition(), 0) << "the start shows";
                if (f.touche != Qt::Key_unknown)
                    QTest::keyClick(edit, f.touche);
                QTest::keyClicks(edit, QStringLiteral("X"));
                // When the expected text has no %1, as with "X", arg leaves it as it stands.
                EXPECT_EQ(edit->text(), QString::fromLatin1(f.attendu).arg(nom));
            }
        }
    }
}

// ---------------------------------------------------------------- rename

TEST_F(DialogsTest, RenameCancelCaptionOnlyEnglishReadsCancel)
{
    const struct {
        int language;
        const char* cancel;
    } cases[] = {{0, "Annuler"}, {1, "Cancel"}, {2, "Annuler"}, {3, "Annuler"}, {4, "Annuler"}, {9, "Annuler"}};
    for (const auto& c : cases) {
        TAPP_Dlg_Rename dlg(nullptr, 8);
        dlg.InitTextes(c.language, QStringLiteral("Modul"));
        EXPECT_EQ(dlg.findChild<QToolButton*>(QStringLiteral("BtnCancel"))->text(), QString::fromLatin1(c.cancel));
        EXPECT_EQ(dlg.findChild<QToolButton*>(QStringLiteral("BtnOk"))->text(), QStringLiteral("Ok"));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Changement de nom"));
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("Label"))->text(), QStringLiteral("Nouveau nom :"));
        EXPECT_EQ(dlg.GetNouveauNom(), QStringLiteral("Modul"));
        EXPECT_EQ(dlg.size(), QSize(292, 103));
    }
}

TEST_F(DialogsTest, RenameRefusedKeyShowsTheHintButAFullBoxDoesNot)
{
    TAPP_Dlg_Rename dlg(nullptr, 8);
    dlg.InitTextes(0, QString());
    dlg.show();
    auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("Edit"));
    auto* hint = dlg.findChild<QLabel*>(QStringLiteral("FenetreAide"));
    ASSERT_NE(hint, nullptr);
    // The ninth letter is refused because the box is full, and that alone must not show the hint.
    QTest::keyClicks(edit, QStringLiteral("Abcdefgh"));
    QTest::keyClicks(edit, QStringLiteral("i"));
    EXPECT_EQ(edit->text(), QStringLiteral("Abcdefgh"));
    EXPECT_TRUE(hint->isHidden());

    edit->backspace();
    // The é is a refused character, so this time the hint appears with the allowed set.
    TypeText(edit, QStringLiteral("é"));
    EXPECT_EQ(edit->text(), QStringLiteral("Abcdefg"));
    EXPECT_FALSE(hint->isHidden());
    EXPECT_EQ(hint->text(), QStringLiteral("Caractères autorisés : A-Z, a-z, 0-9, _"));
    // About three seconds later it is gone.
    dlg.Timer1Timer();
    dlg.Timer1Timer();
    EXPECT_FALSE(hint->isHidden());
    dlg.Timer1Timer();
    EXPECT_TRUE(hint->isHidden());

    // A paste brings in no more than typing.
    edit->clear();
    // Inserting from code drops the same characters as typing does, and shows the hint as well.
    edit->insert(QStringLiteral("ab/c é_1"));
    EXPECT_EQ(edit->text(), QStringLiteral("abc_1"));
    EXPECT_FALSE(hint->isHidden());
}

TEST_F(DialogsTest, RenameEnterAndEscapeAndNameFromCodeKeptWhole)
{
    {
        TAPP_Dlg_Rename dlg(nullptr, 8);
        // The name set from code is longer than the limit of 8 and contains hyphens, and it is
        // still read back whole.
        dlg.InitTextes(0, QStringLiteral("Sortie-12-long-name"));
        EXPECT_EQ(dlg.GetNouveauNom(), QStringLiteral("Sortie-12-long-name"));
        dlg.show();
        auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("Edit"));
        // An emptied box is accepted as an empty name. This dialog has no "NoName" fallback.
        edit->clear();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.GetNouveauNom(), QString());
    }
    {
        // A stored name that typing could not give is confirmed as it stands, without a hint.
        TAPP_Dlg_Rename dlg(nullptr, 8);
        dlg.InitTextes(0, QStringLiteral("Sortie-1"));
        dlg.show();
        auto* edit = dlg.findChild<QLineEdit*>(QStringLiteral("Edit"));
        // Focus comes in and goes out again before Return. Neither the focus change nor the
        // confirmation filters the hyphen, and neither starts the hint's timer.
        edit->setFocus();
        edit->clearFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.GetNouveauNom(), QStringLiteral("Sortie-1"));
        EXPECT_FALSE(dlg.Timer1->isActive());
    }
    {
        TAPP_Dlg_Rename dlg(nullptr, 8);
        // Language 1 is used here, and Escape rejects the dialog in English too.
        dlg.InitTextes(1, QStringLiteral("Mod"));
        dlg.show();
        QTest::keyClick(dlg.findChild<QLineEdit*>(QStringLiteral("Edit")), Qt::Key_Escape);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
}
