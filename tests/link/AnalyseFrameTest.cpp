/*
 * Tests the serial link's reply analyser and its packet cutter. TPL_AnalyseFrame recognises a
 * packet by its tag and exact length and raises one flag per tag. It keeps the latest IO, EO and
 * COR texts, which DecodeTrameIO and DecodeTrameEO turn into presence, output, flag, analog, key
 * and lamp arrays. Etats fills every array with sentinels (9, 0x5555) first, so a test can tell
 * which entries a decode wrote and which it left alone. PacketCutter takes raw bytes in any
 * chunking and hands back the texts between STX and ETX.
 */
#include "PacketCutter.h"
#include "Pl_analyseframe.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Receives DecodeTrameEO's outputs; id starts at 0xEE so a test can see whether the decoder wrote
// it.
struct Etats {
    std::uint8_t id = 0xEE;
    std::uint8_t sorties[32];
    // Six flags for each of 32 outputs; page 0 fills outputs 0 to 15 and page 1 fills 16 to 31.
    std::uint8_t flags[32][6];
    std::uint16_t analog[4];
    std::uint8_t touches[42];
    std::uint8_t voyants[42];
    Etats()
    {
        std::memset(sorties, 9, sizeof sorties);
        std::memset(flags, 9, sizeof flags);
        for (auto& a : analog)
            a = 0x5555;
        std::memset(touches, 9, sizeof touches);
        std::memset(voyants, 9, sizeof voyants);
    }
    bool Decode(const TPL_AnalyseFrame& a)
    {
        return a.DecodeTrameEO(&id, sorties, flags, analog, touches, voyants);
    }
    // Leaves id out, because the decoder writes id even when it then fails (see
    // UndecodableRepliesAnswerFalse).
    bool SameArrays(const Etats& o) const
    {
        return !std::memcmp(sorties, o.sorties, sizeof sorties)
               && !std::memcmp(flags, o.flags, sizeof flags)
               && !std::memcmp(analog, o.analog, sizeof analog)
               && !std::memcmp(touches, o.touches, sizeof touches)
               && !std::memcmp(voyants, o.voyants, sizeof voyants);
    }
};

// For example, Repete("05", 16) gives 32 characters, the 16 hex bytes of one page.
std::string Repete(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

} // namespace

TEST(AnalyseFrame, TableOrderAndLengths)
{
    // The table is tried in order; its tags and lengths are part of the protocol.
    const char* tags[] = {"X",  "IO", "IN", "VO", "VN", "@O", "@N", "NO", "NN", "SO",
                          "SN", "RO", "RN", "YO", "YN", "GO", "GN", "HO", "HN", "BO",
                          "BN", "EO", "EN", "ZO", "ZN", "UO", "UN", "MO", "MN", "WO",
                          "WN", "2",  "TC", "COW", "CNW", "COR", "CNR"};
    // Lengths include the tag: "IO" plus nine presence characters makes 11.
    const int lengths[] = {1, 11, 11, 26, 26, 2, 2, 10, 10, 6, 6, 6, 6, 2, 2, 2, 2, 2, 2,
                           8, 8, 38, 38, 2, 2, 10, 10, 25, 25, 3, 3, 34, 4, 3, 3, 35, 35};
    ASSERT_EQ(std::size(tags), static_cast<std::size_t>(TPL_AnalyseFrame::NbTags));
    for (int i = 0; i < TPL_AnalyseFrame::NbTags; ++i) {
        EXPECT_STREQ(TPL_AnalyseFrame::kTable[i].tag, tags[i]);
        EXPECT_EQ(TPL_AnalyseFrame::kTable[i].longueur, lengths[i]) << tags[i];
        // Every tag at its own length raises its own flag and no other.
        TPL_AnalyseFrame a;
        std::string paquet = tags[i];
        // Pads with '0' to the exact length, so "EO" becomes a 38-character packet.
        paquet.resize(lengths[i], '0');
        ASSERT_TRUE(a.AnalyseTrame(paquet)) << tags[i];
        for (int j = 0; j < TPL_AnalyseFrame::NbTags; ++j)
            EXPECT_EQ(a.FlagValue(static_cast<TPL_AnalyseFrame::Tag>(j)), i == j ? 1 : 0)
                << tags[i] << " / " << tags[j];
    }
}

TEST(AnalyseFrame, RecognisesOnlyKnownTagsAtTheirLength)
{
    TPL_AnalyseFrame a;
    EXPECT_TRUE(a.AnalyseTrame("X"));
    EXPECT_EQ(a.FlagValue(TPL_AnalyseFrame::X), 1);
    EXPECT_FALSE(a.AnalyseTrame("XY"));
    // Ten characters, one short of IO's 11: refused, and the IO flag stays down.
    EXPECT_FALSE(a.AnalyseTrame("IO" + std::string(8, 'O')));
    EXPECT_EQ(a.FlagValue(TPL_AnalyseFrame::IO), 0);
    EXPECT_TRUE(a.AnalyseTrame("IO" + std::string(9, 'O')));
    EXPECT_FALSE(a.AnalyseTrame(""));
    EXPECT_TRUE(a.AnalyseTrame("ZN"));
    EXPECT_EQ(a.FlagValue(TPL_AnalyseFrame::ZN), 1);
    EXPECT_EQ(a.FlagValue(TPL_AnalyseFrame::ZO), 0);

    a.RazFlags();
    for (int j = 0; j < TPL_AnalyseFrame::NbTags; ++j)
        EXPECT_EQ(a.FlagValue(static_cast<TPL_AnalyseFrame::Tag>(j)), 0);
    // This is the IO text accepted earlier in this test.
    EXPECT_EQ(a.TexteIO(), "IO" + std::string(9, 'O')); // kept texts survive RazFlags
}

TEST(AnalyseFrame, KeepsTheLastIoEoAndCorReplies)
{
    TPL_AnalyseFrame a;
    // "EO", a two-digit module, a two-digit page, then 32 hex characters: 38 in all.
    const std::string eo = "EO0100" + std::string(32, '0');
    const std::string cor = "COR" + std::string(32, 'A');
    ASSERT_TRUE(a.AnalyseTrame(eo));
    ASSERT_TRUE(a.AnalyseTrame(cor));
    ASSERT_TRUE(a.AnalyseTrame("EN0100" + std::string(32, '1'))); // not kept
    EXPECT_EQ(a.TexteEO(), eo);
    EXPECT_EQ(a.TexteCOR(), cor);
    // No IO packet has reached this analyser, so its kept text is empty.
    EXPECT_EQ(a.TexteIO(), "");
}

TEST(AnalyseFrame, DecodesPresenceOfTheNineSlots)
{
    TPL_AnalyseFrame a;
    // Each of the nine characters after "IO" gives 1 for 'O' and 0 for 'N': "OONOOOONN" becomes
    // 1,1,0,1,1,1,1,0,0.
    ASSERT_TRUE(a.AnalyseTrame("IOOONOOOONN"));
    std::uint8_t presence[9];
    a.DecodeTrameIO(presence);
    const std::uint8_t attendu[9] = {1, 1, 0, 1, 1, 1, 1, 0, 0};
    EXPECT_EQ(0, std::memcmp(presence, attendu, 9));
}

TEST(AnalyseFrame, DecodesPowerOutputsAndTheirFlags)
{
    TPL_AnalyseFrame a;
    // Module 2, page 0: each byte 0x05 combines the output bit 0x04 with the first flag bit 0x01.
    ASSERT_TRUE(a.AnalyseTrame("EO0200" + Repete("05", 16)));
    Etats e;
    ASSERT_TRUE(e.Decode(a));
    EXPECT_EQ(e.id, 2);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(e.sorties[k], 1);
        const std::uint8_t attendu[6] = {1, 0, 0, 0, 0, 0};
        EXPECT_EQ(0, std::memcmp(e.flags[k], attendu, 6)) << k;
    }
    for (int k = 16; k < 32; ++k)
        EXPECT_EQ(e.sorties[k], 9); // other page untouched
    EXPECT_EQ(e.voyants[0], 9);

    // Page 1, one byte per flag bit, in the documented order 01 20 80 40 02 08.
    ASSERT_TRUE(a.AnalyseTrame("EO0001" + std::string("0120804002080400") + Repete("00", 8)));
    ASSERT_TRUE(e.Decode(a));
    for (int f = 0; f < 6; ++f)
        for (int g = 0; g < 6; ++g)
            EXPECT_EQ(e.flags[16 + f][g], f == g ? 1 : 0) << f << "," << g;
    // Byte 0x04 at index 6 turns output 22 on with no flag; byte 0x00 at index 7 leaves output 23
    // off.
    EXPECT_EQ(e.sorties[16 + 6], 1);
    EXPECT_EQ(e.sorties[16 + 7], 0);
}

TEST(AnalyseFrame, DecodesAnalogValues)
{
    TPL_AnalyseFrame a;
    // Module 1, page 2: four 16-bit values of four hex digits each, most significant first, so
    // "1234" gives 0x1234.
    ASSERT_TRUE(a.AnalyseTrame("EO0102" + std::string("1234ABCD00FFFFFF") + std::string(16, '0')));
    Etats e;
    ASSERT_TRUE(e.Decode(a));
    EXPECT_EQ(e.id, 1);
    EXPECT_EQ(e.analog[0], 0x1234);
    EXPECT_EQ(e.analog[1], 0xABCD);
    EXPECT_EQ(e.analog[2], 0x00FF);
    EXPECT_EQ(e.analog[3], 0xFFFF);
    EXPECT_EQ(e.sorties[0], 9);

    // Keypad modules carry their analog values from page 3.
    ASSERT_TRUE(a.AnalyseTrame("EO0603" + std::string("000100020003FFFE") + std::string(16, '0')));
    ASSERT_TRUE(e.Decode(a));
    EXPECT_EQ(e.analog[0], 1);
    EXPECT_EQ(e.analog[3], 0xFFFE);
}

TEST(AnalyseFrame, DecodesKeypadKeysAndLamps)
{
    TPL_AnalyseFrame a;
    // Module 5, page 0 fills key and lamp entries 0 to 15, one byte each, so entry 16 keeps its
    // sentinel.
    ASSERT_TRUE(a.AnalyseTrame("EO0500" + std::string("201F4004") + Repete("00", 12)));
    Etats e;
    ASSERT_TRUE(e.Decode(a));
    EXPECT_EQ(e.id, 5);
    EXPECT_EQ(e.voyants[0], 0);
    EXPECT_EQ(e.voyants[1], 1);
    EXPECT_EQ(e.voyants[2], 2);
    EXPECT_EQ(e.touches[3], 1);
    EXPECT_EQ(e.touches[0], 0);
    EXPECT_EQ(e.voyants[16], 9);
    EXPECT_EQ(e.sorties[0], 9); // power arrays untouched

    // Page 2: ten entries, 32 to 41.
    ASSERT_TRUE(a.AnalyseTrame("EO0602" + Repete("24", 10) + Repete("00", 6)));
    ASSERT_TRUE(e.Decode(a));
    for (int j = 32; j < 42; ++j) {
        EXPECT_EQ(e.touches[j], 1);
        EXPECT_EQ(e.voyants[j], 0);
    }
    EXPECT_EQ(e.touches[31], 9);
}

TEST(AnalyseFrame, UndecodableRepliesAnswerFalse)
{
    TPL_AnalyseFrame a;
    Etats e;
    EXPECT_FALSE(e.Decode(a)); // nothing kept yet

    // Module 7 has no decoding, so the call fails and leaves every array as it was.
    ASSERT_TRUE(a.AnalyseTrame("EO0700" + Repete("05", 16)));
    const Etats avant = e;
    EXPECT_FALSE(e.Decode(a));
    EXPECT_TRUE(e.SameArrays(avant));
    EXPECT_EQ(e.id, 7); // the identifier is written as soon as it converts

    // A bad byte stops the decoding; the bytes before it keep their new values.
    ASSERT_TRUE(a.AnalyseTrame("EO0000" + Repete("04", 3) + "G0" + Repete("04", 12)));
    EXPECT_FALSE(e.Decode(a));
    EXPECT_EQ(e.sorties[2], 1);
    EXPECT_EQ(e.sorties[3], 9);

    // A module identifier that does not convert fails the decode.
    ASSERT_TRUE(a.AnalyseTrame("EOzz00" + Repete("04", 16)));
    EXPECT_FALSE(e.Decode(a));
}

TEST(PacketCutter, CutsBetweenStxAndEtx)
{
    // Packets longer than 16 characters are dropped, as the 40-character one below shows.
    PacketCutter c(16);
    // ACK and check digits fall outside the packets.
    auto p = c.Ajoute("\x06\x02X\x03" "58" "\x06\x02" "IOOONOOOONN" "\x03");
    EXPECT_EQ(p, (std::vector<std::string>{"X", "IOOONOOOONN"}));
    // A packet in pieces.
    EXPECT_TRUE(c.Ajoute("\x02" "CO").empty());
    EXPECT_EQ(c.Ajoute("W\x03" "12"), (std::vector<std::string>{"COW"}));
    // A new STX restarts the packet.
    EXPECT_EQ(c.Ajoute("\x02" "AB\x02" "CD\x03"), (std::vector<std::string>{"CD"}));
    // Too long: dropped, and the stream resynchronises on the next STX.
    EXPECT_TRUE(c.Ajoute("\x02" + std::string(40, 'A') + "\x03").empty());
    EXPECT_EQ(c.Ajoute("\x02" "X\x03"), (std::vector<std::string>{"X"}));
    // STX followed directly by ETX still yields one packet, an empty one.
    EXPECT_EQ(c.Ajoute("\x02\x03"), (std::vector<std::string>{""}));
}
