// An alias a page loads is read from its first character. Qt leaves the cursor after a text
// set by code, so an alias wider than its box showed its end ("K_ENTREE_2X" of a sixteen
// character alias). Each row opens a configuration whose module holds an alias of the
// longest length the devices keep, shows the module's page in the editor and looks at what
// the alias box shows.
#include "EditorSessions.h"

#include "Pl_ModCde.h"

#include <QImage>

using namespace editortest;

namespace {

// Sixteen characters, wider than every alias box.
const std::string kAlias = "FEUX_CROISEMENTS";

struct Cas {
    const char* nom;
    std::vector<std::pair<int, int>> comptes;
    unsigned char maitre;
    unsigned char type;
    TClasseModule classe;
    // Gives the module the alias, where the box named `edit` shows it.
    std::function<void(Component&)> prepare;
    const char* edit;
};

TModPui& Puissance(Component& c) { return static_cast<TModPui&>(c); }
TModCde& Commande(Component& c) { return static_cast<TModCde&>(c); }

const std::vector<Cas>& Table()
{
    static const std::vector<Cas> cas = {
        {"VelganOutput", {{NbMod_Velgan, 1}}, TypeVelgan, TypeVelgan, TClasseModule::ModPui,
         [](Component& c) {
             TSortie* o = Puissance(c).GetSortie(0);
             ASSERT_NE(o, nullptr);
             o->SetUsed();
             o->SetMode(ModeCde);
             o->SetUserLabel(kAlias);
         },
         "AliasPow1"},
        // The row shows the alias the two sides were saved with, less their marks.
        {"MorwenTwoPoleInput", {{NbMod_Morwen, 1}}, TypeMorwen, TypeMorwen, TClasseModule::ModPui,
         [](Component& c) {
             for (auto [p, fin] : {std::pair{1, " (-)"}, std::pair{2, " (+)"}}) {
                 TEntreeLogique* e = Puissance(c).GetEntLog(static_cast<unsigned char>(p));
                 ASSERT_NE(e, nullptr);
                 e->SetUsed();
                 e->SetUserLabel(kAlias + fin);
             }
             // The analog input on the same pin stays free, or the row would be locked.
             Puissance(c).GetEntAnalog(1)->ClrUsed();
         },
         "AliasEntLog2"},
        {"KestaKey", {{NbMod_Morwen, 1}, {NbMod_Kesta, 1}}, TypeMorwen, TypeKesta, TClasseModule::ModCde,
         [](Component& c) {
             // Key 1 of the page is the keypad's position 4.
             TTouche* t = Commande(c).GetTouche(4);
             ASSERT_NE(t, nullptr);
             t->SetUserLabel(kAlias);
         },
         "AliasT1"},
        {"OstrelInput", {{NbMod_Morwen, 1}, {NbMod_Ostrel, 1}}, TypeMorwen, TypeOstrel, TClasseModule::ModCde,
         [](Component& c) {
             TEntreeLogique* e = Commande(c).GetEntLog(0);
             ASSERT_NE(e, nullptr);
             e->SetUsed();
             e->SetUserLabel(kAlias);
         },
         "AliasEntLog1"},
        {"ValmoAnalogInput", {{NbMod_Morwen, 1}, {NbMod_Valmo, 1}}, TypeMorwen, TypeValmo, TClasseModule::ModCde,
         [](Component& c) {
             TEntreeAnalog* e = Commande(c).GetEntAnalog(0);
             ASSERT_NE(e, nullptr);
             e->SetUsed();
             e->SetUserLabel(kAlias);
         },
         "AliasAnalog1"},
    };
    return cas;
}

// The first module of that class and model.
Component* Module(TConfig_Etendu& config, TClasseModule classe, unsigned char type)
{
    for (int i = 0; i < TArchiHard::NbModules; ++i) {
        const std::string nom = "Modul_" + std::to_string(i);
        if (classe == TClasseModule::ModPui) {
            if (TModPui* m = config.ArchiHard->GetModPui(nom); m != nullptr && m->GetTypeModul() == type)
                return m;
        } else if (TModCde* m = config.ArchiHard->GetModCde(nom); m != nullptr && m->GetTypeModul() == type) {
            return m;
        }
    }
    return nullptr;
}

// Shows the page of the module named `nom`, whichever of the editor's module pages holds it.
QWidget* MontreModule(TAPP_Dlg_Parametrage& w, const std::string& nom)
{
    struct Page {
        QToolButton* bouton;
        TAPP_Dlg_Parametrage::ControlesPage& ctrl;
        TPageSlots& places;
    };
    for (Page p : {Page{w.BtnParaModPui, w.CtrlBP, w.PagePuissance}, Page{w.BtnParaModCde, w.CtrlBC, w.PageCommande},
                   Page{w.BtnParaModInt, w.CtrlInt, w.PageInterface}})
        for (int i = 0; i < p.places.count; ++i)
            if (p.places.places[i].nomComposant == nom)
                return MontrePlace(p.bouton, p.ctrl, p.places, i);
    return nullptr;
}

struct AliasCharge : Sessions, ::testing::WithParamInterface<std::size_t> {};

} // namespace

TEST_P(AliasCharge, ShowsItsStart)
{
    const Cas& c = Table()[GetParam()];
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    std::string nom;
    {
        Configuration config(c.comptes, c.maitre);
        Component* m = Module(*config.config, c.classe, c.type);
        ASSERT_NE(m, nullptr);
        ASSERT_NO_FATAL_FAILURE(c.prepare(*m));
        nom = m->Name();
        config.Sauve(qcf);
    }
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    w.show();
    QWidget* frame = MontreModule(w, nom);
    ASSERT_NE(frame, nullptr) << nom;
    auto* e = frame->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
    ASSERT_NE(e, nullptr) << c.edit;
    ASSERT_TRUE(e->isVisible());

    EXPECT_EQ(e->text().toStdString(), kAlias);
    EXPECT_EQ(e->cursorPosition(), 0);
    // What the box shows is what it shows scrolled to its start, and not to its end.
    const QImage montre = e->grab().toImage();
    e->home(false);
    const QImage debut = e->grab().toImage();
    e->end(false);
    const QImage fin = e->grab().toImage();
    ASSERT_TRUE(debut != fin) << "the alias fits its box: the row shows nothing";
    EXPECT_TRUE(montre == debut) << "the box shows the alias cut at its start";

    prompt.answers = {PromptAnswer::No};
    w.close();
}

INSTANTIATE_TEST_SUITE_P(Pages, AliasCharge, ::testing::Range<std::size_t>(0, Table().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& i) { return std::string(Table()[i.param].nom); });
