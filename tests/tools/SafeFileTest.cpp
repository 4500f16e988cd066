// Saves through symbolic links, with long names, and to files that may not be written.
#include "CommeUtilisateur.h"
#include "SafeFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("qtrsafe-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string P(const std::string& nom) const { return (dir_ / nom).string(); }
    static void Ecrit(const std::string& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; }
    static std::string Lit(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Names in the folder that start with a dot: temporaries left behind.
    int Temporaires() const
    {
        int n = 0;
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            if (e.path().filename().string().front() == '.')
                ++n;
        return n;
    }

    fs::path dir_;
};

TEST_F(SafeFileTest, WritesThroughLinksAndKeepsThem)
{
    fs::create_directories(dir_ / "ailleurs");
    Ecrit(P("ailleurs/vrai.qcf"), "ancien");
    ::chmod(P("ailleurs/vrai.qcf").c_str(), 0640);
    fs::create_symlink("ailleurs/vrai.qcf", P("relatif.qcf"));
    fs::create_symlink(P("relatif.qcf"), P("chaine.qcf")); // a link to a link
    fs::create_symlink("absent/rien.qcf", P("perdu.qcf"));  // its folder does not exist
    fs::create_symlink("neuf.qcf", P("pendant.qcf"));       // the file does not exist yet

    struct Cas { const char* lien; const char* fichier; const char* texte; };
    const Cas cas[] = {
        {"relatif.qcf", "ailleurs/vrai.qcf", "un"},
        {"chaine.qcf", "ailleurs/vrai.qcf", "deux"},
        {"pendant.qcf", "neuf.qcf", "trois"},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(SafeFile::WriteAtomically(P(c.lien), c.texte)) << c.lien;
        EXPECT_TRUE(fs::is_symlink(P(c.lien))) << c.lien;
        EXPECT_EQ(Lit(P(c.fichier)), c.texte) << c.lien;
    }
    EXPECT_EQ(fs::status(P("ailleurs/vrai.qcf")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(SafeFile::WriteAtomically(P("perdu.qcf"), "x"));
    EXPECT_TRUE(fs::is_symlink(P("perdu.qcf")));

    fs::create_symlink("boucle2", P("boucle1"));
    fs::create_symlink("boucle1", P("boucle2"));
    EXPECT_FALSE(SafeFile::WriteAtomically(P("boucle1"), "x"));
    EXPECT_TRUE(fs::is_symlink(P("boucle1")));
    EXPECT_EQ(Temporaires(), 0);
}

TEST_F(SafeFileTest, LongNamesSaveAndOnlyRegularFilesAreReplaced)
{
    for (size_t taille : {200u, 247u, 250u, 255u}) {
        const std::string nom = std::string(taille - 4, 'n') + ".cfg";
        EXPECT_TRUE(SafeFile::WriteAtomically(P(nom), "premier")) << taille;
        EXPECT_TRUE(SafeFile::WriteAtomically(P(nom), "second")) << taille;
        EXPECT_EQ(Lit(P(nom)), "second") << taille;
    }
    // Accented names are cut between characters, never inside one.
    std::string accents;
    while (accents.size() < 250)
        accents += "\xC3\xA9";
    EXPECT_TRUE(SafeFile::WriteAtomically(P(accents.substr(0, 250)), "é"));

    fs::create_directory(P("dossier.qcf"));
    EXPECT_FALSE(SafeFile::WriteAtomically(P("dossier.qcf"), "x"));
    EXPECT_TRUE(fs::is_directory(P("dossier.qcf")));
    ASSERT_EQ(::mkfifo(P("tube.qcf").c_str(), 0600), 0);
    EXPECT_FALSE(SafeFile::WriteAtomically(P("tube.qcf"), "x"));
    EXPECT_EQ(fs::status(P("tube.qcf")).type(), fs::file_type::fifo);
    EXPECT_EQ(Temporaires(), 0);
}

// A file that may not be written stays as it is, even in a folder where the user may
// create files (which would have let the rename replace it by a file of the user's own).
TEST_F(SafeFileTest, AFileThatMayNotBeWrittenIsRefused)
{
    const std::string f = P("verrou.qcf");
    Ecrit(f, "ancien");
    if (commeutilisateur::Administrateur()) {
        // Someone else's file in the user's own folder.
        ASSERT_EQ(::chown(dir_.c_str(), commeutilisateur::kUid, commeutilisateur::kGid), 0);
        ::chmod(f.c_str(), 0644);
    } else {
        ::chmod(f.c_str(), 0444);
    }
    fs::create_symlink("verrou.qcf", P("lien.qcf"));
    EXPECT_FALSE(commeutilisateur::Execute([&] { return SafeFile::WriteAtomically(f, "nouveau"); }));
    EXPECT_FALSE(commeutilisateur::Execute([&] { return SafeFile::WriteAtomically(P("lien.qcf"), "nouveau"); }));
    EXPECT_EQ(Lit(f), "ancien");
    EXPECT_EQ(Temporaires(), 0);
    // A file of its own the user saves as usual.
    EXPECT_TRUE(commeutilisateur::Execute([&] { return SafeFile::WriteAtomically(P("mien.qcf"), "a")
                                                        && SafeFile::WriteAtomically(P("mien.qcf"), "b"); }));
    EXPECT_EQ(Lit(P("mien.qcf")), "b");
}

} // namespace
