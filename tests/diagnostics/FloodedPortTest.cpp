// A module (or an adapter) that floods the port unasked, against the diagnostic window: the
// polling thread reads a bounded amount at a time, so the requests keep going out between
// the flood's packets and the home button still ends the polling.
#include "DiagFixture.h"

#include <string>

namespace {

// Ends the flood however the test ends, so a failed test does not leave the window's thread
// flooded while the fixture takes it down.
struct FinDuFlot {
    qtrsim::ModuleSimulator& sim;
    ~FinDuFlot() { sim.Flood(0, 0); }
};

} // namespace

TEST_F(DiagTest, AFloodOfUnaskedPacketsLeavesThePollingGoingAndTheWindowFreeToLeave)
{
    // The flood keeps the bus talking: only a stalled machine could leave it silent long enough.
    LienJamaisPerduParSilence();
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    // The window, busy with the flood's receive lamps, may tick late: the last "@N" must not
    // go without its tick.
    TicksSansManque();
    TAPP_Dlg_Diagnostic& d = *fenetre;
    d.show();
    ASSERT_TRUE(Attend([&] { return d.Etat.LiaisonOk.load() == 1 && Compte("I") >= 1; }));

    // Unknown packets, as fast as the line takes them: each one is acknowledged and dropped.
    FinDuFlot fin{sim};
    sim.Flood(0, 1000000, std::string("\x02" "ZZ" "\x03" "00"));
    ASSERT_TRUE(Attend([&] { return sim.AckCount(0) > 5000; }));
    const std::size_t avant = Compte("I");
    ASSERT_TRUE(Attend([&] { return Compte("I") >= avant + 20; }))
        << Compte("I") - avant << " network requests while flooded";
    EXPECT_EQ(d.Etat.LiaisonOk.load(), 1);

    ASSERT_TRUE(Quitte());
    // The simulator, slowed by the flood it sends, may log the last request late.
    Attend([&] { return Textes().back() == "@N"; });
    EXPECT_EQ(Textes().back(), "@N");
}
