#include "App_dlgdiag_ostrel.h"

#include <QColor>
#include <QVariant>

const TModeleDiag& TFrameDiag_Ostrel::Modele()
{
    using E = TRegleEntree;
    using S = TSourceDiag;
    static const TModeleDiag m{
        "FrameDiag_Ostrel", "Ostrel_Advanced.bmp", 8,
        {{0, "Entrée 1 :"}, {1, "Entrée 2 :"}, {2, "Entrée 3 :"}, {3, "Entrée 4 :"}, {4, "Entrée 5 :"},
         {5, "Entrée 6 :"}},
        false, true, {910, 655},
        {5, 10, 221, 106}, {5, 130, 366, 206}, {}, {}, {},
        {230, 30}, {482, 175, 267, 321},
        {
            {"Ent1", 0, 0, S::EntLog, 0, 0, 0, E::Touche, 0, 0, "Shp_Show_EntLog1 Shp_Show_EntLog1_2"},
            {"Ent2", 0, 1, S::EntLog, 1, 1, 0, E::Touche, 1, 0, "Shp_Show_EntLog2 Shp_Show_EntLog2_2"},
            {"Ent3", 0, 2, S::EntLog, 2, 2, 0, E::Touche, 2, 0, "Shp_Show_EntLog3 Shp_Show_EntLog3_2"},
            {"Ent4", 0, 3, S::EntLog, 3, 3, 0, E::Touche, 3, 0, "Shp_Show_EntLog4 Shp_Show_EntLog4_2"},
            {"Ent5", 0, 4, S::EntLog, 4, 4, 0, E::Touche, 4, 0, "Shp_Show_EntLog5 Shp_Show_EntLog5_2"},
            {"Ent6", 0, 5, S::EntLog, 5, 5, 0, E::Touche, 5, 0, "Shp_Show_EntLog6 Shp_Show_EntLog6_2"},
        },
        {},
        {"Shp_Show_EntLog1", "Shp_Show_EntLog1_2", "Shp_Show_EntLog2", "Shp_Show_EntLog2_2", "Shp_Show_EntLog3", "Shp_Show_EntLog3_2", "Shp_Show_EntLog4", "Shp_Show_EntLog4_2", "Shp_Show_EntLog5", "Shp_Show_EntLog5_2", "Shp_Show_EntLog6", "Shp_Show_EntLog6_2"},
    };
    return m;
}

TFrameDiag_Ostrel::TFrameDiag_Ostrel(QWidget* parent) : TFrameDiagPuissance(parent, Modele())
{
    // Each input's terminal and the bar below it on the connector picture.
    for (int n = 1; n <= 6; ++n) {
        if (auto* s = Controle<QWidget>(QStringLiteral("Shp_Show_EntLog%1").arg(n))) {
            s->setGeometry(491 + 28 * (n - 1), 465, 19, 25);
            s->setProperty("penColor", QColor(Qt::red));
        }
        if (auto* s = Controle<QWidget>(QStringLiteral("Shp_Show_EntLog%1_2").arg(n))) {
            s->setGeometry(497 + 28 * (n - 1), 489, 6, 65);
            s->setProperty("brushColor", QColor(Qt::white));
        }
    }
}
