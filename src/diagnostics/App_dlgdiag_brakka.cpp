#include "App_dlgdiag_brakka.h"

#include <QLabel>

namespace {

// Adjacent power outputs share a polarity mark.
const char* const kPow1 = "Lbl_ShowP_Pow1 Lbl_ShowM_Pow1_2 Shp_Show_Pow1";
const char* const kPow2 = "Lbl_ShowP_Pow2_3 Lbl_ShowM_Pow1_2 Shp_Show_Pow2";
const char* const kPow3 = "Lbl_ShowP_Pow2_3 Lbl_ShowM_Pow3_4 Shp_Show_Pow3";
const char* const kPow4 = "Lbl_ShowP_Pow4 Lbl_ShowM_Pow3_4 Shp_Show_Pow4";

} // namespace

const TModeleDiag& TFrameDiag_Brakka::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    static const TModeleDiag m{
        "FrameDiag_Brakka", "Brakka_Advanced.bmp", 31,
        {{0, "Sortie 1 (+Bat, 10A):"},
         {1, "Sortie 2 (+Bat, 10A):"},
         {2, "Sortie 3 (+Bat, 10A):"},
         {3, "Sortie 4 (+Bat, 10A):"},
         {4, "Sortie 5 (+Bat, 2A):"},
         {5, "Sortie 6 (+Bat, 2A):"},
         {6, "Sortie 7 (+Bat, 2A):"},
         {7, "Sortie 8 (+Bat, 2A):"},
         {8, "Sortie 9 (+Bat, 2A):"},
         {9, "Sortie 10 (+Bat, 2A):"},
         {10, "Sortie 11 (+Bat, 2A):"},
         {11, "Sortie 12 (+Bat, 2A):"},
         {12, "Sortie 13 (Masse, 50mA):"},
         {13, "Sortie 14 (Masse, 50mA):"},
         {14, "Entrée 1 :"},
         {15, "Tension Int. :"},
         {16, "Alarme BAT. 12V"},
         {17, "12V OK"},
         {18, "Alarme BAT. 24V"},
         {19, "24V OK"},
         {20, "Problème HW"}},
        true, false, {910, 655},
        {5, 35, 221, 106}, {5, 245, 366, 86, 40}, {}, {380, 5, 526, 386, 35}, {},
        {230, 55}, {20, 395, 869, 256},
        {
            {"Ent1", 0, 0, S::EntLog, 0, 14, 0, E::Moins, 0, 0, "Shp_Show_EntLog1"},
            {"Ent2", 0, 1, S::EntAnalog, 0, 15, 0, E::Batterie, 16, 0, nullptr},
        },
        {
            {"Pow1", 0, 0, 0, D::Codage, 0, -1, 0, kPow1},
            {"Pow2", 1, 1, 1, D::Codage, 1, -1, 1, kPow2},
            {"Pow3", 2, 2, 2, D::Codage, 2, -1, 2, kPow3},
            {"Pow4", 3, 3, 3, D::Codage, 3, -1, 3, kPow4},
            {"Pow5", 4, 16, 4, D::CodageModule0, 16, -1, 16, "Lbl_ShowP_Pow5 Lbl_ShowM_Pow5 Shp_Show_Pow5"},
            {"Pow6", 5, 17, 5, D::CodageModule0, 17, -1, 17, "Lbl_ShowP_Pow6 Lbl_ShowM_Pow6 Shp_Show_Pow6"},
            {"Pow7", 6, 18, 6, D::CodageModule0, 18, -1, 18, "Lbl_ShowP_Pow7 Lbl_ShowM_Pow7 Shp_Show_Pow7"},
            {"Pow8", 7, 19, 7, D::CodageModule0, 19, -1, 19, "Lbl_ShowP_Pow8 Lbl_ShowM_Pow8 Shp_Show_Pow8"},
            {"Pow9", 8, 20, 8, D::CodageModule0, 20, -1, 20, "Lbl_ShowP_Pow9 Lbl_ShowM_Pow9 Shp_Show_Pow9"},
            {"Pow10", 9, 21, 9, D::CodageModule0, 21, -1, 21, "Lbl_ShowP_Pow10 Lbl_ShowM_Pow10 Shp_Show_Pow10"},
            {"Pow11", 10, 22, 10, D::CodageModule0, 22, -1, 22, "Lbl_ShowP_Pow11 Lbl_ShowM_Pow11 Shp_Show_Pow11"},
            {"Pow12", 11, 23, 11, D::CodageModule0, 23, -1, 23, "Lbl_ShowP_Pow12 Lbl_ShowM_Pow12 Shp_Show_Pow12"},
            {"Pow13", 12, 24, 12, D::CO, 24, -1, 24, "Shp_Show_CO1"},
            {"Pow14", 13, 25, 13, D::CO, 25, -1, 25, "Shp_Show_CO2"},
        },
        {"Shp_Show_EntLog1", "Shp_Show_Pow1", "Shp_Show_Pow2", "Shp_Show_Pow3", "Shp_Show_Pow4", "Lbl_ShowP_Pow1", "Lbl_ShowM_Pow1_2", "Lbl_ShowP_Pow2_3", "Lbl_ShowM_Pow3_4", "Lbl_ShowP_Pow4", "Shp_Show_Pow5", "Lbl_ShowP_Pow5", "Lbl_ShowM_Pow5", "Shp_Show_Pow6", "Lbl_ShowP_Pow6", "Lbl_ShowM_Pow6", "Shp_Show_Pow7", "Lbl_ShowP_Pow7", "Lbl_ShowM_Pow7", "Shp_Show_Pow8", "Lbl_ShowP_Pow8", "Lbl_ShowM_Pow8", "Shp_Show_Pow9", "Lbl_ShowP_Pow9", "Lbl_ShowM_Pow9", "Shp_Show_Pow10", "Lbl_ShowP_Pow10", "Lbl_ShowM_Pow10", "Shp_Show_Pow11", "Lbl_ShowP_Pow11", "Lbl_ShowM_Pow11", "Shp_Show_Pow12", "Lbl_ShowP_Pow12", "Lbl_ShowM_Pow12", "Shp_Show_CO1", "Shp_Show_CO2"},
    };
    return m;
}

TFrameDiag_Brakka::TFrameDiag_Brakka(QWidget* parent) : TFrameDiagPuissance(parent, Modele())
{
    // On the lamp outputs the pin named "P" is the minus pin and "M" the plus pin.
    for (int n = 5; n <= 12; ++n) {
        if (QLabel* p = Label(QStringLiteral("Lbl_ShowP_Pow%1").arg(n)))
            p->setText(QStringLiteral("-"));
        if (QLabel* m = Label(QStringLiteral("Lbl_ShowM_Pow%1").arg(n)))
            m->setText(QStringLiteral("+"));
    }
}
