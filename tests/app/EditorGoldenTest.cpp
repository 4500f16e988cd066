// Every module model, filled with values that differ row by row, opened in the editor with
// the program's own frames and saved, once straight after opening and once after every
// module was shown: both files must match the one kept beside this test.
// A frame that reads or writes a row through the wrong input, output, key or lamp moves an
// alias or a flag to another place in the file.
//
// The kept files were written by the editor itself. After a deliberate change of what the
// editor saves, run the test once with QTR_GOLDEN_WRITE=1 to write them again, and read the
// difference before committing it.
#include "EditorFixture.h"

#include "App_Dlg_ExportConfig.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_ModCde.h"
#include "Pl_ModPui.h"
#include "ProgramFolder.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QTest>

#include <cstdlib>
#include <map>

using namespace editortest;

namespace {

// Inputs, outputs, keys and lamps each get their own alias and a mix of states spread over
// the positions, so no two neighbouring rows hold the same values.
void Remplit(Component* module, int numero)
{
    for (Component* c : module->Children()) {
        auto* b = dynamic_cast<TBorne*>(c);
        if (b == nullptr)
            continue;
        const int p = b->GetPosition();
        const int h = (numero * 7 + p * 5) % 11;
        char genre = 'V';
        if (dynamic_cast<TSortie*>(c) != nullptr)
            genre = 'S';
        else if (dynamic_cast<TEntreeAnalog*>(c) != nullptr)
            genre = 'A';
        else if (dynamic_cast<TEntreeLogique*>(c) != nullptr)
            genre = 'E';
        else if (dynamic_cast<TTouche*>(c) != nullptr)
            genre = 'T';
        b->SetUserLabel("M" + std::to_string(numero) + genre + std::to_string(p));
        if (auto* u = dynamic_cast<TBorneUtilisee*>(c)) {
            if (h % 4 != 3)
                u->SetUsed();
            else
                u->ClrUsed();
        }
        if (auto* s = dynamic_cast<TSortie*>(c)) {
            s->SetMode(1 + h % 3);
            s->SetCligno(h % 3 == 1 ? 0 : h % 3);
            h % 2 != 0 ? s->SetClignoInv() : s->ClrClignoInv();
            h % 3 == 0 ? s->SetMaintVeille() : s->ClrMaintVeille();
            h % 5 < 2 ? s->SetChouv() : s->ClrChouv();
            h % 2 == 0 ? s->SetJN() : s->ClrJN();
        }
        if (auto* t = dynamic_cast<TTouche*>(c))
            t->SetImageFile(h % 4 == 0 ? std::string("000") : "P" + std::to_string(100 + h * 3 + p));
    }
}

// One configuration: its file name, the module counts and the main module's type.
struct Jeu {
    const char* nom;
    std::vector<std::pair<int, int>> comptes;
    unsigned char maitre;
};

struct Reference : Editeur {};

} // namespace

TEST_F(Reference, EveryModelSavesAsKept)
{
    // Five power modules and two keypads at most per configuration, and one Nerith; each
    // model appears as the main module where it can be one and as another module.
    const std::vector<Jeu> jeux = {
        {"brakka", {{NbMod_Brakka, 2}, {NbMod_Velgan, 1}, {NbMod_Nerith, 1}, {NbMod_Kesta, 1}, {NbMod_Quarnel, 1},
                    {NbMod_IntAnemo, 1}}, TypeBrakka},
        {"velgan", {{NbMod_Velgan, 2}, {NbMod_Brakka, 1}, {NbMod_Halvek, 1}, {NbMod_Cavro, 1}, {NbMod_Valmo, 1},
                    {NbMod_Drenik, 1}}, TypeVelgan},
        {"morwen", {{NbMod_Morwen, 2}, {NbMod_Halvek, 1}, {NbMod_Tessal, 1}, {NbMod_Pmv, 1}, {NbMod_Sorvel, 1},
                    {NbMod_Ostrel, 1}}, TypeMorwen},
        {"nerith", {{NbMod_Nerith, 1}, {NbMod_Morwen, 1}, {NbMod_Cavro, 1}, {NbMod_Tessal, 1}, {NbMod_Drenik, 1},
                    {NbMod_Quarnel, 1}}, TypeNerith},
        {"halvek", {{NbMod_Halvek, 2}, {NbMod_Brakka, 1}, {NbMod_Velgan, 1}, {NbMod_Pmv, 1}, {NbMod_Valmo, 1},
                    {NbMod_Kesta, 1}}, TypeHalvek},
    };
    // Another test may have taken some of the program's frames away for its stand-ins.
    EnregistreFramesProgramme();
    const bool ecrit = std::getenv("QTR_GOLDEN_WRITE") != nullptr;
    // The Neriths (resin or profiled case), Drenik (panel or housing), Valmo (bar graph or
    // lamps) and Quarnel (back-lighting or lamps) take their two forms in turn.
    std::map<int, bool> alterne;
    for (const Jeu& jeu : jeux) {
        SCOPED_TRACE(jeu.nom);
        TGestionParam param;
        ASSERT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        TConfig_Etendu config(&param);
        TNbModules nb{};
        nb[0] = 24;
        for (auto [i, c] : jeu.comptes)
            nb[i] = static_cast<unsigned char>(c);
        ASSERT_TRUE(config.CreeConfiguration(nb, jeu.maitre));
        config.SetDescription("every model");
        config.SetGenerateur("essai");
        config.SetDate(46005.5);

        int numero = 0;
        for (Component* c : config.ArchiHard->Children()) {
            Remplit(c, numero);
            if (auto* p = dynamic_cast<TModPui*>(c)) {
                p->SetUserName("Puissance " + std::to_string(numero));
                if (p->GetTypeModul() == TypeNerith)
                    p->SetTypeHW((alterne[TypeNerith] = !alterne[TypeNerith]) ? 1 : 0);
            } else if (auto* m = dynamic_cast<TModCde*>(c)) {
                m->SetUserName("Clavier " + std::to_string(numero));
                const bool premiere = alterne[m->GetTypeModul()] = !alterne[m->GetTypeModul()];
                if (m->GetTypeModul() == TypeDrenik)
                    m->SetTypeHW(premiere ? 3 : 2);
                if (m->GetTypeModul() == TypeValmo)
                    premiere ? m->SetBarGraph() : m->ClrBarGraph();
                if (m->GetTypeModul() == TypeQuarnel)
                    m->SetParamQuarnel(premiere ? 0 : 255);
            } else if (auto* i = dynamic_cast<TModInt*>(c)) {
                for (int k = 0; k < TModInt::NbVal; ++k)
                    i->Val[k] = static_cast<unsigned char>(k * 3 + 1);
            }
            ++numero;
        }
        const QString qcf = Travail(QString::fromLatin1(jeu.nom) + QStringLiteral(".qcf"));
        ASSERT_EQ(config.SauveConfigQcf(qcf.toStdString()), 1);

        const QString garde =
            QStringLiteral(QTR_SOURCE_DIR "/tests/app/golden/") + QString::fromLatin1(jeu.nom) + QStringLiteral(".qcf");
        // Saved straight after opening, then after every module was shown: what is saved
        // never depends on which pages the user looked at.
        for (bool montre : {false, true}) {
            SCOPED_TRACE(montre ? "every module shown" : "no module shown");
            const QString copie = Travail(QString::fromLatin1(jeu.nom) + (montre ? QStringLiteral("-montre.qcf")
                                                                                : QStringLiteral("-droit.qcf")));
            ASSERT_TRUE(QFile::copy(qcf, copie));
            {
                TAPP_Dlg_Parametrage w;
                Ouvre(w, copie);
                w.show();
                if (montre)
                    MontreChaquePage(w, false);
                Enregistre(w);
                prompt.answers = {PromptAnswer::No};
                EXPECT_TRUE(w.close());
            }
            const QByteArray sauve = SansDate(Lit(copie));
            if (ecrit && montre) {
                EcritFichier(garde, sauve);
                // A rewritten golden file is compared with itself below: the run must not pass.
                ADD_FAILURE() << "golden file rewritten: " << garde.toStdString();
            }
            const QByteArray attendu = Lit(garde);
            EXPECT_FALSE(attendu.isEmpty());
            EXPECT_TRUE(sauve == attendu) << PremiereDifference(sauve, attendu, "saved", "kept");
        }
    }
}
