/*
 * Declares the Halvek table for the power diagnostic frame, built once as a function-local static
 * and handed by reference to the TFrameDiagPuissance base: text rows, the connector picture, the
 * boxes of the description, inputs, analog and outputs groups, the logo and picture places, two
 * logical inputs, one analog input, seven outputs and the marker names.
 */
#include "App_dlgdiag_halvek.h"

const TModeleDiag& TFrameDiag_Halvek::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    // Text rows are listed by number, with row 7 unlisted within the 15 declared. Outputs are
    // listed by rang, but Pow5 to Pow7 take positions 6, 5 and 4; each output's entree and index
    // equal its position. Pow5, drawn as CO, has a single marker, the others a plus label, a minus
    // label and a shape. Ent2 alone has a suffix row, 4. marqueurs gathers every reperes name of
    // the outputs and inputs, 21 in all; the analog input EntAnal1 has none.
    static const TModeleDiag m{
        .objet = "FrameDiag_Halvek",
        .connecteur = "Halvek_Advanced.bmp",
        .nbTextes = 15,
        .textes = {
            {0, "Sortie 1 (+Bat, 12A):"}, {1, "Sortie 2 (+Bat, 12A):"}, {2, "Sortie 3 (+Bat, 12A):"},
            {3, "Sortie 4 (+Bat, filtrée, 10 A) :"}, {4, "Sortie 5 (Masse, 50 mA) :"}, {5, "Entrée 1 :"},
            {6, "Entrée 2 :"}, {8, "Radio Numérique (2A) :"}, {9, "Alimentation PC (3,5A) :"}, {10, "Tension Int. :"},
        },
        .codage = true,
        .desc = {.x = 5, .y = 10, .w = 221, .h = 106},
        .entrees = {.x = 5, .y = 140, .w = 366, .h = 101},
        .analog = {.x = 5, .y = 265, .w = 366, .h = 76, .premiere = 40},
        .sorties = {.x = 380, .y = 110, .w = 526, .h = 231},
        .logo = {755, 15},
        .image = {225, 345, 498, 306},
        .lignesEntrees = {
            {.nom = "Ent1", .groupe = 0, .rang = 0, .source = S::EntLog, .position = 0, .titre = 5,
             .regle = E::Moins, .a = 0, .reperes = "Shp_Show_EntLog1"},
            {.nom = "Ent2", .groupe = 0, .rang = 1, .source = S::EntLog, .position = 1, .titre = 6, .suffixe = 4,
             .regle = E::MoinsPlus, .a = 1, .b = 2, .reperes = "Shp_Show_EntLog2"},
            {.nom = "EntAnal1", .groupe = 1, .rang = 0, .source = S::EntAnalog, .position = 0, .titre = 10,
             .regle = E::Volts, .a = 0},
        },
        .lignesSorties = {
            {.nom = "Pow1", .rang = 0, .position = 0, .titre = 0, .dessin = D::Codage, .entree = 0, .index = 0,
             .reperes = "Lbl_ShowP_Pow1 Lbl_ShowM_Pow1 Shp_Show_Pow1"},
            {.nom = "Pow2", .rang = 1, .position = 1, .titre = 1, .dessin = D::Codage, .entree = 1, .index = 1,
             .reperes = "Lbl_ShowP_Pow2 Lbl_ShowM_Pow2 Shp_Show_Pow2"},
            {.nom = "Pow3", .rang = 2, .position = 2, .titre = 2, .dessin = D::Codage, .entree = 2, .index = 2,
             .reperes = "Lbl_ShowP_Pow3 Lbl_ShowM_Pow3 Shp_Show_Pow3"},
            {.nom = "Pow4", .rang = 3, .position = 3, .titre = 3, .dessin = D::Codage, .entree = 3, .index = 3,
             .reperes = "Lbl_ShowP_Pow4 Lbl_ShowM_Pow4 Shp_Show_Pow4"},
            {.nom = "Pow5", .rang = 4, .position = 6, .titre = 4, .dessin = D::CO, .entree = 6, .index = 6,
             .reperes = "Shp_Show_CO1"},
            {.nom = "Pow6", .rang = 5, .position = 5, .titre = 8, .dessin = D::Codage, .entree = 5, .index = 5,
             .reperes = "Lbl_ShowP_Pow6 Lbl_ShowM_Pow6 Shp_Show_Pow6"},
            {.nom = "Pow7", .rang = 6, .position = 4, .titre = 9, .dessin = D::CodageAdresse92, .entree = 4, .index = 4,
             .reperes = "Lbl_ShowP_Pow7 Lbl_ShowM_Pow7 Shp_Show_Pow7"},
        },
        .marqueurs = {
            "Shp_Show_Pow1", "Lbl_ShowP_Pow1", "Lbl_ShowM_Pow1", "Shp_Show_Pow2", "Lbl_ShowP_Pow2", "Lbl_ShowM_Pow2",
            "Shp_Show_Pow3", "Lbl_ShowP_Pow3", "Lbl_ShowM_Pow3", "Shp_Show_Pow4", "Lbl_ShowP_Pow4", "Lbl_ShowM_Pow4",
            "Shp_Show_Pow6", "Lbl_ShowP_Pow6", "Lbl_ShowM_Pow6", "Shp_Show_Pow7", "Lbl_ShowP_Pow7", "Lbl_ShowM_Pow7",
            "Shp_Show_CO1", "Shp_Show_EntLog1", "Shp_Show_EntLog2",
        },
    };
    return m;
}

// Every Halvek frame is built from the same static table.
TFrameDiag_Halvek::TFrameDiag_Halvek(QWidget* parent) : TFrameDiagPuissance(parent, Modele()) {}
