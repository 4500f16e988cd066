// The diagnostic polling worker against the simulator, without a window: a pacer thread
// stands for the window's timer, the test itself for the window's handlers.
#include "Hwi_comrs232.h"
#include "LinkFixture.h"
#include "Pl_threaddiagnostic.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <chrono>
#include <thread>

using qtrsim::Fault;
using qtrsim::ModuleMode;

namespace {

// The window's pacing timer, ticking every `periode` ms (0: the pacing time-out).
class Pacer {
public:
    explicit Pacer(ManualResetEvent& e, int periode = 0) : thread_([this, &e, periode] {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(periode > 0 ? periode : Delais().diagPacing));
            e.Set();
        }
    }) {}
    ~Pacer()
    {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::vector<std::string> Framed(const std::vector<qtrsim::Request>& log)
{
    std::vector<std::string> out;
    for (const auto& r : log)
        if (r.framed)
            out.push_back(r.text);
    return out;
}

} // namespace

class DiagThread : public SimTest {
protected:
    DiagThread() : SimTest(2) {}

    void SetUp() override
    {
        SimTest::SetUp();
        sim.SetMode(0, ModuleMode::Absent);
        thread = std::make_unique<PL_Thread_Diagnostic>(etat);
        thread->SetPorts({Path(0), Path(1)});
    }
    void TearDown() override
    {
        Leave();
        SimTest::TearDown();
    }
    void Start(int periodePacer = 0)
    {
        etat.DiagActif = 1;
        pacer = std::make_unique<Pacer>(thread->EvtEnvoiTrame, periodePacer);
        thread->start();
    }
    // Ticks that come well within the thread's wait for one, so that no attempt of a request
    // goes without its tick, however loaded the machine, and a reply wait that a loaded
    // machine's turn round keeps within, so that no answered request goes again: attempts can
    // then be counted. A test that counts unanswered attempts gives the wait it wants.
    void StartSansEssaiPerdu(int delaiReponse = 1000)
    {
        LinkTimeouts t = Delais();
        t.diagPacing = 500;
        t.diagReply = delaiReponse;
        Delais() = t;
        Start(20);
    }
    // Ends the polling. The simulator has then read all the thread wrote: its last requests
    // and acknowledgements may still have been on their way when the thread ended.
    void Leave()
    {
        etat.DiagActif = 0;
        if (thread) {
            EXPECT_TRUE(thread->wait(10000));
            EXPECT_TRUE(sim.CatchUp(5000));
        }
        pacer.reset();
    }
    // Framed requests of the polling port once the search and the mode question are done.
    std::vector<std::string> Polling()
    {
        auto texts = Framed(sim.Requests(1));
        auto it = std::find(texts.begin(), texts.end(), "@");
        return it == texts.end() ? std::vector<std::string>{} : std::vector<std::string>(it + 1, texts.end());
    }
    bool DemandeModeEnAttente() const { return (etat.ModeFct.load() & TEtatDiagnostic::kDemandeMode) != 0; }
    std::size_t CountOf(const std::string& t)
    {
        auto p = Polling();
        return static_cast<std::size_t>(std::count(p.begin(), p.end(), t));
    }

    TEtatDiagnostic etat;
    std::unique_ptr<PL_Thread_Diagnostic> thread;
    std::unique_ptr<Pacer> pacer;
};

TEST_F(DiagThread, FindsTheAnsweringPortAsksTheModeAndPollsTheNetwork)
{
    sim.SetPresence("ONNNNONNN");
    Start();
    ASSERT_TRUE(WaitUntil([&] { return CountOf("I") >= 3; }));
    EXPECT_EQ(thread->PortTrouve(), Path(1));
    // The silent port was tried first, with "X".
    ASSERT_FALSE(sim.Texts(0).empty());
    EXPECT_EQ(sim.Texts(0)[0], "X");
    const auto texts = Framed(sim.Requests(1));
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "X");
    EXPECT_EQ(texts[1], "@");
    EXPECT_EQ(etat.LiaisonOk.load(), 1);
    EXPECT_EQ(etat.PresenceModules[0].load(), 1);
    EXPECT_EQ(etat.PresenceModules[5].load(), 1);
    EXPECT_EQ(etat.PresenceModules[1].load(), 0);
    // The system was in automatic mode.
    EXPECT_EQ(etat.ModeFct.load(), 0);
}

TEST_F(DiagThread, HalvekPagesAreAskedInMaskOrderAndEveryPacketIsAcknowledgedOnce)
{
    sim.SetPresence("OOONNNNNN");
    sim.SetStatePage(2, 0, "04" + std::string(30, '0'));
    // Every "I" reply is followed by a packet nobody knows: it is acknowledged too.
    sim.InjectFault(Fault::ExtraPacket, 1, "I");
    etat.VueReseau = 0;
    etat.VueModule = 1;
    etat.ModuleSelectionne = 2;
    etat.MasquePages[2] = 0x05;
    StartSansEssaiPerdu(); // a page left for the next cycle would break the order counted below
    ASSERT_TRUE(WaitUntil([&] { return Polling().size() >= 6; }));
    Leave();

    const auto p = Polling();
    ASSERT_GE(p.size(), 7u);
    for (std::size_t i = 0; i + 3 <= p.size() - 1; i += 3) {
        EXPECT_EQ(p[i], "I");
        EXPECT_EQ(p[i + 1], "E0200");
        EXPECT_EQ(p[i + 2], "E0202");
    }
    EXPECT_EQ(p.back(), "@N");
    // On the wire: STX, text, ETX and the check digits.
    EXPECT_EQ(ConstruitTrame("I"), std::string("\x02I\x03" "49"));
    EXPECT_EQ(ConstruitTrame("E0200"), std::string("\x02" "E0200\x03" "47"));
    EXPECT_EQ(ConstruitTrame("E0202"), std::string("\x02" "E0202\x03" "45"));
    for (const auto& r : sim.Requests(1)) {
        if (r.framed) {
            EXPECT_TRUE(r.checkOk) << r.text;
        }
    }

    // Every framed request was answered (one packet each), every "I" reply brought one more.
    const auto all = Framed(sim.Requests(1));
    const auto extra = static_cast<int>(std::count(all.begin(), all.end(), "I"));
    EXPECT_EQ(sim.AckCount(1), static_cast<int>(all.size()) + extra);
    EXPECT_EQ(etat.EtatSorties[0], 1);
    EXPECT_EQ(etat.LiaisonOk.load(), 1);
}

TEST_F(DiagThread, AKeypadBusModuleIsPolledOnItsUpperMaskBits)
{
    sim.SetPresence("ONNNNONNN");
    etat.VueReseau = 0;
    etat.VueModule = 1;
    etat.ModuleSelectionne = 5;
    etat.MasquePages[5] = 0x70;
    StartSansEssaiPerdu();
    ASSERT_TRUE(WaitUntil([&] { return CountOf("E0502") >= 2; }));
    const auto p = Polling();
    const auto i = std::find(p.begin(), p.end(), "E0500");
    ASSERT_GE(p.end() - i, 4);
    EXPECT_EQ(*(i - 1), "I");
    EXPECT_EQ(*(i + 1), "E0501");
    EXPECT_EQ(*(i + 2), "E0502");
    EXPECT_EQ(*(i + 3), "I");
    EXPECT_EQ(etat.LiaisonOk.load(), 1);
}

TEST_F(DiagThread, StopsGoBeforeStartsAndARefusedRequestIsTriedAgainNextCycle)
{
    sim.SetPresence("ONNNNNNNN");
    sim.SetManualMode(true);
    etat.VueReseau = 0;
    etat.VueModule = 1;
    etat.MasquePages[0] = 0x01;
    etat.ModeFct = TEtatDiagnostic::kModeManuel;
    sim.InjectFault(Fault::Refusal, 1, "S0003", 3); // the first cycle's three attempts
    etat.DemandesMarche[3] = 1;
    etat.DemandesArret[5] = 1;
    StartSansEssaiPerdu(); // a stop whose attempts all missed their tick would go after the start
    ASSERT_TRUE(WaitUntil([&] { return CountOf("S0003") >= 4 && CountOf("E0000") >= 3; }));
    EXPECT_EQ(etat.DemandesMarche[3].load(), 0);
    EXPECT_EQ(etat.DemandesArret[5].load(), 0);
    const auto p = Polling();
    auto first = [&p](const std::string& t) { return std::find(p.begin(), p.end(), t) - p.begin(); };
    EXPECT_LT(first("R0005"), first("S0003"));
    EXPECT_EQ(CountOf("R0005"), 1u);
    EXPECT_EQ(CountOf("S0003"), 4u); // three refused, then accepted in the next cycle
}

TEST_F(DiagThread, AForceStillPendingForOneModuleNeverGoesToTheNextModuleShown)
{
    sim.SetPresence("OONNNNNNN");
    sim.SetManualMode(true);
    etat.VueReseau = 0;
    etat.VueModule = 1;
    etat.MasquePages[0] = 0x01;
    etat.MasquePages[1] = 0x01;
    etat.ModeFct = TEtatDiagnostic::kModeManuel;
    sim.InjectFault(Fault::Refusal, 1, "S0003"); // module 0 keeps refusing it
    Start();
    ASSERT_TRUE(WaitUntil([&] { return CountOf("E0000") >= 1; }));
    etat.DemandesMarche[3] = 1;
    ASSERT_TRUE(WaitUntil([&] { return CountOf("S0003") >= 3; }));
    // The user goes back to the network view and opens module 1.
    etat.VueModule = 0;
    etat.VueReseau = 1;
    etat.ModuleSelectionne = 1;
    etat.VueReseau = 0;
    etat.VueModule = 1;
    ASSERT_TRUE(WaitUntil([&] { return CountOf("E0100") >= 3; }));
    EXPECT_EQ(CountOf("S0103"), 0u);
    EXPECT_EQ(etat.DemandesMarche[3].load(), 0);
}

TEST_F(DiagThread, AForceAskedInAutomaticModeTurnsToManualFirstThenTheRequestGoes)
{
    // The window's refresh, in short: its manual radio follows the mode and asks the change.
    std::atomic<bool> radioManuel{false};
    std::atomic<int> demandeVue{-1}; // S0003 count seen by the refresh that saw manual first
    // The refresh below uses the two variables above: the polling ends before they go, also
    // when an assertion leaves the test early.
    const auto finPolling = qScopeGuard([this] { Leave(); });
    QObject::connect(thread.get(), &PL_Thread_Diagnostic::rafraichir, thread.get(), [&] {
        if (etat.Manuel() && !radioManuel) {
            radioManuel = true;
            demandeVue = static_cast<int>(CountOf("S0003"));
            etat.DemandeChangementMode(true);
        }
    }, Qt::DirectConnection);
    etat.VueReseau = 0;
    etat.VueModule = 1;
    etat.MasquePages[0] = 0x01;
    StartSansEssaiPerdu(); // "@O" whose attempts all missed their tick would never go out
    ASSERT_TRUE(WaitUntil([&] { return CountOf("E0000") >= 1; }));
    etat.DemandesMarche[3] = 1;
    ASSERT_TRUE(WaitUntil([&] { return CountOf("S0003") == 1; }));
    EXPECT_EQ(demandeVue.load(), 0); // the cycle that turned to manual sent nothing for it
    const auto p = Polling();
    const auto o = std::find(p.begin(), p.end(), "@O");
    EXPECT_LT(o, std::find(p.begin(), p.end(), "S0003"));
    EXPECT_TRUE(sim.ManualMode());
    EXPECT_EQ(etat.DemandesMarche[3].load(), 0);
}

TEST_F(DiagThread, AModeTurnedBackWhileTheOtherIsOnItsWayLeavesTheStateNamingTheSystemsMode)
{
    // "@O" answers late: the user turns back to automatic while it is on its way.
    sim.InjectFault(Fault::SlowFirstByte, 1, "@O", 1, Delais().diagReply / 2);
    StartSansEssaiPerdu(); // a change whose attempts all missed their tick would never go out
    ASSERT_TRUE(WaitUntil([&] { return CountOf("I") >= 1; }));
    etat.DemandeChangementMode(true); // the manual radio
    ASSERT_TRUE(WaitUntil([&] { return CountOf("@O") >= 1; }));
    etat.DemandeChangementMode(false); // the automatic radio, before the reply
    ASSERT_TRUE(WaitUntil([&] { return CountOf("@N") >= 1 && !DemandeModeEnAttente(); }));
    const std::size_t n = CountOf("I");
    ASSERT_TRUE(WaitUntil([&] { return CountOf("I") >= n + 3; }));
    // The system is in automatic mode, and so says the state: a force asked now turns to
    // manual first.
    EXPECT_FALSE(sim.ManualMode());
    EXPECT_EQ(etat.ModeFct.load(), 0);
}

// The window's mode radios, in short: they follow the mode the thread reports, and turning
// one on asks the change; the automatic one also shows its warning. The polling ends before
// they go.
struct RadiosMode {
    RadiosMode(PL_Thread_Diagnostic& thread, TEtatDiagnostic& etat) : thread_(thread), etat_(etat)
    {
        QObject::connect(&thread, &PL_Thread_Diagnostic::rafraichir, &thread, [this, &etat] {
            const bool manuel = etat.Manuel();
            if (manuel == radioManuel)
                return;
            radioManuel = manuel;
            etat.DemandeChangementMode(manuel);
            if (!manuel)
                ++avertissements;
        }, Qt::DirectConnection);
    }
    ~RadiosMode()
    {
        etat_.DiagActif = 0;
        thread_.wait();
    }
    std::atomic<bool> radioManuel{false};
    std::atomic<int> avertissements{0};

private:
    PL_Thread_Diagnostic& thread_;
    TEtatDiagnostic& etat_;
};

TEST_F(DiagThread, AModuleRefusingManualModeStaysAutomaticAndGetsNoForce)
{
    sim.SetPresence("ONNNNNNNN");
    sim.SetRefusesManualMode(true);
    RadiosMode radios(*thread, etat);
    etat.VueReseau = 0;
    etat.VueModule = 1;
    etat.MasquePages[0] = 0x01;
    StartSansEssaiPerdu();
    ASSERT_TRUE(WaitUntil([&] { return CountOf("E0000") >= 1; }));
    // A force in automatic mode turns to manual first: "@O", answered "@N".
    etat.DemandesMarche[3] = 1;
    etat.DemandesArret[5] = 1;
    ASSERT_TRUE(WaitUntil([&] { return CountOf("@O") >= 3 && radios.avertissements.load() >= 1; }));
    const std::size_t n = CountOf("E0000");
    ASSERT_TRUE(WaitUntil([&] { return CountOf("E0000") >= n + 4; }));

    // Three attempts, then the module's answer stands: automatic, once.
    EXPECT_EQ(CountOf("@O"), 3u);
    EXPECT_FALSE(etat.Manuel());
    EXPECT_FALSE(radios.radioManuel.load());
    EXPECT_EQ(radios.avertissements.load(), 1);
    EXPECT_FALSE(sim.ManualMode());
    // The forces could not be served: none went out, none waits to turn to manual again.
    for (const auto& t : Polling())
        EXPECT_FALSE(t.size() == 5 && (t[0] == 'R' || t[0] == 'S')) << t;
    EXPECT_EQ(etat.DemandesMarche[3].load(), 0);
    EXPECT_EQ(etat.DemandesArret[5].load(), 0);
}

TEST_F(DiagThread, AnUnansweredModeChangeGoesOutThreeTimesThenNoMore)
{
    sim.InjectFault(Fault::Silence, 1, "@O");
    StartSansEssaiPerdu(Delais().diagReply); // each attempt waits its whole reply time-out
    ASSERT_TRUE(WaitUntil([&] { return CountOf("I") >= 1; }));
    etat.DemandeChangementMode(true); // the manual radio
    ASSERT_TRUE(WaitUntil([&] { return CountOf("@O") >= 3; }));
    const std::size_t n = CountOf("I");
    ASSERT_TRUE(WaitUntil([&] { return CountOf("I") >= n + 4; }));
    EXPECT_EQ(CountOf("@O"), 3u);
    EXPECT_FALSE(DemandeModeEnAttente());
}

// The search goes from one port to the next and round again without a pause: only each
// silent port's own wait for "X" takes time, never a request's reply time-out.
TEST_F(DiagThread, TheSearchGoesRoundItsPortsBackToBack)
{
    LinkTimeouts t = Delais();
    t.diagReply = 60000;
    ScopedLinkTimeouts longue(t);
    sim.SetMode(1, ModuleMode::Absent);
    // The order is the thread's own: the simulator logs the requests of two ports in the order
    // it reads them, and a loaded machine may hand it one port's "X" only after the next's.
    OpenedPorts ouverts;
    Start();
    ASSERT_TRUE(WaitUntil([&] { return sim.Texts(0).size() >= 3 && sim.Texts(1).size() >= 3; }, 8000));
    Leave();
    for (const auto& r : sim.Requests())
        EXPECT_EQ(r.text, "X");
    std::size_t ouvertures[2] = {};
    for (std::size_t i = 0; i < ouverts.opened.size(); ++i) {
        EXPECT_EQ(ouverts.opened[i].name, sim.PortPaths()[i % 2]) << i;
        ++ouvertures[i % 2];
    }
    // One "X" each time a port was opened.
    EXPECT_EQ(sim.Texts(0).size(), ouvertures[0]);
    EXPECT_EQ(sim.Texts(1).size(), ouvertures[1]);
    EXPECT_EQ(etat.LiaisonOk.load(), 0);
}

// A port that answers the probe at once, but with another packet than "X", is not reopened
// as fast as it answers: each pass over the ports lasts its shortest length, so the passes
// counted over the whole run cannot outnumber what that length allows. A slow machine only
// makes fewer of them.
TEST_F(DiagThread, PortsAnsweringTheProbeWithAnotherPacketAreProbedOncePerShortestPass)
{
    LinkTimeouts t = Delais();
    t.diagSearchPass = 100;
    ScopedLinkTimeouts passe(t);
    sim.SetMode(0, ModuleMode::Application);
    sim.InjectFault(Fault::StrayReply, -1, "X");
    const auto debut = std::chrono::steady_clock::now();
    Start();
    ASSERT_TRUE(WaitUntil([&] { return sim.Texts(1).size() >= 4; }));
    Leave();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count();
    const auto passes = static_cast<long long>(sim.Texts(0).size());
    // Pass starts lie at least 100 ms apart (less a millisecond clock's rounding).
    EXPECT_LE(passes, ms / 90 + 1) << ms << " ms";
    for (const auto& r : sim.Requests())
        EXPECT_EQ(r.text, "X");
    EXPECT_TRUE(thread->PortTrouve().isEmpty());
    EXPECT_EQ(etat.LiaisonOk.load(), 0);
}

TEST_F(DiagThread, SilenceDropsTheLinkAndItComesBackWhenTheSystemAnswers)
{
    Start();
    ASSERT_TRUE(WaitUntil([&] { return etat.LiaisonOk.load() == 1 && CountOf("I") >= 2; }));
    sim.SetMode(1, ModuleMode::Absent);
    ASSERT_TRUE(WaitUntil([&] { return etat.LiaisonOk.load() == 0; }));
    // Polling goes on while the link is down.
    const std::size_t pendant = CountOf("I");
    ASSERT_TRUE(WaitUntil([&] { return CountOf("I") > pendant + 2; }));
    EXPECT_EQ(etat.LiaisonOk.load(), 0);
    sim.SetMode(1, ModuleMode::Application);
    ASSERT_TRUE(WaitUntil([&] { return etat.LiaisonOk.load() == 1; }));
}

// The thread waits for each refresh of the window and reads no port meanwhile: a window that
// takes longer over every refresh than the link-lost delay is no silence of a system that
// answers every request at once.
TEST_F(DiagThread, AWindowSlowToRefreshDoesNotMakeAnAnsweringSystemLost)
{
    LinkTimeouts t = Delais();
    t.diagLinkLost = 600; // the system's true silences, a request's reply, stay far inside it
    ScopedLinkTimeouts delai(t);
    std::atomic<int> refreshs{0}, perdus{0};
    // Connected direct, the stand-in window runs in the thread, which waits for it as it waits
    // for the window's blocking-queued refresh.
    QObject::connect(thread.get(), &PL_Thread_Diagnostic::rafraichir, thread.get(), [&] {
        if (etat.LiaisonOk.load() == 0)
            ++perdus;
        ++refreshs;
        std::this_thread::sleep_for(std::chrono::milliseconds(Delais().diagLinkLost + 200));
    }, Qt::DirectConnection);
    Start();
    ASSERT_TRUE(WaitUntil([&] { return refreshs.load() >= 4; }, 20000));
    Leave();
    EXPECT_GE(CountOf("I"), 2u);
    EXPECT_EQ(perdus.load(), 0) << "of " << refreshs.load() << " refreshes";
}

TEST_F(DiagThread, LeavingWhilePollingEndsWithAutomaticModeAndDuringTheSearchWithNothing)
{
    StartSansEssaiPerdu(); // "@N" whose attempts all missed their tick would never go out
    ASSERT_TRUE(WaitUntil([&] { return CountOf("I") >= 1; }));
    Leave();
    const auto p = Polling();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.back(), "@N");
    EXPECT_EQ(ConstruitTrame("@N"), std::string("\x02@N\x03" "0E"));

    sim.ClearRequests();
    sim.SetMode(1, ModuleMode::Absent);
    thread = std::make_unique<PL_Thread_Diagnostic>(etat);
    thread->SetPorts({Path(0), Path(1)});
    Start();
    ASSERT_TRUE(WaitUntil([&] { return sim.Texts(1).size() >= 1; }));
    Leave();
    for (const auto& t : Framed(sim.Requests()))
        EXPECT_EQ(t, "X");
    EXPECT_EQ(etat.LiaisonOk.load(), 0);
}

TEST(DiagReplies, ABatchAppliesTheAnalyserFlagsToTheSharedState)
{
    TEtatDiagnostic etat;
    PL_Thread_Diagnostic thread(etat); // not started: the batch runs here
    thread.DebutSilence = MonotonicMs();
    etat.ModuleSelectionne = 0;

    // A page of another module is decoded but does not keep the link up.
    ASSERT_TRUE(thread.Analyseur.AnalyseTrame("EO0100" "04" + std::string(30, '0')));
    etat.LiaisonOk = 1;
    thread.TraiteReponses();
    EXPECT_EQ(etat.LiaisonOk.load(), 0);
    EXPECT_EQ(etat.EtatSorties[0], 1);

    ASSERT_TRUE(thread.Analyseur.AnalyseTrame("EO0000" "00" + std::string(30, '0')));
    thread.TraiteReponses();
    EXPECT_EQ(etat.LiaisonOk.load(), 1);
    EXPECT_EQ(etat.EtatSorties[0], 0);

    // A page that does not decode drops it as well.
    ASSERT_TRUE(thread.Analyseur.AnalyseTrame("EO00G0" + std::string(32, '0')));
    thread.TraiteReponses();
    EXPECT_EQ(etat.LiaisonOk.load(), 0);

    ASSERT_TRUE(thread.Analyseur.AnalyseTrame("IOOONNNNNNO"));
    ASSERT_TRUE(thread.Analyseur.AnalyseTrame("@O"));
    thread.TraiteReponses();
    EXPECT_EQ(etat.LiaisonOk.load(), 1);
    EXPECT_EQ(etat.PresenceModules[1].load(), 1);
    EXPECT_EQ(etat.PresenceModules[8].load(), 1);
    EXPECT_EQ(etat.ModeFct.load(), TEtatDiagnostic::kModeManuel);
    // Each flag is used once.
    EXPECT_EQ(thread.Analyseur.FlagValue(TPL_AnalyseFrame::IO), 0);

    // A mode reply does not undo a change the user asked after it was sent.
    etat.DemandeChangementMode(true); // the manual radio, meanwhile
    ASSERT_TRUE(thread.Analyseur.AnalyseTrame("@N"));
    thread.TraiteReponses();
    EXPECT_EQ(etat.ModeFct.load(), TEtatDiagnostic::kModeManuel | TEtatDiagnostic::kDemandeMode);
    EXPECT_EQ(thread.Analyseur.FlagValue(TPL_AnalyseFrame::AtN), 0);
    EXPECT_EQ(etat.PrendDemandeMode(), TEtatDiagnostic::DemandeMode::Manuel);

    // A refused presence request, then silence past the limit.
    ASSERT_TRUE(thread.Analyseur.AnalyseTrame("INNNNNNNNNN"));
    thread.TraiteReponses();
    EXPECT_EQ(etat.LiaisonOk.load(), 0);
    ASSERT_TRUE(thread.Analyseur.AnalyseTrame("IOONNNNNNNN"));
    thread.DebutSilence = MonotonicMs() - Delais().diagLinkLost;
    thread.TraiteReponses();
    EXPECT_EQ(etat.LiaisonOk.load(), 0);
}

TEST_F(DiagThread, AnUnpluggedAdapterSendsTheThreadBackToTheSearch)
{
    Start();
    ASSERT_TRUE(WaitUntil([&] { return CountOf("I") >= 1; }));
    sim.Unplug(1);
    ASSERT_TRUE(WaitUntil([&] { return thread->PortTrouve().isEmpty(); }));
    // The thread drops the link just after it forgets the port.
    EXPECT_TRUE(WaitUntil([&] { return etat.LiaisonOk.load() == 0; }));
    // It keeps searching the ports that remain.
    const std::size_t avant = sim.Texts(0).size();
    ASSERT_TRUE(WaitUntil([&] { return sim.Texts(0).size() > avant; }));
}

// The system's "@N" (its answer to the first question) is being applied: the thread found no
// change waiting, and the user clicks "Manuel" right then, before the mode is set. The click
// stands: "@O" goes out, never the "@N" of the mode it replaced.
TEST_F(DiagThread, AModeClickLandingWhileAReplyIsAppliedIsNeverLost)
{
    std::atomic<int> poses{0};
    const auto finPolling = qScopeGuard([this] { Leave(); }); // before `poses` goes
    thread->AvantPoseMode = [&] {
        if (poses++ == 0)
            etat.DemandeChangementMode(true); // the manual radio, exactly there
    };
    StartSansEssaiPerdu();
    ASSERT_TRUE(WaitUntil([&] { return CountOf("@O") >= 1; }));
    const std::size_t n = CountOf("I");
    ASSERT_TRUE(WaitUntil([&] { return CountOf("I") >= n + 2; }));
    EXPECT_EQ(CountOf("@N"), 0u);
    EXPECT_TRUE(sim.ManualMode());
    EXPECT_EQ(etat.ModeFct.load(), TEtatDiagnostic::kModeManuel);
}
