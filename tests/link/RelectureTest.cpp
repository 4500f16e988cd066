/*
 * Exercises the read-back worker against the module simulator: a configuration read that fetches a
 * length block and then data blocks, a panel memory read, the port search, per-block retries, the
 * threaded path through the signal bridge, and a port that disappears. The `Relecture` fixture
 * gives each worker a 64 KiB buffer, a length that starts at -1 and an observer that records every
 * result and progress report. `LanceConfig` runs the configuration read on the calling thread.
 * `Patient` lengthens only the waits that the test expects to be answered.
 */
#include "Hwi_comrs232.h"
#include "Hwi_gestionhex.h"
#include "Pl_threadrelecture.h"
#include "TransferFixture.h"

#include <QCoreApplication>
#include <QThread>

#include <array>
#include <optional>

using qtrsim::Fault;
using qtrsim::Memory;
using qtrsim::ModuleMode;

namespace {

// Repeatable pattern: byte i is (debut + i) * 7 + 3 cut to 8 bits, so Motif(0, 3) is 3, 10, 17.
std::vector<std::uint8_t> Motif(int debut, int n)
{
    std::vector<std::uint8_t> v;
    for (int i = 0; i < n; ++i)
        v.push_back(static_cast<std::uint8_t>((debut + i) * 7 + 3));
    return v;
}

// Counts exact matches only, which is how the tests count retries of one request text.
int Compte(const std::vector<std::string>& textes, const std::string& t)
{
    return static_cast<int>(std::count(textes.begin(), textes.end(), t));
}

} // namespace

class Relecture : public TransferTest {
protected:
    // The buffer spans the whole 16-bit address space, and 0xEE marks bytes the read never wrote,
    // as the check on buffer[48] relies on.
    explicit Relecture(int ports = 1) : TransferTest(ports), buffer(0x10000, 0xEE) {}
    // Besides returning the code, it checks that the observer received exactly one result, equal
    // to that code, and that every bar stayed in range.
    int LanceConfig()
    {
        RelectureMemoire travail(Ports(), buffer.data(), &longueur, obs);
        const int code = travail.Execute();
        EXPECT_EQ(obs.results, std::vector<int>{code});
        EXPECT_TRUE(obs.BarsInRange());
        return code;
    }
    // Four characters at configuration address 0x1000; the first request, CR100010, reads them
    // back as the length.
    void Longueur(const std::string& quatre)
    {
        sim.SetText(Memory::Configuration, 0x1000, quatre);
    }
    // For a test whose module answers every search (and, with `lecture`, every block): the
    // exact requests it checks must not depend on how soon a loaded machine lets the
    // simulator answer. Waits that end in silence keep their short time-outs.
    void Patient(bool lecture)
    {
        // Starts from the current `Delais()` values; `emplace` keeps the longer time-outs in force
        // for the rest of the test.
        LinkTimeouts t = Delais();
        t.searchApplication = 3000;
        if (lecture)
            t.readBack = 3000;
        patient_.emplace(t);
    }
    std::optional<ScopedLinkTimeouts> patient_;
    std::vector<unsigned char> buffer;
    // Starting at -1 lets a failing test show that the read left the length untouched.
    int longueur = -1;
    RecordingObserver obs{&sim};
};

TEST_F(Relecture, ReadsTheLengthThenTheDataBlocks)
{
    Patient(true);
    // A length of 0x24 gives `longueur` 32 (the length minus 4) and three 16-byte blocks from
    // 0x1004, each landing whole in the buffer.
    Longueur("0024");
    sim.SetBytes(Memory::Configuration, 0x1004, Motif(0, 48));
    EXPECT_EQ(LanceConfig(), RelectureSucces);
    EXPECT_EQ(sim.Texts(0), (std::vector<std::string>{"X", "CR100010", "CR100410", "CR101410", "CR102410"}));
    for (const auto& r : sim.Requests(0)) {
        EXPECT_TRUE(r.framed && r.checkOk);
        EXPECT_EQ(r.baud, 9600);
    }
    // The frame is 0x02, the text, 0x03 and two check characters.
    EXPECT_EQ(ConstruitTrame("CR100010"),
              std::string("\x02\x43\x52\x31\x30\x30\x30\x31\x30\x03\x31\x31"));
    EXPECT_EQ(longueur, 32);
    const auto attendu = Motif(0, 48); // three whole blocks land in the buffer
    EXPECT_TRUE(std::equal(attendu.begin(), attendu.end(), buffer.begin()));
    EXPECT_EQ(buffer[48], 0xEE);
    EXPECT_STREQ(TexteRelecture(LigneResultatRelecture(RelectureSucces), 0), "Lecture réalisée avec SUCCES");
    // Bars end at their maximum (the overall formula would pass it), title row 17.
    ASSERT_FALSE(obs.progress.empty());
    EXPECT_EQ(obs.progress.back().phase, 2);
    EXPECT_EQ(obs.progress.back().barreEtape, kBarreMax);
    EXPECT_EQ(obs.progress.back().barreGenerale, kBarreMax);
    EXPECT_EQ(obs.progress.back().ligneTitre, 17);
    EXPECT_EQ(obs.progress.front().ligneTitre, 16);
    // (phase, step bar, overall bar) in integer arithmetic: one port (search total 3), then
    // three blocks.
    std::vector<std::array<int, 3>> vus;
    for (const auto& p : obs.progress)
        vus.push_back({p.phase, p.barreEtape, p.barreGenerale});
    // With one port the search total is 3, so one search step moves the step bar to 376 / 3 = 125.
    // The data phase then starts the overall bar at 3760 / 100 = 37, and the last report is held
    // at 376.
    const std::vector<std::array<int, 3>> attendus = {
        {1, 0, 0},
        {1, 376 / 3, 3384 / 3 / 100},
        {2, 0, 3760 / 100},
        {2, 376 / 3, (34216 / 3 + 3760) / 100},
        {2, 2 * 376 / 3, (2 * 34216 / 3 + 3760) / 100},
        {2, 376, 376},
    };
    EXPECT_EQ(vus, attendus);
}

TEST_F(Relecture, LengthThatIsNotFourHexDigitsIsAReadError)
{
    Patient(true);
    // A non-hex digit, a lowercase digit and a leading space are each rejected right after the
    // length block.
    for (const std::string l : {"00G4", "002a", " 024"}) {
        SCOPED_TRACE(l);
        sim.ClearRequests();
        obs.results.clear();
        Longueur(l);
        longueur = -1;
        EXPECT_EQ(LanceConfig(), RelectureErreur);
        EXPECT_EQ(sim.Texts(0), (std::vector<std::string>{"X", "CR100010"}));
        EXPECT_EQ(longueur, -1);
    }
    EXPECT_STREQ(TexteRelecture(LigneResultatRelecture(RelectureErreur), 0), "Erreur lors de la lecture");
}

TEST_F(Relecture, LengthOutsideTheMemoryIsAReadError)
{
    Patient(true);
    // Below 4 the length would be negative; above EFF0 the blocks would wrap past FFFF.
    for (const std::string l : {"0000", "0003", "EFF1", "FFFF"}) {
        SCOPED_TRACE(l);
        sim.ClearRequests();
        obs.results.clear();
        Longueur(l);
        longueur = -1;
        EXPECT_EQ(LanceConfig(), RelectureErreur);
        EXPECT_EQ(sim.Texts(0).size(), 2u);
        EXPECT_EQ(longueur, -1);
    }
    // Four still reads one block.
    sim.ClearRequests();
    obs.results.clear();
    // The smallest accepted length still reads the block at 0x1004 while reporting zero bytes.
    Longueur("0004");
    EXPECT_EQ(LanceConfig(), RelectureSucces);
    EXPECT_EQ(longueur, 0);
    EXPECT_EQ(sim.Texts(0), (std::vector<std::string>{"X", "CR100010", "CR100410"}));
}

TEST_F(Relecture, LargestLengthReadsUpToTheTopWithoutWrapping)
{
    Patient(true);
    Longueur("EFF0");
    EXPECT_EQ(LanceConfig(), RelectureSucces);
    const auto textes = sim.Texts(0);
    // After X and the length block come (0xFFE4 - 0x1004) / 0x10 + 1 = 0xEFF data blocks, and
    // 0xEFEC is 0xEFF0 - 4.
    ASSERT_EQ(textes.size(), 2u + 0xEFF);
    EXPECT_EQ(textes.back(), "CRFFE410");
    EXPECT_EQ(longueur, 0xEFEC);
}

TEST_F(Relecture, LengthBlockIsAskedOnceDataBlocksThreeTimes)
{
    Patient(false);
    Longueur("0024");
    // A single silence on the length block already ends the read, so that block is never retried.
    sim.InjectFault(Fault::Silence, 0, "CR1000", 1);
    EXPECT_EQ(LanceConfig(), RelectureErreur);
    // An unanswered request may reach the simulator after the read stopped waiting for it.
    ASSERT_TRUE(sim.WaitForRequests(2, 5000));
    EXPECT_EQ(sim.Texts(0), (std::vector<std::string>{"X", "CR100010"}));

    sim.ClearRequests();
    sim.ClearFaults();
    obs.results.clear();
    // Two bad checks are followed by a good answer on the third send, and the read succeeds.
    sim.InjectFault(Fault::WrongCheck, 0, "CR1014", 2);
    EXPECT_EQ(LanceConfig(), RelectureSucces);
    EXPECT_EQ(Compte(sim.Texts(0), "CR101410"), 3);

    sim.ClearRequests();
    sim.ClearFaults();
    obs.results.clear();
    // Three silences use up the retries, and the next block is never asked for.
    sim.InjectFault(Fault::Silence, 0, "CR1014", 3);
    EXPECT_EQ(LanceConfig(), RelectureErreur);
    ASSERT_TRUE(WaitUntil([&] { return Compte(sim.Texts(0), "CR101410") >= 3; }));
    EXPECT_EQ(Compte(sim.Texts(0), "CR101410"), 3);
    EXPECT_EQ(Compte(sim.Texts(0), "CR102410"), 0);
}

class RelectureDeuxPorts : public Relecture {
protected:
    RelectureDeuxPorts() : Relecture(2) {}
};

TEST_F(RelectureDeuxPorts, SearchMakesFiveAttemptsPerPort)
{
    // Port 0 gets its five X attempts before the search moves on to port 1; in the second run both
    // ports fail, giving ten requests in all.
    sim.SetMode(0, ModuleMode::Absent);
    Longueur("0014");
    EXPECT_EQ(LanceConfig(), RelectureSucces);
    EXPECT_EQ(sim.Texts(0), std::vector<std::string>(5, "X"));
    EXPECT_EQ(sim.Texts(1), (std::vector<std::string>{"X", "CR100010", "CR100410", "CR101410"}));

    sim.ClearRequests();
    obs.results.clear();
    sim.SetMode(1, ModuleMode::Absent);
    EXPECT_EQ(LanceConfig(), RelectureNonTrouve);
    // The last request may reach the simulator after the search stopped waiting for it.
    ASSERT_TRUE(sim.WaitForRequests(10, 5000));
    EXPECT_EQ(sim.Texts(0), std::vector<std::string>(5, "X"));
    EXPECT_EQ(sim.Texts(1), std::vector<std::string>(5, "X"));
    EXPECT_STREQ(TexteRelecture(LigneResultatRelecture(RelectureNonTrouve), 0),
                 "Système non trouvé, vérifier les connexions");
}

TEST_F(Relecture, PanelReadBackCoversC000ToFFEF)
{
    Patient(true);
    // Blocks run from C000 to FFE0 in steps of 0x10, which is 0x3FF = 1023 requests after the X.
    // FFF0 to FFFF and BFFF keep the 0xFF fill of `TMemory64`.
    std::vector<std::uint8_t> panneau = Motif(0xC000, 0x4000);
    sim.SetBytes(Memory::Panel, 0xC000, panneau);
    TMemory64 image;
    RelectureMemoire travail(Ports(), &image, obs);
    EXPECT_EQ(travail.Execute(), RelectureSucces);
    EXPECT_TRUE(obs.BarsInRange());

    const auto textes = sim.Texts(0);
    ASSERT_EQ(textes.size(), 1u + 1023u);
    EXPECT_EQ(textes[1], "DC00010");
    EXPECT_EQ(textes[2], "DC01010");
    EXPECT_EQ(textes.back(), "DFFE010");
    for (int a = 0xC000; a < 0xFFF0; ++a)
        ASSERT_EQ(image.GetOctet(a), panneau[a - 0xC000]) << a;
    for (int a = 0xFFF0; a <= 0xFFFF; ++a)
        EXPECT_EQ(image.GetOctet(a), 0xFF);
    EXPECT_EQ(image.GetOctet(0xBFFF), 0xFF);
    EXPECT_EQ(obs.progress.back().barreEtape, kBarreMax);
}

TEST_F(Relecture, PanelBlockGetsThreeAttempts)
{
    Patient(false);
    TMemory64 image;
    // The prefix matches only DC01010, so block C000 passes and the second block fails after three
    // sends.
    sim.InjectFault(Fault::Silence, 0, "DC010", 3);
    RelectureMemoire travail(Ports(), &image, obs);
    EXPECT_EQ(travail.Execute(), RelectureErreur);
    const auto textes = sim.Texts(0);
    EXPECT_EQ(textes, (std::vector<std::string>{"X", "DC00010", "DC01010", "DC01010", "DC01010"}));
}

TEST_F(Relecture, RunsInItsThreadAndReportsThroughTheBridge)
{
    Patient(true);
    // The dialogs' path: the worker in its thread, reports as queued signals.
    Longueur("0014");
    TransferBridge pont;
    std::vector<int> resultats;
    int progressions = 0;
    // With `pont` as the context object the lambdas run on this thread, so they fire in
    // `processEvents` after the worker thread has finished.
    QObject::connect(&pont, &TransferBridge::resultat, &pont, [&](int c) { resultats.push_back(c); });
    QObject::connect(&pont, &TransferBridge::progression, &pont, [&](int, int e, int g, int) {
        EXPECT_LE(e, kBarreMax);
        EXPECT_LE(g, kBarreMax);
        ++progressions;
    });
    ThreadRelecture fil(Ports(), buffer.data(), &longueur, pont);
    fil.start();
    ASSERT_TRUE(fil.wait(10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(fil.Resultat(), RelectureSucces);
    EXPECT_EQ(resultats, std::vector<int>{RelectureSucces});
    EXPECT_GT(progressions, 0);
    // The length 0x14 gives 16.
    EXPECT_EQ(longueur, 16);
}

TEST_F(Relecture, UnpluggedPortEndsWithAReadError)
{
    TMemory64 image;
    // Unplugged by the simulator at that request, in the middle of the read whatever the
    // load: a thread told of it may run only once the whole memory has been read.
    ASSERT_TRUE(sim.UnplugAtRequest(0, 20));
    RelectureMemoire travail(Ports(), &image, obs);
    const auto t0 = MonotonicMs();
    EXPECT_EQ(travail.Execute(), RelectureErreur);
    EXPECT_EQ(obs.results, std::vector<int>{RelectureErreur});
    EXPECT_EQ(sim.Texts(0).size(), 20u);
    EXPECT_LT(MonotonicMs() - t0, 5000);
}
