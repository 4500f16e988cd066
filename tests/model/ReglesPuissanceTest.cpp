// The power modules' rules: what a module becomes when its frame would load it and copy it
// back, applied without any frame.
#include "FixturesDonnees.h"
#include "Pl_Config.h"
#include "Pl_GestionTon.h"
#include "Pl_ReglesPuissance.h"
#include "Pl_Tonalite.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace {

// Every test starts from the parameter map and the standard tone library loaded in SetUp. The
// rules see both only through contexte_.
class ReglesPuissance : public FixturesDonnees {
protected:
    void SetUp() override
    {
        FixturesDonnees::SetUp();
        // These are ASSERTs in SetUp, so a library that fails to load stops the test before any
        // rule runs.
        ASSERT_TRUE(map_.ChargeParametres(Livre("Parameters.xml")));
        ASSERT_TRUE(tons_.ChargeBibliotheque(Livre("Std_Tones.xml")));
        // The context points at the fixture's own members, which live as long as the test.
        contexte_.parametres = &map_;
        contexte_.tonalites = &tons_;
    }

    // A configuration of `comptes` whose master is `maitre`; answers the first module of `type`.
    TModPui* Construit(std::initializer_list<std::pair<int, unsigned char>> comptes, unsigned char maitre,
                       unsigned char type)
    {
        // Each call builds a new configuration and replaces the one held in cfg_.
        cfg_ = std::make_unique<TConfig_Etendu>(&map_);
        TNbModules nb{};
        // Power supply modules are set to 24 first, and any count in comptes is written after it,
        // so comptes can override it.
        nb[NbMod_Tension] = 24;
        for (auto [i, n] : comptes)
            nb[i] = n;
        // EXPECT rather than ASSERT: gtest's ASSERT macros return void, which this function
        // returning a pointer cannot do.
        EXPECT_TRUE(cfg_->CreeConfiguration(nb, maitre));
        for (int i = 0; i < TArchiHard::NbModules; ++i)
            if (TModPui* m = cfg_->ArchiHard->GetModPui("Modul_" + std::to_string(i)); m != nullptr && m->GetTypeModul() == type)
                return m;
        // With no module of that type, a failure is recorded and nullptr is returned; every caller
        // checks it with ASSERT_NE.
        ADD_FAILURE() << int(type);
        return nullptr;
    }

    // The module's entries as text, to compare two states of it.
    static std::string Etat(const TModPui* m)
    {
        // The text is only compared with another Etat text of the same module. It covers each
        // entry's use and label; each output's use, mode, flash, inverted flash, standby, Chouv
        // and day/night flags and label; the levels of slots 1 to 3; the tones at 8 to 10; and the
        // hardware type.
        std::string r;
        for (int p = 0; p < TModPui::MaxEntrees; ++p)
            if (const TEntreeLogique* e = m->GetEntLog(static_cast<unsigned char>(p)))
                r += "E" + std::to_string(p) + ":" + std::to_string(e->GetUsed()) + e->GetUserLabel() + ";";
        for (int p = 0; p < TModPui::MaxSorties; ++p)
            if (const TSortie* s = m->GetSortie(static_cast<unsigned char>(p)))
                r += "S" + std::to_string(p) + ":" + std::to_string(s->GetUsed()) + std::to_string(s->GetMode())
                     + std::to_string(s->GetCligno()) + std::to_string(s->GetClignoInv())
                     + std::to_string(s->GetMaintVeille()) + std::to_string(s->GetChouv()) + std::to_string(s->GetJN())
                     + s->GetUserLabel() + ";";
        unsigned char j = 0, n = 0;
        for (int k = 1; k <= 3; ++k)
            if (m->GetTonesLevel(k, j, n))
                r += "L" + std::to_string(j) + "/" + std::to_string(n) + ";";
        for (int p = 8; p <= 10; ++p)
            if (const TTonalite* t = m->GetTonalite(static_cast<unsigned char>(p)))
                r += "T" + std::to_string(p) + ":" + std::to_string(t->GetId()) + t->GetNom() + Pas(t) + ";";
        return r + "HW" + std::to_string(m->GetTypeHW());
    }

    // A tone's steps, frequency/time each.
    static std::string Pas(const TTonalite* t)
    {
        // Each step adds " frequency/time"; for example, two steps give " 1234/77 4321/88".
        std::string r;
        for (unsigned char k = 0; k < t->GetNbSeqTonal(); ++k)
            if (const TSeqTonal* q = t->GetSeqTonal(k))
                r += " " + std::to_string(q->GetFreq()) + "/" + std::to_string(q->GetTiming());
        return r;
    }

    // Applies the rules; applying them again changes nothing.
    void Applique(TModPui* m)
    {
        // Tests check the module after the second application; the first one's result is only kept
        // to compare with it.
        AppliqueReglesModule(m, contexte_);
        const std::string une = Etat(m);
        AppliqueReglesModule(m, contexte_);
        EXPECT_EQ(Etat(m), une) << "a second application changed the module";
    }

    TGestionParam map_;
    TPl_BiblioTonalites tons_;
    TContexteRegles contexte_;
    std::unique_ptr<TConfig_Etendu> cfg_;
};

TEST_F(ReglesPuissance, TwoPoleSidesTakeThePlusSideAndItsLabel)
{
    struct Cas {
        bool moins, plus;
        const char* labelPlus;
        bool attendu;
        const char* base;
    };
    // In the three cases, a used minus side alone takes both sides out of use, and a used plus
    // side puts both in use. The plus label's base, "Pompe" from "Pompe (+)" or "" from "ab", is
    // given to both sides with " (-)" and " (+)". The minus side's own "autre (-)" is dropped
    // every time.
    for (Cas c : {Cas{true, false, "Pompe (+)", false, "Pompe"}, Cas{false, true, "Pompe (+)", true, "Pompe"},
                  Cas{true, true, "ab", true, ""}}) {
        SCOPED_TRACE(c.labelPlus + std::to_string(c.moins) + std::to_string(c.plus));
        TModPui* m = Construit({{NbMod_Morwen, 1}}, TypeMorwen, TypeMorwen);
        ASSERT_NE(m, nullptr);
        // On the Morwen, entry 1 is the minus side and entry 2 the plus side.
        TEntreeLogique* moins = m->GetEntLog(1);
        TEntreeLogique* plus = m->GetEntLog(2);
        c.moins ? moins->SetUsed() : moins->ClrUsed();
        c.plus ? plus->SetUsed() : plus->ClrUsed();
        moins->SetUserLabel("autre (-)");
        plus->SetUserLabel(c.labelPlus);
        Applique(m);
        EXPECT_EQ(moins->GetUsed(), c.attendu);
        EXPECT_EQ(plus->GetUsed(), c.attendu);
        EXPECT_EQ(moins->GetUserLabel(), std::string(c.base) + " (-)");
        EXPECT_EQ(plus->GetUserLabel(), std::string(c.base) + " (+)");
    }
}

// An output in a mode its row does not offer goes out of use; on the models with scrolling
// channels an unused output returns to the permanent mode.
TEST_F(ReglesPuissance, AnOutputInAModeItsRowCannotShowGoesOutOfUse)
{
    struct Cas {
        const char* nom;
        unsigned char maitre, type;
        unsigned char position, mode;
        unsigned char used, modeApres;
    };
    // Each case gives output position, starting mode, and expected use and mode. A Brakka is slave
    // when the Velgan is master; position 8 is the Morwen's output 9. A Brakka slave lamp in
    // command mode goes out of use and back to permanent; the Morwen output in scrolling mode goes
    // out of use but stays in ModeDef.
    for (Cas c : {Cas{"Morwen output 9 permanent", TypeMorwen, TypeMorwen, 8, ModePerm, 0, ModePerm},
                  Cas{"Morwen output 9 commanded", TypeMorwen, TypeMorwen, 8, ModeCde, 1, ModeCde},
                  Cas{"Morwen output scrolling", TypeMorwen, TypeMorwen, 1, ModeDef, 0, ModeDef},
                  Cas{"Brakka slave lamp commanded", TypeVelgan, TypeBrakka, 16, ModeCde, 0, ModePerm},
                  Cas{"Brakka slave lamp scrolling", TypeVelgan, TypeBrakka, 16, ModeDef, 1, ModeDef},
                  Cas{"Brakka master lamp commanded", TypeBrakka, TypeBrakka, 16, ModeCde, 1, ModeCde},
                  Cas{"Brakka master lamp permanent", TypeBrakka, TypeBrakka, 16, ModePerm, 0, ModePerm}}) {
        SCOPED_TRACE(c.nom);
        // Every case builds one module of each of the three types; only maitre decides which one
        // is master.
        TModPui* m = Construit({{NbMod_Brakka, 1}, {NbMod_Velgan, 1}, {NbMod_Morwen, 1}}, c.maitre, c.type);
        ASSERT_NE(m, nullptr);
        TSortie* s = m->GetSortie(c.position);
        s->SetUsed();
        s->SetMode(c.mode);
        Applique(m);
        EXPECT_EQ(s->GetUsed(), c.used);
        EXPECT_EQ(s->GetMode(), c.modeApres);
    }
}

TEST_F(ReglesPuissance, ARowWithoutABoxClearsItsFlag)
{
    // Sets every flag an output has, so the checks below show which flags each kind of row clears.
    auto marque = [](TSortie* s) {
        s->SetUsed();
        s->SetMode(ModeCde);
        s->SetCligno(ClignoS1);
        s->SetClignoInv();
        s->SetMaintVeille();
        s->SetChouv();
        s->SetJN();
    };
    // The panel built beside the Halvek sits at Modul_1, which the next lines check before using
    // it.
    TModPui* halvek = Construit({{NbMod_Halvek, 1}, {NbMod_Pmv, 1}}, TypeHalvek, TypeHalvek);
    ASSERT_NE(halvek, nullptr);
    TModPui* panneau = cfg_->ArchiHard->GetModPui("Modul_1");
    ASSERT_NE(panneau, nullptr);
    ASSERT_EQ(panneau->GetTypeModul(), TypePmv);
    for (TSortie* s : {halvek->GetSortie(0), halvek->GetSortie(4), panneau->GetSortie(1)})
        marque(s);
    halvek->GetSortie(6)->SetCligno(7); // no such choice: no flashing
    Applique(halvek);
    Applique(panneau);
    // A full row keeps everything; the PC supply row keeps its standby; the panel's rows
    // have mode and alias only.
    const TSortie* pleine = halvek->GetSortie(0);
    EXPECT_EQ(pleine->GetCligno(), ClignoS1);
    // Inverted flash, standby, Chouv and day/night all stay set on the full row 0.
    EXPECT_EQ(pleine->GetClignoInv() + pleine->GetMaintVeille() + pleine->GetChouv() + pleine->GetJN(), 4);
    const TSortie* pc = halvek->GetSortie(4);
    EXPECT_EQ(pc->GetCligno(), ClignoNo);
    EXPECT_EQ(pc->GetClignoInv() + pc->GetChouv() + pc->GetJN(), 0);
    // On the PC supply row (output 4) only standby survives, and its flash is reset to ClignoNo.
    EXPECT_EQ(pc->GetMaintVeille(), 1);
    const TSortie* p = panneau->GetSortie(1);
    EXPECT_EQ(p->GetUsed(), 1);
    EXPECT_EQ(p->GetCligno() + p->GetClignoInv() + p->GetMaintVeille() + p->GetChouv() + p->GetJN(), 0);
    EXPECT_EQ(halvek->GetSortie(6)->GetCligno(), ClignoNo);
}

TEST_F(ReglesPuissance, TheLiftingPairFollowsItsDownOutput)
{
    TModPui* m = Construit({{NbMod_Morwen, 1}, {NbMod_Velgan, 1}}, TypeMorwen, TypeVelgan);
    ASSERT_NE(m, nullptr);
    // On the Velgan, output 14 is the up side and 15 the down side of the pair.
    TSortie* haut = m->GetSortie(14);
    TSortie* bas = m->GetSortie(15);
    haut->SetUsed();
    haut->SetMode(ModeCde);
    haut->SetChouv();
    bas->ClrUsed();
    bas->SetUserLabel("Bras(-)");
    Applique(m);
    // With the down output unused, the up output goes out of use too and loses its Chouv flag. Its
    // label is rebuilt from the down label: "Bras(-)" gives "Bras(+)".
    EXPECT_EQ(haut->GetUsed() + bas->GetUsed(), 0);
    EXPECT_EQ(haut->GetChouv() + bas->GetChouv(), 0);
    EXPECT_EQ(haut->GetUserLabel(), "Bras(+)");
    EXPECT_EQ(bas->GetUserLabel(), "Bras(-)");
}

// The lamps in the coupling share one day/night flag; the lamps out of it have theirs clear.
// A Brakka's flag is set when any scrolling lamp holds it; a Velgan lamp's box carries it to
// those already loaded.
TEST_F(ReglesPuissance, TheLampsDayNightBoxesGoTogether)
{
    // A mode of 0 here means the lamp is set unused instead of being given a mode.
    struct Lampe {
        unsigned char position, mode;
        bool jn;
    };
    struct Cas {
        const char* nom;
        unsigned char maitre, type;
        std::vector<Lampe> lampes;
        std::string attendu; // JN of each lamp, in order
    };
    for (const Cas& c : std::vector<Cas>{
             {"Brakka: a scrolling lamp's flag reaches the later one", TypeBrakka, TypeBrakka,
              {{16, ModeDef, true}, {17, ModeDef, false}, {18, ModeCde, false}}, "110"},
             {"Brakka: a lamp out of the coupling has its flag clear, and the scrolling lamps keep theirs",
              TypeBrakka, TypeBrakka, {{16, ModeDef, true}, {18, ModeCde, true}}, "10"},
             {"Brakka: a commanded lamp's tick saved on the scrolling lamps before and after it", TypeBrakka,
              TypeBrakka, {{17, ModeDef, true}, {19, ModeDef, true}, {21, ModeDef, true}, {22, ModeCde, true}, {23, ModeDef, true}},
              "11101"},
             {"Brakka: no scrolling lamp holds the flag", TypeBrakka, TypeBrakka,
              {{16, ModeDef, false}, {17, ModeCde, true}, {18, ModeDef, false}}, "000"},
             {"Brakka slave: every lamp scrolls", TypeVelgan, TypeBrakka,
              {{16, ModeDef, false}, {17, ModeDef, true}}, "11"},
             {"Brakka: a later scrolling lamp's flag reaches the earlier", TypeBrakka, TypeBrakka,
              {{16, ModeDef, false}, {17, ModeDef, true}}, "11"},
             {"Velgan: lamps in use share the flag", TypeVelgan, TypeVelgan,
              {{16, ModeCde, true}, {17, ModeDef, false}, {18, 0, true}}, "110"},
         }) {
        SCOPED_TRACE(c.nom);
        // Both a Brakka and a Velgan are built, and maitre decides whether the Brakka is master or
        // slave.
        TModPui* m = Construit({{NbMod_Brakka, 1}, {NbMod_Velgan, 1}}, c.maitre, c.type);
        ASSERT_NE(m, nullptr);
        for (const Lampe& l : c.lampes) {
            TSortie* s = m->GetSortie(l.position);
            if (l.mode == 0) {
                s->ClrUsed();
            } else {
                s->SetUsed();
                s->SetMode(l.mode);
            }
            l.jn ? s->SetJN() : s->ClrJN();
        }
        Applique(m);
        std::string jn;
        for (const Lampe& l : c.lampes)
            jn += m->GetSortie(l.position)->GetJN() == 1 ? '1' : '0';
        EXPECT_EQ(jn, c.attendu);
    }
}

TEST_F(ReglesPuissance, NerithCaseAndToneSlots)
{
    {
        SCOPED_TRACE("resin case: its wired inputs go out of use; a stray case code reads as the profile");
        TModPui* m = Construit({{NbMod_Morwen, 1}, {NbMod_Nerith, 1}}, TypeMorwen, TypeNerith);
        ASSERT_NE(m, nullptr);
        // Hardware type 1 is the resin case; its entries 0 to 2 are set in use so the rules have
        // something to clear.
        m->SetTypeHW(1);
        for (int p : {0, 1, 2})
            m->GetEntLog(static_cast<unsigned char>(p))->SetUsed();
        Applique(m);
        for (int p : {0, 1, 2})
            EXPECT_EQ(m->GetEntLog(static_cast<unsigned char>(p))->GetUsed(), 0) << p;
        // 0xFF is not a case code, so the rules turn it into 0.
        m->SetTypeHW(0xFF);
        Applique(m);
        EXPECT_EQ(m->GetTypeHW(), 0);
    }
    {
        SCOPED_TRACE("slave: slot 2 without slot 1 goes out of use, with the default levels");
        TModPui* m = Construit({{NbMod_Morwen, 1}, {NbMod_Nerith, 1}}, TypeMorwen, TypeNerith);
        ASSERT_NE(m, nullptr);
        // Output 9 is in use but output 8 is not, and the second tone slot holds 2 with levels
        // 9/9.
        m->GetSortie(8)->ClrUsed();
        m->GetSortie(9)->SetUsed();
        m->GetSortie(9)->SetMode(ModeCde);
        m->SetZandorTones(0, 2, 0);
        m->SetTonesLevel(2, 9, 9);
        Applique(m);
        EXPECT_EQ(m->GetSortie(9)->GetUsed(), 0);
        // The 9s prove the getters wrote their results. After the rules, the second tone is 0 and
        // slot 2's levels are the table's default day and night codes.
        unsigned char t1 = 9, t2 = 9, t3 = 9, j = 0, n = 0;
        ASSERT_TRUE(m->GetZandorTones(t1, t2, t3));
        EXPECT_EQ(t2, 0);
        ASSERT_TRUE(m->GetTonesLevel(2, j, n));
        EXPECT_EQ(j, NerithPuissances[NerithIndexJourDefaut].code);
        EXPECT_EQ(n, NerithPuissances[NerithIndexNuitDefaut].code);
    }
    {
        SCOPED_TRACE("master: a tone the library lost takes its output out of use");
        TModPui* m = Construit({{NbMod_Nerith, 1}}, TypeNerith, TypeNerith);
        ASSERT_NE(m, nullptr);
        TSortie* o = m->GetSortie(8);
        o->SetUsed();
        o->SetMode(ModeCde);
        o->SetUserLabel("Sirene");
        // A tone is added only if slot 8 has none; id 200 is then set either way, a tone the
        // library does not have.
        if (m->GetTonalite(8) == nullptr) {
            ASSERT_NE(m->AjouteTonaliteId(8, 200), nullptr);
        }
        m->GetTonalite(8)->SetId(200);
        Applique(m);
        // The lost tone takes its output out of use, back to permanent mode and with an empty
        // label, and the tone itself is removed.
        EXPECT_EQ(o->GetUsed(), 0);
        EXPECT_EQ(o->GetMode(), ModePerm);
        EXPECT_EQ(o->GetUserLabel(), "");
        EXPECT_EQ(m->GetTonalite(8), nullptr);
    }
    {
        SCOPED_TRACE("master: a library tone and the custom tone, with its own steps, stay");
        TModPui* m = Construit({{NbMod_Nerith, 1}}, TypeNerith, TypeNerith);
        ASSERT_NE(m, nullptr);
        for (unsigned char p : {8, 9}) {
            m->GetSortie(p)->SetUsed();
            m->GetSortie(p)->SetMode(ModeCde);
            if (m->GetTonalite(p) == nullptr) {
                ASSERT_NE(m->AjouteTonalite(p), nullptr);
            }
        }
        // Id 2 is a library tone, so after the rules the module's tone 8 must match the library's
        // name and steps.
        m->GetTonalite(8)->SetId(2);
        // The library lists the custom tone too, with steps of its own: the module's stay.
        ASSERT_NE(tons_.GetTonaliteParId(NerithIdPersonnalisee), nullptr);
        // The tone at slot 9 is deleted and replaced by a copy of the library's custom tone. The
        // slot is set after copying.
        ASSERT_TRUE(m->DeleteChild(m->GetTonalite(9)));
        TTonalite* perso = m->AjouteTonalite(9);
        ASSERT_NE(perso, nullptr);
        ASSERT_TRUE(perso->Copie(tons_.GetTonaliteParId(NerithIdPersonnalisee)));
        perso->SetPosition(9);
        // The custom tone has two steps. Both are overwritten with values the library does not
        // have, so the final check shows the module's own steps were kept.
        ASSERT_EQ(perso->GetNbSeqTonal(), 2);
        for (auto [k, f, t] : {std::tuple{0, 1234, 77}, std::tuple{1, 4321, 88}}) {
            perso->GetSeqTonal(static_cast<unsigned char>(k))->SetFreq(f);
            perso->GetSeqTonal(static_cast<unsigned char>(k))->SetTiming(t);
        }
        Applique(m);
        EXPECT_EQ(m->GetSortie(8)->GetUsed() + m->GetSortie(9)->GetUsed(), 2);
        ASSERT_NE(m->GetTonalite(8), nullptr);
        EXPECT_EQ(m->GetTonalite(8)->GetNom(), tons_.GetTonaliteParId(2)->GetNom());
        EXPECT_EQ(Pas(m->GetTonalite(8)), Pas(tons_.GetTonaliteParId(2)));
        ASSERT_NE(m->GetTonalite(9), nullptr);
        EXPECT_EQ(m->GetTonalite(9)->GetId(), NerithIdPersonnalisee);
        EXPECT_EQ(Pas(m->GetTonalite(9)), " 1234/77 4321/88");
    }
}

TEST_F(ReglesPuissance, ABrakkaWithoutRatiosGetsTheMapsDefaults)
{
    TModPui* m = Construit({{NbMod_Brakka, 1}}, TypeBrakka, TypeBrakka);
    ASSERT_NE(m, nullptr);
    unsigned char j = 0, n = 0;
    // Any existing "MPow_JourNuit" child is removed first, so the Brakka really starts without
    // day/night ratios.
    if (m->GetRatioMPower(j, n)) {
        ASSERT_TRUE(m->DeleteChild(m->FindChild("MPow_JourNuit")));
    }
    ASSERT_FALSE(m->GetRatioMPower(j, n));
    Applique(m);
    // The rules recreate the ratios from the map's LED day and night defaults.
    ASSERT_TRUE(m->GetRatioMPower(j, n));
    EXPECT_EQ(j, map_.GetParamOrb("APP_VALEUR_LED_MODE_JOUR")->GetDefaut());
    EXPECT_EQ(n, map_.GetParamOrb("APP_VALEUR_LED_MODE_NUIT")->GetDefaut());
}

} // namespace
