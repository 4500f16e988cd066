/*
 * Checks the list file reader and the pick lists built from it. The first group feeds files
 * through the fixture's Scelle, Ecrit and Lit helpers into TGestionLis::ChargeFichierListes and
 * TListesElement::ChargeListes. It then checks the return codes and the TListe and TElement
 * objects they produce. The second group loads a template list, builds a configuration with
 * TConfig_Etendu::CreeConfiguration and marks some module connections as used or labelled.
 * TListe::RemplitListeChoix must then copy out only the entries that match.
 */
#include "FixturesDonnees.h"
#include "KorvaneTools.h"
#include "Pl_Listes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Listes : public FixturesDonnees {};

// Wraps list markup in the XML header and the Listes root that every loaded file in this group
// needs.
std::string Fichier(const std::string& corps)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Listes>\n" + corps + "</Listes>\n";
}

TEST_F(Listes, ReadsListsAndElementsInFileOrder)
{
    // Four lists in file order: two elements, none, no Type, and a Type that differs from the
    // first only in letter case.
    const auto p = Scelle("InOut.xml", Fichier(
        "<Liste Id=\"0450\" Type=\"Analog_Input\"><Element TypeModule=\"0A\" Position=\"01\"/>"
        "<Element TypeModule=\"02\" Position=\"00\"/></Liste>"
        "<Liste Id=\"0001\" Type=\"digital_input\"/>"
        "<Liste Id=\"0002\"><Element TypeModule=\"01\" Position=\"04\"/></Liste>"
        "<Liste Id=\"00FF\" Type=\"Digital_Input\"/>"));
    TListesElement listes;
    TGestionLis lecteur;
    // 255 is the code this reader returns for an accepted file, against 4 for rejected content and
    // 0 for a refused or unreadable file in the tests below.
    ASSERT_EQ(lecteur.ChargeFichierListes(&listes, p), 255);
    ASSERT_EQ(listes.GetNbListes(), 4);

    // Lists are named by their rank in the file ("Liste_0" is the first), while GetListeParId
    // looks them up by the hex Id.
    TListe* a = listes.Find<TListe>("Liste_0");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetId(), 0x0450);
    // Expected types: "Analog_Input" gives 1, "Digital_Input" gives 0, and any other spelling or a
    // missing Type gives 2.
    EXPECT_EQ(a->GetType(), 1);
    ASSERT_EQ(a->GetNbElements(), 2);
    EXPECT_EQ(a->GetElement(0)->GetTypeModule(), 10);
    EXPECT_EQ(a->GetElement(0)->GetPosition(), 1);
    EXPECT_EQ(a->GetElement(1)->GetTypeModule(), 2);
    EXPECT_EQ(a->GetElement(1)->GetNomModule(), "") << "a template entry carries type and position only";

    EXPECT_EQ(listes.GetListeParId(1)->GetType(), 2) << "letter case counts in Type";
    EXPECT_EQ(listes.GetListeParId(1)->GetNbElements(), 0);
    EXPECT_EQ(listes.GetListeParId(2)->GetType(), 2) << "no Type is 'other'";
    EXPECT_EQ(listes.GetListeParId(0xFF)->GetType(), 0);
    // No list has Id 3, and the first list has no third element, so both lookups come back null.
    EXPECT_EQ(listes.GetListeParId(3), nullptr);
    EXPECT_EQ(a->GetElement(2), nullptr);
}

// Elements are numbered, not packed: counting and searching see every number up to the
// limit, whatever other children the list holds.
TEST_F(Listes, ElementsAreCountedAndFoundByNumberWhereverTheyStand)
{
    // A list with no parent, holding one child that is not an element, which counting must skip.
    TListe l(nullptr);
    new Component(&l, "Autre");
    // Arguments are number, then three values, then four strings; NumeroElement(a, b) looks for
    // the element whose fourth and third values are a and b.
    l.AjouteElementComplet(400, 1, 7, 3, "", "", "", "");
    l.AjouteElementComplet(2, 1, 5, 3, "", "", "", "");
    l.AjouteElementComplet(0, 1, 5, 3, "", "", "", "");
    // The element numbered exactly kMaxElements is the one left out of the count; 400 lies below
    // the limit and is counted.
    l.AjouteElementComplet(TListe::kMaxElements, 1, 9, 3, "", "", "", "");
    EXPECT_EQ(l.GetNbElements(), 3) << "an element numbered past the limit is not counted";
    EXPECT_EQ(l.NumeroElement(3, 5), 0) << "the lowest number first";
    EXPECT_EQ(l.NumeroElement(3, 7), 400);
    // The only element with third value 9 is number kMaxElements, which the search does not reach,
    // so the result is -1.
    EXPECT_EQ(l.NumeroElement(3, 9), -1);
    // GetElement takes an element number, so this deletes number 0; the next match for (3, 5) is
    // then number 2.
    l.DeleteChild(l.GetElement(0));
    EXPECT_EQ(l.GetNbElements(), 2);
    EXPECT_EQ(l.NumeroElement(3, 5), 2);
}

TEST_F(Listes, AFileWithoutListsLoadsEmpty)
{
    // An empty root, and a different root whose Liste children are ignored: both load as success
    // with no lists.
    for (const char* texte : {"<?xml version=\"1.0\"?><Listes/>", "<?xml version=\"1.0\"?><Autre><Liste Id=\"0001\"/></Autre>"}) {
        const auto p = Scelle("vide.xml", texte);
        TListesElement listes;
        EXPECT_TRUE(listes.ChargeListes(p)) << texte;
        EXPECT_EQ(listes.GetNbListes(), 0) << texte;
    }
}

// Each case breaks one rule: the Id must be four upper-case hex digits, TypeModule must be
// present, Position must have two digits, and an Id may appear only once.
TEST_F(Listes, MalformedOrRepeatedEntriesFailTheLoad)
{
    struct Cas { const char* corps; const char* pourquoi; };
    const Cas cas[] = {
        {"<Liste Type=\"Digital_Input\"/>", "no Id"},
        {"<Liste Id=\"01\"/>", "Id of two digits"},
        {"<Liste Id=\"000a\"/>", "lower-case Id"},
        {"<Liste Id=\"0001\"><Element Position=\"01\"/></Liste>", "no TypeModule"},
        {"<Liste Id=\"0001\"><Element TypeModule=\"01\" Position=\"1\"/></Liste>", "Position of one digit"},
        {"<Liste Id=\"0001\"/><Liste Id=\"0002\"/><Liste Id=\"0001\"/>", "repeated Id"},
    };
    for (const Cas& c : cas) {
        const auto p = Scelle("faux.xml", Fichier(c.corps));
        TListesElement listes;
        TGestionLis lecteur;
        // Both loaders reject each case: ChargeFichierListes returns 4 and ChargeListes returns
        // false.
        EXPECT_EQ(lecteur.ChargeFichierListes(&listes, p), 4) << c.pourquoi;
        EXPECT_FALSE(listes.ChargeListes(p)) << c.pourquoi;
    }
}

TEST_F(Listes, MoreListsThanTheLimitFailTheLoad)
{
    std::string corps;
    // MotVersHex turns 0 to 199 into Ids that the 200-list load accepts, so only the count differs
    // in the 201-list case.
    for (int i = 0; i < 200; ++i)
        corps += "<Liste Id=\"" + MotVersHex(i) + "\"/>";
    const auto p200 = Scelle("200.xml", Fichier(corps));
    TListesElement listes;
    ASSERT_TRUE(listes.ChargeListes(p200));
    EXPECT_EQ(listes.GetNbListes(), 200);

    // One list more, with an Id not used before, is rejected as bad content (4), not as an
    // unreadable file.
    const auto p201 = Scelle("201.xml", Fichier(corps + "<Liste Id=\"1000\"/>"));
    TListesElement trop;
    TGestionLis lecteur;
    EXPECT_EQ(lecteur.ChargeFichierListes(&trop, p201), 4);
}

TEST_F(Listes, RefusesUnsealedEditedOrUnparsableFiles)
{
    const std::string texte = Fichier("<Liste Id=\"0001\" Type=\"Digital_Input\"><Element TypeModule=\"01\" Position=\"04\"/></Liste>");
    TGestionLis lecteur;
    {
        TListesElement listes;
        EXPECT_EQ(lecteur.ChargeFichierListes(&listes, Ecrit("brut.xml", texte)), 0) << "never sealed";
        EXPECT_EQ(listes.GetNbListes(), 0);
    }
    {
        const auto p = Scelle("edite.xml", texte);
        // Lit reads back the text that Scelle wrote, so the edit below works on that exact text.
        std::string s = Lit(p);
        const auto at = s.find("Position=\"04\"");
        ASSERT_NE(at, std::string::npos);
        // Offset 11 from the start of Position="04" is the '4'. "05" is still a valid Position, so
        // any refusal can only come from the edited content breaking the seal.
        s[at + 11] = '5';   // one character inside an attribute value
        // Ecrit rewrites the same path without sealing it again, which is why the load below
        // returns 0 and leaves the lists empty.
        Ecrit("edite.xml", s);
        TListesElement listes;
        EXPECT_EQ(lecteur.ChargeFichierListes(&listes, p), 0);
        EXPECT_EQ(listes.GetNbListes(), 0);
    }
    {
        TListesElement listes;
        // A path that does not exist is refused with the same 0 as an unsealed file.
        EXPECT_EQ(lecteur.ChargeFichierListes(&listes, (dir_ / "absent.xml").string()), 0);
    }
}

TEST_F(Listes, ShippedFileHoldsTheListsOtherPartsUse)
{
    TListesElement listes;
    // Livre gives the path of the delivered InOut.xml; the Ids and types checked below are the
    // ones other tests rely on.
    ASSERT_TRUE(listes.ChargeListes(Livre("InOut.xml")));
    struct Attendu { int id; int type; };
    for (Attendu a : {Attendu{0x0001, 0}, Attendu{0x0002, 1}, Attendu{0x0003, 2}, Attendu{0x0450, 1}}) {
        const TListe* l = listes.GetListeParId(a.id);
        ASSERT_NE(l, nullptr) << a.id;
        EXPECT_EQ(l->GetType(), a.type) << a.id;
        EXPECT_GT(l->GetNbElements(), 0) << a.id;
    }
}

} // namespace

// ---- Pick lists ----

#include "Pl_Config.h"

namespace {

// Builds configurations with no parameter map; the helpers make module counts and read back the
// module Ids of a filled pick list.
class ListesChoix : public FixturesDonnees {
protected:
    // A configuration built without a map: the pick lists do not read one.
    TConfig_Etendu cfg_{nullptr};

    // Starts from a zeroed TNbModules and sets only the given slots, so every other module kind
    // has count 0.
    TNbModules Nb(std::initializer_list<std::pair<int, unsigned char>> comptes)
    {
        TNbModules nb{};
        for (auto [i, n] : comptes)
            nb[i] = n;
        return nb;
    }

    // Walks element numbers 0 to count-1, which assumes the pick list is packed the way
    // RemplitListeChoix fills it.
    static std::vector<int> Ids(const TListe& l)
    {
        std::vector<int> v;
        for (int i = 0; i < l.GetNbElements(); ++i)
            v.push_back(l.GetElement(i)->GetIdModule());
        return v;
    }
};

TEST_F(ListesChoix, KeysOfTwoKestaFromTheTemplateFile)
{
    const auto p = Scelle("InOut.xml", "<?xml version=\"1.0\"?><Listes><Liste Id=\"0001\" Type=\"Digital_Input\">"
                                       "<Element TypeModule=\"01\" Position=\"04\"/></Liste></Listes>");
    TListesElement listes;
    ASSERT_TRUE(listes.ChargeListes(p));
    // Two Kesta keypads and no master; they become Modul_5 and Modul_6, which explains the Ids 5
    // and 6 below.
    ASSERT_TRUE(cfg_.CreeConfiguration(Nb({{NbMod_Kesta, 2}}), PasDeMaitre));

    TListe choix(nullptr);
    // The template holds one entry, type 1 at position 4, so the pick list gets one key per Kesta
    // after the "Aucun" placeholder.
    TListe::RemplitListeChoix(listes.GetListeParId(1), &cfg_, &choix, "Aucun");
    EXPECT_EQ(choix.GetLibellesElements(), (std::vector<std::string>{"Aucun", "BP1/Kesta_A", "BP1/Kesta_B"}));
    EXPECT_EQ(Ids(choix), (std::vector<int>{255, 5, 6}));
    const TElement* premier = choix.GetElement(0);
    // The placeholder is marked with 255 for type, position and module Id, and has an empty module
    // name.
    EXPECT_EQ(premier->GetTypeModule(), 255);
    EXPECT_EQ(premier->GetPosition(), 255);
    EXPECT_EQ(premier->GetNomModule(), "");
    const TElement* b = choix.GetElement(2);
    EXPECT_EQ(b->GetTypeModule(), 1);
    EXPECT_EQ(b->GetPosition(), 4);
    // The generic name stays "Kesta_B", and "BP1" is the generic key label behind the shown one.
    EXPECT_EQ(b->GetNomGeneriqueModule(), "Kesta_B");
    EXPECT_EQ(b->GetLibelleGenerique(), "BP1");

    // The user's names win, except the placeholder labels.
    TModCde* kestaB = cfg_.ArchiHard->GetModCde("Modul_6");
    kestaB->SetUserName("Cab");
    kestaB->GetTouche(4)->SetUserLabel(" (+)");
    cfg_.ArchiHard->GetModCde("Modul_5")->GetTouche(4)->SetUserLabel("Klaxon");
    // VideElements empties the list, so the second fill again starts with the placeholder and no
    // duplicates.
    choix.VideElements();
    EXPECT_EQ(choix.GetNbElements(), 0);
    TListe::RemplitListeChoix(listes.GetListeParId(1), &cfg_, &choix, "Aucun");
    // The shown label is "<key label>/<module name>": "Klaxon" replaces BP1 on Kesta_A, "Cab"
    // replaces Kesta_B, and the " (+)" label falls back to BP1.
    EXPECT_EQ(choix.GetLibellesElements(), (std::vector<std::string>{"Aucun", "Klaxon/Kesta_A", "BP1/Cab"}));
    EXPECT_EQ(choix.GetElement(2)->GetNomGeneriqueModule(), "Kesta_B");
}

TEST_F(ListesChoix, OnlyConnectionsInUseAreOffered)
{
    // One Morwen master, one Brakka power module and two keypads; power modules are Modul_0 and
    // Modul_1, keypads Modul_5 and Modul_6.
    ASSERT_TRUE(cfg_.CreeConfiguration(Nb({{NbMod_Morwen, 1}, {NbMod_Brakka, 1}, {NbMod_Ostrel, 1}, {NbMod_Drenik, 1}}),
                                       TypeMorwen));
    TModPui* morwen = cfg_.ArchiHard->GetModPui("Modul_0");
    TModPui* brakka = cfg_.ArchiHard->GetModPui("Modul_1");
    TModCde* ostrel = cfg_.ArchiHard->GetModCde("Modul_5");
    TModCde* drenik = cfg_.ArchiHard->GetModCde("Modul_6");

    // Outputs: used and commanded only.
    morwen->GetSortie(0)->SetUsed();
    morwen->GetSortie(0)->SetMode(ModeCde);
    morwen->GetSortie(1)->SetUsed();                    // permanent: not offered
    morwen->GetSortie(2)->SetMode(ModeCde);             // not used: not offered
    brakka->GetSortie(0)->SetUsed();
    brakka->GetSortie(0)->SetMode(ModeCde);
    // " (-)" is a placeholder label, so Brakka's output is offered under its generic label
    // "Power_1".
    brakka->GetSortie(0)->SetUserLabel(" (-)");
    TListe sorties(nullptr);
    // Type 2 means outputs on a power module. AjouteElement takes number, module type and
    // position.
    sorties.SetType(2);
    for (int p : {0, 1, 2})
        sorties.AjouteElement(p, TypeMorwen, p);
    sorties.AjouteElement(3, TypeBrakka, 0);
    TListe choix(nullptr);
    TListe::RemplitListeChoix(&sorties, &cfg_, &choix, "-");
    EXPECT_EQ(choix.GetLibellesElements(), (std::vector<std::string>{"-", "Power_1/Morwen", "Power_1/Brakka"}));
    // Ids are those of the modules, 0 and 1, not the output positions.
    EXPECT_EQ(Ids(choix), (std::vector<int>{255, 0, 1}));

    // Inputs: a power module's in use; a keypad's key whatever its use, else its input.
    morwen->GetEntLog(3)->SetUsed();
    morwen->GetEntLog(3)->SetUserLabel("Batterie");
    ostrel->GetEntLog(2)->SetUsed();
    TListe entrees(nullptr);
    // Type 0 means inputs.
    entrees.SetType(0);
    entrees.AjouteElement(0, TypeMorwen, 3);
    entrees.AjouteElement(1, TypeMorwen, 2);            // not used
    entrees.AjouteElement(2, TypeOstrel, 2);
    entrees.AjouteElement(3, TypeOstrel, 1);            // not used
    entrees.AjouteElement(5, TypeDrenik, 14);           // number 4 is missing: skipped
    entrees.AjouteElement(6, TypeQuarnel, 0);           // no such module
    entrees.AjouteElement(7, TypeMorwen, 3);            // past the count of 7: never read
    choix.VideElements();
    TListe::RemplitListeChoix(&entrees, &cfg_, &choix, "Aucun");
    // Only Morwen input 3, Ostrel entry 2 and Drenik entry 14 survive, in element-number order.
    EXPECT_EQ(choix.GetLibellesElements(),
              (std::vector<std::string>{"Aucun", "Batterie/Morwen", "Input_3/Ostrel", "LUX/Drenik"}));

    // Analog inputs in use; lamps whatever their use.
    morwen->GetEntAnalog(0)->SetUsed();
    drenik->GetEntAnalog(0)->SetUsed();
    TListe analog(nullptr);
    // Type 1 means analog inputs; Morwen analog 1 is not used and is left out.
    analog.SetType(1);
    analog.AjouteElement(0, TypeMorwen, 0);
    analog.AjouteElement(1, TypeMorwen, 1);
    analog.AjouteElement(2, TypeDrenik, 0);
    choix.VideElements();
    TListe::RemplitListeChoix(&analog, &cfg_, &choix, "Aucun");
    EXPECT_EQ(choix.GetLibellesElements(), (std::vector<std::string>{"Aucun", "Mes_Batt/Morwen", "Temp/Drenik"}));

    TListe lampes(nullptr);
    // Type 2 on a keypad looks up lamps, and a lamp is offered without being marked as used.
    lampes.SetType(2);
    lampes.AjouteElement(0, TypeDrenik, 0);
    lampes.AjouteElement(1, TypeDrenik, 6);             // no lamp at 6
    choix.VideElements();
    TListe::RemplitListeChoix(&lampes, &cfg_, &choix, "Aucun");
    EXPECT_EQ(choix.GetLibellesElements(), (std::vector<std::string>{"Aucun", "Led_BP8/Drenik"}));
}

TEST_F(ListesChoix, ShippedTemplatesExpandAgainstABuiltConfiguration)
{
    TListesElement listes;
    ASSERT_TRUE(listes.ChargeListes(Livre("InOut.xml")));
    // Velgan, Quarnel and Valmo, with Velgan as master; nothing is marked as used.
    ASSERT_TRUE(cfg_.CreeConfiguration(Nb({{NbMod_Velgan, 1}, {NbMod_Quarnel, 1}, {NbMod_Valmo, 1}}), TypeVelgan));
    TListe choix(nullptr);
    TListe::RemplitListeChoix(listes.GetListeParId(1), &cfg_, &choix, "Aucun");
    // Nothing in use yet: only the keys of the two keypads.
    EXPECT_EQ(choix.GetNbElements(), 1 + 27 + 8);
    TListe sorties(nullptr);
    TListe::RemplitListeChoix(listes.GetListeParId(0x0003), &cfg_, &sorties, "Aucun");
    // List 3 holds outputs, and with none used only the placeholder is left.
    EXPECT_EQ(sorties.GetNbElements(), 1);
}

} // namespace
