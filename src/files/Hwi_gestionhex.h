// 64 KiB memory image of a module (program memory or E2PROM) and the ".cfg" file that
// carries a module's two images as Intel HEX records, program records marked "?" and
// E2PROM records marked "!".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TMemory64 {
public:
    static constexpr int Taille = 0x10000;

    // Every byte and the blank byte FF, as an erased device.
    TMemory64();

    // Addresses keep their low 16 bits, so an address past FFFF continues at 0000; a
    // byte value keeps its low 8 bits.
    void SetOctet(int octet, int adresse);
    unsigned char GetOctet(int adresse) const;
    // High byte at the address, low byte at the next one.
    void SetMot(int mot, int adresse);
    // One byte per character, no terminator.
    void SetTexte(const std::string& texte, int adresse);
    // Sets every byte and the blank byte.
    void Remplit(int octet);

    unsigned char OctetVide() const { return vide_; }
    unsigned char* Octets() { return octets_.data(); }
    const unsigned char* Octets() const { return octets_.data(); }

    // Appends one record per 16-byte row that holds a byte other than the blank byte,
    // from its first to its last such byte, then the end record. Kind "HEX" marks the
    // lines "?", any other kind "!".
    void AjouteLignesHex(std::vector<std::string>& lignes, const std::string& genre) const;

    // Writes this program image and `e2prom` as one ".cfg" file, each line ended by CR LF.
    // The file is replaced only once the new one is complete: false when it could not be
    // written, the previous file then left as it was.
    bool SauveFichierCfg(const std::string& chemin, const TMemory64& e2prom) const;

private:
    std::array<unsigned char, Taille> octets_;
    unsigned char vide_ = 0xFF;
};
