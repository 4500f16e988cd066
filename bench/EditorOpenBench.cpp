// Opening a configuration in the editor window. The largest configuration the wizard allows
// (five power modules with every output used, the message panel with its 128 messages, two
// keypads, the heater and the anemometer, 255 interlocks) and a one-module configuration are
// built with the program's own builder and saved; then, in one process and interleaved, ten
// times each:
//   (a) the bare load of the largest file into a fresh configuration,
//   (b) opening the largest in the editor window until its first page is shown and painted,
//   (c) the same with the one-module configuration.
// Then, ten times, the first save of the largest with no page shown (its ratio to (b)), and
// the first page change of the largest (from its first page to the power page, copy-back
// and the judging of every interlock's bindings included) until the new page is painted;
// five times, the save of the largest once every page was shown (its ratio to (b)).
// Printed: the medians of processor time, the ratios b/c and b/a, the memory (b) takes (the
// heap the open window holds, and the resident size the first time), and, on a window of the
// largest, the time to show every other page (each module and each interlock) the first time
// and the heap once all were shown.
//   EditorOpenBench [benchmark options]   (QTRSETUP_HOME defaults to the build folder)
#include "EditorFrameList.h"
#include "Pl_Asservissement.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_Listes.h"
#include "ProgramFolder.h"
#include "Prompt.h"
#include "TAPP_Dlg_Parametrage.h"
#include "../tests/common/TempsCpu.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Bytes of heap in use: unlike the resident size, it does not hide what a window takes in
// memory an earlier window gave back to the allocator.
double TasOctets()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

// Resident size in bytes.
double ResidentOctets()
{
    long pages = 0, residentes = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &residentes) != 2)
            residentes = 0;
        std::fclose(f);
    }
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double Mediane(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 != 0 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Texte(const char* base, int n, std::size_t longueur)
{
    std::string t = base + std::to_string(n);
    t.resize(longueur, '_');
    return t;
}

// What the bench opens: the two files, and the data the builder needs.
struct Fichiers {
    QTemporaryDir dossier;
    TGestionParam param;
    TListesElement listes;
    TListeAsservissements biblio{nullptr, ""};
    QString grande, petite;
    bool pret = false;

    Fichiers()
    {
        if (!param.ChargeParametres(ProgramPath("datas\\Parameters.xml"))
            || !listes.ChargeListes(ProgramPath("datas\\InOut.xml"))) {
            std::fprintf(stderr, "data files missing under %s\n", ProgramFolder().c_str());
            return;
        }
        biblio.ChargeBibliotheque(ProgramPath("Asserv\\"), 0, nullptr, 5);
        grande = dossier.filePath(QStringLiteral("grande.qcf"));
        petite = dossier.filePath(QStringLiteral("petite.qcf"));
        pret = ConstruitGrande() && ConstruitPetite();
        if (pret)
            std::printf("largest configuration: %lld bytes; one-module configuration: %lld bytes\n",
                        static_cast<long long>(QFileInfo(grande).size()),
                        static_cast<long long>(QFileInfo(petite).size()));
    }

    static void Identite(TConfig_Etendu& c, const char* nom)
    {
        c.SetDescription(nom);
        c.SetGenerateur("banc");
        c.SetDate(46005.5);
    }

    bool ConstruitPetite()
    {
        TConfig_Etendu c(&param);
        TNbModules nb{};
        nb[NbMod_Tension] = 24;
        nb[NbMod_Morwen] = 1;
        if (!c.CreeConfiguration(nb, 255))
            return false;
        Identite(c, "petite");
        return c.SauveConfigQcf(petite.toStdString()) == 1;
    }

    bool ConstruitGrande()
    {
        TConfig_Etendu c(&param);
        TNbModules nb{};
        nb[NbMod_Tension] = 24;
        nb[NbMod_Morwen] = 1;
        nb[NbMod_Brakka] = 1;
        nb[NbMod_Velgan] = 1;
        nb[NbMod_Nerith] = 1;
        nb[NbMod_Pmv] = 1;
        nb[NbMod_Drenik] = 1;
        nb[NbMod_Quarnel] = 1;
        nb[NbMod_IntChauff] = 1;
        nb[NbMod_IntAnemo] = 1;
        if (!c.CreeConfiguration(nb, 10))
            return false;
        Identite(c, "grande");
        for (int i = 0; i < TArchiHard::NbModules; ++i) {
            TModPui* p = c.ArchiHard->GetModPui("Modul_" + std::to_string(i));
            if (p == nullptr)
                continue;
            for (int s = 0; s < TModPui::MaxSorties; ++s)
                if (TSortie* sortie = p->GetSortie(static_cast<unsigned char>(s)))
                    sortie->SetUsed();
            if (TParamPmv* pmv = p->GetObjetParamPmv()) {
                for (int k = 0; k < TParamPmv::MaxMessages; ++k)
                    if (pmv->GetMessPmv(static_cast<unsigned char>(k)) == nullptr)
                        pmv->AjouteMessPmv(k, static_cast<unsigned char>(k % 2), Texte("L1_", k, 10),
                                           Texte("L2_", k, 10), "");
            }
        }
        // The interlocks of the library in turn, each binding on an entry its list offers.
        std::vector<TPl_Asservissement*> definitions;
        for (int id : {0x0101, 0x0102, 0x0201, 0x0202})
            if (TPl_Asservissement* d = biblio.GetAsservissementParId(id))
                definitions.push_back(d);
        if (definitions.empty()) {
            std::fprintf(stderr, "no interlock library under %s\n", ProgramFolder().c_str());
            return false;
        }
        Component proprio;
        for (int n = 0; n < TConfig_Etendu::MaxAsservissements; ++n) {
            TPl_Asservissement* a = c.AjouteAsservissement(definitions[n % definitions.size()]);
            if (a == nullptr)
                return false;
            a->SetUserName("A" + std::to_string(n));
            for (int entree : {1, 0}) {
                const int nb = entree != 0 ? a->NbEntrees : a->NbSorties;
                for (int j = 0; j < nb; ++j) {
                    TAssInOut* b = a->GetAssInOut(entree, j);
                    if (b == nullptr)
                        continue;
                    TListe choix(&proprio, "Choix");
                    TListe::RemplitListeChoix(listes.GetListeParId(b->GetIdListe()), &c, &choix, "-");
                    const int offerts = choix.GetNbElements() - 1;
                    if (offerts <= 0)
                        continue;
                    const TElement* e = choix.GetElement(1 + (n + j) % offerts);
                    b->SetModule(e->GetIdModule());
                    b->SetPosition(e->GetPosition());
                }
            }
            for (int j = 0; j < a->NbMessages; ++j)
                if (TAssMess* m = a->GetAssMess(j))
                    m->SetMess(static_cast<unsigned char>(n % 5));
        }
        return c.SauveConfigQcf(grande.toStdString()) == 1;
    }
};

Fichiers* gFichiers = nullptr;

// Notes the paint of a widget or of anything inside it.
class GuettePeinture : public QObject {
public:
    QWidget* racine = nullptr;
    bool peint = false;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && racine != nullptr && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w == racine || racine->isAncestorOf(w))
                peint = true;
        }
        return false;
    }
};

// The frame the editor shows now: the shown slot of the visible page.
QWidget* FrameMontre(TAPP_Dlg_Parametrage& w)
{
    struct P {
        QWidget* panneau;
        TPageSlots* page;
    };
    for (P p : {P{w.PanelConfigBC, &w.PageCommande}, P{w.PanelConfigBP, &w.PagePuissance},
                P{w.PanelConfigInt, &w.PageInterface}, P{w.PanelConfigAsserv, &w.PageAsserv}}) {
        if (!p.panneau->isVisible())
            continue;
        if (p.page->count <= 0 || p.page->index < 0)
            return p.panneau;
        QWidget* f = p.page->places[p.page->index].frame;
        return f != nullptr ? f : p.panneau;
    }
    return &w;
}

// Runs `action`, then lets the window work until the frame it then shows is painted.
void JusquaPeint(TAPP_Dlg_Parametrage& w, const std::function<void()>& action)
{
    GuettePeinture guette;
    qApp->installEventFilter(&guette);
    action();
    guette.racine = FrameMontre(w);
    QElapsedTimer limite;
    limite.start();
    while (!guette.peint && limite.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        guette.racine = FrameMontre(w);
    }
    qApp->removeEventFilter(&guette);
    if (!guette.peint)
        std::fprintf(stderr, "the page was never painted\n");
}

std::unique_ptr<TAPP_Dlg_Parametrage> Ouvre(const QString& fichier)
{
    auto w = std::make_unique<TAPP_Dlg_Parametrage>();
    bool ouvert = false;
    JusquaPeint(*w, [&] {
        w->FichierLigneCommande = fichier;
        ouvert = w->InitParametrage(3);
        if (ouvert)
            w->show();
    });
    if (!ouvert)
        return nullptr;
    return w;
}

// Closing without a question: the bench edits nothing, and the window's own check of
// unsaved work is no part of what is measured.
void Ferme(std::unique_ptr<TAPP_Dlg_Parametrage> w)
{
    if (w == nullptr)
        return;
    w->hide();
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct Mesures {
    std::vector<double> a, b, c, tasB;
    double residentB = -1; // growth of the resident size the first time (b) ran
};
Mesures gMesures;

void BM_OuvertureAlternee(benchmark::State& state)
{
    if (gFichiers == nullptr || !gFichiers->pret) {
        state.SkipWithError("no configuration files");
        return;
    }
    for (auto _ : state) {
        double t0 = TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID);
        {
            TConfig_Etendu relu(&gFichiers->param);
            if (!relu.ChargeConfigQcf(gFichiers->grande.toStdString())) {
                state.SkipWithError("the largest configuration did not load");
                break;
            }
        }
        gMesures.a.push_back(TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID) - t0);

        const double tas0 = TasOctets();
        const double resident0 = ResidentOctets();
        t0 = TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID);
        auto w = Ouvre(gFichiers->grande);
        gMesures.b.push_back(TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID) - t0);
        gMesures.tasB.push_back(TasOctets() - tas0);
        if (gMesures.residentB < 0)
            gMesures.residentB = ResidentOctets() - resident0;
        if (w == nullptr) {
            state.SkipWithError("the largest configuration did not open");
            break;
        }
        Ferme(std::move(w));

        t0 = TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID);
        w = Ouvre(gFichiers->petite);
        gMesures.c.push_back(TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID) - t0);
        if (w == nullptr) {
            state.SkipWithError("the one-module configuration did not open");
            break;
        }
        Ferme(std::move(w));
        state.SetIterationTime(gMesures.b.back());
    }
}
BENCHMARK(BM_OuvertureAlternee)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Shows every page of the window once, in the order a user would click them, each until it
// is painted; `etape` runs each click, named by its page and place.
void MontreChaquePage(TAPP_Dlg_Parametrage& w,
                      const std::function<void(const std::string&, const std::function<void()>&)>& etape)
{
    auto page = [&](const char* nom, QToolButton* bouton, QToolButton* suivant, TPageSlots& places) {
        if (!bouton->isVisible() || places.count <= 0)
            return;
        if (!w.PanelConfigBC->isVisible() || bouton != w.BtnParaModCde)
            etape(std::string(nom) + " 1", [&] { bouton->click(); });
        for (int i = 1; i < places.count; ++i)
            etape(std::string(nom) + " " + std::to_string(i + 1), [&] { suivant->click(); });
    };
    page("keypad", w.BtnParaModCde, w.CtrlBC.suivant, w.PageCommande);
    page("power", w.BtnParaModPui, w.CtrlBP.suivant, w.PagePuissance);
    page("interface", w.BtnParaModInt, w.CtrlInt.suivant, w.PageInterface);
    page("interlock", w.BtnParaAsserv, w.BtnAsserSuivant, w.PageAsserv);
}

// Opens a copy of the largest, runs `avant` on the window, then measures the editor's save
// (without the export dialog that follows it) into `temps`.
void MesureSauvegarde(benchmark::State& state, std::vector<double>& temps,
                      const std::function<void(TAPP_Dlg_Parametrage&)>& avant)
{
    if (gFichiers == nullptr || !gFichiers->pret) {
        state.SkipWithError("no configuration files");
        return;
    }
    const QString copie = gFichiers->dossier.filePath(QStringLiteral("sauvee.qcf"));
    for (auto _ : state) {
        QFile::remove(copie);
        QFile::copy(gFichiers->grande, copie);
        auto w = Ouvre(copie);
        if (w == nullptr) {
            state.SkipWithError("the largest configuration did not open");
            break;
        }
        avant(*w);
        const double t0 = TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID);
        const bool ok = w->EnregistreFichier();
        temps.push_back(TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID) - t0);
        Ferme(std::move(w));
        if (!ok) {
            state.SkipWithError("the save failed");
            break;
        }
        state.SetIterationTime(temps.back());
    }
}

std::vector<double> gSauvegardes;

// The first save of the largest with no page shown: every frame not built yet is built
// then, out of sight.
void BM_PremiereSauvegarde(benchmark::State& state)
{
    MesureSauvegarde(state, gSauvegardes, [](TAPP_Dlg_Parametrage&) {});
}
BENCHMARK(BM_PremiereSauvegarde)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

std::vector<double> gChangements;

// The first page change of the largest: every page copied back, every interlock binding
// judged, and the power page shown and painted.
void BM_PremierChangementPage(benchmark::State& state)
{
    if (gFichiers == nullptr || !gFichiers->pret) {
        state.SkipWithError("no configuration files");
        return;
    }
    for (auto _ : state) {
        auto w = Ouvre(gFichiers->grande);
        if (w == nullptr) {
            state.SkipWithError("the largest configuration did not open");
            break;
        }
        const double t0 = TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID);
        JusquaPeint(*w, [&] { w->BtnParaModPui->click(); });
        gChangements.push_back(TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID) - t0);
        Ferme(std::move(w));
        state.SetIterationTime(gChangements.back());
    }
}
BENCHMARK(BM_PremierChangementPage)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

std::vector<double> gSauvegardesToutMontre;

// The save of the largest once every page was shown: every interlock page is built then, and
// the copy-back refills each of their lists from the configuration.
void BM_SauvegardeToutesPagesMontrees(benchmark::State& state)
{
    MesureSauvegarde(state, gSauvegardesToutMontre, [](TAPP_Dlg_Parametrage& w) {
        MontreChaquePage(w, [&](const std::string&, const std::function<void()>& action) { JusquaPeint(w, action); });
    });
}
BENCHMARK(BM_SauvegardeToutesPagesMontrees)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

struct PremierAffichage {
    std::string page;
    double cpu;
};
std::vector<PremierAffichage> gPages;
double gTasTout = 0;

// One window of the largest: every page shown once, in the order a user would click them.
void BM_PremierAffichagePages(benchmark::State& state)
{
    if (gFichiers == nullptr || !gFichiers->pret) {
        state.SkipWithError("no configuration files");
        return;
    }
    for (auto _ : state) {
        gPages.clear();
        const double tas0 = TasOctets();
        auto w = Ouvre(gFichiers->grande);
        if (w == nullptr) {
            state.SkipWithError("the largest configuration did not open");
            break;
        }
        MontreChaquePage(*w, [&](const std::string& nom, const std::function<void()>& action) {
            const double t0 = TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID);
            JusquaPeint(*w, action);
            gPages.push_back({nom, TempsCpuSecondes(CLOCK_PROCESS_CPUTIME_ID) - t0});
        });
        gTasTout = TasOctets() - tas0;
        Ferme(std::move(w));
    }
}
BENCHMARK(BM_PremierAffichagePages)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTRSETUP_HOME"))
        qputenv("QTRSETUP_HOME", QTR_BENCH_HOME);
    QApplication app(argc, argv);
    // The editor's frames, registered at start as the program registers them.
    EnregistreFramesProgramme();
    QTemporaryDir reglages;
    qputenv("QTRSETUP_SETTINGS", (reglages.path() + QStringLiteral("/settings.ini")).toUtf8());
    RecordingPrompt prompt;
    ScopedPrompt garde(&prompt);

    Fichiers fichiers;
    gFichiers = &fichiers;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double a = Mediane(gMesures.a), b = Mediane(gMesures.b), c = Mediane(gMesures.c);
    if (!gMesures.b.empty()) {
        std::printf("\nmedians of processor time over %zu interleaved runs:\n", gMesures.b.size());
        std::printf("  (a) bare load of the largest         %8.1f ms\n", 1000 * a);
        std::printf("  (b) editor, largest, first page      %8.1f ms\n", 1000 * b);
        std::printf("  (c) editor, one module, first page   %8.1f ms\n", 1000 * c);
        std::printf("  b/c = %.2f (goal: under 2)   b/a = %.1f\n", c > 0 ? b / c : 0.0, a > 0 ? b / a : 0.0);
        std::printf("  memory growth of (b): heap held by the open window %.1f MB (goal: under 60 MB), "
                    "resident size the first time %.1f MB\n",
                    Mediane(gMesures.tasB) / 1e6, gMesures.residentB / 1e6);
    }
    if (!gSauvegardes.empty()) {
        const double sv = Mediane(gSauvegardes);
        std::printf("\nfirst save of the largest, no page shown (processor time, median of %zu): %.1f ms, "
                    "%.2f times (b) (goal: under 3)\n",
                    gSauvegardes.size(), 1000 * sv, b > 0 ? sv / b : 0.0);
    }
    if (!gSauvegardesToutMontre.empty()) {
        const double sv = Mediane(gSauvegardesToutMontre);
        std::printf("\nsave of the largest once every page was shown (processor time, median of %zu): %.1f ms, "
                    "%.2f times (b) (goal: under 1)\n",
                    gSauvegardesToutMontre.size(), 1000 * sv, b > 0 ? sv / b : 0.0);
    }
    if (!gChangements.empty())
        std::printf("\nfirst page change of the largest (processor time, median of %zu): %.1f ms, "
                    "longest %.1f ms (goal: under 100 ms)\n",
                    gChangements.size(), 1000 * Mediane(gChangements),
                    1000 * *std::max_element(gChangements.begin(), gChangements.end()));
    if (!gPages.empty()) {
        std::printf("\nfirst showing of every other page of the largest (processor time):\n");
        std::vector<double> asserv;
        double pire = 0;
        std::string pireNom;
        for (const PremierAffichage& p : gPages) {
            if (p.cpu > pire) {
                pire = p.cpu;
                pireNom = p.page;
            }
            if (p.page.rfind("interlock ", 0) == 0 && p.page != "interlock 1") {
                asserv.push_back(p.cpu);
                continue;
            }
            std::printf("  %-14s %8.1f ms\n", p.page.c_str(), 1000 * p.cpu);
        }
        if (!asserv.empty())
            std::printf("  interlocks 2 to %zu: median %.1f ms, longest %.1f ms\n", asserv.size() + 1,
                        1000 * Mediane(asserv), 1000 * *std::max_element(asserv.begin(), asserv.end()));
        std::printf("  longest: %s, %.1f ms (goal: every page under 100 ms)\n", pireNom.c_str(), 1000 * pire);
        std::printf("  heap held once every page was shown: %.1f MB\n", gTasTout / 1e6);
    }
    benchmark::Shutdown();
    return 0;
}
