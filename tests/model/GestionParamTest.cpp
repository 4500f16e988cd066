// Reading the device parameter map from small sealed files written by each test.
#include "Pl_GestionParam.h"
#include "XmlSeal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder, named from the process id and the test name so that
// concurrent runs never share files; TearDown removes it.
class ParamFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("qtrparam-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Each call writes a new numbered file, so one test can load several maps; the file is sealed
    // unless asked otherwise, and a failed seal is reported with its body.
    std::string Write(const std::string& body, bool seal = true)
    {
        const fs::path p = dir_ / ("Parameters" + std::to_string(n_++) + ".xml");
        std::ofstream(p, std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" << body << "\n";
        if (seal) {
            TGestionSignXml sceau;
            EXPECT_EQ(sceau.Lock_XML_KorvaneFile(p.string()), 1) << body;
        }
        return p.string();
    }

    // One Param entry, so that the limits are read.
    static std::string WithParam(const std::string& more)
    {
        // NBPBCOM uses the two-digit form for both Lenght and Default, which the reader accepts
        // alongside four digits.
        return "<Parameters><Param><NBPBCOM Address=\"1000\" Lenght=\"01\" Default=\"03\"/>"
               "</Param>" + more + "</Parameters>";
    }

    fs::path dir_;
    int n_ = 0;
};

TEST_F(ParamFile, ReadsEverySection)
{
    // Covers all four sections in one file: Address takes four hex digits, Lenght and Default take
    // two or four.
    const std::string path = Write(
        "<Parameters>\n"
        "  <Param>\n"
        "    <NBPBCOM Address=\"1000\" Lenght=\"0001\" Default=\"012C\"/>\n"
        "    <APP_TEMPO_VEILLE_SYSTEME Address=\"1A02\" Lenght=\"02\" Default=\"FFFF\"/>\n"
        "  </Param>\n"
        "  <Limits><C_TimeBase S0=\"0008\" S1=\"0002\"/><C_TimeBase S0=\"0009\" S1=\"0009\"/></Limits>\n"
        "  <Param_2>\n"
        "    <APP_CODES Address=\"C010\" Var_0=\"01\" Var_1=\"FF\" Var_2=\"7A\"/>\n"
        "    <APP_VIDE Address=\"C020\"/>\n"
        "  </Param_2>\n"
        "  <Afficheur_Quarnel>\n"
        "    <Accueil Address=\"E000\" French=\"Défaut\" English=\"Fault\" German=\"Fehler\" Italian=\"Guasto\" Spanish=\"Fallo\"/>\n"
        "    <Veille Address=\"E020\" French=\"Veille\" English=\"Standby\" Italian=\"\" Spanish=\"Espera\"/>\n"
        "    <Nuit Address=\"E040\"/>\n"
        "  </Afficheur_Quarnel>\n"
        "</Parameters>");
    TGestionParam map;
    ASSERT_TRUE(map.ChargeParametres(path));

    // Lookup ignores case.
    TParamOrb* p = map.GetParamOrb("nbpbcom");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetAdresse(), 0x1000);
    EXPECT_EQ(p->GetLongueur(), 1);
    // 0x012C = 300.
    EXPECT_EQ(p->GetDefaut(), 300);
    TParamOrb* v = map.GetParamOrb("APP_TEMPO_VEILLE_SYSTEME");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetAdresse(), 0x1A02);
    EXPECT_EQ(v->GetLongueur(), 2);
    EXPECT_EQ(v->GetDefaut(), 0xFFFF);

    // These two entries are created from the limits section itself, with address and length 255
    // and the default taken from S0 and S1.
    TParamOrb* s0 = map.GetParamOrb("APP_TIMEBASE_SIG0");
    TParamOrb* s1 = map.GetParamOrb("APP_TIMEBASE_SIG1");
    ASSERT_NE(s0, nullptr);
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s0->GetAdresse(), 255);
    EXPECT_EQ(s0->GetLongueur(), 255);
    EXPECT_EQ(s0->GetDefaut(), 8) << "only the first C_TimeBase counts";
    EXPECT_EQ(s1->GetAdresse(), 255);
    EXPECT_EQ(s1->GetLongueur(), 255);
    EXPECT_EQ(s1->GetDefaut(), 2);

    TParamOrb_2* c = map.GetParamOrb2("APP_CODES");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetAdresse(), 0xC010);
    ASSERT_EQ(c->GetNbOctets(), 3);
    // Only the listed bytes are set; the other places of the 16-byte array read zero.
    const unsigned char attendu[16] = {0x01, 0xFF, 0x7A};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(c->GetOctets()[i], attendu[i]) << i;
    ASSERT_NE(map.GetParamOrb2("APP_VIDE"), nullptr);
    EXPECT_EQ(map.GetParamOrb2("APP_VIDE")->GetNbOctets(), 0);
    // Entries from Param and Param_2 are different classes, and each getter finds only its own.
    EXPECT_EQ(map.GetParamOrb("APP_CODES"), nullptr) << "class check";
    EXPECT_EQ(map.GetParamOrb2("NBPBCOM"), nullptr);
    EXPECT_EQ(map.GetParamOrb("ABSENT"), nullptr);

    // Display messages are named Mess_0, Mess_1, ... in file order, and GetMessAfficheur indexes
    // them by that number.
    EXPECT_EQ(map.GetNbMessAfficheur(), 3);
    TMessAfficheur* m0 = map.Find<TMessAfficheur>("Mess_0");
    ASSERT_NE(m0, nullptr);
    EXPECT_EQ(map.GetMessAfficheur(0), m0);
    EXPECT_EQ(m0->GetAdresse(), 0xE000);
    // Language indices 0 to 4 follow French, English, German, Italian and Spanish; the UTF-8 é is
    // stored as the single byte 0xE9.
    EXPECT_EQ(m0->GetTexte(0), "D\xE9" "faut") << "model text is Windows-1252";
    EXPECT_EQ(m0->GetTexte(1), "Fault");
    EXPECT_EQ(m0->GetTexte(2), "Fehler");
    EXPECT_EQ(m0->GetTexte(3), "Guasto");
    EXPECT_EQ(m0->GetTexte(4), "Fallo");
    TMessAfficheur* m1 = map.GetMessAfficheur(1);
    ASSERT_NE(m1, nullptr);
    EXPECT_EQ(m1->GetTexte(2), "") << "missing German reads empty";
    EXPECT_EQ(m1->GetTexte(4), "Espera");
    ASSERT_NE(map.GetMessAfficheur(2), nullptr);
    EXPECT_EQ(map.GetMessAfficheur(2)->GetAdresse(), 0xE040);
    // Past the last message the getter returns nullptr.
    EXPECT_EQ(map.GetMessAfficheur(3), nullptr);
}

TEST_F(ParamFile, LengthAndDefaultTakeFourDigitsOrTwo)
{
    struct Cas {
        const char* texte;
        bool ok;
        int valeur;
    };
    // Each value is tried as Lenght and as Default, with the other attribute set to a valid 01;
    // only exactly two or four upper-case hex digits load.
    const Cas cas[] = {
        {"0A", true, 10}, {"000A", true, 10}, {"FFFF", true, 0xFFFF}, {"A", false, 0},
        {"00A", false, 0}, {"0a", false, 0}, {"", false, 0}, {"0000A", false, 0},
    };
    for (const Cas& c : cas) {
        for (const char* attr : {"Lenght", "Default"}) {
            const std::string autre = std::string(attr) == "Lenght" ? "Default" : "Lenght";
            const std::string path = Write(std::string("<Parameters><Param><P Address=\"0010\" ")
                + attr + "=\"" + c.texte + "\" " + autre + "=\"01\"/></Param></Parameters>");
            TGestionParam map;
            // One rejected value fails the whole load.
            EXPECT_EQ(map.ChargeParametres(path), c.ok) << attr << "=" << c.texte;
            if (c.ok) {
                TParamOrb* p = map.GetParamOrb("P");
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(std::string(attr) == "Lenght" ? p->GetLongueur() : p->GetDefaut(), c.valeur);
            }
        }
    }
}

TEST_F(ParamFile, MissingOrMalformedAttributesFailTheLoad)
{
    // Rejected in order: no Address, a two-digit Address, no Lenght, no Default, a Param_2 entry
    // without Address, a message without Address, and a second message whose Address has two
    // digits.
    const char* const corps[] = {
        "<Parameters><Param><P Lenght=\"01\" Default=\"01\"/></Param></Parameters>",
        "<Parameters><Param><P Address=\"10\" Lenght=\"01\" Default=\"01\"/></Param></Parameters>",
        "<Parameters><Param><P Address=\"0010\" Default=\"01\"/></Param></Parameters>",
        "<Parameters><Param><P Address=\"0010\" Lenght=\"01\"/></Param></Parameters>",
        "<Parameters><Param_2><Q Var_0=\"01\"/></Param_2></Parameters>",
        "<Parameters><Afficheur_Quarnel><T French=\"x\"/></Afficheur_Quarnel></Parameters>",
        "<Parameters><Afficheur_Quarnel><T Address=\"00E0\"/><U Address=\"E0\"/></Afficheur_Quarnel></Parameters>",
    };
    for (const char* c : corps) {
        TGestionParam map;
        EXPECT_FALSE(map.ChargeParametres(Write(c))) << c;
    }
    TGestionParam map;
    // A missing S1 fails the load after NBPBCOM was added; the map is not rolled back, and no time
    // base is created.
    EXPECT_FALSE(map.ChargeParametres(Write(WithParam("<Limits><C_TimeBase S0=\"0008\"/></Limits>"))));
    EXPECT_NE(map.GetParamOrb("NBPBCOM"), nullptr) << "what was read before the failure stays";
    EXPECT_EQ(map.GetParamOrb("APP_TIMEBASE_SIG0"), nullptr);
    TGestionParam map2;
    // S0 in two digits is rejected too, so the limits take four-digit values only.
    EXPECT_FALSE(map2.ChargeParametres(Write(WithParam("<Limits><C_TimeBase S0=\"08\" S1=\"0002\"/></Limits>"))));
}

TEST_F(ParamFile, TimeBaseCreatedFromTheLimits)
{
    TGestionParam map;
    ASSERT_TRUE(map.ChargeParametres(Write(WithParam("<Limits><C_TimeBase S0=\"0008\" S1=\"0002\"/></Limits>"))));
    TParamOrb* s0 = map.GetParamOrb("APP_TIMEBASE_SIG0");
    ASSERT_NE(s0, nullptr);
    EXPECT_EQ(s0->GetAdresse(), 255);
    EXPECT_EQ(s0->GetLongueur(), 255);
    EXPECT_EQ(s0->GetDefaut(), 8);
    ASSERT_NE(map.GetParamOrb("APP_TIMEBASE_SIG1"), nullptr);
    EXPECT_EQ(map.GetParamOrb("APP_TIMEBASE_SIG1")->GetDefaut(), 2);

    // Without any Param entry the limits are not read, and the file still loads.
    TGestionParam sans;
    // <Param/> holds no entry, so the limits are skipped and the map stays empty even though the
    // load succeeds.
    ASSERT_TRUE(sans.ChargeParametres(Write(
        "<Parameters><Param/><Limits><C_TimeBase S0=\"0008\" S1=\"0002\"/></Limits></Parameters>")));
    EXPECT_EQ(sans.GetParamOrb("APP_TIMEBASE_SIG0"), nullptr);
    EXPECT_EQ(sans.ChildCount(), 0);

    // With entries but no limits: loads, no time bases.
    TGestionParam nolim;
    ASSERT_TRUE(nolim.ChargeParametres(Write(WithParam(""))));
    EXPECT_EQ(nolim.GetParamOrb("APP_TIMEBASE_SIG1"), nullptr);
}

TEST_F(ParamFile, ByteListEndsAtTheFirstMissingNumber)
{
    TGestionParam map;
    // Bytes are read as Var_0, Var_1, ... until a number is missing or malformed; that gap ends
    // the list without failing the load.
    ASSERT_TRUE(map.ChargeParametres(Write(
        "<Parameters><Param_2>"
        "<A Address=\"0100\" Var_0=\"11\" Var_1=\"22\" Var_3=\"44\"/>"
        "<B Address=\"0200\" Var_0=\"11\" Var_1=\"2\" Var_2=\"33\"/>"
        "<C Address=\"0300\" Var_00=\"11\"/>"
        "</Param_2></Parameters>")));
    TParamOrb_2* a = map.GetParamOrb2("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetNbOctets(), 2);
    EXPECT_EQ(a->GetOctets()[0], 0x11);
    EXPECT_EQ(a->GetOctets()[1], 0x22);
    // Var_3 comes after the gap and is ignored, so its place stays zero.
    EXPECT_EQ(a->GetOctets()[3], 0) << "the byte numbered 3 is not read";
    EXPECT_EQ(map.GetParamOrb2("B")->GetNbOctets(), 1) << "a malformed byte ends the list";
    EXPECT_EQ(map.GetParamOrb2("C")->GetNbOctets(), 0) << "numbers have no leading zeros";
}

TEST_F(ParamFile, MoreThanSixteenBytesFailTheLoad)
{
    // Builds an entry with n bytes whose text spells the index in two decimal digits, read back as
    // hex, e.g. Var_15 = "15" gives 0x15.
    auto element = [](int n) {
        std::string e = "<L Address=\"0100\"";
        for (int i = 0; i < n; ++i)
            e += " Var_" + std::to_string(i) + "=\"" + (i < 10 ? "0" : "1") + std::to_string(i % 10) + "\"";
        return e + "/>";
    };
    TGestionParam seize;
    ASSERT_TRUE(seize.ChargeParametres(Write("<Parameters><Param_2>" + element(16) + "</Param_2></Parameters>")));
    ASSERT_NE(seize.GetParamOrb2("L"), nullptr);
    EXPECT_EQ(seize.GetParamOrb2("L")->GetNbOctets(), 16);
    EXPECT_EQ(seize.GetParamOrb2("L")->GetOctets()[15], 0x15);

    TGestionParam dixsept;
    // A 17th byte fails the load, and no entry L is kept.
    EXPECT_FALSE(dixsept.ChargeParametres(Write("<Parameters><Param_2>" + element(17) + "</Param_2></Parameters>")));
    EXPECT_EQ(dixsept.GetParamOrb2("L"), nullptr);

    // The map itself refuses a longer list.
    unsigned char octets[17] = {};
    // The direct call refuses the 17-byte list and adds nothing.
    EXPECT_EQ(dixsept.AjouteParamOrb2("M", 0, 17, octets), nullptr);
    EXPECT_EQ(dixsept.ChildCount(), 0);
}

TEST_F(ParamFile, RepeatedNamesFailTheLoad)
{
    // Each body repeats a name, ignoring case: twice in Param; P and p across Param and Param_2; a
    // Param entry named like a time base the limits create; and a Param_2 entry Mess_1, the name
    // the second display message receives.
    const std::string corps[] = {
        "<Parameters><Param><P Address=\"0001\" Lenght=\"01\" Default=\"01\"/>"
        "<P Address=\"0002\" Lenght=\"01\" Default=\"02\"/></Param></Parameters>",
        "<Parameters><Param><P Address=\"0001\" Lenght=\"01\" Default=\"01\"/></Param>"
        "<Param_2><p Address=\"0002\"/></Param_2></Parameters>",
        WithParam("<Param><APP_TIMEBASE_SIG1 Address=\"0001\" Lenght=\"01\" Default=\"01\"/></Param>"
                  "<Limits><C_TimeBase S0=\"0008\" S1=\"0002\"/></Limits>"),
        "<Parameters><Param_2><Mess_1 Address=\"0002\"/></Param_2><Afficheur_Quarnel>"
        "<A Address=\"E000\"/><B Address=\"E010\"/></Afficheur_Quarnel></Parameters>",
    };
    for (const std::string& c : corps) {
        TGestionParam map;
        EXPECT_FALSE(map.ChargeParametres(Write(c))) << c;
    }
    TGestionParam map;
    // Adding directly keeps the same rule across both classes: the later calls return nullptr and
    // the first entry keeps address 1.
    ASSERT_NE(map.AjouteParamOrb("X", 1, 1, 1), nullptr);
    EXPECT_EQ(map.AjouteParamOrb("x", 2, 2, 2), nullptr);
    EXPECT_EQ(map.AjouteParamOrb2("X", 2, 0, nullptr), nullptr);
    EXPECT_EQ(map.GetParamOrb("X")->GetAdresse(), 1);
}

TEST_F(ParamFile, SealIsCheckedBeforeReading)
{
    const std::string body = WithParam("");
    TGestionParam nonScelle;
    // An unsealed file is refused, and nothing is loaded.
    EXPECT_FALSE(nonScelle.ChargeParametres(Write(body, false)));
    EXPECT_EQ(nonScelle.ChildCount(), 0);

    const std::string path = Write(body);
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        std::string t = s.str();
        // Swapping Default="03" for the same-length Default="04" changes one character after
        // sealing; the load then fails with no entries, so the seal is checked before any element
        // is read.
        const auto at = t.find("Default=\"03\"");
        ASSERT_NE(at, std::string::npos);
        t.replace(at, 12, "Default=\"04\"");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << t;
    }
    TGestionParam edite;
    EXPECT_FALSE(edite.ChargeParametres(path));
    EXPECT_EQ(edite.ChildCount(), 0);

    TGestionParam absent;
    // A file that does not exist fails as well.
    EXPECT_FALSE(absent.ChargeParametres((dir_ / "nowhere.xml").string()));
}

TEST_F(ParamFile, OtherRootLoadsAnEmptyMap)
{
    TGestionParam map;
    // A root other than Parameters is not an error: the file loads and the map stays empty.
    ASSERT_TRUE(map.ChargeParametres(Write(
        "<Parametres><Param><P Address=\"0001\" Lenght=\"01\" Default=\"01\"/></Param></Parametres>")));
    EXPECT_EQ(map.ChildCount(), 0);
    EXPECT_EQ(map.GetNbMessAfficheur(), 0);

    TGestionParam vide;
    ASSERT_TRUE(vide.ChargeParametres(Write("<Parameters/>")));
    EXPECT_EQ(vide.ChildCount(), 0);
}

TEST(MessAfficheur, LanguageIsClamped)
{
    // Out-of-range languages are clamped to the nearest end for both reading and writing: -1 reads
    // index 0, while 7 and 9 land on 4.
    TMessAfficheur m(nullptr, "Mess_0");
    for (int l = 0; l < 5; ++l)
        m.SetTexte(l, std::string(1, static_cast<char>('a' + l)));
    EXPECT_EQ(m.GetTexte(-1), "a");
    EXPECT_EQ(m.GetTexte(7), "e");
    m.SetTexte(9, "z");
    EXPECT_EQ(m.GetTexte(4), "z");
}

} // namespace
