/*
 * Tests TGestionSignXml, whose Lock_XML_KorvaneFile writes a KorvaneLock element with a decimal
 * Value into an XML file and returns 1, or 0 on failure, and whose Is_XML_KorvaneFile checks that
 * seal against the content. SealTest gives each test a fresh temporary folder, with helpers that
 * write, read and edit files and list the root's element children through libxml2. The cases cover
 * which edits break the seal, indentation that does not, placement before DataEncrypt, replacement
 * of old seals, files left unchanged on failure, refusal of DOCTYPE entities, the command-line
 * tool and the shipped data files.
 */
#include "XmlSeal.h"
#include "Hostile.h"
#include "WriteLimit.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SealTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Joining the process id and the test name keeps parallel processes and separate tests
        // from sharing files.
        dir_ = fs::temp_directory_path() / ("qtrseal-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an aborted earlier run left under the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& text)
    {
        const fs::path p = dir_ / name;
        // Binary mode writes 8-bit bytes and line ends exactly as given.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    static std::string Slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Replace(const std::string& path, const std::string& from, const std::string& to)
    {
        std::string text = Slurp(path);
        const auto at = text.find(from);
        // An ASSERT in a void helper returns only from the helper, and the calling test goes on.
        ASSERT_NE(at, std::string::npos) << from;
        // Only the first occurrence is replaced.
        text.replace(at, from.size(), to);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    // Names of the root's element children, in order.
    static std::vector<std::string> RootChildren(const std::string& path)
    {
        std::vector<std::string> names;
        // NOBLANKS drops blank text nodes and NONET forbids network access; a file that does not
        // parse gives an empty list.
        xmlDoc* doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NOBLANKS | XML_PARSE_NONET);
        if (doc == nullptr)
            return names;
        for (xmlNode* c = xmlDocGetRootElement(doc)->children; c != nullptr; c = c->next)
            if (c->type == XML_ELEMENT_NODE)
                names.emplace_back(reinterpret_cast<const char*>(c->name));
        xmlFreeDoc(doc);
        return names;
    }
    static int Count(const std::vector<std::string>& names, const std::string& name)
    {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    bool NoTempLeft() const
    {
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().front() == '.')
                return false;
        return true;
    }

    fs::path dir_;
};

// Declared as iso-8859-15 with a raw 0xE9 byte; the literal is split after \xE9 so the following
// "e" is not read as part of the hex escape.
const char* kConfig =
    "<?xml version=\"1.0\" encoding=\"iso-8859-15\"?>\n"
    "<Configuration>\n"
    "  <InfoGene Nom=\"Essai\" Version=\"0102\"/>\n"
    "  <Modules>\n"
    "    <Modul_0 Type=\"Brakka\" Label=\"Entr\xE9" "e\">Texte libre</Modul_0>\n"
    "  </Modules>\n"
    "</Configuration>\n";

} // namespace

TEST_F(SealTest, SealedUnchangedFilePassesAndKeepsItsEncoding)
{
    const std::string path = Write("a.qcf", kConfig);
    TGestionSignXml seal;
    // A file never sealed fails the check.
    EXPECT_FALSE(seal.Is_XML_KorvaneFile(path)) << "an unsealed file is not intact";
    ASSERT_EQ(seal.Lock_XML_KorvaneFile(path), 1);
    EXPECT_TRUE(seal.Is_XML_KorvaneFile(path));
    // A fresh object accepts the file too, so the result does not depend on the object that sealed
    // it.
    EXPECT_TRUE(TGestionSignXml().Is_XML_KorvaneFile(path)) << "no state kept in the object";

    const std::string text = Slurp(path);
    EXPECT_NE(text.find("encoding=\"iso-8859-15\""), std::string::npos);
    EXPECT_NE(text.find("Entr\xE9" "e"), std::string::npos) << "accents stay 8-bit bytes";
    EXPECT_NE(text.find("\n  <InfoGene"), std::string::npos) << "saved with indentation";

    const auto names = RootChildren(path);
    ASSERT_FALSE(names.empty());
    // The seal is appended once, as the root's last element child.
    EXPECT_EQ(names.back(), "KorvaneLock");
    EXPECT_EQ(Count(names, "KorvaneLock"), 1);
    EXPECT_TRUE(NoTempLeft());
}

TEST_F(SealTest, ValueIsANonNegativeDecimalInTheSigned32BitRange)
{
    const std::string path = Write("a.qcf", kConfig);
    ASSERT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(path), 1);
    const std::string text = Slurp(path);
    const std::string key = "<KorvaneLock Value=\"";
    const auto at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    const auto end = text.find('"', at + key.size());
    const std::string value = text.substr(at + key.size(), end - at - key.size());
    ASSERT_FALSE(value.empty());
    // Only digits, with no sign, and at most 2^31 - 1.
    EXPECT_EQ(value.find_first_not_of("0123456789"), std::string::npos) << value;
    EXPECT_LE(std::stoll(value), 2147483647LL);
}

TEST_F(SealTest, AnyEditAfterSealingFailsTheCheck)
{
    struct Edit {
        const char* what;
        const char* from;
        const char* to;
    };
    // Each edit changes the parsed document: a value, an added attribute, attribute order, text,
    // an element name, the seal itself, a second seal, or a comment.
    const Edit edits[] = {
        {"one character in an attribute value", "Nom=\"Essai\"", "Nom=\"Essal\""},
        {"an added attribute", "<InfoGene ", "<InfoGene Extra=\"1\" "},
        {"attributes swapped", "Nom=\"Essai\" Version=\"0102\"", "Version=\"0102\" Nom=\"Essai\""},
        {"one character of text", "Texte libre", "Texte libra"},
        {"an element renamed", "<Modules>", "<Module>"},
        {"the seal element removed", "<KorvaneLock", "<Removed"},
        {"the seal value changed", "<KorvaneLock Value=\"", "<KorvaneLock Value=\"1"},
        {"a second seal element", "<Modules>", "<Modules><KorvaneLock Value=\"0\"/>"},
        {"an added comment", "<Modules>", "<Modules><!-- x -->"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        const std::string path = Write("edit.qcf", kConfig);
        // Each case writes and seals a fresh file, so edits do not pile up.
        ASSERT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(path), 1);
        Replace(path, e.from, e.to);
        EXPECT_FALSE(TGestionSignXml().Is_XML_KorvaneFile(path));
    }
}

TEST_F(SealTest, RemovingTheSealElementEntirelyFails)
{
    const std::string path = Write("a.qcf", kConfig);
    ASSERT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(path), 1);
    std::string text = Slurp(path);
    const auto at = text.find("<KorvaneLock");
    const auto end = text.find("/>", at);
    // Erases from "<KorvaneLock" through its "/>", the 2 covering those two characters.
    text.erase(at, end + 2 - at);
    Write("a.qcf", text);
    EXPECT_EQ(Count(RootChildren(path), "KorvaneLock"), 0);
    EXPECT_FALSE(TGestionSignXml().Is_XML_KorvaneFile(path));
}

TEST_F(SealTest, IndentationChangesDoNotBreakTheSeal)
{
    // Blank text between elements is not content: a file re-indented by an editor that
    // changes nothing else is still the same document.
    const std::string path = Write("a.qcf", kConfig);
    ASSERT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(path), 1);
    // Only the blank text before InfoGene changes, from two spaces to two tabs.
    Replace(path, "\n  <InfoGene", "\n\t\t<InfoGene");
    EXPECT_TRUE(TGestionSignXml().Is_XML_KorvaneFile(path));
}

TEST_F(SealTest, SealGoesBeforeDataEncryptAndResealingAfterAppendingItWorks)
{
    const std::string path = Write("a.qcf", kConfig);
    TGestionSignXml seal;
    ASSERT_EQ(seal.Lock_XML_KorvaneFile(path), 1);

    // What the configuration writer does: append the tag stream as the root's last child,
    // save, seal again.
    Replace(path, "</Configuration>", "<DataEncrypt Value=\"0A1B2C\"/></Configuration>");
    // Appending DataEncrypt after sealing breaks the check. Sealing again places KorvaneLock just
    // before DataEncrypt instead of at the end.
    EXPECT_FALSE(seal.Is_XML_KorvaneFile(path));
    ASSERT_EQ(seal.Lock_XML_KorvaneFile(path), 1);
    EXPECT_TRUE(seal.Is_XML_KorvaneFile(path));
    auto names = RootChildren(path);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(Count(names, "KorvaneLock"), 1);
    EXPECT_EQ(names[names.size() - 2], "KorvaneLock");
    EXPECT_EQ(names.back(), "DataEncrypt");

    // Sealing a sealed file again keeps one seal in the same place.
    ASSERT_EQ(seal.Lock_XML_KorvaneFile(path), 1);
    names = RootChildren(path);
    EXPECT_EQ(Count(names, "KorvaneLock"), 1);
    EXPECT_EQ(names[names.size() - 2], "KorvaneLock");
    EXPECT_TRUE(seal.Is_XML_KorvaneFile(path));
}

TEST_F(SealTest, SealsAFileThatRepeatsAnEarlierFileWithItsOldSeal)
{
    const std::string first = Write("first.qcf", kConfig);
    ASSERT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(first), 1);
    const std::string firstText = Slurp(first);
    const auto at = firstText.find("<KorvaneLock");
    // The old seal element, "/>" included.
    const std::string oldLock = firstText.substr(at, firstText.find("/>", at) + 2 - at);

    // A rebuild writes the content again with the old seal element at another place and
    // without indentation.
    std::string rebuilt = kConfig;
    // 9 is the length of "<Modules>"; the old seal is inserted just before it, in text with no
    // indentation.
    rebuilt.replace(rebuilt.find("<Modules>"), 9, oldLock + "<Modules>");
    const std::string second = Write("second.qcf", rebuilt);
    ASSERT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(second), 1);
    EXPECT_TRUE(TGestionSignXml().Is_XML_KorvaneFile(second));
    const auto names = RootChildren(second);
    EXPECT_EQ(Count(names, "KorvaneLock"), 1);
    // The old seal is moved to the end, and its Value is unchanged because the content is the
    // same.
    EXPECT_EQ(names.back(), "KorvaneLock");
    // Same content, same seal.
    EXPECT_NE(Slurp(second).find(oldLock), std::string::npos);
}

TEST_F(SealTest, NestedOrRepeatedOldSealsAreAllReplacedByOne)
{
    // Three old seals, one nested inside A and one with a value that is not a number; all of them
    // go, and one new seal lands just before DataEncrypt.
    const std::string path = Write("a.xml",
        "<?xml version=\"1.0\"?><Root><KorvaneLock Value=\"5\"/><A><KorvaneLock Value=\"7\"/></A>"
        "<KorvaneLock Value=\"x\"/><DataEncrypt>00</DataEncrypt><B/></Root>");
    ASSERT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(path), 1);
    EXPECT_TRUE(TGestionSignXml().Is_XML_KorvaneFile(path));
    const std::string text = Slurp(path);
    // The first and last "<KorvaneLock" are at the same position, so the text holds exactly one.
    EXPECT_EQ(text.find("<KorvaneLock"), text.rfind("<KorvaneLock"));
    const auto names = RootChildren(path);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "KorvaneLock", "DataEncrypt", "B"}));
}

TEST_F(SealTest, MixedContentThatSavingNormalisesStillEndsSealed)
{
    // Removing the old seal leaves two text runs side by side; once saved they read back
    // as one, and the seal must hold for what is read back.
    const std::string path = Write("mixed.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Root>a<![CDATA[<b>]]>c<KorvaneLock Value=\"1\"/>d &amp; e<X/>  </Root>");
    ASSERT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(path), 1);
    EXPECT_TRUE(TGestionSignXml().Is_XML_KorvaneFile(path));
    // The text runs on either side of the removed seal read back merged as "cd &amp; e".
    EXPECT_NE(Slurp(path).find("cd &amp; e"), std::string::npos);
}

TEST_F(SealTest, AFailedSealLeavesTheFileAsItWas)
{
    const std::string broken = "<?xml version=\"1.0\"?><Root><A></Root>";
    const std::string path = Write("broken.xml", broken);
    // A file that does not parse returns 0 and keeps its bytes.
    EXPECT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(path), 0);
    EXPECT_EQ(Slurp(path), broken);
    EXPECT_FALSE(TGestionSignXml().Is_XML_KorvaneFile(path));

    const std::string missing = (dir_ / "missing.xml").string();
    // Sealing a missing file fails without creating it.
    EXPECT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(missing), 0);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(TGestionSignXml().Is_XML_KorvaneFile(missing));
    EXPECT_TRUE(NoTempLeft());

    // A write that fails half-way leaves the sealed file whole.
    const std::string sealed = Write("sealed.qcf", kConfig);
    ASSERT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(sealed), 1);
    const std::string before = Slurp(sealed);
    // With writes capped at 64 bytes the reseal fails, yet the earlier sealed file stays byte for
    // byte the same and no temporary file is left.
    EXPECT_FALSE(SaveWithFileSizeLimit([&] { return TGestionSignXml().Lock_XML_KorvaneFile(sealed) == 1; }, 64));
    EXPECT_EQ(Slurp(sealed), before);
    EXPECT_TRUE(TGestionSignXml().Is_XML_KorvaneFile(sealed));
    EXPECT_TRUE(NoTempLeft());
}

// No file we write or ship has a DOCTYPE, and through one a few kilobytes expand into
// gigabytes: such a document is neither sealed nor checked, and the answer comes at once.
TEST_F(SealTest, EntitiesAreNeitherExpandedNorFetched)
{
    const std::string path = Write("ent.xml",
        "<?xml version=\"1.0\"?><!DOCTYPE Root [<!ENTITY ext SYSTEM \"file:///etc/hostname\">]>"
        "<Root><A>&ext;</A></Root>");
    const std::string before = Slurp(path);
    // A DOCTYPE declaring an external entity makes sealing return 0 and leaves the file untouched.
    EXPECT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(path), 0);
    EXPECT_EQ(Slurp(path), before);
    EXPECT_TRUE(NoTempLeft());

    // Sealed as it is by a tool that took the DOCTYPE in: still refused.
    const std::string sealed = Write("sealed.xml", "");
    // The text is written already sealed, without going through Lock_XML_KorvaneFile's DOCTYPE
    // refusal, and the check must still reject it.
    ASSERT_TRUE(hostile::EcritScelleTelQuel(sealed, "<!DOCTYPE Root><Root><A>1</A></Root>"));
    EXPECT_FALSE(TGestionSignXml().Is_XML_KorvaneFile(sealed));

    const std::string fan = Write("fan.xml", hostile::EntityFan("Root"));
    bool intact = true;
    // On the entity fan both calls must answer within one second and refuse.
    EXPECT_LT(hostile::Secondes([&] { intact = TGestionSignXml().Is_XML_KorvaneFile(fan); }), 1.0);
    EXPECT_FALSE(intact);
    // Starting at 1 makes a 0 prove that the call itself returned 0.
    unsigned char sealedFan = 1;
    EXPECT_LT(hostile::Secondes([&] { sealedFan = TGestionSignXml().Lock_XML_KorvaneFile(fan); }), 1.0);
    EXPECT_EQ(sealedFan, 0);
}

TEST_F(SealTest, SealToolSealsEveryNamedFileAndReportsFailures)
{
    const std::string tool = std::string(QTR_BINARY_DIR) + "/qtrseal-tool";
    ASSERT_TRUE(fs::exists(tool));
    const std::string a = Write("a.xml", kConfig);
    const std::string b = Write("b.xml", "<R/>");
    // Exit status 0 when every named file is sealed; the paths are single-quoted for the shell.
    EXPECT_EQ(std::system((tool + " '" + a + "' '" + b + "'").c_str()), 0);
    EXPECT_TRUE(TGestionSignXml().Is_XML_KorvaneFile(a));
    EXPECT_TRUE(TGestionSignXml().Is_XML_KorvaneFile(b));

    const std::string bad = Write("bad.xml", "not xml");
    // A non-XML file gives a nonzero status and stays unchanged; a run with no file named is also
    // nonzero.
    EXPECT_NE(std::system((tool + " '" + bad + "' 2>/dev/null").c_str()), 0);
    EXPECT_EQ(Slurp(bad), "not xml");
    EXPECT_NE(std::system((tool + " 2>/dev/null").c_str()), 0);
}

TEST(ShippedData, EveryShippedXmlDataFileIsSealed)
{
    const fs::path datas = fs::path(QTR_BINARY_DIR) / "datas";
    // Skipped rather than failed when the datas folder is absent.
    if (!fs::exists(datas))
        GTEST_SKIP() << "no shipped data files yet";
    for (const auto& e : fs::directory_iterator(datas)) {
        // Only .xml files directly in datas are checked, not subfolders.
        if (e.path().extension() == ".xml") {
            EXPECT_TRUE(TGestionSignXml().Is_XML_KorvaneFile(e.path().string())) << e.path();
        }
    }
}
