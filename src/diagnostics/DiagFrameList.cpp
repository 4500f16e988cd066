// The diagnostic frames of the program, one entry per frame class, with its component-name
// prefix and its page mask:
//   power:      TModPui 10 "FrameDiagMorwen_" 0x01, 15 "FrameDiagHalv_" 0x05,
//               12 "FrameDiagBrakka_" 0x03, 13 "FrameDiagVelgan_" 0x03,
//               11 "FrameDiagZandor8_" 0x05, 17 "FrameDiagCavro_" 0x05,
//               14 "FrameDiagNerith_" 0x05, 18 "FrameDiagPmv_" 0x05;
//   keypad bus: TModCde 6 "FrameDiagOstrel_" 0x10, 1 "FrameDiagKesta_" 0x10,
//               2 "FrameDiagValmo_" 0x10, 3 "FrameDiagDrenik_" 0x30,
//               4 "FrameDiagSorvel_" 0x30, 5 "FrameDiagQuarnel_" 0x70.
// A frame family registers its models here with EnregistreFrameDiag when it is built.
#include "DiagFrames.h"

#include "App_dlgdiag_drenik.h"
#include "App_dlgdiag_kesta.h"
#include "App_dlgdiag_quarnel.h"
#include "App_dlgdiag_sorvel.h"
#include "App_dlgdiag_valmo.h"

void EnregistreFramesDiagProgramme()
{
    // Power family.
    // Keypad family.
    EnregistreFrameDiag(TClasseModule::ModCde, 1, EntreeFrameDiagClavier<TFrameDiag_Kesta>("FrameDiagKesta_", 0x10));
    EnregistreFrameDiag(TClasseModule::ModCde, 2, EntreeFrameDiagClavier<TFrameDiag_Valmo>("FrameDiagValmo_", 0x10));
    EnregistreFrameDiag(TClasseModule::ModCde, 3, EntreeFrameDiagClavier<TFrameDiag_Drenik>("FrameDiagDrenik_", 0x30));
    EnregistreFrameDiag(TClasseModule::ModCde, 4, EntreeFrameDiagClavier<TFrameDiag_Sorvel>("FrameDiagSorvel_", 0x30));
    EnregistreFrameDiag(TClasseModule::ModCde, 5, EntreeFrameDiagClavier<TFrameDiag_Quarnel>("FrameDiagQuarnel_", 0x70));
}
