// What the new-configuration wizard hands to the builder.
#pragma once

#include "Pl_CatalogueTables.h"

#include <array>

// The wizard's answer, 18 bytes passed by value: index 0 the supply voltage in volts (12 or
// 24), then one count per model. Counts above a model's instance limit build the limit.
using TNbModules = std::array<unsigned char, 18>;

enum TIndexNbModules : int {
    NbMod_Tension = 0,
    NbMod_Morwen = 1,
    NbMod_Brakka = 2,
    NbMod_Velgan = 3,
    NbMod_Nerith = 4,
    NbMod_Halvek = 5,
    NbMod_Ruvio = 6,        // no catalogue entry: never built
    NbMod_Cavro = 7,
    NbMod_Tessal = 8,
    NbMod_Pmv = 9,          // message-panel block
    NbMod_Kesta = 10,
    NbMod_Valmo = 11,
    NbMod_Drenik = 12,
    NbMod_Sorvel = 13,
    NbMod_Quarnel = 14,
    NbMod_Ostrel = 15,
    NbMod_IntChauff = 16,   // heater interface present when non-zero
    NbMod_IntAnemo = 17,    // anemometer interface present when non-zero
};

// TypeModul codes of the models.
enum : unsigned char {
    TypeKesta = 1, TypeValmo = 2, TypeDrenik = 3, TypeSorvel = 4, TypeQuarnel = 5, TypeOstrel = 6,
    TypeMorwen = 10, TypeTessal = 11, TypeBrakka = 12, TypeVelgan = 13, TypeNerith = 14,
    TypeHalvek = 15, TypeCavro = 17, TypePmv = 18,
    TypeIntChauff = 30, TypeIntAnemo = 31,
};

// Master type when no master was asked for: nothing is built ahead of the fixed order.
constexpr unsigned char PasDeMaitre = 255;
