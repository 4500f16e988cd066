#include "Pl_Asservissement.h"

#include "IniFile.h"
#include "LoadProgress.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

struct Contenu {
    std::vector<std::string> dossiers; // sub-folders without a dot in their name
    std::vector<std::string> definitions; // "*.ass" files
    bool marque = false;               // holds the marker file
};

// One folder's entries, sorted by name so node indexes are the same on every machine.
// An unreadable folder reads as empty.
Contenu Liste(const fs::path& dossier)
{
    Contenu c;
    std::error_code ec;
    fs::directory_iterator it(dossier, ec);
    if (ec)
        return c;
    for (const fs::directory_entry& e : it) {
        const std::string nom = e.path().filename().string();
        std::error_code ec2;
        if (e.is_directory(ec2)) {
            if (nom.find('.') == std::string::npos)
                c.dossiers.push_back(nom);
        } else if (e.is_regular_file(ec2)) {
            // Names compare without regard to case, as on the platform the files come from.
            if (TIniFile::SameText(nom, TListeAsservissements::Marqueur))
                c.marque = true;
            else if (nom.size() >= 4 && TIniFile::SameText(std::string_view(nom).substr(nom.size() - 4), ".ass"))
                c.definitions.push_back(nom);
        }
    }
    std::sort(c.dossiers.begin(), c.dossiers.end());
    std::sort(c.definitions.begin(), c.definitions.end());
    return c;
}

using Identite = std::pair<dev_t, ino_t>;

// What a path leads to, links followed; false when it leads nowhere.
bool IdentiteDe(const std::string& chemin, Identite* id)
{
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0)
        return false;
    *id = {st.st_dev, st.st_ino};
    return true;
}

// Whether `dossier` holds the marker. The file system is asked for the marker by its name;
// only a folder without it is listed, for a marker written in other letters, and then its
// listing is handed back in `contenu` so a marked folder is not listed again for its scan.
bool EstMarque(const std::string& dossier, std::optional<Contenu>* contenu)
{
    struct stat st {};
    const std::string marqueur = dossier + "/" + TListeAsservissements::Marqueur;
    if (::stat(marqueur.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return true;
    *contenu = Liste(dossier);
    return (*contenu)->marque;
}

} // namespace

// A shared folder may hold links in any shape: back up the tree (a loop) or many of them
// to one folder (a fan that doubles at each level). Each real folder is scanned once, at
// the first path that leads to it, and each definition file is loaded once. Whether a
// folder is marked is found out once too: a thousand links to one big unmarked folder must
// not list it a thousand times.
struct TListeAsservissements::Parcours {
    std::set<Identite> dossiers;
    std::set<Identite> fichiers;
    std::set<Identite> nonMarques;
    // The listing made while looking for the marker, handed to the scan of that folder.
    std::optional<Contenu> dejaListe;
};

TListeAsservissements::TListeAsservissements(Component* owner, const std::string& name)
    : Component(owner, name)
{
}

void TListeAsservissements::Vide()
{
    for (int n = static_cast<int>(NbAsservissements) - 1; n >= 0; --n)
        if (auto* a = Find<TPl_Asservissement>("ASSERV_" + std::to_string(n)))
            DeleteChild(a);
    NbAsservissements = 0;
}

void TListeAsservissements::ChargeBibliotheque(const std::string& repertoire, int langue,
                                               ILoadProgress* fenetre, int etape)
{
    Langue = static_cast<unsigned char>(langue);
    FenetreProgression = fenetre;
    EtapeProgression = static_cast<unsigned char>(etape);
    Repertoire = repertoire;
    Vide();
    Noeuds.clear();

    std::string racine = repertoire;
    while (racine.size() > 1 && racine.back() == '/')
        racine.pop_back();
    if (racine.empty())
        return;
    // The library folder itself is not part of the library: only its marked sub-folders
    // become top-level nodes, and its own definitions are not read.
    Parcours parcours;
    Identite id;
    if (!IdentiteDe(racine, &id))
        return;
    parcours.dossiers.insert(id);
    ScanneDossier(-1, racine, parcours, false);
}

void TListeAsservissements::ScanneDossier(int noeud, const std::string& chemin, Parcours& parcours,
                                          bool definitions)
{
    const Contenu contenu = parcours.dejaListe ? std::move(*parcours.dejaListe) : Liste(chemin);
    parcours.dejaListe.reset();
    for (const std::string& nom : contenu.dossiers) {
        const std::string sous = chemin + "/" + nom;
        Identite id;
        if (!IdentiteDe(sous, &id) || parcours.dossiers.count(id) != 0
            || parcours.nonMarques.count(id) != 0)
            continue;
        if (!EstMarque(sous, &parcours.dejaListe)) {
            parcours.nonMarques.insert(id);
            parcours.dejaListe.reset();
            continue;
        }
        parcours.dossiers.insert(id);
        Noeuds.push_back(TNoeudAsserv{nom, noeud, true});
        ScanneDossier(static_cast<int>(Noeuds.size()) - 1, sous, parcours, true);
    }
    if (!definitions)
        return;
    for (const std::string& nom : contenu.definitions) {
        const std::string fichier = chemin + "/" + nom;
        Identite id;
        if (!IdentiteDe(fichier, &id) || !parcours.fichiers.insert(id).second)
            continue;
        auto* a = Component::Create<TPl_Asservissement>(this, "");
        if (!a->ChargeFichierAss(fichier, Langue)
            || !a->SetName("ASSERV_" + std::to_string(NbAsservissements))) {
            DeleteChild(a);
            continue;
        }
        Noeuds.push_back(TNoeudAsserv{a->Titre, noeud, false});
        a->SetIndexArbre(static_cast<int>(Noeuds.size()) - 1);
        a->SetNomFichier(fichier.substr(0, fichier.size() - 4));
        ++NbAsservissements;
        if (FenetreProgression != nullptr)
            FenetreProgression->AffEtapeChargement(EtapeProgression,
                                                   static_cast<short>(NbAsservissements));
    }
}

TPl_Asservissement* TListeAsservissements::GetAsservissementParId(int identifiant) const
{
    for (unsigned int n = 0; n < NbAsservissements; ++n) {
        auto* a = Find<TPl_Asservissement>("ASSERV_" + std::to_string(n));
        if (a != nullptr && static_cast<int>(a->Identifiant) == identifiant)
            return a;
    }
    return nullptr;
}

TPl_Asservissement* TListeAsservissements::GetAsservissementParIndex(int index) const
{
    for (unsigned int n = 0; n < NbAsservissements; ++n) {
        auto* a = Find<TPl_Asservissement>("ASSERV_" + std::to_string(n));
        if (a != nullptr && a->GetIndexArbre() == index)
            return a;
    }
    return nullptr;
}
