// The maker-origin check refusing a fake seal section: 80,000 keys against 10,000, in the
// same run. The goal: 80,000 keys refused in well under half a second on an idle machine
// ("grand_ms"), and a cost that grows with the keys, not with their square ("ratio" near 8;
// searching the section anew for each key made it 64).
//   OriginCheckBench [keys]     (default 80000; the baseline has an eighth of them)
#include "OriginCheck.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

namespace {

int g_cles = 80000;

std::string FauxSceau(int cles)
{
    std::string texte = "[INFO_CONTROLE]\r\nIdentifiant=001A\r\n[CONTROLE]\r\nInt_0=0001\r\n"
                        "\r\n[KorvaneLock]\r\n";
    for (int i = 0; i < cles; ++i)
        texte += "K" + std::to_string(i) + "=0\r\n";
    return texte + "Value=1\r\n";
}

double Refus(const std::string& texte)
{
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(TOriginCheck::IsKorvaneText(texte));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Both sizes in turn within each iteration, so a load that drifts weighs on both alike.
void BM_FauxSceauGrandSurPetit(benchmark::State& state)
{
    const std::string petit = FauxSceau(std::max(1, g_cles / 8)), grand = FauxSceau(g_cles);
    double tPetit = 0, tGrand = 0;
    for (auto _ : state) {
        tPetit += Refus(petit);
        tGrand += Refus(grand);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = tPetit > 0 ? tGrand / tPetit : 0;
    state.counters["grand_ms"] = benchmark::Counter(1000 * tGrand / n);
    state.counters["petit_ms"] = benchmark::Counter(1000 * tPetit / n);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 1)
        g_cles = std::max(8, std::atoi(argv[1]));
    benchmark::RegisterBenchmark("BM_FauxSceauGrandSurPetit", BM_FauxSceauGrandSurPetit)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
