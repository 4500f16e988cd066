#include "LinkFixture.h"

#include <QSerialPort>

#include <QCoreApplication>

#include <cstdlib>
#include <thread>

TEST(PortList, OverrideSplitsOnColonsAndDropsEmptyEntries)
{
    const char* previous = std::getenv("QTRSETUP_PORTS");
    const std::string saved = previous ? previous : "";
    ::setenv("QTRSETUP_PORTS", "/dev/pts/7::/tmp/ttyA:", 1);
    EXPECT_EQ(ListeDesPorts(), (QStringList{"/dev/pts/7", "/tmp/ttyA"}));
    ::setenv("QTRSETUP_PORTS", "", 1);
    EXPECT_TRUE(ListeDesPorts().isEmpty()); // set but empty: no port at all
    if (previous)
        ::setenv("QTRSETUP_PORTS", saved.c_str(), 1);
    else
        ::unsetenv("QTRSETUP_PORTS");
}

TEST(Clock, NeverGoesBack)
{
    std::int64_t last = MonotonicMs();
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t now = MonotonicMs();
        ASSERT_GE(now, last);
        last = now;
    }
}

TEST(ManualResetEvent, StaysSetUntilResetAndWakesAWaiter)
{
    ManualResetEvent e;
    EXPECT_FALSE(e.Wait(0));
    e.Set();
    EXPECT_TRUE(e.Wait(0));
    EXPECT_TRUE(e.Wait(0)); // still set: manual reset
    e.Reset();
    EXPECT_FALSE(e.Wait(20));

    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        e.Set();
    });
    const auto t0 = MonotonicMs();
    EXPECT_TRUE(e.Wait(5000));
    EXPECT_LT(MonotonicMs() - t0, 2000);
    setter.join();
}

TEST(SerialPortLayer, MissingDeviceIsAnErrorNotAnException)
{
    SerialPort p;
    EXPECT_FALSE(p.Open("/dev/qtrsetup-no-such-port", PortSettings::Application()));
    EXPECT_FALSE(p.LastError().isEmpty());
    EXPECT_FALSE(p.IsOpen());
    EXPECT_FALSE(p.Clear());
    EXPECT_FALSE(p.Write("X", 100));
    EXPECT_EQ(p.BytesWaiting(), -1);
    EXPECT_EQ(p.Read(3), "");
}

using SerialPortSim = SimTest;

TEST_F(SerialPortSim, AppliesTheCharacterFormat)
{
    // A pseudo-terminal always reports 8 data bits and no parity, so the format is checked
    // on the port layer's side; the speed shows on the terminal too.
    OpenApplication();
    PortSettings s = port.Settings();
    EXPECT_EQ(s.baudRate, 9600);
    EXPECT_EQ(s.dataBits, QSerialPort::Data7);
    EXPECT_EQ(s.parity, QSerialPort::EvenParity);
    EXPECT_EQ(s.stopBits, QSerialPort::OneStop);
    port.Close();

    ASSERT_TRUE(port.Open(Path(0), PortSettings::BootLoader(115200)));
    s = port.Settings();
    EXPECT_EQ(s.baudRate, 115200);
    EXPECT_EQ(s.dataBits, QSerialPort::Data8);
    EXPECT_EQ(s.parity, QSerialPort::NoParity);
    sim.SetMode(0, qtrsim::ModuleMode::BootLoader);
    ASSERT_TRUE(port.Write("U", 1000));
    ASSERT_TRUE(sim.WaitForRequests(1, 2000));
    EXPECT_EQ(sim.Requests()[0].baud, 115200);
}

TEST_F(SerialPortSim, ReopensAfterClose)
{
    for (int i = 0; i < 3; ++i) {
        OpenApplication();
        port.Close();
    }
    OpenApplication();
    EXPECT_TRUE(port.IsOpen());
}

TEST_F(SerialPortSim, ClearDropsBytesAlreadyReceived)
{
    OpenApplication();
    ASSERT_TRUE(port.Write(std::string("\x02X\x03" "58", 5), 1000));
    const auto t0 = MonotonicMs();
    while (port.BytesWaiting() < 6 && MonotonicMs() - t0 < 2000)
        port.WaitForMore(50);
    EXPECT_EQ(port.BytesWaiting(), 6);
    EXPECT_TRUE(port.Clear());
    EXPECT_EQ(port.BytesWaiting(), 0);
}

// A peer that never stops talking: the port holds at most its bound of unread bytes, whether
// the bytes are fetched by its own waits or by the event loop of the thread that owns it, and
// reading makes room for more. The rest stays in the driver or is lost there.
TEST_F(SerialPortSim, HoldsABoundedAmountOfUnreadInputFromAFloodingPeer)
{
    OpenApplication();
    sim.Flood(0, 1000000);
    ASSERT_TRUE(WaitUntil([&] { return port.BytesWaiting() >= SerialPort::kLectureMax; }));
    for (int i = 0; i < 50; ++i) {
        port.WaitForMore(5);
        QCoreApplication::processEvents();
        ASSERT_EQ(port.BytesWaiting(), SerialPort::kLectureMax);
    }
    // The peer sent more than the port holds: what the port keeps is its bound, not all there was.
    EXPECT_GT(sim.FloodBytes(0), SerialPort::kLectureMax) << "the peer went on sending past the bound";

    const std::string lu = port.Read(SerialPort::kLectureMax);
    EXPECT_EQ(lu, std::string(static_cast<std::size_t>(SerialPort::kLectureMax), '\xFF'));
    ASSERT_TRUE(WaitUntil([&] { return port.BytesWaiting() > 0; }));
    EXPECT_LE(port.BytesWaiting(), SerialPort::kLectureMax);
    sim.Flood(0, 0);
}
