#include "App_dlgdiag_velgan.h"

#include "Widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

const TModeleDiag& TFrameDiag_Velgan::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    static const TModeleDiag m{
        "FrameDiag_Velgan", "Velgan_Advanced_1.bmp", 47,
        {{0, "Sortie 1 (+Bat, 10A):"},
         {1, "Sortie 2 (+Bat, 10A):"},
         {2, "Sortie 3 (+Bat, 10A):"},
         {3, "Sortie 4 (+Bat, 10A):"},
         {4, "Sortie 5 (+Bat, 10A):"},
         {5, "Sortie 6 (+Bat, 10A):"},
         {6, "Sortie 7 (+Bat, 10A):"},
         {7, "Sortie 8 (+Bat, 10A):"},
         {8, "Sortie 9 (+Bat, 2A):"},
         {9, "Sortie 10 (+Bat, 2A):"},
         {10, "Sortie 11 (+Bat, 2A):"},
         {11, "Sortie 12 (+Bat, 2A):"},
         {12, "Sortie 13 (+Bat, 2A):"},
         {13, "Sortie 14 (+Bat, 2A):"},
         {14, "Sortie 15 (+Bat, 2A):"},
         {15, "Sortie 16 (+Bat, 2A):"},
         {16, "Sortie 17 (+Bat, 2A):"},
         {17, "Sortie 18 (+Bat, 2A):"},
         {18, "Sortie 19 (+Bat, 2A):"},
         {19, "Sortie 20 (+Bat, 2A):"},
         {20, "Sortie 21 (+Bat, 2A):"},
         {21, "Sortie 22 (+Bat, 2A):"},
         {22, "Sortie 23 (Masse, 50mA):"},
         {23, "Sortie 24 (Masse, 50mA):"},
         {24, "Entrée 1 :"},
         {25, "Moteur (10A) :"},
         {26, "ARU :"},
         {27, "Capt. Haut :"},
         {28, "Capt. Bas :"},
         {29, "Tension Int. :"},
         {30, "Alarme BAT. 12V"},
         {31, "12V OK"},
         {32, "Alarme BAT. 24V"},
         {33, "24V OK"},
         {34, "Problème HW"},
         {35, "Fonction Relevage "},
         {36, "Montée :"},
         {37, "Descente :"}},
        true, false, {910, 655},
        {5, 10, 221, 106}, {5, 120, 366, 86, 40}, {}, {380, 10, 526, 636, 35}, {5, 215, 366, 231, 45},
        {230, 30}, {22, 450, 336, 200},
        {
            {"Ent1", 0, 0, S::EntLog, 0, 24, 0, E::Moins, 0, 0, "Shp_Show_EntLog1"},
            {"Ent5", 0, 1, S::EntAnalog, 0, 29, 0, E::Batterie, 30, 0, nullptr},
            {"Ent2", 2, 0, S::EntLog, 1, 26, 0, E::Active, 1, 0, "Shp_Show_EntLog2"},
            {"Ent3", 2, 1, S::EntLog, 2, 27, 0, E::Active, 2, 0, "Shp_Show_EntLog3"},
            {"Ent4", 2, 2, S::EntLog, 3, 28, 0, E::Active, 3, 0, "Shp_Show_EntLog4"},
        },
        {
            {"Pow1", 0, 0, 0, D::Codage, 0, -1, 0, "Lbl_ShowP_Pow1_5 Lbl_ShowM_Pow1_2_5_6 Shp_Show_Pow1_5", 1},
            {"Pow2", 1, 1, 1, D::Codage, 1, -1, 1, "Lbl_ShowP_Pow2_6 Lbl_ShowM_Pow1_2_5_6 Shp_Show_Pow2_6", 1},
            {"Pow3", 2, 2, 2, D::Codage, 2, -1, 2, "Lbl_ShowP_Pow3_7 Lbl_ShowM_Pow3_4_7_8 Shp_Show_Pow3_7", 1},
            {"Pow4", 3, 3, 3, D::Codage, 3, -1, 3, "Lbl_ShowP_Pow4_8 Lbl_ShowM_Pow3_4_7_8 Shp_Show_Pow4_8", 1},
            {"Pow5", 4, 4, 4, D::Codage, 4, -1, 4, "Lbl_ShowP_Pow1_5 Lbl_ShowM_Pow1_2_5_6 Shp_Show_Pow1_5", 2},
            {"Pow6", 5, 5, 5, D::Codage, 5, -1, 5, "Lbl_ShowP_Pow2_6 Lbl_ShowM_Pow1_2_5_6 Shp_Show_Pow2_6", 2},
            {"Pow7", 6, 6, 6, D::Codage, 6, -1, 6, "Lbl_ShowP_Pow3_7 Lbl_ShowM_Pow3_4_7_8 Shp_Show_Pow3_7", 2},
            {"Pow8", 7, 7, 7, D::Codage, 7, -1, 7, "Lbl_ShowP_Pow4_8 Lbl_ShowM_Pow3_4_7_8 Shp_Show_Pow4_8", 2},
            {"Pow9", 8, 16, 8, D::CodageModule0, 16, -1, 16, "Lbl_ShowP_Pow9_17 Lbl_ShowM_Pow9_17 Shp_Show_Pow9_17", 2},
            {"Pow10", 9, 17, 9, D::CodageModule0, 17, -1, 17, "Lbl_ShowP_Pow10_18 Lbl_ShowM_Pow10_18 Shp_Show_Pow10_18", 2},
            {"Pow11", 10, 18, 10, D::CodageModule0, 18, -1, 18, "Lbl_ShowP_Pow11_19 Lbl_ShowM_Pow11_19 Shp_Show_Pow11_19", 2},
            {"Pow12", 11, 19, 11, D::CodageModule0, 19, -1, 19, "Lbl_ShowP_Pow12_20 Lbl_ShowM_Pow12_20 Shp_Show_Pow12_20", 2},
            {"Pow13", 12, 20, 12, D::CodageModule0, 20, -1, 20, "Lbl_ShowP_Pow13_21 Lbl_ShowM_Pow13_21 Shp_Show_Pow13_21", 2},
            {"Pow14", 13, 21, 13, D::CodageModule0, 21, -1, 21, "Lbl_ShowP_Pow14_22 Lbl_ShowM_Pow14_22 Shp_Show_Pow14_22", 2},
            {"Pow15", 14, 22, 14, D::CodageModule0, 22, -1, 22, "Lbl_ShowP_Pow15 Lbl_ShowM_Pow15 Shp_Show_Pow15", 2},
            {"Pow16", 15, 23, 15, D::CodageModule0, 23, -1, 23, "Lbl_ShowP_Pow16 Lbl_ShowM_Pow16 Shp_Show_Pow16", 2},
            {"Pow17", 16, 26, 16, D::CodageModule0, 26, -1, 26, "Lbl_ShowP_Pow9_17 Lbl_ShowM_Pow9_17 Shp_Show_Pow9_17", 1},
            {"Pow18", 17, 27, 17, D::CodageModule0, 27, -1, 27, "Lbl_ShowP_Pow10_18 Lbl_ShowM_Pow10_18 Shp_Show_Pow10_18", 1},
            {"Pow19", 18, 28, 18, D::CodageModule0, 28, -1, 28, "Lbl_ShowP_Pow11_19 Lbl_ShowM_Pow11_19 Shp_Show_Pow11_19", 1},
            {"Pow20", 19, 29, 19, D::CodageModule0, 29, -1, 29, "Lbl_ShowP_Pow12_20 Lbl_ShowM_Pow12_20 Shp_Show_Pow12_20", 1},
            {"Pow21", 20, 30, 20, D::CodageModule0, 30, -1, 30, "Lbl_ShowP_Pow13_21 Lbl_ShowM_Pow13_21 Shp_Show_Pow13_21", 1},
            {"Pow22", 21, 31, 21, D::CodageModule0, 31, -1, 31, "Lbl_ShowP_Pow14_22 Lbl_ShowM_Pow14_22 Shp_Show_Pow14_22", 1},
            {"Pow23", 22, 24, 22, D::CO, 24, -1, 24, "Shp_Show_CO1", 1},
            {"Pow24", 23, 25, 23, D::CO, 25, -1, 25, "Shp_Show_CO2", 1},
            {"PowRel", 0, 14, 25, D::Relevage, 14, 15, 14, nullptr},
        },
        {"Shp_Show_Pow1_5", "Shp_Show_Pow2_6", "Shp_Show_Pow3_7", "Shp_Show_Pow4_8", "Lbl_ShowP_Pow1_5", "Lbl_ShowP_Pow2_6", "Lbl_ShowP_Pow3_7", "Lbl_ShowP_Pow4_8", "Lbl_ShowM_Pow1_2_5_6", "Lbl_ShowM_Pow3_4_7_8", "Shp_Show_Pow9_17", "Lbl_ShowP_Pow9_17", "Lbl_ShowM_Pow9_17", "Shp_Show_Pow10_18", "Lbl_ShowP_Pow10_18", "Lbl_ShowM_Pow10_18", "Shp_Show_Pow11_19", "Lbl_ShowP_Pow11_19", "Lbl_ShowM_Pow11_19", "Shp_Show_Pow12_20", "Lbl_ShowP_Pow12_20", "Lbl_ShowM_Pow12_20", "Shp_Show_Pow13_21", "Lbl_ShowP_Pow13_21", "Lbl_ShowM_Pow13_21", "Shp_Show_Pow14_22", "Lbl_ShowP_Pow14_22", "Lbl_ShowM_Pow14_22", "Shp_Show_Pow15", "Lbl_ShowP_Pow15", "Lbl_ShowM_Pow15", "Shp_Show_Pow16", "Lbl_ShowP_Pow16", "Lbl_ShowM_Pow16", "Shp_Show_CO1", "Shp_Show_CO2", "Shp_Show_EntLog1", "Shp_Show_EntLog2", "Shp_Show_EntLog3", "Shp_Show_EntLog4", "Shp_Show_PowRel", "Lbl_ShowP_PowRel", "Lbl_ShowM_PowRel"},
    };
    return m;
}

TFrameDiag_Velgan::TFrameDiag_Velgan(QWidget* parent) : TFrameDiagPuissance(parent, Modele())
{
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("GrpRelevage")))
        g->setTitle(QStringLiteral("Fonction Relevage "));
    if (auto* l = Label(QStringLiteral("LblMontee")))
        l->setText(QStringLiteral("Montée :"));
    if (auto* l = Label(QStringLiteral("LblDescente")))
        l->setText(QStringLiteral("Descente :"));
    // The motor marker and its two marks, whose heights tell the direction.
    if (auto* s = Controle<QWidget>(QStringLiteral("Shp_Show_PowRel")))
        s->setGeometry(299, 478, 28, 56);
    for (const char* n : {"Lbl_ShowP_PowRel", "Lbl_ShowM_PowRel"})
        if (auto* l = Label(QString::fromLatin1(n)))
            l->move(305, l->y());
}

void TFrameDiag_Velgan::Image(int numero)
{
    // 1: the first picture; anything else the second.
    const std::uint8_t voulu = numero == 1 ? 1 : 0;
    if (NumImageAffConn == voulu)
        return;
    ChargeImage(Img_AffConn, voulu == 1 ? "Images\\Diag\\Velgan_Advanced_1.bmp" : "Images\\Diag\\Velgan_Advanced_2.bmp");
    NumImageAffConn = voulu;
}

void TFrameDiag_Velgan::AvantReperes(int ligne)
{
    const int image = modele_.lignesSorties[ligne].image;
    if (image != 0)
        Image(image);
}

void TFrameDiag_Velgan::ReperesRelevage(bool montee)
{
    // "+" above "-" going up, the reverse going down, over the same motor marker.
    QLabel* p = Label(QStringLiteral("Lbl_ShowP_PowRel"));
    QLabel* m = Label(QStringLiteral("Lbl_ShowM_PowRel"));
    if (p && m) {
        p->move(p->x(), montee ? 483 : 500);
        m->move(m->x(), montee ? 500 : 483);
        p->show();
        m->show();
    }
    if (auto* s = Controle<QWidget>(QStringLiteral("Shp_Show_PowRel")))
        s->show();
}

void TFrameDiag_Velgan::AvantReperesEntree(const TLigneEntreeDiag& ligne)
{
    // The first input's pin is on the first picture; the lifting inputs' on the one shown.
    if (QLatin1String(ligne.nom) == QLatin1String("Ent1"))
        Image(1);
}

void TFrameDiag_Velgan::Forcage(int ligne, QObject* sender)
{
    const TLigneSortieDiag& l = modele_.lignesSorties[ligne];
    if (l.dessin != TDessinSortie::Relevage) {
        TFrameDiagPuissance::Forcage(ligne, sender);
        return;
    }
    // A start drives one way; a stop stops the motor whichever way it runs.
    const bool montee = sender && sender->objectName() == QStringLiteral("BpOnOff_Montee");
    const std::uint8_t ce = montee ? 14 : 15;
    const std::uint8_t autre = montee ? 15 : 14;
    Vue()->StartStopSortie(sender, marche_, arret_, ce);
    Vue()->StartStopSortie(sender, nullptr, arret_, autre);
}
