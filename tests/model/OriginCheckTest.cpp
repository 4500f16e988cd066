#include "IniFile.h"
#include "OriginCheck.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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
