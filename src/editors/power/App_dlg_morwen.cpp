#include "App_dlg_morwen.h"

#include "PowerStageEdit.h"

namespace {

using P = PowerStageEdit;

const char* const kLibelles[] = {
    "Sortie 1 (+Bat, 15A):",
    "Sortie 2 (+Bat, 15A):",
    "Sortie 3 (+Bat, 15A):",
    "Sortie 4 (+Bat, 15A):",
    "Sortie 5 (+Bat, 15A):",
    "Sortie 6 (+Bat, 15A):",
    "Sortie 7 (Masse, 50mA):",
    "Sortie 8 (Masse, 50mA):",
    "Sortie 9 (Masse, 50mA):",
    "Entrée 1 (Masse):",
    "Entrée 2 (+Bat/Masse):",
    "Entrée 1\n(Tension interne):",
    "Entrée 2\n(Compteur):",
};

enum { GEntrees, GAnalog, GSorties };

const TDescGroupe kGroupes[] = {
    {"GroupBoxEntrees", 35, 105, 356, 106, TextePse(P::LigneGroupeEntrees), TColonnes::Entrees},
    // The picture covers this box's upper right corner.
    {"GroupBoxAnalog", 400, 105, 306, 106, TextePse(P::LigneGroupeAnalog), TColonnes::EntreesEtroites},
    {"GroupBoxSorties", 35, 225, 666, 321, TextePse(P::LigneGroupeSorties), TColonnes::Sorties},
};

const TDescEntete kEntetes[] = {
    {GEntrees, "LabelFct2", TColonne::Fonction},
    {GEntrees, "LabelLabel2", TColonne::Label},
    {GAnalog, "LabelFct3", TColonne::Fonction},
    {GAnalog, "LabelLabel3", TColonne::Label},
    {GSorties, "LabelFct", TColonne::Fonction},
    {GSorties, "LabelLabel", TColonne::Label},
    {GSorties, "LabelClignot", TColonne::Clignot},
    {GSorties, "LabelVeille", TColonne::Veille},
    {GSorties, "LabelChouv", TColonne::Chouv},
    {GSorties, "LabelJN", TColonne::JN},
};

// Input row 2 and analog row 2 are two uses of one physical input.
const TDescEntree kEntrees[] = {
    {GEntrees, "1", 40, 9, false, 0},
    {GEntrees, "2", 70, 10, false, 1, 2, 3},
    {GAnalog, "1", 38, 11, true, 0},
    {GAnalog, "2", 72, 12, true, 1, -1, 1},
};

constexpr TDescSortie Sortie(const char* n, int k, int genre, TAsserSortie asser)
{
    return {GSorties, n, 50 + 30 * k, k, static_cast<unsigned char>(k), genre, genre, asser};
}

const TDescSortie kSorties[] = {
    Sortie("1", 0, 5, TAsserSortie::Sorties),
    Sortie("2", 1, 5, TAsserSortie::Sorties),
    Sortie("3", 2, 5, TAsserSortie::Sorties),
    Sortie("4", 3, 5, TAsserSortie::Sorties),
    Sortie("5", 4, 5, TAsserSortie::Sorties),
    Sortie("6", 5, 5, TAsserSortie::Sorties),
    Sortie("7", 6, 5, TAsserSortie::CO),
    Sortie("8", 7, 5, TAsserSortie::CO),
    Sortie("9", 8, 1, TAsserSortie::CO),
};

} // namespace

const TModelePuissance TFrame_Morwen::Modele = {
    "Morwen", 530, 5, 214, 126,
    15, kLibelles, kGroupes, kEntetes, kEntrees, kSorties,
    TNuit::LienMaitre,
    GAnalog,
    true,  // picture on the other modules only
    false, // no scrolling channels
    false,
};

TFrame_Morwen::TFrame_Morwen(QWidget* parent) : TFramePuissance(parent, Modele) {}
