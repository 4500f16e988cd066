/*
 * Describes the Brakka module frame entirely through constant tables handed to
 * TFramePuissanceDefil by Modele. The tables hold the captions, three group boxes, the column
 * headers, two input rows and fourteen output rows. Its one piece of behaviour is
 * ChangeModeSortie, which runs the base handling and then disables the open-circuit box of any row
 * whose rule says it cannot sense one.
 */
#include "App_dlg_brakka.h"

#include "Pl_Catalogue.h"
#include "PowerStageEdit.h"

#include <QCheckBox>

namespace {

using P = PowerStageEdit;

// Captions chosen by each row's libelle: 0 to 13 for the outputs, 14 for the logical input and 15
// for the analog input.
const char* const kLibelles[] = {
    "Sortie 1 (+Bat, 10A):",  "Sortie 2 (+Bat, 10A):",  "Sortie 3 (+Bat, 10A):",
    "Sortie 4 (+Bat, 10A):",  "Sortie 5 (+Bat, 2A):",   "Sortie 6 (+Bat, 2A):",
    "Sortie 7 (+Bat, 2A):",   "Sortie 8 (+Bat, 2A):",   "Sortie 9 (+Bat, 2A):",
    "Sortie 10 (+Bat, 2A):",  "Sortie 11 (+Bat, 2A):",  "Sortie 12 (+Bat, 2A):",
    "Sortie 13 (Masse, 50mA):", "Sortie 14 (Masse, 50mA):", "Entrée 1 (Masse):",
    "Entrée 1\n(Tension interne):",
};

// Positions in kGroupes, used as the groupe of every row and header, so their order must follow
// kGroupes.
enum { GEntrees, GAnalog, GSorties };

// Only the outputs group gives an inner area (sx, sy, slargeur, shauteur), 426 pixels high for its
// fourteen rows.
const TDescGroupe kGroupes[] = {
    {.nom = "GroupBoxEntrees", .x = 35, .y = 25, .largeur = 356, .hauteur = 71,
     .titre = TextePse(P::LigneGroupeEntrees), .colonnes = TColonnes::Entrees},
    {.nom = "GroupBoxAnalog", .x = 395, .y = 25, .largeur = 306, .hauteur = 71,
     .titre = TextePse(P::LigneGroupeAnalog), .colonnes = TColonnes::EntreesEtroites},
    {.nom = "GroupBoxSorties", .x = 35, .y = 130, .largeur = 666, .hauteur = 476,
     .titre = TextePse(P::LigneGroupeSorties), .colonnes = TColonnes::Sorties,
     .sx = 5, .sy = 40, .slargeur = 656, .shauteur = 426},
};

const TDescEntete kEntetes[] = {
    {.groupe = GEntrees, .nom = "LabelFct", .colonne = TColonne::Fonction},
    {.groupe = GEntrees, .nom = "LabelLabel", .colonne = TColonne::Label},
    {.groupe = GAnalog, .nom = "LabelFct3", .colonne = TColonne::Fonction},
    {.groupe = GAnalog, .nom = "LabelLabel3", .colonne = TColonne::Label},
    {.groupe = GSorties, .nom = "LabelFct2", .colonne = TColonne::Fonction},
    {.groupe = GSorties, .nom = "LabelLabel2", .colonne = TColonne::Label},
    {.groupe = GSorties, .nom = "LabelClignot", .colonne = TColonne::Clignot},
    {.groupe = GSorties, .nom = "LabelVeille", .colonne = TColonne::Veille},
    {.groupe = GSorties, .nom = "LabelChouv", .colonne = TColonne::Chouv},
    {.groupe = GSorties, .nom = "LabelJN", .colonne = TColonne::JN},
};

// Both inputs use suffix "1" and the same height; only their group tells them apart.
const TDescEntree kEntrees[] = {
    {.groupe = GEntrees, .suffixe = "1", .y = 40, .libelle = 14},
    {.groupe = GAnalog, .suffixe = "1", .y = 40, .libelle = 15},
};

// Row N (1..14) lies 30 pixels below the one above, with caption row N-1. The lamp rows
// give PowerStageEdit output number 0 on the main module, and their day/night boxes go
// together while they scroll.
const TDescSortie kSorties[] = {
    {.groupe = GSorties, .suffixe = "1", .y = 4, .libelle = 0},
    {.groupe = GSorties, .suffixe = "2", .y = 34, .libelle = 1},
    {.groupe = GSorties, .suffixe = "3", .y = 64, .libelle = 2},
    {.groupe = GSorties, .suffixe = "4", .y = 94, .libelle = 3},
    {.groupe = GSorties, .suffixe = "5", .y = 124, .libelle = 4, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "6", .y = 154, .libelle = 5, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "7", .y = 184, .libelle = 6, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "8", .y = 214, .libelle = 7, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "9", .y = 244, .libelle = 8, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "10", .y = 274, .libelle = 9, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "11", .y = 304, .libelle = 10, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "12", .y = 334, .libelle = 11, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "13", .y = 364, .libelle = 12},
    {.groupe = GSorties, .suffixe = "14", .y = 394, .libelle = 13},
};

} // namespace

// The picture area is 141 by 111 pixels at (410, 10), and captions run over 31 text lines.
const TModelePuissance TFrameBrakka::Modele = {
    .type = TypeBrakka, .modele = "Brakka", .px = 410, .py = 10, .plargeur = 141, .phauteur = 111,
    .lignesLibelles = 31,
    .libelles = kLibelles, .groupes = kGroupes, .entetes = kEntetes, .entrees = kEntrees, .sorties = kSorties,
    .groupeAnalog = GAnalog,
    .photoEsclaveSeule = true,
    .sortiesAuChargement = true, // kinds depend on the module number
};

TFrameBrakka::TFrameBrakka(QWidget* parent)
    : TFramePuissanceDefil(parent, Modele)
{
}

void TFrameBrakka::ChangeModeSortie(int ligne)
{
    // The base runs first so that this disable is the state the row's box is left in.
    TFramePuissanceDefil::ChangeModeSortie(ligne);
    // The ground outputs cannot sense an open circuit.
    if (Sorties()[ligne].regle->sansCircuitOuvert && Sorties()[ligne].CO != nullptr)
        Sorties()[ligne].CO->setEnabled(false);
}
