// Small interlock definitions written and sealed into a temporary folder.
#pragma once

#include "OriginCheck.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace assfixture {

namespace fs = std::filesystem;

// A definition with its INFO_CONTROLE and TITRE sections and the given CONTROLE lines
// (one "key=value" per line, '\n' separated). Windows-1252 text, CRLF line ends.
inline std::string Definition(const std::string& controle, const std::string& identifiant = "001A",
                              const std::string& titre = "Titre FR")
{
    std::string t = "[INFO_CONTROLE]\r\n"
                    "Identifiant=" + identifiant + "\r\n"
                    "Date de cr\xE9" "ation=12/03/2009\r\n"
                    "Heure de cr\xE9" "ation=10:15\r\n"
                    "Cr\xE9" "ateur=Atelier\r\n"
                    "Version=1.0\r\n"
                    "[DESCRIPTION]\r\nFrench=Description FR\r\nEnglish=Description EN\r\n"
                    "[TITRE]\r\nFrench=" + titre + "\r\nEnglish=Title EN\r\n"
                    "[CONTROLE]\r\n";
    for (char c : controle)
        t += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return t + "\r\n";
}

inline void Ecrit(const fs::path& p, const std::string& texte)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << texte;
}

inline void EcritScelle(const fs::path& p, const std::string& texte)
{
    Ecrit(p, TOriginCheck::LockText(texte));
}

// A fresh folder removed with the object.
struct Dossier {
    explicit Dossier(const std::string& nom)
        : chemin(fs::temp_directory_path() / (nom + "_" + std::to_string(getpid())))
    {
        fs::remove_all(chemin);
        fs::create_directories(chemin);
    }
    ~Dossier() { std::error_code ec; fs::remove_all(chemin, ec); }
    fs::path chemin;
};

} // namespace assfixture
