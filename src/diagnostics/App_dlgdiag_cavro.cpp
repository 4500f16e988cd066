#include "App_dlgdiag_cavro.h"

const TModeleDiag& TFrameDiag_Cavro::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    static const TModeleDiag m{
        "FrameDiag_Cavro", "Cavro_Advanced.bmp", 31,
        {{0, "Sortie Antivol :"}, {1, "Sortie Anti-démarrage :"}, {2, "Entrée 1:"}, {3, "Entrée 2 :"},
         {4, "Entrée 3 :"}, {5, "Tension (Int) :"}, {6, "Temp. (Int) :"}, {7, "Temp. (Ext) :"}},
        false, false, {910, 655},
        {15, 10, 221, 106}, {15, 130, 366, 121}, {15, 265, 366, 121}, {415, 130, 481, 101}, {},
        {745, 25}, {455, 245, 383, 406},
        {
            {"Ent1", 0, 0, S::EntLog, 0, 2, 0, E::Plus, 0, 0, nullptr},
            {"Ent2", 0, 1, S::EntLog, 1, 3, 0, E::Plus, 1, 0, "Shp_Show_EntLog2"},
            {"Ent3", 0, 2, S::EntLog, 2, 4, 0, E::Moins, 2, 0, "Shp_Show_EntLog3"},
            {"EntAnal1", 1, 0, S::EntAnalog, 0, 5, 0, E::Volts, 0, 0, nullptr},
            {"EntAnal2", 1, 1, S::EntAnalog, 1, 6, 0, E::Temperature, 1, 0,
             "Lbl_ShowP_EntAnalog2 Lbl_ShowM_EntAnalog2 Shp_Show_EntAnalog2"},
            {"EntAnal3", 1, 2, S::EntAnalog, 2, 7, 0, E::Temperature, 2, 0,
             "Lbl_ShowP_EntAnalog3 Lbl_ShowM_EntAnalog3 Shp_Show_EntAnalog3"},
        },
        {
            {"Pow1", 0, 0, 0, D::CO, 0, -1, -1, nullptr},
            {"Pow2", 1, 1, 1, D::CO, 1, -1, -1, nullptr},
        },
        {"Shp_Show_EntLog2", "Shp_Show_EntLog3", "Shp_Show_EntAnalog2", "Lbl_ShowP_EntAnalog2",
         "Lbl_ShowM_EntAnalog2", "Shp_Show_EntAnalog3", "Lbl_ShowP_EntAnalog3", "Lbl_ShowM_EntAnalog3"},
    };
    return m;
}

TFrameDiag_Cavro::TFrameDiag_Cavro(QWidget* parent) : TFrameDiagPuissance(parent, Modele()) {}
