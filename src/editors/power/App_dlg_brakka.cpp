#include "App_dlg_brakka.h"

#include "PowerStageEdit.h"

#include <QCheckBox>

namespace {

using P = PowerStageEdit;

const char* const kLibelles[] = {
    "Sortie 1 (+Bat, 10A):",  "Sortie 2 (+Bat, 10A):",  "Sortie 3 (+Bat, 10A):",
    "Sortie 4 (+Bat, 10A):",  "Sortie 5 (+Bat, 2A):",   "Sortie 6 (+Bat, 2A):",
    "Sortie 7 (+Bat, 2A):",   "Sortie 8 (+Bat, 2A):",   "Sortie 9 (+Bat, 2A):",
    "Sortie 10 (+Bat, 2A):",  "Sortie 11 (+Bat, 2A):",  "Sortie 12 (+Bat, 2A):",
    "Sortie 13 (Masse, 50mA):", "Sortie 14 (Masse, 50mA):", "Entrée 1 (Masse):",
    "Entrée 1\n(Tension interne):",
};

enum { GEntrees, GAnalog, GSorties };

const TDescGroupe kGroupes[] = {
    {"GroupBoxEntrees", 35, 25, 356, 71, TextePse(P::LigneGroupeEntrees), TColonnes::Entrees},
    {"GroupBoxAnalog", 395, 25, 306, 71, TextePse(P::LigneGroupeAnalog), TColonnes::EntreesEtroites},
    {"GroupBoxSorties", 35, 130, 666, 476, TextePse(P::LigneGroupeSorties), TColonnes::Sorties, 5, 40, 656, 426},
};

const TDescEntete kEntetes[] = {
    {GEntrees, "LabelFct", TColonne::Fonction},
    {GEntrees, "LabelLabel", TColonne::Label},
    {GAnalog, "LabelFct3", TColonne::Fonction},
    {GAnalog, "LabelLabel3", TColonne::Label},
    {GSorties, "LabelFct2", TColonne::Fonction},
    {GSorties, "LabelLabel2", TColonne::Label},
    {GSorties, "LabelClignot", TColonne::Clignot},
    {GSorties, "LabelVeille", TColonne::Veille},
    {GSorties, "LabelChouv", TColonne::Chouv},
    {GSorties, "LabelJN", TColonne::JN},
};

const TDescEntree kEntrees[] = {
    {GEntrees, "1", 40, 14, false, 0},
    {GAnalog, "1", 40, 15, true, 0},
};

// Row N (1..14): caption row N-1, output position, kinds on the main / other modules, and
// the output number PowerStageEdit is given there (-1: the position).
constexpr TDescSortie Sortie(const char* n, int k, int position, int genre, int genreEsclave, int numMaitre)
{
    TDescSortie d{GSorties, n, 4 + 30 * k, k, static_cast<unsigned char>(position), genre, genreEsclave};
    d.numPseMaitre = numMaitre;
    return d;
}

const TDescSortie kSorties[] = {
    Sortie("1", 0, 0, 7, 7, -1),    Sortie("2", 1, 1, 7, 7, -1),    Sortie("3", 2, 2, 7, 7, -1),
    Sortie("4", 3, 3, 7, 7, -1),    Sortie("5", 4, 16, 3, 2, 0),    Sortie("6", 5, 17, 3, 2, 0),
    Sortie("7", 6, 18, 3, 2, 0),    Sortie("8", 7, 19, 3, 2, 0),    Sortie("9", 8, 20, 3, 2, 0),
    Sortie("10", 9, 21, 3, 2, 0),   Sortie("11", 10, 22, 3, 2, 0),  Sortie("12", 11, 23, 3, 2, 0),
    Sortie("13", 12, 24, 3, 2, -1), Sortie("14", 13, 25, 3, 2, -1),
};

} // namespace

const TModelePuissance TFrameBrakka::Modele = {
    "Brakka", 410, 10, 141, 111,
    31, kLibelles, kGroupes, kEntetes, kEntrees, kSorties,
    TNuit::Avancee,
    GAnalog,
    true, // picture on the other modules only
    true, // scrolling channels
    true, // kinds depend on the module number
};

TFrameBrakka::TFrameBrakka(QWidget* parent)
    : TFramePuissanceDefil(parent, Modele, {4, 5, 6, 7, 8, 9, 10, 11}, TCouplage::Defilement)
{
}

void TFrameBrakka::ChangeModeSortie(int ligne)
{
    TFramePuissanceDefil::ChangeModeSortie(ligne);
    // The ground outputs cannot sense an open circuit.
    if (ligne >= 12 && Sorties()[ligne].CO != nullptr)
        Sorties()[ligne].CO->setEnabled(false);
}
