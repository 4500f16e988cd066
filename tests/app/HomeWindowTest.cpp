/*
 * Drives the home window TAPP_Dlg_Start through the AppTest fixture. Each test builds the window,
 * sometimes after writing a settings file or passing command-line words, then reads its labels,
 * geometry and visible controls by object name. Tool launches go through callbacks held by
 * RoadsInForce(). The tests replace these with lambdas that record their arguments and return a
 * dialog built by Outil. PiloteModal scripts answer the modal dialogs the window opens, and their
 * Faits() count tells how many ran.
 */
#include "AppFixture.h"
#include "App_Dlg_Start.h"
#include "App_Select_Language.h"
#include "PiloteModal.h"
#include "QtLanguage.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Returns the text of the named QLabel. When no such label exists it returns a "<missing name>"
// placeholder, so EXPECT_EQ fails with a readable value instead of dereferencing null.
QString Text(QWidget* w, const char* name)
{
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
    return l != nullptr ? l->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

// Clicks the named tool button. An ASSERT in a void helper returns only from this helper, so the
// calling test goes on after a failed lookup, but the failure is recorded with the button's name.
void Click(QWidget* w, const char* name)
{
    auto* b = w->findChild<QToolButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    ASSERT_FALSE(b->isHidden()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

// True only when the named widget exists and is not explicitly hidden. isHidden ignores whether
// the parents are shown, so this also works on a window that was never shown.
bool Shown(QWidget* w, const char* name)
{
    auto* c = w->findChild<QWidget*>(QString::fromLatin1(name));
    return c != nullptr && !c->isHidden();
}

// A tool window that records whether the home window was hidden while it showed, then
// closes itself.
ToolWindow Outil(QWidget* home, std::vector<bool>* homeHidden)
{
    // The dialog is returned to the caller as a ToolWindow. The zero-delay timer fires on a later
    // pass of the event loop, so the recorded value is the home window's state after the caller
    // has acted on it. Because the timer's context object is raw, it never fires once the dialog
    // is destroyed.
    auto d = std::make_unique<QDialog>();
    QDialog* raw = d.get();
    QTimer::singleShot(0, raw, [raw, home, homeHidden] {
        homeHidden->push_back(home->isHidden());
        // Accepting closes the dialog straight away, so no tool window stays open from one step of
        // a test to the next.
        raw->accept();
    });
    return d;
}

} // namespace

using HomeWindowTest = AppTest;

// With no settings file the window uses its defaults: French texts, the 9 600 speed and language
// 0. Showing and then closing the window writes no settings file.
TEST_F(HomeWindowTest, WithoutSettingsFrenchTextsAndDefaultSpeedAndNothingWritten)
{
    TAPP_Dlg_Start w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Système QTR 2009 Korvane - Orbelune"));
    EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("ComboBoxVitesseCom"))->currentText(), QStringLiteral("9 600"));
    EXPECT_EQ(Text(&w, "LblMaJLogicielle"), QStringLiteral("Mise à jour Logicielle"));
    EXPECT_EQ(Text(&w, "LblTitreLogiciel"),
              QStringLiteral("Logiciel de paramétrage et de diagnostic pour le système QTR Korvane - Orbelune"));
    EXPECT_EQ(Text(&w, "LblParamFromHex"), QStringLiteral("Importer une configuration depuis un module"));
    EXPECT_EQ(Text(&w, "LblOutils"), QStringLiteral("Outils divers"));
    EXPECT_EQ(Text(&w, "LblPMV"), QStringLiteral("PMV"));
    EXPECT_EQ(Text(&w, "LblMajStartFlash"), QStringLiteral("Go !"));
    EXPECT_EQ(w.findChild<TImage*>(QStringLiteral("ImgChangeLangage"))->toolTip(), QStringLiteral("Changer de langue"));
    // 256 is the folded height; the menu test below measures unfolding from this value.
    EXPECT_EQ(w.size(), QSize(549, 256));
    EXPECT_EQ(w.Langue, 0);
    w.show();
    QApplication::processEvents();
    w.close();
    EXPECT_FALSE(QFile::exists(settingsFile));
}

// Each case stores a Language value and reads the one row whose columns differ per language.
// Stored values 1 to 4 pick the suffixed columns, while 7 and the non-numeric "abc" both fall back
// to the French text, like 0.
TEST_F(HomeWindowTest, LanguageColumnAndTheRowThreeException)
{
    const struct {
        const char* stored;
        const char* row3;
    } cases[] = {{"1", "Mise à jour Logicielle_en"}, {"2", "Mise à jour Logicielle_ge"},
                 {"3", "Mise à jour Logicielle_it"}, {"4", "Mise à jour Logicielle_sp"},
                 {"7", "Mise à jour Logicielle"},    {"abc", "Mise à jour Logicielle"}};
    for (const auto& c : cases) {
        // A fresh window is built after each WriteSettings, so each case reads the value just
        // stored.
        WriteSettings(QStringLiteral("[General]\nLanguage=%1\n").arg(QString::fromLatin1(c.stored)));
        TAPP_Dlg_Start w;
        EXPECT_EQ(Text(&w, "LblMaJLogicielle"), QString::fromUtf8(c.row3)) << c.stored;
        // Every other row holds the French wording in all five columns.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Système QTR 2009 Korvane - Orbelune")) << c.stored;
        // Paramétrage is checked under every stored value to show that rows other than the
        // exception do not vary.
        EXPECT_EQ(Text(&w, "LblParametrage"), QStringLiteral("Paramétrage"));
    }
}

TEST_F(HomeWindowTest, ControlsStandWhereTheFormPutsThem)
{
    // left, top, width, height; -1 where the form leaves the value to the control.
    const struct {
        const char* name;
        int left, top, width, height;
    } cases[] = {
        {"LblTitreLogiciel", 91, 0, 326, 101},   {"Bevel1", 6, 100, 537, 8},
        {"ImgChangeLangage", 519, 75, 22, 22},   {"BtnMaJLogicielle", 19, 115, 61, 61},
        {"LblMaJLogicielle", 0, 180, 100, 50},   {"BtnParametrage", 138, 115, 61, 61},
        {"LblParametrage", 121, 180, 100, 50},   {"BtnDiagnostic", 260, 115, 61, 61},
        {"LblDiagnostic", 245, 180, 100, 50},    {"BtnOutils", 371, 115, 61, 61},
        {"LblOutils", 374, 180, 65, 50},         {"BtnExit", 469, 115, 61, 61},
        {"LblExit", 449, 180, 100, 50},          {"ShpVertParam", 165, 205, 1, 191},
        {"ShpHorParamVide", 165, 265, 25, 1},    {"BtnParamFromVide", 190, 235, 56, 66},
        {"LblParamVide", 250, 250, 201, 36},     {"ShpHorParamFromQcf", 165, 330, -1, 1},
        {"BtnParamFromQcf", 190, 305, 56, 56},   {"LblParamFromQcf", 250, 315, 176, 36},
        {"ShpHorParamFromHex", 165, 395, -1, 1}, {"BtnParamFromHex", 190, 365, 81, 66},
        {"LblParamFromHex", 275, 380, 170, 36},  {"ShpVertDiag", 284, 205, 1, 121},
        {"ShpHorDiagFromQcf", 285, 265, -1, 1},  {"BtnDiagFromQcf", 310, 235, 56, 56},
        {"LblDiagFromQcf", 370, 235, 121, 56},   {"ShpHorDiagFromHex", 285, 325, -1, 1},
        {"BtnDiagFromHex", 310, 295, 81, 66},    {"LblDiagFromHex", 390, 300, 101, 56},
        {"ShpVertOutil", 404, 213, 1, 124},      {"ShpHorOutilRS232", 405, 267, -1, 1},
        {"BtnRS232", 430, 235, 56, 56},          {"Lbl232", 490, 247, 53, 31},
        {"ShpHorOutilPMV", 406, 338, -1, 1},     {"BtnPMV", 430, 298, 56, 55},
        {"LblPMV", 490, 317, 53, 31},            {"ShpVertMaJLog", 45, 220, 1, 121},
        {"ShpHorMaJPortCom", 45, 250, 15, 1},    {"LblMaJVitPortCom", 65, 237, 216, 26},
        {"ComboBoxVitesseCom", 280, 240, 66, -1}, {"ShpHorMajHex", 45, 285, -1, 1},
        {"LblMajFichierHex", 65, 272, 201, 26},  {"ChkBoxFlashHex", 55, 297, -1, -1},
        {"EditFileHex", 80, 295, 369, -1},       {"BtnMajOpenHex", 460, 291, 21, 25},
        {"ShpHorMajCfg", 45, 340, -1, 1},        {"LblMajFichierCfg", 65, 327, 201, 26},
        {"ChkBoxFlashCfg", 55, 352, -1, -1},     {"EditFileCfg", 75, 350, 376, -1},
        {"BtnMajOpenCfg", 460, 347, -1, -1},     {"ShpHorMajGo", 45, 415, 36, 1},
        {"BtnMajStartFlash", 74, 385, 97, 66},   {"LblMajStartFlash", 175, 402, -1, -1},
        {"Cheksum", 217, 407, -1, -1},           {"CheckFlashdataCfg", 217, 429, 209, -1},
    };
    // The window is never shown, so the geometry compared is the one set at construction, relative
    // to each control's parent.
    TAPP_Dlg_Start w;
    for (const auto& c : cases) {
        auto* control = w.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        const QRect g = control->geometry();
        EXPECT_EQ(g.left(), c.left) << c.name;
        EXPECT_EQ(g.top(), c.top) << c.name;
        // A negative expected value skips that axis, since the control sizes itself there. For
        // example, ChkBoxFlashHex has only its left 55 and top 297 checked.
        if (c.width >= 0) {
            EXPECT_EQ(g.width(), c.width) << c.name;
        }
        if (c.height >= 0) {
            EXPECT_EQ(g.height(), c.height) << c.name;
        }
    }
    // Both flash checkboxes start disabled.
    EXPECT_FALSE(w.findChild<QCheckBox*>(QStringLiteral("ChkBoxFlashHex"))->isEnabled());
    EXPECT_FALSE(w.findChild<QCheckBox*>(QStringLiteral("ChkBoxFlashCfg"))->isEnabled());
}

// A stored speed that is not one of the four list entries leaves the combo at index -1 with empty
// text; no entry is added or picked as a default.
TEST_F(HomeWindowTest, StoredSpeedOutsideTheListSelectsNothing)
{
    WriteSettings(QStringLiteral("[General]\nComPortSpeed=57 600\n"));
    TAPP_Dlg_Start w;
    auto* combo = w.findChild<QComboBox*>(QStringLiteral("ComboBoxVitesseCom"));
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), QString());
    WriteSettings(QStringLiteral("[General]\nComPortSpeed=38 400\n"));
    TAPP_Dlg_Start w2;
    // A listed value selects its own entry: 38 400 is index 1.
    EXPECT_EQ(w2.findChild<QComboBox*>(QStringLiteral("ComboBoxVitesseCom"))->currentIndex(), 1);
}

// Each of the four menu buttons unfolds the window to its own height and shows a control of that
// menu. It hides the other three menu buttons and keeps Exit visible. A second click on the same
// button folds back to 256 and shows all four again.
TEST_F(HomeWindowTest, EachMenuUnfoldsToItsHeightAndFoldsBack)
{
    const struct {
        const char* button;
        int height;
        const char* shown; // a road of the menu
    } cases[] = {{"BtnParametrage", 476, "BtnParamFromHex"},
                 {"BtnMaJLogicielle", 416, "ComboBoxVitesseCom"},
                 {"BtnDiagnostic", 416, "BtnDiagFromHex"},
                 {"BtnOutils", 400, "BtnPMV"}};
    const char* menus[] = {"BtnParametrage", "BtnMaJLogicielle", "BtnDiagnostic", "BtnOutils"};
    TAPP_Dlg_Start w;
    w.show();
    for (const auto& c : cases) {
        const QRect before = w.geometry();
        Click(&w, c.button);
        EXPECT_EQ(w.height(), c.height) << c.button;
        // The top moved 3 pixels per 6-pixel step, so the window stays centred.
        const int steps = (c.height - 256 + 5) / 6;
        // The step count is rounded up. For Parametrage, (476 - 256 + 5) / 6 = 37 steps, so the
        // top must be 111 pixels higher. For Outils, (400 - 256 + 5) / 6 = 24 steps, which gives
        // 72 pixels.
        EXPECT_EQ(w.geometry().top(), before.top() - 3 * steps) << c.button;
        EXPECT_TRUE(Shown(&w, c.shown)) << c.button;
        // Among the four menu buttons, only the one just clicked stays visible.
        for (const char* m : menus)
            EXPECT_EQ(Shown(&w, m), std::string(m) == c.button) << c.button << " / " << m;
        EXPECT_TRUE(Shown(&w, "BtnExit"));
        // Clicking the open menu's button folds it. The window's position after folding is not
        // checked.
        Click(&w, c.button);
        EXPECT_EQ(w.height(), 256) << c.button;
        EXPECT_FALSE(Shown(&w, c.shown)) << c.button;
        for (const char* m : menus)
            EXPECT_TRUE(Shown(&w, m)) << m;
    }
}

// OptCfg shows the configuration-write checkbox, unchecked, only when it follows OrbBE. In the
// reverse order OrbBE still sets OptionOrbBE, but OptionEcritureCfg stays 0.
TEST_F(HomeWindowTest, CommandLineOptionOffersTheConfigurationWriteOnlyInOrder)
{
    {
        TAPP_Dlg_Start w({QStringLiteral("OrbBE"), QStringLiteral("OptCfg")});
        Click(&w, "BtnMaJLogicielle");
        auto* box = w.findChild<QCheckBox*>(QStringLiteral("CheckFlashdataCfg"));
        EXPECT_FALSE(box->isHidden());
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(box->text(), QStringLiteral("Ecriture des données de configuration"));
    }
    {
        TAPP_Dlg_Start w({QStringLiteral("OptCfg"), QStringLiteral("OrbBE")});
        Click(&w, "BtnMaJLogicielle");
        EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("CheckFlashdataCfg"))->isHidden());
        EXPECT_EQ(w.OptionOrbBE, 1);
        EXPECT_EQ(w.OptionEcritureCfg, 0);
    }
    {
        TAPP_Dlg_Start w({QStringLiteral("orbbe"), QStringLiteral("OptCfg")}); // compared exactly
        // Because lower-case orbbe is not recognised, the OptCfg after it has no effect.
        EXPECT_EQ(w.OptionEcritureCfg, 0);
    }
}

// During construction, every argument other than the two options opens the configuration editor in
// mode 3, once per file, in command-line order. A path with a space stays one argument. The home
// window is hidden each time, and OptCfg after OrbBE still sets OptionEcritureCfg.
TEST_F(HomeWindowTest, FileArgumentsOpenTheEditorOnceEachInOrder)
{
    struct Call {
        int mode;
        QString file;
    };
    std::vector<Call> calls;
    std::vector<bool> hidden;
    // The lambda captures calls and hidden by reference. w is declared after them, so both vectors
    // outlive the window that triggers the calls.
    RoadsInForce().configurationEditor = [&](QWidget* h, int, int mode, const QString& f) -> ToolWindow {
        calls.push_back({mode, f});
        return Outil(h, &hidden);
    };
    TAPP_Dlg_Start w({QStringLiteral("OrbBE"), QStringLiteral("/data/a.qcf"), QStringLiteral("OptCfg"),
                      QStringLiteral("/data/b b.qcf")});
    // ASSERT stops the test before calls is indexed if the count is wrong.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].mode, 3);
    EXPECT_EQ(calls[0].file, QStringLiteral("/data/a.qcf"));
    EXPECT_EQ(calls[1].mode, 3);
    EXPECT_EQ(calls[1].file, QStringLiteral("/data/b b.qcf"));
    EXPECT_EQ(hidden, (std::vector<bool>{true, true}));
    EXPECT_EQ(w.OptionEcritureCfg, 1);
}

// Each road button hides the home window while its tool runs and passes a number. The expected
// list fixes these numbers: the editor gets 0, 1 and 2 for empty, qcf and hex; the diagnostic gets
// 0 and 2 for qcf and hex; and the serial console gets flag 1.
TEST_F(HomeWindowTest, RoadsHideTheHomeWindowAndComeBackToTheOpenMenu)
{
    std::vector<bool> hidden;
    std::vector<std::pair<std::string, int>> calls;
    RoadsInForce().configurationEditor = [&](QWidget* h, int, int mode, const QString&) -> ToolWindow {
        calls.push_back({"editor", mode});
        return Outil(h, &hidden);
    };
    RoadsInForce().diagnostic = [&](QWidget* h, int, int source) -> ToolWindow {
        calls.push_back({"diag", source});
        return Outil(h, &hidden);
    };
    RoadsInForce().serialConsole = [&](QWidget* h, int, unsigned char flag) -> ToolWindow {
        calls.push_back({"rs232", flag});
        return Outil(h, &hidden);
    };
    TAPP_Dlg_Start w;
    w.show();
    Click(&w, "BtnParametrage");
    Click(&w, "BtnParamFromVide");
    Click(&w, "BtnParamFromQcf");
    Click(&w, "BtnParamFromHex");
    // The height is still 476 after three tool runs, so returning from a tool does not fold the
    // Parametrage menu.
    EXPECT_EQ(w.height(), 476);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(Shown(&w, "BtnParamFromHex"));
    // The open menu is folded before the next menu is opened, because other menu buttons are
    // hidden while one is unfolded.
    Click(&w, "BtnParametrage");
    Click(&w, "BtnDiagnostic");
    Click(&w, "BtnDiagFromQcf");
    Click(&w, "BtnDiagFromHex");
    Click(&w, "BtnDiagnostic");
    Click(&w, "BtnOutils");
    Click(&w, "BtnRS232");
    const std::vector<std::pair<std::string, int>> expected = {
        {"editor", 0}, {"editor", 1}, {"editor", 2}, {"diag", 0}, {"diag", 2}, {"rs232", 1}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(hidden, std::vector<bool>(6, true));
    EXPECT_TRUE(w.isVisible());
    // 400 is the Outils height; Outils was the menu open when the last tool returned.
    EXPECT_EQ(w.height(), 400);
}

// A null ToolWindow means the tool could not open. The callback is asked exactly once and the home
// window stays visible.
TEST_F(HomeWindowTest, ToolThatCannotOpenLeavesTheHomeWindowVisible)
{
    int asked = 0;
    RoadsInForce().diagnostic = [&](QWidget*, int, int) -> ToolWindow {
        ++asked;
        return nullptr;
    };
    TAPP_Dlg_Start w;
    w.show();
    Click(&w, "BtnDiagnostic");
    Click(&w, "BtnDiagFromQcf");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(w.isVisible());
}

// The message panel gets a 1-based position of the stored speed: 115 000 gives 1, 38 400 gives 2,
// 19 200 gives 3 and 9 600 gives 4. The unlisted 57 600 also gives 4. The home window is already
// hidden when the callback runs and is shown again after it returns null.
TEST_F(HomeWindowTest, MessagePanelRoadHidesFirstAndPassesTheSpeedIndex)
{
    const struct {
        const char* speed;
        unsigned char index;
    } cases[] = {{"115 000", 1}, {"38 400", 2}, {"19 200", 3}, {"9 600", 4}, {"57 600", 4}};
    for (const auto& c : cases) {
        WriteSettings(QStringLiteral("[General]\nComPortSpeed=%1\n").arg(QString::fromLatin1(c.speed)));
        TAPP_Dlg_Start w;
        w.show();
        bool hiddenDuringInit = false;
        unsigned char index = 0;
        // The callback is installed after the window is built, so the road is looked up at click
        // time, not at construction.
        RoadsInForce().messagePanel = [&](QWidget* h, int, unsigned char i) -> ToolWindow {
            hiddenDuringInit = h->isHidden();
            index = i;
            return nullptr; // initialisation failed (data file missing)
        };
        Click(&w, "BtnOutils");
        Click(&w, "BtnPMV");
        EXPECT_TRUE(hiddenDuringInit) << c.speed;
        EXPECT_EQ(index, c.index) << c.speed;
        EXPECT_TRUE(w.isVisible()) << c.speed;
    }
}

// Choosing German in the language dialog stores 2, reloads the texts and folds the open menu back
// to 256. It also clears the configuration-write option: the checkbox is hidden and unchecked, and
// writeConfigData and OptionEcritureCfg drop to 0, even though OptCfg was given.
TEST_F(HomeWindowTest, LanguageChoiceRereadsTheSettingsAndFoldsTheWindow)
{
    TAPP_Dlg_Start w({QStringLiteral("OrbBE"), QStringLiteral("OptCfg")});
    w.show();
    Click(&w, "BtnMaJLogicielle");
    auto* option = w.findChild<QCheckBox*>(QStringLiteral("CheckFlashdataCfg"));
    // Checking the box sets writeConfigData to 1, so the 0 read afterwards shows that the language
    // change reset it.
    option->setChecked(true);
    EXPECT_EQ(w.writeConfigData, 1);
    // The script runs when the language dialog opens. Clicking the German image must close that
    // dialog by itself.
    PiloteModal pilote({[](QWidget* d) {
        auto* dlg = qobject_cast<TAPP_Select_Language*>(d);
        ASSERT_NE(dlg, nullptr) << d->metaObject()->className();
        QTest::mouseClick(dlg->findChild<TImage*>(QStringLiteral("ImgGerman")), Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible());
    }});
    QTest::mouseClick(w.findChild<TImage*>(QStringLiteral("ImgChangeLangage")), Qt::LeftButton);
    EXPECT_EQ(pilote.Faits(), 1u);
    EXPECT_EQ(Stored(QStringLiteral("Language")).toInt(), 2);
    EXPECT_EQ(w.Langue, 2);
    EXPECT_EQ(Text(&w, "LblMaJLogicielle"), QStringLiteral("Mise à jour Logicielle_ge"));
    EXPECT_EQ(w.height(), 256);
    EXPECT_TRUE(Shown(&w, "BtnParametrage"));
    EXPECT_TRUE(option->isHidden());
    EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(w.writeConfigData, 0);
    EXPECT_EQ(w.OptionEcritureCfg, 0);
}

TEST_F(HomeWindowTest, ExitClosesTheWindow)
{
    TAPP_Dlg_Start w;
    w.show();
    Click(&w, "BtnExit");
    EXPECT_FALSE(w.isVisible());
}

// Qt's own buttons and dialogs speak the program's language: French at first, the stored
// language once chosen, English where Qt has no translation for it.
TEST_F(HomeWindowTest, QtOwnTextsFollowTheProgramLanguage)
{
    // The Cancel text of a fresh QDialogButtonBox shows which Qt translation is installed at that
    // moment.
    auto annuler = [] {
        QDialogButtonBox boite(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        return boite.button(QDialogButtonBox::Cancel)->text();
    };
    {
        TAPP_Dlg_Start w;
        EXPECT_EQ(annuler(), QStringLiteral("Annuler"));
    }
    WriteSettings(QStringLiteral("[General]\nLanguage=2\n"));
    {
        TAPP_Dlg_Start w;
        EXPECT_EQ(annuler(), QStringLiteral("Abbrechen"));
        // Loading the German language also makes German the default QLocale.
        EXPECT_EQ(QLocale().language(), QLocale::German);
    }
    WriteSettings(QStringLiteral("[General]\nLanguage=1\n"));
    {
        TAPP_Dlg_Start w;
        EXPECT_EQ(annuler(), QStringLiteral("Cancel"));
    }
    // A language Qt has no translation for: English, not the language before.
    QtLanguage::Applique(0);
    // Applique(0) returns to French first, so the English text seen next cannot be left over from
    // the earlier English case.
    ASSERT_EQ(annuler(), QStringLiteral("Annuler"));
    QTemporaryDir vide;
    // An empty folder holds no translation files. Applique reports false, and Qt falls back to its
    // built-in English rather than keeping French.
    EXPECT_FALSE(QtLanguage::Applique(4, vide.path()));
    EXPECT_EQ(annuler(), QStringLiteral("Cancel"));
    // French is restored so that later tests start from the same Qt translation.
    QtLanguage::Applique(0);
}
