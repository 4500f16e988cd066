// The loading window counting the definitions of a large interlock library: 2000 counts of
// its fifth step against 2000 bare repaints of the same window, in turn, in one run. The
// goal: the 2000 counts in well under 5 s on an idle machine ("comptes_ms"), each costing
// about one paint ("ratio" near 1; a count that waited for the window system cost tens of
// paints).
//   LoadingWindowBench [benchmark options]
#include "App_LoadAppli.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace {

void BM_ComptesSurPeintures(benchmark::State& state)
{
    TDlg_LoadAppli dlg;
    dlg.InitFenetre(0);
    dlg.show();
    dlg.AffEtapeChargement(1, 0);
    QElapsedTimer montre;
    qint64 comptes = 0, peintures = 0;
    for (auto _ : state) {
        for (short n = 1; n <= 2000; ++n) {
            montre.start();
            dlg.repaint();
            peintures += montre.nsecsElapsed();
            montre.start();
            dlg.AffEtapeChargement(5, n);
            comptes += montre.nsecsElapsed();
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio"] = peintures > 0 ? static_cast<double>(comptes) / static_cast<double>(peintures) : 0;
    state.counters["comptes_ms"] = benchmark::Counter(static_cast<double>(comptes) / 1e6 / n);
    state.counters["peintures_ms"] = benchmark::Counter(static_cast<double>(peintures) / 1e6 / n);
}
BENCHMARK(BM_ComptesSurPeintures)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
