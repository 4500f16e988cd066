#include "OriginCheck.h"

#include "IniFile.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace {

constexpr std::string_view kSection = "KorvaneLock";
constexpr std::string_view kCle = "Value";

struct Ligne {
    std::string_view texte; // without its line end
    std::string_view brute; // with its line end, as in the file
};

std::vector<Ligne> Decoupe(std::string_view bytes)
{
    std::vector<Ligne> lignes;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t fin = bytes.find('\n', pos);
        const size_t suivant = fin == std::string_view::npos ? bytes.size() : fin + 1;
        if (fin == std::string_view::npos)
            fin = bytes.size();
        std::string_view texte = bytes.substr(pos, fin - pos);
        if (!texte.empty() && texte.back() == '\r')
            texte.remove_suffix(1);
        lignes.push_back(Ligne{texte, bytes.substr(pos, suivant - pos)});
        pos = suivant;
    }
    return lignes;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The name of a section header line, or nothing.
bool EnTete(std::string_view texte, std::string_view* nom)
{
    texte = Trim(texte);
    if (texte.empty() || texte.front() != '[')
        return false;
    const size_t ferme = texte.find(']');
    *nom = Trim(texte.substr(1, ferme == std::string_view::npos ? std::string_view::npos : ferme - 1));
    return true;
}

// Marks the lines of every seal section (its header and everything up to the next header).
std::vector<bool> LignesDuSceau(const std::vector<Ligne>& lignes, int* nbSections)
{
    std::vector<bool> sceau(lignes.size(), false);
    bool dedans = false;
    *nbSections = 0;
    for (size_t i = 0; i < lignes.size(); ++i) {
        std::string_view nom;
        if (EnTete(lignes[i].texte, &nom)) {
            dedans = TIniFile::SameText(nom, kSection);
            if (dedans)
                ++*nbSections;
        }
        sceau[i] = dedans;
    }
    return sceau;
}

uint32_t Valeur(const std::vector<Ligne>& lignes, const std::vector<bool>& sceau)
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE] = {};
    unsigned int taille = 0;
    if (ctx != nullptr && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1) {
        for (size_t i = 0; i < lignes.size(); ++i) {
            if (sceau[i])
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
    const auto lignes = Decoupe(bytes);
    int nb = 0;
    return Valeur(lignes, LignesDuSceau(lignes, &nb));
}

bool TOriginCheck::IsKorvaneText(std::string_view bytes)
{
    const auto lignes = Decoupe(bytes);
    int nb = 0;
    const auto sceau = LignesDuSceau(lignes, &nb);
    if (nb != 1)
        return false;
    // The section's one value, as the INI reader would see it.
    std::string section;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (sceau[i]) {
            section.append(lignes[i].texte);
            section += '\n';
        }
    TIniFile ini;
    ini.Parse(section);
    const auto valeur = ini.Value(kSection, kCle);
    return valeur && *valeur == std::to_string(Valeur(lignes, sceau));
}

std::string TOriginCheck::LockText(std::string_view bytes)
{
    const auto lignes = Decoupe(bytes);
    int nb = 0;
    const auto sceau = LignesDuSceau(lignes, &nb);
    const std::string fin = bytes.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::string r;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (!sceau[i])
            r.append(lignes[i].brute);
    if (!r.empty() && r.back() != '\n')
        r += fin;
    r += "[" + std::string(kSection) + "]" + fin;
    r += std::string(kCle) + "=" + std::to_string(Valeur(lignes, sceau)) + fin;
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
    const std::string scelle = LockText(bytes);
    const std::string temp = path + ".lock~";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(scelle.data(), static_cast<std::streamsize>(scelle.size()));
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
