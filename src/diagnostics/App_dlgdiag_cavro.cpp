/*
 * Describes the Cavro module frame as a table for TFrameDiagPuissance. Modele builds the table
 * once and every frame shares it, and the constructor adds nothing to what the base class lays
 * out. Unlike Brakka, the inputs are split into a logic group and a separate analog group box, the
 * outputs use no coding, and both outputs are drawn as CO.
 */
#include "App_dlgdiag_cavro.h"

const TModeleDiag& TFrameDiag_Cavro::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    // Texts 0 to 7 fill 8 of the 31 slots. The three logic inputs use groupe 0 and the three
    // analog inputs use groupe 1, with rang 0 to 2 in each group. Ent1 and EntAnal1 carry no
    // reperes, so marqueurs holds only the eight names belonging to the other four rows. Both
    // outputs have index -1, whereas Brakka gives each output its own index.
    static const TModeleDiag m{
        .objet = "FrameDiag_Cavro",
        .connecteur = "Cavro_Advanced.bmp",
        .nbTextes = 31,
        .textes = {
            {0, "Sortie Antivol :"}, {1, "Sortie Anti-démarrage :"}, {2, "Entrée 1:"}, {3, "Entrée 2 :"},
            {4, "Entrée 3 :"}, {5, "Tension (Int) :"}, {6, "Temp. (Int) :"}, {7, "Temp. (Ext) :"},
        },
        .codage = false,
        .desc = {.x = 15, .y = 10, .w = 221, .h = 106},
        .entrees = {.x = 15, .y = 130, .w = 366, .h = 121},
        .analog = {.x = 15, .y = 265, .w = 366, .h = 121},
        .sorties = {.x = 415, .y = 130, .w = 481, .h = 101},
        .logo = {745, 25},
        .image = {455, 245, 383, 406},
        .lignesEntrees = {
            {.nom = "Ent1", .groupe = 0, .rang = 0, .source = S::EntLog, .position = 0, .titre = 2,
             .regle = E::Plus, .a = 0},
            {.nom = "Ent2", .groupe = 0, .rang = 1, .source = S::EntLog, .position = 1, .titre = 3,
             .regle = E::Plus, .a = 1, .reperes = "Shp_Show_EntLog2"},
            {.nom = "Ent3", .groupe = 0, .rang = 2, .source = S::EntLog, .position = 2, .titre = 4,
             .regle = E::Moins, .a = 2, .reperes = "Shp_Show_EntLog3"},
            {.nom = "EntAnal1", .groupe = 1, .rang = 0, .source = S::EntAnalog, .position = 0, .titre = 5,
             .regle = E::Volts, .a = 0},
            {.nom = "EntAnal2", .groupe = 1, .rang = 1, .source = S::EntAnalog, .position = 1, .titre = 6,
             .regle = E::Temperature, .a = 1,
             .reperes = "Lbl_ShowP_EntAnalog2 Lbl_ShowM_EntAnalog2 Shp_Show_EntAnalog2"},
            {.nom = "EntAnal3", .groupe = 1, .rang = 2, .source = S::EntAnalog, .position = 2, .titre = 7,
             .regle = E::Temperature, .a = 2,
             .reperes = "Lbl_ShowP_EntAnalog3 Lbl_ShowM_EntAnalog3 Shp_Show_EntAnalog3"},
        },
        .lignesSorties = {
            {.nom = "Pow1", .rang = 0, .position = 0, .titre = 0, .dessin = D::CO, .entree = 0, .index = -1},
            {.nom = "Pow2", .rang = 1, .position = 1, .titre = 1, .dessin = D::CO, .entree = 1, .index = -1},
        },
        .marqueurs = {
            "Shp_Show_EntLog2", "Shp_Show_EntLog3", "Shp_Show_EntAnalog2", "Lbl_ShowP_EntAnalog2",
            "Lbl_ShowM_EntAnalog2", "Shp_Show_EntAnalog3", "Lbl_ShowP_EntAnalog3", "Lbl_ShowM_EntAnalog3",
        },
    };
    return m;
}

// All widgets and their layout come from Modele() through the base constructor.
TFrameDiag_Cavro::TFrameDiag_Cavro(QWidget* parent) : TFrameDiagPuissance(parent, Modele()) {}
