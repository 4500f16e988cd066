/*
 * Tests TListeAsservissements::ChargeBibliotheque. It walks a folder tree and loads sealed .ass
 * definitions as children named ASSERV_n, numbered in load order, alongside a flat depth-first
 * Noeuds list of folder and definition nodes. The Bibliotheque fixture builds a temporary tree
 * with marker files, sealed and unsealed files, and symbolic and hard links. The tests then check
 * node order, parent indices, lookups by tree index and identifier, progress calls, and reloading.
 * They also check that links cause neither loops nor repeated listings, the latter watched from
 * outside through inotify. The last test loads the shipped Asserv library and checks every binding
 * against the lists of InOut.xml.
 */
#include "AssFixture.h"
#include "LoadProgress.h"
#include "Pl_Asservissement.h"
#include "Pl_Listes.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

using namespace assfixture;

// Every test definition shares one body, so the tests tell definitions apart only by identifier
// and title.
std::string Def(const std::string& identifiant, const std::string& titre)
{
    return Definition("Int_0=0001\nEquation_0=Int_0;5\nInit_Equation_0=1;2;5", identifiant, titre);
}

// Records each progress call as a (step, count) pair so a test can compare the whole sequence at
// once.
struct Progression : ILoadProgress {
    std::vector<std::pair<int, int>> appels;
    void AffEtapeChargement(unsigned char etape, short nombre) override
    {
        appels.emplace_back(etape, nombre);
    }
};

// Each test gets a fresh temporary root and a list owned by proprio. Marque drops the empty marker
// file without which a folder's contents are skipped.
struct Bibliotheque : ::testing::Test {
    Dossier racine{"qtr_lib_test"};
    Component proprio;
    TListeAsservissements* liste = Component::Create<TListeAsservissements>(&proprio, "Liste");

    void Marque(const fs::path& dossier, const char* nom = "korvane.dga")
    {
        Ecrit(dossier / nom, "");
    }
    // The trailing separator matters: GetRepertoire hands back exactly this string.
    std::string Racine() const { return racine.chemin.string() + "/"; }
};

TEST_F(Bibliotheque, NumbersNodesDepthFirstWithSubFoldersBeforeFiles)
{
    const fs::path A = racine.chemin / "A", B = A / "B", C = racine.chemin / "C";
    Marque(A);
    Marque(B);
    Marque(C);
    EcritScelle(A / "a1.ass", Def("0A01", "Titre a1"));
    EcritScelle(C / "c1.ass", Def("0C01", "Titre c1"));
    EcritScelle(racine.chemin / "x.ass", Def("0F01", "Titre x"));
    // The root is marked too, yet its own x.ass is not loaded; only subfolders of the root yield
    // definitions.
    Marque(racine.chemin);

    Progression progression;
    liste->ChargeBibliotheque(Racine(), 0, &progression, 5);
    EXPECT_EQ(liste->GetRepertoire(), Racine());
    ASSERT_EQ(liste->NbAsservissements, 2u) << "x.ass at the root is not loaded";
    ASSERT_EQ(liste->Noeuds.size(), 5u);
    // Each entry is (label, parent index, is folder), with -1 for top level. A's subfolder B (1)
    // comes before A's file a1 (2, parent 0), and c1 (4) hangs under C (3).
    const std::vector<std::tuple<std::string, int, bool>> attendus = {
        {"A", -1, true}, {"B", 0, true}, {"Titre a1", 0, false}, {"C", -1, true}, {"Titre c1", 3, false}};
    for (size_t i = 0; i < attendus.size(); ++i) {
        EXPECT_EQ(liste->Noeuds[i].Libelle, std::get<0>(attendus[i])) << i;
        EXPECT_EQ(liste->Noeuds[i].Parent, std::get<1>(attendus[i])) << i;
        EXPECT_EQ(liste->Noeuds[i].Dossier, std::get<2>(attendus[i])) << i;
    }
    // The ASSERV_n name follows load order, while GetIndexArbre gives the position in Noeuds, so
    // a1 is 2 and c1 is 4.
    auto* a1 = liste->Find<TPl_Asservissement>("ASSERV_0");
    auto* c1 = liste->Find<TPl_Asservissement>("ASSERV_1");
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(a1->Identifiant, 0x0A01u);
    EXPECT_EQ(a1->GetIndexArbre(), 2);
    EXPECT_EQ(c1->GetIndexArbre(), 4);
    EXPECT_EQ(a1->GetNomFichier(), (A / "a1").string());
    EXPECT_EQ(liste->GetAsservissementParIndex(2), a1);
    EXPECT_EQ(liste->GetAsservissementParIndex(4), c1);
    // Indices of folder nodes map to no definition.
    EXPECT_EQ(liste->GetAsservissementParIndex(0), nullptr) << "a folder node";
    EXPECT_EQ(liste->GetAsservissementParIndex(1), nullptr);
    EXPECT_EQ(liste->GetAsservissementParId(0x0C01), c1);
    EXPECT_EQ(liste->GetAsservissementParId(0x0F01), nullptr);
    // One call per loaded definition: the step is the 5 passed to ChargeBibliotheque and the count
    // runs 1, 2.
    EXPECT_EQ(progression.appels, (std::vector<std::pair<int, int>>{{5, 1}, {5, 2}}));
}

TEST_F(Bibliotheque, SkipsUnmarkedAndDottedFoldersAndRefusedFiles)
{
    const fs::path feux = racine.chemin / "Feux";
    Marque(feux, "KORVANE.DGA"); // the marker's letter case does not matter
    EcritScelle(feux / "Rampe.ass", Def("0001", "Rampe"));
    EcritScelle(feux / "Rampe2.ass", Def("0001", "Rampe bis"));
    Ecrit(feux / "Rampe1.ass", Def("0003", "Brut")); // not sealed: refused
    EcritScelle(feux / "Notes.txt", Def("0004", "Notes"));
    const fs::path cache = racine.chemin / "Cache";              // not marked
    Marque(cache / "Dedans");                                     // marked, but below it
    EcritScelle(cache / "Dedans" / "d.ass", Def("0005", "D"));
    Marque(racine.chemin / "v1.2");                               // a dot in the name
    EcritScelle(racine.chemin / "v1.2" / "v.ass", Def("0006", "V"));

    // Only Feux survives. Cache lacks a marker, so its marked Dedans is never reached; v1.2 has a
    // dot; Rampe1 is unsealed and Notes.txt is not .ass. That leaves three nodes: Feux, Rampe and
    // Rampe bis.
    liste->ChargeBibliotheque(Racine(), 0, nullptr, 5);
    ASSERT_EQ(liste->NbAsservissements, 2u);
    ASSERT_EQ(liste->Noeuds.size(), 3u);
    EXPECT_EQ(liste->Noeuds[0].Libelle, "Feux");
    auto* rampe = liste->Find<TPl_Asservissement>("ASSERV_0");
    auto* bis = liste->Find<TPl_Asservissement>("ASSERV_1");
    ASSERT_NE(rampe, nullptr);
    ASSERT_NE(bis, nullptr);
    EXPECT_EQ(rampe->Titre, "Rampe");
    EXPECT_EQ(bis->Titre, "Rampe bis") << "the refused Rampe1 between them takes no number";
    EXPECT_EQ(bis->GetIndexArbre(), 2);
    EXPECT_TRUE(rampe->GetNomFichier().ends_with("Feux/Rampe"));
    // Rampe and Rampe bis share identifier 1, so the lookup by identifier returns the one loaded
    // first.
    EXPECT_EQ(liste->GetAsservissementParId(1), rampe) << "same identifier: the first loaded";
}

TEST_F(Bibliotheque, ReloadingReplacesEverything)
{
    Dossier autre{"qtr_lib_test_autre"};
    Marque(racine.chemin / "A");
    EcritScelle(racine.chemin / "A" / "a.ass", Def("0001", "a"));
    EcritScelle(racine.chemin / "A" / "b.ass", Def("0002", "b"));
    Marque(autre.chemin / "Z");
    EcritScelle(autre.chemin / "Z" / "z.ass", Def("0009", "z"));

    liste->ChargeBibliotheque(Racine(), 0, nullptr, 5);
    ASSERT_EQ(liste->NbAsservissements, 2u);
    // With 1 as second argument, the loaded Titre below is "Title EN" rather than the "z" given to
    // Def.
    liste->ChargeBibliotheque(autre.chemin.string() + "/", 1, nullptr, 5);
    EXPECT_EQ(liste->NbAsservissements, 1u);
    // Reloading deletes the earlier children rather than adding to them, so only z remains.
    EXPECT_EQ(liste->ChildCount(), 1) << "the earlier definitions are freed";
    ASSERT_NE(liste->Find<TPl_Asservissement>("ASSERV_0"), nullptr);
    EXPECT_EQ(liste->Find<TPl_Asservissement>("ASSERV_0")->Identifiant, 9u);
    EXPECT_EQ(liste->Find<TPl_Asservissement>("ASSERV_0")->Titre, "Title EN");
    EXPECT_EQ(liste->Noeuds.size(), 2u);

    // A missing folder empties the list instead of keeping the previous library.
    liste->ChargeBibliotheque((racine.chemin / "absent").string() + "/", 0, nullptr, 5);
    EXPECT_EQ(liste->NbAsservissements, 0u);
    EXPECT_TRUE(liste->Noeuds.empty());
    EXPECT_EQ(liste->ChildCount(), 0);
}

TEST_F(Bibliotheque, FollowsNoSymbolicLinkIntoALoop)
{
    const fs::path A = racine.chemin / "A";
    Marque(A);
    EcritScelle(A / "a.ass", Def("0001", "a"));
    // Boucle points back to A and Haut to the root; following either without a check would never
    // end.
    fs::create_directory_symlink(A, A / "Boucle");     // A/Boucle -> A
    fs::create_directory_symlink(racine.chemin, A / "Haut");
    Marque(racine.chemin);
    const fs::path L = racine.chemin / "Lien";          // a link to a folder outside the tree
    Dossier ailleurs{"qtr_lib_test_ailleurs"};
    Marque(ailleurs.chemin);
    EcritScelle(ailleurs.chemin / "l.ass", Def("0002", "l"));
    fs::create_directory_symlink(ailleurs.chemin, L);

    liste->ChargeBibliotheque(Racine(), 0, nullptr, 5);
    // Four nodes: A, a, Lien and l. The link to the outside folder is followed once, while Boucle
    // and Haut add nothing because their targets are already scanned.
    EXPECT_EQ(liste->NbAsservissements, 2u);
    ASSERT_EQ(liste->Noeuds.size(), 4u);
    EXPECT_EQ(liste->Noeuds[0].Libelle, "A");
    EXPECT_EQ(liste->Noeuds[2].Libelle, "Lien");
}

// Marked folders that each hold two links to the next level: the old scan went through
// every path, 2^depth of them. Each real folder is scanned once, at its first path, and a
// definition reached twice (a link, a hard link) is loaded once.
TEST_F(Bibliotheque, ScansEachRealFolderAndFileOnceWhateverTheLinks)
{
    // Fourteen levels, each with two links to the next, give 2^14 paths to the last level if every
    // path were walked.
    constexpr int kProfondeur = 14;
    Dossier reels{"qtr_lib_test_eventail"};
    auto niveau = [&](int i) { return reels.chemin / ("N" + std::to_string(i)); };
    for (int i = 0; i < kProfondeur; ++i) {
        Marque(niveau(i));
        // Identifiers run "0100" to "0113", so each level's definition is distinct.
        EcritScelle(niveau(i) / "d.ass", Def("0" + std::to_string(100 + i), "d" + std::to_string(i)));
        if (i + 1 < kProfondeur) {
            fs::create_directories(niveau(i + 1));
            fs::create_directory_symlink(niveau(i + 1), niveau(i) / "x");
            fs::create_directory_symlink(niveau(i + 1), niveau(i) / "y");
        }
    }
    fs::create_directory_symlink(niveau(0), racine.chemin / "Eventail");
    const fs::path A = racine.chemin / "A";
    Marque(A);
    EcritScelle(A / "a.ass", Def("0001", "a"));
    // b.ass is a hard link and c.ass a symbolic link to a.ass; both must be recognised as the same
    // file, giving kProfondeur + 1 = 15 definitions.
    fs::create_hard_link(A / "a.ass", A / "b.ass");
    fs::create_symlink(A / "a.ass", A / "c.ass");

    liste->ChargeBibliotheque(Racine(), 0, nullptr, 5);
    EXPECT_EQ(liste->NbAsservissements, kProfondeur + 1u);
    // Nodes: A and a, then Eventail (level 0), 13 deeper level folders reached through "x", and 14
    // d files: 2 + 1 + 13 + 14 = 30 = 2*14 + 2.
    ASSERT_EQ(liste->Noeuds.size(), 2u * kProfondeur + 2u);
    EXPECT_EQ(liste->Noeuds[0].Libelle, "A");
    EXPECT_EQ(liste->Noeuds[1].Libelle, "a");
    EXPECT_EQ(liste->Noeuds[2].Libelle, "Eventail");
    // Every level is reached through its first link, "x"; the "y" links add nothing.
    for (const TNoeudAsserv& n : liste->Noeuds)
        EXPECT_NE(n.Libelle, "y");
}

// Counts the openings of one folder (each listing opens it), through inotify: what the scan
// asks of the file system, seen from outside it. The closings are watched too, only so that
// successive openings are not merged into one event while unread.
class OuverturesDe {
public:
    // IN_NONBLOCK lets Compte drain the queue and return once it is empty instead of waiting for
    // events.
    explicit OuverturesDe(const fs::path& dossier) : fd_(inotify_init1(IN_NONBLOCK))
    {
        if (fd_ >= 0)
            watch_ = inotify_add_watch(fd_, dossier.c_str(), IN_OPEN | IN_CLOSE_NOWRITE);
    }
    ~OuverturesDe()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    // False when either inotify_init1 or inotify_add_watch failed; the test asserts it before
    // counting.
    bool Pret() const { return fd_ >= 0 && watch_ >= 0; }
    // Openings of the folder itself since the last call.
    int Compte()
    {
        int n = 0;
        // Events are read in place through reinterpret_cast, so the buffer takes inotify_event's
        // alignment.
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t lu = read(fd_, buf, sizeof buf);
            // Once the queue is empty, the non-blocking read returns -1, which ends the count.
            if (lu <= 0)
                return n;
            for (ssize_t i = 0; i < lu;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
                // A zero len means the event concerns the watched folder itself, not an entry
                // inside it; only those openings count.
                if (e->len == 0 && (e->mask & IN_OPEN))
                    ++n;
                // Each record is the fixed header followed by len bytes of name, so the step
                // covers both.
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

private:
    int fd_;
    // Stays -1 when inotify_init1 fails, so Pret reports false.
    int watch_ = -1;
};

// A marked folder full of links to one big unmarked folder (and to one marked folder): the
// scan asked each link's target for its marker by listing it, so the big folder was listed
// once per link. Each real folder is listed once, whatever leads to it, and the tree is the
// one the folders give without the links.
TEST_F(Bibliotheque, ListsEachRealFolderOnceHoweverManyLinksLeadToIt)
{
    constexpr int kLiens = 40;
    Dossier cibles{"qtr_lib_test_cibles"};
    const fs::path nonMarque = cibles.chemin / "Gros", marque = cibles.chemin / "Feux";
    fs::create_directories(nonMarque);
    for (int i = 0; i < 50; ++i)
        Ecrit(nonMarque / ("f" + std::to_string(i) + ".txt"), "");
    // cache.ass sits in the unmarked folder, so it must never load, however many links reach it.
    EcritScelle(nonMarque / "cache.ass", Def("0009", "cache"));
    Marque(marque);
    EcritScelle(marque / "r.ass", Def("0002", "r"));
    const fs::path A = racine.chemin / "A";
    Marque(A);
    EcritScelle(A / "a.ass", Def("0001", "a"));
    // B at the root is the only path to Feux before A's links exist, so the first load shows Feux
    // as B.
    fs::create_directory_symlink(marque, racine.chemin / "B");

    liste->ChargeBibliotheque(Racine(), 0, nullptr, 5);
    std::vector<std::string> sansLiens;
    for (const TNoeudAsserv& n : liste->Noeuds)
        sansLiens.push_back(n.Libelle);

    for (int i = 0; i < kLiens; ++i) {
        fs::create_directory_symlink(nonMarque, A / ("G" + std::to_string(i)));
        fs::create_directory_symlink(marque, A / ("L" + std::to_string(i)));
    }
    // The watchers start after the first load, so the counts cover only the second.
    OuverturesDe grosOuvert(nonMarque), feuxOuvert(marque);
    ASSERT_TRUE(grosOuvert.Pret() && feuxOuvert.Pret());
    liste->ChargeBibliotheque(Racine(), 0, nullptr, 5);
    // The unmarked folder may be listed once or not at all; the marked one exactly once.
    EXPECT_LE(grosOuvert.Compte(), 1) << "the unmarked folder behind every link";
    EXPECT_EQ(feuxOuvert.Compte(), 1) << "the marked folder behind every link";

    // Through its first link, "L0", the marked folder now sits inside A; nothing else moves.
    std::vector<std::string> avecLiens;
    for (const TNoeudAsserv& n : liste->Noeuds)
        avecLiens.push_back(n.Libelle);
    EXPECT_EQ(sansLiens, (std::vector<std::string>{"A", "a", "B", "r"}));
    // L0 sorts before a because subfolders come before files. B, now a later path to Feux, adds
    // nothing, and the definitions stay a and r.
    EXPECT_EQ(avecLiens, (std::vector<std::string>{"A", "L0", "r", "a"}));
    EXPECT_EQ(liste->NbAsservissements, 2u);
}

TEST(BibliothequeLivree, EveryShippedDefinitionLoadsAndUsesKnownLists)
{
    Component proprio;
    auto* liste = Component::Create<TListeAsservissements>(&proprio, "Liste");
    const fs::path asserv = fs::path(QTR_BINARY_DIR) / "Asserv";
    ASSERT_TRUE(fs::is_directory(asserv));
    // Counting every .ass under Asserv separately ties the total to the files on disk, so each
    // shipped file must load.
    liste->ChargeBibliotheque(asserv.string() + "/", 1, nullptr, 5);
    int fichiers = 0;
    for (const auto& e : fs::recursive_directory_iterator(asserv))
        if (e.path().extension() == ".ass")
            ++fichiers;
    EXPECT_GE(fichiers, 4);
    EXPECT_EQ(liste->NbAsservissements, static_cast<unsigned>(fichiers));

    std::vector<std::string> libelles;
    for (const TNoeudAsserv& n : liste->Noeuds)
        libelles.push_back(n.Libelle);
    EXPECT_EQ(libelles, (std::vector<std::string>{"Chauffage", "Temperature on the display",
                                                  "Room thermostat", "Eclairage", "Feux",
                                                  "Light bar with push button",
                                                  "Ceiling light on contact"}));

    // Every binding names a selection list of the shipped datas/InOut.xml.
    TListesElement listes;
    ASSERT_TRUE(listes.ChargeListes(ProgramPath("datas\\InOut.xml")));
    // GetAssInOut(1, i) walks the NbEntrees inputs and (0, i) the NbSorties outputs; outputs must
    // name lists of type 2, inputs any other type.
    for (unsigned n = 0; n < liste->NbAsservissements; ++n) {
        auto* a = liste->Find<TPl_Asservissement>("ASSERV_" + std::to_string(n));
        ASSERT_NE(a, nullptr);
        for (int i = 0; i < a->NbEntrees; ++i) {
            const TListe* l = listes.GetListeParId(a->GetAssInOut(1, i)->GetIdListe());
            ASSERT_NE(l, nullptr) << a->Titre;
            EXPECT_NE(l->GetType(), 2) << a->Titre << ": an input binding takes input lists";
        }
        for (int i = 0; i < a->NbSorties; ++i) {
            const TListe* l = listes.GetListeParId(a->GetAssInOut(0, i)->GetIdListe());
            ASSERT_NE(l, nullptr) << a->Titre;
            EXPECT_EQ(l->GetType(), 2) << a->Titre;
        }
        EXPECT_NE(a->Description, "");
    }
}

} // namespace
