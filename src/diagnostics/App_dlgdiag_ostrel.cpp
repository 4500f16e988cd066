/*
 * Describes the Ostrel frame as a model with six key inputs and no output rows. The constructor
 * then moves its twelve markers from the base's generic grid onto the connector picture. moduleCde
 * makes the base read the module as a TModCde. Each Touche input lights up from the key-state
 * array at its index a. With codage false, the base stores no coding pointer.
 */
#include "App_dlgdiag_ostrel.h"

#include <QColor>
#include <QVariant>

// Each row lists two markers in reperes, the terminal and its bar, so one locate click shows both.
const TModeleDiag& TFrameDiag_Ostrel::Modele()
{
    using E = TRegleEntree;
    using S = TSourceDiag;
    static const TModeleDiag m{
        .objet = "FrameDiag_Ostrel",
        .connecteur = "Ostrel_Advanced.bmp",
        .nbTextes = 8,
        .textes = {
            {0, "Entrée 1 :"}, {1, "Entrée 2 :"}, {2, "Entrée 3 :"}, {3, "Entrée 4 :"}, {4, "Entrée 5 :"},
            {5, "Entrée 6 :"},
        },
        .codage = false,
        .moduleCde = true,
        .desc = {.x = 5, .y = 10, .w = 221, .h = 106},
        .entrees = {.x = 5, .y = 130, .w = 366, .h = 206},
        .logo = {230, 30},
        .image = {482, 175, 267, 321},
        .lignesEntrees = {
            {.nom = "Ent1", .groupe = 0, .rang = 0, .source = S::EntLog, .position = 0, .titre = 0,
             .regle = E::Touche, .a = 0, .reperes = "Shp_Show_EntLog1 Shp_Show_EntLog1_2"},
            {.nom = "Ent2", .groupe = 0, .rang = 1, .source = S::EntLog, .position = 1, .titre = 1,
             .regle = E::Touche, .a = 1, .reperes = "Shp_Show_EntLog2 Shp_Show_EntLog2_2"},
            {.nom = "Ent3", .groupe = 0, .rang = 2, .source = S::EntLog, .position = 2, .titre = 2,
             .regle = E::Touche, .a = 2, .reperes = "Shp_Show_EntLog3 Shp_Show_EntLog3_2"},
            {.nom = "Ent4", .groupe = 0, .rang = 3, .source = S::EntLog, .position = 3, .titre = 3,
             .regle = E::Touche, .a = 3, .reperes = "Shp_Show_EntLog4 Shp_Show_EntLog4_2"},
            {.nom = "Ent5", .groupe = 0, .rang = 4, .source = S::EntLog, .position = 4, .titre = 4,
             .regle = E::Touche, .a = 4, .reperes = "Shp_Show_EntLog5 Shp_Show_EntLog5_2"},
            {.nom = "Ent6", .groupe = 0, .rang = 5, .source = S::EntLog, .position = 5, .titre = 5,
             .regle = E::Touche, .a = 5, .reperes = "Shp_Show_EntLog6 Shp_Show_EntLog6_2"},
        },
        .marqueurs = {
            "Shp_Show_EntLog1", "Shp_Show_EntLog1_2", "Shp_Show_EntLog2", "Shp_Show_EntLog2_2", "Shp_Show_EntLog3",
            "Shp_Show_EntLog3_2", "Shp_Show_EntLog4", "Shp_Show_EntLog4_2", "Shp_Show_EntLog5", "Shp_Show_EntLog5_2",
            "Shp_Show_EntLog6", "Shp_Show_EntLog6_2",
        },
    };
    return m;
}

// Construit has already run in the base constructor and placed these shapes on its pin grid, so
// this only moves and recolours them.
TFrameDiag_Ostrel::TFrameDiag_Ostrel(QWidget* parent) : TFrameDiagPuissance(parent, Modele())
{
    // Each input's terminal and the bar below it on the connector picture.
    for (int n = 1; n <= 6; ++n) {
        if (auto* s = Controle<QWidget>(QStringLiteral("Shp_Show_EntLog%1").arg(n))) {
            // Terminals are 28 px apart. Worked example: for n = 3 the terminal is at x = 491 + 56
            // = 547, and its bar is at 553, that is 6 px in from the terminal's left edge. The bar
            // starts at y = 489, one pixel above the terminal's bottom edge.
            s->setGeometry(491 + 28 * (n - 1), 465, 19, 25);
            // The colour is set by property name, not through a TShape call.
            s->setProperty("penColor", QColor(Qt::red));
        }
        if (auto* s = Controle<QWidget>(QStringLiteral("Shp_Show_EntLog%1_2").arg(n))) {
            s->setGeometry(497 + 28 * (n - 1), 489, 6, 65);
            s->setProperty("brushColor", QColor(Qt::white));
        }
    }
}
