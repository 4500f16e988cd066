// The parameter map shipped beside the program loads and names what the general
// parameters and the catalogue read.
#include "Pl_Config.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ShippedParameters, LoadsAndFeedsTheGeneralParameters)
{
    const std::string path = ProgramPath("datas\\Parameters.xml");
    // The build always ships the map beside the program; its absence is a packaging fault.
    ASSERT_TRUE(std::filesystem::exists(path)) << "no shipped parameter map: " << path;
    TGestionParam map;
    ASSERT_TRUE(map.ChargeParametres(path)) << path;
    TConfig_Etendu cfg(&map);
    TParameters& p = *cfg.Parameters;
    EXPECT_TRUE(p.ChargeNbReinjection());
    EXPECT_TRUE(p.ChargeNbChargeOuverte());
    EXPECT_TRUE(p.ChargeNbCourtCircuit());
    EXPECT_TRUE(p.ChargeTempoVeille());
    EXPECT_TRUE(p.ChargeTempoArret());
    EXPECT_TRUE(p.ChargeTimeOutLockArret());
    EXPECT_TRUE(p.ChargeUserPass());
    int tb = 0;
    unsigned char a = 0, b = 0, c = 0;
    EXPECT_TRUE(p.GetDefautTimeBaseSig0(tb));
    EXPECT_TRUE(p.GetDefautTimeBaseSig1(tb));
    EXPECT_TRUE(p.GetDefautTpsSig0(a, b));
    EXPECT_TRUE(p.GetDefautTpsSig1(a, b));
    EXPECT_TRUE(p.GetDefautModeNuit(a, b));
    EXPECT_TRUE(p.GetDefautRatioJourNuit(a, b));
    EXPECT_TRUE(p.GetDefautPuissTonal(a, b));
    EXPECT_TRUE(p.GetDefautTonalites(a, b, c));
    EXPECT_TRUE(p.GetDefautNbCarPmv(a));
    EXPECT_TRUE(p.GetDefautMatricePmv(a));
}
