/*
 * Describes the Brakka module frame as a data table read by TFrameDiagPuissance: text titles,
 * group box rectangles, input and output rows, and the names of the marker widgets. Modele builds
 * the table once, as a function-local static, and every frame shares it. The base constructor lays
 * out the frame from the table, and the Brakka constructor then changes the polarity signs on the
 * lamp outputs. Each reperes string is a space-separated list of the widget object names tied to
 * one row, and marqueurs lists each of those names once.
 */
#include "App_dlgdiag_brakka.h"

#include <QLabel>

namespace {

// Adjacent power outputs share a polarity mark.
const char* const kPow1 = "Lbl_ShowP_Pow1 Lbl_ShowM_Pow1_2 Shp_Show_Pow1";
// Pow2 uses Lbl_ShowM_Pow1_2 together with Pow1, and Lbl_ShowP_Pow2_3 together with Pow3. In the
// same way, Pow3 and Pow4 share Lbl_ShowM_Pow3_4. Each shared label therefore appears in two rows
// but only once in marqueurs.
const char* const kPow2 = "Lbl_ShowP_Pow2_3 Lbl_ShowM_Pow1_2 Shp_Show_Pow2";
const char* const kPow3 = "Lbl_ShowP_Pow2_3 Lbl_ShowM_Pow3_4 Shp_Show_Pow3";
const char* const kPow4 = "Lbl_ShowP_Pow4 Lbl_ShowM_Pow3_4 Shp_Show_Pow4";

} // namespace

const TModeleDiag& TFrameDiag_Brakka::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    // Only slots 0 to 20 of the 31 text slots carry text: 0 to 13 title the outputs, 14 and 15
    // title the two input rows, and 16 to 20 label the battery band and the hardware fault. The
    // output rows keep rang 0 to 13 in display order. Their position, entree and index run 0 to 3
    // for the four power outputs, then jump to 16 to 25, so 4 to 15 are not used. The lamp outputs
    // Pow5 to Pow12 are drawn with CodageModule0, and the 50 mA outputs Pow13 and Pow14 with CO,
    // each having a single marker.
    static const TModeleDiag m{
        .objet = "FrameDiag_Brakka",
        .connecteur = "Brakka_Advanced.bmp",
        .nbTextes = 31,
        .textes = {
            {0, "Sortie 1 (+Bat, 10A):"}, {1, "Sortie 2 (+Bat, 10A):"}, {2, "Sortie 3 (+Bat, 10A):"},
            {3, "Sortie 4 (+Bat, 10A):"}, {4, "Sortie 5 (+Bat, 2A):"}, {5, "Sortie 6 (+Bat, 2A):"},
            {6, "Sortie 7 (+Bat, 2A):"}, {7, "Sortie 8 (+Bat, 2A):"}, {8, "Sortie 9 (+Bat, 2A):"},
            {9, "Sortie 10 (+Bat, 2A):"}, {10, "Sortie 11 (+Bat, 2A):"}, {11, "Sortie 12 (+Bat, 2A):"},
            {12, "Sortie 13 (Masse, 50mA):"}, {13, "Sortie 14 (Masse, 50mA):"}, {14, "Entrée 1 :"},
            {15, "Tension Int. :"}, {16, "Alarme BAT. 12V"}, {17, "12V OK"}, {18, "Alarme BAT. 24V"}, {19, "24V OK"},
            {20, "Problème HW"},
        },
        .codage = true,
        .desc = {.x = 5, .y = 35, .w = 221, .h = 106},
        .entrees = {.x = 5, .y = 245, .w = 366, .h = 86, .premiere = 40},
        .sorties = {.x = 380, .y = 5, .w = 526, .h = 386, .premiere = 35},
        .logo = {230, 55},
        .image = {20, 395, 869, 256},
        .lignesEntrees = {
            {.nom = "Ent1", .groupe = 0, .rang = 0, .source = S::EntLog, .position = 0, .titre = 14,
             .regle = E::Moins, .a = 0, .reperes = "Shp_Show_EntLog1"},
            {.nom = "Ent2", .groupe = 0, .rang = 1, .source = S::EntAnalog, .position = 0, .titre = 15,
             .regle = E::Batterie, .a = 16},
        },
        .lignesSorties = {
            {.nom = "Pow1", .rang = 0, .position = 0, .titre = 0, .dessin = D::Codage,
             .entree = 0, .index = 0, .reperes = kPow1},
            {.nom = "Pow2", .rang = 1, .position = 1, .titre = 1, .dessin = D::Codage,
             .entree = 1, .index = 1, .reperes = kPow2},
            {.nom = "Pow3", .rang = 2, .position = 2, .titre = 2, .dessin = D::Codage,
             .entree = 2, .index = 2, .reperes = kPow3},
            {.nom = "Pow4", .rang = 3, .position = 3, .titre = 3, .dessin = D::Codage,
             .entree = 3, .index = 3, .reperes = kPow4},
            {.nom = "Pow5", .rang = 4, .position = 16, .titre = 4, .dessin = D::CodageModule0,
             .entree = 16, .index = 16, .reperes = "Lbl_ShowP_Pow5 Lbl_ShowM_Pow5 Shp_Show_Pow5"},
            {.nom = "Pow6", .rang = 5, .position = 17, .titre = 5, .dessin = D::CodageModule0,
             .entree = 17, .index = 17, .reperes = "Lbl_ShowP_Pow6 Lbl_ShowM_Pow6 Shp_Show_Pow6"},
            {.nom = "Pow7", .rang = 6, .position = 18, .titre = 6, .dessin = D::CodageModule0,
             .entree = 18, .index = 18, .reperes = "Lbl_ShowP_Pow7 Lbl_ShowM_Pow7 Shp_Show_Pow7"},
            {.nom = "Pow8", .rang = 7, .position = 19, .titre = 7, .dessin = D::CodageModule0,
             .entree = 19, .index = 19, .reperes = "Lbl_ShowP_Pow8 Lbl_ShowM_Pow8 Shp_Show_Pow8"},
            {.nom = "Pow9", .rang = 8, .position = 20, .titre = 8, .dessin = D::CodageModule0,
             .entree = 20, .index = 20, .reperes = "Lbl_ShowP_Pow9 Lbl_ShowM_Pow9 Shp_Show_Pow9"},
            {.nom = "Pow10", .rang = 9, .position = 21, .titre = 9, .dessin = D::CodageModule0,
             .entree = 21, .index = 21, .reperes = "Lbl_ShowP_Pow10 Lbl_ShowM_Pow10 Shp_Show_Pow10"},
            {.nom = "Pow11", .rang = 10, .position = 22, .titre = 10, .dessin = D::CodageModule0,
             .entree = 22, .index = 22, .reperes = "Lbl_ShowP_Pow11 Lbl_ShowM_Pow11 Shp_Show_Pow11"},
            {.nom = "Pow12", .rang = 11, .position = 23, .titre = 11, .dessin = D::CodageModule0,
             .entree = 23, .index = 23, .reperes = "Lbl_ShowP_Pow12 Lbl_ShowM_Pow12 Shp_Show_Pow12"},
            {.nom = "Pow13", .rang = 12, .position = 24, .titre = 12, .dessin = D::CO,
             .entree = 24, .index = 24, .reperes = "Shp_Show_CO1"},
            {.nom = "Pow14", .rang = 13, .position = 25, .titre = 13, .dessin = D::CO,
             .entree = 25, .index = 25, .reperes = "Shp_Show_CO2"},
        },
        .marqueurs = {
            "Shp_Show_EntLog1", "Shp_Show_Pow1", "Shp_Show_Pow2", "Shp_Show_Pow3", "Shp_Show_Pow4", "Lbl_ShowP_Pow1",
            "Lbl_ShowM_Pow1_2", "Lbl_ShowP_Pow2_3", "Lbl_ShowM_Pow3_4", "Lbl_ShowP_Pow4", "Shp_Show_Pow5",
            "Lbl_ShowP_Pow5", "Lbl_ShowM_Pow5", "Shp_Show_Pow6", "Lbl_ShowP_Pow6", "Lbl_ShowM_Pow6", "Shp_Show_Pow7",
            "Lbl_ShowP_Pow7", "Lbl_ShowM_Pow7", "Shp_Show_Pow8", "Lbl_ShowP_Pow8", "Lbl_ShowM_Pow8", "Shp_Show_Pow9",
            "Lbl_ShowP_Pow9", "Lbl_ShowM_Pow9", "Shp_Show_Pow10", "Lbl_ShowP_Pow10", "Lbl_ShowM_Pow10",
            "Shp_Show_Pow11", "Lbl_ShowP_Pow11", "Lbl_ShowM_Pow11", "Shp_Show_Pow12", "Lbl_ShowP_Pow12",
            "Lbl_ShowM_Pow12", "Shp_Show_CO1", "Shp_Show_CO2",
        },
    };
    // The same object is returned at every call, so the frame and any other caller read one shared
    // table.
    return m;
}

// Modele() is handed to the base class, which is fully constructed before this body runs. The P
// and M labels looked up below are therefore already in place.
TFrameDiag_Brakka::TFrameDiag_Brakka(QWidget* parent) : TFrameDiagPuissance(parent, Modele())
{
    // On the lamp outputs the pin named "P" is the minus pin and "M" the plus pin.
    for (int n = 5; n <= 12; ++n) {
        // n covers Pow5 to Pow12, the eight lamp outputs that have their own P and M labels. Each
        // label is rewritten only when Label returns a widget for its name.
        if (QLabel* p = Label(QStringLiteral("Lbl_ShowP_Pow%1").arg(n)))
            p->setText(QStringLiteral("-"));
        if (QLabel* m = Label(QStringLiteral("Lbl_ShowM_Pow%1").arg(n)))
            m->setText(QStringLiteral("+"));
    }
}
