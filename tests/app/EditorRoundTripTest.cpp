// Save and reopen through the editor with the program's own module frames: what the frames
// write back must not read as an edit the next time the file is opened.
#include "EditorFixture.h"

#include "App_Dlg_ExportConfig.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "ProgramFolder.h"

#include <QAbstractButton>
#include <QTest>

using namespace editortest;

namespace {

struct AllerRetour : Editeur {};

} // namespace

// Module sets a user builds in the wizard: every one saved by the editor, reopened and closed
// at once asks nothing, and saved again gives the same file.
TEST_F(AllerRetour, SavedConfigurationsReopenUnchanged)
{
    const std::vector<std::pair<std::vector<std::pair<int, int>>, unsigned char>> jeux = {
        {{{NbMod_Brakka, 1}, {NbMod_Velgan, 1}, {NbMod_Nerith, 1}, {NbMod_Kesta, 1}, {NbMod_Quarnel, 1},
          {NbMod_IntAnemo, 1}},
         0},
        {{{NbMod_Morwen, 1}, {NbMod_Halvek, 1}, {NbMod_Cavro, 1}, {NbMod_Tessal, 1}, {NbMod_Valmo, 1},
          {NbMod_Drenik, 1}},
         255},
        {{{NbMod_Nerith, 1}, {NbMod_Sorvel, 1}, {NbMod_Ostrel, 1}}, 255},
    };
    int n = 0;
    for (const auto& [comptes, maitre] : jeux) {
        SCOPED_TRACE(n);
        TGestionParam param;
        ASSERT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        TConfig_Etendu config(&param);
        TNbModules nb{};
        nb[0] = 24;
        for (auto [i, c] : comptes)
            nb[i] = static_cast<unsigned char>(c);
        ASSERT_TRUE(config.CreeConfiguration(nb, maitre));
        config.SetDescription("truck");
        config.SetGenerateur("essai");
        config.SetDate(46005.5);
        const QString qcf = Travail(QStringLiteral("truck%1.qcf").arg(n++));
        ASSERT_EQ(config.SauveConfigQcf(qcf.toStdString()), 1);

        QByteArray premier;
        {
            TAPP_Dlg_Parametrage w;
            Ouvre(w, qcf);
            w.show();
            Enregistre(w);
            premier = Lit(qcf);
            prompt.answers = {PromptAnswer::No};
            EXPECT_TRUE(w.close());
        }
        const size_t avant = prompt.asked.size();
        {
            TAPP_Dlg_Parametrage w;
            Ouvre(w, qcf);
            w.show();
            prompt.answers = {PromptAnswer::No};
            EXPECT_TRUE(w.close());
            EXPECT_EQ(prompt.asked.size(), avant) << (prompt.asked.size() > avant ? prompt.asked.back().text : "");
        }
        {
            TAPP_Dlg_Parametrage w;
            Ouvre(w, qcf);
            Enregistre(w);
            EXPECT_EQ(SansDate(Lit(qcf)), SansDate(premier));
        }
    }
}
