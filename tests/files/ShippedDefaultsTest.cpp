// The factory values of the shipped parameter map stay inside the units and ranges of the
// windows and modules that read them, so a new configuration never carries a value its
// own editors would refuse or rewrite, and the device images get codes the modules know.
#include "GenereCfgFixture.h"

#include <set>

namespace {

// The codes of the sound module's power table, from "Min" to "Max".
const std::set<int> kNiveauxTonalite = {5, 7, 9, 11, 13, 15, 18, 20, 22, 24, 28};
// The built-in tones a slave sound module knows.
const std::set<int> kTonalitesStd = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13};

struct Borne {
    const char* Nom;
    int Min;
    int Max;
    int Multiple; // the value must be a whole multiple of this
};

// Night period and the on-times it allows.
bool PaireNuitPermise(int periode, int ton)
{
    switch (periode) {
    case 16: return ton == 4 || ton == 8 || ton == 12;
    case 12: return ton == 4 || ton == 8;
    case 8: return ton == 4;
    default: return false;
    }
}

} // namespace

TEST_F(GenereCfgTest, ShippedDefaultsStayWithinTheirBounds)
{
    const Borne bornes[] = {
        // lamp power by day and by night, in eighths
        {"APP_VALEUR_LED_MODE_JOUR", 1, 8, 1},
        {"APP_VALEUR_LED_MODE_NUIT", 1, 8, 1},
        {"PBRAKKA_VALEUR_LED_MODE_JOUR", 1, 8, 1},
        {"PBRAKKA_VALEUR_LED_MODE_NUIT", 1, 8, 1},
        // standby and stop delays in minutes, forced-stop wait in whole seconds of milliseconds
        {"APP_TEMPO_VEILLE_SYSTEME", 0, 2880, 1},
        {"APP_TEMPO_ARRET_SYSTEME", 0, 2880, 1},
        {"APP_TIMEOUT_LOCK_ARRET", 0, 65000, 1000},
        // flashing signals: counts of time-base ticks
        {"APP_TPS_SIG0_HIGH", 1, 255, 1},
        {"APP_TPS_SIG0_LOW", 1, 255, 1},
        {"APP_TPS_SIG1_HIGH", 1, 255, 1},
        {"APP_TPS_SIG1_LOW", 1, 255, 1},
        {"PBRAKKA_TEMPS_SIGNAL_0_LOW", 1, 255, 1},
        {"PBRAKKA_TEMPS_SIGNAL_0_HIGHT", 1, 255, 1},
        {"PBRAKKA_TEMPS_SIGNAL_1_LOW", 1, 255, 1},
        {"PBRAKKA_TEMPS_SIGNAL_1_HIGHT", 1, 255, 1},
        {"APP_TIMEBASE_SIG0", 1, 0xFFFF, 1},
        {"APP_TIMEBASE_SIG1", 1, 0xFFFF, 1},
        // boards of the message panel
        {"APP_INFO_NB_CAR_PMV", 1, 12, 1},
    };
    for (const Borne& b : bornes) {
        const TParamOrb* p = P(b.Nom);
        ASSERT_NE(p, nullptr) << b.Nom;
        const int v = p->GetDefaut();
        EXPECT_GE(v, b.Min) << b.Nom;
        EXPECT_LE(v, b.Max) << b.Nom;
        EXPECT_EQ(v % b.Multiple, 0) << b.Nom;
    }

    for (const char* n : {"APP_PUISSANCE_JOUR_TONALITE", "APP_PUISSANCE_NUIT_TONALITE"}) {
        ASSERT_NE(P(n), nullptr) << n;
        EXPECT_TRUE(kNiveauxTonalite.count(P(n)->GetDefaut())) << n << " = " << P(n)->GetDefaut();
    }
    for (const char* n : {"APP_TONALITE_1", "APP_TONALITE_2", "APP_TONALITE_3"}) {
        ASSERT_NE(P(n), nullptr) << n;
        EXPECT_TRUE(kTonalitesStd.count(P(n)->GetDefaut())) << n << " = " << P(n)->GetDefaut();
    }
    for (const auto& [periode, ton] : {std::pair{"APP_VALEUR_POWER_PERIOD", "APP_VALEUR_POWER_RATIO"},
                                       std::pair{"PBRAKKA_VALEUR_POWER_PERIOD", "PBRAKKA_VALEUR_POWER_RATIO"}}) {
        ASSERT_NE(P(periode), nullptr);
        ASSERT_NE(P(ton), nullptr);
        EXPECT_TRUE(PaireNuitPermise(P(periode)->GetDefaut(), P(ton)->GetDefaut()))
            << periode << " " << P(periode)->GetDefaut() << ", " << ton << " " << P(ton)->GetDefaut();
    }
    // The back-light of the keypad's lamps is either on (0) or off (255).
    ASSERT_NE(P("APP_INFO_PAVE_NUM_RETRO"), nullptr);
    const int retro = P("APP_INFO_PAVE_NUM_RETRO")->GetDefaut();
    EXPECT_TRUE(retro == 0 || retro == 255) << retro;
}

TEST_F(GenereCfgTest, NewBrakkaVelganNerithImagesCarryLampRatiosAndToneLevels)
{
    TNbModules nb{};
    nb[NbMod_Tension] = 24;
    nb[NbMod_Brakka] = 1;
    nb[NbMod_Velgan] = 1;
    nb[NbMod_Nerith] = 1;
    ASSERT_TRUE(cfg_->CreeConfiguration(nb, TypeBrakka));

    // The model as built, before any image.
    bool vuNerith = false;
    for (int k = 0; k < TArchiHard::NbModPui; ++k) {
        const TModPui* m = cfg_->ArchiHard->GetModPui("Modul_" + std::to_string(k));
        if (m == nullptr)
            continue;
        if (m->GetTypeModul() == TypeBrakka || m->GetTypeModul() == TypeVelgan) {
            unsigned char jour = 0, nuit = 0;
            ASSERT_TRUE(m->GetRatioMPower(jour, nuit)) << k;
            EXPECT_GE(jour, 1) << k;
            EXPECT_LE(jour, 8) << k;
            EXPECT_GE(nuit, 1) << k;
            EXPECT_LE(nuit, 8) << k;
        }
        if (m->GetTypeModul() == TypeNerith) {
            vuNerith = true;
            for (int t = 1; t <= 3; ++t) {
                unsigned char jour = 0, nuit = 0;
                ASSERT_TRUE(m->GetTonesLevel(t, jour, nuit));
                EXPECT_TRUE(kNiveauxTonalite.count(jour)) << "tone " << t << " day " << int(jour);
                EXPECT_TRUE(kNiveauxTonalite.count(nuit)) << "tone " << t << " night " << int(nuit);
            }
        }
    }
    EXPECT_TRUE(vuNerith);

    std::vector<std::string> gen, user;
    const unsigned char n = cfg_->ListeModulesACharger("QCF", gen, user);
    ASSERT_EQ(n, 2); // the Brakka master and the Velgan slave
    std::array<unsigned char, 7> res{};
    cfg_->CreeFichiersCfg(Dossier(), {"a.cfg", "b.cfg"}, &map_, 0, res, "QCF");
    ASSERT_EQ(res[0], 1);
    ASSERT_EQ(res[1], 1);

    int maitres = 0, esclaves = 0;
    for (const char* f : {"a.cfg", "b.cfg"}) {
        auto h = Relit(Chemin(f));
        ASSERT_NE(h, nullptr) << f;
        const auto& img = h->ImageProgramme;
        // The master image holds the tone levels; the slave image its own settings block.
        const bool maitre = gen[f[0] - 'a'] == "Brakka";
        if (maitre) {
            ++maitres;
            for (const char* r : {"APP_VALEUR_LED_MODE_JOUR", "APP_VALEUR_LED_MODE_NUIT"}) {
                EXPECT_GE(img[A(r)], 1) << r;
                EXPECT_LE(img[A(r)], 8) << r;
            }
            for (int t = 0; t < 3; ++t) {
                EXPECT_TRUE(kNiveauxTonalite.count(img[A("APP_PUISSANCE_JOUR_TONALITE") + t])) << t;
                EXPECT_TRUE(kNiveauxTonalite.count(img[A("APP_PUISSANCE_NUIT_TONALITE") + t])) << t;
            }
        } else {
            ++esclaves;
            for (const char* r : {"PBRAKKA_VALEUR_LED_MODE_JOUR", "PBRAKKA_VALEUR_LED_MODE_NUIT"}) {
                EXPECT_GE(img[A(r)], 1) << r;
                EXPECT_LE(img[A(r)], 8) << r;
            }
        }
    }
    EXPECT_EQ(maitres, 1);
    EXPECT_EQ(esclaves, 1);
}
