// The simulator is a test tool; these check the behaviours the transfer tests rely on.
#include "Hwi_comrs232.h"
#include "KorvaneTools.h"
#include "LinkFixture.h"

#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using qtrsim::Fault;
using qtrsim::Memory;
using qtrsim::ModuleMode;

class SimulatorTest : public SimTest {
protected:
    SimulatorTest() : SimTest(2) {}
};

TEST_F(SimulatorTest, PlaysTheApplicationSide)
{
    OpenApplication(1);
    EXPECT_EQ(EnvoieCommande(port, "I", "IOONNNNNNNN", 500, true), 1);
    sim.SetPresence("OONNNONNN");
    EXPECT_EQ(EnvoieCommande(port, "I", "IOOONNNONNN", 500, true), 1);
    EXPECT_EQ(EnvoieCommande(port, "@", "@N", 500, true), 1);
    EXPECT_EQ(EnvoieCommande(port, "@O", "@O", 500, true), 1);
    EXPECT_TRUE(sim.ManualMode());
    // A forced output reports "on" in its status byte (0x20), a stopped one clears it; the
    // entry's input bit (0x04) and fault bit 0x01 are left as they were.
    sim.SetStatePage(0, 0, "000000" "05" "00" "CA" + std::string(20, '0'));
    EXPECT_EQ(EnvoieCommande(port, "S0003", "SO0003", 500, true), 1);
    EXPECT_EQ(EnvoieCommande(port, "S0005", "SO0005", 500, true), 1);
    EXPECT_EQ(EnvoieCommande(port, "E0000", "EO0000" "000000" "25" "00" "20" + std::string(20, '0'), 500, true), 1);
    EXPECT_EQ(EnvoieCommande(port, "R0003", "RO0003", 500, true), 1);
    EXPECT_EQ(EnvoieCommande(port, "E0000", "EO0000" "000000" "05" "00" "20" + std::string(20, '0'), 500, true), 1);
    EXPECT_EQ(EnvoieCommande(port, "S0703", "SN0703", 500, true), 1); // absent module
    sim.SetStatePage(1, 2, "1234ABCD00FFFFFF" + std::string(16, '0'));
    EXPECT_EQ(EnvoieCommande(port, "E0102", "EO0102" "1234ABCD00FFFFFF" + std::string(16, '0'), 500, true), 1);

    const std::string data = "000102030405060708090A0B0C0D0E0F";
    EXPECT_EQ(EnvoieCommande(port, "CW1010" "10" + data, "COW", 500, true), 1);
    EXPECT_EQ(sim.Byte(Memory::Configuration, 0x1010), 0x00);
    EXPECT_EQ(sim.Byte(Memory::Configuration, 0x101F), 0x0F);
    std::string back;
    EXPECT_EQ(EnvoieRequete(port, "CR101010", "COR", 32, 500, true, &back), 1);
    EXPECT_EQ(back, data);
    EXPECT_EQ(EnvoieCommande(port, "CW101010" + std::string(31, '0') + "G", "CNW", 500, true), 1);

    // Each request is logged with the speed the host had set.
    const auto log = sim.Requests(1);
    ASSERT_FALSE(log.empty());
    for (const auto& r : log) {
        EXPECT_TRUE(r.framed);
        EXPECT_EQ(r.baud, 9600);
    }
    EXPECT_TRUE(sim.Requests(0).empty());
}

TEST_F(SimulatorTest, ApplicationIgnoresOtherSpeedsAndBadCheckDigits)
{
    ASSERT_TRUE(port.Open(Path(0), PortSettings::BootLoader(115200)));
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 150, true), 0);
    // The simulator notes the speed set when it reads the request: it must have read it
    // before the port is opened again at another speed.
    ASSERT_TRUE(sim.WaitForRequests(1, 5000));
    port.Close();
    OpenApplication(0);
    ASSERT_TRUE(port.Write(std::string("\x02X\x03" "59"), 1000));
    ASSERT_TRUE(sim.WaitForRequests(2, 2000));
    EXPECT_FALSE(port.WaitForMore(150));
    EXPECT_FALSE(sim.Requests()[1].checkOk);
    EXPECT_EQ(sim.Requests()[0].baud, 115200);
}

TEST_F(SimulatorTest, PlaysTheBootLoaderSide)
{
    sim.SetMode(0, ModuleMode::BootLoader);
    ASSERT_TRUE(port.Open(Path(0), PortSettings::BootLoader(38400)));
    EXPECT_EQ(EnvoieCommande(port, "U", "U", 500, false), 1);
    const std::string line = ":10012000000102030405060708090A0B0C0D0E0F57";
    EXPECT_EQ(EnvoieCommande(port, line, line + ".\r\n", 500, false), 1);
    EXPECT_EQ(sim.Byte(Memory::Program, 0x0120), 0x00);
    EXPECT_EQ(sim.Byte(Memory::Program, 0x012F), 0x0F);
    EXPECT_EQ(EnvoieCommande(port, ":020000030100FA", ":020000030100FA.\r\n", 500, false), 1);
    EXPECT_EQ(sim.Byte(Memory::Program, 0x012F), 0xFF); // region 1 erased
    // A record with a wrong checksum is not echoed.
    EXPECT_EQ(EnvoieCommande(port, ":00000001FE", ":00000001FE.\r\n", 150, false), 0);
    EXPECT_EQ(EnvoieCommande(port, ":02000005800178", ":02000005800178C2.\r\n", 500, false), 1);
    EXPECT_EQ(sim.Mode(0), ModuleMode::Application); // restarted
    const auto texts = sim.Texts(0);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1], line);
    EXPECT_EQ(sim.Requests(0)[0].baud, 38400);
}

TEST_F(SimulatorTest, PanelReadReturnsWhatTheLoaderProgrammed)
{
    // A keypad's image written through the loader is what its panel read gives back.
    sim.SetMode(0, ModuleMode::BootLoader);
    ASSERT_TRUE(port.Open(Path(0), PortSettings::BootLoader(38400)));
    const std::string line = ":10C80000415252455420202020202020202020204A";
    EXPECT_EQ(EnvoieCommande(port, line, line + ".\r\n", 500, false), 1);
    EXPECT_EQ(EnvoieCommande(port, ":02000005800178", ":02000005800178C2.\r\n", 500, false), 1);
    port.Close();
    OpenApplication(0);
    std::string lu;
    EXPECT_EQ(EnvoieRequete(port, "DC80010", "D", 32, 500, true, &lu), 1);
    EXPECT_EQ(lu, "41525245542020202020202020202020");
}

TEST_F(SimulatorTest, AcceptedSwitchGoesToTheLoader)
{
    OpenApplication(0);
    EXPECT_EQ(EnvoieCommande(port, "Y", "YO", 500, true), 1);
    EXPECT_EQ(sim.Mode(0), ModuleMode::BootLoader);
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 150, true), 0);
}

TEST_F(SimulatorTest, FaultsApplyToTheirPortPrefixAndCount)
{
    OpenApplication(0);
    sim.InjectFault(Fault::Silence, 1, "X");       // other port
    sim.InjectFault(Fault::Silence, 0, "I", 2);    // other request
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 300, true), 1);
    EXPECT_EQ(EnvoieCommande(port, "I", "IOONNNNNNNN", 150, true), 0);
    EXPECT_EQ(EnvoieCommande(port, "I", "IOONNNNNNNN", 150, true), 0);
    EXPECT_EQ(EnvoieCommande(port, "I", "IOONNNNNNNN", 300, true), 1);
    sim.InjectFault(Fault::Refusal, 0, "@", 1);
    EXPECT_EQ(EnvoieCommande(port, "@O", "@N", 300, true), 1);
    sim.ClearFaults();
    sim.InjectFault(Fault::Silence);
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 150, true), 0);
    // Read after the fault went, that "X" would be answered, and its reply would come with
    // the next one's.
    ASSERT_TRUE(sim.CatchUp(5000));
    sim.ClearFaults();
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 300, true), 1);
}

// A reply goes out whole, waiting for room in the terminal; a host that stopped reading
// behind a flood leaves it none. Stopping the simulator must not wait for that room.
TEST_F(SimulatorTest, StopsWhileAReplyWaitsForRoomThatNeverComes)
{
    // A bare descriptor: the port layer would read while it writes, and make room.
    const int hote = ::open(sim.PortPaths()[0].c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(hote, 0) << std::strerror(errno);
    auto ferme = qScopeGuard([&] { ::close(hote); });
    sim.Flood(0, 1000000);
    // Full once the flood no longer gets anything out.
    ASSERT_TRUE(WaitUntil([&] {
        const auto avant = sim.FloodBytes(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return avant > 0 && sim.FloodBytes(0) == avant;
    }));
    sim.Flood(0, 0);
    const std::string trame = ConstruitTrame("I");
    ASSERT_EQ(::write(hote, trame.data(), trame.size()), static_cast<ssize_t>(trame.size()));
    ASSERT_TRUE(sim.WaitForRequests(1, 5000));

    auto arret = std::async(std::launch::async, [&] { sim.Stop(); });
    const bool arrete = arret.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Otherwise the room it waits for is made, so that the test ends.
    char tampon[4096];
    while (arret.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        while (::read(hote, tampon, sizeof tampon) > 0) {
        }
    EXPECT_TRUE(arrete);
}

// The terminal hands what the host writes over to the simulator in a step of its own, which
// a loaded machine may run late. Once CatchUp returns, every byte written before it is read,
// on every port: the requests are logged and the acknowledgements counted.
TEST_F(SimulatorTest, CatchUpReturnsOnceAllTheHostWroteIsReadOnEveryPort)
{
    std::vector<int> hotes;
    auto ferme = qScopeGuard([&] {
        for (int fd : hotes)
            ::close(fd);
    });
    // Bare descriptors: written to without waiting for anything, and never read.
    for (const std::string& chemin : sim.PortPaths()) {
        hotes.push_back(::open(chemin.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK));
        ASSERT_GE(hotes.back(), 0) << std::strerror(errno);
    }
    const std::string ack(1, '\x06'), trame = ConstruitTrame("X");
    for (int tour = 1; tour <= 50; ++tour) {
        SCOPED_TRACE(tour);
        for (int fd : hotes) {
            ASSERT_EQ(::write(fd, ack.data(), ack.size()), 1);
            ASSERT_EQ(::write(fd, trame.data(), trame.size()), static_cast<ssize_t>(trame.size()));
        }
        ASSERT_TRUE(sim.CatchUp(5000));
        EXPECT_EQ(sim.AckCount(0), tour);
        EXPECT_EQ(sim.AckCount(1), tour);
        EXPECT_EQ(sim.Texts(0).size(), static_cast<std::size_t>(tour));
        EXPECT_EQ(sim.Texts(1).size(), static_cast<std::size_t>(tour));
    }
    // Stopped, it has nothing to catch up with: the caller is told at once.
    sim.Stop();
    EXPECT_FALSE(sim.CatchUp(5000));
}

// Numbers of pseudo-terminals go out again as soon as they are free, lowest first. A worker
// that lost its adapter goes on searching the path it had: if a simulator started since (in
// another test program) had been given that number, the worker would send it requests it
// never asked for. An unplugged port keeps its number as long as its simulator lives.
TEST_F(SimulatorTest, AnUnpluggedPortsNumberIsNotHandedOutAgain)
{
    const std::string chemin = sim.PortPaths()[0];
    const auto numero = [](const std::string& p) { return std::stoi(p.substr(p.rfind('/') + 1)); };
    sim.Unplug(0);
    ASSERT_TRUE(WaitUntil([&] { return ::access(chemin.c_str(), F_OK) != 0; }));
    SerialPort autre;
    EXPECT_FALSE(autre.Open(QString::fromStdString(chemin), PortSettings::Application()));

    // New terminals until one is numbered past the unplugged one: every free number below it
    // goes out first, and its own number would have if it were free.
    std::vector<int> nouveaux;
    auto ferme = qScopeGuard([&] {
        for (int fd : nouveaux)
            ::close(fd);
    });
    for (;;) {
        const int m = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(m, 0) << std::strerror(errno);
        nouveaux.push_back(m);
        char nom[128] = {};
        ASSERT_EQ(::ptsname_r(m, nom, sizeof nom), 0) << std::strerror(errno);
        ASSERT_NE(std::string(nom), chemin) << "a new terminal took the unplugged port's number";
        if (numero(nom) > numero(chemin))
            break;
    }
    // The other port carries on.
    OpenApplication(1);
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 500, true), 1);
}

// An unplug at a given request falls at that request whatever the load, where a test thread
// woken by the simulator may run only once the program has gone far past it. It counts the
// port's own requests since the last ClearRequests, and takes the port away before it answers.
TEST_F(SimulatorTest, UnplugsAtTheGivenRequestOfItsPortAndNotBefore)
{
    OpenApplication(0);
    SerialPort autre;
    ASSERT_TRUE(autre.Open(Path(1), PortSettings::Application()));
    const std::string chemin = sim.PortPaths()[0];
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 500, true), 1); // before the count starts
    ASSERT_TRUE(sim.UnplugAtRequest(0, 3));
    sim.ClearRequests();

    EXPECT_EQ(EnvoieCommande(port, "X", "X", 500, true), 1);
    // The other port's requests are not counted.
    EXPECT_EQ(EnvoieCommande(autre, "X", "X", 500, true), 1);
    EXPECT_EQ(EnvoieCommande(autre, "X", "X", 500, true), 1);
    EXPECT_EQ(EnvoieCommande(port, "I", "IOONNNNNNNN", 500, true), 1);
    EXPECT_EQ(::access(chemin.c_str(), F_OK), 0);
    // The third: heard, never answered. No reply tells when it was heard.
    EXPECT_EQ(EnvoieCommande(port, "V", "VOSIMULATEUR QTR2009 V1.00", 500, true), 0);
    ASSERT_TRUE(sim.CatchUp(5000));
    EXPECT_EQ(sim.Mode(0), ModuleMode::Absent);
    // Gone, as Unplug leaves it; nothing after that request is heard.
    EXPECT_EQ(::access(chemin.c_str(), F_OK), -1);
    EXPECT_FALSE(port.Write(ConstruitTrame("X"), 500));
    EXPECT_EQ(port.BytesWaiting(), -1);
    SerialPort encore;
    EXPECT_FALSE(encore.Open(QString::fromStdString(chemin), PortSettings::Application()));
    EXPECT_EQ(sim.Texts(0), (std::vector<std::string>{"X", "I", "V"}));
    EXPECT_EQ(EnvoieCommande(autre, "X", "X", 500, true), 1); // the other port carries on

    // Once: plugged in again, the port answers its third request.
    port.Close();
    autre.Close();
    sim.Stop();
    ASSERT_TRUE(sim.Start()) << sim.Error();
    sim.SetMode(0, ModuleMode::Application);
    sim.ClearRequests();
    OpenApplication(0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(EnvoieCommande(port, "X", "X", 500, true), 1);
}

// A frame sent at a given request goes out after the module's reply to it, and not earlier.
TEST_F(SimulatorTest, SendsAtTheGivenRequestAfterTheReply)
{
    OpenApplication(0);
    ASSERT_TRUE(sim.SendAtRequest(0, 2, "QQ"));
    // A reply held back is not overtaken.
    sim.InjectFault(Fault::SlowFirstByte, 0, "I", 1, 100);
    const auto recoit = [&](std::size_t n) {
        std::string recu;
        const auto t0 = MonotonicMs();
        while (recu.size() < n && MonotonicMs() - t0 < 2000) {
            port.WaitForMore(50);
            recu += port.Read(port.BytesWaiting());
        }
        // Nothing more comes.
        if (!port.WaitForMore(150))
            return recu;
        return recu + port.Read(port.BytesWaiting());
    };
    ASSERT_TRUE(port.Write(ConstruitTrame("X"), 1000));
    EXPECT_EQ(recoit(6), std::string(1, '\x06') + ConstruitTrame("X"));
    ASSERT_TRUE(port.Write(ConstruitTrame("I"), 1000));
    EXPECT_EQ(recoit(22), std::string(1, '\x06') + ConstruitTrame("IOONNNNNNNN") + ConstruitTrame("QQ"));
    ASSERT_TRUE(port.Write(ConstruitTrame("X"), 1000));
    EXPECT_EQ(recoit(6), std::string(1, '\x06') + ConstruitTrame("X")); // once
}

namespace {

// Sends "X" `n` times on `port`, each once the reply to the one before has come, and answers
// all that came back: the replies and whatever the simulator sent before the last one.
std::string QuestionsX(SerialPort& port, int n)
{
    const std::string reponse = std::string(1, '\x06') + ConstruitTrame("X");
    const auto reponses = [&](const std::string& s) {
        int k = 0;
        for (auto p = s.find(reponse); p != std::string::npos; p = s.find(reponse, p + 1))
            ++k;
        return k;
    };
    std::string recu;
    for (int i = 1; i <= n; ++i) {
        if (!port.Write(ConstruitTrame("X"), 1000))
            break;
        const auto t0 = MonotonicMs();
        while (reponses(recu) < i && MonotonicMs() - t0 < 2000 && port.BytesWaiting() >= 0) {
            port.WaitForMore(50);
            recu += port.Read(port.BytesWaiting());
        }
    }
    return recu;
}

std::string RepetitionsX(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += std::string(1, '\x06') + ConstruitTrame("X");
    return s;
}

} // namespace

// What a test armed for a request is dropped with the run it was armed for (the simulator's
// stop) and with the faults: it never falls on a later test's request.
TEST_F(SimulatorTest, AnArmedUnplugOrSendIsDroppedByStopAndByClearFaults)
{
    struct Cas {
        const char* nom;
        bool debranche; // else sends a frame
        bool arret;     // else the faults are cleared
    };
    for (const Cas& c : {Cas{"unplug, stop", true, true}, Cas{"unplug, faults", true, false},
                         Cas{"send, stop", false, true}, Cas{"send, faults", false, false}}) {
        SCOPED_TRACE(c.nom);
        sim.ClearRequests();
        ASSERT_TRUE(c.debranche ? sim.UnplugAtRequest(0, 2) : sim.SendAtRequest(0, 2, "QQ"));
        if (c.arret) {
            sim.Stop();
            ASSERT_TRUE(sim.Start()) << sim.Error();
        } else {
            sim.ClearFaults();
        }
        OpenApplication(0);
        // A frame sent at the second request would come before the third's reply.
        EXPECT_EQ(QuestionsX(port, 3), RepetitionsX(3));
        EXPECT_EQ(sim.Mode(0), ModuleMode::Application);
        port.Close();
    }
}

// A request the port has already had cannot come again before ClearRequests: arming it is
// refused, so that the test that asks fails at once rather than waiting for nothing.
TEST_F(SimulatorTest, ArmingARequestThePortHasAlreadyHadIsRefused)
{
    OpenApplication(0);
    ASSERT_EQ(QuestionsX(port, 2), RepetitionsX(2));
    EXPECT_FALSE(sim.UnplugAtRequest(0, 2));
    EXPECT_FALSE(sim.SendAtRequest(0, 1, "QQ"));
    EXPECT_FALSE(sim.UnplugAtRequest(0, 0));
    EXPECT_FALSE(sim.SendAtRequest(2, 5, "QQ")); // no such port
    // Nothing was armed: with the count restarted, the same requests pass as any other.
    sim.ClearRequests();
    EXPECT_EQ(QuestionsX(port, 3), RepetitionsX(3));
    EXPECT_EQ(sim.Mode(0), ModuleMode::Application);

    // The count restarted, the first request can be armed again; the other port counts its own.
    sim.ClearRequests();
    EXPECT_TRUE(sim.SendAtRequest(0, 1, "QQ"));
    EXPECT_TRUE(sim.UnplugAtRequest(1, 1));
    EXPECT_EQ(QuestionsX(port, 2), RepetitionsX(1) + ConstruitTrame("QQ") + RepetitionsX(1));
}
