// The standard tone library ("datas\Std_Tones.xml") and its reader.
#pragma once

#include "Pl_Tonalite.h"

#include <libxml/xpath.h>

#include <string>

// The library's tones, "Tonal_0", "Tonal_1", ... in the order they were added, no gaps.
class TPl_BiblioTonalites : public Component {
public:
    static constexpr int MaxTonalites = 200;

    explicit TPl_BiblioTonalites(Component* owner = nullptr, const std::string& name = {});

    // True when the file was read whole (reader status 255).
    bool ChargeBibliotheque(const std::string& chemin);

    // Adds "Tonal_<count>" with that name and the low byte of the identifier; null when
    // the library is full.
    TTonalite* AjouteTonalite(const std::string& nom, int id);
    unsigned char GetNbTonalites() const;
    TTonalite* GetTonaliteParId(unsigned char id) const;
    // Exact comparison, letter case included.
    TTonalite* GetTonaliteParNom(const std::string& nom) const;
};

// Reader of the tone library file; no state, made for one load.
class TGestionTon {
public:
    // 255 loaded; 0 seal refused or file not parsed; 1 no root element; 2 no XPath
    // context; 4 reading a tone or one of its steps failed.
    unsigned char ChargeFichierTonalites(TPl_BiblioTonalites* biblio, const std::string& chemin);

    // 5 all tones read; 3 the query gave no node set; 4 a tone failed (malformed or
    // repeated Id, more tones than the library holds, or a step failed).
    unsigned char LitTonalites(xmlXPathContextPtr ctx, TPl_BiblioTonalites* biblio);

    // 8 all steps read; 6 the query gave no node set; 7 a step is malformed or its number
    // is repeated.
    unsigned char LitEtapes(xmlXPathContextPtr ctx, TTonalite* tonalite);

    // "Type_2" 1, "Type_3" 2, anything else 0 (exact comparison).
    static unsigned char DecodeSignal(const std::string& mot);
    // "Variation" 1, "Increment" 2, "Decrement" 3, anything else 0.
    static unsigned char DecodeTraitement(const std::string& mot);
};
