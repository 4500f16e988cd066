/*
 * Checks how an interlock's equation text is compiled into bytes. Each test binds inputs and
 * outputs of one TPl_Asservissement owned by an in-memory configuration and fills its name tables.
 * It then compiles a text into a 256-byte buffer and compares the count of places returned with
 * the bytes written. Bound tokens write a module and/or an offset position, and constants and
 * jumps write their value. Unbound or absent tokens still count their places but leave the buffer
 * as it was, which the tests show by pre-filling it with 0xEE.
 */
#include "Pl_Asservissement.h"
#include "Pl_Config.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Octets = std::vector<unsigned char>;

// A configuration interlock built in memory, as the editor holds it after binding.
struct Compilation : ::testing::Test {
    TConfig_Etendu config{nullptr};
    // Created with the configuration as its owner, so the configuration's tree frees it; the
    // fixture never deletes it.
    TPl_Asservissement* a = Component::Create<TPl_Asservissement>(&config, "ASSERV_0");
    // Zero-filled at the start; tests that must see untouched places refill it through Remplit.
    std::array<unsigned char, 256> buf{};

    // The first argument is 1 here for an input and 0 in Sortie for an output; raising NbEntrees
    // to n + 1 keeps the count covering every bound index whatever order the calls come in.
    void Entree(int n, int module, int position)
    {
        a->AjouteAssInOut(1, n, 1, module, position);
        a->NbEntrees = std::max(a->NbEntrees, n + 1);
    }
    void Sortie(int n, int module, int position)
    {
        a->AjouteAssInOut(0, n, 3, module, position);
        a->NbSorties = std::max(a->NbSorties, n + 1);
    }
    // Compiles the text as an equation of `a`; answers the places taken.
    int Compile(const std::string& texte, int base = 0)
    {
        // The base is the equation's start in the table; JumpsAreAbsoluteInTheEquationTable shows
        // it being added to jump targets.
        TEquation e(a, nullptr, TEquation::Equation, texte);
        return e.CompileEquation(base, buf.data());
    }
    // Copies the first n bytes so that a whole prefix compares in one assertion.
    Octets Debut(size_t n) const { return Octets(buf.begin(), buf.begin() + static_cast<long>(n)); }
    void Remplit(unsigned char v) { buf.fill(v); }
};

TEST_F(Compilation, BoundInputThenConstant)
{
    Entree(0, 5, 3);
    // Int_0 takes two places, module then position, and the constant takes one: 0x43 is position 3
    // plus 0x40, the 64 that Int adds in the table test below.
    EXPECT_EQ(Compile("Int_0;5"), 3);
    EXPECT_EQ(Debut(3), (Octets{0x05, 0x43, 0x05}));
}

TEST_F(Compilation, UnboundPlacesKeepWhatTheInitEquationWrote)
{
    // A module and position of 255 leave the input unbound.
    Entree(0, 255, 255);
    Remplit(0xEE);
    EXPECT_EQ(Compile("Int_0;5"), 3);
    EXPECT_EQ(Debut(3), (Octets{0xEE, 0xEE, 0x05})) << "only the constant is written";

    // The init equation fills every place, then the equation overwrites only what it can bind,
    // here the constant 5 at place 2.
    TEquation init(a, nullptr, TEquation::InitEquation, "1;2;5");
    TEquation eq(a, nullptr, TEquation::Equation, "Int_0;5");
    EXPECT_EQ(init.CompileEquation(0, buf.data()), 3);
    EXPECT_EQ(TEquation::CompileEquation(&eq, 0, buf.data()), 3);
    EXPECT_EQ(Debut(3), (Octets{0x01, 0x02, 0x05}));

    // Half-bound: the module is written, the position place is left alone.
    a->GetAssInOut(1, 0)->SetModule(2);
    // Module 2 is written at place 0; the position is still 255, so place 1 keeps the 0x02 written
    // by the init equation.
    EXPECT_EQ(Compile("Int_0"), 2);
    EXPECT_EQ(Debut(3), (Octets{0x02, 0x02, 0x05}));
}

TEST_F(Compilation, OutputTokensAndTheirTables)
{
    Sortie(0, 1, 7);
    Sortie(1, 2, 9);
    // These tables name the output each entry stands for, and the Nb counts make index 0 of each
    // one valid.
    a->Def[0] = "Out_0";
    a->Bts[0] = "Out_0";
    a->Mod[0] = "Out_1";
    a->NbDef = a->NbBts = a->NbMod = 1;
    struct Cas {
        const char* texte;
        Octets octets;
    };
    const Cas cas[] = {
        {"Out_0", {0x01, 0x07}},
        {"Def_0", {0x01, 0x27}},
        {"Bts_0", {0x01, 0x67}},
        {"Mod_0", {0x02}},
    };
    // Position 7 gets 0 added for Out, 0x20 for Def (0x27) and 0x60 for Bts (0x67); Mod writes
    // only the module of Out_1, 2, in one place; the byte after each result must stay 0xEE.
    for (const Cas& c : cas) {
        Remplit(0xEE);
        EXPECT_EQ(Compile(c.texte), static_cast<int>(c.octets.size())) << c.texte;
        EXPECT_EQ(Debut(c.octets.size()), c.octets) << c.texte;
        EXPECT_EQ(buf[c.octets.size()], 0xEE) << c.texte;
    }
}

TEST_F(Compilation, InputTablesAddTheirOffsetToThePosition)
{
    Entree(0, 4, 1);
    Entree(1, 4, 200);
    Entree(2, 0, 5);
    // Each table adds its own offset to the input's position: Activ adds 128 (5 + 128 = 0x85), Ana
    // adds nothing (position 1), Int adds 64.
    a->Activ[0] = "Int_2";
    a->Ana[0] = "Int_0";
    a->Activ[1] = "Int_1";
    a->Mod[0] = "Int_2";
    a->NbActiv = 2;
    a->NbAna = a->NbMod = 1;
    EXPECT_EQ(Compile("Activ_0"), 2);
    EXPECT_EQ(Debut(2), (Octets{0x00, 0x85}));
    EXPECT_EQ(Compile("Ana_0"), 2);
    EXPECT_EQ(Debut(2), (Octets{0x04, 0x01}));
    EXPECT_EQ(Compile("Activ_1"), 2);
    EXPECT_EQ(Debut(2), (Octets{0x04, 0x48})) << "200 + 128 keeps its low byte";
    EXPECT_EQ(Compile("Int_1"), 2);
    EXPECT_EQ(Debut(2), (Octets{0x04, 0x08})) << "200 + 64 keeps its low byte";
    // Mod on an input writes only its module, here 0, in one place.
    EXPECT_EQ(Compile("Mod_0"), 1);
    EXPECT_EQ(buf[0], 0x00);
}

TEST_F(Compilation, JumpsAreAbsoluteInTheEquationTable)
{
    a->Sauts[2] = 10;
    a->NbSauts = 3;
    // The target is base plus the jump: 300 + 10 = 310 = 0x0136, written high byte first over two
    // places.
    EXPECT_EQ(Compile("Saut_2", 300), 2);
    EXPECT_EQ(Debut(2), (Octets{0x01, 0x36}));
    Remplit(0xEE);
    // After a one-place constant, Saut_2 from base 0 writes 0x000A in places 1 and 2.
    EXPECT_EQ(Compile("7;Saut_2", 0), 3);
    EXPECT_EQ(Debut(3), (Octets{0x07, 0x00, 0x0A}));
}

TEST_F(Compilation, IntegersKeepTheirLowByte)
{
    // 300 keeps 300 - 256 = 0x2C, -1 gives 0xFF, and the $ prefix reads 10 as hexadecimal.
    EXPECT_EQ(Compile("300;-1;$10;0;255"), 5);
    EXPECT_EQ(Debut(5), (Octets{0x2C, 0xFF, 0x10, 0x00, 0xFF}));
}

TEST_F(Compilation, LampOfTheBoundKey)
{
    auto* drenik = Component::Create<TModCde>(config.ArchiHard, "Modul_5");
    ASSERT_NE(drenik, nullptr);
    drenik->SetGenericName("Drenik");
    ASSERT_NE(CreeTouche(TIoInit{drenik, 0, 0, "BP1"}), nullptr);
    ASSERT_NE(CreeTouche(TIoInit{drenik, 1, 1, "BP2"}), nullptr);
    ASSERT_NE(CreeVoyant(TIoInit{drenik, 0, 12, "Led_BP1"}), nullptr);
    Entree(0, 5, 0);
    Entree(1, 5, 1);
    Entree(2, 6, 0);
    Entree(3, 5, 255);
    a->Led[0] = "Int_0";
    a->Led[1] = "Int_1";
    a->Led[2] = "Int_2";
    a->Led[3] = "Int_3";
    a->NbLed = 4;

    // Only Led_0 finds a lamp; it writes module 5 and then 0x0C, the 12 given when Led_BP1 was
    // created.
    EXPECT_EQ(Compile("Led_0"), 2);
    EXPECT_EQ(Debut(2), (Octets{0x05, 0x0C}));
    for (const char* sans : {"Led_1" /* no lamp for BP2 */, "Led_2" /* no module 6 */,
                             "Led_3" /* unbound */, "Led_9" /* no table entry */}) {
        Remplit(0xEE);
        EXPECT_EQ(Compile(sans), 2) << sans;
        EXPECT_EQ(Debut(2), (Octets{0xEE, 0xEE})) << sans;
    }

    // A library definition (not owned by a configuration) has no keypads to look into.
    TPl_Asservissement libre(nullptr, "");
    libre.AjouteAssInOut(1, 0, 1, 5, 0);
    libre.NbEntrees = 1;
    libre.Led[0] = "Int_0";
    libre.NbLed = 1;
    TEquation e(&libre, nullptr, TEquation::Equation, "Led_0");
    Remplit(0xEE);
    // Bound exactly as in the fixture, but with no owner it writes nothing and still counts two
    // places.
    EXPECT_EQ(e.CompileEquation(0, buf.data()), 2);
    EXPECT_EQ(Debut(2), (Octets{0xEE, 0xEE}));
}

TEST_F(Compilation, MessagesAndMissingBindings)
{
    // Message 0 gets 255 and stays unbound, while message 1 gets 7; each Mess token takes one
    // place.
    a->AjouteAssMess(0, 255);
    a->AjouteAssMess(1, 7);
    a->NbMessages = 2;
    Remplit(0xEE);
    EXPECT_EQ(Compile("Mess_0"), 1);
    EXPECT_EQ(buf[0], 0xEE);
    EXPECT_EQ(Compile("Mess_1"), 1);
    EXPECT_EQ(buf[0], 0x07);

    // Bindings, tables or entries that do not exist count their places and write nothing.
    Remplit(0xEE);
    a->Def[0] = "Int_0";
    a->NbDef = 1;
    // Int, Out, Def, Bts, Activ and Ana take two places each and Mess and Mod take one, so 7 × 2 +
    // 2 = 16; Def_0 points at Int_0, which has no binding here.
    EXPECT_EQ(Compile("Int_4;Out_0;Mess_5;Def_0;Def_29;Bts_1;Activ_0;Ana_0;Mod_3"), 16);
    EXPECT_EQ(Debut(17), Octets(17, 0xEE));
}

TEST_F(Compilation, TheOutputIndexStaysInTheBuffer)
{
    // Built by hand past the check, which refuses anything over 255 places.
    std::string t;
    // 256 ones followed by 44 nines make 300 one-place constants.
    for (int i = 0; i < 300; ++i)
        t += std::string(i ? ";" : "") + (i < 256 ? "1" : "9");
    TEquation e(a, nullptr, TEquation::Equation, t);
    EXPECT_EQ(e.Valide, 0);
    // Both the returned count and the write index wrap at 256: 300 % 256 = 44, and constants 256
    // to 299 overwrite places 0 to 43, so place 44 keeps a 1.
    EXPECT_EQ(e.CompileEquation(0, buf.data()), 300 % 256);
    EXPECT_EQ(buf[0], 9) << "wrapped, as the one-byte index does";
    EXPECT_EQ(buf[43], 9);
    EXPECT_EQ(buf[44], 1);
}

} // namespace
