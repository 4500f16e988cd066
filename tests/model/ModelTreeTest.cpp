// Configuration tree: families, finding rules, byte setters and refused name clashes.
#include "Pl_Config.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Creates a power module under ArchiHard named "Modul_<n>"; returns null if that name is taken by
// any module.
TModPui* NewModPui(TConfig_Etendu& cfg, int n)
{
    return Component::Create<TModPui>(cfg.ArchiHard, "Modul_" + std::to_string(n));
}

// Same for a keypad; power modules and keypads share the Modul_ name space.
TModCde* NewModCde(TConfig_Etendu& cfg, int n)
{
    return Component::Create<TModCde>(cfg.ArchiHard, "Modul_" + std::to_string(n));
}

} // namespace

TEST(ConfigRoot, BuildsItsPartsAndOnlyKeepsParametersWithAMap)
{
    // Built without a map, so Parameters stays null while the other four parts are always created.
    TConfig_Etendu sans(nullptr);
    EXPECT_EQ(sans.Parameters, nullptr);
    ASSERT_NE(sans.InfoGene, nullptr);
    ASSERT_NE(sans.ArchiHard, nullptr);
    ASSERT_NE(sans.Messages, nullptr);
    ASSERT_NE(sans.DataE2prom, nullptr);
    // A fresh root has date 0.0 and an empty supply voltage.
    EXPECT_EQ(sans.GetDate(), 0.0);
    EXPECT_EQ(sans.GetTensionAlim(), "");

    TGestionParam map;
    TConfig_Etendu avec(&map);
    ASSERT_NE(avec.Parameters, nullptr);
    EXPECT_EQ(avec.Parameters->GetGestionParam(), &map);
    // The strings start as "x" so the check proves GetUserPass overwrites all four with empty
    // defaults.
    std::string p1 = "x", p2 = "x", p3 = "x", p4 = "x";
    avec.Parameters->GetUserPass(p1, p2, p3, p4);
    EXPECT_EQ(p1 + p2 + p3 + p4, "");

    // The root setters write through to InfoGene and ArchiHard, as the reads below show.
    avec.SetDescription("Ligne 4");
    avec.SetGenerateur("123456");
    avec.SetDate(46000.5);
    avec.SetTensionAlim("24V");
    EXPECT_EQ(avec.InfoGene->GetDescription(), "Ligne 4");
    EXPECT_EQ(avec.GetGenerateur(), "123456");
    EXPECT_EQ(avec.GetDate(), 46000.5);
    EXPECT_EQ(avec.ArchiHard->GetTensionAlim(), "24V");
}

TEST(ConfigRoot, NameClashIsRefusedWithoutException)
{
    TConfig_Etendu cfg(nullptr);
    TModPui* m = NewModPui(cfg, 0);
    ASSERT_NE(m, nullptr);
    TSortie* a = nullptr;
    TSortie* b = nullptr;
    EXPECT_NO_THROW(a = Component::Create<TSortie>(m, "Sortie_3"));
    // Component names are compared without regard to letter case, so "SORTIE_3" clashes with
    // "Sortie_3"; Create returns null without throwing.
    EXPECT_NO_THROW(b = Component::Create<TSortie>(m, "SORTIE_3"));
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(m->GetNbSorties(), 1);

    // The catalogue's creation operations and the adders report a taken name too.
    EXPECT_EQ(CreeSortie({m, 3, 7, "S"}), nullptr);
    EXPECT_EQ(m->GetSortie(7), nullptr);
    ASSERT_NE(m->AjouteDefilement(4), nullptr);
    EXPECT_EQ(m->AjouteDefilement(4), nullptr);
    ASSERT_NE(m->AjouteTonaliteId(2, 9), nullptr);
    EXPECT_EQ(m->AjouteTonalite(2), nullptr);
    EXPECT_EQ(m->GetTonalite(2)->GetId(), 9) << "first tone untouched";
    // "Modul_0" is taken by a power module, so neither kind can be created under that name.
    EXPECT_EQ(NewModPui(cfg, 0), nullptr);
    EXPECT_EQ(NewModCde(cfg, 0), nullptr);
    // Counts m's children first, so the keypad work below can be shown to leave m unchanged.
    const int enfants = m->ChildCount();
    TModCde* k = NewModCde(cfg, 5);
    ASSERT_NE(k, nullptr);
    ASSERT_NE(CreeTouche({k, 1, 1, "BP1"}), nullptr);
    // Index 1 names the key Touche_1 whatever its position, so the second key is refused and BP1
    // stays.
    EXPECT_EQ(CreeTouche({k, 1, 2, "BP2"}), nullptr);
    EXPECT_EQ(k->GetTouche(1)->GetGenericLabel(), "BP1");
    EXPECT_EQ(m->ChildCount(), enfants);
}

TEST(ArchiHard, FindsModulesByNameAndClass)
{
    TConfig_Etendu cfg(nullptr);
    TModPui* p = NewModPui(cfg, 0);
    TModCde* c = NewModCde(cfg, 5);
    auto* i = Component::Create<TModInt>(cfg.ArchiHard, "ModInt_10");
    // Name lookups ignore letter case but also check the class, so a keypad name gives null from
    // GetModPui and the reverse.
    EXPECT_EQ(cfg.ArchiHard->GetModPui("modul_0"), p);
    EXPECT_EQ(cfg.ArchiHard->GetModCde("Modul_5"), c);
    EXPECT_EQ(cfg.ArchiHard->GetModPui("Modul_5"), nullptr);
    EXPECT_EQ(cfg.ArchiHard->GetModCde("Modul_0"), nullptr);
    EXPECT_EQ(cfg.ArchiHard->GetModInt("ModInt_10"), i);
    EXPECT_EQ(cfg.ArchiHard->GetModInt("Modul_0"), nullptr);
    EXPECT_EQ(cfg.ArchiHard->GetModPui("Modul_1"), nullptr);
}

TEST(ArchiHard, GetModulesTypeProbesPowerThenKeypadSlots)
{
    TConfig_Etendu cfg(nullptr);
    // Type 12 on power modules 0 and 3 and on keypad 5; type 1 on power module 1 and keypad 6.
    NewModPui(cfg, 0)->SetTypeModul(12);
    NewModPui(cfg, 3)->SetTypeModul(12);
    NewModPui(cfg, 1)->SetTypeModul(1);
    NewModCde(cfg, 6)->SetTypeModul(1);
    NewModCde(cfg, 5)->SetTypeModul(12);
    // Out of the probed ranges: a keypad at 2, a power module at 6 is impossible by name,
    // so put a keypad where only power modules are looked for.
    Component::Create<TModCde>(cfg.ArchiHard, "Modul_2")->SetTypeModul(1);
    Component::Create<TModInt>(cfg.ArchiHard, "ModInt_10")->SetTypeModul(1);

    std::string noms[7];
    // Names come back as power modules first, then keypads, in slot order; the return value is how
    // many were written.
    EXPECT_EQ(cfg.ArchiHard->GetModulesType(12, noms), 3);
    EXPECT_EQ(noms[0], "Modul_0");
    EXPECT_EQ(noms[1], "Modul_3");
    EXPECT_EQ(noms[2], "Modul_5");

    std::string cles[7] = {"a", "b", "c", "d", "e", "f", "g"};
    // Only two names match type 1: the keypad at Modul_2 and ModInt_10 have that type but are not
    // found, and slots past the count keep their old text.
    EXPECT_EQ(cfg.ArchiHard->GetModulesType(1, cles), 2);
    EXPECT_EQ(cles[0], "Modul_1");
    EXPECT_EQ(cles[1], "Modul_6");
    EXPECT_EQ(cles[2], "c");

    std::string vide[7] = {"a", "b", "c", "d", "e", "f", "g"};
    // No match writes nothing and returns 0, so all seven start values stay.
    EXPECT_EQ(cfg.ArchiHard->GetModulesType(99, vide), 0);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(vide[i], std::string(1, static_cast<char>('a' + i)));
}

TEST(Messages, FindsSystemMessagesByNumber)
{
    TConfig_Etendu cfg(nullptr);
    auto* m = Component::Create<TMess>(cfg.Messages, "Mess_12");
    ASSERT_NE(m, nullptr);
    m->SetGenName("Defaut");
    m->SetUserName("Porte");
    m->SetMessage("Porte ouverte");
    // 268 keeps its low byte: 268 - 256 = 12.
    m->SetClassement(268);
    // GetMess(n) finds the child named "Mess_<n>".
    EXPECT_EQ(cfg.Messages->GetMess(12), m);
    EXPECT_EQ(cfg.Messages->GetMess(1), nullptr);
    EXPECT_EQ(m->GetClassement(), 12);
    EXPECT_EQ(m->GetMessage(), "Porte ouverte");
    // DataE2prom holds the text as given.
    cfg.DataE2prom->SetData("#A1");
    EXPECT_EQ(cfg.DataE2prom->GetData(), "#A1");
}

// ---- Power module ----

TEST(ModPui, CountsFamiliesAcrossGaps)
{
    TConfig_Etendu cfg(nullptr);
    TModPui* m = NewModPui(cfg, 0);
    // The first field is the index in the child name and the second the position; indices 0 to 5
    // and 9 give seven outputs despite the gap.
    for (int i : {0, 1, 2, 3, 4, 5, 9})
        ASSERT_NE(CreeSortie({m, i, i, "S"}), nullptr);
    EXPECT_EQ(m->GetNbSorties(), 7);
    // Beyond the family's limit nothing is counted; another class under the name neither.
    ASSERT_NE(Component::Create<TSortie>(m, "Sortie_32"), nullptr);
    // An input created under an output's name counts in neither family.
    ASSERT_NE(Component::Create<TEntreeLogique>(m, "Sortie_10"), nullptr);
    EXPECT_EQ(m->GetNbSorties(), 7);
    EXPECT_EQ(m->GetNbEntLog(), 0);

    ASSERT_NE(CreeEntLog({m, 0, 1, "E"}), nullptr);
    // Index 31 still counts as a logic input, so the range reaches at least 31.
    ASSERT_NE(CreeEntLog({m, 31, 2, "E"}), nullptr);
    ASSERT_NE(CreeEntAnalog({m, 4, 1, "A"}), nullptr);
    EXPECT_EQ(m->GetNbEntLog(), 2);
    EXPECT_EQ(m->GetNbEntAnalog(), 1);
}

TEST(ModPui, FindsByPositionLowestIndexFirst)
{
    TConfig_Etendu cfg(nullptr);
    TModPui* m = NewModPui(cfg, 0);
    // s7 and s3 share position 9, and GetSortie searches by position, not index.
    TSortie* s7 = CreeSortie({m, 7, 9, "Haut"});
    TSortie* s3 = CreeSortie({m, 3, 9, "Bas"});
    // 265 keeps its low byte: 265 - 256 = 9, a third output at position 9.
    CreeSortie({m, 9, 265, "Neuf"}); // position keeps the low byte: 9
    CreeSortie({m, 12, 12, "Douze"});
    // With three outputs at position 9, the lowest index, 3, wins.
    EXPECT_EQ(m->GetSortie(9), s3);
    EXPECT_EQ(m->GetSortie(12)->GetGenericLabel(), "Douze");
    EXPECT_EQ(m->GetSortie(7), nullptr) << "index 7 exists but no output sits at 7";
    EXPECT_EQ(s7->GetPosition(), 9);

    TEntreeLogique* e = CreeEntLog({m, 5, 2, "E"});
    // Logic and analog inputs are separate families, so both can have index 5 and position 2.
    TEntreeAnalog* a = CreeEntAnalog({m, 5, 2, "A"});
    EXPECT_EQ(m->GetEntLog(2), e);
    EXPECT_EQ(m->GetEntAnalog(2), a);
    EXPECT_EQ(m->GetEntLog(5), nullptr);
}

TEST(ModPui, NewOutputsAndInputsHaveTheirDefaults)
{
    TConfig_Etendu cfg(nullptr);
    TModPui* m = NewModPui(cfg, 0);
    TSortie* s = CreeSortie({m, 0, 4, "Feu"});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Sortie_0");
    EXPECT_EQ(s->GetPosition(), 4);
    EXPECT_EQ(s->GetGenericLabel(), "Feu");
    EXPECT_EQ(s->GetUserLabel(), "");
    // A new output starts in mode 2 with every flag cleared.
    EXPECT_EQ(s->GetMode(), 2);
    EXPECT_EQ(s->GetCligno(), 0);
    EXPECT_EQ(s->GetUsed(), 0);
    EXPECT_EQ(s->GetMaintVeille() + s->GetClignoInv() + s->GetChouv() + s->GetJN(), 0);
    // JN and Chouv are separate flags: clearing JN leaves Chouv set.
    s->SetJN();
    s->SetChouv();
    EXPECT_EQ(s->GetJN(), 1);
    s->ClrJN();
    EXPECT_EQ(s->GetJN(), 0);
    EXPECT_EQ(s->GetChouv(), 1);
    // Mode keeps the low byte: 259 - 256 = 3.
    s->SetMode(259);
    EXPECT_EQ(s->GetMode(), 3);

    TEntreeLogique* e = CreeEntLog({m, 2, 1, "In"});
    EXPECT_EQ(e->Name(), "EntLog_2");
    EXPECT_EQ(e->GetUsed(), 0);
    e->SetUsed();
    EXPECT_EQ(e->GetUsed(), 1);
    EXPECT_EQ(CreeEntAnalog({m, 1, 0, "Mes"})->Name(), "EntAnalog_1");

    EXPECT_EQ(m->GetTypeHW(), 0);
    m->SetTypeHW(255);
    // 0x104 keeps its low byte, 4, while 255 fits as it is.
    m->SetIdentifiant(0x104);
    EXPECT_EQ(m->GetTypeHW(), 255);
    EXPECT_EQ(m->GetIdentifiant(), 4);
}

TEST(ModPui, BlinkAndNightKeepTheLowByte)
{
    TConfig_Etendu cfg(nullptr);
    TModPui* m = NewModPui(cfg, 0);
    // The start values are not zero, so the zero sum proves a fresh module reports zero for every
    // field.
    int tb0 = -1, tb1 = -1;
    unsigned char on0 = 9, off0 = 9, on1 = 9, off1 = 9;
    m->GetClignotement(tb0, on0, off0, tb1, on1, off1);
    EXPECT_EQ(tb0 + on0 + off0 + tb1 + on1 + off1, 0);
    // Even the int time base keeps only its low byte: 300 - 256 = 44; 511 gives 255 and the values
    // below 256 stay as they are.
    m->SetClignotement(300, 52, 82, 8, 250, 511);
    m->GetClignotement(tb0, on0, off0, tb1, on1, off1);
    EXPECT_EQ(tb0, 44);
    EXPECT_EQ(on0, 52);
    EXPECT_EQ(off0, 82);
    EXPECT_EQ(tb1, 8);
    EXPECT_EQ(on1, 250);
    EXPECT_EQ(off1, 255);

    unsigned char per = 0, ton = 0;
    // 260 gives 4 for the tone; 8 fits in a byte.
    m->SetModeNuit(8, 260);
    m->GetModeNuit(per, ton);
    EXPECT_EQ(per, 8);
    EXPECT_EQ(ton, 4);
}

TEST(ModPui, SingleSettingsAreCreatedOnFirstWriteOnly)
{
    TConfig_Etendu cfg(nullptr);
    TModPui* m = NewModPui(cfg, 0);
    // Marker values that must survive the failed reads below.
    unsigned char a = 77, b = 78, c = 79;
    EXPECT_FALSE(m->GetRatioMPower(a, b));
    EXPECT_FALSE(m->GetZandorTones(a, b, c));
    EXPECT_FALSE(m->GetParamPmv(a, b));
    EXPECT_FALSE(m->GetTonesLevel(1, a, b));
    EXPECT_EQ(m->GetObjetParamPmv(), nullptr);
    EXPECT_EQ(a, 77);
    EXPECT_EQ(b, 78);
    EXPECT_EQ(c, 79);
    EXPECT_EQ(m->FindChild("MPow_JourNuit"), nullptr) << "a getter never creates";

    // The first write creates the child "MPow_JourNuit"; the second overwrites it, so only 90 and
    // 40 remain.
    m->SetRatioMPower(100, 300);
    m->SetRatioMPower(90, 40); // the same child again
    ASSERT_TRUE(m->GetRatioMPower(a, b));
    EXPECT_EQ(a, 90);
    EXPECT_EQ(b, 40);
    EXPECT_NE(m->Find<TModeJourNuit>("MPow_JourNuit"), nullptr);

    // Creates "SlaveTonal"; 259 is stored as 3.
    m->SetZandorTones(1, 2, 259);
    ASSERT_TRUE(m->GetZandorTones(a, b, c));
    EXPECT_EQ(c, 3);
    EXPECT_NE(m->Find<TTonalZandor>("SlaveTonal"), nullptr);

    m->SetParamPmv(12, 1);
    ASSERT_TRUE(m->GetParamPmv(a, b));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 1);
    // GetObjetParamPmv hands out the same child that SetParamPmv created.
    EXPECT_EQ(m->GetObjetParamPmv(), m->Find<TParamPmv>("ParamPmv"));
}

TEST(ModPui, TonesLevelOnlyForTonesOneToThree)
{
    TConfig_Etendu cfg(nullptr);
    TModPui* m = NewModPui(cfg, 0);
    // Tone 4 is refused, yet the write still creates the shared level child.
    EXPECT_FALSE(m->SetTonesLevel(4, 10, 20));
    EXPECT_NE(m->Find<TPuissTonal>("Puiss_JourNuitTonal"), nullptr) << "created anyway";
    unsigned char j = 33, n = 34;
    // With the child present, reading tone 4 returns true but leaves both outputs untouched.
    EXPECT_TRUE(m->GetTonesLevel(4, j, n));
    EXPECT_EQ(j, 33);
    EXPECT_EQ(n, 34);

    // 276 keeps its low byte: 276 - 256 = 20.
    EXPECT_TRUE(m->SetTonesLevel(2, 10, 276));
    // The tone number also keeps its low byte, so 259 writes tone 3.
    EXPECT_TRUE(m->SetTonesLevel(259, 5, 6)); // low byte 3
    EXPECT_TRUE(m->GetTonesLevel(2, j, n));
    EXPECT_EQ(j, 10);
    EXPECT_EQ(n, 20);
    EXPECT_TRUE(m->GetTonesLevel(3, j, n));
    EXPECT_EQ(j, 5);
    // Tone 1 was never written and reads as 0.
    EXPECT_TRUE(m->GetTonesLevel(1, j, n));
    EXPECT_EQ(j, 0);
    // Tone 0 is refused like tone 4.
    EXPECT_FALSE(m->SetTonesLevel(0, 1, 1));
}

TEST(ModPui, SequencesAndTones)
{
    TConfig_Etendu cfg(nullptr);
    TModPui* m = NewModPui(cfg, 0);
    // A sequence is named "Defil_<position>" and starts with no steps.
    TDefilement* d = m->AjouteDefilement(14);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Name(), "Defil_14");
    EXPECT_EQ(d->GetPosition(), 14);
    EXPECT_EQ(d->GetNbEtapes(), 0);
    EXPECT_EQ(m->GetDefilement(14), d);
    EXPECT_EQ(m->GetDefilement(1), nullptr);
    m->AjouteDefilement(0);
    m->AjouteDefilement(31);
    m->AjouteDefilement(32); // past the probed range
    // Counts positions 0 to 31, so 0, 14 and 31 count and 32 does not.
    EXPECT_EQ(m->GetNbDefilements(), 3);

    // The Id keeps its low byte: 0x1FF gives 255.
    TTonalite* t = m->AjouteTonaliteId(5, 0x1FF);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Name(), "Tonal_5");
    EXPECT_EQ(t->GetPosition(), 5);
    EXPECT_EQ(t->GetId(), 255);
    EXPECT_EQ(t->GetNom(), "");
    EXPECT_EQ(t->GetNbSeqTonal(), 0);
    EXPECT_EQ(m->GetTonalite(5), t);
    // AjouteTonalite without an Id starts the tone at Id 0.
    EXPECT_EQ(m->AjouteTonalite(6)->GetId(), 0);
}

TEST(Defilement, AddsStepsWithLowByteNumbersAnd16BitTimings)
{
    TConfig_Etendu cfg(nullptr);
    TDefilement* d = NewModPui(cfg, 0)->AjouteDefilement(3);
    // 260 keeps its low byte (4), which names the step Etape_4; the timing keeps its low 16 bits,
    // 70000 - 65536 = 4464.
    TEtapeDefil* e = d->AjouteEtape(260, "101100000000000000000000", 70000);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Name(), "Etape_4");
    EXPECT_EQ(e->GetNum(), 4);
    EXPECT_EQ(e->GetTiming(), 4464);
    EXPECT_EQ(e->GetSequence(), "101100000000000000000000");
    EXPECT_EQ(d->GetEtape(4), e);
    EXPECT_EQ(d->GetEtape(0), nullptr);
    d->AjouteEtape(0, "1", 10);
    d->AjouteEtape(1, "0", 10);
    EXPECT_EQ(d->GetNbEtapes(), 3);

    // A step number already used is refused and not counted.
    EXPECT_EQ(d->AjouteEtape(4, "1", 1), nullptr);
    EXPECT_EQ(d->GetNbEtapes(), 3);
    EXPECT_EQ(d->GetEtape(4)->GetTiming(), 4464);
}

TEST(Defilement, StepCountStopsAt255InsteadOfWrapping)
{
    TConfig_Etendu cfg(nullptr);
    TDefilement* d = NewModPui(cfg, 0)->AjouteDefilement(0);
    // Step numbers 0 to 254 all fit, so the count reaches 255 without wrapping to 0.
    for (int i = 0; i < 255; ++i)
        ASSERT_NE(d->AjouteEtape(i, "1", i), nullptr) << i;
    EXPECT_EQ(d->GetNbEtapes(), 255);
    // The 256th step is refused before any child is created, so ChildCount stays 255.
    EXPECT_EQ(d->AjouteEtape(255, "1", 1), nullptr);
    EXPECT_EQ(d->GetNbEtapes(), 255);
    EXPECT_EQ(d->GetEtape(255), nullptr) << "nothing half-created";
    EXPECT_EQ(d->ChildCount(), 255);
}

TEST(ParamPmv, MessagesAndTexts)
{
    TConfig_Etendu cfg(nullptr);
    TModPui* m = NewModPui(cfg, 4);
    m->SetParamPmv(3, 0);
    TParamPmv* p = m->GetObjetParamPmv();
    ASSERT_NE(p, nullptr);
    // Message type, then the three texts numbered 1 to 3 for GetTexte.
    TMessPmv* msg = p->AjouteMessPmv(7, MessPmvChainage, "UN", "DEUX", "TROIS");
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->Name(), "MessPmv_7");
    EXPECT_EQ(p->AjouteMessPmv(7, 0, "", "", ""), nullptr);
    p->AjouteMessPmv(0, 0, "", "", "");
    p->AjouteMessPmv(127, 1, "", "", "");
    // Numbers 0, 7 and 127 count; 128 is out of the range and is not counted.
    p->AjouteMessPmv(128, 1, "", "", "");
    EXPECT_EQ(p->GetNbMessPmv(), 3);
    EXPECT_EQ(p->GetMessPmv(7), msg);
    EXPECT_EQ(p->GetMessPmv(8), nullptr);

    std::string t = "garde";
    msg->GetTexte(2, t);
    EXPECT_EQ(t, "DEUX");
    // Text numbers 0 and 4 are out of range: GetTexte leaves its output as it was and SetTexte
    // changes none of texts 1 to 3.
    for (unsigned char k : {0, 4}) {
        t = "garde";
        msg->GetTexte(k, t);
        EXPECT_EQ(t, "garde") << int(k);
        msg->SetTexte(k, "X");
    }
    msg->GetTexte(1, t);
    EXPECT_EQ(t, "UN");
    msg->GetTexte(3, t);
    EXPECT_EQ(t, "TROIS");
    EXPECT_EQ(msg->GetType(), MessPmvChainage);
}

// ---- Keypad side and interface modules ----

TEST(ModCde, NewKeysLampsAndSlotsHaveTheirDefaults)
{
    TConfig_Etendu cfg(nullptr);
    TModCde* k = NewModCde(cfg, 5);
    // A key made straight with Create gets image "000" and generic label "Default"; CreeTouche
    // sets the label but keeps the image.
    auto* nue = Component::Create<TTouche>(k, "Touche_40");
    EXPECT_EQ(nue->GetImageFile(), "000");
    EXPECT_EQ(nue->GetGenericLabel(), "Default");
    EXPECT_EQ(nue->GetUserLabel(), "");
    // 260 keeps its low byte, so the position is 4.
    TTouche* t = CreeTouche({k, 0, 260, "BP1"});
    EXPECT_EQ(t->Name(), "Touche_0");
    EXPECT_EQ(t->GetPosition(), 4);
    EXPECT_EQ(t->GetGenericLabel(), "BP1");
    EXPECT_EQ(t->GetImageFile(), "000");
    EXPECT_EQ(t->GetUserLabel(), "");
    TVoyant* v = CreeVoyant({k, 3, 2, "Led_BP1"});
    EXPECT_EQ(v->Name(), "Led_3");
    EXPECT_EQ(v->GetUserLabel(), "");
    EXPECT_EQ(Component::Create<TVoyant>(k, "Led_4")->GetGenericLabel(), "Default");

    // A message slot starts with 255 as message, module and position Id, one character shown and a
    // space as separator.
    auto* s = Component::Create<TMessBlc>(k, "MessBlc_2");
    EXPECT_EQ(s->GetNumMess(), 255);
    EXPECT_EQ(s->GetModuleID(), 255);
    EXPECT_EQ(s->GetPositionID(), 255);
    EXPECT_EQ(s->GetCoefMultiplicateur(), 0);
    EXPECT_EQ(s->GetCoefResolution(), 0);
    EXPECT_EQ(s->GetCoefOffset(), 0);
    EXPECT_EQ(s->GetPositionVarIns(), 0);
    EXPECT_EQ(s->GetNbCarAff(), 1);
    EXPECT_EQ(s->GetNbCarApSep(), 0);
    EXPECT_EQ(s->GetSeparateur(), " ");
    // The offset is signed and keeps -40.
    s->SetCoefOffset(-40);
    EXPECT_EQ(s->GetCoefOffset(), -40);
    EXPECT_EQ(k->GetMessBlc(2), s);
    EXPECT_EQ(k->GetMessBlc(0), nullptr);
    EXPECT_EQ(k->GetNbMessBlc(), 1);

    // Touche_40 and Touche_0 both count, as do Led_3 and Led_4.
    EXPECT_EQ(k->GetNbTouches(), 2);
    EXPECT_EQ(k->GetNbVoyants(), 2);
    EXPECT_EQ(k->GetBarGraph(), 0);
    k->SetBarGraph();
    EXPECT_EQ(k->GetBarGraph(), 1);
    k->ClrBarGraph();
    EXPECT_EQ(k->GetBarGraph(), 0);
}

TEST(ModCde, FindsKeysAndLampsByPosition)
{
    TConfig_Etendu cfg(nullptr);
    TModCde* k = NewModCde(cfg, 6);
    // Index 0 at position 5, indices 1 and 41 both at position 8, and index 42 at position 20.
    CreeTouche({k, 0, 5, "BP1"});
    TTouche* t1 = CreeTouche({k, 1, 8, "BP2"});
    CreeTouche({k, 41, 8, "BP42"});
    CreeTouche({k, 42, 20, "Hors"}); // past the probed range
    // Two keys sit at position 8, and the lower index, 1, wins.
    EXPECT_EQ(k->GetTouche(8), t1);
    EXPECT_EQ(k->GetTouche(1), nullptr) << "a key index is not its position";
    // Index 42 is outside the probed range, so its position is never seen.
    EXPECT_EQ(k->GetTouche(20), nullptr);
    EXPECT_EQ(k->GetNbTouches(), 3);

    TVoyant* l = CreeVoyant({k, 41, 0, "Led_BP8"});
    EXPECT_EQ(k->GetVoyant(0), l);
    TEntreeLogique* e = CreeEntLog({k, 0, 3, "E1"});
    // Index 31 is probed for keypad analog inputs too.
    TEntreeAnalog* a = CreeEntAnalog({k, 31, 3, "A1"});
    EXPECT_EQ(k->GetEntLog(3), e);
    EXPECT_EQ(k->GetEntAnalog(3), a);
    EXPECT_EQ(k->GetNbEntLog(), 1);
    EXPECT_EQ(k->GetNbEntAnalog(), 1);
}

TEST(ModCde, GetVoyantParNomComparesExactlyLowestIndexFirst)
{
    TConfig_Etendu cfg(nullptr);
    TModCde* k = NewModCde(cfg, 5);
    TVoyant* l2 = CreeVoyant({k, 2, 2, "Led_BP1"});
    TVoyant* l0 = CreeVoyant({k, 0, 9, "Led_BP1"});
    CreeVoyant({k, 1, 1, "Led_BP2"});
    EXPECT_EQ(k->GetVoyantParNom("Led_BP1"), l0);
    EXPECT_NE(l2, l0);
    EXPECT_EQ(k->GetVoyantParNom("LED_BP1"), nullptr) << "letter case counts for labels";
    EXPECT_EQ(k->GetVoyantParNom("Led_BP3"), nullptr);
    // ...while component names ignore it.
    EXPECT_EQ(k->Find<TVoyant>("LED_2"), l2);
}

TEST(ModCde, ParamQuarnelIsCreatedOnFirstWrite)
{
    TConfig_Etendu cfg(nullptr);
    TModCde* k = NewModCde(cfg, 5);
    unsigned char v = 17;
    EXPECT_FALSE(k->GetParamQuarnel(v));
    EXPECT_EQ(v, 17);
    // 300 keeps its low byte: 44.
    k->SetParamQuarnel(300);
    ASSERT_TRUE(k->GetParamQuarnel(v));
    EXPECT_EQ(v, 44);
    k->SetParamQuarnel(255);
    k->GetParamQuarnel(v);
    EXPECT_EQ(v, 255);
    // Two writes leave a single child: the first creates it and the second reuses it.
    EXPECT_EQ(k->ChildCount(), 1);
}

TEST(ModInt, FieldsAndParameterBytes)
{
    TConfig_Etendu cfg(nullptr);
    auto* i = Component::Create<TModInt>(cfg.ArchiHard, "ModInt_11");
    // All bytes of Val start at zero; indices 0 and 19 are written below.
    for (unsigned char b : i->Val)
        EXPECT_EQ(b, 0);
    i->SetTypeModul(31);
    i->SetIdentifiant(11);
    i->SetGenericName("Int_Anemo");
    i->Val[0] = 24;
    i->Val[19] = 7;
    // Found despite the different letter case, with the user name still empty.
    TModInt* found = cfg.ArchiHard->GetModInt("MODINT_11");
    ASSERT_EQ(found, i);
    EXPECT_EQ(found->GetTypeModul(), 31);
    EXPECT_EQ(found->GetIdentifiant(), 11);
    EXPECT_EQ(found->GetGenericName(), "Int_Anemo");
    EXPECT_EQ(found->GetUserName(), "");
    EXPECT_EQ(found->Val[0], 24);
    EXPECT_EQ(found->Val[19], 7);
}

// ---- Tones ----

TEST(Tonalite, StepsTakeLowBytesAndLow16Bits)
{
    Component lib;
    // The extra Create argument becomes the tone's name, which keeps its bytes as given.
    auto* t = Component::Create<TTonalite>(&lib, "Tonal_0", std::string("Sir\xE8ne"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetNom(), "Sir\xE8ne");
    EXPECT_EQ(t->GetId(), 0);
    EXPECT_EQ(t->GetPosition(), 0);
    // Signal and processing keep their low byte and frequency its low 16 bits: 0x101 gives 1 and
    // 0x11F40 gives 0x1F40 = 8000.
    TSeqTonal* s = t->AjouteSeqTonal(2, 0x101, 3, 0x11F40, 100);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Seq_2");
    EXPECT_EQ(s->GetNum(), 2);
    EXPECT_EQ(s->GetSignal(), 1);
    EXPECT_EQ(s->GetTraitement(), 3);
    EXPECT_EQ(s->GetFreq(), 8000);
    EXPECT_EQ(s->GetTiming(), 100);
    EXPECT_EQ(t->GetSeqTonal(2), s);
    EXPECT_EQ(t->AjouteSeqTonal(2, 0, 0, 0, 0), nullptr);
    // Numbers up to 135 count; 136 is out of range and is not counted.
    t->AjouteSeqTonal(135, 0, 0, 0, 0);
    t->AjouteSeqTonal(136, 0, 0, 0, 0); // past the probed range
    EXPECT_EQ(t->GetNbSeqTonal(), 2);

    // A step made directly reads zero in every field.
    TSeqTonal fresh(nullptr, "x");
    EXPECT_EQ(fresh.GetNum() + fresh.GetSignal() + fresh.GetTraitement() + fresh.GetFreq()
                  + fresh.GetTiming(), 0);
}

TEST(Tonalite, CopieBringsNameIdPositionAndSteps)
{
    Component lib;
    auto* src = Component::Create<TTonalite>(&lib, "Tonal_3", std::string("Deux tons"));
    src->SetId(10);
    src->SetPosition(0);
    for (int i = 0; i < 5; ++i)
        src->AjouteSeqTonal(static_cast<unsigned char>(i), i % 3, i % 4, 1000 + i, 50 * i);

    Component module;
    auto* dst = Component::Create<TTonalite>(&module, "Tonal_9");
    dst->SetPosition(9);
    // Copie takes name, Id and position from the source but keeps the target's own child name.
    ASSERT_TRUE(dst->Copie(src));
    EXPECT_EQ(dst->Name(), "Tonal_9");
    EXPECT_EQ(dst->GetNom(), "Deux tons");
    EXPECT_EQ(dst->GetId(), 10);
    EXPECT_EQ(dst->GetPosition(), 0);
    ASSERT_EQ(dst->GetNbSeqTonal(), 5);
    for (int i = 0; i < 5; ++i) {
        TSeqTonal* s = dst->GetSeqTonal(static_cast<unsigned char>(i));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Name(), "Seq_" + std::to_string(i));
        EXPECT_EQ(s->GetFreq(), 1000 + i);
        EXPECT_EQ(s->GetTiming(), 50 * i);
        EXPECT_EQ(s->GetSignal(), i % 3);
        // Each step is a new child, not the source's object, and the source keeps all five steps.
        EXPECT_NE(s, src->GetSeqTonal(static_cast<unsigned char>(i)));
    }
    EXPECT_EQ(src->GetNbSeqTonal(), 5);

    // Copying into a tone that already holds one of the step names changes nothing.
    auto* pris = Component::Create<TTonalite>(&module, "Tonal_1");
    pris->AjouteSeqTonal(3, 0, 0, 1, 1);
    // Seq_3 already exists in the target, so Copie fails before changing name, Id or steps.
    EXPECT_FALSE(pris->Copie(src));
    EXPECT_EQ(pris->GetNom(), "");
    EXPECT_EQ(pris->GetId(), 0);
    EXPECT_EQ(pris->ChildCount(), 1);
}

// ---- General parameters from the map ----

namespace {
// Binds the configuration to a map so Parameters exists; par() gives it by reference.
struct MapFixture : ::testing::Test {
    TGestionParam map;
    TConfig_Etendu cfg{&map};
    TParameters& par() { return *cfg.Parameters; }
};
} // namespace

TEST_F(MapFixture, LoadingOperationsKeepTheLowBitsOfTheDefaults)
{
    // Arguments are name, address, size in bytes and default value.
    map.AjouteParamOrb("NBPBCOM", 0x1000, 1, 300);
    map.AjouteParamOrb("APP_NBCHOUV", 0x1001, 1, 3);
    map.AjouteParamOrb("APP_TEMPO_VEILLE_SYSTEME", 0x1002, 2, 0x12345);
    map.AjouteParamOrb("APP_TIMEOUT_LOCK_ARRET", 0x1004, 2, 600);
    EXPECT_TRUE(par().ChargeNbReinjection());
    // A one-byte parameter keeps the low byte of its default: 300 - 256 = 44.
    EXPECT_EQ(par().GetNbReinjection(), 44);
    EXPECT_TRUE(par().ChargeNbChargeOuverte());
    EXPECT_EQ(par().GetNbChargeOuverte(), 3);
    EXPECT_TRUE(par().ChargeTempoVeille());
    // A two-byte parameter keeps the low 16 bits: 0x12345 gives 0x2345, while 600 fits.
    EXPECT_EQ(par().GetTempoVeille(), 0x2345);
    EXPECT_TRUE(par().ChargeTimeOutLockArret());
    EXPECT_EQ(par().GetTimeOutLockArret(), 600);

    par().SetNbCourtCircuit(9);
    par().SetTempoArret(70000);
    // The setter also keeps 16 bits: 70000 gives 4464.
    EXPECT_EQ(par().GetTempoArret(), 4464);
    // These two parameters are not in the map, so loading fails.
    EXPECT_FALSE(par().ChargeNbCourtCircuit());
    EXPECT_FALSE(par().ChargeTempoArret());
    EXPECT_EQ(par().GetNbCourtCircuit(), 9) << "missing parameter changes nothing";
    EXPECT_EQ(par().GetTempoArret(), 4464);
}

TEST_F(MapFixture, UserPasswordsNeedAllFour)
{
    map.AjouteParamOrb("APP_INFO_USER_MOT_DE_PASSE1", 0, 1, 'A');
    // 0x142 keeps its low byte, 0x42, which is 'B'.
    map.AjouteParamOrb("APP_INFO_USER_MOT_DE_PASSE2", 1, 1, 0x142); // low byte 'B'
    map.AjouteParamOrb("APP_INFO_USER_MOT_DE_PASSE4", 3, 1, 'D');
    par().SetUserPass("w", "x", "y", "z");
    // With the third password missing, none of the four is loaded and the set values stay.
    EXPECT_FALSE(par().ChargeUserPass());
    std::string p1, p2, p3, p4;
    par().GetUserPass(p1, p2, p3, p4);
    EXPECT_EQ(p1 + p2 + p3 + p4, "wxyz");

    map.AjouteParamOrb("APP_INFO_USER_MOT_DE_PASSE3", 2, 1, 'C');
    EXPECT_TRUE(par().ChargeUserPass());
    par().GetUserPass(p1, p2, p3, p4);
    EXPECT_EQ(p1, "A");
    EXPECT_EQ(p2, "B");
    EXPECT_EQ(p3, "C");
    EXPECT_EQ(p4, "D");
}

TEST_F(MapFixture, CatalogueDefaults)
{
    int tb = -1;
    unsigned char a = 1, b = 2, c = 3;
    EXPECT_FALSE(par().GetDefautTimeBaseSig0(tb));
    EXPECT_EQ(tb, -1);
    // Address and size do not matter here; the whole default 300 comes back untruncated.
    map.AjouteParamOrb("APP_TIMEBASE_SIG0", 255, 255, 300);
    EXPECT_TRUE(par().GetDefautTimeBaseSig0(tb));
    EXPECT_EQ(tb, 300) << "time bases take the whole int";

    // Both looked up before either is written.
    map.AjouteParamOrb("APP_TPS_SIG0_HIGH", 0, 1, 52);
    // The LOW half is still missing, so neither output is written.
    EXPECT_FALSE(par().GetDefautTpsSig0(a, b));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    map.AjouteParamOrb("APP_TPS_SIG0_LOW", 0, 1, 0x152);
    EXPECT_TRUE(par().GetDefautTpsSig0(a, b));
    EXPECT_EQ(a, 52);
    // 0x152 keeps its low byte: 0x52.
    EXPECT_EQ(b, 0x52);

    // In order, each written once found.
    map.AjouteParamOrb("APP_VALEUR_POWER_PERIOD", 0, 1, 8);
    a = 0, b = 99;
    // POWER_PERIOD is found and written (8); the second value is missing, so b stays 99.
    EXPECT_FALSE(par().GetDefautModeNuit(a, b));
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b, 99);
    map.AjouteParamOrb("APP_TONALITE_2", 0, 1, 2);
    a = 10, b = 11, c = 12;
    // APP_TONALITE_2 exists, but the lookup stops at the missing first tone, so none is written.
    EXPECT_FALSE(par().GetDefautTonalites(a, b, c));
    EXPECT_EQ(a, 10) << "stops at the first missing one";
    EXPECT_EQ(b, 11);

    map.AjouteParamOrb("APP_INFO_NB_CAR_PMV", 0, 1, 0x10C);
    // 0x10C keeps its low byte: 12.
    EXPECT_TRUE(par().GetDefautNbCarPmv(a));
    EXPECT_EQ(a, 12);
    // None of the remaining defaults is in the map, so each getter returns false.
    EXPECT_FALSE(par().GetDefautMatricePmv(b));
    EXPECT_FALSE(par().GetDefautRatioJourNuit(a, b));
    EXPECT_FALSE(par().GetDefautPuissTonal(a, b));
    EXPECT_FALSE(par().GetDefautTimeBaseSig1(tb));
    EXPECT_FALSE(par().GetDefautTpsSig1(a, b));
}
