#include "OriginCheck.h"

#include "IniFile.h"
#include "SafeFile.h"

#include <openssl/evp.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr std::string_view kSection = "KorvaneLock";
constexpr std::string_view kCle = "Value";

struct Ligne {
    std::string_view texte;  // without its line end: what the digest covers
    std::string_view brute;  // with its line end, as in the file
    bool sceau = false;      // part of a seal section (its header up to the next header)
    bool valeur = false;     // the seal section's entry "Value"
    std::string_view lue{};  // that entry's value as the INI reader reads it
};

// Cuts the text with the INI reader's own rule and marks the lines of every seal section.
std::vector<Ligne> Decoupe(std::string_view bytes, int* nbSections)
{
    std::vector<Ligne> lignes;
    TIniLignes lecteur(bytes);
    TIniLigne l;
    bool dedans = false;
    *nbSections = 0;
    while (lecteur.Suivante(&l)) {
        if (l.genre == TIniLigne::EnTete) {
            dedans = TIniFile::SameText(l.nom, kSection);
            if (dedans)
                ++*nbSections;
        }
        Ligne ligne{l.texte, l.brute, dedans};
        if (dedans && l.genre == TIniLigne::Entree && TIniFile::SameText(l.nom, kCle)) {
            ligne.valeur = true;
            ligne.lue = l.valeur;
        }
        lignes.push_back(ligne);
    }
    return lignes;
}

uint32_t Valeur(const std::vector<Ligne>& lignes)
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE] = {};
    unsigned int taille = 0;
    if (ctx != nullptr && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1) {
        for (size_t i = 0; i < lignes.size(); ++i) {
            if (lignes[i].sceau)
                continue;
            EVP_DigestUpdate(ctx, lignes[i].texte.data(), lignes[i].texte.size());
            EVP_DigestUpdate(ctx, "\n", 1);
        }
        EVP_DigestFinal_ex(ctx, digest, &taille);
    }
    EVP_MD_CTX_free(ctx);
    const uint32_t v = (uint32_t(digest[0]) << 24) | (uint32_t(digest[1]) << 16)
                     | (uint32_t(digest[2]) << 8) | uint32_t(digest[3]);
    return v & 0x7FFFFFFFu;
}

bool LitFichier(const std::string& path, std::string* bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

TOriginCheck::TOriginCheck(Component*) {}

uint32_t TOriginCheck::SealValue(std::string_view bytes)
{
    int nb = 0;
    return Valeur(Decoupe(bytes, &nb));
}

bool TOriginCheck::IsKorvaneText(std::string_view bytes)
{
    int nb = 0;
    const auto lignes = Decoupe(bytes, &nb);
    if (nb != 1)
        return false;
    // The section's first "Value", as the INI reader would take it.
    for (const Ligne& l : lignes)
        if (l.valeur)
            return l.lue == std::to_string(Valeur(lignes));
    return false;
}

std::string TOriginCheck::LockText(std::string_view bytes)
{
    int nb = 0;
    const auto lignes = Decoupe(bytes, &nb);
    const std::string fin = bytes.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::string r;
    for (const Ligne& l : lignes)
        if (!l.sceau)
            r.append(l.brute);
    // A last line without its end gets one. A lone CR there already belongs to the line's
    // end, so only the LF is added: another CR would become part of the line.
    if (!r.empty() && r.back() == '\r')
        r += '\n';
    else if (!r.empty() && r.back() != '\n')
        r += fin;
    r += "[" + std::string(kSection) + "]" + fin;
    r += std::string(kCle) + "=" + std::to_string(Valeur(lignes)) + fin;
    return r;
}

bool TOriginCheck::IsKorvaneFile(const std::string& path)
{
    std::string bytes;
    return LitFichier(path, &bytes) && IsKorvaneText(bytes);
}

bool TOriginCheck::Lock_KorvaneFile(const std::string& path)
{
    std::string bytes;
    if (!LitFichier(path, &bytes))
        return false;
    // A unique temporary file beside the target, renamed over it once written; a target we
    // may not write is refused.
    return SafeFile::WriteAtomically(path, LockText(bytes));
}
