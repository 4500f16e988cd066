/*
 * Tests TIniFile's handling of INI text. It checks section and key lookup that ignores letter
 * case, including accented capitals in Windows-1252, and that the first of two duplicate keys
 * wins. It also checks that a repeated section merges into one, how comment and quoted lines are
 * treated, how an empty value differs from a missing key, and integer conversion through StrToInt.
 * The last two tests check that parse time grows linearly and that files load as Windows-1252 or
 * as UTF-8 with a byte order mark. Most tests fill a TIniFile through Parse or Load, then read
 * back through ReadString, ReadInteger, Value, ValueExists, Sections and Keys.
 */
#include "IniFile.h"
#include "TempsCpu.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// "Date de création" in Windows-1252: é is one byte, 0xE9.
const std::string kCreation = "Date de cr\xE9" "ation";

TEST(IniFile, FindsSectionsAndKeysWithoutCaseAndKeepsTheFirstKey)
{
    TIniFile ini;
    // The text mixes CRLF and LF line ends and has a leading comment, indented keys, and a key
    // repeated in another case. It also has a line with no '=' and INFO_CONTROLE written again in
    // lower case; the checks below read each case back.
    ini.Parse("; a comment line\r\n"
              "[Info_Controle]\r\n"
              "  Date de cr\xC9" "ATION =  12/03/2009  \r\n"
              "Identifiant=001A\r\n"
              "identifiant=FFFF\r\n"
              "[CONTROLE]\n"
              "Equation_0=Int_0;5\n"
              "  ; indented comment=ignored\n"
              "Vide=\n"
              "Cite=\"  keep inner blanks \"\n"
              "sans egal\n"
              "[info_controle]\n"
              "Version=1.0\n");
    EXPECT_TRUE(ini.SectionExists("INFO_CONTROLE"));
    EXPECT_EQ(ini.ReadString("INFO_CONTROLE", kCreation, "X"), "12/03/2009")
        << "accented capital matched, value trimmed";
    EXPECT_EQ(ini.ReadString("info_controle", "IDENTIFIANT", "X"), "001A") << "first key wins";
    EXPECT_EQ(ini.ReadString("INFO_CONTROLE", "Version", "X"), "1.0")
        << "a section written twice is one section";
    EXPECT_EQ(ini.ReadString("CONTROLE", "Equation_0", ""), "Int_0;5")
        << "a ';' inside a value is not a comment";
    EXPECT_FALSE(ini.ValueExists("CONTROLE", "; indented comment"));
    EXPECT_EQ(ini.ReadString("CONTROLE", "Cite", ""), "  keep inner blanks ");
    // There are two sections because [info_controle] joins [Info_Controle]. CONTROLE has three
    // keys, Equation_0, Vide and Cite; the indented comment and "sans egal" add none.
    EXPECT_EQ(ini.Sections().size(), 2u);
    EXPECT_EQ(ini.Keys("controle").size(), 3u);
}

TEST(IniFile, TellsAnEmptyValueFromAMissingKey)
{
    TIniFile ini;
    // Value gives an optional: present but empty for "Vide=", and absent for a missing key or
    // section. That difference is what lets ReadString return "" rather than its default for Vide.
    ini.Parse("[S]\nVide=\nN=12\nH=$1F\nBad=12x\n");
    EXPECT_TRUE(ini.ValueExists("S", "Vide"));
    ASSERT_TRUE(ini.Value("S", "Vide").has_value());
    EXPECT_EQ(*ini.Value("S", "Vide"), "");
    EXPECT_EQ(ini.ReadString("S", "Vide", "def"), "");
    EXPECT_FALSE(ini.ValueExists("S", "Absent"));
    EXPECT_FALSE(ini.Value("T", "N").has_value()) << "missing section";
    EXPECT_EQ(ini.ReadString("S", "Absent", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("S", "N", 256), 12);
    // A leading '$' means hexadecimal, so "$1F" is 1*16 + 15 = 31. "12x" and the empty value fail
    // to convert, so ReadInteger falls back to its default.
    EXPECT_EQ(ini.ReadInteger("S", "H", 256), 31);
    EXPECT_EQ(ini.ReadInteger("S", "Bad", 256), 256);
    EXPECT_EQ(ini.ReadInteger("S", "Vide", 256), 256);
    EXPECT_EQ(ini.ReadInteger("S", "Absent", 0), 0);
}

TEST(IniFile, ConvertsIntegersLikeTheClassLibrary)
{
    struct Cas {
        const char* texte;
        bool ok;
        int valeur;
    };
    // "$FFFFFFFF" fills 32 bits and reads as -1. "2147483648" is one past the int maximum, and
    // "$123456789" has nine hex digits, so both fail. Blanks on either side also fail.
    const Cas cas[] = {
        {"300", true, 300},   {"-1", true, -1},        {"+7", true, 7},
        {"$10", true, 16},    {"$ff", true, 255},      {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},                      {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},       {"2147483648", false, 0},
        {"", false, 0},       {"-", false, 0},         {"$", false, 0},
        {"5 ", false, 0},     {" 5", false, 0},        {"Int_0", false, 0},
        {"$123456789", false, 0},                     {"1.5", false, 0},
    };
    for (const Cas& c : cas) {
        // v starts at a sentinel and is only checked when conversion succeeds, so what StrToInt
        // leaves in it on failure is not part of the contract tested here.
        int v = 12345;
        EXPECT_EQ(TIniFile::StrToInt(c.texte, &v), c.ok) << c.texte;
        if (c.ok) {
            EXPECT_EQ(v, c.valeur) << c.texte;
        }
    }
}

// A megabyte of keys, in one section or in as many sections, parses in well under a
// second: each name is found through a hash, and the first key written still wins.
TEST(IniFile, ParsesAMegabyteOfKeysInLinearTime)
{
    // The loop stops once uneSection reaches 1u << 20 bytes. sections grows alongside with one
    // section per key, so both texts carry the same number of entries, over 60000 as checked
    // below.
    std::string uneSection = "[S]\r\n", sections;
    for (int i = 0; uneSection.size() < (1u << 20); ++i) {
        uneSection += "Cle_" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
        sections += "[S_" + std::to_string(i) + "]\r\nK=" + std::to_string(i) + "\r\n";
    }
    // A lower-case repeat of Cle_0 is written last; since the first key wins, CLE_0 must still
    // read "0" with the whole file hashed.
    uneSection += "cle_0=dernier\r\n";
    for (const std::string* texte : {&uneSection, &sections}) {
        TIniFile ini;
        // Processor time: the quadratic parse took over a minute, the linear one about 0.1 s
        // (0.5 s on a machine busy with other tests); the bound only tells the two apart.
        const double debut = TempsCpuSecondes();
        ini.Parse(*texte);
        EXPECT_LT(TempsCpuSecondes() - debut, 5.0);
    }
    TIniFile ini;
    ini.Parse(uneSection);
    EXPECT_GT(ini.Keys("S").size(), 60000u);
    EXPECT_EQ(ini.ReadString("s", "CLE_0", ""), "0");
    EXPECT_EQ(ini.ReadString("S", "Cle_60000", ""), "60000");
    ini.Parse(sections);
    EXPECT_EQ(ini.ReadString("s_59999", "k", ""), "59999");
}

TEST(IniFile, ReadsFilesAsWindows1252AndUtf8WithAByteOrderMark)
{
    // The process id in the folder name keeps parallel test runs from sharing files.
    const auto dir = std::filesystem::temp_directory_path() / ("qtr_ini_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto p1 = (dir / "cp1252.ini").string();
    const auto p2 = (dir / "utf8.ini").string();
    std::ofstream(p1, std::ios::binary) << "[A]\r\n" << kCreation << "=x\r\n";
    // This file starts with a byte order mark and spells é as the two UTF-8 bytes C3 A9. It is
    // still looked up with the Windows-1252 kCreation, so the two encodings must meet after Load.
    std::ofstream(p2, std::ios::binary) << "\xEF\xBB\xBF[A]\nDate de cr\xC3\xA9" "ation=y\n";
    TIniFile ini;
    ASSERT_TRUE(ini.Load(p1));
    EXPECT_EQ(ini.ReadString("A", kCreation, ""), "x");
    ASSERT_TRUE(ini.Load(p2));
    EXPECT_EQ(ini.ReadString("A", kCreation, ""), "y");
    EXPECT_FALSE(ini.Load((dir / "absent.ini").string()));
    // p2 loaded successfully just before, so this shows that the failed Load dropped its sections
    // too.
    EXPECT_FALSE(ini.SectionExists("A")) << "a failed load leaves nothing behind";
    std::filesystem::remove_all(dir);
}

} // namespace
