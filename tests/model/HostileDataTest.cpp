// The data-file readers against files made to freeze them.
#include "FixturesDonnees.h"
#include "Hostile.h"
#include "Pl_GestionParam.h"
#include "Pl_GestionTon.h"
#include "Pl_Listes.h"

#include <functional>

namespace {

using DonneesHostiles = FixturesDonnees;

// Each reader refuses a document with a DOCTYPE at once, the entity fan included, and a
// harmless DOCTYPE in front of a sealed file is refused too.
TEST_F(DonneesHostiles, EveryDataReaderRefusesADocumentTypeAtOnce)
{
    const struct {
        const char* racine;
        std::function<bool(const std::string&)> charge;
    } lecteurs[] = {
        {"Parameters", [](const std::string& p) { TGestionParam m; return m.ChargeParametres(p); }},
        {"Listes", [](const std::string& p) { TListesElement l; return l.ChargeListes(p); }},
        {"Standard_Tones", [](const std::string& p) { TPl_BiblioTonalites b; return b.ChargeBibliotheque(p); }},
    };
    const char* livres[] = {"Parameters.xml", "InOut.xml", "Std_Tones.xml"};
    for (size_t i = 0; i < std::size(lecteurs); ++i) {
        const auto& l = lecteurs[i];
        const std::string fan = Ecrit(std::string("fan-") + l.racine + ".xml", hostile::EntityFan(l.racine));
        bool charge = true;
        EXPECT_LT(hostile::Secondes([&] { charge = l.charge(fan); }), 1.0) << l.racine;
        EXPECT_FALSE(charge) << l.racine;

        // The shipped file with a DOCTYPE put in front of its root, sealed as it is.
        const std::string livre = Lit(Livre(livres[i]));
        ASSERT_TRUE(l.charge(Livre(livres[i]))) << livres[i];
        const size_t racine = livre.find('<', livre.find("?>"));
        ASSERT_NE(racine, std::string::npos);
        std::string avecDtd = livre;
        avecDtd.insert(racine, std::string("<!DOCTYPE ") + l.racine + ">\n");
        const std::string dtd = Ecrit(std::string("dtd-") + livres[i], "");
        ASSERT_TRUE(hostile::EcritScelleTelQuel(dtd, avecDtd));
        EXPECT_FALSE(l.charge(dtd)) << livres[i];
    }
}

} // namespace
