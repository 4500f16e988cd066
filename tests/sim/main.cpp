// Standalone module simulator: prints the pseudo-terminal paths, then answers on them until
// interrupted. Start qtrsetup with QTRSETUP_PORTS set to the printed list to try it by hand.
//   qtrsim-run [ports] [--loader] [--absent N]... [--cfg FILE] [--presence SLOTS] [--refuse-manual]
// --cfg puts the configuration data of a master module's image file into the simulated
// configuration memory, as programming would, so that a read-back has something to read.
// --presence gives the nine presence slots the diagnostic's "I" reply reports ("O" present,
// "N" absent; identifiers 0-4 power, 5-6 keypad bus, 7 heater, 8 anemometer). Without it
// every slot answers: whatever configuration is tried against the simulator, from a file or
// read back, each of its modules answers the diagnostic (the window draws only the
// configuration's own modules, so the others answering shows nowhere).
// --refuse-manual makes the system refuse manual mode: it answers "@O" with "@N".
#include "Simulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
} // namespace

int main(int argc, char** argv)
{
    int ports = 1;
    bool loader = false;
    std::vector<int> absent;
    std::string cfg;
    std::string presence = "OOOOOOOOO";
    bool refuseManual = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--loader") == 0)
            loader = true;
        else if (std::strcmp(argv[i], "--absent") == 0 && i + 1 < argc)
            absent.push_back(std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--cfg") == 0 && i + 1 < argc)
            cfg = argv[++i];
        else if (std::strcmp(argv[i], "--presence") == 0 && i + 1 < argc)
            presence = argv[++i];
        else if (std::strcmp(argv[i], "--refuse-manual") == 0)
            refuseManual = true;
        else if (std::atoi(argv[i]) > 0)
            ports = std::atoi(argv[i]);
        else {
            std::fprintf(stderr, "usage: %s [ports] [--loader] [--absent N]... [--cfg FILE] [--presence SLOTS] [--refuse-manual]\n",
                         argv[0]);
            return 2;
        }
    }
    qtrsim::ModuleSimulator sim(ports);
    if (!sim.Start()) {
        std::fprintf(stderr, "qtrsim-run: %s\n", sim.Error().c_str());
        return 1;
    }
    std::string erreur;
    if (!cfg.empty() && !sim.LoadConfigurationFile(cfg, &erreur)) {
        std::fprintf(stderr, "qtrsim-run: %s\n", erreur.c_str());
        return 1;
    }
    sim.SetPresence(presence);
    sim.SetRefusesManualMode(refuseManual);
    for (int i = 0; i < ports; ++i)
        sim.SetMode(i, loader ? qtrsim::ModuleMode::BootLoader : qtrsim::ModuleMode::Application);
    for (int a : absent)
        sim.SetMode(a, qtrsim::ModuleMode::Absent);
    for (int i = 0; i < ports; ++i)
        std::printf("port %d: %s\n", i, sim.PortPaths()[i].c_str());
    std::printf("QTRSETUP_PORTS=%s\n", sim.PortList().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::size_t shown = 0;
    while (!g_stop) {
        ::usleep(100000);
        const auto log = sim.Requests();
        for (; shown < log.size(); ++shown) {
            std::string t;
            for (char c : log[shown].text)
                t += (c >= 0x20 && c < 0x7F) ? std::string(1, c) : "<" + std::to_string(int(c)) + ">";
            std::printf("[%d @%d] %s%s\n", log[shown].port, log[shown].baud,
                        log[shown].framed ? "framed " : "", t.c_str());
        }
        std::fflush(stdout);
    }
    sim.Stop();
    return 0;
}
