#include "FixturesDonnees.h"
#include "KorvaneTools.h"
#include "Pl_Listes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Listes : public FixturesDonnees {};

std::string Fichier(const std::string& corps)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Listes>\n" + corps + "</Listes>\n";
}

TEST_F(Listes, ReadsListsAndElementsInFileOrder)
{
    const auto p = Scelle("InOut.xml", Fichier(
        "<Liste Id=\"0450\" Type=\"Analog_Input\"><Element TypeModule=\"0A\" Position=\"01\"/>"
        "<Element TypeModule=\"02\" Position=\"00\"/></Liste>"
        "<Liste Id=\"0001\" Type=\"digital_input\"/>"
        "<Liste Id=\"0002\"><Element TypeModule=\"01\" Position=\"04\"/></Liste>"
        "<Liste Id=\"00FF\" Type=\"Digital_Input\"/>"));
    TListesElement listes;
    TGestionLis lecteur;
    ASSERT_EQ(lecteur.ChargeFichierListes(&listes, p), 255);
    ASSERT_EQ(listes.GetNbListes(), 4);

    TListe* a = listes.Find<TListe>("Liste_0");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetId(), 0x0450);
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
    EXPECT_EQ(listes.GetListeParId(3), nullptr);
    EXPECT_EQ(a->GetElement(2), nullptr);
}

TEST_F(Listes, AFileWithoutListsLoadsEmpty)
{
    for (const char* texte : {"<?xml version=\"1.0\"?><Listes/>", "<?xml version=\"1.0\"?><Autre><Liste Id=\"0001\"/></Autre>"}) {
        const auto p = Scelle("vide.xml", texte);
        TListesElement listes;
        EXPECT_TRUE(listes.ChargeListes(p)) << texte;
        EXPECT_EQ(listes.GetNbListes(), 0) << texte;
    }
}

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
        EXPECT_EQ(lecteur.ChargeFichierListes(&listes, p), 4) << c.pourquoi;
        EXPECT_FALSE(listes.ChargeListes(p)) << c.pourquoi;
    }
}

TEST_F(Listes, MoreListsThanTheLimitFailTheLoad)
{
    std::string corps;
    for (int i = 0; i < 200; ++i)
        corps += "<Liste Id=\"" + MotVersHex(i) + "\"/>";
    const auto p200 = Scelle("200.xml", Fichier(corps));
    TListesElement listes;
    ASSERT_TRUE(listes.ChargeListes(p200));
    EXPECT_EQ(listes.GetNbListes(), 200);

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
        std::string s = Lit(p);
        const auto at = s.find("Position=\"04\"");
        ASSERT_NE(at, std::string::npos);
        s[at + 11] = '5';   // one character inside an attribute value
        Ecrit("edite.xml", s);
        TListesElement listes;
        EXPECT_EQ(lecteur.ChargeFichierListes(&listes, p), 0);
        EXPECT_EQ(listes.GetNbListes(), 0);
    }
    {
        TListesElement listes;
        EXPECT_EQ(lecteur.ChargeFichierListes(&listes, (dir_ / "absent.xml").string()), 0);
    }
}

TEST_F(Listes, ShippedFileHoldsTheListsOtherPartsUse)
{
    TListesElement listes;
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
