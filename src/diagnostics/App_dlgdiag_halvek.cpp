#include "App_dlgdiag_halvek.h"

const TModeleDiag& TFrameDiag_Halvek::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    static const TModeleDiag m{
        "FrameDiag_Halvek", "Halvek_Advanced.bmp", 15,
        {{0, "Sortie 1 (+Bat, 12A):"}, {1, "Sortie 2 (+Bat, 12A):"}, {2, "Sortie 3 (+Bat, 12A):"},
         {3, "Sortie 4 (+Bat, filtrée, 10 A) :"}, {4, "Sortie 5 (Masse, 50 mA) :"}, {5, "Entrée 1 :"},
         {6, "Entrée 2 :"}, {8, "Radio Numérique (2A) :"}, {9, "Alimentation PC (3,5A) :"}, {10, "Tension Int. :"}},
        true, false, {910, 655},
        {5, 10, 221, 106}, {5, 140, 366, 101}, {5, 265, 366, 76, 40}, {380, 110, 526, 231}, {},
        {755, 15}, {225, 345, 498, 306},
        {
            {"Ent1", 0, 0, S::EntLog, 0, 5, 0, E::Moins, 0, 0, "Shp_Show_EntLog1"},
            {"Ent2", 0, 1, S::EntLog, 1, 6, 4, E::MoinsPlus, 1, 2, "Shp_Show_EntLog2"},
            {"EntAnal1", 1, 0, S::EntAnalog, 0, 10, 0, E::Volts, 0, 0, nullptr},
        },
        {
            {"Pow1", 0, 0, 0, D::Codage, 0, -1, 0, "Lbl_ShowP_Pow1 Lbl_ShowM_Pow1 Shp_Show_Pow1"},
            {"Pow2", 1, 1, 1, D::Codage, 1, -1, 1, "Lbl_ShowP_Pow2 Lbl_ShowM_Pow2 Shp_Show_Pow2"},
            {"Pow3", 2, 2, 2, D::Codage, 2, -1, 2, "Lbl_ShowP_Pow3 Lbl_ShowM_Pow3 Shp_Show_Pow3"},
            {"Pow4", 3, 3, 3, D::Codage, 3, -1, 3, "Lbl_ShowP_Pow4 Lbl_ShowM_Pow4 Shp_Show_Pow4"},
            {"Pow5", 4, 6, 4, D::CO, 6, -1, 6, "Shp_Show_CO1"},
            {"Pow6", 5, 5, 8, D::Codage, 5, -1, 5, "Lbl_ShowP_Pow6 Lbl_ShowM_Pow6 Shp_Show_Pow6"},
            {"Pow7", 6, 4, 9, D::CodageAdresse92, 4, -1, 4, "Lbl_ShowP_Pow7 Lbl_ShowM_Pow7 Shp_Show_Pow7"},
        },
        {"Shp_Show_Pow1", "Lbl_ShowP_Pow1", "Lbl_ShowM_Pow1", "Shp_Show_Pow2", "Lbl_ShowP_Pow2", "Lbl_ShowM_Pow2",
         "Shp_Show_Pow3", "Lbl_ShowP_Pow3", "Lbl_ShowM_Pow3", "Shp_Show_Pow4", "Lbl_ShowP_Pow4", "Lbl_ShowM_Pow4",
         "Shp_Show_Pow6", "Lbl_ShowP_Pow6", "Lbl_ShowM_Pow6", "Shp_Show_Pow7", "Lbl_ShowP_Pow7", "Lbl_ShowM_Pow7",
         "Shp_Show_CO1", "Shp_Show_EntLog1", "Shp_Show_EntLog2"},
    };
    return m;
}

TFrameDiag_Halvek::TFrameDiag_Halvek(QWidget* parent) : TFrameDiagPuissance(parent, Modele()) {}
