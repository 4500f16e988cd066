#include "Hwi_comrs232.h"
#include "LinkFixture.h"

#include <thread>

using qtrsim::Fault;
using qtrsim::Memory;
using qtrsim::ModuleMode;

namespace {
const std::string kAckX = std::string("\x06\x02X\x03" "58", 6);
}

TEST(ConstruitTrame, FramesWithXorCheckDigits)
{
    EXPECT_EQ(ConstruitTrame("X"), std::string("\x02X\x03" "58", 5));
    EXPECT_EQ(ConstruitTrame(""), std::string("\x02\x03" "00", 4));
    // "CR100010": the check digits are the exclusive-or of the text only.
    EXPECT_EQ(ConstruitTrame("CR100010"), std::string("\x02" "CR100010" "\x03" "11"));
    EXPECT_EQ(ConstruitTrame("Y"), std::string("\x02Y\x03" "59", 5));
}

using Comrs232 = SimTest;

TEST_F(Comrs232, FramedXIsAnsweredWithAckAndFrame)
{
    OpenApplication();
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 500, true), 1);
    const auto log = sim.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].framed);
    EXPECT_TRUE(log[0].checkOk);
    EXPECT_EQ(log[0].text, "X");
    EXPECT_EQ(log[0].baud, 9600);
}

TEST_F(Comrs232, RawCommandMatchesTheEchoExactly)
{
    sim.SetMode(0, ModuleMode::BootLoader);
    ASSERT_TRUE(port.Open(Path(0), PortSettings::BootLoader(115200)));
    EXPECT_EQ(EnvoieCommande(port, "U", "U", 500, false), 1);
    EXPECT_EQ(EnvoieCommande(port, ":010000020BF2", ":010000020BF2.\r\n", 500, false), 1);
    // An expected text other than what comes, of the same length, is refused.
    EXPECT_EQ(EnvoieCommande(port, ":010000020BF2", ":010000020BF2.\n\r", 500, false), 0);
}

TEST_F(Comrs232, NoFirstByteAnswersZeroAfterTheFirstByteTimeout)
{
    // The whole window: a call that waited it out stands well apart from a late wake-up.
    LinkTimeouts t = Delais();
    t.completionWindow = 2048;
    ScopedLinkTimeouts fenetre(t);
    OpenApplication();
    sim.InjectFault(Fault::Silence);
    const auto t0 = MonotonicMs();
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 120, true), 0);
    const auto elapsed = MonotonicMs() - t0;
    EXPECT_GE(elapsed, 120);
    EXPECT_LT(elapsed, 120 + Delais().completionWindow); // never the completion window
}

TEST_F(Comrs232, WrongContentOrCheckDigitsIsRefused)
{
    OpenApplication();
    sim.InjectFault(Fault::WrongCheck, 0, "X", 1);
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 500, true), 0);
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 500, true), 1); // the fault was for one reply
    // The module answered "YO" (7 bytes): expecting "YN" compares the content.
    EXPECT_EQ(EnvoieCommande(port, "Y", "YN", 500, true), 0);
}

TEST_F(Comrs232, CountsAreComparedAtFullWidth)
{
    // 6 + 256 bytes would pass for 6 in an 8-bit count.
    OpenApplication();
    sim.InjectFault(Fault::Flood, 0, "X", 1);
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 500, true), 0);
    sim.InjectFault(Fault::Flood, 0, "CR", 1);
    std::string data = "unchanged";
    EXPECT_EQ(EnvoieRequete(port, "CR100010", "COR", 32, 500, true, &data), 0);
    EXPECT_EQ(data, "unchanged");
    // "U" echoed with 256 bytes more: 257 is longer than the minimum 1, which an 8-bit count
    // (1) would not be.
    port.Close();
    sim.SetMode(0, ModuleMode::BootLoader);
    ASSERT_TRUE(port.Open(Path(0), PortSettings::BootLoader(9600)));
    sim.InjectFault(Fault::Flood, 0, "U", 1);
    EXPECT_EQ(EnvoieCommandeChoix(port, "U", "AA", "BB", "CC", "NN", 1, 500, false), 1);
}

TEST_F(Comrs232, SplitReplyWithinTheWindowIsAccepted)
{
    // The second half comes 100 ms after the first, well inside the whole window.
    LinkTimeouts t = Delais();
    t.completionWindow = 2048;
    ScopedLinkTimeouts fenetre(t);
    OpenApplication();
    sim.InjectFault(Fault::SplitReply, 0, "X", 1, 100);
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 500, true), 1);
}

TEST_F(Comrs232, SlowFirstByteWithinItsTimeoutIsAccepted)
{
    OpenApplication();
    sim.InjectFault(Fault::SlowFirstByte, 0, "X", 1, 100);
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 1000, true), 1);
    sim.InjectFault(Fault::SlowFirstByte, 0, "X", 1, 400);
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 100, true), 0);
}

TEST_F(Comrs232, RequestHandsBackTheDataCharacters)
{
    OpenApplication();
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 16; ++i)
        bytes.push_back(static_cast<std::uint8_t>(0xA0 + i));
    sim.SetBytes(Memory::Configuration, 0x1000, bytes);
    sim.SetBytes(Memory::Panel, 0xC000, bytes);

    std::string data = "unchanged";
    // "COR" + 32 characters: 1 + 1 + 3 + 32 + 1 + 2 = 40 bytes.
    EXPECT_EQ(EnvoieRequete(port, "CR100010", "COR", 32, 500, true, &data), 1);
    EXPECT_EQ(data, "A0A1A2A3A4A5A6A7A8A9AAABACADAEAF");
    data.clear();
    // "D" + 32 characters: 38 bytes.
    EXPECT_EQ(EnvoieRequete(port, "DC00010", "D", 32, 500, true, &data), 1);
    EXPECT_EQ(data, "A0A1A2A3A4A5A6A7A8A9AAABACADAEAF");

    // The same reply awaited with one data character more (41 bytes) never fits.
    data = "unchanged";
    EXPECT_EQ(EnvoieRequete(port, "CR100010", "COR", 33, 100, true, &data), 0);
    EXPECT_EQ(data, "unchanged");
}

TEST_F(Comrs232, RequestRefusesAnotherTagBadCheckDigitsAndAnExtraByte)
{
    OpenApplication();
    std::string data = "unchanged";
    sim.InjectFault(Fault::Refusal, 0, "CR", 1); // "CNR": right length, other tag
    EXPECT_EQ(EnvoieRequete(port, "CR100010", "COR", 32, 500, true, &data), 0);
    sim.InjectFault(Fault::WrongCheck, 0, "CR", 1);
    EXPECT_EQ(EnvoieRequete(port, "CR100010", "COR", 32, 500, true, &data), 0);
    sim.InjectFault(Fault::ExtraByte, 0, "CR", 1);
    EXPECT_EQ(EnvoieRequete(port, "CR100010", "COR", 32, 500, true, &data), 0);
    EXPECT_EQ(data, "unchanged");
    EXPECT_EQ(EnvoieRequete(port, "CR100010", "COR", 32, 500, true, &data), 1);
    EXPECT_EQ(data, std::string(32, 'F'));
}

TEST_F(Comrs232, RequestRefusesDataThatIsNotHexadecimal)
{
    // The module's panel holds text, but the reply carries it as hex digits; a reply whose
    // data characters are not hex digits (here, read as "D" data of a "V" reply) is no reply.
    OpenApplication();
    std::string data = "unchanged";
    EXPECT_EQ(EnvoieRequete(port, "V", "VO", 24, 500, true, &data), 0);
    EXPECT_EQ(data, "unchanged");
}

TEST_F(Comrs232, ChoiceAcceptsAnyLongerReplyButTheRefusal)
{
    OpenApplication();
    // Framed "Y" answered "YO": accepted as reply 2.
    EXPECT_EQ(EnvoieCommandeChoix(port, "Y", "ZO", "YO", "Y", "YN", 1, 500, true), 1);
    sim.SetMode(0, ModuleMode::Application);
    // Answered "YN": refused.
    sim.InjectFault(Fault::Refusal, 0, "Y", 1);
    EXPECT_EQ(EnvoieCommandeChoix(port, "Y", "ZO", "YO", "Y", "YN", 1, 500, true), 0);
    sim.SetMode(0, ModuleMode::Application);
    // A reply matching none of the three but longer than the minimum and not the refusal.
    EXPECT_EQ(EnvoieCommandeChoix(port, "Y", "ZO", "QQ", "Y", "YN", 1, 500, true), 1);
}

TEST_F(Comrs232, ChoiceWithMinimumOneTakesTwoBytesAndRefusesOne)
{
    // Raw replies from the loader side: "U" alone is one byte, "U" plus an extra byte two.
    sim.SetMode(0, ModuleMode::BootLoader);
    ASSERT_TRUE(port.Open(Path(0), PortSettings::BootLoader(9600)));
    EXPECT_EQ(EnvoieCommandeChoix(port, "U", "AA", "BB", "CC", "NN", 1, 300, false), 0);
    sim.InjectFault(Fault::ExtraByte, 0, "U", 1);
    EXPECT_EQ(EnvoieCommandeChoix(port, "U", "AA", "BB", "CC", "NN", 1, 300, false), 1);
    sim.InjectFault(Fault::ExtraByte, 0, "U", 1);
    EXPECT_EQ(EnvoieCommandeChoix(port, "U", "AA", "BB", "CC", "U\n", 1, 300, false), 0);
    // The one-byte reply is accepted when it is one of the accepted replies.
    EXPECT_EQ(EnvoieCommandeChoix(port, "U", "AA", "U", "CC", "NN", 1, 300, false), 1);
}

TEST_F(Comrs232, EventCommandKeepsBuffersZeroesFlagsAndTestsATFirst)
{
    OpenApplication();
    // Leave a reply waiting in the input buffer: the event call must not clear it.
    ASSERT_TRUE(port.Write(ConstruitTrame("X"), 1000));
    const auto t0 = MonotonicMs();
    while (port.BytesWaiting() < 6 && MonotonicMs() - t0 < 2000)
        port.WaitForMore(50);
    ASSERT_EQ(port.BytesWaiting(), 6);

    ManualResetEvent event;
    std::atomic<std::uint8_t> a{0}, b{0}, c{1};
    // Plays the packet handler: raises A and B once the request has arrived, then signals.
    std::thread handler([&] {
        sim.WaitForRequests(2, 3000);
        a = 1;
        b = 1;
        event.Set();
    });
    EXPECT_EQ(EnvoieCommandeEvenement(port, "I", event, &a, &b, &c, 3000), 1);
    handler.join();
    EXPECT_EQ(c.load(), 0); // zeroed by the call
    EXPECT_FALSE(event.IsSet()); // reset after the wake-up
    EXPECT_GE(port.BytesWaiting(), 6);
    ASSERT_EQ(sim.Requests().size(), 2u);
    EXPECT_EQ(sim.Requests()[1].text, "I");
}

TEST_F(Comrs232, EventCommandAnswersByFlagOrZero)
{
    OpenApplication();
    ManualResetEvent event;
    std::atomic<std::uint8_t> a{0}, b{0}, c{0};
    EXPECT_EQ(EnvoieCommandeEvenement(port, "@", event, &a, &b, &c, 50), 0); // nobody signals
    // Read by the simulator before the count below restarts, or it would stand for the
    // request of the first case.
    ASSERT_TRUE(sim.WaitForRequests(1, 3000));

    // Plays the packet handler: raises `flag` and signals once the request is out. Sooner,
    // as a loaded machine may run it, the call would zero the flag and reset the event.
    auto handler = [&](std::atomic<std::uint8_t>* flag) {
        sim.ClearRequests();
        return std::thread([&, flag] {
            sim.WaitForRequests(1, 3000);
            if (flag)
                *flag = 1;
            event.Set();
        });
    };

    struct Case {
        std::atomic<std::uint8_t>* raise;
        int expected;
    };
    for (const Case k : {Case{&b, 2}, Case{&c, 3}, Case{nullptr, 0}}) {
        std::thread h = handler(k.raise);
        EXPECT_EQ(EnvoieCommandeEvenement(port, "@", event, &a, &b, &c, 3000), k.expected);
        h.join();
    }
    // Absent flags are allowed.
    std::thread h = handler(nullptr);
    EXPECT_EQ(EnvoieCommandeEvenement(port, "@", event, nullptr, nullptr, nullptr, 3000), 0);
    h.join();
}

TEST_F(Comrs232, PortThatDisappearsMidCallFailsTheCall)
{
    OpenApplication();
    // At the request, before its reply: the call is waiting for it. A thread unplugging
    // after a while could run before the call even writes, on a loaded machine.
    ASSERT_TRUE(sim.UnplugAtRequest(0, 1));
    const auto t0 = MonotonicMs();
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 3000, true), 0);
    EXPECT_LT(MonotonicMs() - t0, 3000);
    EXPECT_EQ(sim.Texts(0), std::vector<std::string>{"X"});
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 100, true), 0);
    std::string data = "unchanged";
    EXPECT_EQ(EnvoieRequete(port, "CR100010", "COR", 32, 100, true, &data), 0);
    EXPECT_EQ(data, "unchanged");
}

// Real time-outs: these keep the 2048 ms completion window.
class Comrs232RealTimeouts : public SimTest {
protected:
    Comrs232RealTimeouts() : real_(LinkTimeouts{}) {}
    ScopedLinkTimeouts real_;
};

TEST_F(Comrs232RealTimeouts, OneByteTooManyWaitsOutTheWholeWindow)
{
    OpenApplication();
    ASSERT_EQ(Delais().completionWindow, 2048);
    sim.InjectFault(Fault::ExtraByte, 0, "X", 1);
    const auto t0 = MonotonicMs();
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 500, true), 0);
    const auto elapsed = MonotonicMs() - t0;
    EXPECT_GE(elapsed, 2048);
    EXPECT_LT(elapsed, 2048 + 1500);
}

TEST_F(Comrs232RealTimeouts, ReplySplitLessThanTwoSecondsApartIsAccepted)
{
    OpenApplication();
    sim.InjectFault(Fault::SplitReply, 0, "X", 1, 1500);
    const auto t0 = MonotonicMs();
    EXPECT_EQ(EnvoieCommande(port, "X", "X", 500, true), 1);
    EXPECT_GE(MonotonicMs() - t0, 1500);
}
