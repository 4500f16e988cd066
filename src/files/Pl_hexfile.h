// Reader of module firmware (".hex", plain Intel HEX) and device image files (".cfg",
// program records "?" and configuration records "!") into two 64 KiB images, with the
// program-memory regions the file fills and the byte sums shown before programming.
#pragma once

#include "Component.h"

#include <array>
#include <cstdint>
#include <string>

class TPL_HexFile : public Component {
public:
    static constexpr int Taille = 0x10000;
    static constexpr int NbZones = 5;

    // Line codes of AnalyseLigne.
    enum : unsigned char {
        LigneInvalide = 0,
        LigneDonnees = 1,
        LigneFin = 2,           // end record without prefix
        LigneAutreType = 3,     // valid record of a type this reader does not take
        LigneFinProgramme = 4,  // "?" end record: the "!" records follow
        LigneFinConfig = 5,     // "!" end record
    };

    explicit TPL_HexFile(Component* owner = nullptr, const std::string& name = {});

    // 0 when the file was read up to its closing end record and nothing follows it,
    // 2 otherwise. The program image is erased first; the configuration image keeps the
    // bytes of earlier loads wherever this file writes none.
    unsigned char ChargeFichier(const std::string& chemin);

    // Program image to FF and region flags to 0; the configuration image and its byte
    // count are kept.
    void Efface();

    // 16-bit sums of the program image: 0000-1FFF with 4000-FFFF, 2000-3FFF, everything.
    uint16_t SommeProgramme() const;
    uint16_t SommeConfig() const;
    uint16_t SommeTotale() const;

    // Checks one line (without its line end), stores a data record, answers a line code.
    unsigned char AnalyseLigne(const std::string& ligne);
    // Two digit characters to a byte; a character that is not 0-9 or A-F reads as 0.
    static unsigned char ValeurHex(char fort, char faible);

    // What the programming and the update panel read and merge.
    std::array<unsigned char, Taille> ImageProgramme;
    std::array<unsigned char, Taille> ImageConfig;
    // 0000-1FFF, 2000-3FFF, 4000-7FFF, 8000-BFFF, C000-FFFF: 1 when the region holds a
    // byte other than FF after a successful load.
    std::array<unsigned char, NbZones> Zones;
    // Data bytes the last load took from "!" records.
    uint16_t NbOctetsConfig = 0;

    static constexpr int DebutZone[NbZones + 1] = {0x0000, 0x2000, 0x4000, 0x8000, 0xC000, 0x10000};

private:
    void StockeDonnees(bool config, int adresse, const std::string& ligne, int debut, int nombre);
};
