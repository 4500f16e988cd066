// Saving and reloading a large configuration file, against libxml2 alone parsing and saving
// the same file in the same run. The ratio printed at the end is our save + load over
// libxml2's parse + save.
#include "Hwi_gestionqcf.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "ProgramFolder.h"

#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Appends n to base, then pads with '_' or truncates to exactly longueur characters. For example,
// Texte("L1_", 5, 8) gives "L1_5____", and Texte("Message ", 10, 16) gives "Message 10______".
std::string Texte(const char* base, int n, std::size_t longueur)
{
    std::string t = base + std::to_string(n);
    t.resize(longueur, '_');
    return t;
}

// 5 power modules with every input and output, sequences and tones (module 4 is the panel
// block with 128 messages), 2 keypads with every slot, 255 interlocks with bindings and 40
// system messages.
std::unique_ptr<TConfig_Etendu> Grande(TGestionParam* map)
{
    auto c = std::make_unique<TConfig_Etendu>(map);
    c->SetDescription("Banc");
    c->SetGenerateur("123456");
    c->SetDate(45323.5);
    c->SetTensionAlim("24V");
    for (int m = 0; m < 5; ++m) {
        auto* p = Component::Create<TModPui>(c->ArchiHard, "Modul_" + std::to_string(m));
        // Module 4 gets a different module type from the other four. It is also the only one given
        // the panel parameters and 128 messages below.
        p->SetTypeModul(m == 4 ? 18 : 10);
        p->SetGenericName("Bloc_" + std::to_string(m));
        p->SetIdentifiant(m);
        p->SetAdresseI2C(0x20 + m);
        p->SetTypeHW(1);
        for (int i = 0; i < 32; ++i) {
            // Every logical input is marked used. Output modes cycle 1, 2, 3 over the 32 outputs.
            CreeEntLog({p, i, i, "E" + std::to_string(i)})->SetUsed();
            CreeSortie({p, i, i, "S" + std::to_string(i)})->SetMode(1 + i % 3);
        }
        for (int i = 0; i < 32; ++i)
            CreeEntAnalog({p, i, i, "A" + std::to_string(i)});
        p->SetClignotement(10, 5, 5, 20, 10, 10);
        p->SetModeNuit(8, 4);
        for (int s = 0; s < 2; ++s) {
            TDefilement* d = p->AjouteDefilement(static_cast<unsigned char>(s));
            for (int e = 0; e < 6; ++e)
                d->AjouteEtape(e, "101010101010101010101010", 100 * e);
        }
        for (int t = 0; t < 2; ++t) {
            TTonalite* ton = p->AjouteTonaliteId(static_cast<unsigned char>(10 + t), 0xFF);
            for (int e = 0; e < 8; ++e)
                ton->AjouteSeqTonal(static_cast<unsigned char>(e), e % 3, e % 4, 1000 + e, 50);
        }
        p->SetRatioMPower(100, 30);
        p->SetTonesLevel(1, 1, 2);
        p->SetTonesLevel(2, 3, 4);
        p->SetTonesLevel(3, 5, 6);
        if (m == 4) {
            p->SetParamPmv(6, 1);
            for (int k = 0; k < 128; ++k)
                p->GetObjetParamPmv()->AjouteMessPmv(k, k % 3, Texte("L1_", k, 8), Texte("L2_", k, 8), "");
        }
    }
    for (int m = 5; m < 7; ++m) {
        auto* k = Component::Create<TModCde>(c->ArchiHard, "Modul_" + std::to_string(m));
        k->SetTypeModul(5);
        k->SetGenericName("Clavier_" + std::to_string(m));
        k->SetIdentifiant(m);
        k->SetAdresseI2C(0x40 + m);
        for (int i = 0; i < 42; ++i) {
            CreeTouche({k, i, i, "T" + std::to_string(i)});
            CreeVoyant({k, i, i, "L" + std::to_string(i)});
            auto* b = Component::Create<TMessBlc>(k, "MessBlc_" + std::to_string(i));
            b->SetNumMess(i);
        }
        for (int i = 0; i < 32; ++i) {
            CreeEntLog({k, i, i, "K" + std::to_string(i)});
            CreeEntAnalog({k, i, i, "KA" + std::to_string(i)});
        }
        k->SetParamQuarnel(0x80);
    }
    for (int n = 0; n < 255; ++n) {
        // The modulo terms keep each binding inside what was built. n % 5 and n % 32 stay below
        // the five power modules and their 32 slots, 5 names the first keypad with n % 42 below
        // its 42 keys, and n % 40 stays below the 40 messages. For example, n = 37 binds module 2
        // slot 5, keypad key 37, output module 2 slot 6, and message 37.
        auto* a = Component::Create<TPl_Asservissement>(c.get(), "ASSERV_" + std::to_string(n));
        a->Identifiant = 0x1000 + n;
        a->SetUserName("A" + std::to_string(n));
        a->AjouteAssInOut(1, 0, 0, n % 5, n % 32);
        a->AjouteAssInOut(1, 1, 0, 5, n % 42);
        a->NbEntrees = 2;
        a->AjouteAssInOut(0, 0, 0, n % 5, (n + 1) % 32);
        a->NbSorties = 1;
        a->AjouteAssMess(0, n % 40);
        a->NbMessages = 1;
    }
    for (int n = 0; n < 40; ++n) {
        auto* m = Component::Create<TMess>(c->Messages, "Mess_" + std::to_string(n));
        m->SetUserName("M" + std::to_string(n));
        m->SetGenName("Mess_" + std::to_string(n));
        m->SetMessage(Texte("Message ", n, 16));
    }
    return c;
}

// Built once for all three benchmarks. It holds the parameter map, the large configuration, and a
// temporary folder with the saved file and the libxml2 copy. The folder is removed when the static
// is destroyed at exit.
struct Banc {
    TGestionParam map;
    std::unique_ptr<TConfig_Etendu> config;
    fs::path dossier;
    std::string qcf, copie;

    Banc()
    {
        // The map is loaded first because the configuration keeps a pointer to it, and the
        // reloaded configurations use it too.
        map.ChargeParametres(ProgramPath("datas\\Parameters.xml"));
        config = Grande(&map);
        // The process id in the folder name keeps runs that happen at the same time from sharing
        // files.
        dossier = fs::temp_directory_path() / ("qtrbench-qcf-" + std::to_string(::getpid()));
        fs::create_directories(dossier);
        qcf = (dossier / "grande.qcf").string();
        copie = (dossier / "copie.xml").string();
        // A save returns 1 on success. A failure here is only printed; the benchmarks then report
        // their own errors.
        if (config->SauveConfigQcf(qcf) != 1)
            std::fprintf(stderr, "the large configuration did not save\n");
        std::printf("stream %zu characters, file %ju bytes\n", config->DataE2prom->GetData().size(),
                    static_cast<std::uintmax_t>(fs::file_size(qcf)));
    }
    ~Banc() { fs::remove_all(dossier); }
};

Banc& LeBanc()
{
    static Banc banc;
    return banc;
}

// Each iteration saves the configuration, then loads it into a fresh configuration built on the
// same map. A load reports success as 255.
void BM_QcfSauveCharge(benchmark::State& state)
{
    Banc& b = LeBanc();
    for (auto _ : state) {
        if (b.config->SauveConfigQcf(b.qcf) != 1) {
            state.SkipWithError("save failed");
            break;
        }
        // Built inside the loop, so the timing includes constructing and destroying the reloaded
        // configuration.
        TConfig_Etendu relu(&b.map);
        if (TGestionQcf().ChargeConfigQcf(&relu, b.qcf) != 255) {
            state.SkipWithError("load failed");
            break;
        }
    }
    // The counters report the size of the data stream and the size of the saved file, for
    // comparing runs.
    state.counters["stream"] = static_cast<double>(b.config->DataE2prom->GetData().size());
    state.counters["file"] = static_cast<double>(fs::file_size(b.qcf));
}
BENCHMARK(BM_QcfSauveCharge)->Unit(benchmark::kMillisecond);

void BM_Libxml2ParseSave(benchmark::State& state)
{
    Banc& b = LeBanc();
    for (auto _ : state) {
        // Blank text nodes are dropped and network access is refused. The copy is written to a
        // separate path, so the file read in the next iteration is always our own save.
        xmlDocPtr doc = xmlReadFile(b.qcf.c_str(), nullptr, XML_PARSE_NOBLANKS | XML_PARSE_NONET);
        if (doc == nullptr || xmlSaveFormatFileEnc(b.copie.c_str(), doc, "iso-8859-15", 1) < 0) {
            xmlFreeDoc(doc);
            state.SkipWithError("libxml2 failed");
            break;
        }
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_Libxml2ParseSave)->Unit(benchmark::kMillisecond);

// Both paths in turn within each iteration, so that a machine whose load drifts during the
// run weighs on both alike; the counter "ratio" is ours over libxml2's.
void BM_RapportAlterne(benchmark::State& state)
{
    Banc& b = LeBanc();
    using Horloge = std::chrono::steady_clock;
    double nous = 0, base = 0;
    for (auto _ : state) {
        const auto t0 = Horloge::now();
        // Results are not checked here. A failing save or load would already have stopped the
        // other benchmark with an error.
        b.config->SauveConfigQcf(b.qcf);
        {
            TConfig_Etendu relu(&b.map);
            TGestionQcf().ChargeConfigQcf(&relu, b.qcf);
        }
        const auto t1 = Horloge::now();
        xmlDocPtr doc = xmlReadFile(b.qcf.c_str(), nullptr, XML_PARSE_NOBLANKS | XML_PARSE_NONET);
        xmlSaveFormatFileEnc(b.copie.c_str(), doc, "iso-8859-15", 1);
        xmlFreeDoc(doc);
        const auto t2 = Horloge::now();
        nous += std::chrono::duration<double>(t1 - t0).count();
        base += std::chrono::duration<double>(t2 - t1).count();
    }
    // The ratio is a sum of times over sums of times across all iterations, not an average of
    // per-iteration ratios.
    state.counters["ratio"] = base > 0 ? nous / base : 0;
}
BENCHMARK(BM_RapportAlterne)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's time per iteration to print the ratio once both have run.
class Rapport : public benchmark::ConsoleReporter {
public:
    // Prints as usual, then keeps each benchmark's real time per iteration, in the benchmark's
    // unit, keyed by function name. main reads the result afterwards.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark; without, its one run.
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::string nom = r.run_name.function_name;
            // Single runs are kept only without repetitions. With repetitions, only the median
            // aggregate counts.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianes[nom] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration && r.repetitions <= 1)
                temps[nom] = r.GetAdjustedRealTime();
            // The alternating ratio is taken from the single run, or from the median when there
            // are repetitions.
            if (nom == "BM_RapportAlterne" && r.counters.count("ratio")
                && (r.run_type == Run::RT_Iteration || r.aggregate_name == "median"))
                alterne = r.counters.at("ratio").value;
        }
        // Medians are copied last, so they replace any single-run entry under the same name.
        for (const auto& [nom, t] : medianes)
            temps[nom] = t;
    }
    std::map<std::string, double> temps;
    std::map<std::string, double> medianes;
    double alterne = 0;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    // A ratio is printed only if both benchmarks ran and the libxml2 time is positive. A filter or
    // an error leaves the line out.
    const auto nous = rapport.temps.find("BM_QcfSauveCharge");
    const auto base = rapport.temps.find("BM_Libxml2ParseSave");
    if (nous != rapport.temps.end() && base != rapport.temps.end() && base->second > 0)
        std::printf("ratio save+load / libxml2 parse+save, separate runs: %.2f (goal: within 4)\n",
                    nous->second / base->second);
    if (rapport.alterne > 0)
        std::printf("ratio save+load / libxml2 parse+save, alternating: %.2f (goal: within 4)\n", rapport.alterne);
    benchmark::Shutdown();
    return 0;
}

