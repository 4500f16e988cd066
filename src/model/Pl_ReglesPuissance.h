// The rows of each power-module model: the entries each row edits, the modes an output row
// offers, the boxes it has, the outputs and lamps it pairs or couples, and the model's night
// settings. The frames build their rows from these and keep only where the rows are drawn;
// the configuration's rules read the same rows to settle a module as its frame's load would.
#pragma once

#include "Pl_ReglesModules.h"

#include <span>

class TTonalite;

// The modes an output row offers, besides not used.
struct TGenreSortie {
    enum : int { Commande = 1, Defilement = 2, Permanent = 4 };
};

struct TRegleLigneEntree {
    bool analog = false;
    unsigned char position = 0;
    int positionPlus = -1;  // a two-pole row: the plus side (position is the minus side)
    bool filaire = false;   // wired through the Nerith's case: the resin case has no wires
};

struct TRegleLigneSortie {
    unsigned char position = 0;
    int genre = 0;          // modes offered on the master module
    int genreEsclave = 0;   // ... on the other modules
    bool clign = true, inv = true, veille = true, co = true, jn = true; // the row's boxes
    int positionPaire = -1; // a second output driven by the row
    bool lampeCouplee = false; // a lamp whose day/night box goes with the other lamps'
    // A ground output that cannot sense an open circuit: its box shows what is stored but
    // cannot be changed.
    bool sansCircuitOuvert = false;
};

// Which lamps share their day/night box: those in scrolling mode, or those in use.
enum class TCouplageJN { Aucun, Defilement, EnUsage };

// The night mode of a model.
enum class TNuit {
    Aucune,     // neither shown nor saved: it passes through untouched
    LienMaitre, // period and on-time, edited on the main module only
    Avancee,    // period, on-time and the M_Power lamps' day and night ratios, on every module
};

struct TReglesPuissance {
    unsigned char type = 0;
    std::span<const TRegleLigneEntree> entrees;
    std::span<const TRegleLigneSortie> sorties;
    TNuit nuit = TNuit::Aucune;
    bool defilement = false; // outputs know the scrolling mode
    TCouplageJN couplage = TCouplageJN::Aucun;
};

// The rows of a power model; null for a model without a frame.
const TReglesPuissance* ReglesPuissance(unsigned char typeModul);

// The shared day/night flag of a model whose scrolling lamps share it (a Brakka), as a
// module stored brings it back: set when any lamp its row shows scrolling holds the flag, so a
// commanded lamp's tick, which ticked the scrolling ones, comes back on them alone. False for
// the other models.
bool JourNuitDefilement(const TModPui* module, const TReglesPuissance& regles, bool maitre);

// The M_Power ratios a module stored without them takes: the map's defaults for its place
// (master or not); `jour` and `nuit` stay as given when the map lacks them.
void RatiosMPowerParDefaut(const TModPui* module, const TGestionParam* parametres, unsigned char& jour,
                           unsigned char& nuit);

// The Nerith's own rules (Pl_ReglesNerith.cpp): its case format, its tone slots.
void AppliqueReglesNerith(TModPui* module, const TContexteRegles& contexte);

// The Nerith's codes: the power levels of its tone slots and the standard tones a slave
// module plays, each with the text its frame shows.
struct TCodeNerith {
    const char* texte;
    unsigned char code;
};
extern const TCodeNerith NerithPuissances[11];
extern const TCodeNerith NerithTonalitesStd[10];
constexpr int NerithIndexJourDefaut = 10; // "Max"
constexpr int NerithIndexNuitDefaut = 0;  // "Min"
// The outputs of the three tone slots, and the id of the custom tone.
constexpr unsigned char NerithSortieSlot[3] = {8, 9, 10};
constexpr unsigned char NerithIdPersonnalisee = 255;
// The name a slot shows the custom tone by (Windows-1252), whether the library lists it or
// not: a slot showing it keeps the module's own tone and steps.
constexpr const char* NerithNomPersonnalisee = "Personnalis\xE9" "e";
// Whether a module's tone is the custom one, as its slot shows it: the library's entry for
// the tone's id bears the custom name, or the library has no entry and the id is the custom
// tone's.
bool NerithTonPersonnalise(const TTonalite* tonalite, const TPl_BiblioTonalites* bibliotheque);
// Index of the first entry with that code; 255 when none has it.
int NerithChercheCode(unsigned char code, const TCodeNerith* table, int nombre);
// Code at that index; 255 outside the table.
unsigned char NerithCodeParIndex(int index, const TCodeNerith* table, int nombre);
