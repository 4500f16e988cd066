// The module frames of the program, one entry per frame class, under the model class and
// type code of the module each edits. The program registers this list when it starts, so a
// new model's frame is one line here (see EditorFrames.h); nothing registers from elsewhere.
// The Nerith also takes the tone library, the Brakka and Velgan the parameter map, the
// message panel its default card count ("APP_INFO_NB_CAR_PMV"), each through its own
// InitDepuisEditeur or ApresChargement.
#include "EditorFrameList.h"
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

void EnregistreFramesProgramme()
{
    using P = TPageEditeur;
    EnregistreFrameModule(TClasseModule::ModPui, 10, EntreeFrame<TFrame_Morwen, TModPui>("Morwen_", P::Puissance));
    EnregistreFrameModule(TClasseModule::ModPui, 11, EntreeFrame<TFrame_Zandor_8, TModPui>("Tessal_", P::Puissance));
    EnregistreFrameModule(TClasseModule::ModPui, 12, EntreeFrame<TFrameBrakka, TModPui>("BlocBrakka_", P::Puissance));
    EnregistreFrameModule(TClasseModule::ModPui, 13, EntreeFrame<TFrameVelgan, TModPui>("BlocVelgan_", P::Puissance));
    EnregistreFrameModule(TClasseModule::ModPui, 14, EntreeFrame<TFrameNerith, TModPui>("BlocNerith_", P::Puissance));
    EnregistreFrameModule(TClasseModule::ModPui, 15, EntreeFrame<TFrameHalvek, TModPui>("BlocHalv_", P::Puissance));
    EnregistreFrameModule(TClasseModule::ModPui, 17, EntreeFrame<TFrame_Cavro, TModPui>("Cavro_", P::Puissance));
    EnregistreFrameModule(TClasseModule::ModPui, 18, EntreeFrame<TFramePmv, TModPui>("BlocPmv_", P::Puissance));

    EnregistreFrameModule(TClasseModule::ModCde, 1, EntreeFrame<TFrameKesta, TModCde>("Kesta_", P::Commande));
    EnregistreFrameModule(TClasseModule::ModCde, 2, EntreeFrame<TFrameValmo, TModCde>("Valmo_", P::Commande));
    EnregistreFrameModule(TClasseModule::ModCde, 3, EntreeFrame<TFrameDrenik, TModCde>("Drenik_", P::Commande));
    EnregistreFrameModule(TClasseModule::ModCde, 4, EntreeFrame<TFrameSorvel, TModCde>("Sorvel_", P::Commande));
    EnregistreFrameModule(TClasseModule::ModCde, 5, EntreeFrame<TFrameQuarnel, TModCde>("Quarnel_", P::Commande));

    EnregistreFrameModule(TClasseModule::ModCde, 6, EntreeFrame<TFrameOstrel, TModCde>("Ostrel_", P::Interface));
    EnregistreFrameModule(TClasseModule::ModInt, 31, EntreeFrame<TFrame_Anemo, TModInt>("Anemo_", P::Interface));
}
