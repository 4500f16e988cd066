/*
 * Tests loading interlock definition files into TPl_Asservissement. Each test writes a definition
 * through the fixture into a temporary folder for this process, sealed unless told otherwise. It
 * then creates the interlock under a throwaway owner Component. The tests check that
 * EstFichierAssValide and ChargeFichierAss agree on accepting or refusing the file, then inspect
 * the parsed header, counts, bindings and compiled equations. Table-driven tests give each case
 * its own numbered file. The last tests cover copying an interlock into a TConfig_Etendu root and
 * how that root names and limits the interlocks it adds.
 */
#include "AssFixture.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace assfixture;

// True when an equation could still hold the definition file it was read from.
template <class E>
constexpr bool GardeUnFichier = requires(E e) { e.Fichier; };

// The smallest body the loader accepts: one input bound to key 0001, an equation "Int_0;5" and an
// init equation of three integers. An input token takes two places, as the 128-input case below
// shows, and a constant takes one. So both equations compile to 3 places, which is the total
// GetTailleEquations reports.
const std::string kBase = "Int_0=0001\nEquation_0=Int_0;5\nInit_Equation_0=1;2;5";

// Each test gets a fresh folder whose name carries the process id, removed with the fixture, so
// files written by one test never reach another.
struct Definitions : ::testing::Test {
    Dossier dossier{"qtr_ass_test"};
    // Returns the written file's path as a string, ready for the loader. Passing sceller as false
    // writes the text unsealed, which the seal test uses to get a file the check must refuse.
    std::string Place(const std::string& nom, const std::string& texte, bool sceller = true)
    {
        const fs::path p = dossier.chemin / nom;
        if (sceller)
            EcritScelle(p, texte);
        else
            Ecrit(p, texte);
        return p.string();
    }
};

TEST_F(Definitions, LoadsADefinitionWithItsBindingsEquationsAndTexts)
{
    // Adds one output, one message, one jump and one Def_ entry naming that output to kBase, so
    // each count checked below is 1.
    const std::string f = Place("base.ass", Definition(kBase + "\nOut_0=0003\nMess_0=x\nSaut_0=4"
                                                               "\nDef_0=Out_0"));
    Component proprio;
    auto* a = Component::Create<TPl_Asservissement>(&proprio, "A");
    EXPECT_TRUE(a->EstFichierAssValide(f));
    ASSERT_TRUE(a->ChargeFichierAss(f, 0));
    // The identifier "001A" is read as hexadecimal: 0x1A is 26.
    EXPECT_EQ(a->Identifiant, 26u);
    EXPECT_EQ(a->GetTailleEquations(), 3);
    EXPECT_EQ(a->DateCreation, "12/03/2009");
    EXPECT_EQ(a->HeureCreation, "10:15");
    EXPECT_EQ(a->Createur, "Atelier");
    EXPECT_EQ(a->Version, "1.0");
    EXPECT_EQ(a->Titre, "Titre FR");
    EXPECT_EQ(a->Description, "Description FR");
    EXPECT_EQ(a->NbEntrees, 1);
    EXPECT_EQ(a->NbSorties, 1);
    EXPECT_EQ(a->NbMessages, 1);
    EXPECT_EQ(a->NbSauts, 1);
    EXPECT_EQ(a->Sauts[0], 4);
    EXPECT_EQ(a->NbDef, 1);
    EXPECT_EQ(a->Def[0], "Out_0");
    ASSERT_EQ(a->NbEquations, 1);
    ASSERT_EQ(a->NbInitEquations, 1);
    // The ASSERTs stop the test before the pointers below are dereferenced.
    ASSERT_NE(a->Equations[0], nullptr);
    EXPECT_EQ(a->Equations[0]->Valide, 1);
    EXPECT_EQ(a->InitEquations[0]->InitValide, 1);
    EXPECT_EQ(a->InitEquations[0]->GetTailleCompilee(), 3);
    EXPECT_EQ(a->Equations[0]->Jetons, (std::vector<std::string>{"Int_0", "5"}));
    // Checked at compile time: the test stops building if TEquation ever gets a member named
    // Fichier.
    static_assert(!GardeUnFichier<TEquation>, "no file kept after loading");
    // Liens holds one link per token, in token order. "Int_0" becomes input 0 and the literal 5
    // becomes a constant whose number is the value itself.
    ASSERT_EQ(a->Equations[0]->Liens.size(), 2u);
    EXPECT_EQ(a->Equations[0]->Liens[0].sorte, TEquation::Sorte::Entree);
    EXPECT_EQ(a->Equations[0]->Liens[0].numero, 0);
    EXPECT_EQ(a->Equations[0]->Liens[1].sorte, TEquation::Sorte::Constante);
    EXPECT_EQ(a->Equations[0]->Liens[1].numero, 5);

    // The first argument picks the side: 1 gives the inputs, 0 the outputs. The list ids come from
    // the keys: Int_0=0001 gives 1 and Out_0=0003 gives 3. Module and position read 255 after
    // loading; the copy test below sets them.
    TAssInOut* in = a->GetAssInOut(1, 0);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->Name(), "AssInput_0");
    EXPECT_EQ(in->GetIdListe(), 1);
    EXPECT_EQ(in->GetModule(), 255);
    EXPECT_EQ(in->GetPosition(), 255);
    ASSERT_NE(a->GetAssInOut(0, 0), nullptr);
    EXPECT_EQ(a->GetAssInOut(0, 0)->GetIdListe(), 3);
    // A number past the loaded count gives null rather than an error, for bindings and messages
    // alike.
    EXPECT_EQ(a->GetAssInOut(1, 1), nullptr) << "no binding with that number";
    ASSERT_NE(a->GetAssMess(0), nullptr);
    EXPECT_EQ(a->GetAssMess(0)->GetMess(), 255);
    EXPECT_EQ(a->GetAssMess(1), nullptr);
}

TEST_F(Definitions, FamiliesStopAtTheFirstMissingKeyAndTextsFollowTheLanguage)
{
    // Int_2 is missing, so the input family stops at Int_1 and Int_3 is never loaded. Mess_0 and
    // Mess_1 have empty values but still count.
    const std::string f = Place("fam.ass", Definition(kBase + "\nInt_1=0002\nInt_3=0001\nMess_0=\nMess_1="));
    Component proprio;
    auto* fr = Component::Create<TPl_Asservissement>(&proprio, "FR");
    // Language 7 is none the loader knows, and the texts come out in French.
    ASSERT_TRUE(fr->ChargeFichierAss(f, 7)) << "an unknown language reads French";
    EXPECT_EQ(fr->NbEntrees, 2);
    EXPECT_EQ(fr->Find<TAssInOut>("AssInput_3"), nullptr);
    EXPECT_EQ(fr->NbMessages, 2) << "an empty value still counts";
    EXPECT_EQ(fr->Titre, "Titre FR");

    auto* en = Component::Create<TPl_Asservissement>(&proprio, "EN");
    ASSERT_TRUE(en->ChargeFichierAss(f, 1));
    EXPECT_EQ(en->Titre, "Title EN");
    EXPECT_EQ(en->Description, "Description EN");

    // Language 2 has no text in the definition: the title falls back to "No Title" and the
    // description to an empty string.
    auto* de = Component::Create<TPl_Asservissement>(&proprio, "DE");
    ASSERT_TRUE(de->ChargeFichierAss(f, 2));
    EXPECT_EQ(de->Titre, "No Title");
    EXPECT_EQ(de->Description, "");
}

TEST_F(Definitions, RefusesUnusableDefinitions)
{
    std::string loin; // an equation of 128 input tokens compiles to 256 places
    for (int i = 0; i < 128; ++i)
        loin += (i ? ";" : "") + std::string("Int_0");
    // 256 one-place integers compile to 256 places, matching the long equation. The "sizes differ"
    // rule therefore passes, and only the limit named by each case refuses it.
    std::string init256;
    for (int i = 0; i < 256; ++i)
        init256 += (i ? ";" : "") + std::string("1");
    // Each Mess_0 token takes one place, so 256 of them also line up with init256.
    std::string jetons256; // 256 one-byte tokens
    for (int i = 0; i < 256; ++i)
        jetons256 += (i ? ";" : "") + std::string("Mess_0");
    // Def_0 through Def_30 make 31 table entries, one more than the loader takes.
    std::string tables31;
    for (int i = 0; i <= 30; ++i)
        tables31 += "\nDef_" + std::to_string(i) + "=Out_0";

    struct Cas {
        const char* quoi;
        std::string texte;
    };
    // The loader must refuse every case. The check must refuse every case except the two
    // identifier cases, whose handling differs between check and loader.
    const Cas cas[] = {
        {"two ';' in a row", Definition("Int_0=0001\nEquation_0=Int_0;;5\nInit_Equation_0=1;2;3;4")},
        {"a ';' at the end", Definition("Int_0=0001\nEquation_0=Int_0;5;\nInit_Equation_0=1;2;3;4")},
        {"lower-case identifier", Definition(kBase, "00a1")},
        {"identifier of three digits", Definition(kBase, "01A")},
        {"empty identifier", Definition(kBase, "")},
        {"Equation_1 without its init equation", Definition(kBase + "\nEquation_1=5")},
        {"no Equation_0", Definition("Equation_1=5\nInit_Equation_1=5")},
        {"sizes differ", Definition(kBase + "\nEquation_1=Int_0;5\nInit_Equation_1=1;2")},
        {"jump target 256", Definition(kBase + "\nSaut_0=0\nSaut_1=256\nEquation_1=Saut_1\nInit_Equation_1=Saut_1")},
        {"jump target -1", Definition(kBase + "\nSaut_0=-1\nEquation_1=1;1\nInit_Equation_1=Saut_0")},
        {"jump target missing", Definition(kBase + "\nSaut_0=3\nEquation_1=Saut_1\nInit_Equation_1=1;2")},
        {"jump beyond the table", Definition(kBase + "\nSaut_300=3\nEquation_1=Saut_300\nInit_Equation_1=1;2")},
        {"Def_ naming an input", Definition(kBase + "\nDef_0=Int_0\nEquation_1=Def_0\nInit_Equation_1=1;2")},
        {"Led_ naming a missing key", Definition(kBase + "\nLed_0=Int_4\nEquation_1=Led_0\nInit_Equation_1=1;2")},
        {"input key not hexadecimal", Definition("Int_0=00x1\nEquation_0=Int_0;5\nInit_Equation_0=1;2;5")},
        {"input key of READING_ERROR", Definition("Int_0=READING_ERROR\nEquation_0=Int_0;5\nInit_Equation_0=1;2;5")},
        {"message key missing", Definition(kBase + "\nEquation_1=Mess_0\nInit_Equation_1=1")},
        {"bad integer", Definition("Equation_0=5x\nInit_Equation_0=1")},
        {"init equation with an input", Definition("Int_0=0001\nEquation_0=Int_0\nInit_Equation_0=Int_0")},
        {"no CONTROLE section", Definition("").substr(0, Definition("").find("[CONTROLE]"))},
        {"Version missing", [] {
             std::string t = Definition(kBase);
             // 13 is the length of "Version=1.0\r\n": 11 characters plus CR and LF, so the whole
             // line goes.
             t.erase(t.find("Version=1.0\r\n"), 13);
             return t;
         }()},
        {"Version of READING_ERROR", [] {
             std::string t = Definition(kBase);
             // 11 is the length of "Version=1.0", so only the value is swapped and the line end
             // stays.
             t.replace(t.find("Version=1.0"), 11, "Version=READING_ERROR");
             return t;
         }()},
        {"compiled size over 255", Definition(kBase + "\nEquation_1=" + loin + "\nInit_Equation_1=" + init256)},
        {"more than 255 tokens", Definition(kBase + "\nMess_0=x\nEquation_1=" + jetons256 + "\nInit_Equation_1=" + init256)},
        {"31 Def_ entries", Definition(kBase + "\nOut_0=0003" + tables31)},
    };
    // Numbers the files so that each case writes and reads its own.
    int i = 0;
    for (const Cas& c : cas) {
        const std::string f = Place("refus" + std::to_string(i++) + ".ass", c.texte);
        // A new owner and interlock for each case, so nothing from an earlier loading can make a
        // later case pass.
        Component proprio;
        auto* a = Component::Create<TPl_Asservissement>(&proprio, "A");
        EXPECT_FALSE(a->ChargeFichierAss(f, 0)) << c.quoi;
        // The check lets an empty identifier through; the loader wants four digits.
        if (std::string(c.quoi) == "empty identifier") {
            EXPECT_TRUE(a->EstFichierAssValide(f));
        } else if (std::string(c.quoi) != "identifier of three digits") {
            EXPECT_FALSE(a->EstFichierAssValide(f)) << c.quoi;
        }
    }
}

TEST_F(Definitions, AcceptsEveryTokenKindWhenItsKeysAreRight)
{
    // Gives every token family one valid key. Out_1=0450 is a larger list id, Saut_1=255 is the
    // highest jump target accepted (256 is refused above), and $FF and -3 are integer forms the
    // parser accepts. In " 5; 6 ", a blank after ';' and blanks at the ends of the line are
    // accepted.
    const std::string controle =
        "Int_0=0001\nInt_1=0002\nOut_0=0003\nOut_1=0450\nMess_0=\nSaut_0=0\nSaut_1=255\n"
        "Def_0=Out_0\nLed_0=Int_0\nActiv_0=Int_1\nBts_0=Out_1\nMod_0=Int_0\nMod_1=Out_1\n"
        "Ana_0=Int_1\n"
        "Equation_0=Int_0;Out_1;Saut_1;Def_0;Led_0;Bts_0;Activ_0;Mod_0;Mod_1;Ana_0;Mess_0;$FF;-3\n"
        "Init_Equation_0=Saut_0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19\n"
        "Equation_1= 5; 6 \nInit_Equation_1=0;0";
    Component proprio;
    auto* a = Component::Create<TPl_Asservissement>(&proprio, "A");
    const std::string f = Place("tout.ass", Definition(controle));
    ASSERT_TRUE(a->EstFichierAssValide(f));
    ASSERT_TRUE(a->ChargeFichierAss(f, 0));
    // 13 tokens compile to 21 places, the same size as the init equation: Saut_0 takes two places
    // (a jump compiles to 2 bytes below) plus 19 one-place integers.
    EXPECT_EQ(a->Equations[0]->GetTailleCompilee(), 21);
    // 23 is 21 for equation 0 plus 2 for the two integers of equation 1.
    EXPECT_EQ(a->GetTailleEquations(), 23);
    // Mod_0 and Mod_1 are both loaded.
    EXPECT_EQ(a->NbMod, 2);

    // A blank before a ';' stays in its token, which is then no integer.
    const std::string g = Place("blanc.ass", Definition(controle + "\nEquation_2=5 ;6\nInit_Equation_2=0;0"));
    EXPECT_FALSE(a->EstFichierAssValide(g));
}

// Families load up to their first missing key, so a token numbered past a gap would
// compile against nothing: a jump to the table's base, an input never bound.
TEST_F(Definitions, TokensNumberedPastAGapInTheirFamilyAreRefused)
{
    struct Cas {
        const char* quoi;
        // Each case's text is appended after kBase, following a newline.
        std::string controle; // added to kBase (Int_0 and equation 0)
        bool accepte;
    };
    const Cas cas[] = {
        {"Saut_2 after a gap", "Saut_0=1\nSaut_2=3\nEquation_1=Saut_2\nInit_Equation_1=1;2", false},
        {"Saut_2 after a gap, init equation", "Saut_0=1\nSaut_2=3\nEquation_1=1;2\nInit_Equation_1=Saut_2", false},
        {"Saut_2 without a gap", "Saut_0=1\nSaut_1=2\nSaut_2=3\nEquation_1=Saut_2\nInit_Equation_1=Saut_2", true},
        {"Int_2 after a gap", "Int_2=0002\nEquation_1=Int_2\nInit_Equation_1=1;2", false},
        {"Int_2 without a gap", "Int_1=0002\nInt_2=0002\nEquation_1=Int_2\nInit_Equation_1=1;2", true},
        {"Out_1 with no Out_0", "Out_1=0003\nEquation_1=Out_1\nInit_Equation_1=1;2", false},
        {"Out_1 without a gap", "Out_0=0003\nOut_1=0003\nEquation_1=Out_1\nInit_Equation_1=1;2", true},
        {"Int_01 never loaded as Int_1", "Int_01=0002\nEquation_1=Int_01\nInit_Equation_1=1;2", false},
        {"Mess_2 after a gap", "Mess_0=\nMess_2=\nEquation_1=Mess_2\nInit_Equation_1=1", false},
        {"Mess_2 without a gap", "Mess_0=\nMess_1=\nMess_2=\nEquation_1=Mess_2\nInit_Equation_1=1", true},
        {"Def_2 after a gap", "Out_0=0003\nDef_0=Out_0\nDef_2=Out_0\nEquation_1=Def_2\nInit_Equation_1=1;2", false},
        {"Led_0 naming an input after a gap", "Int_2=0002\nLed_0=Int_2\nEquation_1=Led_0\nInit_Equation_1=1;2", false},
        {"Led_0 naming an input without a gap", "Int_1=0002\nLed_0=Int_1\nEquation_1=Led_0\nInit_Equation_1=1;2", true},
    };
    int i = 0;
    for (const Cas& c : cas) {
        // The check and the loader must give the same answer for each case.
        const std::string f = Place("trou" + std::to_string(i++) + ".ass", Definition(kBase + "\n" + c.controle));
        Component proprio;
        auto* a = Component::Create<TPl_Asservissement>(&proprio, "A");
        EXPECT_EQ(a->EstFichierAssValide(f), c.accepte) << c.quoi;
        EXPECT_EQ(a->ChargeFichierAss(f, 0), c.accepte) << c.quoi;
    }

    // Accepted, the jump reaches its own target: 300 + 3.
    const std::string f = Place("saut.ass", Definition(kBase + "\n" + cas[2].controle));
    Component proprio;
    auto* a = Component::Create<TPl_Asservissement>(&proprio, "A");
    ASSERT_TRUE(a->ChargeFichierAss(f, 0));
    // 256 bytes hold the largest equation the loader accepts, 255 places.
    unsigned char buf[256] = {};
    // The second argument is the base the jump table starts at. Saut_2=3 gives 300 + 3 = 303,
    // which is 0x012F, written over two places as 0x01 then 0x2F.
    ASSERT_EQ(TEquation::CompileEquation(a->Equations[1].get(), 300, buf), 2);
    EXPECT_EQ(buf[0], 0x01);
    EXPECT_EQ(buf[1], 0x2F);
}

// The loader takes "Int_0", "Int_1" ... by their exact names: a token, or a table entry,
// that only reads as the same number ("Int_01", "Int_+1", "Saut_$1") names a key that is
// never loaded, whatever the family.
TEST_F(Definitions, ATokenIsAcceptedOnlyWhenItSpellsALoadedKey)
{
    // Every family has keys 0 and 1; equation 1 and its table entry are the case's.
    const std::string familles =
        "Int_1=0002\nOut_0=0003\nOut_1=0003\nMess_0=\nMess_1=\nSaut_0=1\nSaut_1=2\n";
    struct Cas {
        std::string controle;
        bool accepte;
    };
    // Each case adds equation 1, and some add a table entry. Only exact spellings of loaded keys
    // pass, whether they appear as equation tokens or as table-entry values.
    const Cas cas[] = {
        {"Equation_1=Int_1\nInit_Equation_1=1;2", true},
        {"Equation_1=Int_01\nInit_Equation_1=1;2", false},
        {"Equation_1=Int_+1\nInit_Equation_1=1;2", false},
        {"Equation_1=Int_$1\nInit_Equation_1=1;2", false},
        {"Equation_1=Out_01\nInit_Equation_1=1;2", false},
        {"Equation_1=Mess_01\nInit_Equation_1=1", false},
        {"Equation_1=Mess_+1\nInit_Equation_1=1", false},
        {"Equation_1=Saut_1\nInit_Equation_1=Saut_1", true},
        {"Equation_1=Saut_$1\nInit_Equation_1=1;2", false},
        {"Equation_1=1;2\nInit_Equation_1=Saut_$1", false},
        {"Equation_1=Saut_01\nInit_Equation_1=1;2", false},
        {"Def_0=Out_1\nEquation_1=Def_0\nInit_Equation_1=1;2", true},
        {"Def_0=Out_01\nEquation_1=Def_0\nInit_Equation_1=1;2", false},
        {"Def_0=Out_+1\nEquation_1=Def_0\nInit_Equation_1=1;2", false},
        {"Def_0=Out_1\nEquation_1=Def_00\nInit_Equation_1=1;2", false},
        {"Led_0=Int_01\nEquation_1=Led_0\nInit_Equation_1=1;2", false},
        {"Activ_0=Int_$1\nEquation_1=Activ_0\nInit_Equation_1=1;2", false},
        {"Bts_0=Out_01\nEquation_1=Bts_0\nInit_Equation_1=1;2", false},
        {"Mod_0=Int_01\nEquation_1=Mod_0\nInit_Equation_1=1", false},
        {"Mod_0=Out_1\nEquation_1=Mod_+0\nInit_Equation_1=1", false},
        {"Ana_0=Int_1\nEquation_1=Ana_0\nInit_Equation_1=1;2", true},
        {"Ana_0=Int_1\nEquation_1=Ana_-0\nInit_Equation_1=1;2", false},
        // A key written "Out_01" is a key of its own, and never one the loader takes.
        {"Out_01=0003\nDef_0=Out_01\nEquation_1=Def_0\nInit_Equation_1=1;2", false},
        {"Out_01=0003\nEquation_1=Out_01\nInit_Equation_1=1;2", false},
    };
    int i = 0;
    for (const Cas& c : cas) {
        const std::string f = Place("orth" + std::to_string(i++) + ".ass",
                                    Definition(kBase + "\n" + familles + c.controle));
        Component proprio;
        auto* a = Component::Create<TPl_Asservissement>(&proprio, "A");
        // The check and the loader must agree; the failing text is printed to tell the cases
        // apart.
        EXPECT_EQ(a->EstFichierAssValide(f), c.accepte) << c.controle;
        EXPECT_EQ(a->ChargeFichierAss(f, 0), c.accepte) << c.controle;
    }
}

TEST_F(Definitions, RefusesAFileEditedAfterSealingOrNeverSealed)
{
    const std::string texte = Definition(kBase);
    // Sealed through the fixture; the first loading proves the untouched file is accepted.
    const std::string f = Place("scelle.ass", texte);
    Component proprio;
    ASSERT_TRUE(Component::Create<TPl_Asservissement>(&proprio, "A")->ChargeFichierAss(f, 0));

    // Same content, one value changed after sealing.
    std::ifstream in(f, std::ios::binary);
    std::string scelle((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // "Int_0;7" has the same 7 characters as "Int_0;5", so the file size stays the same and only
    // the sealed content differs.
    scelle.replace(scelle.find("Int_0;5"), 7, "Int_0;7");
    Ecrit(f, scelle);
    auto* b = Component::Create<TPl_Asservissement>(&proprio, "B");
    EXPECT_FALSE(b->EstFichierAssValide(f));
    EXPECT_FALSE(b->ChargeFichierAss(f, 0));

    // Written without a seal: the same text must then be refused.
    const std::string brut = Place("brut.ass", texte, false);
    EXPECT_FALSE(b->EstFichierAssValide(brut));
    // A file that does not exist gives false.
    EXPECT_FALSE(b->EstFichierAssValide((dossier.chemin / "absent.ass").string()));
}

TEST_F(Definitions, AssignMakesAnIndependentCopyWhoseEquationsUseItsOwnBindings)
{
    // One entry in every table, so the copy loop below can check that each table came across.
    const std::string f = Place("copie.ass",
        Definition(kBase + "\nOut_0=0003\nMess_0=\nSaut_0=2\nDef_0=Out_0\nLed_0=Int_0\nActiv_0=Int_0"
                           "\nBts_0=Out_0\nMod_0=Out_0\nAna_0=Int_0"));
    Component proprio;
    auto* source = Component::Create<TPl_Asservissement>(&proprio, "ASSERV_0");
    ASSERT_TRUE(source->ChargeFichierAss(f, 0));
    // These values are set after loading, not read from the file, so seeing them on the copy shows
    // the copy takes the object's state, not a reload.
    source->SetNomFichier("/lib/Feux/Rampe");
    source->SetIndexArbre(4);
    source->SetUserName("Rampe nord");
    source->TexteChoix = "choix";

    // A root without a parameter map is enough to add interlocks.
    TConfig_Etendu config(nullptr);
    // Returns a new interlock owned by the root, named by the root's own numbering: the first one
    // is ASSERV_0.
    TPl_Asservissement* copie = config.AjouteAsservissement(source);
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->Name(), "ASSERV_0");
    EXPECT_EQ(copie->Identifiant, 26u);
    EXPECT_EQ(copie->Titre, "Titre FR");
    EXPECT_EQ(copie->TexteChoix, "choix");
    EXPECT_EQ(copie->GetNomFichier(), "/lib/Feux/Rampe");
    EXPECT_EQ(copie->GetIndexArbre(), 4);
    EXPECT_EQ(copie->GetUserName(), "Rampe nord");
    EXPECT_EQ(copie->NbSauts, 1);
    EXPECT_EQ(copie->Sauts[0], 2);
    // Each pair holds a count and a pointer to its table, so the loop reads the copy's own tables.
    for (auto [nb, table] : {std::pair{copie->NbDef, &copie->Def}, {copie->NbLed, &copie->Led},
                             {copie->NbActiv, &copie->Activ}, {copie->NbBts, &copie->Bts},
                             {copie->NbMod, &copie->Mod}, {copie->NbAna, &copie->Ana}}) {
        EXPECT_EQ(nb, 1);
        EXPECT_FALSE((*table)[0].empty());
    }
    ASSERT_EQ(copie->NbEquations, 1);
    ASSERT_NE(copie->Equations[0], nullptr);
    // The copy owns new equation objects that point back to the copy. Compiling them then resolves
    // tokens through the copy's bindings, not the source's.
    EXPECT_NE(copie->Equations[0], source->Equations[0]);
    EXPECT_EQ(copie->Equations[0]->Asservissement, copie);
    EXPECT_EQ(copie->Equations[0]->Valide, 1);
    EXPECT_EQ(copie->InitEquations[0]->Asservissement, copie);
    EXPECT_EQ(copie->GetTailleEquations(), 3);

    TAssInOut* in = copie->GetAssInOut(1, 0);
    ASSERT_NE(in, nullptr);
    EXPECT_NE(in, source->GetAssInOut(1, 0));
    EXPECT_EQ(in->GetIdListe(), 1);
    // Placing the copy's input changes the bytes its equation compiles to, while the source's
    // input keeps 255.
    in->SetModule(5);
    in->SetPosition(3);
    ASSERT_NE(copie->GetAssMess(0), nullptr);
    ASSERT_NE(copie->GetAssInOut(0, 0), nullptr);

    unsigned char buf[256] = {};
    EXPECT_EQ(TEquation::CompileEquation(copie->Equations[0].get(), 0, buf), 3);
    EXPECT_EQ(buf[0], 0x05);
    EXPECT_EQ(buf[1], 0x43);
    EXPECT_EQ(source->GetAssInOut(1, 0)->GetModule(), 255) << "the library definition is untouched";

    // Assign from a Component that is no interlock leaves the fields and the owner's children as
    // they were.
    const int avant = proprio.ChildCount();
    copie->Assign(&proprio); // not an interlock: nothing changes
    EXPECT_EQ(copie->Identifiant, 26u);
    EXPECT_EQ(proprio.ChildCount(), avant);
}

TEST(ConfigAsserv, CountsNumbersPresentAndNeverReusesATakenName)
{
    TConfig_Etendu config(nullptr);
    // A template with no owner; AjouteAsservissement copies its Identifiant into each new
    // interlock.
    TPl_Asservissement modele(nullptr, "");
    modele.Identifiant = 7;
    // Creates ASSERV_0, ASSERV_1 and ASSERV_3 directly, leaving number 2 free.
    for (int n : {0, 1, 3})
        ASSERT_NE(Component::Create<TPl_Asservissement>(&config, "ASSERV_" + std::to_string(n)), nullptr);
    // Counts the interlocks present, 3, not the highest number plus one.
    EXPECT_EQ(config.GetNbAsservissements(), 3);
    EXPECT_EQ(config.GetAsservissement(3), config.Find<TPl_Asservissement>("ASSERV_3"));
    // Looks up by number: number 2 has no interlock and gives null.
    EXPECT_EQ(config.GetAsservissement(2), nullptr);

    // The count (3) is taken: the gap is filled instead of shadowing ASSERV_3.
    TPl_Asservissement* a = config.AjouteAsservissement(&modele);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "ASSERV_2");
    EXPECT_EQ(a->Identifiant, 7u);
    EXPECT_EQ(config.GetNbAsservissements(), 4);
    // With 0 to 3 now taken and a count of 4, the next name is ASSERV_4.
    TPl_Asservissement* b = config.AjouteAsservissement(&modele);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Name(), "ASSERV_4");

    TConfig_Etendu pleine(nullptr);
    for (int n = 0; n < 2; ++n)
        pleine.AjouteAsservissement(&modele);
    EXPECT_EQ(pleine.GetAsservissement(1)->Name(), "ASSERV_1");
    EXPECT_EQ(pleine.AjouteAsservissement(&modele)->Name(), "ASSERV_2");
    // Three added above plus 252 here make 255 interlocks, ASSERV_0 to ASSERV_254.
    for (int n = 3; n < 255; ++n)
        ASSERT_NE(pleine.AjouteAsservissement(&modele), nullptr) << n;
    const int enfants = pleine.ChildCount();
    // The 256th is refused without adding a child.
    EXPECT_EQ(pleine.AjouteAsservissement(&modele), nullptr) << "255 interlocks is the limit";
    EXPECT_EQ(pleine.ChildCount(), enfants);
}

} // namespace
