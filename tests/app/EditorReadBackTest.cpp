// The import road against the module simulator: the configuration stream kept in the
// master's memory is read back over a pseudo-terminal, rebuilt into a file and opened.
#include "EditorFixture.h"
#include "FinTransfert.h"

#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_generecfg.h"
#include "Pl_threadrelecture.h"
#include "ProgramFolder.h"
#include "Simulator.h"
#include "TransferObserver.h"

#include <QFileInfo>

using namespace editortest;

namespace {

// This observer ignores progress, requests and results, so RelectureMemoire can run with no
// transfer window shown.
class SansFenetre : public ITransferObserver {
public:
    void Progression(const TransferProgress&) override {}
    void Demande(int) override {}
    void Resultat(int) override {}
};

TEST_F(Editeur, ImportReadsTheStreamBackFromTheSimulator)
{
    // One simulated module is used, and a failed Start reports its Error() text.
    qtrsim::ModuleSimulator sim(1);
    ASSERT_TRUE(sim.Start()) << sim.Error();

    // The stream is built in an inner scope so the parameters and the configuration are destroyed
    // before the editor reads back; only the text in flux carries over.
    std::string flux;
    {
        TGestionParam param;
        ASSERT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        TConfig_Etendu c(&param);
        TNbModules nb{};
        nb[0] = 24;
        nb[2] = 1;  // Brakka
        nb[13] = 1; // Sorvel
        // nb[0] is 24, with one Brakka and one Sorvel. The stream is taken after the .qcf save,
        // which must answer 1.
        c.CreeConfiguration(nb, 255);
        c.SetDescription("simu");
        c.SetGenerateur("essai");
        c.SetDate(46005.5);
        ASSERT_EQ(c.SauveConfigQcf(Travail(QStringLiteral("source.qcf")).toStdString()), 1);
        flux = c.DataE2prom->GetData();
    }
    // The stream is placed at 0x1000 of the simulator's configuration memory. The read-back below
    // must find it there for the import to open.
    sim.SetText(qtrsim::Memory::Configuration, 0x1000, flux);

    // The editor's read-back hook is swapped for one that runs a real RelectureMemoire over the
    // simulator's port paths. It fills the editor's buffer and count and stores Execute()'s result
    // in ResultatRelecture.
    auto ancienne = RelectureEditeur();
    RelectureEditeur() = [&](TAPP_Dlg_Parametrage& e, std::vector<char>& tampon, int& nombre) {
        SansFenetre fenetre;
        QStringList ports;
        for (const auto& p : sim.PortPaths())
            ports << QString::fromStdString(p);
        RelectureMemoire lecture(ports, reinterpret_cast<unsigned char*>(tampon.data()), &nombre, fenetre);
        e.ResultatRelecture = lecture.Execute();
    };
    prompt.fileAnswers = {Travail(QStringLiteral("essai")).toStdString()};
    TAPP_Dlg_Parametrage w;
    const bool ouvert = w.InitParametrage(2);
    // The hook is put back before any ASSERT below can return early, because the lambda holds a
    // reference to sim, which is local to this test.
    RelectureEditeur() = ancienne;
    sim.Stop();

    // On failure, the first editor message, if any, is shown as the reason.
    ASSERT_TRUE(ouvert) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    // 2 is the result of a finished read-back. The name typed, "essai", is written as "essai.qcf".
    EXPECT_EQ(w.ResultatRelecture, 2);
    EXPECT_EQ(w.FichierConfig, Travail(QStringLiteral("essai.qcf")));
    EXPECT_TRUE(QFileInfo::exists(Travail(QStringLiteral("essai.qcf"))));
    ASSERT_NE(w.Config, nullptr);
    EXPECT_EQ(w.Config->GetDescription(), "simu");
    // The 24 given to nb[0] comes back as "24V", and Brakka comes back as module 0 with type 12.
    EXPECT_EQ(w.Config->GetTensionAlim(), "24V");
    ASSERT_NE(w.Config->ArchiHard->GetModPui("Modul_0"), nullptr);
    EXPECT_EQ(w.Config->ArchiHard->GetModPui("Modul_0")->GetTypeModul(), 12);
    EXPECT_NE(w.Config->ArchiHard->GetModCde("Modul_5"), nullptr);
}

// The way a user tries the import by hand: the master's exported image is loaded into the
// simulator's configuration memory (qtrsim-run --cfg), then read back and opened.
TEST_F(Editeur, ImportOfAMasterImageLoadedIntoTheSimulator)
{
    qtrsim::ModuleSimulator sim(1);
    ASSERT_TRUE(sim.Start()) << sim.Error();
    const std::string cfg = Travail(QStringLiteral("maitre.cfg")).toStdString();
    {
        TGestionParam param;
        ASSERT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        TConfig_Etendu c(&param);
        TNbModules nb{};
        nb[0] = 24;
        nb[NbMod_Nerith] = 1;
        nb[NbMod_Quarnel] = 1;
        c.CreeConfiguration(nb, 255);
        c.SetDescription("banc");
        c.SetGenerateur("essai");
        c.SetDate(46005.5);
        ASSERT_EQ(c.SauveConfigQcf(Travail(QStringLiteral("banc.qcf")).toStdString()), 1);
        ASSERT_TRUE(c.GenereCfgMaitre(cfg, &param));
    }
    std::string erreur;
    // The simulator accepts only the generated master image. The editor's .qcf is refused with an
    // error text, and the .cfg is then loaded.
    EXPECT_FALSE(sim.LoadConfigurationFile(Travail(QStringLiteral("banc.qcf")).toStdString(), &erreur));
    EXPECT_FALSE(erreur.empty());
    ASSERT_TRUE(sim.LoadConfigurationFile(cfg, &erreur)) << erreur;

    auto ancienne = RelectureEditeur();
    RelectureEditeur() = [&](TAPP_Dlg_Parametrage& e, std::vector<char>& tampon, int& nombre) {
        SansFenetre fenetre;
        QStringList ports;
        for (const auto& p : sim.PortPaths())
            ports << QString::fromStdString(p);
        RelectureMemoire lecture(ports, reinterpret_cast<unsigned char*>(tampon.data()), &nombre, fenetre);
        e.ResultatRelecture = lecture.Execute();
    };
    prompt.fileAnswers = {Travail(QStringLiteral("relu")).toStdString()};
    TAPP_Dlg_Parametrage w;
    const bool ouvert = w.InitParametrage(2);
    RelectureEditeur() = ancienne;
    sim.Stop();

    ASSERT_TRUE(ouvert) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    ASSERT_NE(w.Config, nullptr);
    EXPECT_EQ(w.Config->GetDescription(), "banc");
    ASSERT_NE(w.Config->ArchiHard->GetModPui("Modul_0"), nullptr);
    EXPECT_EQ(w.Config->ArchiHard->GetModPui("Modul_0")->GetTypeModul(), TypeNerith);
    EXPECT_NE(w.Config->ArchiHard->GetModCde("Modul_5"), nullptr);
}

TEST_F(Editeur, ImportThroughTheReadBackDialog)
{
    qtrsim::ModuleSimulator sim(1);
    ASSERT_TRUE(sim.Start()) << sim.Error();
    // RestoreEnv puts QTRSETUP_PORTS back after the test. Meanwhile the variable points the
    // editor's own read-back at the simulator's ports, so no hook is replaced in this test.
    RestoreEnv envPorts("QTRSETUP_PORTS");
    setenv("QTRSETUP_PORTS", sim.PortList().c_str(), 1);
    {
        TGestionParam param;
        ASSERT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        TConfig_Etendu c(&param);
        TNbModules nb{};
        nb[0] = 12;
        nb[1] = 2; // two Morwen
        c.CreeConfiguration(nb, 255);
        c.SetDescription("dialogue");
        c.SetGenerateur("essai");
        c.SetDate(46005.5);
        ASSERT_EQ(c.SauveConfigQcf(Travail(QStringLiteral("source.qcf")).toStdString()), 1);
        sim.SetText(qtrsim::Memory::Configuration, 0x1000, c.DataE2prom->GetData());
    }
    // The dialog shows its OK button once the read-back has ended; the user then closes it.
    PiloteModal pilote({FermeTransfert()});
    prompt.fileAnswers = {Travail(QStringLiteral("essai")).toStdString()};
    TAPP_Dlg_Parametrage w;
    const bool ouvert = w.InitParametrage(2);
    // Faits() of 1 means the transfer dialog was the only modal driven.
    EXPECT_EQ(pilote.Faits(), 1u);
    sim.Stop();
    ASSERT_TRUE(ouvert) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    EXPECT_EQ(w.ResultatRelecture, 2);
    EXPECT_EQ(w.FichierConfig, Travail(QStringLiteral("essai.qcf")));
    EXPECT_EQ(w.Config->GetDescription(), "dialogue");
    // nb[1] of 2 gives two Morwen, so Modul_1 exists as a power module.
    EXPECT_NE(w.Config->ArchiHard->GetModPui("Modul_1"), nullptr);
}

TEST_F(Editeur, ImportWithNoSystemFoundOpensNothing)
{
    RestoreEnv envPorts("QTRSETUP_PORTS");
    // The port list names a path in the work folder that is never created, so no system is found.
    setenv("QTRSETUP_PORTS", Travail(QStringLiteral("pas-de-port")).toUtf8().constData(), 1);
    PiloteModal pilote({FermeTransfert()});
    prompt.fileAnswers = {Travail(QStringLiteral("essai")).toStdString()};
    TAPP_Dlg_Parametrage w;
    EXPECT_FALSE(w.InitParametrage(2));
    EXPECT_EQ(pilote.Faits(), 1u);
    // The read-back ends with 0. The dialog is still shown and closed once, no message is raised
    // and no .qcf is written.
    EXPECT_EQ(w.ResultatRelecture, 0);
    EXPECT_TRUE(prompt.Messages().empty());
    EXPECT_FALSE(QFileInfo::exists(Travail(QStringLiteral("essai.qcf"))));
}

} // namespace
