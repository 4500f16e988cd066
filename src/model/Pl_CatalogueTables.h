// Module catalogue: the inputs, outputs, keys and lamps each module model is born with.
#pragma once

// One connection of a model: its hardware position and the model's fixed label for it.
struct TEntreeCatalogue {
    unsigned char Position;
    const char* GenericLabel;
};

// A table of connections; entry k becomes the child numbered k (EntLog_k, Sortie_k, ...).
struct TTableCatalogue {
    const TEntreeCatalogue* Entrees = nullptr;
    int Nb = 0;
};

// Every table of one model. Power models have logical inputs, analog inputs and outputs;
// keypad-bus models keys and lamps (Valmo and Drenik also one analog input; the Ostrel six
// logical inputs and nothing else). Absent tables are empty.
struct TTablesModele {
    unsigned char TypeModul;
    TTableCatalogue EntLog;
    TTableCatalogue EntAnalog;
    TTableCatalogue Sorties;
    TTableCatalogue Touches;
    TTableCatalogue Voyants;
};

// The tables of the model with that TypeModul; null for a model without catalogue tables
// (interface modules, the Ruvio, unknown codes).
const TTablesModele* TablesCatalogue(unsigned char typeModul);
