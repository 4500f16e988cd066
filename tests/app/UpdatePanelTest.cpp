/*
 * Tests the update panel of TAPP_Dlg_Start: loading a firmware file and a configuration file, the
 * checksum label, the window heights, the speed box, and the merged image that the start button
 * passes to the programming road. SetUp replaces RoadsInForce().programming with a lambda that
 * copies every argument into `done`, so each test inspects the arrays it would have programmed
 * instead of talking to a module. Open queues a path in prompt.fileAnswers and then clicks the
 * button, so the file dialog returns that path; clicking without a queued answer acts as a
 * cancelled dialog. Record builds Intel HEX lines, optionally prefixed by "?" or "!" as the
 * configuration files are.
 */
#include "AppFixture.h"
#include "App_Dlg_Start.h"
#include "Pl_hexfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <cstdio>

namespace {

// One Intel HEX record with its checksum.
QString Record(const char* prefix, int address, int type, const std::vector<int>& data)
{
    // The checksum covers the byte count, both address bytes, the type and every data byte.
    // Example: Record("", 0x2000, 0, {0xA1, 0xA2}) sums 2 + 0x20 + 0x00 + 0 + 0xA1 + 0xA2 = 0x165,
    // so the line is ":02200000A1A29B" followed by CRLF.
    int sum = static_cast<int>(data.size()) + (address >> 8) + (address & 0xFF) + type;
    QString line = QString::fromLatin1(prefix) + QStringLiteral(":");
    // The longest text written here is the 8-character header plus its terminator, so 16 bytes
    // leave room.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%04X%02X", static_cast<int>(data.size()), address, type);
    line += QString::fromLatin1(buf);
    for (int b : data) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        line += QString::fromLatin1(buf);
        sum += b;
    }
    // Taking the low byte of the negated sum makes all bytes of the record add up to 0 modulo 256;
    // for the fixture's ":0100000001FE" the sum 2 gives 0xFE.
    std::snprintf(buf, sizeof buf, "%02X", (-sum) & 0xFF);
    return line + QString::fromLatin1(buf) + QStringLiteral("\r\n");
}

// Holds copies of what the programming road last received; `calls` counts the calls, and the tests
// require exactly one.
struct Programmed {
    int calls = 0;
    // The arrays use TPL_HexFile's own sizes, so whole-array assignment from the image compiles,
    // and so does comparison in the tests.
    std::array<unsigned char, TPL_HexFile::Taille> program{};
    std::array<unsigned char, TPL_HexFile::Taille> config{};
    std::array<unsigned char, TPL_HexFile::NbZones> zones{};
    uint16_t configCount = 0;
    unsigned char speed = 0;
    unsigned char writeConfig = 0;
};

} // namespace

class UpdatePanelTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The lambda programs nothing: it only copies the image and the two flags for the
        // assertions.
        RoadsInForce().programming = [this](QWidget*, int, TPL_HexFile& image, unsigned char speed,
                                            unsigned char write) {
            ++done.calls;
            done.program = image.ImageProgramme;
            done.config = image.ImageConfig;
            done.zones = image.Zones;
            done.configCount = image.NbOctetsConfig;
            done.speed = speed;
            done.writeConfig = write;
        };
        // A one-byte firmware (0x01 at address 0) and a configuration file with a "?" section (one
        // byte 0x00 at 0x2000) and an empty "!" section, each ending with its end-of-file record.
        firmware = File(QStringLiteral("noyau.hex"), QStringLiteral(":0100000001FE\r\n:00000001FF\r\n"));
        config = File(QStringLiteral("image.cfg"),
                      QStringLiteral("?:0120000000DF\r\n?:00000001FF\r\n!:00000001FF\r\n"));
    }

    void Open(TAPP_Dlg_Start& w, const char* button, const QString& path)
    {
        prompt.fileAnswers.push_back(path.toStdString());
        Click(w, button);
    }
    // A failed ASSERT inside this helper only leaves the helper, and the calling test carries on.
    static void Click(TAPP_Dlg_Start& w, const char* name)
    {
        auto* b = w.findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static QCheckBox* Box(TAPP_Dlg_Start& w, const char* name)
    {
        return w.findChild<QCheckBox*>(QString::fromLatin1(name));
    }
    // Uses isHidden, not isVisible, because most tests never show the window, and isVisible would
    // then be false even for a label that was never hidden.
    static QString Sum(TAPP_Dlg_Start& w)
    {
        auto* l = w.findChild<QLabel*>(QStringLiteral("Cheksum"));
        return l->isHidden() ? QStringLiteral("<hidden>") : l->text();
    }
    // The start button and its caption must both be shown for the panel to count as ready.
    static bool GoShown(TAPP_Dlg_Start& w)
    {
        return !w.findChild<QToolButton*>(QStringLiteral("BtnMajStartFlash"))->isHidden()
            && !w.findChild<QLabel*>(QStringLiteral("LblMajStartFlash"))->isHidden();
    }

    Programmed done;
    QString firmware;
    QString config;
};

TEST(UpdatePanelSums, UpperCaseHexWithAtLeastTwoDigits)
{
    // Upper-case hex, padded to two digits, with no upper limit on the width.
    EXPECT_EQ(TexteSomme(0), QStringLiteral("00"));
    EXPECT_EQ(TexteSomme(0x0A), QStringLiteral("0A"));
    EXPECT_EQ(TexteSomme(0x123), QStringLiteral("123"));
    EXPECT_EQ(TexteSomme(0x1234), QStringLiteral("1234"));
    EXPECT_EQ(TexteSomme(0xFE03), QStringLiteral("FE03"));
}

TEST(UpdatePanelSpeed, IndexOfTheSpeedText)
{
    // Only these four texts, spaces included, are recognised; the empty text and "115000" without
    // a space both fall back to index 4.
    EXPECT_EQ(IndiceVitesse(QStringLiteral("115 000")), 1);
    EXPECT_EQ(IndiceVitesse(QStringLiteral("38 400")), 2);
    EXPECT_EQ(IndiceVitesse(QStringLiteral("19 200")), 3);
    EXPECT_EQ(IndiceVitesse(QStringLiteral("9 600")), 4);
    EXPECT_EQ(IndiceVitesse(QString()), 4);
    EXPECT_EQ(IndiceVitesse(QStringLiteral("115000")), 4);
}

TEST_F(UpdatePanelTest, BothFilesGiveTheTwoSumsAndTheirTotal)
{
    TAPP_Dlg_Start w;
    Click(w, "BtnMaJLogicielle");
    // The panel is 416 high when unfolded with nothing loaded, and 500 once a checked file gives a
    // sum.
    EXPECT_EQ(w.height(), 416);
    EXPECT_FALSE(GoShown(w));
    Open(w, "BtnMajOpenHex", firmware);
    EXPECT_EQ(Sum(w), QStringLiteral("Checksum = FF02")); // the whole program image
    EXPECT_EQ(w.height(), 500);
    Open(w, "BtnMajOpenCfg", config);
    // Both files give both sums and their total: 0x1F02 + 0xDF01 = 0xFE03.
    EXPECT_EQ(Sum(w), QStringLiteral("Checksum = 1F02 + DF01 = FE03"));
    EXPECT_EQ(w.height(), 500);
    EXPECT_TRUE(GoShown(w));
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("EditFileHex"))->text(), firmware);
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("EditFileCfg"))->text(), config);
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("ShpVertMaJLog"))->height(), 196);

    // Unchecking a row drops its sum; once both rows are unchecked the sum hides, the height
    // returns to 416, the start button hides and the side shape shrinks from 196 to 121.
    Box(w, "ChkBoxFlashHex")->click();
    EXPECT_EQ(Sum(w), QStringLiteral("Checksum = DF01"));
    EXPECT_EQ(w.height(), 500);
    Box(w, "ChkBoxFlashCfg")->click();
    EXPECT_EQ(Sum(w), QStringLiteral("<hidden>"));
    EXPECT_EQ(w.height(), 416);
    EXPECT_FALSE(GoShown(w));
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("ShpVertMaJLog"))->height(), 121);
    EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(UpdatePanelTest, RefusedFileEmptiesItsRowOnly)
{
    // Like the firmware file, but with an extra empty line after the end-of-file record; the panel
    // refuses it.
    const QString trailing =
        File(QStringLiteral("trailing.hex"), QStringLiteral(":0100000001FE\r\n:00000001FF\r\n\r\n"));
    TAPP_Dlg_Start w;
    Click(w, "BtnMaJLogicielle");
    Open(w, "BtnMajOpenCfg", config);
    Open(w, "BtnMajOpenHex", firmware);
    Open(w, "BtnMajOpenHex", trailing);
    // One refused file gives one message, and only its own row is cleared and disabled.
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], "Ficher Incorrect !!\nIl ne sera pas chargé.");
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("EditFileHex"))->text(), QString());
    EXPECT_FALSE(Box(w, "ChkBoxFlashHex")->isChecked());
    EXPECT_FALSE(Box(w, "ChkBoxFlashHex")->isEnabled());
    EXPECT_EQ(w.FichierHexCharge, 0);
    // The other row is untouched.
    EXPECT_TRUE(Box(w, "ChkBoxFlashCfg")->isChecked());
    EXPECT_EQ(Sum(w), QStringLiteral("Checksum = DF01"));

    // A cancelled dialog changes nothing.
    Click(w, "BtnMajOpenCfg");
    EXPECT_TRUE(Box(w, "ChkBoxFlashCfg")->isChecked());
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("EditFileCfg"))->text(), config);
}

TEST_F(UpdatePanelTest, CheckedFilesAreReadAgainAfterAFold)
{
    TAPP_Dlg_Start w;
    Click(w, "BtnMaJLogicielle");
    Open(w, "BtnMajOpenHex", firmware);
    Open(w, "BtnMajOpenCfg", config);
    Click(w, "BtnMaJLogicielle"); // fold
    // Folded, the panel is 256 high.
    EXPECT_EQ(w.height(), 256);
    Click(w, "BtnMaJLogicielle"); // unfold: both read again
    EXPECT_EQ(Sum(w), QStringLiteral("Checksum = 1F02 + DF01 = FE03"));
    EXPECT_EQ(w.height(), 500);
}

TEST_F(UpdatePanelTest, BoxCheckedAgainAfterAFoldNeverSumsAnErasedImage)
{
    TAPP_Dlg_Start w;
    Click(w, "BtnMaJLogicielle");
    Open(w, "BtnMajOpenHex", firmware);
    Box(w, "ChkBoxFlashHex")->click(); // unchecked, still enabled
    Click(w, "BtnMaJLogicielle");
    // Only checked files are read again on unfold, so the unchecked row keeps no sum and the
    // height stays at 416.
    Click(w, "BtnMaJLogicielle"); // the unchecked file is not read: its image is empty
    EXPECT_EQ(w.height(), 416);
    // Checking the box again must read the file at that point: the sum FF02 returns, and
    // programming gets 0x01 at address 0 rather than an erased image.
    Box(w, "ChkBoxFlashHex")->click();
    EXPECT_EQ(Sum(w), QStringLiteral("Checksum = FF02"));
    EXPECT_EQ(w.height(), 500);

    // Programming takes the file's bytes, not an erased image.
    Click(w, "BtnMajStartFlash");
    ASSERT_EQ(done.calls, 1);
    EXPECT_EQ(done.program[0], 0x01);
    EXPECT_EQ(done.zones[0], 1);
}

TEST_F(UpdatePanelTest, MergeTakesTheConfigurationFileOverTheFirmwareAndItsDataFrom0x1000)
{
    // The firmware has data at 0x0000, at 0x2000..0x2001 and at 0x8000; the configuration file's
    // "?" record covers 0x2000, and its "!" records straddle 0x1000.
    const QString fw = File(QStringLiteral("fw.hex"),
                            Record("", 0x0000, 0, {0x11}) + Record("", 0x2000, 0, {0xA1, 0xA2})
                                + Record("", 0x8000, 0, {0x55}) + Record("", 0, 1, {}));
    const QString cfg = File(QStringLiteral("img.cfg"),
                             Record("?", 0x2000, 0, {0xB1}) + Record("?", 0, 1, {})
                                 + Record("!", 0x0FFF, 0, {0x77, 0x88}) + Record("!", 0x1001, 0, {0x99})
                                 + Record("!", 0, 1, {}));
    // With these two switches the panel shows the configuration-write box, which is hidden in the
    // default construction (see the next test).
    TAPP_Dlg_Start w({QStringLiteral("OrbBE"), QStringLiteral("OptCfg")});
    Click(w, "BtnMaJLogicielle");
    Open(w, "BtnMajOpenHex", fw);
    Open(w, "BtnMajOpenCfg", cfg);
    ASSERT_TRUE(prompt.Messages().empty());
    auto* combo = w.findChild<QComboBox*>(QStringLiteral("ComboBoxVitesseCom"));
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it itself. Item 1 is "38 400", which IndiceVitesse maps to 2.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    Box(w, "CheckFlashdataCfg")->click();
    Click(w, "BtnMajStartFlash");

    ASSERT_EQ(done.calls, 1);
    EXPECT_EQ(done.speed, 2);
    EXPECT_EQ(done.writeConfig, 1);
    EXPECT_EQ(done.program[0x0000], 0x11);
    // A "?" region from the configuration file replaces the whole firmware region: 0x2000 takes
    // 0xB1, and 0x2001 goes back to 0xFF instead of keeping 0xA2.
    EXPECT_EQ(done.program[0x2000], 0xB1); // region 1 of the configuration file wins
    EXPECT_EQ(done.program[0x2001], 0xFF); // ... whole: the firmware's byte does not survive
    EXPECT_EQ(done.program[0x8000], 0x55);
    EXPECT_EQ(done.zones, (std::array<unsigned char, 5>{1, 1, 0, 1, 0}));
    // Configuration bytes below 0x1000 are dropped, so 0x77 at 0x0FFF never lands and 0x88 and
    // 0x99 fill 0x1000 and 0x1001.
    EXPECT_EQ(done.config[0x0FFF], 0x00); // below 0x1000: never copied
    EXPECT_EQ(done.config[0x1000], 0x88);
    EXPECT_EQ(done.config[0x1001], 0x99);
    EXPECT_EQ(done.configCount, 3);
    EXPECT_EQ(Stored(QStringLiteral("ComPortSpeed")).toString(), QStringLiteral("38 400"));
}

TEST_F(UpdatePanelTest, OnlyCheckedFilesAreMergedAndTheOptionIsOffWithoutTheSwitch)
{
    TAPP_Dlg_Start w;
    Click(w, "BtnMaJLogicielle");
    // Without the two switches the configuration-write box stays hidden, and programming then gets
    // writeConfig 0.
    EXPECT_TRUE(Box(w, "CheckFlashdataCfg")->isHidden());
    Open(w, "BtnMajOpenHex", firmware);
    Open(w, "BtnMajOpenCfg", config);
    Box(w, "ChkBoxFlashHex")->click();
    Click(w, "BtnMajStartFlash");
    ASSERT_EQ(done.calls, 1);
    EXPECT_EQ(done.writeConfig, 0);
    EXPECT_EQ(done.speed, 4);
    // The unchecked firmware is not merged: address 0 keeps the 0xFF fill, while 0x2000 carries
    // the configuration file's 0x00.
    EXPECT_EQ(done.program[0], 0xFF);
    EXPECT_EQ(done.program[0x2000], 0x00);
    EXPECT_EQ(done.zones, (std::array<unsigned char, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(done.configCount, 0);
}

TEST_F(UpdatePanelTest, TypedSpeedIsStoredAsTypedAndProgramsAtIndexFour)
{
    TAPP_Dlg_Start w;
    Click(w, "BtnMaJLogicielle");
    auto* combo = w.findChild<QComboBox*>(QStringLiteral("ComboBoxVitesseCom"));
    combo->lineEdit()->selectAll();
    // Typing text that is not in the list stores it as typed, both in the settings and in
    // VitesseCom, and IndiceVitesse then falls back to 4.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("57 600"));
    EXPECT_EQ(Stored(QStringLiteral("ComPortSpeed")).toString(), QStringLiteral("57 600"));
    EXPECT_EQ(w.VitesseCom, QStringLiteral("57 600"));
    Open(w, "BtnMajOpenHex", firmware);
    Click(w, "BtnMajStartFlash");
    EXPECT_EQ(done.speed, 4);
}

TEST_F(UpdatePanelTest, ConfigurationWriteCaptionIsReadableWhole)
{
    TAPP_Dlg_Start w(QStringList{QStringLiteral("OrbBE"), QStringLiteral("OptCfg")});
    Click(w, "BtnMaJLogicielle");
    QCheckBox* box = Box(w, "CheckFlashdataCfg");
    ASSERT_FALSE(box->isHidden());
    EXPECT_EQ(box->text(), QStringLiteral("Ecriture des données de configuration"));
    // The box geometry is pinned; the two checks below make sure the caption is not clipped inside
    // it.
    EXPECT_EQ(box->geometry(), QRect(217, 429, 209, 17));
    // The whole caption, box indicator included, fits the control's width and height.
    EXPECT_LE(box->sizeHint().width(), box->width());
    EXPECT_LE(box->fontMetrics().height(), box->height());
}

TEST_F(UpdatePanelTest, EverySpeedIsReadableWholeInTheSpeedBox)
{
    TAPP_Dlg_Start w;
    // The window is shown and events are processed so that the line edit has its final geometry
    // before it is measured.
    w.show();
    Click(w, "BtnMaJLogicielle");
    auto* box = w.findChild<QComboBox*>(QStringLiteral("ComboBoxVitesseCom"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), QRect(280, 240, 66, 21));
    QApplication::processEvents();
    QLineEdit* edit = box->lineEdit();
    ASSERT_NE(edit, nullptr);
    // The edit scrolls a text wider than its inner width: "115 000" then reads "15 000".
    const int room = edit->contentsRect().width() - 2;
    for (int i = 0; i < box->count(); ++i)
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(box->itemText(i)), room) << box->itemText(i).toStdString();
}
