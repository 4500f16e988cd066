/*
 * Holds a 64 KiB image with its blank byte and writes it as Intel HEX text: setters wrap addresses
 * to 16 bits, AjouteLignesHex turns the non-blank span of each 16-byte row into one data record,
 * and SauveFichierCfg puts the program records and then the E2PROM records into one file.
 */
#include "Hwi_gestionhex.h"

#include "KorvaneTools.h"
#include "SafeFile.h"

namespace {

inline int Adresse16(int adresse) { return adresse & 0xFFFF; }

} // namespace

TMemory64::TMemory64()
{
    Remplit(0xFF);
}

void TMemory64::SetOctet(int octet, int adresse)
{
    octets_[static_cast<size_t>(Adresse16(adresse))] = static_cast<unsigned char>(octet & 0xFF);
}

unsigned char TMemory64::GetOctet(int adresse) const
{
    return octets_[static_cast<size_t>(Adresse16(adresse))];
}

void TMemory64::SetMot(int mot, int adresse)
{
    SetOctet((mot >> 8) & 0xFF, adresse);
    SetOctet(mot & 0xFF, adresse + 1);
}

void TMemory64::SetTexte(const std::string& texte, int adresse)
{
    for (size_t i = 0; i < texte.size(); ++i)
        SetOctet(static_cast<unsigned char>(texte[i]), adresse + static_cast<int>(i));
}

void TMemory64::Remplit(int octet)
{
    // The blank byte is also what AjouteLignesHex leaves out, so after filling with 00 the 00
    // bytes go unwritten and FF bytes are written.
    vide_ = static_cast<unsigned char>(octet & 0xFF);
    octets_.fill(vide_);
}

void TMemory64::AjouteLignesHex(std::vector<std::string>& lignes, const std::string& genre) const
{
    const std::string prefixe = genre == "HEX" ? "?" : "!";
    for (int ligne = 0; ligne < Taille / 16; ++ligne) {
        const int base = ligne * 16;
        int premier = -1;
        int dernier = -1;
        for (int i = 0; i < 16; ++i) {
            if (octets_[static_cast<size_t>(base + i)] != vide_) {
                if (premier < 0)
                    premier = i;
                dernier = i;
            }
        }
        if (premier < 0)
            continue;
        // The span runs from the first to the last non-blank byte, blanks between included:
        // non-blank offsets 2 and 5 of the row at 0120 give a 4-byte record at 0122.
        const int nombre = dernier - premier + 1;
        const int adresse = base + premier;
        unsigned somme = static_cast<unsigned>(nombre) + static_cast<unsigned>(adresse >> 8)
            + static_cast<unsigned>(adresse & 0xFF);
        std::string texte = prefixe + ":" + OctetVersHex(static_cast<unsigned char>(nombre))
            + MotVersHex(adresse) + "00";
        for (int i = premier; i <= dernier; ++i) {
            const unsigned char b = octets_[static_cast<size_t>(base + i)];
            somme += b;
            texte += OctetVersHex(b);
        }
        // The checksum is the two's complement of the low byte of count, address bytes and data:
        // count 1, address 0010 and byte 41 sum to 52, giving AE.
        texte += OctetVersHex(static_cast<unsigned char>((256 - (somme & 0xFF)) & 0xFF));
        lignes.push_back(std::move(texte));
    }
    // Each image ends with its own end record, so a .cfg holds two.
    lignes.push_back(prefixe + ":00000001FF");
}

bool TMemory64::SauveFichierCfg(const std::string& chemin, const TMemory64& e2prom) const
{
    std::vector<std::string> lignes;
    AjouteLignesHex(lignes, "HEX");
    e2prom.AjouteLignesHex(lignes, "E2PROM");
    std::string texte;
    for (const std::string& l : lignes) {
        texte += l;
        texte += "\r\n";
    }
    return SafeFile::WriteAtomically(chemin, texte);
}
