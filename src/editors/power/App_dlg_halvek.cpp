#include "App_dlg_halvek.h"

#include "PowerStageEdit.h"

namespace {

using P = PowerStageEdit;

const char* const kLibelles[] = {
    "Sortie 1 (+Bat, 12A):",
    "Sortie 2 (+Bat, 12A):",
    "Sortie 3 (+Bat, 12A):",
    "Sortie 4 (+Bat, filtrée, 10 A) :",
    "Sortie 5 (Masse, 50 mA) :",
    "Entrée 1 (Masse):",
    "Entrée 2 (+Bat/Masse):",
    "Fonctionnalités spécifiques ",
    "Radio Numérique (filtrée, maintenue si Ualim<11V, 2 A) :",
    "Alimentation PC (filtrée, régulée et réglable entre 12 et 22V, 3,5A) :",
    "Entrée 1\n(Tension interne):",
};

enum { GEntrees, GAnalog, GSorties, GSpeciales };

const TDescGroupe kGroupes[] = {
    {"GroupBoxEntrees", 35, 65, 356, 106, TextePse(P::LigneGroupeEntrees), TColonnes::Entrees},
    {"GroupBoxAnalog", 395, 65, 306, 106, TextePse(P::LigneGroupeAnalog), TColonnes::EntreesEtroites},
    {"GroupBoxSorties", 35, 195, 666, 211, TextePse(P::LigneGroupeSorties), TColonnes::Sorties},
    {"GroupBoxPowSpe", 55, 435, 591, 121, TexteLibelle(7), TColonnes::SortiesLarges},
};

const TDescEntete kEntetes[] = {
    {GEntrees, "LabelFct", TColonne::Fonction},
    {GEntrees, "LabelLabel", TColonne::Label},
    {GAnalog, "Label1", TColonne::Fonction},
    {GAnalog, "Label2", TColonne::Label},
    {GSorties, "LabelFct2", TColonne::Fonction},
    {GSorties, "LabelLabel2", TColonne::Label},
    {GSorties, "LabelClignot", TColonne::Clignot},
    {GSorties, "LabelVeille", TColonne::Veille},
    {GSorties, "LabelChouv", TColonne::Chouv},
    {GSorties, "LabelJN", TColonne::JN},
    {GSpeciales, "LabelFct3", TColonne::Fonction},
    {GSpeciales, "LabelLabel3", TColonne::Label},
    {GSpeciales, "LabelVeille2", TColonne::Veille},
};

const TDescEntree kEntrees[] = {
    {GEntrees, "1", 40, 5, false, 0},
    {GEntrees, "2", 70, 6, false, 1, 2},
    {GAnalog, "1", 40, 10, true, 0},
};

constexpr TDescSortie Sortie(const char* n, int y, int libelle, int position, TAsserSortie asser)
{
    return {GSorties, n, y, libelle, static_cast<unsigned char>(position), 5, 5, asser};
}

// A special supply row: mode, alias and standby only; its save clears the flashing and the
// other flags.
constexpr TDescSortie Speciale(const char* n, int y, int libelle, int position)
{
    TDescSortie d{GSpeciales, n, y, libelle, static_cast<unsigned char>(position), 5, 5, TAsserSortie::Sorties};
    d.clign = d.inv = d.co = d.jn = false;
    d.noms = TNoms::Court;
    return d;
}

// In load order: the ordinary rows, then the PC row, then the radio row.
const TDescSortie kSorties[] = {
    Sortie("1", 50, 0, 0, TAsserSortie::Sorties),
    Sortie("2", 80, 1, 1, TAsserSortie::Sorties),
    Sortie("3", 110, 2, 2, TAsserSortie::Sorties),
    Sortie("4", 140, 3, 3, TAsserSortie::Sorties),
    Sortie("5", 170, 4, 6, TAsserSortie::CO),
    Speciale("PC", 80, 9, 4),
    Speciale("RN", 50, 8, 5),
};

} // namespace

const TModelePuissance TFrameHalvek::Modele = {
    nullptr, 0, 0, 0, 0,
    15, kLibelles, kGroupes, kEntetes, kEntrees, kSorties,
    TNuit::LienMaitre,
    -1,    // the analog row shows on every module
    false,
    false,
    false,
};

TFrameHalvek::TFrameHalvek(QWidget* parent) : TFramePuissance(parent, Modele) {}
