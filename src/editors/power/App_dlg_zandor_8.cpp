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
    {.nom = "GroupBoxEntrees", .x = 40, .y = 85, .largeur = 356, .hauteur = 161,
     .titre = TextePse(P::LigneGroupeEntrees), .colonnes = TColonnes::Entrees},
    {.nom = "GroupBoxAnalog", .x = 400, .y = 85, .largeur = 306, .hauteur = 161,
     .titre = TextePse(P::LigneGroupeAnalog), .colonnes = TColonnes::EntreesEtroites},
    {.nom = "GroupBoxSorties", .x = 40, .y = 275, .largeur = 666, .hauteur = 321,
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

// Every input row is a two-pole pair.
const TDescEntree kEntrees[] = {
    {.groupe = GEntrees, .suffixe = "1", .y = 40, .libelle = 9, .analog = false, .position = 0, .positionPlus = 1},
    {.groupe = GEntrees, .suffixe = "2", .y = 70, .libelle = 10, .analog = false, .position = 2, .positionPlus = 3},
    {.groupe = GEntrees, .suffixe = "3", .y = 100, .libelle = 11, .analog = false, .position = 4, .positionPlus = 5},
    {.groupe = GEntrees, .suffixe = "4", .y = 130, .libelle = 12, .analog = false, .position = 6, .positionPlus = 7},
    {.groupe = GAnalog, .suffixe = "1", .y = 40, .libelle = 13, .analog = true, .position = 0},
    {.groupe = GAnalog, .suffixe = "2", .y = 80, .libelle = 14, .analog = true, .position = 1},
    {.groupe = GAnalog, .suffixe = "3", .y = 120, .libelle = 15, .analog = true, .position = 2},
};

// Row N (1..9) lies 30 pixels below the one above, with caption row N-1.
const TDescSortie kSorties[] = {
    {.groupe = GSorties, .suffixe = "1", .y = 50, .libelle = 0, .position = 0, .genre = 5, .genreEsclave = 5},
    {.groupe = GSorties, .suffixe = "2", .y = 80, .libelle = 1, .position = 1, .genre = 5, .genreEsclave = 5},
    {.groupe = GSorties, .suffixe = "3", .y = 110, .libelle = 2, .position = 2, .genre = 5, .genreEsclave = 5},
    {.groupe = GSorties, .suffixe = "4", .y = 140, .libelle = 3, .position = 3, .genre = 5, .genreEsclave = 5},
    {.groupe = GSorties, .suffixe = "5", .y = 170, .libelle = 4, .position = 4, .genre = 5, .genreEsclave = 5,
     .asser = TAsserSortie::PWM},
    {.groupe = GSorties, .suffixe = "6", .y = 200, .libelle = 5, .position = 5, .genre = 5, .genreEsclave = 5,
     .asser = TAsserSortie::PWM},
    {.groupe = GSorties, .suffixe = "7", .y = 230, .libelle = 6, .position = 6, .genre = 5, .genreEsclave = 5},
    {.groupe = GSorties, .suffixe = "8", .y = 260, .libelle = 7, .position = 7, .genre = 5, .genreEsclave = 5},
    {.groupe = GSorties, .suffixe = "9", .y = 290, .libelle = 8, .position = 8, .genre = 1, .genreEsclave = 1,
     .asser = TAsserSortie::CO},
};

} // namespace

const TModelePuissance TFrame_Zandor_8::Modele = {
    .modele = nullptr,
    .lignesLibelles = 31,
    .libelles = kLibelles, .groupes = kGroupes, .entetes = kEntetes, .entrees = kEntrees, .sorties = kSorties,
    .nuit = TNuit::Aucune, // night mode and Type_HW pass through untouched
};

TFrame_Zandor_8::TFrame_Zandor_8(QWidget* parent) : TFramePuissance(parent, Modele) {}
