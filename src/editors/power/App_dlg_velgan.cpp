/*
 * Describes the Velgan frame wholly as data: caption texts, group boxes, column headers, input
 * rows and output rows, all gathered in Modele, from which the shared scrolling-frame base builds
 * and loads the widgets. Rows name their box by the index enum and their caption by its place in
 * kLibelles, so the tables must stay in step with each other. The constructor only adjusts one
 * label the base has built, and the input-mode override adds one step after the base's own
 * handling.
 */
#include "App_dlg_velgan.h"

#include "Pl_Catalogue.h"
#include "PowerStageEdit.h"

namespace {

using P = PowerStageEdit;

// Captions by index: 0..23 are the output rows, 24 the logical input, 25 the lifting box's title,
// 26 the lifting drive row, 27..29 its three inputs and 30 the analog input, 31 entries in all as
// Modele's lignesLibelles says. A row's .libelle is an index here, so inserting a caption shifts
// every later row's.
const char* const kLibelles[] = {
    "Sortie 1 (+Bat, 10A):",   "Sortie 2 (+Bat, 10A):",   "Sortie 3 (+Bat, 10A):",   "Sortie 4 (+Bat, 10A):",
    "Sortie 5 (+Bat, 10A):",   "Sortie 6 (+Bat, 10A):",   "Sortie 7 (+Bat, 10A):",   "Sortie 8 (+Bat, 10A):",
    "Sortie 9 (+Bat, 2A):",    "Sortie 10 (+Bat, 2A):",   "Sortie 11 (+Bat, 2A):",   "Sortie 12 (+Bat, 2A):",
    "Sortie 13 (+Bat, 2A):",   "Sortie 14 (+Bat, 2A):",   "Sortie 15 (+Bat, 2A):",   "Sortie 16 (+Bat, 2A):",
    "Sortie 17 (+Bat, 2A):",   "Sortie 18 (+Bat, 2A):",   "Sortie 19 (+Bat, 2A):",   "Sortie 20 (+Bat, 2A):",
    "Sortie 21 (+Bat, 2A):",   "Sortie 22 (+Bat, 2A):",   "Sortie 23 (Masse, 50mA):", "Sortie 24 (Masse, 50mA):",
    "Entrée 1 (Masse):",
    "Fonctionnalité Spécifique ",
    "Relevage (Progressive, Réversible, 10A) :",
    "Entrée \"Arrêt d'urgence\" :",
    "Entrée \"Capteur Haut\" :",
    "Entrée \"Capteur Bas\" :",
    "Entrée 1\n(Tension interne):",
};

// Indices into kGroupes, in its order; each header, input and output row names its box by one of
// these, so reordering kGroupes without this enum puts rows in the wrong box.
enum { GEntrees, GAnalog, GRelevage, GSorties };

// Only the outputs box gives the .sx to .shauteur fields: its 24 rows run from y = 4 to y = 694,
// far past its 358-pixel height, while the other boxes hold their rows within their own height.
const TDescGroupe kGroupes[] = {
    {.nom = "GroupBoxEntrees", .x = 35, .y = 10, .largeur = 356, .hauteur = 71,
     .titre = TextePse(P::LigneGroupeEntrees), .colonnes = TColonnes::Entrees},
    {.nom = "GroupBoxAnalog", .x = 395, .y = 10, .largeur = 306, .hauteur = 71,
     .titre = TextePse(P::LigneGroupeAnalog), .colonnes = TColonnes::EntreesEtroites},
    {.nom = "GroupBoxRelevage", .x = 35, .y = 120, .largeur = 666, .hauteur = 152,
     .titre = TexteLibelle(25), .colonnes = TColonnes::Sorties},
    {.nom = "GroupBoxSorties", .x = 35, .y = 282, .largeur = 666, .hauteur = 358,
     .titre = TextePse(P::LigneGroupeSorties), .colonnes = TColonnes::Sorties,
     .sx = 5, .sy = 40, .slargeur = 656, .shauteur = 312},
};

// Header labels by name, each over one column of its box; the lifting box has headers for
// function, label and open-circuit only, matching its one output row.
const TDescEntete kEntetes[] = {
    {.groupe = GEntrees, .nom = "LabelFct", .colonne = TColonne::Fonction},
    {.groupe = GEntrees, .nom = "LabelLabel", .colonne = TColonne::Label},
    {.groupe = GAnalog, .nom = "Label1", .colonne = TColonne::Fonction},
    {.groupe = GAnalog, .nom = "Label2", .colonne = TColonne::Label},
    {.groupe = GRelevage, .nom = "LabelFct3", .colonne = TColonne::Fonction},
    {.groupe = GRelevage, .nom = "LabelLabel3", .colonne = TColonne::Label},
    {.groupe = GRelevage, .nom = "LabelChouv2", .colonne = TColonne::Chouv},
    {.groupe = GSorties, .nom = "LabelFct2", .colonne = TColonne::Fonction},
    {.groupe = GSorties, .nom = "LabelLabel2", .colonne = TColonne::Label},
    {.groupe = GSorties, .nom = "LabelClignot", .colonne = TColonne::Clignot},
    {.groupe = GSorties, .nom = "LabelVeille", .colonne = TColonne::Veille},
    {.groupe = GSorties, .nom = "LabelChouv", .colonne = TColonne::Chouv},
    {.groupe = GSorties, .nom = "LabelJN", .colonne = TColonne::JN},
};

// Loaded in this order: input 0, analog 0, then the lifting drive's three inputs.
const TDescEntree kEntrees[] = {
    {.groupe = GEntrees, .suffixe = "1", .y = 40, .libelle = 24},
    {.groupe = GAnalog, .suffixe = "1", .y = 40, .libelle = 30},
    {.groupe = GRelevage, .suffixe = "Aru", .y = 66, .libelle = 27},
    {.groupe = GRelevage, .suffixe = "CaptHaut", .y = 94, .libelle = 28},
    {.groupe = GRelevage, .suffixe = "CaptBas", .y = 122, .libelle = 29},
};

// Row N (1..24) lies 30 pixels below the one above, with caption row N-1; the lamp rows
// give PowerStageEdit output number 0 on the main module, and the day/night boxes of the
// 2 A lamp rows go together while those rows are in use. The last row is the lifting
// drive: outputs 14 (up) and 15 (down), commanded only, with only its open-circuit box;
// PowerStageEdit is told 255.
const TDescSortie kSorties[] = {
    {.groupe = GSorties, .suffixe = "1", .y = 4, .libelle = 0},
    {.groupe = GSorties, .suffixe = "2", .y = 34, .libelle = 1},
    {.groupe = GSorties, .suffixe = "3", .y = 64, .libelle = 2},
    {.groupe = GSorties, .suffixe = "4", .y = 94, .libelle = 3},
    {.groupe = GSorties, .suffixe = "5", .y = 124, .libelle = 4},
    {.groupe = GSorties, .suffixe = "6", .y = 154, .libelle = 5},
    {.groupe = GSorties, .suffixe = "7", .y = 184, .libelle = 6},
    {.groupe = GSorties, .suffixe = "8", .y = 214, .libelle = 7},
    {.groupe = GSorties, .suffixe = "9", .y = 244, .libelle = 8, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "10", .y = 274, .libelle = 9, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "11", .y = 304, .libelle = 10, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "12", .y = 334, .libelle = 11, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "13", .y = 364, .libelle = 12, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "14", .y = 394, .libelle = 13, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "15", .y = 424, .libelle = 14, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "16", .y = 454, .libelle = 15, .numPseMaitre = 0},
    {.groupe = GSorties, .suffixe = "17", .y = 484, .libelle = 16},
    {.groupe = GSorties, .suffixe = "18", .y = 514, .libelle = 17},
    {.groupe = GSorties, .suffixe = "19", .y = 544, .libelle = 18},
    {.groupe = GSorties, .suffixe = "20", .y = 574, .libelle = 19},
    {.groupe = GSorties, .suffixe = "21", .y = 604, .libelle = 20},
    {.groupe = GSorties, .suffixe = "22", .y = 634, .libelle = 21},
    {.groupe = GSorties, .suffixe = "23", .y = 664, .libelle = 22, .asser = TAsserSortie::CO},
    {.groupe = GSorties, .suffixe = "24", .y = 694, .libelle = 23, .asser = TAsserSortie::CO},
    {.groupe = GRelevage, .suffixe = "Rev", .y = 38, .libelle = 26, .numPseMaitre = 255, .numPseEsclave = 255},
};

} // namespace

// lignesLibelles matches the 31 entries of kLibelles, and groupeAnalog tells the base which box
// holds the analog input.
const TModelePuissance TFrameVelgan::Modele = {
    .type = TypeVelgan, .modele = "Velgan", .px = 410, .py = 5, .plargeur = 141, .phauteur = 111,
    .lignesLibelles = 31,
    .libelles = kLibelles, .groupes = kGroupes, .entetes = kEntetes, .entrees = kEntrees, .sorties = kSorties,
    .groupeAnalog = GAnalog,
    .photoEsclaveSeule = true,
    .sortiesAuChargement = true, // kinds depend on the module number
};

// The base builds every widget from Modele before this body runs, so the caption label of the
// lifting row can be found here; when no child has that name findChild gives null and the label
// stays as built.
TFrameVelgan::TFrameVelgan(QWidget* parent)
    : TFramePuissanceDefil(parent, Modele)
{
    // The lifting caption is longer than a row's label: it takes two lines.
    if (auto* l = findChild<QLabel*>(QStringLiteral("TextPowRev")))
        l->setWordWrap(true);
}

void TFrameVelgan::ChangeModeEntree(int ligne)
{
    // The base handling runs first, so the row's rule tested below is the one now chosen.
    TFramePuissanceDefil::ChangeModeEntree(ligne);
    // Only a logical input's mode change refreshes the link to the scrolling channels; an analog
    // row's change leaves it as it is.
    if (!Entrees()[ligne].regle->analog)
        MajLienDefilement();
}
