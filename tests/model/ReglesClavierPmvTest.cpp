// The keypad-bus modules' and the message panel's rules: what their pages would make of a
// module, applied to modules as a file or another tool may leave them; a settled module
// settles to itself.
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_ModCde.h"
#include "Pl_ModPui.h"
#include "Pl_ReglesModules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A keypad module of that type with keys at positions 0 to 7, each named by its position.
TModCde* Clavier(TConfig_Etendu& cfg, unsigned char type)
{
    auto* m = Component::Create<TModCde>(cfg.ArchiHard, "Modul_5");
    m->SetTypeModul(type);
    // The module hangs under the configuration's hardware tree; each case builds its own
    // configuration, so modules never carry over between cases.
    m->SetTypeHW(255);
    // Each key's picture is "P" plus its position, so Etat shows which positions the rules
    // cleared, renamed or left alone.
    for (int p = 0; p < 8; ++p)
        CreeTouche({m, p, p, "BP" + std::to_string(p)})->SetImageFile("P" + std::to_string(p));
    return m;
}

// What the keypad rules may touch, in one text.
std::string Etat(const TModCde* m)
{
    std::string e = "hw " + std::to_string(m->GetTypeHW());
    unsigned char retro = 0;
    // "no retro" means the module has no back-light byte at all; the Kesta and Ostrel cases expect
    // that, so the rules must not add one to those types.
    e += m->GetParamQuarnel(retro) ? " retro " + std::to_string(retro) : " no retro";
    // Absent keys are skipped, so a key the rules removed drops out of the text instead of showing
    // an empty picture.
    for (unsigned char p = 0; p < 8; ++p)
        if (const TTouche* t = m->GetTouche(p))
            e += " " + std::to_string(p) + ":" + t->GetImageFile();
    return e;
}

// The key at p must exist; every position 0 to 7 is created by Clavier.
std::string Image(const TModCde* m, unsigned char p) { return m->GetTouche(p)->GetImageFile(); }

TEST(ReglesClavier, EachKeypadSettlesAsItsPageLeavesIt)
{
    // Only the names in reconnus are expected as results: a listed name such as "padB" stays, and
    // anything else becomes the first one, "padA".
    const TPadsQuarnel pads6{.fichiers = {"padA", "", "padB"}, .reconnus = {"padA", "padB"}};
    const TPadsQuarnel pads10{.fichiers = {"num10"}, .reconnus = {"num10"}};
    // Default-built lists are empty, which the "empty pad list" case uses to show that names are
    // then left as they are.
    const TPadsQuarnel aucun;
    struct Cas {
        const char* nom;
        unsigned char type;
        std::function<void(TModCde*, TContexteRegles&)> prepare;
        std::function<void(const TModCde*)> verifie;
    };
    // Each case's prepare edits the module or the context before the rules run, and verifie checks
    // the result of the first application.
    const Cas cas[] = {
        {"a Drenik never mounted is in its housing", TypeDrenik, [](TModCde*, TContexteRegles&) {},
         [](const TModCde* m) { EXPECT_EQ(m->GetTypeHW(), 2); }},
        {"a Drenik in a panel stays there", TypeDrenik, [](TModCde* m, TContexteRegles&) { m->SetTypeHW(3); },
         [](const TModCde* m) { EXPECT_EQ(m->GetTypeHW(), 3); }},
        {"any other mounting is the housing", TypeDrenik, [](TModCde* m, TContexteRegles&) { m->SetTypeHW(0); },
         [](const TModCde* m) { EXPECT_EQ(m->GetTypeHW(), 2); }},
        {"the Quarnel's pad keys but the pads' own hold no picture", TypeQuarnel,
         [](TModCde* m, TContexteRegles&) { m->GetTouche(2)->SetImageFile("000"); },
         [](const TModCde* m) {
             // With no pad lists in the context, positions 0, 3, 6 and 7 keep their pictures and
             // the others are cleared, including key 2's "000". The back-light reads 255 although
             // none was set.
             EXPECT_EQ(Etat(m), "hw 255 retro 255 0:P0 1: 2: 3:P3 4: 5: 6:P6 7:P7");
         }},
        {"a Quarnel without back-light byte gets the lamps' 255", TypeQuarnel, [](TModCde*, TContexteRegles&) {},
         [](const TModCde* m) {
             unsigned char v = 0;
             ASSERT_TRUE(m->GetParamQuarnel(v));
             EXPECT_EQ(v, 255);
         }},
        {"any back-light value but 255 is back-lit", TypeQuarnel,
         [](TModCde* m, TContexteRegles&) { m->SetParamQuarnel(7); },
         [](const TModCde* m) {
             // The start value 9 proves the getter wrote the result: 7 is not 255, so it becomes
             // 0.
             unsigned char v = 9;
             ASSERT_TRUE(m->GetParamQuarnel(v));
             EXPECT_EQ(v, 0);
         }},
        {"a listed pad keeps its name, another takes the first listed", TypeQuarnel,
         [&](TModCde* m, TContexteRegles& c) {
             // The context holds only pointers, so the lists must outlive the rules' application;
             // here they are the test's locals, captured by reference.
             c.pads6 = &pads6;
             c.pads10 = &pads10;
             m->GetTouche(0)->SetImageFile("padB");
             // "ancien" is not recognised for the 10-key pad at position 3, so it takes "num10",
             // the first listed name.
             m->GetTouche(3)->SetImageFile("ancien");
         },
         [](const TModCde* m) {
             EXPECT_EQ(Image(m, 0), "padB");
             EXPECT_EQ(Image(m, 3), "num10");
         }},
        {"a name no listed pad is found by takes the first listed", TypeQuarnel,
         [&](TModCde* m, TContexteRegles& c) {
             c.pads6 = &pads6;
             // An empty name is not a recognised pad, so position 0 takes "padA".
             m->GetTouche(0)->SetImageFile("");
         },
         [](const TModCde* m) {
             EXPECT_EQ(Image(m, 0), "padA");
             EXPECT_EQ(Image(m, 3), "P3") << "no 10-key list: the name stays";
         }},
        {"an empty pad list leaves the names", TypeQuarnel,
         [&](TModCde*, TContexteRegles& c) { c.pads6 = &aucun; },
         [](const TModCde* m) { EXPECT_EQ(Image(m, 0), "P0"); }},
        {"other keypads keep their pictures and mounting", TypeKesta, [](TModCde*, TContexteRegles&) {},
         [](const TModCde* m) { EXPECT_EQ(Etat(m), "hw 255 no retro 0:P0 1:P1 2:P2 3:P3 4:P4 5:P5 6:P6 7:P7"); }},
        {"nor does the Ostrel change", TypeOstrel, [](TModCde*, TContexteRegles&) {},
         [](const TModCde* m) { EXPECT_EQ(Etat(m), "hw 255 no retro 0:P0 1:P1 2:P2 3:P3 4:P4 5:P5 6:P6 7:P7"); }},
    };
    // Every case runs the rules twice and compares the two Etat texts, so any rule that keeps
    // changing a module it has already settled fails here.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The configuration has no parameter map, and the default context below has no pad lists
        // and no parameters.
        TConfig_Etendu cfg(nullptr);
        TModCde* m = Clavier(cfg, c.type);
        TContexteRegles contexte;
        c.prepare(m, contexte);
        AppliqueReglesModule(m, contexte);
        c.verifie(m);
        const std::string regle = Etat(m);
        AppliqueReglesModule(m, contexte);
        EXPECT_EQ(Etat(m), regle) << "applied twice";
    }
}

// A message panel (its power-family rows aside).
struct ReglesPanneau : ::testing::Test {
    TGestionParam parametres;
    TConfig_Etendu cfg{nullptr};
    TModPui* m = nullptr;
    void SetUp() override
    {
        m = Component::Create<TModPui>(cfg.ArchiHard, "Modul_1");
        ASSERT_NE(m, nullptr);
        m->SetTypeModul(TypePmv);
    }
    // The parameter's default is 0x10C, whose low byte 0x0C gives the 12 cards that the panel
    // tests expect ("12/0").
    TContexteRegles AvecParametres()
    {
        // Only the low byte of the default counts.
        parametres.AjouteParamOrb("APP_INFO_NB_CAR_PMV", 0, 1, 0x10C);
        TContexteRegles c;
        c.parametres = &parametres;
        return c;
    }
    std::string Etat() const
    {
        std::string e;
        unsigned char cartes = 0, matrice = 0;
        // The text starts with "cards/matrix", or "no param" when the panel has no such record.
        e += m->GetParamPmv(cartes, matrice) ? std::to_string(cartes) + "/" + std::to_string(matrice) : "no param";
        const TParamPmv* p = m->GetObjetParamPmv();
        // Message numbers 0 to 199 are scanned, and only those present are listed, as
        // number:type|text1|text2|text3. The expected texts stop at 127, so the rules create
        // messages 0 to 127 only.
        for (int i = 0; p != nullptr && i < 200; ++i)
            if (const TMessPmv* mess = p->GetMessPmv(static_cast<unsigned char>(i))) {
                e += " " + std::to_string(i) + ":" + std::to_string(mess->GetType());
                for (unsigned char k = 1; k <= 3; ++k) {
                    std::string t;
                    mess->GetTexte(k, t);
                    e += "|" + t;
                }
            }
        return e;
    }
    // Messages de to a-1 of type 0 with three empty texts; for example, Vides(1, 5) lists messages
    // 1 to 4.
    static std::string Vides(int de, int a)
    {
        std::string e;
        for (int i = de; i < a; ++i)
            e += " " + std::to_string(i) + ":0|||";
        return e;
    }
};

TEST_F(ReglesPanneau, APanelWithoutParametersNorMessagesGetsThemAll)
{
    const TContexteRegles c = AvecParametres();
    AppliqueReglesPanneau(m, c);
    // 128 empty messages, numbered 0 to 127, and a card count of 12 read from the map.
    EXPECT_EQ(Etat(), "12/0" + Vides(0, 128));
    AppliqueReglesPanneau(m, c);
    EXPECT_EQ(Etat(), "12/0" + Vides(0, 128)) << "applied twice";
}

TEST_F(ReglesPanneau, WithoutTheMapsDefaultOneCardStandsIn)
{
    // With an empty context there is no map, so the card count falls back to
    // NbCartesPmvSansParametres.
    AppliqueReglesPanneau(m, TContexteRegles{});
    // The matrix starts at 9 so the check proves the rules wrote 0.
    unsigned char cartes = 0, matrice = 9;
    ASSERT_TRUE(m->GetParamPmv(cartes, matrice));
    EXPECT_EQ(cartes, NbCartesPmvSansParametres);
    EXPECT_EQ(matrice, 0);
}

TEST_F(ReglesPanneau, StoredMessagesAndParametersKeepWhatThePageShows)
{
    // The card count 40 is kept, while the matrix value 7 becomes 0 in the expected text.
    m->SetParamPmv(40, 7);
    TParamPmv* p = m->GetObjetParamPmv();
    p->AjouteMessPmv(0, MessPmvChainage, "A", "B", "C");
    // An unknown type 9 reads back as 0 while all three texts stay, even one too long for a panel.
    p->AjouteMessPmv(5, 9, "way too long for a panel", "", "x");
    p->AjouteMessPmv(127, MessPmvClignotant, "Z", "", "");
    const TContexteRegles c = AvecParametres();
    AppliqueReglesPanneau(m, c);
    // Stored messages keep their numbers and texts; the gaps 1–4 and 6–126 are filled with empty
    // messages.
    const std::string attendu = "40/0 0:2|A|B|C" + Vides(1, 5) + " 5:0|way too long for a panel||x" + Vides(6, 127)
                              + " 127:1|Z||";
    EXPECT_EQ(Etat(), attendu);
    AppliqueReglesPanneau(m, c);
    EXPECT_EQ(Etat(), attendu) << "applied twice";

    // The discontinuous matrix stays.
    m->SetParamPmv(3, 1);
    // Matrix value 1 (the discontinuous matrix) survives the rules, along with a card count of 3.
    AppliqueReglesPanneau(m, c);
    EXPECT_EQ(Etat().substr(0, 4), "3/1 ");
}

} // namespace
