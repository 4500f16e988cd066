// The master module's device image: its record layouts, the output tables, the limits of
// its tables and what it refuses.
#include "GenereCfgFixture.h"
#include "Pl_Asservissement.h"

#include <functional>

namespace {

// An interlock with the given equations and init equations (integers only, or unbound
// items), owned by the configuration.
TPl_Asservissement* Interlock(TConfig_Etendu& cfg, int n, const std::vector<std::string>& equations,
                              const std::vector<std::string>& inits)
{
    // The component is created as a child of cfg and named ASSERV_n. The interlock tests rely on n
    // being unique per configuration.
    auto* a = Component::Create<TPl_Asservissement>(&cfg, "ASSERV_" + std::to_string(n));
    // Both counts come from the vector sizes before any slot is filled, so every index written
    // below stays under its count.
    a->NbEquations = static_cast<int>(equations.size());
    a->NbInitEquations = static_cast<int>(inits.size());
    for (size_t e = 0; e < equations.size(); ++e)
        a->Equations[e] = std::make_unique<TEquation>(a, nullptr, TEquation::Equation, equations[e]);
    // An empty string leaves its init slot unset. The equations test uses this to build an
    // interlock with no init equation at all.
    for (size_t e = 0; e < inits.size(); ++e)
        if (!inits[e].empty())
            a->InitEquations[e] = std::make_unique<TEquation>(a, nullptr, TEquation::InitEquation, inits[e]);
    return a;
}

} // namespace

// Moving the sequence table to 0x2100 with a default of 0xFF makes its records easy to recognise
// by address in the final scan.
TEST_F(GenereCfgTest, MasterSequenceRecords)
{
    P("APP_DEFILEMENT")->SetAdresse(0x2100);
    P("APP_DEFILEMENT")->SetDefaut(0xFF);
    TModPui* maitre = Pui(0, TypeBrakka);
    TDefilement* d = maitre->AjouteDefilement(8);
    ASSERT_NE(d, nullptr);
    d->AjouteEtape(0, "100000010000000000000000", 5);

    // The file is generated once with one step, then again after a second step. The expected
    // record changes rather than a second record appearing.
    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("un.cfg"), &map_));
    EXPECT_TRUE(Contient(Lignes(Chemin("un.cfg")), "?:042100008100000B4F"));

    d->AjouteEtape(1, "000000001000000000000001", 200);
    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("deux.cfg"), &map_));
    const auto lignes = Lignes(Chemin("deux.cfg"));
    EXPECT_TRUE(Contient(lignes, "?:082100008100000A008001913A"));
    // Nothing else of the six channels: the rest of the table keeps its blank default.
    for (const auto& l : lignes) {
        // Short lines and lines not starting with '?' are skipped, which excludes the '!' end
        // record. Characters 4 and 5 are the address's high byte, so any record from 0x2100 to
        // 0x26FF must be the one expected.
        if (l.size() > 7 && l[0] == '?' && l.substr(4, 2) >= "21" && l.substr(4, 2) <= "26") {
            EXPECT_EQ(l, "?:082100008100000A008001913A");
        }
    }
}

// Each of the 70 steps is accepted by AjouteEtape, but the image keeps only 64. At 4 bytes per
// step, channel 8 fills exactly base to base + 255.
TEST_F(GenereCfgTest, MasterSequenceCutAtSixtyFourSteps)
{
    TModPui* maitre = Pui(0, TypeVelgan);
    TDefilement* d = maitre->AjouteDefilement(8);
    for (int k = 0; k < 70; ++k)
        ASSERT_NE(d->AjouteEtape(k, "111111110000000000000000", 1), nullptr);
    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("m.cfg"), &map_));
    auto h = Relit(Chemin("m.cfg"));
    ASSERT_NE(h, nullptr);
    const int base = A("APP_DEFILEMENT");
    const int defaut = P("APP_DEFILEMENT")->GetDefaut() & 0xFF;
    // Step 62 starts at base + 4 × 62 = base + 248, and its fourth byte carries 0x02. Step 63 at
    // base + 252 is the last slot of the channel.
    EXPECT_EQ(h->ImageProgramme[base + 4 * 62 + 3], 0x02);
    EXPECT_EQ(h->ImageProgramme[base + 4 * 63], 0xFF);
    EXPECT_EQ(h->ImageProgramme[base + 4 * 63 + 3], 0x03) << "the last kept step ends the sequence";
    // Channel 9 starts right after: untouched by the extra steps.
    for (int i = 0; i < 4 * 6; ++i)
        EXPECT_EQ(h->ImageProgramme[base + 256 + i], defaut) << i;
}

// With all five defaults zeroed, every nonzero bit checked below can only come from module 1's
// outputs.
TEST_F(GenereCfgTest, MasterPowerOutputsOfModuleOne)
{
    for (const char* n : {"APP_PERMANENT_CONF", "APP_MASK_PERMANENT_VEILLE", "APP_MASQUE_JOUR_NUIT",
                          "APP_MASQUE_DEFILEMENT", "APP_S_H_POWER_CONF"})
        P(n)->SetDefaut(0);
    Pui(0, TypeBrakka);
    TModPui* m = Pui(1, TypeMorwen);
    TSortie* s0 = Sortie(m, 0);
    s0->SetMode(ModePerm);
    s0->SetMaintVeille();
    TSortie* s1 = Sortie(m, 1);
    s1->SetMode(ModeCde);
    s1->SetJN();
    s1->SetCligno(ClignoS1);
    s1->SetChouv();
    Sortie(m, 16)->SetMode(ModeDef);
    Sortie(m, 24)->SetMode(ModeDef);

    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("m.cfg"), &map_));
    auto h = Relit(Chemin("m.cfg"));
    ASSERT_NE(h, nullptr);
    const auto& img = h->ImageProgramme;
    // Offset 1 is module 1's byte in both tables. Output 0 is permanent and kept on standby, and
    // shows there as 0x80.
    EXPECT_EQ(img[A("APP_PERMANENT_CONF") + 1], 0x80);
    EXPECT_EQ(img[A("APP_MASK_PERMANENT_VEILLE") + 1], 0x80);
    EXPECT_EQ(img[A("APP_MASQUE_JOUR_NUIT") + 1], 0x02);
    // The scrolling mask uses several bytes per module, and module 1's bytes are expected at
    // offsets 3 to 5.
    EXPECT_EQ(img[A("APP_MASQUE_DEFILEMENT") + 3], 0x00);
    EXPECT_EQ(img[A("APP_MASQUE_DEFILEMENT") + 4], 0x80);
    EXPECT_EQ(img[A("APP_MASQUE_DEFILEMENT") + 5], 0x02);
    // Output 1 is commanded: flashing on S1 and open-load check.
    EXPECT_EQ(img[A("APP_S_H_POWER_CONF") + 8 + 1], 0x04 | 0x02 | 0x08);
    // Output 0's byte in the power table stays zero. Its permanent and standby settings go to the
    // two masks above instead.
    EXPECT_EQ(img[A("APP_S_H_POWER_CONF") + 8 + 0], 0x00);
    // Module 0 has no outputs at all; modules 2 to 4 are absent.
    EXPECT_EQ(img[A("APP_PERMANENT_CONF") + 0], 0x00);
    // A present module 1 reads 0x40 in the block list. Absent module 2 keeps the map's default, as
    // module 1 does in the last test, where module 4 reads 0x40.
    EXPECT_EQ(img[A("APP_LISTE_BLOC") + 1], 0x40);
    EXPECT_EQ(img[A("APP_LISTE_BLOC") + 2], P("APP_LISTE_BLOC")->GetDefaut() & 0xFF);
}

// The map defaults are set to distinct values so a byte left untouched can be told from one
// written by the master's outputs.
TEST_F(GenereCfgTest, MasterLampOutputsAndDayNightDefaults)
{
    P("APP_VALEUR_LED_MODE_JOUR")->SetDefaut(0x11);
    P("APP_VALEUR_LED_MODE_NUIT")->SetDefaut(0x22);
    P("APP_S_FEU_CONF_VELGAN")->SetDefaut(0x40);
    TModPui* maitre = Pui(0, TypeBrakka);
    TSortie* s = Sortie(maitre, 23);
    s->SetMode(ModeCde);
    s->SetClignoInv();
    s->SetCligno(ClignoS1);
    s->SetJN();
    Sortie(maitre, 14)->SetChouv();

    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("m.cfg"), &map_));
    auto h = Relit(Chemin("m.cfg"));
    ASSERT_NE(h, nullptr);
    const auto& img = h->ImageProgramme;
    // No day/night lamp power in the module: the map's defaults.
    EXPECT_EQ(img[A("APP_VALEUR_LED_MODE_JOUR")], 0x11);
    EXPECT_EQ(img[A("APP_VALEUR_LED_MODE_NUIT")], 0x22);
    // The lamp table starts at output 16, so output 23 lands at offset 23 − 16 = 7. Its three
    // settings are ORed over the 0x40 default.
    EXPECT_EQ(img[A("APP_S_FEU_CONF_VELGAN") + 7], 0x40 | 0x07);
    // Offsets 8 to 15 stand for outputs 24 to 31. None is configured, so each keeps the bare
    // default.
    for (int p = 24; p < 32; ++p)
        EXPECT_EQ(img[A("APP_S_FEU_CONF_VELGAN") + p - 16], 0x40) << p;
    EXPECT_EQ(img[A("APP_S_LED_CONF_MM_VELGAN")], 1);
    EXPECT_EQ(img[A("APP_S_MOTEUR_CONF_VELGAN_A")], 1);

    // Setting the master's power ratios replaces the two map defaults checked just above.
    maitre->SetRatioMPower(0x55, 0x66);
    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("m2.cfg"), &map_));
    auto h2 = Relit(Chemin("m2.cfg"));
    ASSERT_NE(h2, nullptr);
    EXPECT_EQ(h2->ImageProgramme[A("APP_VALEUR_LED_MODE_JOUR")], 0x55);
    EXPECT_EQ(h2->ImageProgramme[A("APP_VALEUR_LED_MODE_NUIT")], 0x66);
}

TEST_F(GenereCfgTest, MasterToneStepAndDisplaySlotLayouts)
{
    TModPui* maitre = Pui(0, TypeNerith);
    TTonalite* t = maitre->AjouteTonalite(9);
    t->AjouteSeqTonal(0, SignalType1, TraitAffectation, 0x0102, 0x0304);
    t->AjouteSeqTonal(1, SignalType2, TraitIncrement, 0x1234, 0x5678);
    TModCde* clavier = Cde(6, TypeDrenik);
    auto* slot = Component::Create<TMessBlc>(clavier, "MessBlc_1");
    slot->SetNumMess(0x21);
    slot->SetPositionVarIns(0x22);
    slot->SetModuleID(0x23);
    slot->SetPositionID(0x24);
    slot->SetCoefMultiplicateur(0x1125);
    slot->SetCoefResolution(0x2226);
    slot->SetCoefOffset(0x2728);
    slot->SetNbCarAff(0x29);
    slot->SetNbCarApSep(0x2A);
    slot->SetSeparateur(":");

    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("m.cfg"), &map_));
    auto h = Relit(Chemin("m.cfg"));
    ASSERT_NE(h, nullptr);
    const auto& img = h->ImageProgramme;
    // Tone 9 is the second slot; a tone step is processing + 4 x signal (+16 on the last),
    // then its timing, then its frequency.
    const int ton = A("APP_TONALITE_STATE") + 680;
    const std::vector<unsigned char> attendu = {0x00, 0x03, 0x04, 0x01, 0x02,
                                                0x16, 0x56, 0x78, 0x12, 0x34};
    for (size_t i = 0; i < attendu.size(); ++i)
        EXPECT_EQ(img[ton + i], attendu[i]) << i;
    // The coefficients are set as 16-bit values, yet only their low bytes are expected here:
    // 0x1125 gives 0x25, 0x2226 gives 0x26, 0x2728 gives 0x28. The separator is stored as its
    // character.
    const std::vector<unsigned char> slotAttendu = {0x21, 0x22, 0x23, 0x24, 0x25, 0x26,
                                                    0x27, 0x28, 0x29, 0x2A, ':'};
    // The offset equals the length of the 11-byte record checked here.
    const int f1 = A("APP_Tableau_message_scrolling_f1") + 11;
    for (size_t i = 0; i < slotAttendu.size(); ++i)
        EXPECT_EQ(img[f1 + i], slotAttendu[i]) << i;
    // The keypad as module 6 is in the bus list; module 5 is absent.
    EXPECT_EQ(img[A("APP_LISTE_FACADE") + 1], 0x6C);
}

// Two interlocks share one equation table and one table of 16-bit start offsets, one entry per
// equation across both.
TEST_F(GenereCfgTest, MasterInterlockEquations)
{
    Pui(0, TypeBrakka);
    Interlock(*cfg_, 0, {"1;2;3;4;5", "6;7;8"}, {"0;0;0;0;0", "0;0;0"});
    // An unbound output and no init equation: its two places take the known fill, never
    // what the previous equation left in the buffer.
    Interlock(*cfg_, 1, {"Out_0;9;10"}, {""});

    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("m.cfg"), &map_));
    auto h = Relit(Chemin("m.cfg"));
    ASSERT_NE(h, nullptr);
    const auto& img = h->ImageProgramme;
    const int ta = A("APP_Tableau_adresse_start");
    // The starts are cumulative item counts: the first equation at 0, the second after its 5 items
    // at 5, and the next interlock's after 5 + 3 = 8.
    const std::vector<unsigned char> adresses = {0x00, 0x00, 0x00, 0x05, 0x00, 0x08};
    for (size_t i = 0; i < adresses.size(); ++i)
        EXPECT_EQ(img[ta + i], adresses[i]) << i;
    const int te = A("APP_Tableau_equation1");
    // The unbound Out_0 is written as 0xFF 0xFF. Its numeric items 9 and 10 follow it.
    const std::vector<unsigned char> equations = {1, 2, 3, 4, 5, 6, 7, 8, 0xFF, 0xFF, 9, 10};
    for (size_t i = 0; i < equations.size(); ++i)
        EXPECT_EQ(img[te + i], equations[i]) << i;
}

TEST_F(GenereCfgTest, MasterSystemMessagesAndCuts)
{
    Pui(0, TypeBrakka);
    // Each message is created under cfg_->Messages with a number in its name, and that number
    // picks its record in the zone.
    auto mess = [&](int n, const std::string& t) {
        auto* m = Component::Create<TMess>(cfg_->Messages, "Mess_" + std::to_string(n));
        m->SetMessage(t);
    };
    mess(2, "ARRET");
    mess(3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"); // 30 characters
    mess(5, "");

    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("m.cfg"), &map_));
    auto h = Relit(Chemin("m.cfg"));
    ASSERT_NE(h, nullptr);
    const auto& img = h->ImageProgramme;
    const int z = A("APP_Zone_message");
    const int d = P("APP_Zone_message")->GetDefaut() & 0xFF;
    // Records are 26 bytes, a length byte then 25 characters, so message 2 starts at 2 × 26 = 52
    // and message 3 at 78.
    EXPECT_EQ(img[z + 52], 5);
    EXPECT_EQ(std::string(img.begin() + z + 53, img.begin() + z + 58), "ARRET");
    // A short message is padded with spaces, so ARRET's sixth character place holds 0x20.
    EXPECT_EQ(img[z + 58], 0x20);
    // The 30-character message is cut to 25: its length byte says 25 and only A to Y are kept.
    EXPECT_EQ(img[z + 78], 25);
    EXPECT_EQ(std::string(img.begin() + z + 79, img.begin() + z + 104), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    // Record 4 starts at 4 × 26 = 104. With no message 4, its length byte keeps the default while
    // its first character place reads as a space.
    EXPECT_EQ(img[z + 104], d) << "the next record keeps its length byte";
    EXPECT_EQ(img[z + 105], 0x20);
    EXPECT_EQ(img[z + 130], d) << "an empty message leaves its record as filled";
}

TEST_F(GenereCfgTest, MasterNightModeFaultCountersAndStream)
{
    cfg_->Parameters->SetNbReinjection(7);
    cfg_->Parameters->SetTempoVeille(0x1234);
    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("sans.cfg"), &map_));
    auto h = Relit(Chemin("sans.cfg"));
    ASSERT_NE(h, nullptr);
    // With no master night mode set, the period and ratio read 8 and 4. The last test's
    // SetModeNuit replaces both.
    EXPECT_EQ(h->ImageProgramme[A("APP_VALEUR_POWER_PERIOD")], 8);
    EXPECT_EQ(h->ImageProgramme[A("APP_VALEUR_POWER_RATIO")], 4);
    EXPECT_EQ(h->ImageProgramme[A("NBPBCOM")], 7);
    // The 16-bit standby delay 0x1234 is stored high byte first.
    EXPECT_EQ(h->ImageProgramme[A("APP_TEMPO_VEILLE_SYSTEME")], 0x12);
    EXPECT_EQ(h->ImageProgramme[A("APP_TEMPO_VEILLE_SYSTEME") + 1], 0x34);
    // No supply voltage is set here and the flag reads 1. The last test sets "12V" and expects 0.
    EXPECT_EQ(h->ImageProgramme[A("APP_BATTERIE_24V")], 1);
    // Never saved: no stream, the E2PROM part is its end record only.
    EXPECT_EQ(Lignes(Chemin("sans.cfg")).back(), "!:00000001FF");
    EXPECT_EQ(h->NbOctetsConfig, 0);

    // The stream's seven characters, whose own first four digits give its length 7, are expected
    // at offset 0x1000 of the config image.
    cfg_->DataE2prom->SetData("0007ABC");
    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("avec.cfg"), &map_));
    auto h2 = Relit(Chemin("avec.cfg"));
    ASSERT_NE(h2, nullptr);
    EXPECT_EQ(h2->NbOctetsConfig, 7);
    EXPECT_EQ(std::string(h2->ImageConfig.begin() + 0x1000, h2->ImageConfig.begin() + 0x1007), "0007ABC");
}

// Each case spoils one table or one name: the file is refused and whatever was there
// before stays as it was.
TEST_F(GenereCfgTest, MasterRefusesWhatDoesNotFit)
{
    // Each case gets its own freshly loaded map and configuration, so a spoiled table never
    // reaches the fixture's map_.
    struct Cas {
        const char* nom;
        std::function<void(TGestionParam&, TConfig_Etendu&)> prepare;
    };
    const std::vector<Cas> cas = {
        {"equation table too short",
         [](TGestionParam& m, TConfig_Etendu& c) {
             // Five items in a four-byte table.
             m.GetParamOrb("APP_Tableau_equation1")->SetLongueur(4);
             Interlock(c, 0, {"1;2;3;4;5"}, {"0;0;0;0;0"});
         }},
        {"address table too short",
         [](TGestionParam& m, TConfig_Etendu& c) {
             // Two equations need two 16-bit starts, 4 bytes, but the table holds 2.
             m.GetParamOrb("APP_Tableau_adresse_start")->SetLongueur(2);
             Interlock(c, 0, {"1", "2"}, {"0", "0"});
         }},
        {"stream longer than its place",
         [](TGestionParam& m, TConfig_Etendu& c) {
             // The seven-character stream does not fit a place of 6 bytes.
             m.GetParamOrb("APP_ADRESSE_E2PROM")->SetLongueur(6);
             c.DataE2prom->SetData("0007ABC");
         }},
        {"stream running past FFFF",
         [](TGestionParam& m, TConfig_Etendu& c) {
             // Starting at 0xFFFC, seven bytes would end at 0x10002, past the 16-bit address
             // range.
             m.GetParamOrb("APP_ADRESSE_E2PROM")->SetAdresse(0xFFFC);
             c.DataE2prom->SetData("0007ABC");
         }},
        {"system messages past FFFF",
         [](TGestionParam& m, TConfig_Etendu&) { m.GetParamOrb("APP_Zone_message")->SetAdresse(0xFF00); }},
        {"name missing",
         [](TGestionParam& m, TConfig_Etendu&) { m.DeleteChild(m.GetParamOrb("APP_LISTE_BLOC")); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TGestionParam map;
        ASSERT_TRUE(map.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        TConfig_Etendu cfg(&map);
        auto* m = Component::Create<TModPui>(cfg.ArchiHard, "Modul_0");
        m->SetTypeModul(TypeBrakka);
        const std::string chemin = Chemin("ancien.cfg");
        // Writing a known file first shows that a refused generation leaves it byte for byte as it
        // was.
        std::ofstream(chemin, std::ios::binary) << "ancien";
        c.prepare(map, cfg);
        EXPECT_FALSE(cfg.GenereCfgMaitre(chemin, &map));
        EXPECT_EQ(Lit(chemin), "ancien");
    }
    // Without a map nothing is generated, and the file is not even created.
    EXPECT_FALSE(cfg_->GenereCfgMaitre(Chemin("sans-carte.cfg"), nullptr));
    EXPECT_FALSE(std::filesystem::exists(Chemin("sans-carte.cfg")));
}

TEST_F(GenereCfgTest, SavedConfigurationStreamInTheMasterE2prom)
{
    TNbModules nb{};
    nb[NbMod_Tension] = 12;
    nb[NbMod_Brakka] = 1;
    nb[NbMod_Velgan] = 1;
    // Twelve on the voltage entry with one Brakka and one Velgan builds a whole configuration.
    // Saving it as qcf is what fills DataE2prom with the stream.
    ASSERT_TRUE(cfg_->CreeConfiguration(nb, TypeBrakka));
    cfg_->SetDescription("Essai");
    ASSERT_EQ(cfg_->SauveConfigQcf(Chemin("essai.qcf")), 1);
    const std::string flux = cfg_->DataE2prom->GetData();
    ASSERT_GT(flux.size(), 4u);

    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("maitre.cfg"), &map_));
    auto h = Relit(Chemin("maitre.cfg"));
    ASSERT_NE(h, nullptr);
    // The whole saved stream is carried unchanged into the master's config image at 0x1000, with
    // its length in NbOctetsConfig.
    EXPECT_EQ(h->NbOctetsConfig, flux.size());
    const std::string lu(h->ImageConfig.begin() + 0x1000, h->ImageConfig.begin() + 0x1000 + flux.size());
    EXPECT_EQ(lu, flux);
    // The length prefix comes first: four hexadecimal digits of the whole stream's length.
    EXPECT_EQ(std::stoi(lu.substr(0, 4), nullptr, 16), static_cast<int>(flux.size()));
    EXPECT_EQ(lu[4], 'A');
}

TEST_F(GenereCfgTest, MasterInterfacesToneOutputsFlashingAndNightMode)
{
    // One shared default of 0x30 marks every byte the master leaves untouched. APP_PAS_TEMPERATURE
    // then gets its own 0x10 so the heater's ramp shows.
    for (const char* n : {"APP_CFG_LED_TEMPERATURE", "APP_PAS_TEMPERATURE", "APP_TONALITE_1",
                          "APP_TONALITE_2", "APP_TONALITE_3", "APP_PUISSANCE_JOUR_TONALITE",
                          "APP_PUISSANCE_NUIT_TONALITE", "APP_TPS_SIG0_HIGH", "APP_TPS_SIG0_LOW",
                          "APP_TPS_SIG1_HIGH", "APP_TPS_SIG1_LOW"})
        P(n)->SetDefaut(0x30);
    P("APP_PAS_TEMPERATURE")->SetDefaut(0x10);
    P("APP_NB_PULSE_POUR_10_KM_H")->SetDefaut(0x0A);
    TModPui* maitre = Pui(0, TypeNerith);
    maitre->SetModeNuit(0x0C, 0x05);
    // The first signal's high and low times are 0x11 and 0x12, and the second's 0x13 and 0x14.
    // They go to the master's four bytes.
    maitre->SetClignotement(1, 0x11, 0x12, 2, 0x13, 0x14);
    TModPui* m2 = Pui(2, TypeMorwen);
    m2->SetZandorTones(0x41, 0x42, 0x43);
    // Level n goes to offset n − 1 of both tables, its first value by day and its second by night.
    // Only module 2 sets levels, so module 4's later tones leave them alone.
    m2->SetTonesLevel(1, 0x61, 0x62);
    m2->SetTonesLevel(2, 0x51, 0x52);
    m2->SetTonesLevel(3, 0x71, 0x72);
    TModPui* m4 = Pui(4, TypeMorwen);
    m4->SetZandorTones(0x44, 0x45, 0x46); // a later module overwrites an earlier one
    Cde(6, TypeQuarnel)->SetBarGraph();
    auto* chauffage = Component::Create<TModInt>(cfg_->ArchiHard, "ModInt_11");
    chauffage->SetTypeModul(TypeIntChauff);
    for (int i = 0; i < 16; ++i)
        chauffage->Val[i] = static_cast<unsigned char>(0xA0 + i);
    auto* anemo = Component::Create<TModInt>(cfg_->ArchiHard, "ModInt_10");
    anemo->SetTypeModul(TypeIntAnemo);
    anemo->Val[0] = 0x21;
    anemo->Val[1] = 0x22;
    anemo->Val[2] = 0x23;
    auto* ignore = Component::Create<TModInt>(cfg_->ArchiHard, "ModInt_12");
    ignore->SetTypeModul(TypeIntAnemo); // only modules 10 and 11 count
    ignore->Val[0] = 0x99;
    cfg_->SetTensionAlim("12V");

    ASSERT_TRUE(cfg_->GenereCfgMaitre(Chemin("m.cfg"), &map_));
    auto h = Relit(Chemin("m.cfg"));
    ASSERT_NE(h, nullptr);
    const auto& img = h->ImageProgramme;
    EXPECT_EQ(img[A("APP_BATTERIE_24V")], 0);
    // Bar graphs: module 5 absent (default), module 6 with its bar graph.
    EXPECT_EQ(img[A("APP_CFG_LED_TEMPERATURE")], 0x30);
    // The second byte is module 6, whose bar graph reads 1.
    EXPECT_EQ(img[A("APP_CFG_LED_TEMPERATURE") + 1], 1);
    // The heater's sixteen steps replace the default ramp; the anemometer its three bytes.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(img[A("APP_PAS_TEMPERATURE") + i], 0xA0 + i) << i;
    EXPECT_EQ(img[A("APP_NB_PULSE_POUR_10_KM_H")], 0x21);
    EXPECT_EQ(img[A("APP_SEUIL_INIT_VITESSE_MAX_1")], 0x22);
    EXPECT_EQ(img[A("APP_SEUIL_INIT_VITESSE_MAX_2")], 0x23);
    // Sound outputs: the last module with tones wins; levels go to their own place.
    EXPECT_EQ(img[A("APP_TONALITE_1")], 0x44);
    EXPECT_EQ(img[A("APP_TONALITE_2")], 0x45);
    EXPECT_EQ(img[A("APP_TONALITE_3")], 0x46);
    EXPECT_EQ(img[A("APP_PUISSANCE_JOUR_TONALITE") + 0], 0x61);
    EXPECT_EQ(img[A("APP_PUISSANCE_JOUR_TONALITE") + 1], 0x51);
    EXPECT_EQ(img[A("APP_PUISSANCE_NUIT_TONALITE") + 1], 0x52);
    EXPECT_EQ(img[A("APP_PUISSANCE_NUIT_TONALITE") + 2], 0x72);
    // Flashing signals, four bytes per power module: the master's own, defaults for the
    // absent module 1.
    EXPECT_EQ(img[A("APP_TPS_SIG0_LOW")], 0x12);
    EXPECT_EQ(img[A("APP_TPS_SIG0_HIGH")], 0x11);
    EXPECT_EQ(img[A("APP_TPS_SIG1_LOW")], 0x14);
    EXPECT_EQ(img[A("APP_TPS_SIG1_HIGH")], 0x13);
    // Offset 4 is module 1's group of four bytes. That module is absent, so the 0x30 defaults
    // remain.
    EXPECT_EQ(img[A("APP_TPS_SIG0_LOW") + 4], 0x30);
    EXPECT_EQ(img[A("APP_TPS_SIG1_HIGH") + 4], 0x30);
    // SetModeNuit's two values replace the defaults of 8 and 4 seen when no night mode is set.
    EXPECT_EQ(img[A("APP_VALEUR_POWER_PERIOD")], 0x0C);
    EXPECT_EQ(img[A("APP_VALEUR_POWER_RATIO")], 0x05);
    EXPECT_EQ(img[A("APP_LISTE_BLOC") + 1], P("APP_LISTE_BLOC")->GetDefaut() & 0xFF);
    // Module 4, a Morwen, is listed with 0x40 in the block list.
    EXPECT_EQ(img[A("APP_LISTE_BLOC") + 4], 0x40);
}
