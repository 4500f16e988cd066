/*
 * Tests how TConfig_Etendu::CreeConfiguration builds the hardware tree from per-model counts and a
 * master choice. It checks which modules appear, their names, bus addresses and children, and
 * which settings they take from the parameter map or fall back to. The fixture loads the shipped
 * Parameters.xml into map_ and builds a root over it. A root takes one build, so tests that build
 * again first replace cfg_. Modules() renders the ArchiHard children as "name:generic@address"
 * strings (no address for interface modules), and Blink gathers the six blink-timing values so
 * that a whole timing compares in one assertion. The last tests check the static catalogue tables
 * and MetEnUsageBornesFixes.
 */
#include "FixturesDonnees.h"
#include "Pl_Config.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// For each of the two signals: the time base, then the on and off times, in the order
// GetClignotement fills them. The defaulted == compares all six.
struct Blink {
    int s0Tb;
    int s0On, s0Off;
    int s1Tb;
    int s1On, s1Off;
    bool operator==(const Blink&) const = default;
};

// Lets gtest print a failing timing as six slash-separated numbers.
std::ostream& operator<<(std::ostream& os, const Blink& b)
{
    return os << b.s0Tb << "/" << b.s0On << "/" << b.s0Off << "/" << b.s1Tb << "/" << b.s1On << "/" << b.s1Off;
}

Blink BlinkDe(const TModPui* m)
{
    int s0Tb = 0, s1Tb = 0;
    // The on and off times come back through unsigned char references and the time bases through
    // int, so each has a local of that type.
    unsigned char a = 0, b = 0, c = 0, d = 0;
    m->GetClignotement(s0Tb, a, b, s1Tb, c, d);
    return {s0Tb, a, b, s1Tb, c, d};
}

// A root built with the shipped parameter map.
class Catalogue : public FixturesDonnees {
protected:
    void SetUp() override
    {
        FixturesDonnees::SetUp();
        // A map that fails to load stops the test here, before any root is built.
        ASSERT_TRUE(map_.ChargeParametres(Livre("Parameters.xml")));
        cfg_ = std::make_unique<TConfig_Etendu>(&map_);
    }

    // A missing parameter records a failure and returns -1. No unsigned char setting can equal -1,
    // so every comparison against it fails too.
    int Defaut(const char* nom) const
    {
        const TParamOrb* p = map_.GetParamOrb(nom);
        EXPECT_NE(p, nullptr) << nom;
        return p != nullptr ? p->GetDefaut() : -1;
    }

    // Power and control modules share the "Modul_n" names and are told apart by type; interface
    // modules are named "ModInt_n".
    TModPui* Pui(int n) const { return cfg_->ArchiHard->GetModPui("Modul_" + std::to_string(n)); }
    TModCde* Cde(int n) const { return cfg_->ArchiHard->GetModCde("Modul_" + std::to_string(n)); }
    TModInt* Int(int n) const { return cfg_->ArchiHard->GetModInt("ModInt_" + std::to_string(n)); }

    // Names of the modules built, in creation order, "name@address".
    std::vector<std::string> Modules() const
    {
        std::vector<std::string> v;
        // Children are listed in creation order, which the expected lists below follow.
        for (Component* c : cfg_->ArchiHard->Children()) {
            if (auto* p = dynamic_cast<TModPui*>(c))
                v.push_back(c->Name() + ":" + p->GetGenericName() + "@" + std::to_string(p->GetAdresseI2C()));
            else if (auto* k = dynamic_cast<TModCde*>(c))
                v.push_back(c->Name() + ":" + k->GetGenericName() + "@" + std::to_string(k->GetAdresseI2C()));
            else if (auto* i = dynamic_cast<TModInt*>(c))
                v.push_back(c->Name() + ":" + i->GetGenericName());
        }
        return v;
    }

    TGestionParam map_;
    std::unique_ptr<TConfig_Etendu> cfg_;
};

TNbModules Compte(unsigned char tension, std::initializer_list<std::pair<int, unsigned char>> comptes)
{
    // Zero-initialised, so every model left out of the list counts 0. The supply voltage travels
    // in the NbMod_Tension slot.
    TNbModules nb{};
    nb[NbMod_Tension] = tension;
    for (auto [i, n] : comptes)
        nb[i] = n;
    return nb;
}

TEST_F(Catalogue, TwoMorwenAndAKestaWithAMorwenMaster)
{
    ASSERT_TRUE(cfg_->CreeConfiguration(Compte(12, {{NbMod_Morwen, 2}, {NbMod_Kesta, 1}}), TypeMorwen));
    EXPECT_EQ(cfg_->GetTensionAlim(), "12V");
    // The power modules take Modul_0 and Modul_1, with _A and _B added when a model appears twice.
    // The control module starts at Modul_5.
    EXPECT_EQ(Modules(), (std::vector<std::string>{"Modul_0:Morwen_A@120", "Modul_1:Morwen_B@122", "Modul_5:Kesta@30"}));

    const TModPui* m0 = Pui(0);
    ASSERT_NE(m0, nullptr);
    EXPECT_EQ(m0->GetTypeModul(), 10);
    EXPECT_EQ(m0->GetIdentifiant(), 0);
    EXPECT_EQ(m0->GetTypeHW(), 255);
    EXPECT_EQ(m0->GetUserName(), "");
    const Blink carte{Defaut("APP_TIMEBASE_SIG0"), Defaut("APP_TPS_SIG0_HIGH"), Defaut("APP_TPS_SIG0_LOW"),
                      Defaut("APP_TIMEBASE_SIG1"), Defaut("APP_TPS_SIG1_HIGH"), Defaut("APP_TPS_SIG1_LOW")};
    // Guards the next check: only if the map's values differ from the model's own does equality
    // show that the master took the map's timing.
    ASSERT_NE(carte, (Blink{8, 52, 82, 8, 250, 250})) << "the shipped map must differ from the Morwen's own values";
    EXPECT_EQ(BlinkDe(m0), carte);
    unsigned char periode = 0, ton = 0;
    m0->GetModeNuit(periode, ton);
    EXPECT_EQ(periode, Defaut("APP_VALEUR_POWER_PERIOD"));
    EXPECT_EQ(ton, Defaut("APP_VALEUR_POWER_RATIO"));

    const TModPui* m1 = Pui(1);
    ASSERT_NE(m1, nullptr);
    EXPECT_EQ(m1->GetIdentifiant(), 1);
    // The second Morwen is not the master and keeps the model's own timing.
    EXPECT_EQ(BlinkDe(m1), (Blink{8, 52, 82, 8, 250, 250}));
    EXPECT_EQ(m1->GetNbEntLog(), 4);
    EXPECT_EQ(m1->GetNbEntAnalog(), 2);
    ASSERT_EQ(m1->GetNbSorties(), 9);
    // All nine outputs start in permanent mode and unused.
    for (int k = 0; k < 9; ++k) {
        const TSortie* s = m1->Find<TSortie>("Sortie_" + std::to_string(k));
        ASSERT_NE(s, nullptr) << k;
        EXPECT_EQ(s->GetMode(), ModePerm) << k;
        EXPECT_EQ(s->GetUsed(), 0) << k;
    }

    const TModCde* k = Cde(5);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetTypeModul(), 1);
    EXPECT_EQ(k->GetIdentifiant(), 5);
    EXPECT_EQ(k->GetTypeHW(), 255);
    EXPECT_EQ(k->GetBarGraph(), 0);
    EXPECT_EQ(k->GetNbTouches(), 7);
    EXPECT_EQ(k->GetNbVoyants(), 8);
    // One control module was asked for, so Modul_6 is absent.
    EXPECT_EQ(cfg_->ArchiHard->FindChild("Modul_6"), nullptr);
}

TEST_F(Catalogue, VelganMasterBesideABrakka)
{
    // Brakka comes first in the counts, but the Velgan master is built first, as Modul_0.
    ASSERT_TRUE(cfg_->CreeConfiguration(Compte(24, {{NbMod_Brakka, 1}, {NbMod_Velgan, 1}}), TypeVelgan));
    EXPECT_EQ(cfg_->GetTensionAlim(), "24V");
    EXPECT_EQ(Modules(), (std::vector<std::string>{"Modul_0:Velgan@54", "Modul_1:Brakka@52"}));

    const TModPui* v = Pui(0);
    ASSERT_EQ(v->GetNbSorties(), 32);
    // GetSortie looks up by position, not by child number: position 14 is the child Sortie_28.
    const TSortie* mont = v->GetSortie(14);
    ASSERT_NE(mont, nullptr);
    EXPECT_EQ(mont->GetGenericLabel(), "Power_Mont");
    EXPECT_EQ(mont->Name(), "Sortie_28");

    const TModPui* b = Pui(1);
    EXPECT_EQ(BlinkDe(b), (Blink{8, 16, 16, 2, 64, 64}));
    unsigned char jour = 0, nuit = 0;
    // The Brakka's lamp ratio comes from the map and is held in an MPow_JourNuit child.
    ASSERT_TRUE(b->GetRatioMPower(jour, nuit));
    EXPECT_NE(b->FindChild("MPow_JourNuit"), nullptr);
    EXPECT_EQ(jour, Defaut("APP_VALEUR_LED_MODE_JOUR"));
    EXPECT_EQ(nuit, Defaut("APP_VALEUR_LED_MODE_NUIT"));
    ASSERT_TRUE(v->GetRatioMPower(jour, nuit)) << "every Velgan gets the lamp ratio, master included";
}

TEST_F(Catalogue, NoMasterChoiceWithInterfaces)
{
    ASSERT_TRUE(cfg_->CreeConfiguration(
        Compte(0, {{NbMod_Halvek, 1}, {NbMod_Cavro, 1}, {NbMod_IntChauff, 3}, {NbMod_IntAnemo, 1}}), PasDeMaitre));
    EXPECT_EQ(cfg_->GetTensionAlim(), "12V");
    EXPECT_EQ(Modules(), (std::vector<std::string>{"Modul_0:Halvek@92", "Modul_1:Cavro@58",
                                                   "ModInt_10:Int_Chauff", "ModInt_11:Int_Anemo"}));
    const TModInt* chauff = Int(10);
    ASSERT_NE(chauff, nullptr);
    EXPECT_EQ(chauff->GetTypeModul(), 30);
    EXPECT_EQ(chauff->GetIdentifiant(), 10);
    EXPECT_EQ(chauff->GetUserName(), "");
    // The first 16 values run from 2 to 17 (k + 2), and the rest are 0.
    for (int k = 0; k < TModInt::NbVal; ++k)
        EXPECT_EQ(chauff->Val[k], k < 16 ? k + 2 : 0) << k;
    const TModInt* anemo = Int(11);
    ASSERT_NE(anemo, nullptr);
    EXPECT_EQ(anemo->GetTypeModul(), 31);
    EXPECT_EQ(anemo->GetIdentifiant(), 11);
    for (int k = 0; k < TModInt::NbVal; ++k)
        EXPECT_EQ(anemo->Val[k], k == 0 ? 24 : k < 3 ? 50 : 0) << k;
    // The Cavro is not module 0 and keeps its model's timing.
    EXPECT_EQ(BlinkDe(Pui(1)), (Blink{8, 52, 82, 2, 250, 250}));
    // Without a master choice, module 0 is still the master and takes the map's timing.
    const Blink carte{Defaut("APP_TIMEBASE_SIG0"), Defaut("APP_TPS_SIG0_HIGH"), Defaut("APP_TPS_SIG0_LOW"),
                      Defaut("APP_TIMEBASE_SIG1"), Defaut("APP_TPS_SIG1_HIGH"), Defaut("APP_TPS_SIG1_LOW")};
    // The map's timing must differ from the Halvek's own values, so that the next check shows
    // module 0 took the map.
    ASSERT_NE(carte, (Blink{1, 255, 255, 100, 125, 125}));
    EXPECT_EQ(BlinkDe(Pui(0)), carte);

    // A message-panel block never gets a blink timing, even as module 0.
    cfg_ = std::make_unique<TConfig_Etendu>(&map_);
    ASSERT_TRUE(cfg_->CreeConfiguration(Compte(12, {{NbMod_Pmv, 1}}), PasDeMaitre));
    ASSERT_EQ(Pui(0)->GetTypeModul(), 18);
    EXPECT_EQ(BlinkDe(Pui(0)), (Blink{0, 0, 0, 0, 0, 0}));
}

TEST_F(Catalogue, BuildOrderAddressesAndNames)
{
    struct Cas {
        TNbModules nb;
        unsigned char maitre;
        std::vector<std::string> attendu;
    };
    // Power modules are numbered from 0, control modules from 5 and interfaces from 10. The order
    // and addresses come from the build rules, not from the order of the counts. Five Morwen yield
    // four, and pairs of Nerith, Cavro and Pmv yield one each. In the last case the Ruvio count
    // yields no module.
    const Cas cas[] = {
        {Compte(12, {{NbMod_Kesta, 1}, {NbMod_Ostrel, 1}}), PasDeMaitre,
         {"Modul_5:Kesta@30", "Modul_6:Ostrel@28"}},
        {Compte(12, {{NbMod_Ostrel, 2}}), PasDeMaitre, {"Modul_5:Ostrel_A@28", "Modul_6:Ostrel_B@30"}},
        {Compte(12, {{NbMod_Quarnel, 1}, {NbMod_Valmo, 1}}), PasDeMaitre, {"Modul_5:Valmo@20", "Modul_6:Quarnel@108"}},
        {Compte(12, {{NbMod_Sorvel, 1}, {NbMod_Drenik, 1}}), PasDeMaitre, {"Modul_5:Drenik@24", "Modul_6:Sorvel@16"}},
        {Compte(12, {{NbMod_Velgan, 1}, {NbMod_Brakka, 1}}), TypeBrakka, {"Modul_0:Brakka@52", "Modul_1:Velgan@54"}},
        {Compte(12, {{NbMod_Velgan, 2}}), PasDeMaitre, {"Modul_0:Velgan_A@52", "Modul_1:Velgan_B@54"}},
        {Compte(12, {{NbMod_Velgan, 1}, {NbMod_Morwen, 1}, {NbMod_Kesta, 1}}), TypeVelgan,
         {"Modul_0:Velgan@52", "Modul_1:Morwen@120", "Modul_5:Kesta@30"}},
        {Compte(12, {{NbMod_Morwen, 5}}), PasDeMaitre,
         {"Modul_0:Morwen_A@120", "Modul_1:Morwen_B@122", "Modul_2:Morwen_C@32", "Modul_3:Morwen_D@34"}},
        {Compte(12, {{NbMod_Nerith, 2}, {NbMod_Cavro, 2}, {NbMod_Pmv, 2}}), PasDeMaitre,
         {"Modul_0:Bloc_Nerith@40", "Modul_1:Cavro@58", "Modul_2:PMV@66"}},
        {Compte(12, {{NbMod_Tessal, 3}, {NbMod_Halvek, 2}}), TypeHalvek,
         {"Modul_0:Halvek_A@92", "Modul_1:Halvek_B@94", "Modul_2:Tessal_A@128", "Modul_3:Tessal_B@130",
          "Modul_4:Tessal_C@132"}},
        {Compte(12, {{NbMod_Morwen, 1}, {NbMod_Halvek, 1}, {NbMod_Nerith, 1}, {NbMod_Brakka, 1}, {NbMod_Cavro, 1}}),
         PasDeMaitre,
         {"Modul_0:Morwen@120", "Modul_1:Halvek@92", "Modul_2:Bloc_Nerith@40", "Modul_3:Brakka@52", "Modul_4:Cavro@58"}},
        {Compte(12, {{NbMod_Ruvio, 1}, {NbMod_IntAnemo, 1}}), TypeMorwen, {"ModInt_10:Int_Anemo"}},
    };
    for (const Cas& c : cas) {
        cfg_ = std::make_unique<TConfig_Etendu>(&map_);
        // The expected list is printed to name the failing case.
        ASSERT_TRUE(cfg_->CreeConfiguration(c.nb, c.maitre)) << ::testing::PrintToString(c.attendu);
        EXPECT_EQ(Modules(), c.attendu);
    }
}

TEST_F(Catalogue, SetsTheBusCannotHoldAreRefusedWhole)
{
    // Each set is more than the bus can hold. It must be refused whole: no module built and no
    // voltage recorded.
    const TNbModules trop[] = {
        Compte(12, {{NbMod_Morwen, 4}, {NbMod_Brakka, 2}}),       // six power modules
        Compte(12, {{NbMod_Tessal, 3}, {NbMod_Halvek, 2}, {NbMod_Pmv, 1}}),
        Compte(12, {{NbMod_Kesta, 1}, {NbMod_Valmo, 1}, {NbMod_Quarnel, 1}}),
        Compte(12, {{NbMod_Sorvel, 3}, {NbMod_Ostrel, 1}}),
    };
    for (const TNbModules& nb : trop) {
        cfg_ = std::make_unique<TConfig_Etendu>(&map_);
        EXPECT_FALSE(cfg_->CreeConfiguration(nb, TypeMorwen));
        EXPECT_EQ(cfg_->ArchiHard->ChildCount(), 0);
        EXPECT_EQ(cfg_->GetTensionAlim(), "");
    }
    // Counts past an instance limit are cut, not refused: eight Morwen count as four.
    cfg_ = std::make_unique<TConfig_Etendu>(&map_);
    // Eight Morwen are cut to four; with the Cavro that makes five modules, and nine Ruvio add
    // none.
    EXPECT_TRUE(cfg_->CreeConfiguration(Compte(12, {{NbMod_Morwen, 8}, {NbMod_Cavro, 1}, {NbMod_Ruvio, 9}}), 0));
    EXPECT_EQ(cfg_->ArchiHard->ChildCount(), 5);

    // A second build into the same root would collide with the first.
    EXPECT_FALSE(cfg_->CreeConfiguration(Compte(12, {{NbMod_Kesta, 1}}), 0));
    EXPECT_EQ(Cde(5), nullptr);
}

TEST_F(Catalogue, SettingsOfNerithAndPanel)
{
    ASSERT_TRUE(cfg_->CreeConfiguration(Compte(12, {{NbMod_Morwen, 1}, {NbMod_Nerith, 1}, {NbMod_Pmv, 1}}), TypeNerith));
    // Nerith as master: levels, no tone numbers.
    const TModPui* n = Pui(0);
    ASSERT_EQ(n->GetTypeModul(), 14);
    unsigned char t1 = 0, t2 = 0, t3 = 0;
    // As master, the Nerith has tone levels but no tone numbers.
    EXPECT_FALSE(n->GetZandorTones(t1, t2, t3));
    for (int t = 1; t <= 3; ++t) {
        unsigned char jour = 0, nuit = 0;
        ASSERT_TRUE(n->GetTonesLevel(t, jour, nuit));
        EXPECT_EQ(jour, Defaut("APP_PUISSANCE_JOUR_TONALITE"));
        EXPECT_EQ(nuit, Defaut("APP_PUISSANCE_NUIT_TONALITE"));
    }
    const TModPui* pmv = Pui(2);
    ASSERT_EQ(pmv->GetTypeModul(), 18);
    EXPECT_EQ(BlinkDe(pmv), (Blink{0, 0, 0, 0, 0, 0}));
    unsigned char cartes = 0, matrice = 0;
    // The panel's card count and matrix type come from the map.
    ASSERT_TRUE(pmv->GetParamPmv(cartes, matrice));
    EXPECT_EQ(cartes, Defaut("APP_INFO_NB_CAR_PMV"));
    EXPECT_EQ(matrice, Defaut("APP_INFO_MATRICE_PMV_TYPE"));

    // A Nerith that is not the master plays the standard tone numbers.
    cfg_ = std::make_unique<TConfig_Etendu>(&map_);
    ASSERT_TRUE(cfg_->CreeConfiguration(Compte(12, {{NbMod_Morwen, 1}, {NbMod_Nerith, 1}}), TypeMorwen));
    // Not the master, the Nerith at Modul_1 gets the map's three tone numbers.
    ASSERT_TRUE(Pui(1)->GetZandorTones(t1, t2, t3));
    EXPECT_EQ(t1, Defaut("APP_TONALITE_1"));
    EXPECT_EQ(t2, Defaut("APP_TONALITE_2"));
    EXPECT_EQ(t3, Defaut("APP_TONALITE_3"));
}

TEST_F(Catalogue, MissingMapParametersLeaveDefinedValues)
{
    // An empty map: every default is missing, and each value still comes out fixed.
    TGestionParam vide;
    // Two builds over the same empty map, each in its own root, must give the same fixed values.
    for (int essai = 0; essai < 2; ++essai) {
        TConfig_Etendu cfg(&vide);
        ASSERT_TRUE(cfg.CreeConfiguration(
            Compte(24, {{NbMod_Brakka, 1}, {NbMod_Nerith, 1}, {NbMod_Pmv, 1}}), TypeBrakka));
        const TModPui* b = cfg.ArchiHard->GetModPui("Modul_0");
        EXPECT_EQ(BlinkDe(b), (Blink{8, 16, 16, 2, 64, 64})) << "master falls back on its model's timing";
        // Preset to 1 so that the 0s expected below show the calls wrote the values.
        unsigned char a = 1, z = 1;
        b->GetModeNuit(a, z);
        EXPECT_EQ(a, 8);
        EXPECT_EQ(z, 4);
        ASSERT_TRUE(b->GetRatioMPower(a, z));
        EXPECT_EQ(a, 0);
        EXPECT_EQ(z, 0);
        const TModPui* n = cfg.ArchiHard->GetModPui("Modul_1");
        unsigned char t1 = 1, t2 = 1, t3 = 1;
        ASSERT_TRUE(n->GetZandorTones(t1, t2, t3));
        EXPECT_EQ(t1 + t2 + t3, 0);
        ASSERT_TRUE(n->GetTonesLevel(2, a, z));
        EXPECT_EQ(a + z, 0);
        const TModPui* pmv = cfg.ArchiHard->GetModPui("Modul_2");
        ASSERT_TRUE(pmv->GetParamPmv(a, z));
        EXPECT_EQ(a + z, 0);
    }
    // Only the night mode's partner missing: both fall back together.
    TGestionParam partiel;
    // Only the period of the night-mode pair is present, with default 20. The result below is
    // still 8 and 4, because without its partner neither value is taken from the map.
    ASSERT_NE(partiel.AjouteParamOrb("APP_VALEUR_POWER_PERIOD", 0, 1, 20), nullptr);
    ASSERT_NE(partiel.AjouteParamOrb("APP_TIMEBASE_SIG0", 255, 255, 3), nullptr);
    TConfig_Etendu cfg(&partiel);
    ASSERT_TRUE(cfg.CreeConfiguration(Compte(12, {{NbMod_Halvek, 1}}), TypeHalvek));
    unsigned char periode = 0, ton = 0;
    cfg.ArchiHard->GetModPui("Modul_0")->GetModeNuit(periode, ton);
    EXPECT_EQ(periode, 8);
    EXPECT_EQ(ton, 4);
    // Blink values fall back one by one: the SIG0 time base, 3, comes from the map, and the other
    // five keep the Halvek's own values.
    EXPECT_EQ(BlinkDe(cfg.ArchiHard->GetModPui("Modul_0")), (Blink{3, 255, 255, 100, 125, 125}));
}

TEST_F(Catalogue, RootWithoutMapStillBuilds)
{
    // With no map at all, the Velgan master uses its model's timing.
    TConfig_Etendu cfg(nullptr);
    ASSERT_TRUE(cfg.CreeConfiguration(Compte(12, {{NbMod_Velgan, 1}}), TypeVelgan));
    EXPECT_EQ(BlinkDe(cfg.ArchiHard->GetModPui("Modul_0")), (Blink{8, 16, 16, 2, 64, 64}));
}

// ---- The tables themselves ----

TEST_F(Catalogue, TablesGiveTheDocumentedConnections)
{
    ASSERT_TRUE(cfg_->CreeConfiguration(
        Compte(12, {{NbMod_Brakka, 1}, {NbMod_Pmv, 1}, {NbMod_Drenik, 1}, {NbMod_Sorvel, 1}}), PasDeMaitre));
    const TModPui* brakka = Pui(0);
    ASSERT_EQ(brakka->GetTypeModul(), 12);
    ASSERT_EQ(brakka->GetNbSorties(), 20);
    // Position 16 is the child Sortie_4, while the child Sortie_12 sits at position 8: lookup by
    // position and lookup by child name give different outputs.
    EXPECT_EQ(brakka->GetSortie(16)->GetGenericLabel(), "M_Pow_1");
    EXPECT_EQ(brakka->GetSortie(16)->Name(), "Sortie_4");
    EXPECT_EQ(brakka->Find<TSortie>("Sortie_12")->GetPosition(), 8);
    EXPECT_EQ(brakka->Find<TSortie>("Sortie_12")->GetGenericLabel(), "Def_1");
    EXPECT_EQ(brakka->GetEntLog(5)->GetGenericLabel(), "BAT>15.6V");

    const TModPui* pmv = Pui(1);
    ASSERT_EQ(pmv->GetNbSorties(), 6);
    // The panel's outputs sit at positions 0 to 4 and 6, so GetSortie(5) gives null.
    const std::pair<int, const char*> sorties[] = {
        {0, " << >> "}, {1, " >> "}, {2, " << "}, {3, "STOP"}, {4, "TEST"}, {6, "PUISS_MAX"}};
    // k follows the child numbers, which run without holes.
    int k = 0;
    for (auto [pos, label] : sorties) {
        const TSortie* s = pmv->Find<TSortie>("Sortie_" + std::to_string(k++));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetPosition(), pos);
        EXPECT_EQ(s->GetGenericLabel(), label);
    }
    EXPECT_EQ(pmv->GetSortie(5), nullptr);

    const TModCde* drenik = Cde(5);
    ASSERT_EQ(drenik->GetTypeModul(), 3);
    // The led at position 0 is the child Led_7: leds are numbered in table order, not by position.
    EXPECT_EQ(drenik->GetVoyant(0)->GetGenericLabel(), "Led_BP8");
    EXPECT_EQ(drenik->GetVoyant(0)->Name(), "Led_7");
    EXPECT_EQ(drenik->Find<TVoyant>("Led_0")->GetPosition(), 12);
    EXPECT_EQ(drenik->GetNbEntAnalog(), 1);
    EXPECT_EQ(drenik->GetTouche(14)->GetGenericLabel(), "LUX");

    const TModCde* sorvel = Cde(6);
    ASSERT_EQ(sorvel->GetTypeModul(), 4);
    // Position 32 has no led and position 19 no key; the Sorvel tables skip them.
    EXPECT_EQ(sorvel->GetVoyant(32), nullptr);
    EXPECT_EQ(sorvel->GetTouche(19), nullptr);
    EXPECT_EQ(sorvel->GetTouche(20)->GetGenericLabel(), "Phone");
    // The counts are 38 and 20, even though the positions reach 38 and 20.
    EXPECT_EQ(sorvel->GetNbVoyants(), 38);
    EXPECT_EQ(sorvel->GetNbTouches(), 20);
}

TEST_F(Catalogue, EveryModelHasItsCountsAndDistinctPositions)
{
    // Each row gives a model's type code, then its counts of logical inputs, analog inputs,
    // outputs, keys and leds.
    struct Attendu { unsigned char type; int entLog, entAnalog, sorties, touches, voyants; };
    const Attendu attendu[] = {
        {10, 4, 2, 9, 0, 0},  {11, 8, 3, 12, 0, 0}, {12, 4, 1, 20, 0, 0}, {13, 7, 1, 32, 0, 0},
        {14, 3, 1, 10, 0, 0}, {15, 3, 1, 7, 0, 0},  {17, 3, 3, 2, 0, 0},   {18, 2, 1, 6, 0, 0},
        {1, 0, 0, 0, 7, 8},   {2, 0, 1, 0, 8, 16},  {3, 0, 1, 0, 13, 23},  {4, 0, 0, 0, 20, 38},
        {5, 0, 0, 0, 27, 37}, {6, 6, 0, 0, 0, 0},
    };
    for (const Attendu& a : attendu) {
        const TTablesModele* t = TablesCatalogue(a.type);
        ASSERT_NE(t, nullptr) << int(a.type);
        EXPECT_EQ(t->EntLog.Nb, a.entLog) << int(a.type);
        EXPECT_EQ(t->EntAnalog.Nb, a.entAnalog) << int(a.type);
        EXPECT_EQ(t->Sorties.Nb, a.sorties) << int(a.type);
        EXPECT_EQ(t->Touches.Nb, a.touches) << int(a.type);
        EXPECT_EQ(t->Voyants.Nb, a.voyants) << int(a.type);
        // Children are found by position: two entries of one table on the same position
        // would hide the second.
        for (const TTableCatalogue* tab : {&t->EntLog, &t->EntAnalog, &t->Sorties, &t->Touches, &t->Voyants})
            for (int i = 0; i < tab->Nb; ++i)
                for (int j = i + 1; j < tab->Nb; ++j)
                    EXPECT_NE(tab->Entrees[i].Position, tab->Entrees[j].Position) << int(a.type) << " " << tab->Entrees[j].GenericLabel;
    }
    // Codes without a table give null.
    for (unsigned char sans : {0, 7, 8, 9, 16, 19, 30, 31, 255})
        EXPECT_EQ(TablesCatalogue(sans), nullptr) << int(sans);
}

// Every connection of every model, place by place: "position=label" in the order of the
// children's numbers. Written out in full because a slip in one label or position
// would go unnoticed anywhere else until a device misbehaves.
TEST_F(Catalogue, EveryModelIsBuiltWithItsWholeTables)
{
    struct Modele {
        int index;
        // Each family is a "position=label" list joined by '|', in child-number order; an empty
        // string means no children.
        const char* familles[5]; // EntLog, EntAnalog, Sortie, Touche, Led
    };
    const Modele modeles[] = {
    {NbMod_Morwen, {
        /* EntLog */ "0=EntLog_1-|1=EntLog_2-|2=EntLog_2+|3=EntBatOk",
        /* EntAnalog */ "0=Mes_Batt|1=Cpt_EntLog_2",
        /* Sortie */ "0=Power_1|1=Power_2|2=Power_3|3=Power_4|4=Power_5|5=Power_6|6=CO_1|7=CO_2|8=CO_3",
        /* Touche */ "",
        /* Led */ "",
    }},
    {NbMod_Tessal, {
        /* EntLog */ "0=EntLog_1-|1=EntLog_1+|2=EntLog_2-|3=EntLog_2+|4=EntLog_3-|5=EntLog_3+"
                      "|6=EntLog_4-|7=EntLog_4+",
        /* EntAnalog */ "0=Batt_Int|1=Batt_Ext|2=Temp",
        /* Sortie */ "0=Power_1|1=Power_2|2=Power_3|3=Power_4|4=Power_5|5=Power_6|6=Power_7|7=Power_8"
                      "|8=CO_1|9=Sens_Power_5|10=JN|11=Sens_CO_1",
        /* Touche */ "",
        /* Led */ "",
    }},
    {NbMod_Brakka, {
        /* EntLog */ "0=EntLux|4=BAT>10.6|5=BAT>15.6V|6=BAT>22.4V",
        /* EntAnalog */ "0=Mes_Batt",
        /* Sortie */ "0=Power_1|1=Power_2|2=Power_3|3=Power_4|16=M_Pow_1|17=M_Pow_2|18=M_Pow_3"
                      "|19=M_Pow_4|20=M_Pow_5|21=M_Pow_6|22=M_Pow_7|23=M_Pow_8|8=Def_1|9=Def_2|10=Def_3"
                      "|11=Def_4|12=Def_5|13=Def_6|24=CO_1|25=CO_2",
        /* Touche */ "",
        /* Led */ "",
    }},
    {NbMod_Velgan, {
        /* EntLog */ "0=EntLux|1=EntAru|2=EntCaptH|3=EntCaptB|4=BAT>10.6|5=BAT>15.6|6=BAT>20.4",
        /* EntAnalog */ "0=Mes_Batt",
        /* Sortie */ "0=Power_1|1=Power_2|2=Power_3|3=Power_4|4=Power_5|5=Power_6|6=Power_7|7=Power_8"
                      "|16=M_Pow_1|17=M_Pow_2|18=M_Pow_3|19=M_Pow_4|20=M_Pow_5|21=M_Pow_6|22=M_Pow_7"
                      "|23=M_Pow_8|26=M_Pow_9|27=M_Pow_10|28=M_Pow_11|29=M_Pow_12|30=M_Pow_13"
                      "|31=M_Pow_14|8=Def_1|9=Def_2|10=Def_3|11=Def_4|12=Def_5|13=Def_6|14=Power_Mont"
                      "|15=Power_Desc|24=CO_1|25=CO_2",
        /* Touche */ "",
        /* Led */ "",
    }},
    {NbMod_Nerith, {
        /* EntLog */ "0=EntLog_1-|1=EntLog_1+|2=EntLog_2-",
        /* EntAnalog */ "0=Mes_Batt",
        /* Sortie */ "0=Power_1|1=Power_2|2=Power_3|3=Power_4|4=JN|8=Siren_1|9=Siren_2|10=Siren_3"
                      "|6=Lect_Enr|7=Play",
        /* Touche */ "",
        /* Led */ "",
    }},
    {NbMod_Halvek, {
        /* EntLog */ "0=EntLog_1-|1=EntLog_2-|2=EntLog_2+",
        /* EntAnalog */ "0=Mes_Batt",
        /* Sortie */ "0=Power_1|1=Power_2|2=Power_3|3=Power_4|4=Power_5|5=Power_6|6=CO_1",
        /* Touche */ "",
        /* Led */ "",
    }},
    {NbMod_Cavro, {
        /* EntLog */ "0=+APC|1=TemCharge|2=FreinMain",
        /* EntAnalog */ "0=Mes_Batt|1=Temp_1|2=Temp_2",
        /* Sortie */ "0=AntiVol|1=AntiDem",
        /* Touche */ "",
        /* Led */ "",
    }},
    {NbMod_Pmv, {
        /* EntLog */ "0=PMV_Default|1=EntLux",
        /* EntAnalog */ "0=Batt_Int",
        /* Sortie */ "0= << >> |1= >> |2= << |3=STOP|4=TEST|6=PUISS_MAX",
        /* Touche */ "",
        /* Led */ "",
    }},
    {NbMod_Kesta, {
        /* EntLog */ "",
        /* EntAnalog */ "",
        /* Sortie */ "",
        /* Touche */ "0=BP3|1=BP6|2=BP2|3=BP5|4=BP1|5=BP4|6=LUX",
        /* Led */ "0=Led_BP3|1=Led_BP6|2=Led_BP2|3=Led_BP5|4=Led_BP1|5=Led_BP4|6=BackLight"
                      "|7=Led_Defaut",
    }},
    {NbMod_Valmo, {
        /* EntLog */ "",
        /* EntAnalog */ "0=Temp",
        /* Sortie */ "",
        /* Touche */ "0=BP4|1=BP8|2=BP3|3=BP7|4=BP2|5=BP6|6=BP1|7=BP5",
        /* Led */ "0=Led_BP4|1=Led_BP8|2=Led_BP3|3=Led_BP7|4=Led_BP2|5=Led_BP6|6=Led_BP1|7=Led_BP5"
                      "|8=Led_0|9=Led_1|10=Led_2|11=Led_3|12=Led_4|13=Led_5|14=Led_6|15=Led_7",
    }},
    {NbMod_Drenik, {
        /* EntLog */ "",
        /* EntAnalog */ "0=Temp",
        /* Sortie */ "",
        /* Touche */ "0=BP1|1=BP2|2=BP3|3=BP4|4=BP5|5=BP6|6=BP7|7=BP8|8=BP9|9=BP10|10=BP11|11=BP12"
                      "|14=LUX",
        /* Led */ "12=Led_BP1|13=Led_BP2|14=Led_BP3|15=Led_BP4|9=Led_BP5|5=Led_BP6|8=Led_BP7"
                      "|0=Led_BP8|10=Led_BP9|11=Led_BP10|23=Led_BP11|22=Led_1|21=Led_2|20=Led_3"
                      "|19=Led_4|18=Led_5|1=Led_6|2=Led_7|3=Led_8|4=Led_9|16=Led_10|17=Led_11"
                      "|7=BackLight",
    }},
    {NbMod_Sorvel, {
        /* EntLog */ "",
        /* EntAnalog */ "",
        /* Sortie */ "",
        /* Touche */ "0=BP1|1=BP2|2=BP3|3=BP4|4=BP5|5=BP6|6=BP7|7=BP8|8=BP9|9=BP10|10=BP11|11=BP12"
                      "|12=BP13|13=BP14|14=BP15|15=BP16|16=BP17|17=BP18|18=LUX|20=Phone",
        /* Led */ "0=Led_BP1|1=Led_BP2|2=Led_BP3|3=Led_BP4|4=Led_BP5|5=Led_BP6|6=Led_BP7|7=Led_BP8"
                      "|8=Led_BP9|9=Led_BP10|10=Led_BP11|11=Led_BP12|12=Led_BP13|13=Led_BP14"
                      "|14=Led_BP15|15=Led_BP16|16=Led_BP17|17=Led_BP18|18=Led_1|19=Led_2|20=Led_3"
                      "|21=Led_x-----|22=Led_-x----|23=Led_--x---|24=Led_---x--|25=Led_----x-"
                      "|26=Led_-----x|27=Led_<--x-|28=Led_-x-->|29=Led_<-xx->|30=Led_xxxxxx"
                      "|31=Led_x----x|33=Led_-xxxxx|34=Led_x-xxxx|35=Led_xx-xxx|36=Led_xxx-xx"
                      "|37=Led_xxxx-x|38=Led_xxxxx-",
    }},
    {NbMod_Quarnel, {
        /* EntLog */ "",
        /* EntAnalog */ "",
        /* Sortie */ "",
        /* Touche */ "0=BP1|1=BP2|2=BP3|3=BP4|4=BP5|5=BP6|6=BP7|7=BP8|8=BP9|9=BP10|10=BP11|11=BP12"
                      "|12=BP13|13=BP14|14=BP15|15=BP16|16=BP17|17=BP18|18=BP19|19=BP20|20=BP21|21=BP22"
                      "|22=BP23|23=BP24|24=BP25|25=BP26|26=LUX",
        /* Led */ "4=Led_BP5|5=Led_BP6|31=Led_6|32=Led_7|6=Led_BP7|7=Led_BP8|8=Led_BP9|9=Led_BP10"
                      "|10=Led_BP11|33=Led_8|34=Led_9|11=Led_BP12|12=Led_BP13|13=Led_BP14|14=Led_BP15"
                      "|15=Led_BP16|35=Led_10|36=Led_11|16=Led_BP17|17=Led_BP18|18=Led_BP19|19=Led_BP20"
                      "|20=Led_BP21|37=Led_12|38=Led_13|21=Led_BP22|22=Led_BP23|23=Led_BP24|24=Led_BP25"
                      "|25=Led_BP26|39=Led_14|40=Led_15|26=Led_1|27=Led_2|28=Led_3|29=Led_4|30=Led_5",
    }},
    {NbMod_Ostrel, {
        /* EntLog */ "0=Input_1|1=Input_2|2=Input_3|3=Input_4|4=Input_5|5=Input_6",
        /* EntAnalog */ "",
        /* Sortie */ "",
        /* Touche */ "",
        /* Led */ "",
    }},
    };
    const char* const prefixes[5] = {"EntLog_", "EntAnalog_", "Sortie_", "Touche_", "Led_"};
    for (const Modele& m : modeles) {
        cfg_ = std::make_unique<TConfig_Etendu>(&map_);
        ASSERT_TRUE(cfg_->CreeConfiguration(Compte(12, {{m.index, 1}}), PasDeMaitre));
        // Models from NbMod_Kesta on are control modules and are built at Modul_5; the others are
        // power modules and are built at Modul_0.
        const Component* module = m.index >= NbMod_Kesta ? static_cast<const Component*>(Cde(5))
                                                         : static_cast<const Component*>(Pui(0));
        ASSERT_NE(module, nullptr) << m.index;
        for (int f = 0; f < 5; ++f) {
            std::string lu;
            int suivant = 0;
            // Scans child numbers 0 to 63 and skips those not present. A number reached after a
            // skipped one is marked "(gap)", so any hole makes the string differ from the expected
            // one.
            for (int k = 0; k < 64; ++k) {
                const Component* c = module->FindChild(prefixes[f] + std::to_string(k));
                if (c == nullptr)
                    continue;
                int position = -1;
                std::string label;
                if (auto* x = dynamic_cast<const TEntreeLogique*>(c)) {
                    position = x->GetPosition();
                    label = x->GetGenericLabel();
                } else if (auto* x = dynamic_cast<const TEntreeAnalog*>(c)) {
                    position = x->GetPosition();
                    label = x->GetGenericLabel();
                } else if (auto* x = dynamic_cast<const TSortie*>(c)) {
                    position = x->GetPosition();
                    label = x->GetGenericLabel();
                } else if (auto* x = dynamic_cast<const TTouche*>(c)) {
                    position = x->GetPosition();
                    label = x->GetGenericLabel();
                } else if (auto* x = dynamic_cast<const TVoyant*>(c)) {
                    position = x->GetPosition();
                    label = x->GetGenericLabel();
                }
                if (!lu.empty())
                    lu += "|";
                if (k != suivant)
                    lu += "(gap)";   // numbers follow the places without holes
                suivant = k + 1;
                lu += std::to_string(position) + "=" + label;
            }
            // The whole family is compared as one string, so a single wrong label or position
            // shows the model and prefix.
            EXPECT_EQ(lu, m.familles[f]) << "model index " << m.index << ", " << prefixes[f];
        }
    }
}

} // namespace

// The entries a model always uses though no row shows them are put back in use, on every
// power module of those models, and nothing else changes.
TEST_F(Catalogue, TheEntriesAModelAlwaysUsesArePutInUse)
{
    // One module each of five power models. The 24 V supply and the Morwen master decide only the
    // build order.
    ASSERT_TRUE(cfg_->CreeConfiguration(
        Compte(24, {{NbMod_Morwen, 1}, {NbMod_Brakka, 1}, {NbMod_Velgan, 1}, {NbMod_Nerith, 1}, {NbMod_Pmv, 1}}),
        TypeMorwen));
    // Clears every used mark and resets every output to permanent mode, so that only
    // MetEnUsageBornesFixes can set what is checked below.
    for (int n = 0; n < 5; ++n) {
        TModPui* m = Pui(n);
        ASSERT_NE(m, nullptr) << n;
        for (int p = 0; p < TModPui::MaxEntrees; ++p)
            if (TEntreeLogique* e = m->GetEntLog(static_cast<unsigned char>(p)))
                e->ClrUsed();
        for (int p = 0; p < TModPui::MaxSorties; ++p)
            if (TSortie* s = m->GetSortie(static_cast<unsigned char>(p))) {
                s->ClrUsed();
                s->SetMode(ModePerm);
            }
    }
    for (int n = 0; n < 5; ++n)
        Pui(n)->MetEnUsageBornesFixes();
    for (int n = 0; n < 5; ++n) {
        const TModPui* m = Pui(n);
        SCOPED_TRACE(m->GetGenericName());
        // On the Brakka and the Velgan, inputs 4 to 6, the battery thresholds in their tables,
        // must be put in use.
        const bool batterie = m->GetTypeModul() == TypeBrakka || m->GetTypeModul() == TypeVelgan;
        const bool sirene = m->GetTypeModul() == TypeNerith;
        for (int p = 0; p < TModPui::MaxEntrees; ++p)
            if (const TEntreeLogique* e = m->GetEntLog(static_cast<unsigned char>(p))) {
                EXPECT_EQ(e->GetUsed(), batterie && p >= 4 && p <= 6 ? 1 : 0) << "input " << p;
            }
        for (int p = 0; p < TModPui::MaxSorties; ++p)
            if (const TSortie* s = m->GetSortie(static_cast<unsigned char>(p))) {
                // The Nerith's outputs at positions 4 and 6 and the panel's output at position 3
                // are the fixed ones. They become used and switch to command mode, while every
                // other output stays unused and permanent.
                const bool fixe = (sirene && (p == 4 || p == 6)) || (m->GetTypeModul() == TypePmv && p == 3);
                EXPECT_EQ(s->GetUsed(), fixe ? 1 : 0) << "output " << p;
                EXPECT_EQ(s->GetMode(), fixe ? ModeCde : ModePerm) << "output " << p;
            }
    }
}
