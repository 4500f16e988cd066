/*
 * Describes the Morwen power frame as one static model table; the constructor only hands it to
 * TFrameDiagPuissance, which builds every widget from it and reads it again on each display
 * update. The table gives the texts by index, the group rectangles, the connector picture, one row
 * per input and output, and the names of the markers laid over the picture. Rows point at texts by
 * index, and each output row's index is the output that its forcing button acts on.
 */
#include "App_dlgdiag_morwen.h"

namespace {

// Named once so that an input row's locate list and the marker list use the same name: the marker
// widget is created under the name from marqueurs, and the locate button finds it again by the
// name from reperes.
const char* const kEnt1 = "Shp_Show_EntLog1";
const char* const kEnt2 = "Shp_Show_EntLog2";

} // namespace

// The table is a function-local static, built on the first call and shared by every frame of this
// type.
const TModeleDiag& TFrameDiag_Morwen::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    // Ent2 uses MoinsPlus with a = 1 and b = 2: state 1 on gives 2, state 2 on gives 1, so both on
    // draw code 3. Ent3 uses the Tension rule: state 3 on shows text 12 ("Tension OK"), and off
    // shows text 13. The six Codage outputs read the fault flags of entries 0 to 5. The three CO
    // outputs read flag 1 of entries 6 to 8.
    static const TModeleDiag m{
        .objet = "FrameDiag_Morwen",
        .connecteur = "Morwen_Advanced.bmp",
        .nbTextes = 15,
        .textes = {
            {0, "Sortie 1 (+Bat, 15A) :"}, {1, "Sortie 2 (+Bat, 15A) :"}, {2, "Sortie 3 (+Bat, 15A) :"},
            {3, "Sortie 4 (+Bat, 15A) :"}, {4, "Sortie 5 (+Bat, 15A) :"}, {5, "Sortie 6 (+Bat, 15A) :"},
            {6, "Sortie 7 (Masse, 50mA) :"}, {7, "Sortie 8 (Masse, 50mA) :"}, {8, "Sortie 9 (Masse, 50mA) :"},
            {9, "Entrée 1 :"}, {10, "Entrée 2 :"}, {11, "Tension Int. :"}, {12, "Tension OK"},
            {13, "Alarme Batterie !!"},
        },
        .codage = true,
        .desc = {.x = 5, .y = 25, .w = 221, .h = 106},
        .entrees = {.x = 5, .y = 165, .w = 366, .h = 121},
        .sorties = {.x = 380, .y = 10, .w = 526, .h = 276},
        .logo = {230, 40},
        .image = {227, 300, 456, 350},
        .lignesEntrees = {
            {.nom = "Ent1", .groupe = 0, .rang = 0, .source = S::EntLog, .position = 0, .titre = 9,
             .regle = E::Moins, .a = 0, .reperes = kEnt1},
            {.nom = "Ent2", .groupe = 0, .rang = 1, .source = S::EntLog, .position = 1, .titre = 10, .suffixe = 4,
             .regle = E::MoinsPlus, .a = 1, .b = 2, .reperes = kEnt2},
            {.nom = "Ent3", .groupe = 0, .rang = 2, .source = S::EntLog, .position = 3, .titre = 11,
             .regle = E::Tension, .a = 3, .b = 12},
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
            {.nom = "Pow5", .rang = 4, .position = 4, .titre = 4, .dessin = D::Codage, .entree = 4, .index = 4,
             .reperes = "Lbl_ShowP_Pow5 Lbl_ShowM_Pow5 Shp_Show_Pow5"},
            {.nom = "Pow6", .rang = 5, .position = 5, .titre = 5, .dessin = D::Codage, .entree = 5, .index = 5,
             .reperes = "Lbl_ShowP_Pow6 Lbl_ShowM_Pow6 Shp_Show_Pow6"},
            {.nom = "Pow7", .rang = 6, .position = 6, .titre = 6, .dessin = D::CO, .entree = 6, .index = 6,
             .reperes = "Shp_Show_CO1"},
            {.nom = "Pow8", .rang = 7, .position = 7, .titre = 7, .dessin = D::CO, .entree = 7, .index = 7,
             .reperes = "Shp_Show_CO2"},
            {.nom = "Pow9", .rang = 8, .position = 8, .titre = 8, .dessin = D::CO, .entree = 8, .index = 8,
             .reperes = "Shp_Show_CO3"},
        },
        .marqueurs = {
            "Shp_Show_Pow1", "Lbl_ShowP_Pow1", "Lbl_ShowM_Pow1", "Shp_Show_Pow2", "Lbl_ShowP_Pow2", "Lbl_ShowM_Pow2",
            "Shp_Show_Pow3", "Lbl_ShowP_Pow3", "Lbl_ShowM_Pow3", "Shp_Show_Pow4", "Lbl_ShowP_Pow4", "Lbl_ShowM_Pow4",
            "Shp_Show_Pow5", "Lbl_ShowP_Pow5", "Lbl_ShowM_Pow5", "Shp_Show_Pow6", "Lbl_ShowP_Pow6", "Lbl_ShowM_Pow6",
            "Shp_Show_CO1", "Shp_Show_CO2", "Shp_Show_CO3", kEnt1, kEnt2,
        },
    };
    return m;
}

// The base constructor builds all the widgets from the table, so this class needs no body.
TFrameDiag_Morwen::TFrameDiag_Morwen(QWidget* parent) : TFrameDiagPuissance(parent, Modele()) {}
