#include "App_dlgdiag_morwen.h"

namespace {

const char* const kEnt1 = "Shp_Show_EntLog1";
const char* const kEnt2 = "Shp_Show_EntLog2";

} // namespace

const TModeleDiag& TFrameDiag_Morwen::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    static const TModeleDiag m{
        "FrameDiag_Morwen", "Morwen_Advanced.bmp", 15,
        {{0, "Sortie 1 (+Bat, 15A) :"}, {1, "Sortie 2 (+Bat, 15A) :"}, {2, "Sortie 3 (+Bat, 15A) :"},
         {3, "Sortie 4 (+Bat, 15A) :"}, {4, "Sortie 5 (+Bat, 15A) :"}, {5, "Sortie 6 (+Bat, 15A) :"},
         {6, "Sortie 7 (Masse, 50mA) :"}, {7, "Sortie 8 (Masse, 50mA) :"}, {8, "Sortie 9 (Masse, 50mA) :"},
         {9, "Entrée 1 :"}, {10, "Entrée 2 :"}, {11, "Tension Int. :"}, {12, "Tension OK"},
         {13, "Alarme Batterie !!"}},
        true, false, {910, 655},
        {5, 25, 221, 106}, {5, 165, 366, 121}, {}, {380, 10, 526, 276}, {},
        {230, 40}, {227, 300, 456, 350},
        {
            {"Ent1", 0, 0, S::EntLog, 0, 9, 0, E::Moins, 0, 0, kEnt1},
            {"Ent2", 0, 1, S::EntLog, 1, 10, 4, E::MoinsPlus, 1, 2, kEnt2},
            {"Ent3", 0, 2, S::EntLog, 3, 11, 0, E::Tension, 3, 12, nullptr},
        },
        {
            {"Pow1", 0, 0, 0, D::Codage, 0, -1, 0, "Lbl_ShowP_Pow1 Lbl_ShowM_Pow1 Shp_Show_Pow1"},
            {"Pow2", 1, 1, 1, D::Codage, 1, -1, 1, "Lbl_ShowP_Pow2 Lbl_ShowM_Pow2 Shp_Show_Pow2"},
            {"Pow3", 2, 2, 2, D::Codage, 2, -1, 2, "Lbl_ShowP_Pow3 Lbl_ShowM_Pow3 Shp_Show_Pow3"},
            {"Pow4", 3, 3, 3, D::Codage, 3, -1, 3, "Lbl_ShowP_Pow4 Lbl_ShowM_Pow4 Shp_Show_Pow4"},
            {"Pow5", 4, 4, 4, D::Codage, 4, -1, 4, "Lbl_ShowP_Pow5 Lbl_ShowM_Pow5 Shp_Show_Pow5"},
            {"Pow6", 5, 5, 5, D::Codage, 5, -1, 5, "Lbl_ShowP_Pow6 Lbl_ShowM_Pow6 Shp_Show_Pow6"},
            {"Pow7", 6, 6, 6, D::CO, 6, -1, 6, "Shp_Show_CO1"},
            {"Pow8", 7, 7, 7, D::CO, 7, -1, 7, "Shp_Show_CO2"},
            {"Pow9", 8, 8, 8, D::CO, 8, -1, 8, "Shp_Show_CO3"},
        },
        {"Shp_Show_Pow1", "Lbl_ShowP_Pow1", "Lbl_ShowM_Pow1", "Shp_Show_Pow2", "Lbl_ShowP_Pow2", "Lbl_ShowM_Pow2",
         "Shp_Show_Pow3", "Lbl_ShowP_Pow3", "Lbl_ShowM_Pow3", "Shp_Show_Pow4", "Lbl_ShowP_Pow4", "Lbl_ShowM_Pow4",
         "Shp_Show_Pow5", "Lbl_ShowP_Pow5", "Lbl_ShowM_Pow5", "Shp_Show_Pow6", "Lbl_ShowP_Pow6", "Lbl_ShowM_Pow6",
         "Shp_Show_CO1", "Shp_Show_CO2", "Shp_Show_CO3", kEnt1, kEnt2},
    };
    return m;
}

TFrameDiag_Morwen::TFrameDiag_Morwen(QWidget* parent) : TFrameDiagPuissance(parent, Modele()) {}
