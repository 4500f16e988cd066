/*
 * Describes the Morwen module to the shared power frame with constant tables: captions, three
 * group boxes, headers, four input rows and nine output rows. These are gathered in
 * TFrame_Morwen::Modele with a picture named "Morwen". In kEntrees, input row 2 names index 3
 * (analog row 2) as its partner, and analog row 2 names index 1 back. Rows refer to groups by the
 * enum and to captions by index, so the tables must keep their order.
 */
#include "App_dlg_morwen.h"

#include "Pl_Catalogue.h"
#include "PowerStageEdit.h"

namespace {

using P = PowerStageEdit;

// Thirteen captions: 0 to 8 for the outputs, 9 and 10 for the logical inputs, 11 and 12 for the
// analog rows.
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

// Indices into kGroupes, in the same order.
enum { GEntrees, GAnalog, GSorties };

// The boxes start at y 105, below the picture's top. The output box is 321 px tall to hold nine
// rows, the last at y 290.
const TDescGroupe kGroupes[] = {
    {.nom = "GroupBoxEntrees", .x = 35, .y = 105, .largeur = 356, .hauteur = 106,
     .titre = TextePse(P::LigneGroupeEntrees), .colonnes = TColonnes::Entrees},
    // The picture covers this box's upper right corner.
    {.nom = "GroupBoxAnalog", .x = 400, .y = 105, .largeur = 306, .hauteur = 106,
     .titre = TextePse(P::LigneGroupeAnalog), .colonnes = TColonnes::EntreesEtroites},
    {.nom = "GroupBoxSorties", .x = 35, .y = 225, .largeur = 666, .hauteur = 321,
     .titre = TextePse(P::LigneGroupeSorties), .colonnes = TColonnes::Sorties},
};

// Only the output group has the flashing, standby, Chouv and JN columns.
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

// Input row 2 and analog row 2 are two uses of one physical input.
const TDescEntree kEntrees[] = {
    {.groupe = GEntrees, .suffixe = "1", .y = 40, .libelle = 9},
    {.groupe = GEntrees, .suffixe = "2", .y = 70, .libelle = 10,
     .partenaire = 3},
    {.groupe = GAnalog, .suffixe = "1", .y = 38, .libelle = 11},
    {.groupe = GAnalog, .suffixe = "2", .y = 72, .libelle = 12, .partenaire = 1},
};

// Row N (1..9) lies 30 pixels below the one above, with caption row N-1.
const TDescSortie kSorties[] = {
    {.groupe = GSorties, .suffixe = "1", .y = 50, .libelle = 0},
    {.groupe = GSorties, .suffixe = "2", .y = 80, .libelle = 1},
    {.groupe = GSorties, .suffixe = "3", .y = 110, .libelle = 2},
    {.groupe = GSorties, .suffixe = "4", .y = 140, .libelle = 3},
    {.groupe = GSorties, .suffixe = "5", .y = 170, .libelle = 4},
    {.groupe = GSorties, .suffixe = "6", .y = 200, .libelle = 5},
    {.groupe = GSorties, .suffixe = "7", .y = 230, .libelle = 6, .asser = TAsserSortie::CO},
    {.groupe = GSorties, .suffixe = "8", .y = 260, .libelle = 7, .asser = TAsserSortie::CO},
    {.groupe = GSorties, .suffixe = "9", .y = 290, .libelle = 8, .asser = TAsserSortie::CO},
};

} // namespace

// The picture is 214 × 126 at (530, 5). Unlike Halvek, the analog group is named here by its
// index.
const TModelePuissance TFrame_Morwen::Modele = {
    .type = TypeMorwen, .modele = "Morwen", .px = 530, .py = 5, .plargeur = 214, .phauteur = 126,
    .lignesLibelles = 15,
    .libelles = kLibelles, .groupes = kGroupes, .entetes = kEntetes, .entrees = kEntrees, .sorties = kSorties,
    .groupeAnalog = GAnalog,
    .photoEsclaveSeule = true,
};

// The whole frame is built from Modele by the shared base.
TFrame_Morwen::TFrame_Morwen(QWidget* parent) : TFramePuissance(parent, Modele) {}
