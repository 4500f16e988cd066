// A module (or an adapter) that floods the port unasked, against the diagnostic window: the
// polling thread reads a bounded amount at a time, so the requests keep going out between
// the flood's packets, the system that answers them is never shown lost, and the home
// button still ends the polling.
#include "DiagFixture.h"

#include "Pl_threaddiagnostic.h"
#include "SerialPort.h"

#include <atomic>
#include <cstdint>
#include <memory>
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
    // Silence loses the link here as in the program, after the program's own delay: far longer
    // than any pause a loaded machine puts between two packets the thread reads, which the
    // short delay of the other tests is not.
    {
        LinkTimeouts t = Delais();
        t.diagLinkLost = LinkTimeouts{}.diagLinkLost;
        Delais() = t;
    }
    const int perte = Delais().diagLinkLost;
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    // The window, busy with the flood's receive lamps, may tick late: the last "@N" must not
    // go without its tick.
    TicksSansManque();
    TAPP_Dlg_Diagnostic& d = *fenetre;

    // What the window showed at each of its refreshes once the flood runs. Connected direct
    // after the window's own refresh, this runs while the thread still waits for that refresh,
    // so it sees the state the window has just drawn. The counts outlive the test's body, as
    // the thread may still refresh while a failed test is taken down.
    struct Vues {
        std::atomic<bool> inonde{false};
        std::atomic<int> vues{0}, perdues{0};
    };
    auto vues = std::make_shared<Vues>();
    TEtatDiagnostic* etat = &d.Etat;
    QObject::connect(d.ThreadDiag.get(), &PL_Thread_Diagnostic::rafraichir, d.ThreadDiag.get(), [vues, etat] {
        if (!vues->inonde.load())
            return;
        ++vues->vues;
        if (etat->LiaisonOk.load() != 1)
            ++vues->perdues;
    }, Qt::DirectConnection);

    d.show();
    ASSERT_TRUE(Attend([&] { return d.Etat.LiaisonOk.load() == 1 && Compte("I") >= 1; }));
    const std::int64_t lie = MonotonicMs();

    // Unknown packets, as fast as the line takes them: each one is acknowledged and dropped.
    FinDuFlot fin{sim};
    sim.Flood(0, 1000000, std::string("\x02" "ZZ" "\x03" "00"));
    ASSERT_TRUE(Attend([&] { return sim.AckCount(0) > 5000; }));
    vues->inonde = true;
    const std::size_t avant = Compte("I");
    // Flooded until the link has been up for twice the delay after which silence loses it: a
    // silence clock that the packets coming in did not keep going would have lost it by then.
    ASSERT_TRUE(Attend([&] { return Compte("I") >= avant + 20 && MonotonicMs() - lie > 2 * perte; },
                       8000 + 2 * perte))
        << Compte("I") - avant << " network requests while flooded";
    vues->inonde = false;
    ASSERT_GT(vues->vues.load(), 0);
    EXPECT_EQ(vues->perdues.load(), 0) << "of " << vues->vues.load() << " refreshes while flooded";
    EXPECT_EQ(d.Etat.LiaisonOk.load(), 1);

    ASSERT_TRUE(Quitte());
    // The simulator, slowed by the flood it sends, may log the last request late.
    Attend([&] { return Textes().back() == "@N"; });
    EXPECT_EQ(Textes().back(), "@N");
}
