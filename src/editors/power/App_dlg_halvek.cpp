/*
 * Describes the Halvek module to the shared power frame with constant tables only: captions, group
 * boxes, column headers, input rows and output rows. These are gathered in TFrameHalvek::Modele
 * and handed to TFramePuissance. Each row names its group by an index of the enum and its caption
 * by an index into kLibelles, so both tables must keep their order.
 */
#include "App_dlg_halvek.h"

#include "Pl_Catalogue.h"
#include "PowerStageEdit.h"

namespace {

using P = PowerStageEdit;

// Indexed by each row's libelle and by TexteLibelle(7) for the special group title, entries 0 to
// 10; inserting one shifts every later index.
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

// Indices into kGroupes, so the two must keep the same order.
enum { GEntrees, GAnalog, GSorties, GSpeciales };

// The special group takes its title from caption 7, while the other three take theirs from
// PowerStageEdit lines.
const TDescGroupe kGroupes[] = {
    {.nom = "GroupBoxEntrees", .x = 35, .y = 65, .largeur = 356, .hauteur = 106,
     .titre = TextePse(P::LigneGroupeEntrees), .colonnes = TColonnes::Entrees},
    {.nom = "GroupBoxAnalog", .x = 395, .y = 65, .largeur = 306, .hauteur = 106,
     .titre = TextePse(P::LigneGroupeAnalog), .colonnes = TColonnes::EntreesEtroites},
    {.nom = "GroupBoxSorties", .x = 35, .y = 195, .largeur = 666, .hauteur = 211,
     .titre = TextePse(P::LigneGroupeSorties), .colonnes = TColonnes::Sorties},
    {.nom = "GroupBoxPowSpe", .x = 55, .y = 435, .largeur = 591, .hauteur = 121,
     .titre = TexteLibelle(7), .colonnes = TColonnes::SortiesLarges},
};

// The special group has only function, label and standby headers, matching the three settings its
// rows carry.
const TDescEntete kEntetes[] = {
    {.groupe = GEntrees, .nom = "LabelFct", .colonne = TColonne::Fonction},
    {.groupe = GEntrees, .nom = "LabelLabel", .colonne = TColonne::Label},
    {.groupe = GAnalog, .nom = "Label1", .colonne = TColonne::Fonction},
    {.groupe = GAnalog, .nom = "Label2", .colonne = TColonne::Label},
    {.groupe = GSorties, .nom = "LabelFct2", .colonne = TColonne::Fonction},
    {.groupe = GSorties, .nom = "LabelLabel2", .colonne = TColonne::Label},
    {.groupe = GSorties, .nom = "LabelClignot", .colonne = TColonne::Clignot},
    {.groupe = GSorties, .nom = "LabelVeille", .colonne = TColonne::Veille},
    {.groupe = GSorties, .nom = "LabelChouv", .colonne = TColonne::Chouv},
    {.groupe = GSorties, .nom = "LabelJN", .colonne = TColonne::JN},
    {.groupe = GSpeciales, .nom = "LabelFct3", .colonne = TColonne::Fonction},
    {.groupe = GSpeciales, .nom = "LabelLabel3", .colonne = TColonne::Label},
    {.groupe = GSpeciales, .nom = "LabelVeille2", .colonne = TColonne::Veille},
};

// Two logical inputs 30 px apart, and the analog input with caption 10.
const TDescEntree kEntrees[] = {
    {.groupe = GEntrees, .suffixe = "1", .y = 40, .libelle = 5},
    {.groupe = GEntrees, .suffixe = "2", .y = 70, .libelle = 6},
    {.groupe = GAnalog, .suffixe = "1", .y = 40, .libelle = 10},
};

// In load order: the ordinary rows, then the PC row, then the radio row. A special supply
// row has mode, alias and standby only; its save clears the flashing and the other flags.
const TDescSortie kSorties[] = {
    {.groupe = GSorties, .suffixe = "1", .y = 50, .libelle = 0},
    {.groupe = GSorties, .suffixe = "2", .y = 80, .libelle = 1},
    {.groupe = GSorties, .suffixe = "3", .y = 110, .libelle = 2},
    {.groupe = GSorties, .suffixe = "4", .y = 140, .libelle = 3},
    {.groupe = GSorties, .suffixe = "5", .y = 170, .libelle = 4, .asser = TAsserSortie::CO},
    {.groupe = GSpeciales, .suffixe = "PC", .y = 80, .libelle = 9, .noms = TNoms::Court},
    {.groupe = GSpeciales, .suffixe = "RN", .y = 50, .libelle = 8, .noms = TNoms::Court},
};

} // namespace

// There is no picture: modele is null and no picture geometry is given.
const TModelePuissance TFrameHalvek::Modele = {
    .type = TypeHalvek, .modele = nullptr,
    .lignesLibelles = 15,
    .libelles = kLibelles, .groupes = kGroupes, .entetes = kEntetes, .entrees = kEntrees, .sorties = kSorties,
    .groupeAnalog = -1, // the analog row shows on every module
};

// The whole frame is built from Modele by the shared base.
TFrameHalvek::TFrameHalvek(QWidget* parent) : TFramePuissance(parent, Modele) {}
