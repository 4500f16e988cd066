// The shipped parameter map against what the device image generators read: every name
// is there, the places of one image do not overlap, and the fixed addresses the link relies
// on hold.
#include "GenereCfgFixture.h"

#include <algorithm>
#include <set>

namespace {

// One half-open byte range of an image, from Debut up to but not including Fin, with Nom kept only
// for the failure messages.
struct Plage {
    std::string Nom;
    int Debut;
    int Fin; // one past the last byte
};

// The places a list of zones takes in its image.
std::vector<Plage> Plages(const TGestionParam& map, const std::vector<GenereCfg::TZone>& zones)
{
    // Zones whose name is not in the map give no range; a zone with Pas 0 gives one range, a zone
    // with a step gives Nombre ranges of Taille bytes each.
    std::vector<Plage> plages;
    for (const auto& z : zones) {
        if (z.Taille < 0)
            continue;
        const TParamOrb* p = map.GetParamOrb(z.Nom);
        if (p == nullptr)
            continue;
        // The single range takes the larger of the zone size and the parameter length: address
        // 0x100, Taille 2, Longueur 4 gives 0x100 to 0x104.
        if (z.Pas == 0) {
            plages.push_back({z.Nom, p->GetAdresse(), p->GetAdresse() + std::max(z.Taille, p->GetLongueur())});
        } else {
            // Repeated zone: with address 0x200, Pas 3, Taille 2, Nombre 2 the ranges are "+0" at
            // 0x200 to 0x202 and "+3" at 0x203 to 0x205.
            for (int k = 0; k < z.Nombre; ++k) {
                const int a = p->GetAdresse() + z.Pas * k;
                plages.push_back({z.Nom + std::string("+") + std::to_string(z.Pas * k), a, a + z.Taille});
            }
        }
    }
    return plages;
}

// Taken by value so the sort leaves the caller's list alone; once sorted by start, each range need
// only be checked against the one before it.
void SansChevauchement(std::vector<Plage> plages, const std::string& image)
{
    std::sort(plages.begin(), plages.end(), [](const Plage& a, const Plage& b) { return a.Debut < b.Debut; });
    for (size_t i = 0; i < plages.size(); ++i) {
        EXPECT_GE(plages[i].Debut, 0) << image << ": " << plages[i].Nom;
        // Every range must stay inside the first 0x10000 bytes of the image.
        EXPECT_LE(plages[i].Fin, 0x10000) << image << ": " << plages[i].Nom;
        if (i > 0) {
            // Fin is one past the end, so two ranges may touch (Fin equal to the next Debut) but
            // not share a byte.
            EXPECT_LE(plages[i - 1].Fin, plages[i].Debut)
                << image << ": " << plages[i - 1].Nom << " runs into " << plages[i].Nom;
        }
    }
}

} // namespace

TEST_F(GenereCfgTest, ShippedMapNamesEverythingTheImagesRead)
{
    using namespace GenereCfg;
    // Each list of names the generators read must be found whole in the shipped map.
    EXPECT_TRUE(NomsAbsents(&map_, ZonesMaitre()).empty());
    EXPECT_TRUE(NomsAbsents(&map_, ZonesMaitreE2prom()).empty());
    EXPECT_TRUE(NomsAbsents(&map_, ZonesClavier()).empty());
    EXPECT_TRUE(ListesAbsentes(&map_, ListesClavier()).empty());
    EXPECT_TRUE(NomsAbsents(&map_, ZonesEsclave()).empty());
    for (const auto* zones : {&ZonesMaitre(), &ZonesClavier(), &ZonesEsclave()}) {
        for (const auto& z : *zones) {
            const TParamOrb* p = map_.GetParamOrb(z.Nom);
            // Zones with no positive size are skipped; a single zone needs Taille bytes of
            // parameter, a stepped zone at least one.
            if (p != nullptr && z.Taille > 0) {
                EXPECT_GE(p->GetLongueur(), z.Pas == 0 ? z.Taille : 1)
                    << z.Nom << " is shorter than what is written there";
            }
        }
    }
    EXPECT_GT(map_.GetNbMessAfficheur(), 0);

    // A whole configuration of every imaged model goes through all three generators with
    // this map, which also catches a name read outside the lists.
    TNbModules nb{};
    nb[NbMod_Tension] = 24;
    nb[NbMod_Brakka] = 1;
    nb[NbMod_Velgan] = 1;
    nb[NbMod_Pmv] = 1;
    nb[NbMod_Quarnel] = 1;
    nb[NbMod_IntAnemo] = 1;
    nb[NbMod_IntChauff] = 1;
    ASSERT_TRUE(cfg_->CreeConfiguration(nb, TypeBrakka));
    std::vector<std::string> gen, user;
    // The loaded models give three images: keypad, slave and master.
    const unsigned char n = cfg_->ListeModulesACharger("QCF", gen, user);
    ASSERT_EQ(n, 3);
    std::array<unsigned char, 7> res{};
    cfg_->CreeFichiersCfg(Dossier(), {"clavier.cfg", "esclave.cfg", "maitre.cfg"}, &map_, 0, res, "QCF");
    // One result of 1 for each of the three named files, and 0 in the four remaining slots.
    EXPECT_EQ(res, (std::array<unsigned char, 7>{1, 1, 1, 0, 0, 0, 0}));
    for (const char* f : {"clavier.cfg", "esclave.cfg", "maitre.cfg"})
        EXPECT_NE(Relit(Chemin(f)), nullptr) << f;
}

TEST_F(GenereCfgTest, ShippedMapPlacesOfOneImageDoNotOverlap)
{
    using namespace GenereCfg;
    SansChevauchement(Plages(map_, ZonesMaitre()), "master");
    SansChevauchement(Plages(map_, ZonesMaitreE2prom()), "master E2PROM");
    SansChevauchement(Plages(map_, ZonesEsclave()), "slave");

    // The keypad image also holds the keypad lists and the display texts, so these are added
    // before the overlap check.
    std::vector<Plage> clavier = Plages(map_, ZonesClavier());
    for (const std::string& n : ListesClavier()) {
        const TParamOrb_2* l = map_.GetParamOrb2(n);
        ASSERT_NE(l, nullptr) << n;
        EXPECT_EQ(l->GetNbOctets(), TailleInfoPmv) << n << " must fill one info place";
        clavier.push_back({n, l->GetAdresse(), l->GetAdresse() + l->GetNbOctets()});
    }
    for (int j = 0; j < map_.GetNbMessAfficheur(); ++j) {
        const TMessAfficheur* m = map_.GetMessAfficheur(j);
        ASSERT_NE(m, nullptr);
        // A display text takes as many bytes as its longest version over the five languages 0 to
        // 4, and that may not pass 16.
        size_t longest = 0;
        for (int langue = 0; langue < 5; ++langue)
            longest = std::max(longest, m->GetTexte(langue).size());
        EXPECT_LE(longest, 16u) << "display text " << j;
        clavier.push_back({"Mess_" + std::to_string(j), m->GetAdresse(), m->GetAdresse() + static_cast<int>(longest)});
    }
    SansChevauchement(clavier, "keypad");
    // The read-back of a keypad sees C000 to FFEF only.
    for (const Plage& p : clavier) {
        EXPECT_GE(p.Debut, 0xC000) << p.Nom;
        EXPECT_LE(p.Fin, 0xFFF0) << p.Nom;
    }
}

TEST_F(GenereCfgTest, ShippedMapFixedPlacesAndMessageKinds)
{
    // The programming and read-back roads take the stream from 1000.
    ASSERT_NE(P("APP_ADRESSE_E2PROM"), nullptr);
    // The stream place runs from 0x1000 to the end of the 0x10000 bytes, so its length must be
    // 0xF000.
    EXPECT_EQ(P("APP_ADRESSE_E2PROM")->GetAdresse(), 0x1000);
    EXPECT_EQ(P("APP_ADRESSE_E2PROM")->GetLongueur(), 0x10000 - 0x1000);

    // The first byte of each message-kind list is its code; a set of four shows that no two of
    // them are the same.
    std::set<unsigned char> premiers;
    for (const char* n : {"APP_Info_msg_fixe", "APP_Info_msg_clign", "APP_Info_msg_defil_1_2",
                          "APP_Info_msg_defil_1_3"}) {
        const TParamOrb_2* l = map_.GetParamOrb2(n);
        ASSERT_NE(l, nullptr) << n;
        ASSERT_GE(l->GetNbOctets(), 1) << n;
        premiers.insert(l->GetOctets()[0]);
    }
    EXPECT_EQ(premiers.size(), 4u) << "the four message kinds need four distinct codes";

    // Maker and user codes come with the data file.
    for (int i = 1; i <= 8; ++i)
        EXPECT_NE(P(("APP_INFO_KORV_MOT_DE_PASSE" + std::to_string(i)).c_str()), nullptr) << i;
    // The maker passwords 1 to 8 and the user passwords 1 to 4 must all be named in the map.
    for (int i = 1; i <= 4; ++i)
        EXPECT_NE(P(("APP_INFO_USER_MOT_DE_PASSE" + std::to_string(i)).c_str()), nullptr) << i;
}
