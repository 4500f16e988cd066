// What the power-module family's rules read of each model: the rows its frame shows, with
// the entries each row edits, the modes an output row offers and the boxes it has. The
// frames' own tables say where and how the rows are drawn; these say what the rows do to
// the module, and a test keeps the two in step.
#pragma once

#include "Pl_ReglesModules.h"

#include <span>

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
};

// Which lamps share their day/night box: those in scrolling mode, or those in use.
enum class TCouplageJN { Aucun, Defilement, EnUsage };
enum class TNuitRegle { Aucune, Simple, Avancee };

struct TReglesPuissance {
    unsigned char type = 0;
    std::span<const TRegleLigneEntree> entrees;
    std::span<const TRegleLigneSortie> sorties;
    TNuitRegle nuit = TNuitRegle::Aucune;
    bool defilement = false; // outputs know the scrolling mode
    TCouplageJN couplage = TCouplageJN::Aucun;
};

// The rows of a power model; null for a model without a frame.
const TReglesPuissance* ReglesPuissance(unsigned char typeModul);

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
// Index of the first entry with that code; 255 when none has it.
int NerithChercheCode(unsigned char code, const TCodeNerith* table, int nombre);
// Code at that index; 255 outside the table.
unsigned char NerithCodeParIndex(int index, const TCodeNerith* table, int nombre);
