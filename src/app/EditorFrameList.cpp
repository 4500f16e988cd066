// The module frames of the program, one entry per frame class:
//   power page:     TModPui 10 "Morwen_", 11 "Tessal_", 12 "BlocBrakka_", 13 "BlocVelgan_",
//                   14 "BlocNerith_" (InitFrame also takes the tone library), 15 "BlocHalv_",
//                   17 "Cavro_", 18 "BlocPmv_" (then its stored board count = default of
//                   "APP_INFO_NB_CAR_PMV");
//   keypad page:    TModCde 1 "Kesta_", 2 "Valmo_", 3 "Drenik_" (round key pictures),
//                   4 "Sorvel_", 5 "Quarnel_" (square key pictures);
//   interface page: TModCde 6 "Ostrel_", TModInt 31 "Anemo_".
// A frame family registers itself here with EnregistreFrameModule when it is built.
#include "EditorFrames.h"

#include "App_dlg_brakka.h"
#include "App_dlg_cavro.h"
#include "App_dlg_halvek.h"
#include "App_dlg_morwen.h"
#include "App_dlg_nerith.h"
#include "App_dlg_pmv.h"
#include "App_dlg_velgan.h"
#include "App_dlg_zandor_8.h"

// Keypad and interface frames.
#include "App_dlg_anemo.h"
#include "App_dlg_kesta.h"
#include "App_dlg_ostrel.h"
#include "App_dlg_quarnel.h"
#include "App_dlg_valmo.h"
#include "Pl_ModCde.h"

#include <type_traits>

namespace {

// Every frame of the program reads its module when built and, untouched, writes back what it
// read: the editor builds each when its module is first shown.
TFrameModule Differe(TFrameModule f)
{
    f.differe = true;
    return f;
}

// The keypad and interface frames: built on the editor's page panel, given the pictures of
// their key shape, loaded from their module.
template <class Frame>
TFrameModule FrameClavier(const char* prefixe, bool carre)
{
    TFrameModule f;
    f.prefixe = prefixe;
    f.page = TPageEditeur::Commande;
    f.cree = [carre](QWidget* panel, Component* module, const TContexteFrames& c) -> QWidget* {
        auto* m = dynamic_cast<TModCde*>(module);
        if (m == nullptr)
            return nullptr;
        Frame* frame = nullptr;
        // The frames with a display also keep what the display-message editor needs.
        if constexpr (std::is_constructible_v<Frame, QWidget*, TConfig_Etendu*, TListesElement*, TModCde*>)
            frame = new Frame(panel, c.config, c.listes, m);
        else
            frame = new Frame(panel);
        frame->InitFrame(c.langue, carre ? c.touchesCarrees : c.touchesRondes, carre ? c.nomsCarrees : c.nomsRondes);
        frame->ChargeModule(m);
        return frame;
    };
    f.sauve = [](QWidget* frame, Component* module) {
        auto* fr = dynamic_cast<Frame*>(frame);
        auto* m = dynamic_cast<TModCde*>(module);
        if (fr != nullptr && m != nullptr)
            fr->SauveModule(m);
    };
    return f;
}

// The interface page's frames take the language only.
template <class Frame, class Module>
TFrameModule FrameInterface(const char* prefixe)
{
    TFrameModule f;
    f.prefixe = prefixe;
    f.page = TPageEditeur::Interface;
    f.cree = [](QWidget* panel, Component* module, const TContexteFrames& c) -> QWidget* {
        auto* m = dynamic_cast<Module*>(module);
        if (m == nullptr)
            return nullptr;
        auto* frame = new Frame(panel);
        frame->InitFrame(c.langue);
        frame->ChargeModule(m);
        return frame;
    };
    f.sauve = [](QWidget* frame, Component* module) {
        auto* fr = dynamic_cast<Frame*>(frame);
        auto* m = dynamic_cast<Module*>(module);
        if (fr != nullptr && m != nullptr)
            fr->SauveModule(m);
    };
    return f;
}

void EnregistreFramesClavier()
{
    EnregistreFrameModule(TClasseModule::ModCde, 1, Differe(FrameClavier<TFrameKesta>("Kesta_", false)));
    EnregistreFrameModule(TClasseModule::ModCde, 2, Differe(FrameClavier<TFrameValmo>("Valmo_", false)));
    EnregistreFrameModule(TClasseModule::ModCde, 3, Differe(FrameClavier<TFrameDrenik>("Drenik_", false)));
    EnregistreFrameModule(TClasseModule::ModCde, 4, Differe(FrameClavier<TFrameSorvel>("Sorvel_", true)));
    EnregistreFrameModule(TClasseModule::ModCde, 5, Differe(FrameClavier<TFrameQuarnel>("Quarnel_", true)));
    EnregistreFrameModule(TClasseModule::ModCde, 6, Differe(FrameInterface<TFrameOstrel, TModCde>("Ostrel_")));
    EnregistreFrameModule(TClasseModule::ModInt, 31, Differe(FrameInterface<TFrame_Anemo, TModInt>("Anemo_")));
}

} // namespace

void EnregistreFramesProgramme()
{
    EnregistreFrameModule(TClasseModule::ModPui, 10, Differe(EntreeFramePuissance<TFrame_Morwen>("Morwen_")));
    EnregistreFrameModule(TClasseModule::ModPui, 11, Differe(EntreeFramePuissance<TFrame_Zandor_8>("Tessal_")));
    EnregistreFrameModule(TClasseModule::ModPui, 12,
                          Differe(EntreeFramePuissanceDefil<TFrameBrakka>("BlocBrakka_")));
    EnregistreFrameModule(TClasseModule::ModPui, 13,
                          Differe(EntreeFramePuissanceDefil<TFrameVelgan>("BlocVelgan_")));
    EnregistreFrameModule(TClasseModule::ModPui, 14, Differe(TFrameNerith::Entree()));
    EnregistreFrameModule(TClasseModule::ModPui, 15, Differe(EntreeFramePuissance<TFrameHalvek>("BlocHalv_")));
    EnregistreFrameModule(TClasseModule::ModPui, 17, Differe(EntreeFramePuissance<TFrame_Cavro>("Cavro_")));
    EnregistreFrameModule(TClasseModule::ModPui, 18, Differe(EntreeFramePmv()));
    EnregistreFramesClavier();
}
