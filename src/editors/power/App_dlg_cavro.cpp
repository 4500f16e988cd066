#include "App_dlg_cavro.h"

#include "PowerStageEdit.h"

namespace {

using P = PowerStageEdit;

const char* const kLibelles[] = {
    "Sortie Antivol :",
    "Sortie Anti-démarrage :",
    "Entrée 1\n(+Bat, Réveil):",
    "Entrée 2 (+Bat):",
    "Entrée 3 (Masse):",
    "Entrée 1\n(Tension interne):",
    "Entrée 2\n(Température interne):",
    "Entrée 3\n(Température externe):",
};

enum { GEntrees, GAnalog, GSorties };

const TDescGroupe kGroupes[] = {
    {"GroupBoxEntrees", 35, 135, 356, 156, TextePse(P::LigneGroupeEntrees), TColonnes::Entrees},
    {"GroupBoxAnalog", 395, 135, 306, 156, TextePse(P::LigneGroupeAnalog), TColonnes::EntreesEtroites},
    {"GroupBoxSorties", 35, 345, 666, 131, TextePse(P::LigneGroupeSorties), TColonnes::Sorties},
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

const TDescEntree kEntrees[] = {
    {GEntrees, "1", 45, 2, false, 0},
    {GEntrees, "2", 85, 3, false, 1},
    {GEntrees, "3", 125, 4, false, 2},
    {GAnalog, "1", 45, 5, true, 0},
    {GAnalog, "2", 85, 6, true, 1},
    {GAnalog, "3", 125, 7, true, 2},
};

const TDescSortie kSorties[] = {
    {GSorties, "1", 50, 0, 0, 5, 5, TAsserSortie::Sorties},
    {GSorties, "2", 90, 1, 1, 5, 5, TAsserSortie::Sorties},
};

} // namespace

const TModelePuissance TFrame_Cavro::Modele = {
    nullptr, 0, 0, 0, 0,
    15, kLibelles, kGroupes, kEntetes, kEntrees, kSorties,
    TNuit::Aucune, // the night mode passes through untouched
    -1,
    false,
    false,
    false,
};

TFrame_Cavro::TFrame_Cavro(QWidget* parent) : TFramePuissance(parent, Modele) {}
