#include "App_dlg_zandor_8.h"

#include "PowerStageEdit.h"

namespace {

using P = PowerStageEdit;

const char* const kLibelles[] = {
    "Sortie 1 (+Bat, 15A):",
    "Sortie 2 (+Bat, 15A):",
    "Sortie 3 (+Bat, 15A):",
    "Sortie 4 (+Bat, 15A):",
    "Sortie 5 (+Bat/-Bat, Progressive, 15A):",
    "Sortie 6 (+Bat, Progressive, 15A):",
    "Sortie 7 (+Bat, 15A):",
    "Sortie 8 (+Bat, 15A):",
    "Sortie 9 (+Bat/Masse, 50mA):",
    "Entrée 1 (+Bat/Masse, Réveil):",
    "Entrée 2 (+Bat/Masse, Réveil):",
    "Entrée 3 (+Bat/Masse, Réveil):",
    "Entrée 4 (+Bat/Masse, Réveil):",
    "Entrée 1\n(Tension interne):",
    "Entrée 2\n(Tension externe):",
    "Entrée 3\n(Température externe):",
};

enum { GEntrees, GAnalog, GSorties };

const TDescGroupe kGroupes[] = {
    {"GroupBoxEntrees", 40, 85, 356, 161, TextePse(P::LigneGroupeEntrees), TColonnes::Entrees},
    {"GroupBoxAnalog", 400, 85, 306, 161, TextePse(P::LigneGroupeAnalog), TColonnes::EntreesEtroites},
    {"GroupBoxSorties", 40, 275, 666, 321, TextePse(P::LigneGroupeSorties), TColonnes::Sorties},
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

// Every input row is a two-pole pair.
const TDescEntree kEntrees[] = {
    {GEntrees, "1", 40, 9, false, 0, 1},
    {GEntrees, "2", 70, 10, false, 2, 3},
    {GEntrees, "3", 100, 11, false, 4, 5},
    {GEntrees, "4", 130, 12, false, 6, 7},
    {GAnalog, "1", 40, 13, true, 0},
    {GAnalog, "2", 80, 14, true, 1},
    {GAnalog, "3", 120, 15, true, 2},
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
    Sortie("5", 4, 5, TAsserSortie::PWM),
    Sortie("6", 5, 5, TAsserSortie::PWM),
    Sortie("7", 6, 5, TAsserSortie::Sorties),
    Sortie("8", 7, 5, TAsserSortie::Sorties),
    Sortie("9", 8, 1, TAsserSortie::CO),
};

} // namespace

const TModelePuissance TFrame_Zandor_8::Modele = {
    nullptr, 0, 0, 0, 0,
    31, kLibelles, kGroupes, kEntetes, kEntrees, kSorties,
    TNuit::Aucune, // night mode and Type_HW pass through untouched
    -1,
    false,
    false,
    false,
};

TFrame_Zandor_8::TFrame_Zandor_8(QWidget* parent) : TFramePuissance(parent, Modele) {}
