// Programming a full 64 KiB image into the simulator over a pseudo-terminal at 115200 baud,
// against a bare echo of the same data records over the same pair in the same run: the
// worker's own cost (clearing, draining, waiting, progress) is the difference.
#include "Hwi_comrs232.h"
#include "KorvaneTools.h"
#include "Pl_hexfile.h"
#include "Pl_threadflashage.h"
#include "SerialPort.h"
#include "Simulator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Fixture shared by both benchmarks. It starts the simulator with one module on a pseudo-terminal,
// fills the full 64 KiB program image, and prebuilds one Intel HEX data record per 16 bytes for
// the echo benchmark to send.
struct Banc {
    qtrsim::ModuleSimulator sim{1};
    TPL_HexFile image;
    std::vector<std::string> enregistrements;
    QString port;

    Banc()
    {
        sim.Start();
        port = QString::fromStdString(sim.PortPaths()[0]);
        // The byte pattern is a * 13 + 1 cut to 8 bits, so neighbouring bytes differ. For example,
        // a = 1 gives 0x0E and a = 20 gives 261, which becomes 0x05.
        for (int a = 0; a < 0x10000; ++a)
            image.ImageProgramme[static_cast<std::size_t>(a)] = static_cast<unsigned char>(a * 13 + 1);
        image.Zones.fill(1);
        for (int a = 0; a < 0x10000; a += 16) {
            // The checksum sum starts from the record's header bytes: the byte count 0x10, the
            // high and low address bytes, and type 00, which adds nothing. For a = 0x0120 the
            // start is 0x10 + 0x01 + 0x20 = 0x31.
            unsigned s = 0x10 + (a >> 8) + (a & 0xFF);
            std::string r = ":10" + MotVersHex(a) + "00";
            for (int i = 0; i < 16; ++i) {
                const unsigned char b = image.ImageProgramme[static_cast<std::size_t>(a + i)];
                s += b;
                r += OctetVersHex(b);
            }
            // This is the two's complement of the low byte of the sum, so all bytes of the record
            // add up to 0 mod 256. When the low byte is 0, 0x100 is cast to 0.
            enregistrements.push_back(r + OctetVersHex(static_cast<unsigned char>(0x100 - (s & 0xFF))));
        }
    }
};

// A function-local static, so the simulator is started once, on the first benchmark that runs, and
// is shared by both. That happens after main has created the QCoreApplication.
Banc& LeBanc()
{
    static Banc banc;
    return banc;
}

// Observer that ignores progress, requests and results, so the timed programming does no display
// work.
class Muet : public ITransferObserver {
public:
    void Progression(const TransferProgress&) override {}
    void Demande(int) override {}
    void Resultat(int) override {}
};

void BM_Programmation64K(benchmark::State& state)
{
    Banc& b = LeBanc();
    Muet obs;
    ParametresFlashage p;
    p.ports = QStringList{b.port};
    p.image = &b.image;
    p.choixVitesse = 1;
    for (auto _ : state) {
        // Set before each iteration, so every run starts with the module in boot loader mode.
        b.sim.SetMode(0, qtrsim::ModuleMode::BootLoader);
        ProgrammationModule travail(p, obs);
        const int code = travail.Execute();
        if (code != FlashSucces) {
            // A loaded machine can miss the 20 ms data-line wait three times in a row.
            state.SkipWithError(("programming failed with code " + std::to_string(code)).c_str());
            break;
        }
    }
    // Clears what the simulator has recorded, so the other benchmark starts without it.
    b.sim.ClearRequests();
}

void BM_EchoNu64K(benchmark::State& state)
{
    Banc& b = LeBanc();
    SerialPort port;
    b.sim.SetMode(0, qtrsim::ModuleMode::BootLoader);
    if (!port.Open(b.port, PortSettings::BootLoader(115200))) {
        state.SkipWithError("cannot open");
        return;
    }
    for (auto _ : state) {
        for (const std::string& r : b.enregistrements) {
            port.Write(r, 1000);
            // The echo is awaited as the record's length plus three bytes. Any other count,
            // whether from a read error, a shortfall or excess, aborts the benchmark.
            const auto attendu = static_cast<qint64>(r.size() + 3);
            const std::int64_t debut = MonotonicMs();
            qint64 n = 0;
            // Waits in steps of up to 100 ms. The loop stops on a negative count, on reaching the
            // expected count, or after 2000 ms.
            while ((n = port.BytesWaiting()) >= 0 && n < attendu && MonotonicMs() - debut < 2000)
                port.WaitForMore(100);
            if (n != attendu) {
                state.SkipWithError("echo missing");
                return;
            }
            benchmark::DoNotOptimize(port.Read(attendu));
        }
    }
    b.sim.ClearRequests();
}

} // namespace

// Real time is measured because most of the cost is waiting on the serial line, not CPU time.
BENCHMARK(BM_EchoNu64K)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Programmation64K)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv)
{
    // The application object is created before any benchmark runs, and so before the fixture first
    // opens a port.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
