/*
 * Loads Intel HEX lines into two 64 KiB byte images. AnalyseLigne checks each line's length and
 * checksum and routes data records by prefix: unprefixed and "?" records go to the program image,
 * "!" records to the configuration image. ChargeFichier feeds it line by line until an unprefixed
 * or "!" end record, then marks which of the five program regions hold bytes other than FF. The
 * three sums are read from the program image afterwards.
 */
#include "Pl_hexfile.h"

#include <fstream>

namespace {

// The original read lines into an 80-character buffer; longer lines are not records this
// system writes (at most 33 data bytes fit).
constexpr size_t kLigneMax = 78;

// Only upper-case hex digits count and anything else, lower case included, gives 0, so
// ValeurHex('1','F') is 31 but ValeurHex('1','f') is 16.
int Chiffre(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// Adds the bytes of [debut, fin) in an unsigned int, which 65536 bytes of at most 255 cannot
// overflow, and keeps the low 16 bits.
uint16_t Somme(const std::array<unsigned char, TPL_HexFile::Taille>& image, int debut, int fin)
{
    unsigned somme = 0;
    for (int a = debut; a < fin; ++a)
        somme += image[static_cast<size_t>(a)];
    return static_cast<uint16_t>(somme & 0xFFFF);
}

} // namespace

TPL_HexFile::TPL_HexFile(Component* owner, const std::string& name) : Component(owner, name)
{
    // Only the constructor zeroes the configuration image; Efface leaves it alone, so successive
    // loads merge into it.
    ImageConfig.fill(0x00);
    NbOctetsConfig = 0;
    Efface();
}

void TPL_HexFile::Efface()
{
    ImageProgramme.fill(0xFF);
    Zones.fill(0);
}

unsigned char TPL_HexFile::ValeurHex(char fort, char faible)
{
    return static_cast<unsigned char>(Chiffre(fort) * 16 + Chiffre(faible));
}

// Decodes `nombre` digit pairs, starting at character `debut`, into consecutive bytes from
// `adresse`; the caller has already checked that the line holds them and that they end at or below
// Taille.
void TPL_HexFile::StockeDonnees(bool config, int adresse, const std::string& ligne, int debut, int nombre)
{
    auto& image = config ? ImageConfig : ImageProgramme;
    for (int i = 0; i < nombre; ++i) {
        const size_t pos = static_cast<size_t>(debut + 2 * i);
        image[static_cast<size_t>(adresse + i)] = ValeurHex(ligne[pos], ligne[pos + 1]);
    }
    if (config)
        NbOctetsConfig = static_cast<uint16_t>(NbOctetsConfig + nombre);
}

unsigned char TPL_HexFile::AnalyseLigne(const std::string& ligne)
{
    if (ligne.size() > kLigneMax)
        return LigneInvalide;
    char prefixe = 0;
    size_t pos = 0;
    if (!ligne.empty() && (ligne[0] == '?' || ligne[0] == '!')) {
        prefixe = ligne[0];
        pos = 1;
    }
    if (pos >= ligne.size() || ligne[pos] != ':')
        return LigneInvalide;
    ++pos;
    if (ligne.size() < pos + 2)
        return LigneInvalide;
    // The count byte fixes the line length: colon, count, address, type and checksum take 11
    // characters, plus two per data byte, so a count of 3 needs 17 characters, or 18 with a
    // prefix.
    const int nombre = ValeurHex(ligne[pos], ligne[pos + 1]);
    // The length is checked before anything past the count is read.
    if (ligne.size() != static_cast<size_t>(11 + 2 * nombre) + (prefixe != 0 ? 1 : 0))
        return LigneInvalide;

    // Every byte pair after the colon, checksum included, must add up to 0 modulo 256.
    unsigned somme = 0;
    for (size_t i = pos; i + 1 < ligne.size(); i += 2)
        somme += ValeurHex(ligne[i], ligne[i + 1]);
    if ((somme & 0xFF) != 0)
        return LigneInvalide;

    const int adresse = ValeurHex(ligne[pos + 2], ligne[pos + 3]) * 256 + ValeurHex(ligne[pos + 4], ligne[pos + 5]);
    const unsigned char type = ValeurHex(ligne[pos + 6], ligne[pos + 7]);
    switch (type) {
    case 0x00:
        // A record that would run past FFFF is not one of ours: refuse it rather than
        // wrap it onto the start of memory.
        if (adresse + nombre > Taille)
            return LigneInvalide;
        StockeDonnees(prefixe == '!', adresse, ligne, static_cast<int>(pos) + 8, nombre);
        return LigneDonnees;
    // A "?" end record answers LigneFinProgramme, which ChargeFichier does not treat as the end,
    // so "!" records can follow in the same file.
    case 0x01:
        if (prefixe == '?')
            return LigneFinProgramme;
        if (prefixe == '!')
            return LigneFinConfig;
        return LigneFin;
    default:
        return LigneAutreType;
    }
}

unsigned char TPL_HexFile::ChargeFichier(const std::string& chemin)
{
    Efface();
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier)
        return 2;
    NbOctetsConfig = 0;

    std::string ligne;
    bool fini = false;
    while (std::getline(fichier, ligne)) {
        // Drops the carriage return of CRLF lines, since the length check counts every character.
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        const unsigned char code = AnalyseLigne(ligne);
        if (code == LigneInvalide || code == LigneAutreType)
            return 2;
        if (code == LigneFin || code == LigneFinConfig) {
            fini = true;
            break;
        }
    }
    if (!fini)
        return 2;
    // Nothing may follow the closing end record, not even an empty line.
    if (fichier.peek() != std::char_traits<char>::eof())
        return 2;

    // Region z spans DebutZone[z] up to DebutZone[z+1] of the program image only; a region left
    // all FF keeps flag 0.
    for (int z = 0; z < NbZones; ++z) {
        Zones[static_cast<size_t>(z)] = 0;
        for (int a = DebutZone[z]; a < DebutZone[z + 1]; ++a) {
            if (ImageProgramme[static_cast<size_t>(a)] != 0xFF) {
                Zones[static_cast<size_t>(z)] = 1;
                break;
            }
        }
    }
    return 0;
}

uint16_t TPL_HexFile::SommeProgramme() const
{
    return static_cast<uint16_t>((Somme(ImageProgramme, 0x0000, 0x2000) + Somme(ImageProgramme, 0x4000, Taille)) & 0xFFFF);
}

uint16_t TPL_HexFile::SommeConfig() const
{
    return Somme(ImageProgramme, 0x2000, 0x4000);
}

uint16_t TPL_HexFile::SommeTotale() const
{
    return Somme(ImageProgramme, 0, Taille);
}
