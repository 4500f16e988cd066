/*
 * Describes the Cavro frame only through constant tables handed to TFramePuissance by Modele. The
 * tables give eight captions, three group boxes, the column headers, three logical and three
 * analog inputs, and two outputs. The frame has no code of its own beyond the constructor, so any
 * layout change is a change to these tables.
 */
#include "App_dlg_cavro.h"

#include "Pl_Catalogue.h"
#include "PowerStageEdit.h"

namespace {

using P = PowerStageEdit;

// Captions chosen by each row's libelle: 0 and 1 for the outputs, 2 to 4 for the logical inputs
// and 5 to 7 for the analog inputs.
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

// Positions in kGroupes, used as the groupe of each row and header; the order must match kGroupes.
enum { GEntrees, GAnalog, GSorties };

const TDescGroupe kGroupes[] = {
    {.nom = "GroupBoxEntrees", .x = 35, .y = 135, .largeur = 356, .hauteur = 156,
     .titre = TextePse(P::LigneGroupeEntrees), .colonnes = TColonnes::Entrees},
    {.nom = "GroupBoxAnalog", .x = 395, .y = 135, .largeur = 306, .hauteur = 156,
     .titre = TextePse(P::LigneGroupeAnalog), .colonnes = TColonnes::EntreesEtroites},
    {.nom = "GroupBoxSorties", .x = 35, .y = 345, .largeur = 666, .hauteur = 131,
     .titre = TextePse(P::LigneGroupeSorties), .colonnes = TColonnes::Sorties},
};

const TDescEntete kEntetes[] = {
    {.groupe = GEntrees, .nom = "LabelFct2", .colonne = TColonne::Fonction},
    {.groupe = GEntrees, .nom = "LabelLabel2", .colonne = TColonne::Label},
    {.groupe = GAnalog, .nom = "LabelFct3", .colonne = TColonne::Fonction},
    {.groupe = GAnalog, .nom = "LabelLabel3", .colonne = TColonne::Label},
    {.groupe = GSorties, .nom = "LabelFct", .colonne = TColonne::Fonction},
    {.groupe = GSorties, .nom = "LabelLabel", .colonne = TColonne::Label},
    {.groupe = GSorties, .nom = "LabelClignot", .colonne = TColonne::Clignot},
    {.groupe = GSorties, .nom = "LabelVeille", .colonne = TColonne::Veille},
    {.groupe = GSorties, .nom = "LabelChouv", .colonne = TColonne::Chouv},
    {.groupe = GSorties, .nom = "LabelJN", .colonne = TColonne::JN},
};

// Each input group holds three rows 40 pixels apart (y 45, 85, 125), inside groups 156 pixels
// high.
const TDescEntree kEntrees[] = {
    {.groupe = GEntrees, .suffixe = "1", .y = 45, .libelle = 2},
    {.groupe = GEntrees, .suffixe = "2", .y = 85, .libelle = 3},
    {.groupe = GEntrees, .suffixe = "3", .y = 125, .libelle = 4},
    {.groupe = GAnalog, .suffixe = "1", .y = 45, .libelle = 5},
    {.groupe = GAnalog, .suffixe = "2", .y = 85, .libelle = 6},
    {.groupe = GAnalog, .suffixe = "3", .y = 125, .libelle = 7},
};

const TDescSortie kSorties[] = {
    {.groupe = GSorties, .suffixe = "1", .y = 50, .libelle = 0},
    {.groupe = GSorties, .suffixe = "2", .y = 90, .libelle = 1},
};

} // namespace

// No model name and no picture position are given, unlike the Brakka frame, and captions run over
// 15 text lines.
const TModelePuissance TFrame_Cavro::Modele = {
    .type = TypeCavro, .modele = nullptr,
    .lignesLibelles = 15,
    .libelles = kLibelles, .groupes = kGroupes, .entetes = kEntetes, .entrees = kEntrees, .sorties = kSorties,
};

TFrame_Cavro::TFrame_Cavro(QWidget* parent) : TFramePuissance(parent, Modele) {}
