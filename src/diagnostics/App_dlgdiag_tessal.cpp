#include "App_dlgdiag_tessal.h"

const TModeleDiag& TFrameDiag_Zandor8::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    static const TModeleDiag m{
        "FrameDiag_Zandor8", "Zandor8_Advanced.bmp", 31,
        {{0, "Sortie 1 (+Bat, 15A):"},
         {1, "Sortie 2 (+Bat, 15A):"},
         {2, "Sortie 3 (+Bat, 15A):"},
         {3, "Sortie 4 (+Bat, 15A):"},
         {4, "Sortie 5 (+Bat/-Bat, 15A):"},
         {5, "Sortie 6 (+Bat, 15A):"},
         {6, "Sortie 7 (+Bat, 15A):"},
         {7, "Sortie 8 (+Bat, 15A):"},
         {8, "Sortie 9 (+Bat/Masse, 50mA):"},
         {9, "Entrée 1:"},
         {10, "Entrée 2:"},
         {11, "Entrée 3:"},
         {12, "Entrée 4:"},
         {13, "Tension (Int) :"},
         {14, "Tension (Ext) :"},
         {15, "Température :"}},
        true, false, {910, 654},
        {5, 10, 221, 106}, {5, 130, 366, 146}, {5, 290, 366, 121}, {380, 85, 526, 326}, {},
        {760, 5}, {264, 415, 382, 236},
        {
            {"Ent1", 0, 0, S::EntLog, 0, 9, 4, E::MoinsPlus, 0, 1, "Shp_Show_EntLog1"},
            {"Ent2", 0, 1, S::EntLog, 2, 10, 4, E::MoinsPlus, 2, 3, "Shp_Show_EntLog2"},
            {"Ent3", 0, 2, S::EntLog, 4, 11, 4, E::MoinsPlus, 4, 5, "Shp_Show_EntLog3"},
            {"Ent4", 0, 3, S::EntLog, 6, 12, 4, E::MoinsPlus, 6, 7, "Shp_Show_EntLog4"},
            {"EntAnal1", 1, 0, S::EntAnalog, 0, 13, 0, E::Volts, 0, 0, nullptr},
            // The analog markers follow the connector: the external voltage is its pin 1.
            {"EntAnal2", 1, 1, S::EntAnalog, 1, 14, 0, E::Volts, 1, 0,
             "Lbl_ShowP_EntAnalog1 Lbl_ShowM_EntAnalog1 Shp_Show_EntAnalog1"},
            {"EntAnal3", 1, 2, S::EntAnalog, 2, 15, 0, E::Temperature, 2, 0,
             "Lbl_ShowP_EntAnalog2 Lbl_ShowM_EntAnalog2 Shp_Show_EntAnalog2 Shp_Show_EntAnalog2_2"},
        },
        {
            {"Pow1", 0, 0, 0, D::Codage, 0, -1, 0, "Lbl_ShowP_Pow1 Lbl_ShowM_Pow1 Shp_Show_Pow1"},
            {"Pow2", 1, 1, 1, D::Codage, 1, -1, 1, "Lbl_ShowP_Pow2 Lbl_ShowM_Pow2 Shp_Show_Pow2"},
            {"Pow3", 2, 2, 2, D::Codage, 2, -1, 2, "Lbl_ShowP_Pow3 Lbl_ShowM_Pow3 Shp_Show_Pow3"},
            {"Pow4", 3, 3, 3, D::Codage, 3, -1, 3, "Lbl_ShowP_Pow4 Lbl_ShowM_Pow4 Shp_Show_Pow4"},
            {"Pow5", 4, 4, 4, D::Rev, 4, 9, 4, "Lbl_ShowP_Pow5 Lbl_ShowM_Pow5 Shp_Show_Pow5"},
            {"Pow6", 6, 5, 5, D::Codage, 5, -1, 5, "Lbl_ShowP_Pow6 Lbl_ShowM_Pow6 Shp_Show_Pow6"},
            {"Pow7", 7, 6, 6, D::Codage, 6, -1, 6, "Lbl_ShowP_Pow7 Lbl_ShowM_Pow7 Shp_Show_Pow7"},
            {"Pow8", 8, 7, 7, D::Codage, 7, -1, 7, "Lbl_ShowP_Pow8 Lbl_ShowM_Pow8 Shp_Show_Pow8"},
            {"Pow9", 9, 8, 8, D::CORev, 8, 11, 8, "Shp_Show_CO1"},
        },
        {"Shp_Show_Pow1", "Lbl_ShowP_Pow1", "Lbl_ShowM_Pow1", "Shp_Show_Pow2", "Lbl_ShowP_Pow2", "Lbl_ShowM_Pow2", "Shp_Show_Pow3", "Lbl_ShowP_Pow3", "Lbl_ShowM_Pow3", "Shp_Show_Pow4", "Lbl_ShowP_Pow4", "Lbl_ShowM_Pow4", "Shp_Show_Pow5", "Lbl_ShowP_Pow5", "Lbl_ShowM_Pow5", "Shp_Show_Pow6", "Lbl_ShowP_Pow6", "Lbl_ShowM_Pow6", "Shp_Show_Pow7", "Lbl_ShowP_Pow7", "Lbl_ShowM_Pow7", "Shp_Show_Pow8", "Lbl_ShowP_Pow8", "Lbl_ShowM_Pow8", "Shp_Show_CO1", "Shp_Show_EntLog1", "Shp_Show_EntLog2", "Shp_Show_EntLog3", "Shp_Show_EntLog4", "Shp_Show_EntAnalog1", "Lbl_ShowP_EntAnalog1", "Lbl_ShowM_EntAnalog1", "Shp_Show_EntAnalog2", "Shp_Show_EntAnalog2_2", "Lbl_ShowP_EntAnalog2", "Lbl_ShowM_EntAnalog2"},
    };
    return m;
}

TFrameDiag_Zandor8::TFrameDiag_Zandor8(QWidget* parent) : TFrameDiagPuissance(parent, Modele()) {}
