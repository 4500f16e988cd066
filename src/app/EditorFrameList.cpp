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
    EnregistreFrameModule(TClasseModule::ModCde, 1, FrameClavier<TFrameKesta>("Kesta_", false));
    EnregistreFrameModule(TClasseModule::ModCde, 2, FrameClavier<TFrameValmo>("Valmo_", false));
    EnregistreFrameModule(TClasseModule::ModCde, 3, FrameClavier<TFrameDrenik>("Drenik_", false));
    EnregistreFrameModule(TClasseModule::ModCde, 4, FrameClavier<TFrameSorvel>("Sorvel_", true));
    EnregistreFrameModule(TClasseModule::ModCde, 5, FrameClavier<TFrameQuarnel>("Quarnel_", true));
    EnregistreFrameModule(TClasseModule::ModCde, 6, FrameInterface<TFrameOstrel, TModCde>("Ostrel_"));
    EnregistreFrameModule(TClasseModule::ModInt, 31, FrameInterface<TFrame_Anemo, TModInt>("Anemo_"));
}

} // namespace

void EnregistreFramesProgramme()
{
    EnregistreFrameModule(TClasseModule::ModPui, 10, EntreeFramePuissance<TFrame_Morwen>("Morwen_"));
    EnregistreFrameModule(TClasseModule::ModPui, 11, EntreeFramePuissance<TFrame_Zandor_8>("Tessal_"));
    EnregistreFrameModule(TClasseModule::ModPui, 12, EntreeFramePuissanceDefil<TFrameBrakka>("BlocBrakka_"));
    EnregistreFrameModule(TClasseModule::ModPui, 13, EntreeFramePuissanceDefil<TFrameVelgan>("BlocVelgan_"));
    EnregistreFrameModule(TClasseModule::ModPui, 14, TFrameNerith::Entree());
    EnregistreFrameModule(TClasseModule::ModPui, 15, EntreeFramePuissance<TFrameHalvek>("BlocHalv_"));
    EnregistreFrameModule(TClasseModule::ModPui, 17, EntreeFramePuissance<TFrame_Cavro>("Cavro_"));
    EnregistreFrameModule(TClasseModule::ModPui, 18, EntreeFramePmv());
    EnregistreFramesClavier();
}
