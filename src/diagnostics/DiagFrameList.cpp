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

void EnregistreFramesDiagProgramme()
{
    // Power family.
    // Keypad family.
}
