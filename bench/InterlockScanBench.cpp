// The interlock library scan over a shared folder full of links: a marked folder holding
// 1,000 links to one unmarked folder of 10,000 entries, against the same library with a
// single link, in the same run (the folder has to be looked at once either way). The ratio
// "ratio" is the scan with every link over the scan with one; the other links add only a
// look-up each, so it should stay near 1, where listing the folder at each link made it
// grow with the number of links.
//   InterlockScanBench [links] [entries]     (defaults 1000 and 10000)
#include "Pl_Asservissement.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int g_liens = 1000;
int g_entrees = 10000;

struct Bibliotheque {
    fs::path racine;
    explicit Bibliotheque(int liens)
        : racine(fs::temp_directory_path()
                 / ("qtr_bench_asserv_" + std::to_string(getpid()) + "_" + std::to_string(liens)))
    {
        fs::remove_all(racine);
        const fs::path marque = racine / "Lib" / "Feux", gros = racine / "Gros";
        fs::create_directories(marque);
        fs::create_directories(gros);
        std::ofstream(marque / "korvane.dga");
        for (int i = 0; i < g_entrees; ++i)
            std::ofstream(gros / ("f" + std::to_string(i) + ".txt"));
        for (int i = 0; i < liens; ++i)
                fs::create_directory_symlink(gros, marque / ("G" + std::to_string(i)));
    }
    ~Bibliotheque()
    {
        std::error_code ec;
        fs::remove_all(racine, ec);
    }
    std::string Dossier() const { return (racine / "Lib").string() + "/"; }
};

double Scan(const Bibliotheque& b)
{
    Component proprio;
    auto* liste = Component::Create<TListeAsservissements>(&proprio, "Liste");
    const auto t0 = std::chrono::steady_clock::now();
    liste->ChargeBibliotheque(b.Dossier(), 0, nullptr, 5);
    benchmark::DoNotOptimize(liste->Noeuds.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Both scans in turn within each iteration, so a load that drifts weighs on both alike.
void BM_ScanTousLesLiensSurUn(benchmark::State& state)
{
    const Bibliotheque un(1), tous(g_liens);
    double avec = 0, base = 0;
    for (auto _ : state) {
        base += Scan(un);
        avec += Scan(tous);
    }
    state.counters["ratio"] = base > 0 ? avec / base : 0;
    state.counters["tous_ms"] = benchmark::Counter(1000 * avec / static_cast<double>(state.iterations()));
    state.counters["un_ms"] = benchmark::Counter(1000 * base / static_cast<double>(state.iterations()));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        g_liens = std::max(1, std::atoi(argv[1]));
    if (argc > 2)
        g_entrees = std::max(1, std::atoi(argv[2]));
    benchmark::RegisterBenchmark("BM_ScanTousLesLiensSurUn", BM_ScanTousLesLiensSurUn)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
