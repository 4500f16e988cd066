/*
 * Tests, with GoogleTest, the fixed-width hexadecimal readers and writers, a list lookup and the
 * Windows-1252/UTF-8 codec. The readers accept only upper-case digits of the exact width and
 * report failure through their return value. The tests also pin down what each reader leaves in
 * its output on failure. The codec tests cover a round trip over bytes 1 to 255, accents and the
 * euro sign, '?' for characters outside Windows-1252, and malformed UTF-8 kept byte for byte.
 */
#include "KorvaneTools.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

TEST(HexVersOctet, ReadsExactlyTwoUpperCaseDigits)
{
    unsigned char b = 0;
    EXPECT_TRUE(HexVersOctet("7F", &b));
    EXPECT_EQ(b, 127);
    for (const char* bad : {"7f", "F", "0FF", " 7", "", "G0", "123"}) {
        unsigned char v = 0x11;
        EXPECT_FALSE(HexVersOctet(bad, &v)) << bad;
    }
}

// HexVersOctet stores the high nibble as soon as the first digit reads, so a bad second digit
// leaves a half-written byte: "0G" leaves 0x00 and "Ag" leaves 0xA0, while "G0" leaves 0x55
// untouched.
TEST(HexVersOctet, StoresTheFirstDigitBeforeTestingTheSecond)
{
    unsigned char b = 0x55;
    EXPECT_FALSE(HexVersOctet("G0", &b));
    EXPECT_EQ(b, 0x55);
    EXPECT_FALSE(HexVersOctet("0G", &b));
    EXPECT_EQ(b, 0x00);
    b = 0x55;
    EXPECT_FALSE(HexVersOctet("Ag", &b));
    EXPECT_EQ(b, 0xA0);
}

TEST(HexVersMot, ReadsFourDigitsAndLeavesTheIntOnFailure)
{
    int v = -7;
    EXPECT_TRUE(HexVersMot("1F40", &v));
    EXPECT_EQ(v, 8000);
    EXPECT_TRUE(HexVersMot("FFFF", &v));
    EXPECT_EQ(v, 65535);
    // Unlike HexVersOctet, a failed word read keeps the caller's -7, whichever digit is bad.
    for (const char* bad : {"1F4", "1f40", "1F40 ", "12G4", "GG00"}) {
        int w = -7;
        EXPECT_FALSE(HexVersMot(bad, &w)) << bad;
        EXPECT_EQ(w, -7) << bad;
    }
}

TEST(HexWriters, WriteUpperCaseFixedWidth)
{
    EXPECT_EQ(OctetVersHex(10), "0A");
    EXPECT_EQ(OctetVersHex(255), "FF");
    EXPECT_EQ(OctetVersHex(0), "00");
    // Only the low 16 bits are written: 74565 is 0x12345, which gives "2345", and -1 gives "FFFF".
    EXPECT_EQ(MotVersHex(74565), "2345");
    EXPECT_EQ(MotVersHex(0xABCD), "ABCD");
    EXPECT_EQ(MotVersHex(-1), "FFFF");
}

TEST(IndexDansListe, FindsTheFirstExactMatch)
{
    const std::string l[] = {"A", "B", "B"};
    EXPECT_EQ(IndexDansListe("B", l, 3), 1);
    EXPECT_EQ(IndexDansListe("b", l, 3), -1);
    // A null list, a zero count or a negative count all find nothing.
    EXPECT_EQ(IndexDansListe("B", nullptr, 3), -1);
    EXPECT_EQ(IndexDansListe("A", l, 0), -1);
    EXPECT_EQ(IndexDansListe("A", l, -2), -1);
}

TEST(TextCodec, RoundTripsEveryWindows1252Byte)
{
    std::string all;
    for (int i = 1; i < 256; ++i)
        all += static_cast<char>(i);
    const std::string utf8 = TextCodec::Cp1252ToUtf8(all);
    EXPECT_EQ(TextCodec::Utf8ToCp1252(utf8), all);
    EXPECT_TRUE(TextCodec::FitsCp1252(utf8));
}

TEST(TextCodec, ConvertsAccentsAndTheEuroSign)
{
    EXPECT_EQ(TextCodec::Cp1252ToUtf8("Personnalis\xE9" "e"), "Personnalisée");
    EXPECT_EQ(TextCodec::Cp1252ToUtf8("\x80"), "€");
    EXPECT_EQ(TextCodec::Utf8ToCp1252("Date de création"), "Date de cr\xE9" "ation");
    EXPECT_EQ(TextCodec::Utf8ToCp1252("€"), "\x80");
    EXPECT_EQ(TextCodec::Utf8ToCp1252("日"), "?");
    EXPECT_FALSE(TextCodec::FitsCp1252("日"));
}

// Overlong forms, surrogates and code points past U+10FFFF are malformed: each of their
// bytes stays a byte of its own, so no ASCII character (a separator, a NUL) appears that
// the text did not spell in one byte.
TEST(TextCodec, RefusesOverlongAndInvalidSequences)
{
    const struct {
        const char* utf8;
        const char* cp1252;
    } cas[] = {
        {"\xC0\xAF", "\xC0\xAF"},             // overlong '/'
        {"\xE0\x80\xAF", "\xE0\x80\xAF"},     // overlong '/' in three bytes
        {"\xF0\x80\x80\xAF", "\xF0\x80\x80\xAF"},
        {"\xC1\xBF", "\xC1\xBF"},             // overlong U+007F
        {"\xED\xA0\x80", "\xED\xA0\x80"},     // a surrogate
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"}, // past U+10FFFF
        {"a\xC3\xA9" "b", "a\xE9" "b"},       // a well-formed two-byte character still reads
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TextCodec::Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        // Only the well-formed case fits Windows-1252; each malformed one holds bytes that do not
        // decode.
        EXPECT_EQ(TextCodec::FitsCp1252(c.utf8), std::string(c.utf8) == "a\xC3\xA9" "b") << c.utf8;
    }
    // The overlong two-byte NUL must come out as its two raw bytes, never as a NUL that would end
    // a C string.
    const std::string nul("\xC0\x80", 2);
    const std::string lu = TextCodec::Utf8ToCp1252(nul);
    EXPECT_EQ(lu.size(), 2u);
    EXPECT_EQ(lu.find('\0'), std::string::npos);
}
