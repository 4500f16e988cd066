#include "IniFile.h"
#include "OriginCheck.h"
#include "CommeUtilisateur.h"
#include "TempsCpu.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string Lit(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Ecrit(const fs::path& p, const std::string& s)
{
    std::ofstream(p, std::ios::binary) << s;
}

const std::string kDefinition = "[INFO_CONTROLE]\r\nIdentifiant=001A\r\n[CONTROLE]\r\nInt_0=0001\r\n"
                                "Equation_0=Int_0;5";

TEST(OriginCheck, AcceptsASealedTextAndRefusesAnyEdit)
{
    const std::string scelle = TOriginCheck::LockText(kDefinition);
    EXPECT_TRUE(TOriginCheck::IsKorvaneText(scelle));
    EXPECT_FALSE(TOriginCheck::IsKorvaneText(kDefinition)) << "unsealed";
    EXPECT_NE(scelle.find("\r\n[KorvaneLock]\r\nValue="), std::string::npos)
        << "the seal follows the file's own line ends";

    TIniFile ini;
    ini.Parse(scelle);
    EXPECT_EQ(ini.ReadString("CONTROLE", "Equation_0", ""), "Int_0;5") << "content unchanged";

    std::string edite = scelle;
    edite.replace(edite.find("Int_0;5"), 7, "Int_0;6");
    EXPECT_FALSE(TOriginCheck::IsKorvaneText(edite));

    std::string ajoute = scelle + "[CONTROLE]\r\nInt_1=0002\r\n";
    EXPECT_FALSE(TOriginCheck::IsKorvaneText(ajoute)) << "a section added after the seal";

    std::string double_sceau = scelle + scelle.substr(scelle.find("[KorvaneLock]"));
    EXPECT_FALSE(TOriginCheck::IsKorvaneText(double_sceau));

    std::string faux = scelle;
    faux.replace(faux.find("Value=") + 6, 1, faux[faux.find("Value=") + 6] == '1' ? "2" : "1");
    EXPECT_FALSE(TOriginCheck::IsKorvaneText(faux)) << "wrong value";

    // Line ends are not content: a copy converted to LF keeps its seal.
    std::string lf;
    for (char c : scelle)
        if (c != '\r')
            lf += c;
    EXPECT_TRUE(TOriginCheck::IsKorvaneText(lf));
}

TEST(OriginCheck, SealingTwiceReplacesTheSealAndKeepsTheValue)
{
    const std::string une = TOriginCheck::LockText(kDefinition);
    const std::string deux = TOriginCheck::LockText(une);
    EXPECT_EQ(une, deux);
    EXPECT_EQ(TOriginCheck::SealValue(kDefinition), TOriginCheck::SealValue(une));
    EXPECT_LE(TOriginCheck::SealValue(kDefinition), 0x7FFFFFFFu);
}

TEST(OriginCheck, SealsFilesInPlaceAndRefusesOnesEditedAfterwards)
{
    const fs::path dir = fs::temp_directory_path() / ("qtr_origin_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path f = dir / "def.ass";
    Ecrit(f, kDefinition + "\r\n");
    TOriginCheck origine;
    EXPECT_FALSE(origine.IsKorvaneFile(f.string()));
    ASSERT_TRUE(origine.Lock_KorvaneFile(f.string()));
    EXPECT_TRUE(origine.IsKorvaneFile(f.string()));
    EXPECT_EQ(Lit(f).rfind(kDefinition + "\r\n[KorvaneLock]", 0), 0u);

    std::string texte = Lit(f);
    texte.replace(texte.find("001A"), 4, "001B");
    Ecrit(f, texte);
    EXPECT_FALSE(origine.IsKorvaneFile(f.string()));

    EXPECT_FALSE(origine.IsKorvaneFile((dir / "absent.ass").string()));
    EXPECT_FALSE(origine.Lock_KorvaneFile((dir / "absent.ass").string()));
    EXPECT_FALSE(fs::exists(dir / "absent.ass"));
    fs::remove_all(dir);
}

// The seal and the reader cut lines and find headers by one rule: a header behind a
// blank the old seal did not trim (VT, FF, CR) was hashed as part of the seal section but
// read as a new section, which let an edited definition pass with an added equation.
TEST(OriginCheck, AHeaderHiddenBehindABlankIsNoPartOfTheSeal)
{
    const std::string scelle = TOriginCheck::LockText(kDefinition);
    ASSERT_TRUE(TOriginCheck::IsKorvaneText(scelle));
    for (const char* blanc : {"\v", "\f", "\r", " \t\v"}) {
        const std::string ajout = scelle + blanc + "[CONTROLE]\r\nEquation_1=Int_0;6\r\n";
        TIniFile ini;
        ini.Parse(ajout);
        ASSERT_EQ(ini.ReadString("CONTROLE", "Equation_1", ""), "Int_0;6") << "the reader takes the header";
        EXPECT_FALSE(TOriginCheck::IsKorvaneText(ajout)) << "blank " << int(blanc[0]);
    }
}

// Whatever the tool seals passes the check: line ends of every kind, a last line with or
// without its end (a lone CR included), a byte order mark, blanks before headers.
TEST(OriginCheck, EveryTextTheToolSealsPassesTheCheck)
{
    const char* textes[] = {
        "[A]\r\nK=1\r\nL=2\r",
        "[A]\r\nK=1\r\nL=2\r\r",
        "[A]\nK=1\nL=2",
        "[A]\rK=1\r",
        "\r",
        "",
        "\xEF\xBB\xBF[A]\r\nK=\xC3\xA9\r\n",
        "\v[A]\r\nK=1\r\n\f[KorvaneLock]\r\nValue=12\r\n[B]\r\nM=2",
        "K=avant\n[A]\n;commentaire\nsans egal\n",
    };
    for (const char* t : textes) {
        const std::string scelle = TOriginCheck::LockText(t);
        EXPECT_TRUE(TOriginCheck::IsKorvaneText(scelle)) << ::testing::PrintToString(std::string(t));
        EXPECT_TRUE(TOriginCheck::IsKorvaneText(TOriginCheck::LockText(scelle)))
            << ::testing::PrintToString(std::string(t));
    }
}

// A fake seal section is refused in a time of the order of reading the same text with the
// INI reader, which is linear: the check that searched the section anew for each key took
// many times longer. Both are measured in the same run, in processor time, best of three,
// so a busy machine or a slow build weighs on both alike; the time goal itself is a
// benchmark's (OriginCheckBench).
TEST(OriginCheck, ALargeFakeSealIsRefusedQuickly)
{
    std::string texte = kDefinition + "\r\n[KorvaneLock]\r\n";
    for (int i = 0; i < 80000; ++i)
        texte += "K" + std::to_string(i) + "=0\r\n";
    texte += "Value=1\r\n";
    auto meilleure = [](const std::function<void()>& f) {
        double m = 0;
        for (int fois = 0; fois < 3; ++fois) {
            const double debut = TempsCpuSecondes();
            f();
            const double d = TempsCpuSecondes() - debut;
            m = fois == 0 ? d : std::min(m, d);
        }
        return m;
    };
    const double lecture = meilleure([&] {
        TIniFile ini;
        ini.Parse(texte);
        EXPECT_EQ(ini.ReadString("KorvaneLock", "Value", ""), "1");
    });
    const double refus = meilleure([&] { EXPECT_FALSE(TOriginCheck::IsKorvaneText(texte)); });
    EXPECT_LT(refus, 4 * lecture) << "refused in " << refus << " s, read in " << lecture << " s";
}

// The tool writes through a temporary file of its own: a link planted where a fixed name
// would have been is left alone, and so is the file it points to; a file that may not be
// written is refused.
TEST(OriginCheck, TheToolWritesThroughAUniqueTemporaryAndRefusesALockedFile)
{
    const fs::path dir = fs::temp_directory_path() / ("qtr_origin_tool_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path f = dir / "def.ass", victime = dir / "victime.txt";
    Ecrit(f, kDefinition + "\r\n");
    Ecrit(victime, "intact");
    fs::create_symlink(victime, dir / "def.ass.lock~");
    TOriginCheck origine;
    ASSERT_TRUE(origine.Lock_KorvaneFile(f.string()));
    EXPECT_TRUE(origine.IsKorvaneFile(f.string()));
    EXPECT_EQ(Lit(victime), "intact");
    EXPECT_TRUE(fs::is_symlink(dir / "def.ass.lock~"));

    const fs::path verrou = dir / "verrou.ass";
    Ecrit(verrou, kDefinition);
    if (commeutilisateur::Administrateur())
        ASSERT_EQ(::chown(dir.c_str(), commeutilisateur::kUid, commeutilisateur::kGid), 0);
    else
        fs::permissions(verrou, fs::perms::owner_read);
    EXPECT_FALSE(commeutilisateur::Execute([&] { return TOriginCheck().Lock_KorvaneFile(verrou.string()); }));
    EXPECT_EQ(Lit(verrou), kDefinition);
    fs::remove_all(dir);
}

TEST(OriginCheck, ShippedDefinitionsAreSealedByTheBuild)
{
    const fs::path asserv = fs::path(QTR_BINARY_DIR) / "Asserv";
    if (!fs::exists(asserv))
        GTEST_SKIP() << "no shipped library";
    int n = 0;
    TOriginCheck origine;
    for (const auto& e : fs::recursive_directory_iterator(asserv))
        if (e.is_regular_file() && e.path().extension() == ".ass") {
            EXPECT_TRUE(origine.IsKorvaneFile(e.path().string())) << e.path();
            ++n;
        }
    EXPECT_GT(n, 0);
}

} // namespace
