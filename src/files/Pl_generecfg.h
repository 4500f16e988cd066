// Device images of the modules (master, slave power modules, Quarnel keypads): the places
// of the parameter map that each image fills. The generators themselves are operations of
// the configuration root (Pl_Config.h).
#pragma once

#include <string>
#include <vector>

class TGestionParam;

namespace GenereCfg {

// One place of a device image named in the parameter map. Starting at the parameter's
// address, `Nombre` blocks of `Taille` bytes, `Pas` bytes apart. A `Taille` of 0 means
// the parameter's own length; a negative one, a parameter whose default only is read
// (no bytes in that image).
struct TZone {
    const char* Nom;
    int Taille;
    int Pas = 0;
    int Nombre = 1;
};

// Plain parameters of the master's program image and of its E2PROM image.
const std::vector<TZone>& ZonesMaitre();
const std::vector<TZone>& ZonesMaitreE2prom();
// Plain parameters of a keypad image, and its byte lists (each written at its own address
// and into the message info tables).
const std::vector<TZone>& ZonesClavier();
const std::vector<std::string>& ListesClavier();
// Plain parameters of a slave image.
const std::vector<TZone>& ZonesEsclave();

// Names of `zones` (or of `listes`, as byte lists) missing from the map; empty when all
// are there.
std::vector<std::string> NomsAbsents(const TGestionParam* param, const std::vector<TZone>& zones);
std::vector<std::string> ListesAbsentes(const TGestionParam* param,
                                        const std::vector<std::string>& listes);

// Record sizes inside the images.
constexpr int NbEtapesDefil = 64;     // steps of a running-light sequence
constexpr int TailleEtapeDefil = 4;
constexpr int NbCanauxDefil = 6;      // channels 8 to 13
constexpr int PremierCanalDefil = 8;
constexpr int NbEtapesTon = 136;
constexpr int TailleEtapeTon = 5;
constexpr int NbTonsMaitre = 3;       // tones 8, 9, 10
constexpr int NbMessSysteme = 40;
constexpr int TailleMessSysteme = 26; // length byte and 25 characters
constexpr int NbMessBlc = 5;
constexpr int TailleMessBlc = 11;
constexpr int NbMessPmv = 128;
constexpr int TailleTextePmv = 16;
constexpr int TailleInfoPmv = 4;
constexpr int TailleBufferEquation = 256;
constexpr unsigned char RemplissageEquation = 0xFF;

} // namespace GenereCfg
