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

#include "App_dlgdiag_brakka.h"
#include "App_dlgdiag_cavro.h"
#include "App_dlgdiag_drenik.h"
#include "App_dlgdiag_halvek.h"
#include "App_dlgdiag_kesta.h"
#include "App_dlgdiag_morwen.h"
#include "App_dlgdiag_nerith.h"
#include "App_dlgdiag_ostrel.h"
#include "App_dlgdiag_pmv.h"
#include "App_dlgdiag_quarnel.h"
#include "App_dlgdiag_sorvel.h"
#include "App_dlgdiag_tessal.h"
#include "App_dlgdiag_valmo.h"
#include "App_dlgdiag_velgan.h"

namespace {

// A frame of the power family: InitFrame with the language, the request arrays (when the
// model forces outputs) and the coding byte (when it keeps one).
template <class Frame>
TFrameDiagEntree Puissance(const char* prefixe, unsigned char masque, bool demandes = true, bool codage = true)
{
    return {prefixe, masque, [demandes, codage](QWidget* fenetre, int langue, TEtatDiagnostic& etat) {
                auto* f = new Frame(fenetre);
                f->InitFrame(langue, demandes ? etat.DemandesMarche : nullptr,
                             demandes ? etat.DemandesArret : nullptr, codage ? &etat.NouveauFirmware : nullptr);
                return static_cast<TFrameDiagModule*>(f);
            }};
}

} // namespace

void EnregistreFramesDiagProgramme()
{
    // Power family.
    EnregistreFrameDiag(TClasseModule::ModPui, 10, Puissance<TFrameDiag_Morwen>("FrameDiagMorwen_", 0x01));
    EnregistreFrameDiag(TClasseModule::ModPui, 15, Puissance<TFrameDiag_Halvek>("FrameDiagHalv_", 0x05));
    EnregistreFrameDiag(TClasseModule::ModPui, 12, Puissance<TFrameDiag_Brakka>("FrameDiagBrakka_", 0x03));
    EnregistreFrameDiag(TClasseModule::ModPui, 13, Puissance<TFrameDiag_Velgan>("FrameDiagVelgan_", 0x03));
    EnregistreFrameDiag(TClasseModule::ModPui, 11, Puissance<TFrameDiag_Zandor8>("FrameDiagZandor8_", 0x05));
    EnregistreFrameDiag(TClasseModule::ModPui, 17, Puissance<TFrameDiag_Cavro>("FrameDiagCavro_", 0x05, true, false));
    EnregistreFrameDiag(TClasseModule::ModPui, 14, Puissance<TFrameDiag_Nerith>("FrameDiagNerith_", 0x05));
    EnregistreFrameDiag(TClasseModule::ModPui, 18, Puissance<TFrameDiag_Pmv>("FrameDiagPmv_", 0x05, true, false));
    EnregistreFrameDiag(TClasseModule::ModCde, 6,
                        {"FrameDiagOstrel_", 0x10, [](QWidget* fenetre, int langue, TEtatDiagnostic&) {
                             auto* f = new TFrameDiag_Ostrel(fenetre);
                             f->InitFrame(langue, nullptr, nullptr, nullptr);
                             return static_cast<TFrameDiagModule*>(f);
                         }});
    // Keypad family.
    EnregistreFrameDiag(TClasseModule::ModCde, 1, EntreeFrameDiagClavier<TFrameDiag_Kesta>("FrameDiagKesta_", 0x10));
    EnregistreFrameDiag(TClasseModule::ModCde, 2, EntreeFrameDiagClavier<TFrameDiag_Valmo>("FrameDiagValmo_", 0x10));
    EnregistreFrameDiag(TClasseModule::ModCde, 3, EntreeFrameDiagClavier<TFrameDiag_Drenik>("FrameDiagDrenik_", 0x30));
    EnregistreFrameDiag(TClasseModule::ModCde, 4, EntreeFrameDiagClavier<TFrameDiag_Sorvel>("FrameDiagSorvel_", 0x30));
    EnregistreFrameDiag(TClasseModule::ModCde, 5, EntreeFrameDiagClavier<TFrameDiag_Quarnel>("FrameDiagQuarnel_", 0x70));
}
