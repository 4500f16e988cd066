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

#include "App_dlg_morwen.h"
#include "App_dlg_pmv.h"

void EnregistreFramesProgramme()
{
    EnregistreFrameModule(TClasseModule::ModPui, 10, EntreeFramePuissance<TFrame_Morwen>("Morwen_"));
    EnregistreFrameModule(TClasseModule::ModPui, 18, EntreeFramePmv());
}
