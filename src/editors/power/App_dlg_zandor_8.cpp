/*
 * Describes the Tessal frame wholly as data: captions, three group boxes, column headers, seven
 * input rows and nine output rows, handed in Modele to the plain power-frame base, which builds
 * and loads everything. The class adds no behaviour of its own, and as it does not derive from the
 * scrolling frame it has no scrolling channels or coupled day/night boxes.
 */
#include "App_dlg_zandor_8.h"

#include "Pl_Catalogue.h"
#include "PowerStageEdit.h"

namespace {

using P = PowerStageEdit;

// Captions by index: 0..8 the outputs, 9..12 the logical inputs and 13..15 the analog inputs, each
// named by a row's .libelle; the analog captions carry a line break, so they take two lines.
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

// Indices into kGroupes, in its order, used by every header and row to name its box.
enum { GEntrees, GAnalog, GSorties };

// No box gives an inner area: the nine output rows, at y = 50 to 290, lie within the outputs box's
// 321-pixel height, and the analog rows, 40 pixels apart, end at y = 120 within 161.
const TDescGroupe kGroupes[] = {
    {.nom = "GroupBoxEntrees", .x = 40, .y = 85, .largeur = 356, .hauteur = 161,
     .titre = TextePse(P::LigneGroupeEntrees), .colonnes = TColonnes::Entrees},
    {.nom = "GroupBoxAnalog", .x = 400, .y = 85, .largeur = 306, .hauteur = 161,
     .titre = TextePse(P::LigneGroupeAnalog), .colonnes = TColonnes::EntreesEtroites},
    {.nom = "GroupBoxSorties", .x = 40, .y = 275, .largeur = 666, .hauteur = 321,
     .titre = TextePse(P::LigneGroupeSorties), .colonnes = TColonnes::Sorties},
};

// Header labels by name, each over one column of its box: function and label for both input boxes,
// all six columns for the outputs.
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

// Every input row is a two-pole pair.
const TDescEntree kEntrees[] = {
    {.groupe = GEntrees, .suffixe = "1", .y = 40, .libelle = 9},
    {.groupe = GEntrees, .suffixe = "2", .y = 70, .libelle = 10},
    {.groupe = GEntrees, .suffixe = "3", .y = 100, .libelle = 11},
    {.groupe = GEntrees, .suffixe = "4", .y = 130, .libelle = 12},
    {.groupe = GAnalog, .suffixe = "1", .y = 40, .libelle = 13},
    {.groupe = GAnalog, .suffixe = "2", .y = 80, .libelle = 14},
    {.groupe = GAnalog, .suffixe = "3", .y = 120, .libelle = 15},
};

// Row N (1..9) lies 30 pixels below the one above, with caption row N-1.
const TDescSortie kSorties[] = {
    {.groupe = GSorties, .suffixe = "1", .y = 50, .libelle = 0},
    {.groupe = GSorties, .suffixe = "2", .y = 80, .libelle = 1},
    {.groupe = GSorties, .suffixe = "3", .y = 110, .libelle = 2},
    {.groupe = GSorties, .suffixe = "4", .y = 140, .libelle = 3},
    {.groupe = GSorties, .suffixe = "5", .y = 170, .libelle = 4, .asser = TAsserSortie::PWM},
    {.groupe = GSorties, .suffixe = "6", .y = 200, .libelle = 5, .asser = TAsserSortie::PWM},
    {.groupe = GSorties, .suffixe = "7", .y = 230, .libelle = 6},
    {.groupe = GSorties, .suffixe = "8", .y = 260, .libelle = 7},
    {.groupe = GSorties, .suffixe = "9", .y = 290, .libelle = 8, .asser = TAsserSortie::CO},
};

} // namespace

// The model name is null and only the type, lignesLibelles and the tables are given, so every
// other field keeps its default.
const TModelePuissance TFrame_Zandor_8::Modele = {
    .type = TypeTessal, .modele = nullptr,
    .lignesLibelles = 31,
    .libelles = kLibelles, .groupes = kGroupes, .entetes = kEntetes, .entrees = kEntrees, .sorties = kSorties,
};

// The base builds the widgets from Modele; nothing follows.
TFrame_Zandor_8::TFrame_Zandor_8(QWidget* parent) : TFramePuissance(parent, Modele) {}
