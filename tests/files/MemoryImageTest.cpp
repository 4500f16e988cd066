/*
 * Tests the 64 KiB byte images (TMemory64) that write Intel HEX records and the .cfg file, and
 * TPL_HexFile, which parses such records back into a program image and a configuration image. The
 * ImageFiles fixture gives each test its own temporary folder, named from the process id and the
 * test name, and offers helpers to write, read and count the files in it. Several tests save with
 * TMemory64::SauveFichierCfg and reload with TPL_HexFile::ChargeFichier, so the writer and the
 * reader are checked against each other. When objcopy is installed, the records are also read back
 * by that outside parser.
 */
#include "Hwi_gestionhex.h"
#include "Pl_hexfile.h"
#include "WriteLimit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives every test an empty folder of its own and removes it afterwards, so files written by one
// test cannot be seen by another.
class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps two concurrent runs apart, and the test name keeps the tests of one
        // run apart.
        dir_ = fs::temp_directory_path() / ("qtrimage-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever a crashed earlier run with the same process id and test name left
        // behind, so EntriesInDir counts only this test's files.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is returned.
        std::ofstream(PathOf(name), std::ios::binary) << text;
        return PathOf(name);
    }
    static std::string Slurp(const std::string& path)
    {
        // Reads the whole file in binary mode, so CR LF line ends are kept exactly. A missing file
        // gives an empty string.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Counts the direct entries of the test folder. A count of 1 after a save shows that no
    // temporary file was left next to the target.
    int EntriesInDir() const
    {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_))
            ++n;
        return n;
    }

    fs::path dir_;
};

// The reference pair of images: program bytes 12 at 0102 and 34 at 0109, "AB" at 1000 in
// the E2PROM.
void FillReference(TMemory64& prog, TMemory64& e2prom)
{
    // Both program bytes sit in the row that starts at 0100, at offsets 2 and 9, so they come out
    // as one record with six blank bytes between them.
    prog.SetOctet(0x12, 0x0102);
    prog.SetOctet(0x34, 0x0109);
    // The two letters go to 1000 and 1001 of the E2PROM image and make one two-byte record.
    e2prom.SetTexte("AB", 0x1000);
}

// The file kReferenceCfg expects from FillReference. Program records carry the '?' prefix and
// E2PROM records the '!' prefix, and each group ends with its own end record. Checksum of the
// first record: 08+01+02+00+12+34 = 0x51, plus six blank bytes 6*0xFF = 0x5FA, gives 0x64B. Its
// low byte 0x4B, negated modulo 256, is B5.
const char* kReferenceCfg =
    "?:0801020012FFFFFFFFFFFF34B5\r\n"
    "?:00000001FF\r\n"
    "!:0210000041426B\r\n"
    "!:00000001FF\r\n";

// Collects the records of one image. The kind string chooses the prefix, and the end record is
// appended after the data records.
std::vector<std::string> Lines(const TMemory64& m, const std::string& kind)
{
    std::vector<std::string> lines;
    m.AjouteLignesHex(lines, kind);
    return lines;
}

} // namespace

TEST(TMemory64, StartsBlankAndStoresBytesWordsAndTextsOn16BitAddresses)
{
    TMemory64 m;
    // A new image reads 0xFF everywhere. That value is also the blank byte the record writer
    // leaves out.
    EXPECT_EQ(m.OctetVide(), 0xFF);
    EXPECT_EQ(m.GetOctet(0x0000), 0xFF);
    EXPECT_EQ(m.GetOctet(0xFFFF), 0xFF);

    // A word is stored high byte first: 0x1234 at 0100 puts 12 at 0100 and 34 at 0101.
    m.SetMot(0x1234, 0x0100);
    EXPECT_EQ(m.GetOctet(0x0100), 0x12);
    EXPECT_EQ(m.GetOctet(0x0101), 0x34);

    // Only the low byte of the value is kept (0x1AB stores AB), and the address is cut to 16 bits
    // (0x10005 becomes 0005).
    m.SetOctet(0x1AB, 0x10005); // low byte, low 16 bits of the address
    EXPECT_EQ(m.GetOctet(0x0005), 0xAB);

    m.SetMot(0xBEEF, 0xFFFF); // the low byte wraps to 0000
    EXPECT_EQ(m.GetOctet(0xFFFF), 0xBE);
    EXPECT_EQ(m.GetOctet(0x0000), 0xEF);

    // Text bytes follow the same 16-bit wrap: three letters at FFFE fill FFFE, FFFF and then 0000.
    m.SetTexte("XYZ", 0xFFFE);
    EXPECT_EQ(m.GetOctet(0xFFFE), 'X');
    EXPECT_EQ(m.GetOctet(0xFFFF), 'Y');
    EXPECT_EQ(m.GetOctet(0x0000), 'Z');
    // An empty text writes nothing, so 0200 keeps the blank byte.
    m.SetTexte("", 0x0200);
    EXPECT_EQ(m.GetOctet(0x0200), 0xFF);
    m.SetTexte("\xE9", 0x0300); // model text is 8-bit
    EXPECT_EQ(m.GetOctet(0x0300), 0xE9);
}

// Each 16-byte row that holds non-blank bytes gives one record. The record runs from the row's
// first to its last non-blank byte, and blank bytes inside that span are written as FF.
TEST(TMemory64, RecordsCoverEachRowFromItsFirstToItsLastNonBlankByte)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> bytes; // address, value
        std::vector<std::string> records;       // before the end record
    } cases[] = {
        {"blank image", {}, {}},
        {"one byte at offset 5", {{0x0125, 0x7E}}, {"?:01012500" "7E" "5B"}},
        {"offsets 2 and 9 with the blanks between",
         {{0x0102, 0x12}, {0x0109, 0x34}},
         {"?:0801020012FFFFFFFFFFFF34B5"}},
        {"never across a 16-byte row", {{0x000F, 0x55}, {0x0010, 0xAA}},
         {"?:01000F00559B", "?:01001000AA45"}},
        {"a full row", {{0xFFF0, 0x00}, {0xFFFF, 0x0F}},
         {"?:10FFF00000FFFFFFFFFFFFFFFFFFFFFFFFFFFF0F00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMemory64 m;
        for (auto [a, v] : c.bytes)
            m.SetOctet(v, a);
        std::vector<std::string> expected = c.records;
        // Every image, blank or not, ends with the end record.
        expected.push_back("?:00000001FF");
        EXPECT_EQ(Lines(m, "HEX"), expected);
    }
}

TEST(TMemory64, KindSelectsThePrefixAndFillSetsTheBlankByte)
{
    TMemory64 m;
    m.SetOctet(0x41, 0x1000);
    // Only the kind "HEX" selects '?'. Any other kind, including lower-case "hex", selects '!'.
    EXPECT_EQ(Lines(m, "E2PROM"), (std::vector<std::string>{"!:0110000041AE", "!:00000001FF"}));
    EXPECT_EQ(Lines(m, "hex"), (std::vector<std::string>{"!:0110000041AE", "!:00000001FF"}));

    // Remplit refills the whole image and makes the fill value the new blank byte. From then on
    // 0x00 is left out of records and 0xFF is data.
    m.Remplit(0x00);
    EXPECT_EQ(m.OctetVide(), 0x00);
    EXPECT_EQ(m.GetOctet(0x1000), 0x00);
    m.SetOctet(0xFF, 0x0001);
    m.SetOctet(0x00, 0x0002); // blank again: left out
    // Checksum of the single FF record: 01+00+01+00+FF = 0x101, whose low byte 01 gives FF.
    EXPECT_EQ(Lines(m, "HEX"), (std::vector<std::string>{"?:01000100FFFF", "?:00000001FF"}));
}

TEST_F(ImageFiles, CfgFileHoldsProgramThenE2promRecordsEndedByCrLf)
{
    TMemory64 prog;
    TMemory64 e2prom;
    FillReference(prog, e2prom);
    const std::string path = PathOf("module.cfg");
    // The program image writes its own records first and then the records of the E2PROM image
    // passed in, each line ending in CR LF.
    ASSERT_TRUE(prog.SauveFichierCfg(path, e2prom));
    EXPECT_EQ(Slurp(path), kReferenceCfg);

    TMemory64 blank;
    // Two blank images still give both end records. The second save replaces the file written by
    // the first.
    ASSERT_TRUE(blank.SauveFichierCfg(path, TMemory64()));
    EXPECT_EQ(Slurp(path), "?:00000001FF\r\n!:00000001FF\r\n") << "an existing file is replaced";
    // Only module.cfg remains in the folder after two saves.
    EXPECT_EQ(EntriesInDir(), 1) << "no temporary file left behind";
}

TEST_F(ImageFiles, AFailedCfgSaveKeepsThePreviousFile)
{
    const std::string path = Write("module.cfg", "previous content");
    TMemory64 prog;
    // 200 bytes of text fill rows from 0000 onwards, so the file is far larger than it would be
    // for a blank image.
    prog.SetTexte(std::string(200, 'x'), 0x0000);
    // The test expects the save to fail under the default limit of SaveWithFileSizeLimit and to
    // leave the earlier content and no extra file.
    EXPECT_FALSE(SaveWithFileSizeLimit([&] { return prog.SauveFichierCfg(path, TMemory64()); }));
    EXPECT_EQ(Slurp(path), "previous content");
    EXPECT_EQ(EntriesInDir(), 1) << "no temporary file left behind";

    // A path inside a missing folder makes the save return false.
    EXPECT_FALSE(prog.SauveFichierCfg(PathOf("no-such-folder/module.cfg"), TMemory64()));
    // With a 1 MiB limit the same image saves, so the earlier failure came from the size limit
    // alone.
    EXPECT_TRUE(SaveWithFileSizeLimit([&] { return prog.SauveFichierCfg(path, TMemory64()); }, 1 << 20));
}

TEST_F(ImageFiles, CfgRecordsReadBackByAnotherIntelHexParser)
{
    // Skips rather than fails on machines without binutils.
    if (std::system("objcopy --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "objcopy not available";
    TMemory64 prog;
    TMemory64 e2prom;
    FillReference(prog, e2prom);
    // 18 bytes from 1FF8 run over the row boundary at 2000, so objcopy has to join two records
    // that follow each other.
    prog.SetTexte(std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11", 18), 0x1FF8);
    const std::string cfg = PathOf("module.cfg");
    ASSERT_TRUE(prog.SauveFichierCfg(cfg, e2prom));

    // Split the file by prefix into two plain Intel HEX files.
    std::istringstream in(Slurp(cfg));
    std::string hexProg;
    std::string hexE2prom;
    std::string line;
    while (std::getline(in, line)) {
        // Every line must end in CR, because the file uses CR LF and getline removes only the LF.
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r');
        (line[0] == '?' ? hexProg : hexE2prom) += line.substr(1, line.size() - 2) + "\n";
    }
    Write("prog.hex", hexProg);
    Write("e2prom.hex", hexE2prom);
    // --gap-fill 0xFF fills the gaps between program records with the image's blank byte, so the
    // binary can be compared with GetOctet byte for byte.
    const std::string cmd = "cd '" + dir_.string() + "' && objcopy -I ihex -O binary --gap-fill 0xFF prog.hex prog.bin"
        " && objcopy -I ihex -O binary e2prom.hex e2prom.bin";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "objcopy refused the records";

    // The binary output starts at the lowest address written.
    const std::string progBin = Slurp(PathOf("prog.bin"));
    // objcopy writes from the lowest to the highest address written, 0102 up to 1FF8+18-1, which
    // gives 0x1FF8 + 18 - 0x0102 bytes.
    ASSERT_EQ(progBin.size(), static_cast<size_t>(0x1FF8 + 18 - 0x0102));
    for (size_t i = 0; i < progBin.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(progBin[i]), prog.GetOctet(0x0102 + static_cast<int>(i))) << i;
    EXPECT_EQ(Slurp(PathOf("e2prom.bin")), "AB");
}

// Checks the code AnalyseLigne returns for each form of line. The prefix decides which end-record
// code is returned, and records of other types are reported separately from data.
TEST(TPL_HexFile, AnalysesEachKindOfLine)
{
    struct Case {
        const char* line;
        unsigned char code;
    } cases[] = {
        {":022000000102DB", TPL_HexFile::LigneDonnees},
        {"?:022000000102DB", TPL_HexFile::LigneDonnees},
        {"!:022000000102DB", TPL_HexFile::LigneDonnees},
        {":00000001FF", TPL_HexFile::LigneFin},
        {"?:00000001FF", TPL_HexFile::LigneFinProgramme},
        {"!:00000001FF", TPL_HexFile::LigneFinConfig},
        {":020000020000FC", TPL_HexFile::LigneAutreType},
        {":020000040000FA", TPL_HexFile::LigneAutreType},
        {"", TPL_HexFile::LigneInvalide},
        {"?", TPL_HexFile::LigneInvalide},
        {"022000000102DB", TPL_HexFile::LigneInvalide},
        {":022000000102db", TPL_HexFile::LigneInvalide},    // lower case reads as 0
        {":022000000102DC", TPL_HexFile::LigneInvalide},    // checksum
        {":022000000102DB0", TPL_HexFile::LigneInvalide},   // one character too many
        {":0220000001DB", TPL_HexFile::LigneInvalide},      // count says more than there is
        {"?!:022000000102DB", TPL_HexFile::LigneInvalide},
        {":02FFFF00010200", TPL_HexFile::LigneInvalide},    // would run past FFFF
    };
    for (const Case& c : cases) {
        TPL_HexFile h;
        // A new parser is used for each case, so what one line leaves in the images cannot affect
        // the next case.
        EXPECT_EQ(h.AnalyseLigne(c.line), c.code) << '"' << c.line << '"';
    }

    // A lower-case digit reads as 0: accepted only when the sum still comes to zero.
    TPL_HexFile h;
    // In "0g" the 'g' reads as 0, so the byte is 00. The sum 01+20+00+00+00 = 0x21 is then
    // balanced by DF, and the line is accepted.
    EXPECT_EQ(h.AnalyseLigne(":012000000gDF"), TPL_HexFile::LigneDonnees);
    EXPECT_EQ(h.ImageProgramme[0x2000], 0x00);
    // 'A' gives the high nibble A and 'f' reads as 0, which makes 0xA0.
    EXPECT_EQ(TPL_HexFile::ValeurHex('A', 'f'), 0xA0);

    // 33 data bytes with a prefix fill the 78-character line; one more does not fit.
    std::string full = "?:21100000";
    unsigned sum = 0x21 + 0x10;
    for (int i = 0; i < 33; ++i)
        full += "01", sum += 1;
    char ck[3];
    // The checksum is the two's complement of the low byte of the sum, written as two upper-case
    // digits.
    std::snprintf(ck, sizeof ck, "%02X", (256 - (sum & 0xFF)) & 0xFF);
    full += ck;
    ASSERT_EQ(full.size(), 78u);
    EXPECT_EQ(h.AnalyseLigne(full), TPL_HexFile::LigneDonnees);
    // Without a prefix, 34 bytes make 1 + 8 + 68 + 2 = 79 characters, one more than the
    // 78-character line allows.
    std::string longer = ":22100000";
    sum = 0x22 + 0x10;
    for (int i = 0; i < 34; ++i)
        longer += "01", sum += 1;
    std::snprintf(ck, sizeof ck, "%02X", (256 - (sum & 0xFF)) & 0xFF);
    longer += ck;
    EXPECT_EQ(h.AnalyseLigne(longer), TPL_HexFile::LigneInvalide);
}

TEST_F(ImageFiles, LoadsAHexFileWithItsRegionsAndSums)
{
    TPL_HexFile h;
    // Status 0 means the file loaded. Any failure in these tests returns 2.
    ASSERT_EQ(h.ChargeFichier(Write("a.hex", ":022000000102DB\n:00000001FF\n")), 0);
    // The two bytes at 2000 and 2001 set only the flag of region 1.
    EXPECT_EQ(h.Zones, (std::array<unsigned char, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(h.ImageProgramme[0x2000], 0x01);
    EXPECT_EQ(h.ImageProgramme[0x2001], 0x02);
    EXPECT_EQ(h.SommeProgramme(), 0x2000);
    EXPECT_EQ(h.SommeConfig(), 0xDE05);
    // The total equals the program sum plus the configuration sum: 0x2000 + 0xDE05 = 0xFE05.
    EXPECT_EQ(h.SommeTotale(), 0xFE05);
    // A file without '!' records leaves the configuration byte count at 0.
    EXPECT_EQ(h.NbOctetsConfig, 0);

    // CR LF line ends and a last line without its line end load the same.
    TPL_HexFile crlf;
    ASSERT_EQ(crlf.ChargeFichier(Write("b.hex", ":022000000102DB\r\n:00000001FF")), 0);
    EXPECT_EQ(crlf.SommeTotale(), 0xFE05);

    // One flag per region, each set by its own bytes only.
    const std::pair<int, int> regions[] = {{0x1FFF, 0}, {0x2000, 1}, {0x4000, 2}, {0xBFFF, 3}, {0xC000, 4}};
    for (auto [addr, zone] : regions) {
        TMemory64 p;
        p.SetOctet(0x00, addr);
        // The cfg writer makes the file, so the flags are checked on a file the program itself
        // would produce.
        ASSERT_TRUE(p.SauveFichierCfg(PathOf("z.cfg"), TMemory64()));
        TPL_HexFile z;
        ASSERT_EQ(z.ChargeFichier(PathOf("z.cfg")), 0);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(z.Zones[static_cast<size_t>(i)], i == zone ? 1 : 0) << std::hex << addr << " zone " << i;
    }
}

TEST_F(ImageFiles, RefusesFilesThatDoNotEndExactlyAtTheirEndRecord)
{
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"a trailing empty line", ":022000000102DB\n:00000001FF\n\n"},
        {"a trailing CR LF empty line", ":022000000102DB\r\n:00000001FF\r\n\r\n"},
        {"a checksum in lower case", ":022000000102db\n:00000001FF\n"},
        {"no end record", ":022000000102DB\n"},
        {"only the program end record", "?:022000000102DB\r\n?:00000001FF\r\n"},
        {"a record after the end", ":00000001FF\n:022000000102DB\n"},
        {"an extended address record", ":020000040000FA\n:00000001FF\n"},
        {"an empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPL_HexFile h;
        EXPECT_EQ(h.ChargeFichier(Write("bad.hex", c.text)), 2);
        // A refused file leaves every region flag cleared.
        EXPECT_EQ(h.Zones, (std::array<unsigned char, 5>{0, 0, 0, 0, 0}));
    }
    TPL_HexFile h;
    // A missing file gets the same status 2 as a malformed one.
    EXPECT_EQ(h.ChargeFichier(PathOf("missing.hex")), 2);
}

TEST_F(ImageFiles, RecordRunningPastFFFFFailsWithoutWritingOutsideTheImage)
{
    TPL_HexFile h;
    // Two bytes at FFFE end exactly at FFFF and are accepted.
    ASSERT_EQ(h.ChargeFichier(Write("edge.hex", ":02FFFE000102FE\n:00000001FF\n")), 0);
    EXPECT_EQ(h.ImageProgramme[0xFFFE], 0x01);
    EXPECT_EQ(h.ImageProgramme[0xFFFF], 0x02);

    TPL_HexFile past;
    // Four bytes at FFFE would need 10000 and 10001. The whole record is refused before any byte
    // is stored, so FFFE keeps the blank byte and nothing appears at 0000.
    EXPECT_EQ(past.ChargeFichier(Write("past.hex", ":04FFFE0001020304F5\n:00000001FF\n")), 2);
    EXPECT_EQ(past.ImageProgramme[0x0000], 0xFF) << "nothing wrapped to the start";
    EXPECT_EQ(past.ImageProgramme[0xFFFE], 0xFF);
    TPL_HexFile pastConfig;
    // The same rule holds for '!' records: sixteen bytes from FFF8 would pass FFFF. The
    // configuration image reads 0x00 where nothing was written, and the count stays 0.
    EXPECT_EQ(pastConfig.ChargeFichier(Write("pastc.cfg", "?:00000001FF\n!:10FFF8000102030405060708090A0B0C0D0E0F1071\n!:00000001FF\n")), 2);
    EXPECT_EQ(pastConfig.ImageConfig[0x0000], 0x00);
    EXPECT_EQ(pastConfig.NbOctetsConfig, 0);
}

TEST_F(ImageFiles, ReadsBackTheCfgFileTheImagesWrote)
{
    TMemory64 prog;
    TMemory64 e2prom;
    FillReference(prog, e2prom);
    ASSERT_TRUE(prog.SauveFichierCfg(PathOf("module.cfg"), e2prom));

    TPL_HexFile h;
    ASSERT_EQ(h.ChargeFichier(PathOf("module.cfg")), 0);
    // The two E2PROM letters come back as configuration bytes at 1000 and 1001. The byte after
    // them still reads 0x00.
    EXPECT_EQ(h.NbOctetsConfig, 2);
    EXPECT_EQ(h.ImageConfig[0x1000], 0x41);
    EXPECT_EQ(h.ImageConfig[0x1001], 0x42);
    EXPECT_EQ(h.ImageConfig[0x1002], 0x00);
    // Every one of the 65536 program addresses matches the image that was saved, blank bytes
    // included.
    for (int a = 0; a < TMemory64::Taille; ++a)
        ASSERT_EQ(h.ImageProgramme[static_cast<size_t>(a)], prog.GetOctet(a)) << a;
    // Both program bytes lie below 2000, so only region 0 is flagged.
    EXPECT_EQ(h.Zones, (std::array<unsigned char, 5>{1, 0, 0, 0, 0}));

    // Two blank images: nothing flagged, nothing counted.
    ASSERT_TRUE(TMemory64().SauveFichierCfg(PathOf("blank.cfg"), TMemory64()));
    TPL_HexFile blank;
    ASSERT_EQ(blank.ChargeFichier(PathOf("blank.cfg")), 0);
    EXPECT_EQ(blank.Zones, (std::array<unsigned char, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(blank.NbOctetsConfig, 0);
}

TEST_F(ImageFiles, ConfigurationBytesAddUpAndSurviveTheNextLoad)
{
    TPL_HexFile h;
    const std::string first = Write("first.cfg",
        "!:10100000000102030405060708090A0B0C0D0E0F68\n"
        "!:081010001011121314151617" "3C\n"
        "!:00000001FF\n");
    ASSERT_EQ(h.ChargeFichier(first), 0);
    EXPECT_EQ(h.NbOctetsConfig, 24);
    EXPECT_EQ(h.ImageConfig[0x1017], 0x17);

    // Marks the program image, so the next successful load can be seen to erase it.
    h.ImageProgramme[0x0000] = 0x00;
    // A malformed first record makes the whole load fail with status 2.
    ASSERT_EQ(h.ChargeFichier(Write("second.cfg", "!:0110000099560\n!:00000001FF\n")), 2);
    // After the failed load, a good file still loads into the same object.
    ASSERT_EQ(h.ChargeFichier(Write("second.cfg", "!:01100000AA45\n!:00000001FF\n")), 0);
    // The count covers only the bytes of the latest load, yet the configuration image keeps bytes
    // from earlier loads that this file does not overwrite.
    EXPECT_EQ(h.NbOctetsConfig, 1);
    EXPECT_EQ(h.ImageConfig[0x1000], 0xAA);
    EXPECT_EQ(h.ImageConfig[0x1001], 0x01) << "bytes the second file does not write are kept";
    EXPECT_EQ(h.ImageProgramme[0x0000], 0xFF) << "the program image is erased on every load";

    // The test expects Efface to leave both the configuration image and its count as they were.
    h.Efface();
    EXPECT_EQ(h.ImageConfig[0x1000], 0xAA);
    EXPECT_EQ(h.NbOctetsConfig, 1);
}
