// The compact tag stream, its digits, the file words, dates, and the rebuild of a
// configuration file from a read-back stream.
#include "Hwi_gestionqcf.h"
#include "Prompt.h"
#include "WriteLimit.h"
#include "XmlSeal.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Exercises the compact tag stream TFluxQcf and the TGestionQcf helpers: building fields and
// markers behind a four-hex-digit length prefix, converting between stored codes, one-digit stream
// fields and XML words, reading single fields, day-serial dates and XML-safe text. The rebuild
// tests give a tagged body to ReconstruitConfigQcf. On success it writes a sealed ISO-8859-15 XML
// file whose elements come in a fixed order and which ends with the body itself in DataEncrypt.
// Failures are checked through the messages a RecordingPrompt collects, and through the
// DossierTemp fixture, which counts directory entries to prove that no file, partial or temporary,
// is left. Lit reads a written file back whole in binary mode.
std::string Lit(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test its own empty directory and removes it afterwards.
class DossierTemp : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep parallel runs and separate tests from sharing a
        // directory.
        dir_ = fs::temp_directory_path() / ("qtrqcf-flux-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run that stopped before TearDown.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Counts the direct entries of any kind, subdirectories included, without recursing.
    int NombreFichiers() const
    {
        int n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_))
            ++n;
        return n;
    }
    fs::path dir_;
};

} // namespace

TEST(TagStream, FieldsMarkersAndLengthPrefix)
{
    TFluxQcf flux;
    flux.AjouteMarqueur("A");
    flux.AjouteChamp("0", "");
    flux.AjouteChamp("1", "NULL"); // a text that happens to read NULL stays a value
    flux.AjouteChamp("2", std::string(255, 'x'));
    // Each field is its tag, two hex digits of length and the value: an empty value gives 000 and
    // NULL gives 104NULL, so the marker and both fields fill the first 11 characters, and 255
    // characters give FF.
    EXPECT_EQ(flux.Corps().substr(0, 11), "A000104NULL");
    EXPECT_EQ(flux.Corps().substr(11, 3), "2FF");
    EXPECT_FALSE(flux.EnErreur());
    const std::string tout = flux.AvecLongueur();
    // The prefix counts its own four characters on top of a body of 1 + 3 + 7 + 3 + 255 = 269.
    EXPECT_EQ(tout.size(), flux.Corps().size() + 4);
    EXPECT_EQ(tout.substr(0, 4), "0111"); // 269 + 4 = 273
}

TEST(TagStream, PrefixOfAThousandCharacterBody)
{
    TFluxQcf flux;
    flux.AjouteMarqueur(std::string(1000, 'A'));
    // 1000 + 4 = 1004 = 0x3EC.
    EXPECT_EQ(flux.AvecLongueur().substr(0, 4), "03EC");
}

TEST(TagStream, OverlongValueOrStreamIsRefused)
{
    TFluxQcf valeur;
    // 256 does not fit in two hex digits, whose largest value is FF = 255.
    valeur.AjouteChamp("0", std::string(256, 'x'));
    EXPECT_TRUE(valeur.EnErreur());
    EXPECT_EQ(valeur.AvecLongueur(), "");
    EXPECT_EQ(valeur.Corps(), ""); // nothing broken was appended

    TFluxQcf juste;
    juste.AjouteMarqueur(std::string(65531, 'A'));
    // 65531 + 4 = 65535 = 0xFFFF, the largest prefix; one more character overflows, so
    // AvecLongueur returns an empty string and sets the error.
    EXPECT_EQ(juste.AvecLongueur().substr(0, 4), "FFFF");
    TFluxQcf trop;
    trop.AjouteMarqueur(std::string(65532, 'A'));
    EXPECT_EQ(trop.AvecLongueur(), "");
    EXPECT_TRUE(trop.EnErreur());
}

TEST(TagStream, DigitsAndWordsOfEveryCode)
{
    using G = TGestionQcf;
    struct Cas { unsigned char code; std::string mot, chiffre; };
    // Codes other than 1 and 3 (here 0, 2 and 9) all give Perm and digit 4; each row is checked
    // three ways: code to word, code to digit, digit back to word.
    for (const Cas& c : {Cas{1, "Cde", "2"}, {3, "Def", "3"}, {2, "Perm", "4"}, {0, "Perm", "4"}, {9, "Perm", "4"}}) {
        EXPECT_EQ(G::ModeVersXml(c.code), c.mot);
        EXPECT_EQ(G::ModeVersChamp(c.code), c.chiffre);
        EXPECT_EQ(G::ChampVersXmlMode(c.chiffre), c.mot);
    }
    EXPECT_EQ(G::XmlVersMode("Perm"), 2);
    // A Mode word is matched whatever its case.
    EXPECT_EQ(G::XmlVersMode("perm"), 2);
    EXPECT_EQ(G::XmlVersMode("Def"), 3);
    // Codes 0 and 3 both give No and digit 0.
    for (const Cas& c : {Cas{0, "No", "0"}, {1, "S0", "2"}, {2, "S1", "3"}, {3, "No", "0"}}) {
        EXPECT_EQ(G::ClignoVersXml(c.code), c.mot);
        EXPECT_EQ(G::ClignoVersChamp(c.code), c.chiffre);
        EXPECT_EQ(G::ChampVersXmlCligno(c.chiffre), c.mot);
    }
    // Unlike Mode, the lowercase s0 is not read as S0, whose code is 1; 0 comes back.
    EXPECT_EQ(G::XmlVersCligno("s0"), 0);
    for (const Cas& c : {Cas{0, "Type_1", "2"}, {1, "Type_2", "3"}, {2, "Type_3", "4"}}) {
        EXPECT_EQ(G::SignalVersXml(c.code), c.mot);
        EXPECT_EQ(G::SignalVersChamp(c.code), c.chiffre);
        EXPECT_EQ(G::ChampVersXmlSignal(c.chiffre), c.mot);
        EXPECT_EQ(G::XmlVersSignal(c.mot), c.code);
    }
    for (const Cas& c : {Cas{0, "Affectation", "2"}, {1, "Variation", "3"}, {2, "Increment", "4"}, {3, "Decrement", "5"}}) {
        EXPECT_EQ(G::TraitementVersXml(c.code), c.mot);
        EXPECT_EQ(G::TraitementVersChamp(c.code), c.chiffre);
        EXPECT_EQ(G::ChampVersXmlTraitement(c.chiffre), c.mot);
        EXPECT_EQ(G::XmlVersTraitement(c.mot), c.code);
    }
    // Codes 1 and 2 share Discontinue, so reading the word back gives 1, and an unknown word gives
    // 0.
    for (const Cas& c : {Cas{0, "Continue", "2"}, {1, "Discontinue", "3"}, {2, "Discontinue", "3"}}) {
        EXPECT_EQ(G::MatriceVersXml(c.code), c.mot);
        EXPECT_EQ(G::MatriceVersChamp(c.code), c.chiffre);
        EXPECT_EQ(G::ChampVersXmlMatrice(c.chiffre), c.mot);
    }
    EXPECT_EQ(G::XmlVersMatrice("Discontinue"), 1);
    EXPECT_EQ(G::XmlVersMatrice("xyz"), 0);
    for (const Cas& c : {Cas{0, "Fixe", "2"}, {1, "Clignotant", "3"}, {2, "Chainage", "4"}}) {
        EXPECT_EQ(G::TypeMessVersXml(c.code), c.mot);
        EXPECT_EQ(G::TypeMessVersChamp(c.code), c.chiffre);
        EXPECT_EQ(G::ChampVersXmlTypeMess(c.chiffre), c.mot);
        EXPECT_EQ(G::XmlVersTypeMess(c.mot), c.code);
    }
    // Code 2 reads as No, and the lowercase yes gives 0.
    EXPECT_EQ(G::BoolVersXml(2), "No");
    EXPECT_EQ(G::BoolVersChamp(1), "1");
    EXPECT_EQ(G::ChampVersXmlBool("1"), "Yes");
    EXPECT_EQ(G::XmlVersBool("yes"), 0);
}

TEST(TagStream, ReadsOneField)
{
    std::string v;
    std::size_t pos = 0;
    // In "004Test1" the tag is 0, the length 04 and the value Test, so pos stops at 7, where the
    // next tag 1 begins.
    EXPECT_TRUE(TGestionQcf::LitChamp('0', "004Test1", pos, v));
    EXPECT_EQ(v, "Test");
    EXPECT_EQ(pos, 7u);
    // A failed read leaves pos where it was, so a caller can try another tag at the same place.
    EXPECT_FALSE(TGestionQcf::LitChamp('0', "004Test1", pos, v)); // wrong tag
    EXPECT_EQ(pos, 7u);
    // A non-hex length, a value shorter than its length, and a length cut short all fail without
    // moving pos.
    for (const char* mauvais : {"01G", "004Tes", "0", "00", "0ff"}) {
        pos = 0;
        EXPECT_FALSE(TGestionQcf::LitChamp('0', mauvais, pos, v)) << mauvais;
        EXPECT_EQ(pos, 0u);
    }
}

TEST(Dates, FixedFrenchFormAndFallbacks)
{
    // 45323 is 1 February 2024.
    EXPECT_EQ(TGestionQcf::DateVersTexte(45323.0), "01/02/2024");
    // The fraction is the time of day: 0.5 plus 1/86400 is 12:00:01, while a whole day serial
    // prints as the date alone.
    EXPECT_EQ(TGestionQcf::DateVersTexte(45323.5 + 1.0 / 86400), "01/02/2024 12:00:01");
    // Day 0 is 30/12/1899.
    EXPECT_EQ(TGestionQcf::DateVersTexte(0.0), "30/12/1899");
    double d = 0;
    ASSERT_TRUE(TGestionQcf::TexteVersDate("01/02/2024", &d));
    EXPECT_DOUBLE_EQ(d, 45323.0);
    ASSERT_TRUE(TGestionQcf::TexteVersDate("01/02/2024 12:00:01", &d));
    EXPECT_NEAR(d, 45323.5 + 1.0 / 86400, 1e-9);
    // Single-digit day, month and hour, and no seconds, are accepted: 7:05 is 425 of the day's
    // 1440 minutes.
    ASSERT_TRUE(TGestionQcf::TexteVersDate("1/2/2024 7:05", &d));
    EXPECT_NEAR(d, 45323.0 + (7 * 60 + 5) / 1440.0, 1e-9);
    // The ISO form with T is also read, with or without a time.
    ASSERT_TRUE(TGestionQcf::TexteVersDate("2024-02-01T12:00:00", &d));
    EXPECT_DOUBLE_EQ(d, 45323.5);
    ASSERT_TRUE(TGestionQcf::TexteVersDate("2024-02-01", &d));
    // Empty text, impossible days or months, an hour of 25, words and trailing characters are all
    // refused.
    for (const char* mauvais : {"", "31/02/2024", "01/13/2024", "hier", "01/02/2024 25:00", "01/02/2024x"})
        EXPECT_FALSE(TGestionQcf::TexteVersDate(mauvais, &d)) << mauvais;
    // Round trip over a range of instants, seconds kept.
    for (double v : {1.25, 36526.999988, 45323.75, 50000.0416666}) {
        // The text keeps seconds, so each round trip lands within one second of the start.
        ASSERT_TRUE(TGestionQcf::TexteVersDate(TGestionQcf::DateVersTexte(v), &d));
        EXPECT_NEAR(d, v, 1.0 / 86400);
    }
}

TEST(Texts, ControlBytesXmlCannotHoldAreLeftOut)
{
    // Bytes below 0x20 other than tab are dropped: \x01, \x1F and \x0B go, and the tab stays.
    EXPECT_EQ(TGestionQcf::TexteXml(std::string("a\x01" "b\tc\x1F" "d\x0B", 8)), "ab\tcd");
    // Bytes from 0x80 up pass unchanged as single Latin-9 bytes.
    EXPECT_EQ(TGestionQcf::TexteXml("\xE9t\xE9 \x80"), "\xE9t\xE9 \x80");
}

namespace {
// Start marker A, then section B with description, generator and date, C with the 12V supply, an
// empty D, E with six parameter groups, and a closing F.
const std::string kCorps =
    "AB004Test10612345620A01/02/2024C00312VDE06020316020526020536040BB84604177056040064F";
}

TEST_F(DossierTemp, RebuildWritesTheFileInOrderAndSealsIt)
{
    // The size is pinned because the DataEncrypt prefix depends on it: 83 + 4 = 87 = 0x57.
    ASSERT_EQ(kCorps.size(), 83u);
    RecordingPrompt prompt;
    ScopedPrompt garde(&prompt);
    const std::string chemin = (dir_ / "relu.qcf").string();
    TGestionQcf g;
    // 1 means success; a null first argument is accepted.
    EXPECT_EQ(g.ReconstruitConfigQcf(nullptr, chemin, kCorps.data(), kCorps.size()), 1);
    EXPECT_TRUE(prompt.Messages().empty());
    // The seal is checked by reading it back from the written file.
    EXPECT_TRUE(TGestionSignXml().Is_XML_KorvaneFile(chemin));
    const std::string texte = Lit(chemin);
    EXPECT_NE(texte.find("encoding=\"iso-8859-15\""), std::string::npos);
    // Each fragment is searched from where the previous one was found, so order is checked as well
    // as presence.
    const std::string ordre[] = {
        "<InfoGenerales Description=\"Test\" Generateur=\"123456\" Date=\"01/02/2024\"/>",
        "<Archi_Hardware TensionAlim=\"12V\"/>",
        "<Asservissements/>",
        "<Parametres_Generaux>",
        "<Nb_Reinjection Value=\"03\"/>",
        "<Nb_Charge_Ouverte Value=\"05\"/>",
        "<Nb_Court_Circuit Value=\"05\"/>",
        "<Tempo_Veille Value=\"0BB8\"/>",
        "<Tempo_Arret Value=\"1770\"/>",
        "<TimeOut_LockArret Value=\"0064\"/>",
        "</Parametres_Generaux>",
        "<Messages_systeme/>",
        "<KorvaneLock Value=\"",
        "<DataEncrypt Value=\"0057" + kCorps + "\"/>",
        "</Config>"};
    std::size_t pos = 0;
    for (const std::string& morceau : ordre) {
        const auto trouve = texte.find(morceau, pos);
        ASSERT_NE(trouve, std::string::npos) << morceau << "\n" << texte;
        pos = trouve;
    }
    // The only entry left is the rebuilt file.
    EXPECT_EQ(NombreFichiers(), 1); // no temporary file left behind
}

TEST_F(DossierTemp, UnreadableStreamFailsAndLeavesNothing)
{
    RecordingPrompt prompt;
    ScopedPrompt garde(&prompt);
    const std::string chemin = (dir_ / "relu.qcf").string();
    TGestionQcf g;
    // Section E without its six pairs.
    const std::string sansParam = "AB004Test10612345620A01/02/2024C00312VDEF";
    const std::string cas[] = {
        sansParam,
        "XB004Test",                    // no start marker
        kCorps + "H0011" + "Z",         // characters after the H field
        "AB004Test1G612345620A01/02/2024", // length digits that are not hex
        "Ac0102",                       // a module before its section
        "AB004Test10612345620A01/02/2024C00312VD\x01",
    };
    // Each bad body gives 0, leaves no file and adds exactly one message.
    for (const std::string& corps : cas) {
        EXPECT_EQ(g.ReconstruitConfigQcf(nullptr, chemin, corps.data(), corps.size()), 0) << corps;
        EXPECT_FALSE(fs::exists(chemin)) << corps;
        EXPECT_EQ(NombreFichiers(), 0) << corps;
    }
    ASSERT_EQ(prompt.Messages().size(), std::size(cas));
    for (const std::string& m : prompt.Messages())
        EXPECT_EQ(m, "Erreur fichier non reconstruie");
    // Lengths the buffer cannot hold.
    EXPECT_EQ(g.ReconstruitConfigQcf(nullptr, chemin, kCorps.data(), 0), 0);
    EXPECT_EQ(g.ReconstruitConfigQcf(nullptr, chemin, nullptr, 10), 0);
    EXPECT_EQ(g.ReconstruitConfigQcf(nullptr, chemin, kCorps.data(), 70000), 0);
}

// A stream that reads well but cannot be written where the user chose is told as a file
// not written, with its name; a stream that does not read is told as such wherever it goes.
TEST_F(DossierTemp, RebuildIntoAPlaceThatCannotBeWrittenNamesTheFile)
{
    // A directory under the target name gives a path that exists but cannot be opened as a file.
    const std::string dossier = (dir_ / "dossier.qcf").string();
    fs::create_directory(dossier);
    const std::string cas[] = {
        (dir_ / "absent" / "relu.qcf").string(), // a folder that does not exist
        dossier,                                 // a folder where the file would go
    };
    TGestionQcf g;
    for (const std::string& chemin : cas) {
        SCOPED_TRACE(chemin);
        RecordingPrompt prompt;
        ScopedPrompt garde(&prompt);
        // The body parses, so the failure comes from writing, and the message gives the path after
        // a newline.
        EXPECT_EQ(g.ReconstruitConfigQcf(nullptr, chemin, kCorps.data(), kCorps.size()), 0);
        EXPECT_EQ(prompt.Messages(), std::vector<std::string>{"Impossible d'écrire le fichier :\n" + chemin});

        prompt.asked.clear();
        // An unreadable body reports the parse error even at a path that cannot be written, so
        // parsing happens before any attempt to open the file.
        const std::string illisible = "XB004Test";
        EXPECT_EQ(g.ReconstruitConfigQcf(nullptr, chemin, illisible.data(), illisible.size()), 0);
        EXPECT_EQ(prompt.Messages(), std::vector<std::string>{"Erreur fichier non reconstruie"});
    }
    EXPECT_TRUE(fs::is_directory(dossier));
    // The single entry is the dossier.qcf directory.
    EXPECT_EQ(NombreFichiers(), 1);

    // A disk that fills up while the file is written (whatever rights the test runs with).
    const std::string chemin = (dir_ / "plein.qcf").string();
    // Runs the rebuild under a 64-byte file size limit, far below the size of the XML; the lambda
    // is true only if the rebuild fails with the write message.
    EXPECT_TRUE(SaveWithFileSizeLimit([&] {
        RecordingPrompt prompt;
        ScopedPrompt garde(&prompt);
        return g.ReconstruitConfigQcf(nullptr, chemin, kCorps.data(), kCorps.size()) == 0
               && prompt.Messages() == std::vector<std::string>{"Impossible d'écrire le fichier :\n" + chemin};
    }, 64));
    // The partly written file is removed.
    EXPECT_FALSE(fs::exists(chemin));
    EXPECT_EQ(NombreFichiers(), 1);
}

TEST_F(DossierTemp, FailedRebuildNeverEmptiesAnExistingFile)
{
    RecordingPrompt prompt;
    ScopedPrompt garde(&prompt);
    const fs::path chemin = dir_ / "existant.qcf";
    // This content must survive a body that fails to parse.
    std::ofstream(chemin) << "<Config>ancien</Config>";
    TGestionQcf g;
    const std::string corps = "AB004Test";
    EXPECT_EQ(g.ReconstruitConfigQcf(nullptr, chemin.string(), corps.data(), corps.size()), 0);
    EXPECT_EQ(Lit(chemin), "<Config>ancien</Config>");
    EXPECT_EQ(NombreFichiers(), 1);
}

TEST_F(DossierTemp, RebuildKeepsOptionalFieldsAndTurnsDigitsIntoWords)
{
    RecordingPrompt prompt;
    ScopedPrompt garde(&prompt);
    const std::string chemin = (dir_ / "relu.qcf").string();
    // A power module with one output (Mode digit 9, Cligno digit 0), tone levels of tone 1
    // only, and an interface module with three parameter bytes.
    const std::string corps = std::string("AC00312V")
        + "c" + "00212" + "102M0" + "200" + "30200" + "40201" + "502FF"
        + "9" + "002S1" + "10201" + "2011" + "300" + "4019" + "6010" + "5010" + "7010" + "8010" + "9011"
        + "?" + "00250" + "30210"
        + "a" + "0021E" + "106Int_Ch" + "200" + "3020A" + "4" + "00201" + "00202" + "00203"
        + "DF";
    TGestionQcf g;
    ASSERT_EQ(g.ReconstruitConfigQcf(nullptr, chemin, corps.data(), corps.size()), 1) << prompt.Messages().size();
    const std::string texte = Lit(chemin);
    // Digit 9 is not a known Mode digit and reads as Perm; digit 0 gives Cligno No.
    EXPECT_NE(texte.find("Mode=\"Perm\" MaintVeille=\"No\" Cligno=\"No\""), std::string::npos) << texte;
    EXPECT_NE(texte.find("<Tones_Level J1=\"50\" N1=\"10\"/>"), std::string::npos) << texte;
    EXPECT_NE(texte.find("<Param Val_0=\"01\" Val_1=\"02\" Val_2=\"03\"/>"), std::string::npos) << texte;
}

TEST_F(DossierTemp, RebuildOfAStartMarkerAlone)
{
    RecordingPrompt prompt;
    ScopedPrompt garde(&prompt);
    const std::string chemin = (dir_ / "vide.qcf").string();
    TGestionQcf g;
    // The smallest accepted body: 1 + 4 = 5 gives the prefix 0005.
    EXPECT_EQ(g.ReconstruitConfigQcf(nullptr, chemin, "A", 1), 1);
    EXPECT_NE(Lit(chemin).find("<DataEncrypt Value=\"0005A\"/>"), std::string::npos);
}

TEST_F(DossierTemp, SealInMemoryAgreesWithTheFileSeal)
{
    // The attribute holds a tab, markup characters, a quote, and é and € in UTF-8, all of which
    // need escaping or re-encoding when saved.
    xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlNodePtr racine = xmlNewDocNode(doc, nullptr, reinterpret_cast<const xmlChar*>("Config"), nullptr);
    xmlDocSetRootElement(doc, racine);
    xmlNodePtr info = xmlNewChild(racine, nullptr, reinterpret_cast<const xmlChar*>("InfoGenerales"), nullptr);
    xmlNewProp(info, reinterpret_cast<const xmlChar*>("Description"),
               reinterpret_cast<const xmlChar*>("tab\there <&> \"\xC3\xA9\" \xE2\x82\xAC"));
    TGestionSignXml sceau;
    // Lock returns 1 on success.
    ASSERT_EQ(sceau.Lock_XML_KorvaneDoc(doc), 1);
    EXPECT_TRUE(sceau.Is_XML_KorvaneDoc(doc));
    const std::string chemin = (dir_ / "memoire.xml").string();
    // The seal made in memory is still accepted from the saved file, after the change to
    // ISO-8859-15 and to escaped text.
    ASSERT_GE(xmlSaveFormatFileEnc(chemin.c_str(), doc, "iso-8859-15", 1), 0);
    EXPECT_TRUE(sceau.Is_XML_KorvaneFile(chemin));
    // Changing one attribute value breaks the seal.
    xmlSetProp(info, reinterpret_cast<const xmlChar*>("Description"), reinterpret_cast<const xmlChar*>("autre"));
    EXPECT_FALSE(sceau.Is_XML_KorvaneDoc(doc));
    xmlFreeDoc(doc);
    // A null document gives 0 from Lock and false from the check.
    EXPECT_EQ(sceau.Lock_XML_KorvaneDoc(nullptr), 0);
    EXPECT_FALSE(sceau.Is_XML_KorvaneDoc(nullptr));
}
