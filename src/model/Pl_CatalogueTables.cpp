// The fixed vocabulary of every module model: which inputs, outputs, keys and lamps a new
// module receives, at which hardware position and under which generic label. The order of
// each table is the order of the children's indexes, which the stored files and the device
// images depend on, so entries are neither sorted nor completed: a position the hardware
// does not wire has no entry.
#include "Pl_CatalogueTables.h"

#include <iterator>

namespace {

// Morwen, logical inputs
constexpr TEntreeCatalogue kMorwenEntLog[] = {
    {0, "EntLog_1-"},
    {1, "EntLog_2-"},
    {2, "EntLog_2+"},
    {3, "EntBatOk"},
};

// Morwen, analog inputs
constexpr TEntreeCatalogue kMorwenEntAnalog[] = {
    {0, "Mes_Batt"},
    {1, "Cpt_EntLog_2"},
};

// Morwen, outputs
constexpr TEntreeCatalogue kMorwenSortie[] = {
    {0, "Power_1"},
    {1, "Power_2"},
    {2, "Power_3"},
    {3, "Power_4"},
    {4, "Power_5"},
    {5, "Power_6"},
    {6, "CO_1"},
    {7, "CO_2"},
    {8, "CO_3"},
};

// Tessal, logical inputs
constexpr TEntreeCatalogue kTessalEntLog[] = {
    {0, "EntLog_1-"},
    {1, "EntLog_1+"},
    {2, "EntLog_2-"},
    {3, "EntLog_2+"},
    {4, "EntLog_3-"},
    {5, "EntLog_3+"},
    {6, "EntLog_4-"},
    {7, "EntLog_4+"},
};

// Tessal, analog inputs
constexpr TEntreeCatalogue kTessalEntAnalog[] = {
    {0, "Batt_Int"},
    {1, "Batt_Ext"},
    {2, "Temp"},
};

// Tessal, outputs
constexpr TEntreeCatalogue kTessalSortie[] = {
    {0, "Power_1"},
    {1, "Power_2"},
    {2, "Power_3"},
    {3, "Power_4"},
    {4, "Power_5"},
    {5, "Power_6"},
    {6, "Power_7"},
    {7, "Power_8"},
    {8, "CO_1"},
    {9, "Sens_Power_5"},
    {10, "JN"},
    {11, "Sens_CO_1"},
};

// Brakka, logical inputs
constexpr TEntreeCatalogue kBrakkaEntLog[] = {
    {0, "EntLux"},
    {4, "BAT>10.6"},
    {5, "BAT>15.6V"},
    {6, "BAT>22.4V"},
};

// Brakka, analog inputs
constexpr TEntreeCatalogue kBrakkaEntAnalog[] = {
    {0, "Mes_Batt"},
};

// Brakka, outputs
constexpr TEntreeCatalogue kBrakkaSortie[] = {
    {0, "Power_1"},
    {1, "Power_2"},
    {2, "Power_3"},
    {3, "Power_4"},
    {16, "M_Pow_1"},
    {17, "M_Pow_2"},
    {18, "M_Pow_3"},
    {19, "M_Pow_4"},
    {20, "M_Pow_5"},
    {21, "M_Pow_6"},
    {22, "M_Pow_7"},
    {23, "M_Pow_8"},
    {8, "Def_1"},
    {9, "Def_2"},
    {10, "Def_3"},
    {11, "Def_4"},
    {12, "Def_5"},
    {13, "Def_6"},
    {24, "CO_1"},
    {25, "CO_2"},
};

// Velgan, logical inputs
constexpr TEntreeCatalogue kVelganEntLog[] = {
    {0, "EntLux"},
    {1, "EntAru"},
    {2, "EntCaptH"},
    {3, "EntCaptB"},
    {4, "BAT>10.6"},
    {5, "BAT>15.6"},
    {6, "BAT>20.4"},
};

// Velgan, analog inputs
constexpr TEntreeCatalogue kVelganEntAnalog[] = {
    {0, "Mes_Batt"},
};

// Velgan, outputs
constexpr TEntreeCatalogue kVelganSortie[] = {
    {0, "Power_1"},
    {1, "Power_2"},
    {2, "Power_3"},
    {3, "Power_4"},
    {4, "Power_5"},
    {5, "Power_6"},
    {6, "Power_7"},
    {7, "Power_8"},
    {16, "M_Pow_1"},
    {17, "M_Pow_2"},
    {18, "M_Pow_3"},
    {19, "M_Pow_4"},
    {20, "M_Pow_5"},
    {21, "M_Pow_6"},
    {22, "M_Pow_7"},
    {23, "M_Pow_8"},
    {26, "M_Pow_9"},
    {27, "M_Pow_10"},
    {28, "M_Pow_11"},
    {29, "M_Pow_12"},
    {30, "M_Pow_13"},
    {31, "M_Pow_14"},
    {8, "Def_1"},
    {9, "Def_2"},
    {10, "Def_3"},
    {11, "Def_4"},
    {12, "Def_5"},
    {13, "Def_6"},
    {14, "Power_Mont"},
    {15, "Power_Desc"},
    {24, "CO_1"},
    {25, "CO_2"},
};

// Nerith, logical inputs
constexpr TEntreeCatalogue kNerithEntLog[] = {
    {0, "EntLog_1-"},
    {1, "EntLog_1+"},
    {2, "EntLog_2-"},
};

// Nerith, analog inputs
constexpr TEntreeCatalogue kNerithEntAnalog[] = {
    {0, "Mes_Batt"},
};

// Nerith, outputs
constexpr TEntreeCatalogue kNerithSortie[] = {
    {0, "Power_1"},
    {1, "Power_2"},
    {2, "Power_3"},
    {3, "Power_4"},
    {4, "JN"},
    {8, "Siren_1"},
    {9, "Siren_2"},
    {10, "Siren_3"},
    {6, "Lect_Enr"},
    {7, "Play"},
};

// Halvek, logical inputs
constexpr TEntreeCatalogue kHalvekEntLog[] = {
    {0, "EntLog_1-"},
    {1, "EntLog_2-"},
    {2, "EntLog_2+"},
};

// Halvek, analog inputs
constexpr TEntreeCatalogue kHalvekEntAnalog[] = {
    {0, "Mes_Batt"},
};

// Halvek, outputs
constexpr TEntreeCatalogue kHalvekSortie[] = {
    {0, "Power_1"},
    {1, "Power_2"},
    {2, "Power_3"},
    {3, "Power_4"},
    {4, "Power_5"},
    {5, "Power_6"},
    {6, "CO_1"},
};

// Cavro, logical inputs
constexpr TEntreeCatalogue kCavroEntLog[] = {
    {0, "+APC"},
    {1, "TemCharge"},
    {2, "FreinMain"},
};

// Cavro, analog inputs
constexpr TEntreeCatalogue kCavroEntAnalog[] = {
    {0, "Mes_Batt"},
    {1, "Temp_1"},
    {2, "Temp_2"},
};

// Cavro, outputs
constexpr TEntreeCatalogue kCavroSortie[] = {
    {0, "AntiVol"},
    {1, "AntiDem"},
};

// Message-panel block, logical inputs
constexpr TEntreeCatalogue kPmvEntLog[] = {
    {0, "PMV_Default"},
    {1, "EntLux"},
};

// Message-panel block, analog inputs
constexpr TEntreeCatalogue kPmvEntAnalog[] = {
    {0, "Batt_Int"},
};

// Message-panel block, outputs
constexpr TEntreeCatalogue kPmvSortie[] = {
    {0, " << >> "},
    {1, " >> "},
    {2, " << "},
    {3, "STOP"},
    {4, "TEST"},
    {6, "PUISS_MAX"},
};

// Kesta, keys
constexpr TEntreeCatalogue kKestaTouche[] = {
    {0, "BP3"},
    {1, "BP6"},
    {2, "BP2"},
    {3, "BP5"},
    {4, "BP1"},
    {5, "BP4"},
    {6, "LUX"},
};

// Kesta, lamps
constexpr TEntreeCatalogue kKestaVoyant[] = {
    {0, "Led_BP3"},
    {1, "Led_BP6"},
    {2, "Led_BP2"},
    {3, "Led_BP5"},
    {4, "Led_BP1"},
    {5, "Led_BP4"},
    {6, "BackLight"},
    {7, "Led_Defaut"},
};

// Valmo, keys
constexpr TEntreeCatalogue kValmoTouche[] = {
    {0, "BP4"},
    {1, "BP8"},
    {2, "BP3"},
    {3, "BP7"},
    {4, "BP2"},
    {5, "BP6"},
    {6, "BP1"},
    {7, "BP5"},
};

// Valmo, analog inputs
constexpr TEntreeCatalogue kValmoEntAnalog[] = {
    {0, "Temp"},
};

// Valmo, lamps
constexpr TEntreeCatalogue kValmoVoyant[] = {
    {0, "Led_BP4"},
    {1, "Led_BP8"},
    {2, "Led_BP3"},
    {3, "Led_BP7"},
    {4, "Led_BP2"},
    {5, "Led_BP6"},
    {6, "Led_BP1"},
    {7, "Led_BP5"},
    {8, "Led_0"},
    {9, "Led_1"},
    {10, "Led_2"},
    {11, "Led_3"},
    {12, "Led_4"},
    {13, "Led_5"},
    {14, "Led_6"},
    {15, "Led_7"},
};

// Drenik, keys
constexpr TEntreeCatalogue kDrenikTouche[] = {
    {0, "BP1"},
    {1, "BP2"},
    {2, "BP3"},
    {3, "BP4"},
    {4, "BP5"},
    {5, "BP6"},
    {6, "BP7"},
    {7, "BP8"},
    {8, "BP9"},
    {9, "BP10"},
    {10, "BP11"},
    {11, "BP12"},
    {14, "LUX"},
};

// Drenik, analog inputs
constexpr TEntreeCatalogue kDrenikEntAnalog[] = {
    {0, "Temp"},
};

// Drenik, lamps
constexpr TEntreeCatalogue kDrenikVoyant[] = {
    {12, "Led_BP1"},
    {13, "Led_BP2"},
    {14, "Led_BP3"},
    {15, "Led_BP4"},
    {9, "Led_BP5"},
    {5, "Led_BP6"},
    {8, "Led_BP7"},
    {0, "Led_BP8"},
    {10, "Led_BP9"},
    {11, "Led_BP10"},
    {23, "Led_BP11"},
    {22, "Led_1"},
    {21, "Led_2"},
    {20, "Led_3"},
    {19, "Led_4"},
    {18, "Led_5"},
    {1, "Led_6"},
    {2, "Led_7"},
    {3, "Led_8"},
    {4, "Led_9"},
    {16, "Led_10"},
    {17, "Led_11"},
    {7, "BackLight"},
};

// Sorvel, keys
constexpr TEntreeCatalogue kSorvelTouche[] = {
    {0, "BP1"},
    {1, "BP2"},
    {2, "BP3"},
    {3, "BP4"},
    {4, "BP5"},
    {5, "BP6"},
    {6, "BP7"},
    {7, "BP8"},
    {8, "BP9"},
    {9, "BP10"},
    {10, "BP11"},
    {11, "BP12"},
    {12, "BP13"},
    {13, "BP14"},
    {14, "BP15"},
    {15, "BP16"},
    {16, "BP17"},
    {17, "BP18"},
    {18, "LUX"},
    {20, "Phone"},
};

// Sorvel, lamps
constexpr TEntreeCatalogue kSorvelVoyant[] = {
    {0, "Led_BP1"},
    {1, "Led_BP2"},
    {2, "Led_BP3"},
    {3, "Led_BP4"},
    {4, "Led_BP5"},
    {5, "Led_BP6"},
    {6, "Led_BP7"},
    {7, "Led_BP8"},
    {8, "Led_BP9"},
    {9, "Led_BP10"},
    {10, "Led_BP11"},
    {11, "Led_BP12"},
    {12, "Led_BP13"},
    {13, "Led_BP14"},
    {14, "Led_BP15"},
    {15, "Led_BP16"},
    {16, "Led_BP17"},
    {17, "Led_BP18"},
    {18, "Led_1"},
    {19, "Led_2"},
    {20, "Led_3"},
    {21, "Led_x-----"},
    {22, "Led_-x----"},
    {23, "Led_--x---"},
    {24, "Led_---x--"},
    {25, "Led_----x-"},
    {26, "Led_-----x"},
    {27, "Led_<--x-"},
    {28, "Led_-x-->"},
    {29, "Led_<-xx->"},
    {30, "Led_xxxxxx"},
    {31, "Led_x----x"},
    {33, "Led_-xxxxx"},
    {34, "Led_x-xxxx"},
    {35, "Led_xx-xxx"},
    {36, "Led_xxx-xx"},
    {37, "Led_xxxx-x"},
    {38, "Led_xxxxx-"},
};

// Quarnel, keys
constexpr TEntreeCatalogue kQuarnelTouche[] = {
    {0, "BP1"},
    {1, "BP2"},
    {2, "BP3"},
    {3, "BP4"},
    {4, "BP5"},
    {5, "BP6"},
    {6, "BP7"},
    {7, "BP8"},
    {8, "BP9"},
    {9, "BP10"},
    {10, "BP11"},
    {11, "BP12"},
    {12, "BP13"},
    {13, "BP14"},
    {14, "BP15"},
    {15, "BP16"},
    {16, "BP17"},
    {17, "BP18"},
    {18, "BP19"},
    {19, "BP20"},
    {20, "BP21"},
    {21, "BP22"},
    {22, "BP23"},
    {23, "BP24"},
    {24, "BP25"},
    {25, "BP26"},
    {26, "LUX"},
};

// Quarnel, lamps
constexpr TEntreeCatalogue kQuarnelVoyant[] = {
    {4, "Led_BP5"},
    {5, "Led_BP6"},
    {31, "Led_6"},
    {32, "Led_7"},
    {6, "Led_BP7"},
    {7, "Led_BP8"},
    {8, "Led_BP9"},
    {9, "Led_BP10"},
    {10, "Led_BP11"},
    {33, "Led_8"},
    {34, "Led_9"},
    {11, "Led_BP12"},
    {12, "Led_BP13"},
    {13, "Led_BP14"},
    {14, "Led_BP15"},
    {15, "Led_BP16"},
    {35, "Led_10"},
    {36, "Led_11"},
    {16, "Led_BP17"},
    {17, "Led_BP18"},
    {18, "Led_BP19"},
    {19, "Led_BP20"},
    {20, "Led_BP21"},
    {37, "Led_12"},
    {38, "Led_13"},
    {21, "Led_BP22"},
    {22, "Led_BP23"},
    {23, "Led_BP24"},
    {24, "Led_BP25"},
    {25, "Led_BP26"},
    {39, "Led_14"},
    {40, "Led_15"},
    {26, "Led_1"},
    {27, "Led_2"},
    {28, "Led_3"},
    {29, "Led_4"},
    {30, "Led_5"},
};

// Ostrel, logical inputs
constexpr TEntreeCatalogue kOstrelEntLog[] = {
    {0, "Input_1"},
    {1, "Input_2"},
    {2, "Input_3"},
    {3, "Input_4"},
    {4, "Input_5"},
    {5, "Input_6"},
};

// Wraps one table with its length taken from the array type, so the count cannot drift from the
// entries: T(kMorwenEntLog) has Nb 4 and T(kSorvelVoyant) has Nb 38.
template <std::size_t N>
constexpr TTableCatalogue T(const TEntreeCatalogue (&t)[N])
{
    // N is a compile-time array length; the cast gives the int count that the builders' loops
    // compare against.
    return {t, static_cast<int>(N)};
}

// One row per model, keyed by its TypeModul code, followed by the tables for logical inputs,
// analog inputs, outputs, keys and lamps, in that order. A {} column is a family the model gets no
// children for: power models have no keys or lamps, keypad-side models have no outputs, and Ostrel
// has only logical inputs. The interface codes 30 and 31 have no row, and neither does Ruvio.
// Child k takes the k-th entry, so Drenik's lamp child 0 is "Led_BP1" at position 12 and Quarnel's
// lamp child 2 is "Led_6" at position 31.
const TTablesModele kModeles[] = {
    {10, T(kMorwenEntLog), T(kMorwenEntAnalog), T(kMorwenSortie), {}, {}},
    {11, T(kTessalEntLog), T(kTessalEntAnalog), T(kTessalSortie), {}, {}},
    {12, T(kBrakkaEntLog), T(kBrakkaEntAnalog), T(kBrakkaSortie), {}, {}},
    {13, T(kVelganEntLog), T(kVelganEntAnalog), T(kVelganSortie), {}, {}},
    {14, T(kNerithEntLog), T(kNerithEntAnalog), T(kNerithSortie), {}, {}},
    {15, T(kHalvekEntLog), T(kHalvekEntAnalog), T(kHalvekSortie), {}, {}},
    {17, T(kCavroEntLog), T(kCavroEntAnalog), T(kCavroSortie), {}, {}},
    {18, T(kPmvEntLog), T(kPmvEntAnalog), T(kPmvSortie), {}, {}},
    {1, {}, {}, {}, T(kKestaTouche), T(kKestaVoyant)},
    {2, {}, T(kValmoEntAnalog), {}, T(kValmoTouche), T(kValmoVoyant)},
    {3, {}, T(kDrenikEntAnalog), {}, T(kDrenikTouche), T(kDrenikVoyant)},
    {4, {}, {}, {}, T(kSorvelTouche), T(kSorvelVoyant)},
    {5, {}, {}, {}, T(kQuarnelTouche), T(kQuarnelVoyant)},
    {6, T(kOstrelEntLog), {}, {}, {}, {}},
};

} // namespace

// A linear search over the rows. Each code appears once, so the first match is the only one. The
// power and keypad builders pass only codes that have a row.
const TTablesModele* TablesCatalogue(unsigned char typeModul)
{
    // The rows are listed power models first, not by code, so the search cannot stop early on a
    // larger code.
    for (const TTablesModele& m : kModeles)
        if (m.TypeModul == typeModul)
            return &m;
    // Reached for any code without a row, such as 30 or 31. Any other answer points into the
    // static list and stays valid for the whole run of the program.
    return nullptr;
}
