/*
 * Tests the loading of tone libraries, both through TGestionTon::ChargeFichierTonalites, which
 * answers a status byte, and through TPl_BiblioTonalites::ChargeBibliotheque, which answers a
 * bool. Each test builds its XML with Fichier and Etape, then stores it through the fixture's
 * Scelle, Ecrit or Livre helpers. A good file is expected to give status 255, a malformed or
 * over-full one 4, and a file written with Ecrit or edited after Scelle gives 0. Tones loaded
 * before a bad entry stay in the library. Lookups by position name, Id and display name are then
 * checked on what was kept.
 */
#include "FixturesDonnees.h"
#include "KorvaneTools.h"
#include "Pl_GestionTon.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds nothing of its own; the file helpers and the temporary folder all come from
// FixturesDonnees.
class Tonalites : public FixturesDonnees {};

// Puts the body under a Standard_Tones root with a UTF-8 declaration; an empty body makes a
// library with no tones.
std::string Fichier(const std::string& corps)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Standard_Tones>\n" + corps + "</Standard_Tones>\n";
}

// Every attribute is passed as a raw string and always written, so a test can feed values of the
// wrong width, such as Num "0" or Freq "1F4".
std::string Etape(const char* num, const char* signal, const char* traitement, const char* freq, const char* timing)
{
    return std::string("<Tonal_Step Num=\"") + num + "\" Signal=\"" + signal + "\" Traitement=\"" + traitement
         + "\" Freq=\"" + freq + "\" Timing=\"" + timing + "\"/>";
}

// The expected numbers are the hex fields read as integers: Id "0A" is 10, Freq "1F40" is 8000,
// Timing "0064" is 100 and "FFFF" is 65535. Signal "Type_2" gives 1 and "Type_3" gives 2, while
// "type_2" and a missing Signal give 0. Traitement "Decrement" gives 3, "Variation" 1 and
// "Increment" 2, while "Affectation" and lower-case "decrement" give 0.
TEST_F(Tonalites, ReadsTonesAndStepsInFileOrder)
{
    const auto p = Scelle("tons.xml", Fichier(
        "<Tonalite Name=\"Deux\" Id=\"0A\">" + Etape("00", "Type_2", "Decrement", "1F40", "0064")
        + Etape("01", "type_2", "Affectation", "0001", "FFFF") + Etape("02", "Type_3", "Variation", "0000", "0000")
        + Etape("03", "", "Increment", "0000", "0000") + "</Tonalite>"
        "<Tonalite Name=\"Muet\" Id=\"00\"/>"
        "<Tonalite Id=\"FF\">" + Etape("05", "Type_1", "decrement", "0102", "0304") + "</Tonalite>"));
    TPl_BiblioTonalites biblio;
    TGestionTon lecteur;
    ASSERT_EQ(lecteur.ChargeFichierTonalites(&biblio, p), 255);
    ASSERT_EQ(biblio.GetNbTonalites(), 3);

    // Component names follow the order of the tones in the file, not their Id, so the third tone,
    // whose Id is FF, is named Tonal_2.
    const TTonalite* t = biblio.Find<TTonalite>("Tonal_0");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetNom(), "Deux");
    EXPECT_EQ(t->GetId(), 10);
    EXPECT_EQ(t->GetPosition(), 0);
    ASSERT_EQ(t->GetNbSeqTonal(), 4);
    const TSeqTonal* s = t->GetSeqTonal(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetNum(), 0);
    EXPECT_EQ(s->GetSignal(), 1);
    EXPECT_EQ(s->GetTraitement(), 3);
    EXPECT_EQ(s->GetFreq(), 8000);
    EXPECT_EQ(s->GetTiming(), 100);
    EXPECT_EQ(t->GetSeqTonal(1)->GetSignal(), 0) << "words compare with letter case";
    EXPECT_EQ(t->GetSeqTonal(1)->GetTraitement(), 0);
    EXPECT_EQ(t->GetSeqTonal(1)->GetTiming(), 0xFFFF);
    EXPECT_EQ(t->GetSeqTonal(2)->GetSignal(), 2);
    EXPECT_EQ(t->GetSeqTonal(2)->GetTraitement(), 1);
    EXPECT_EQ(t->GetSeqTonal(3)->GetSignal(), 0) << "a missing Signal is code 0";
    EXPECT_EQ(t->GetSeqTonal(3)->GetTraitement(), 2);

    EXPECT_EQ(biblio.GetTonaliteParId(0)->GetNbSeqTonal(), 0) << "a tone without steps loads";
    const TTonalite* perso = biblio.GetTonaliteParId(255);
    ASSERT_NE(perso, nullptr);
    EXPECT_EQ(perso->Name(), "Tonal_2");
    EXPECT_EQ(perso->GetNom(), "");
    // The step is found by its Num value and not by its index: this tone has one step, with Num
    // "05", and it is reached as 5.
    ASSERT_NE(perso->GetSeqTonal(5), nullptr) << "steps are named by their number";
    EXPECT_EQ(perso->GetSeqTonal(5)->GetTraitement(), 0);

    // Name lookup is case-sensitive, and an Id that no tone uses gives nullptr.
    EXPECT_EQ(biblio.GetTonaliteParNom("Deux"), t);
    EXPECT_EQ(biblio.GetTonaliteParNom("deux"), nullptr);
    EXPECT_EQ(biblio.GetTonaliteParId(11), nullptr);
}

TEST_F(Tonalites, MalformedOrRepeatedEntriesFailTheLoad)
{
    // avant is the number of tones the library must still hold after the failure, counting the
    // ones read before the bad entry.
    struct Cas { std::string corps; const char* pourquoi; int avant; };
    const std::string ok = Etape("00", "Type_1", "Affectation", "0001", "0001");
    // Ids must be two upper-case hex digits, Num two digits, Freq four, and Timing must be
    // present; step numbers and Ids must not repeat. In the last case tones 01 and 02 load, and
    // the third repeats 01, which leaves 2.
    const Cas cas[] = {
        {"<Tonalite Name=\"a\" Id=\"0a\"/>", "lower-case Id", 0},
        {"<Tonalite Name=\"a\"/>", "no Id", 0},
        {"<Tonalite Name=\"a\" Id=\"A\"/>", "one digit", 0},
        {"<Tonalite Name=\"a\" Id=\"01\">" + Etape("0", "Type_1", "Affectation", "0001", "0001") + "</Tonalite>", "Num of one digit", 1},
        {"<Tonalite Name=\"a\" Id=\"01\">" + Etape("00", "Type_1", "Affectation", "1F4", "0001") + "</Tonalite>", "Freq of three digits", 1},
        {"<Tonalite Name=\"a\" Id=\"01\"><Tonal_Step Num=\"00\" Freq=\"0001\"/></Tonalite>", "no Timing", 1},
        {"<Tonalite Name=\"a\" Id=\"01\">" + ok + ok + "</Tonalite>", "step number repeated", 1},
        {"<Tonalite Name=\"a\" Id=\"01\"/><Tonalite Name=\"b\" Id=\"02\"/><Tonalite Name=\"c\" Id=\"01\">" + ok + "</Tonalite>",
         "Id repeated", 2},
    };
    for (const Cas& c : cas) {
        const auto p = Scelle("faux.xml", Fichier(c.corps));
        TPl_BiblioTonalites biblio;
        TGestionTon lecteur;
        EXPECT_EQ(lecteur.ChargeFichierTonalites(&biblio, p), 4) << c.pourquoi;
        EXPECT_EQ(biblio.GetNbTonalites(), c.avant) << c.pourquoi;
        TPl_BiblioTonalites autre;
        // A fresh library is used for ChargeBibliotheque, so its false result comes from the file
        // alone and not from tones left by the first load.
        EXPECT_FALSE(autre.ChargeBibliotheque(p)) << c.pourquoi;
    }
}

// 200 tones fill the library. AjouteTonalite then gives nullptr for another tone, and a file with
// a 201st entry returns 4 while keeping the first 200.
TEST_F(Tonalites, TheLibraryHoldsTwoHundredTones)
{
    std::string corps;
    // The fill succeeding shows that every Id OctetVersHex gives for 0 to 199 is accepted and
    // distinct.
    for (int i = 0; i < 200; ++i)
        corps += "<Tonalite Name=\"t" + std::to_string(i) + "\" Id=\"" + OctetVersHex(static_cast<unsigned char>(i)) + "\"/>";
    TPl_BiblioTonalites biblio;
    ASSERT_TRUE(biblio.ChargeBibliotheque(Scelle("200.xml", Fichier(corps))));
    EXPECT_EQ(biblio.GetNbTonalites(), 200);
    EXPECT_EQ(biblio.Find<TTonalite>("Tonal_199")->GetNom(), "t199");
    EXPECT_EQ(biblio.AjouteTonalite("de trop", 250), nullptr);

    TPl_BiblioTonalites trop;
    TGestionTon lecteur;
    EXPECT_EQ(lecteur.ChargeFichierTonalites(&trop, Scelle("201.xml", Fichier(corps + "<Tonalite Name=\"x\" Id=\"F0\"/>"))), 4);
    EXPECT_EQ(trop.GetNbTonalites(), 200);
}

// Three cases: a file written without a seal, a sealed file edited afterwards, and a sealed file
// whose root is not Standard_Tones, which loads without error but finds no tones.
TEST_F(Tonalites, SealAndStructureFailures)
{
    const std::string texte = Fichier("<Tonalite Name=\"a\" Id=\"01\">" + Etape("00", "Type_1", "Affectation", "1F40", "0064") + "</Tonalite>");
    TGestionTon lecteur;
    {
        TPl_BiblioTonalites biblio;
        EXPECT_EQ(lecteur.ChargeFichierTonalites(&biblio, Ecrit("brut.xml", texte)), 0);
        EXPECT_EQ(biblio.GetNbTonalites(), 0);
    }
    {
        const auto p = Scelle("edite.xml", texte);
        std::string s = Lit(p);
        const auto at = s.find("1F40");
        ASSERT_NE(at, std::string::npos);
        // at + 3 is the last digit of "1F40", so the text becomes "1F41". It is still four valid
        // hex digits, which leaves only the seal to reject it.
        s[at + 3] = '1';
        // Rewrites the file under the name that was sealed, so p now points to the edited text.
        Ecrit("edite.xml", s);
        TPl_BiblioTonalites biblio;
        EXPECT_EQ(lecteur.ChargeFichierTonalites(&biblio, p), 0) << "edited after sealing";
        EXPECT_EQ(biblio.GetNbTonalites(), 0);
    }
    {
        TPl_BiblioTonalites biblio;
        EXPECT_TRUE(biblio.ChargeBibliotheque(Scelle("autre.xml", "<?xml version=\"1.0\"?><Autre><Tonalite Id=\"01\"/></Autre>")))
            << "another root finds no tones";
        EXPECT_EQ(biblio.GetNbTonalites(), 0);
    }
}

// Checks the shipped library: at least two tones, a custom tone with Id FF, and a non-empty name
// at every position from Tonal_0 to the last.
TEST_F(Tonalites, ShippedLibraryHasTheCustomTone)
{
    TPl_BiblioTonalites biblio;
    ASSERT_TRUE(biblio.ChargeBibliotheque(Livre("Std_Tones.xml")));
    EXPECT_GE(biblio.GetNbTonalites(), 2);
    // Names are held in code page 1252, so the UTF-8 literal is converted first; its two-byte
    // sequence becomes the single byte checked on the next line.
    const std::string perso = TextCodec::Utf8ToCp1252("Personnalis\xC3\xA9" "e");
    ASSERT_EQ(perso, "Personnalis\xE9" "e");
    const TTonalite* t = biblio.GetTonaliteParNom(perso);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetId(), 0xFF);
    EXPECT_EQ(biblio.GetTonaliteParId(0xFF), t);
    for (int i = 0; i < biblio.GetNbTonalites(); ++i) {
        const TTonalite* u = biblio.Find<TTonalite>("Tonal_" + std::to_string(i));
        ASSERT_NE(u, nullptr) << i;
        EXPECT_FALSE(u->GetNom().empty()) << i;
    }
}

// Copies library tone 03 into a tone created under a bare Component as Tonal_8; the name, the Id,
// the step count and the Freq of each step must match.
TEST_F(Tonalites, CopyOfALibraryToneIntoAModuleTone)
{
    TPl_BiblioTonalites biblio;
    ASSERT_TRUE(biblio.ChargeBibliotheque(Livre("Std_Tones.xml")));
    const TTonalite* source = biblio.GetTonaliteParId(0x03);
    ASSERT_NE(source, nullptr);
    Component module;
    TTonalite* copie = Component::Create<TTonalite>(&module, "Tonal_8");
    ASSERT_TRUE(copie->Copie(source));
    EXPECT_EQ(copie->GetNom(), source->GetNom());
    EXPECT_EQ(copie->GetId(), source->GetId());
    ASSERT_EQ(copie->GetNbSeqTonal(), source->GetNbSeqTonal());
    for (int n = 0; n < source->GetNbSeqTonal(); ++n)
        EXPECT_EQ(copie->GetSeqTonal(n)->GetFreq(), source->GetSeqTonal(n)->GetFreq()) << n;
}

} // namespace
