// The import road against the module simulator: the configuration stream kept in the
// master's memory is read back over a pseudo-terminal, rebuilt into a file and opened.
#include "EditorFixture.h"

#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_threadrelecture.h"
#include "ProgramFolder.h"
#include "Simulator.h"
#include "TransferObserver.h"

#include <QFileInfo>

using namespace editortest;

namespace {

class SansFenetre : public ITransferObserver {
public:
    void Progression(const TransferProgress&) override {}
    void Demande(int) override {}
    void Resultat(int) override {}
};

TEST_F(Editeur, ImportReadsTheStreamBackFromTheSimulator)
{
    qtrsim::ModuleSimulator sim(1);
    ASSERT_TRUE(sim.Start()) << sim.Error();

    std::string flux;
    {
        TGestionParam param;
        ASSERT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        TConfig_Etendu c(&param);
        TNbModules nb{};
        nb[0] = 24;
        nb[2] = 1;  // Brakka
        nb[13] = 1; // Sorvel
        c.CreeConfiguration(nb, 255);
        c.SetDescription("simu");
        c.SetGenerateur("essai");
        c.SetDate(46005.5);
        ASSERT_EQ(c.SauveConfigQcf(Travail(QStringLiteral("source.qcf")).toStdString()), 1);
        flux = c.DataE2prom->GetData();
    }
    sim.SetText(qtrsim::Memory::Configuration, 0x1000, flux);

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
    RelectureEditeur() = ancienne;
    sim.Stop();

    ASSERT_TRUE(ouvert) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    EXPECT_EQ(w.ResultatRelecture, 2);
    EXPECT_EQ(w.FichierConfig, Travail(QStringLiteral("essai.qcf")));
    EXPECT_TRUE(QFileInfo::exists(Travail(QStringLiteral("essai.qcf"))));
    ASSERT_NE(w.Config, nullptr);
    EXPECT_EQ(w.Config->GetDescription(), "simu");
    EXPECT_EQ(w.Config->GetTensionAlim(), "24V");
    ASSERT_NE(w.Config->ArchiHard->GetModPui("Modul_0"), nullptr);
    EXPECT_EQ(w.Config->ArchiHard->GetModPui("Modul_0")->GetTypeModul(), 12);
    EXPECT_NE(w.Config->ArchiHard->GetModCde("Modul_5"), nullptr);
}

} // namespace
