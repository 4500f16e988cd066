// A stretch of live diagnostic against the simulator with the largest system (five power
// modules, two keypad-bus modules, the message panel and both interfaces), the real window
// off screen with the master module's frame shown. Reports the program's CPU time (window
// thread and polling thread, the simulator's own thread left out) as a share of one core,
// and the cycle period against the pacing: one request per tick, so a cycle of n requests
// should take n ticks.
//   DiagnosticBench [seconds]      (default 60; QTRSETUP_HOME defaults to the build folder)
#include "App_diagnostic.h"
#include "LinkTimeouts.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_threaddiagnostic.h"
#include "ProgramFolder.h"
#include "Prompt.h"
#include "Simulator.h"
#include "../tests/common/TempsCpu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <pthread.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTRSETUP_HOME"))
        qputenv("QTRSETUP_HOME", QTR_BENCH_HOME);
    const int secondes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    qputenv("QTRSETUP_SETTINGS", (dossier.path() + QStringLiteral("/settings.ini")).toUtf8());

    qtrsim::ModuleSimulator sim(1);
    if (!sim.Start()) {
        std::fprintf(stderr, "simulator: %s\n", sim.Error().c_str());
        return 1;
    }
    qputenv("QTRSETUP_PORTS", sim.PortList().c_str());
    sim.SetPresence("OOOOOOOOO");

    // The largest system, saved as a configuration file.
    const QString fichier = dossier.path() + QStringLiteral("/banc.qcf");
    {
        TGestionParam param;
        if (!param.ChargeParametres(ProgramPath("datas\\Parameters.xml"))) {
            std::fprintf(stderr, "datas/Parameters.xml missing under %s\n", ProgramFolder().c_str());
            return 1;
        }
        TConfig_Etendu config(&param);
        TNbModules nb{};
        nb[NbMod_Tension] = 24;
        nb[NbMod_Brakka] = 2;
        nb[NbMod_Halvek] = 2;
        nb[NbMod_Pmv] = 1;
        nb[NbMod_Kesta] = 1;
        nb[NbMod_Quarnel] = 1;
        nb[NbMod_IntChauff] = 1;
        nb[NbMod_IntAnemo] = 1;
        config.CreeConfiguration(nb, TypeBrakka);
        config.SetDescription("banc");
        config.SetGenerateur("banc");
        if (config.SauveConfigQcf(fichier.toStdString()) != 1) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
            return 1;
        }
    }
    RecordingPrompt prompt;
    prompt.fileAnswers = {fichier.toStdString()};
    ScopedPrompt garde(&prompt);

    TAPP_Dlg_Diagnostic fenetre;
    if (!fenetre.InitDiagnostic(0, 0)) {
        std::fprintf(stderr, "the diagnostic window did not open\n");
        return 1;
    }
    std::atomic<bool> vu{false};
    pthread_t polling{};
    QObject::connect(fenetre.ThreadDiag.get(), &PL_Thread_Diagnostic::rafraichir, fenetre.ThreadDiag.get(),
                     [&] {
                         if (!vu.exchange(true))
                             polling = pthread_self();
                     },
                     Qt::DirectConnection);
    // The master module's frame, as after a click on its picture.
    fenetre.Etat.ModuleSelectionne = 0;
    fenetre.Etat.VueReseau = 0;
    fenetre.Etat.VueModule = 1;
    fenetre.show();

    QElapsedTimer attente;
    attente.start();
    while (sim.Requests().size() < 8 && attente.elapsed() < 10000)
        app.processEvents(QEventLoop::AllEvents, 50);
    if (!vu) {
        std::fprintf(stderr, "no polling\n");
        return 1;
    }
    clockid_t horlogePolling{};
    pthread_getcpuclockid(polling, &horlogePolling);

    sim.ClearRequests();
    const double cpuFenetre0 = TempsCpuSecondes(CLOCK_THREAD_CPUTIME_ID);
    const double cpuPolling0 = TempsCpuSecondes(horlogePolling);
    QElapsedTimer duree;
    duree.start();
    {
        // The window's own event loop, as under exec().
        QEventLoop boucle;
        QTimer::singleShot(secondes * 1000, &boucle, &QEventLoop::quit);
        boucle.exec();
    }
    const double ecoule = static_cast<double>(duree.elapsed()) / 1000.0;
    const double cpuFenetre = TempsCpuSecondes(CLOCK_THREAD_CPUTIME_ID) - cpuFenetre0;
    const double cpuPolling = TempsCpuSecondes(horlogePolling) - cpuPolling0;
    const double cpu = cpuFenetre + cpuPolling;
    const auto requetes = sim.Requests();

    int cycles = 0, trames = 0;
    for (const auto& r : requetes)
        if (r.framed) {
            ++trames;
            cycles += r.text == "I" ? 1 : 0;
        }
    const unsigned masque = fenetre.Etat.MasquePages[0].load();
    int pages = 0;
    for (unsigned b : {0x01u, 0x02u, 0x04u, 0x10u, 0x20u, 0x40u, 0x80u})
        pages += (masque & b) ? 1 : 0;
    const double periode = cycles > 0 ? ecoule / cycles : 0;
    const double attendu = (1 + pages) * Delais().diagPacing / 1000.0;
    std::printf("diagnostic polling, %.1f s, largest system, master module shown (page mask 0x%02X)\n", ecoule,
                masque);
    std::printf("  CPU time of the program: %.3f s = %.2f %% of one core (window thread %.3f s, polling thread %.3f s)\n",
                cpu, 100.0 * cpu / ecoule, cpuFenetre, cpuPolling);
    std::printf("  cycles: %d, requests: %d; cycle period %.3f s, pacing gives %.3f s (%d requests x %d ms)\n",
                cycles, trames, periode, attendu, 1 + pages, Delais().diagPacing);

    fenetre.Etat.DiagActif = 0;
    fenetre.BtnHomeClick();
    attente.restart();
    while (fenetre.isVisible() && attente.elapsed() < 10000)
        app.processEvents(QEventLoop::AllEvents, 50);
    return 0;
}
