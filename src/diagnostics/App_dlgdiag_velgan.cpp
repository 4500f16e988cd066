/*
 * Builds the Velgan frame from one static model table and adds what the generic power frame cannot
 * do alone: the titles and placement of the lifting group, the switch between two connector
 * pictures, and the lifting motor's two-direction forcing. When the base calls AvantReperes or
 * AvantReperesEntree for an output or input line, the picture that line names is loaded through
 * Image, which reloads only on a change and records the choice in NumImageAffConn. ReperesRelevage
 * places the motor's "+" and "-" marks by direction. Forcage sends lifting presses to output
 * channels 14 and 15 and hands every other line to TFrameDiagPuissance.
 */
#include "App_dlgdiag_velgan.h"

#include "Widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The model is a function-local static, built once on the first call and shared by every frame of
// this class. Because the function is static, the constructor can pass its result to the base
// class before any member of this frame exists.
const TModeleDiag& TFrameDiag_Velgan::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    // In the output lines, one marker string serves two outputs that sit on different pictures.
    // Pow1 (image 1) and Pow5 (image 2) both name Lbl_ShowP_Pow1_5, Lbl_ShowM_Pow1_2_5_6 and
    // Shp_Show_Pow1_5, and Lbl_ShowM_Pow1_2_5_6 also serves Pow2 and Pow6. Only the picture tells
    // these outputs apart, so AvantReperes must switch it first. In each line, position, entree
    // and index hold the same number: Pow9 is 16 and Pow23 is 24. The lifting line PowRel adds
    // entree2 = 15 beside entree 14, the pair that Forcage drives.
    static const TModeleDiag m{
        .objet = "FrameDiag_Velgan",
        .connecteur = "Velgan_Advanced_1.bmp",
        .nbTextes = 47,
        .textes = {
            {0, "Sortie 1 (+Bat, 10A):"}, {1, "Sortie 2 (+Bat, 10A):"}, {2, "Sortie 3 (+Bat, 10A):"},
            {3, "Sortie 4 (+Bat, 10A):"}, {4, "Sortie 5 (+Bat, 10A):"}, {5, "Sortie 6 (+Bat, 10A):"},
            {6, "Sortie 7 (+Bat, 10A):"}, {7, "Sortie 8 (+Bat, 10A):"}, {8, "Sortie 9 (+Bat, 2A):"},
            {9, "Sortie 10 (+Bat, 2A):"}, {10, "Sortie 11 (+Bat, 2A):"}, {11, "Sortie 12 (+Bat, 2A):"},
            {12, "Sortie 13 (+Bat, 2A):"}, {13, "Sortie 14 (+Bat, 2A):"}, {14, "Sortie 15 (+Bat, 2A):"},
            {15, "Sortie 16 (+Bat, 2A):"}, {16, "Sortie 17 (+Bat, 2A):"}, {17, "Sortie 18 (+Bat, 2A):"},
            {18, "Sortie 19 (+Bat, 2A):"}, {19, "Sortie 20 (+Bat, 2A):"}, {20, "Sortie 21 (+Bat, 2A):"},
            {21, "Sortie 22 (+Bat, 2A):"}, {22, "Sortie 23 (Masse, 50mA):"}, {23, "Sortie 24 (Masse, 50mA):"},
            {24, "Entrée 1 :"}, {25, "Moteur (10A) :"}, {26, "ARU :"}, {27, "Capt. Haut :"}, {28, "Capt. Bas :"},
            {29, "Tension Int. :"}, {30, "Alarme BAT. 12V"}, {31, "12V OK"}, {32, "Alarme BAT. 24V"}, {33, "24V OK"},
            {34, "Problème HW"}, {35, "Fonction Relevage "}, {36, "Montée :"}, {37, "Descente :"},
        },
        .codage = true,
        .desc = {.x = 5, .y = 10, .w = 221, .h = 106},
        .entrees = {.x = 5, .y = 120, .w = 366, .h = 86, .premiere = 40},
        .sorties = {.x = 380, .y = 10, .w = 526, .h = 636, .premiere = 35},
        .relevage = {.x = 5, .y = 215, .w = 366, .h = 231, .premiere = 45},
        .logo = {230, 30},
        .image = {22, 450, 336, 200},
        .lignesEntrees = {
            // The first input's pin is on the first picture; the lifting inputs' on the one shown.
            {.nom = "Ent1", .groupe = 0, .rang = 0, .source = S::EntLog, .position = 0, .titre = 24,
             .regle = E::Moins, .a = 0, .reperes = "Shp_Show_EntLog1", .image = 1},
            {.nom = "Ent5", .groupe = 0, .rang = 1, .source = S::EntAnalog, .position = 0, .titre = 29,
             .regle = E::Batterie, .a = 30},
            {.nom = "Ent2", .groupe = 2, .rang = 0, .source = S::EntLog, .position = 1, .titre = 26,
             .regle = E::Active, .a = 1, .reperes = "Shp_Show_EntLog2"},
            {.nom = "Ent3", .groupe = 2, .rang = 1, .source = S::EntLog, .position = 2, .titre = 27,
             .regle = E::Active, .a = 2, .reperes = "Shp_Show_EntLog3"},
            {.nom = "Ent4", .groupe = 2, .rang = 2, .source = S::EntLog, .position = 3, .titre = 28,
             .regle = E::Active, .a = 3, .reperes = "Shp_Show_EntLog4"},
        },
        .lignesSorties = {
            {.nom = "Pow1", .rang = 0, .position = 0, .titre = 0, .dessin = D::Codage,
             .entree = 0, .index = 0, .reperes = "Lbl_ShowP_Pow1_5 Lbl_ShowM_Pow1_2_5_6 Shp_Show_Pow1_5", .image = 1},
            {.nom = "Pow2", .rang = 1, .position = 1, .titre = 1, .dessin = D::Codage,
             .entree = 1, .index = 1, .reperes = "Lbl_ShowP_Pow2_6 Lbl_ShowM_Pow1_2_5_6 Shp_Show_Pow2_6", .image = 1},
            {.nom = "Pow3", .rang = 2, .position = 2, .titre = 2, .dessin = D::Codage,
             .entree = 2, .index = 2, .reperes = "Lbl_ShowP_Pow3_7 Lbl_ShowM_Pow3_4_7_8 Shp_Show_Pow3_7", .image = 1},
            {.nom = "Pow4", .rang = 3, .position = 3, .titre = 3, .dessin = D::Codage,
             .entree = 3, .index = 3, .reperes = "Lbl_ShowP_Pow4_8 Lbl_ShowM_Pow3_4_7_8 Shp_Show_Pow4_8", .image = 1},
            {.nom = "Pow5", .rang = 4, .position = 4, .titre = 4, .dessin = D::Codage,
             .entree = 4, .index = 4, .reperes = "Lbl_ShowP_Pow1_5 Lbl_ShowM_Pow1_2_5_6 Shp_Show_Pow1_5", .image = 2},
            {.nom = "Pow6", .rang = 5, .position = 5, .titre = 5, .dessin = D::Codage,
             .entree = 5, .index = 5, .reperes = "Lbl_ShowP_Pow2_6 Lbl_ShowM_Pow1_2_5_6 Shp_Show_Pow2_6", .image = 2},
            {.nom = "Pow7", .rang = 6, .position = 6, .titre = 6, .dessin = D::Codage,
             .entree = 6, .index = 6, .reperes = "Lbl_ShowP_Pow3_7 Lbl_ShowM_Pow3_4_7_8 Shp_Show_Pow3_7", .image = 2},
            {.nom = "Pow8", .rang = 7, .position = 7, .titre = 7, .dessin = D::Codage,
             .entree = 7, .index = 7, .reperes = "Lbl_ShowP_Pow4_8 Lbl_ShowM_Pow3_4_7_8 Shp_Show_Pow4_8", .image = 2},
            {.nom = "Pow9", .rang = 8, .position = 16, .titre = 8, .dessin = D::CodageModule0,
             .entree = 16, .index = 16, .reperes = "Lbl_ShowP_Pow9_17 Lbl_ShowM_Pow9_17 Shp_Show_Pow9_17", .image = 2},
            {.nom = "Pow10", .rang = 9, .position = 17, .titre = 9, .dessin = D::CodageModule0,
             .entree = 17, .index = 17,
             .reperes = "Lbl_ShowP_Pow10_18 Lbl_ShowM_Pow10_18 Shp_Show_Pow10_18", .image = 2},
            {.nom = "Pow11", .rang = 10, .position = 18, .titre = 10, .dessin = D::CodageModule0,
             .entree = 18, .index = 18,
             .reperes = "Lbl_ShowP_Pow11_19 Lbl_ShowM_Pow11_19 Shp_Show_Pow11_19", .image = 2},
            {.nom = "Pow12", .rang = 11, .position = 19, .titre = 11, .dessin = D::CodageModule0,
             .entree = 19, .index = 19,
             .reperes = "Lbl_ShowP_Pow12_20 Lbl_ShowM_Pow12_20 Shp_Show_Pow12_20", .image = 2},
            {.nom = "Pow13", .rang = 12, .position = 20, .titre = 12, .dessin = D::CodageModule0,
             .entree = 20, .index = 20,
             .reperes = "Lbl_ShowP_Pow13_21 Lbl_ShowM_Pow13_21 Shp_Show_Pow13_21", .image = 2},
            {.nom = "Pow14", .rang = 13, .position = 21, .titre = 13, .dessin = D::CodageModule0,
             .entree = 21, .index = 21,
             .reperes = "Lbl_ShowP_Pow14_22 Lbl_ShowM_Pow14_22 Shp_Show_Pow14_22", .image = 2},
            {.nom = "Pow15", .rang = 14, .position = 22, .titre = 14, .dessin = D::CodageModule0,
             .entree = 22, .index = 22, .reperes = "Lbl_ShowP_Pow15 Lbl_ShowM_Pow15 Shp_Show_Pow15", .image = 2},
            {.nom = "Pow16", .rang = 15, .position = 23, .titre = 15, .dessin = D::CodageModule0,
             .entree = 23, .index = 23, .reperes = "Lbl_ShowP_Pow16 Lbl_ShowM_Pow16 Shp_Show_Pow16", .image = 2},
            {.nom = "Pow17", .rang = 16, .position = 26, .titre = 16, .dessin = D::CodageModule0,
             .entree = 26, .index = 26, .reperes = "Lbl_ShowP_Pow9_17 Lbl_ShowM_Pow9_17 Shp_Show_Pow9_17", .image = 1},
            {.nom = "Pow18", .rang = 17, .position = 27, .titre = 17, .dessin = D::CodageModule0,
             .entree = 27, .index = 27,
             .reperes = "Lbl_ShowP_Pow10_18 Lbl_ShowM_Pow10_18 Shp_Show_Pow10_18", .image = 1},
            {.nom = "Pow19", .rang = 18, .position = 28, .titre = 18, .dessin = D::CodageModule0,
             .entree = 28, .index = 28,
             .reperes = "Lbl_ShowP_Pow11_19 Lbl_ShowM_Pow11_19 Shp_Show_Pow11_19", .image = 1},
            {.nom = "Pow20", .rang = 19, .position = 29, .titre = 19, .dessin = D::CodageModule0,
             .entree = 29, .index = 29,
             .reperes = "Lbl_ShowP_Pow12_20 Lbl_ShowM_Pow12_20 Shp_Show_Pow12_20", .image = 1},
            {.nom = "Pow21", .rang = 20, .position = 30, .titre = 20, .dessin = D::CodageModule0,
             .entree = 30, .index = 30,
             .reperes = "Lbl_ShowP_Pow13_21 Lbl_ShowM_Pow13_21 Shp_Show_Pow13_21", .image = 1},
            {.nom = "Pow22", .rang = 21, .position = 31, .titre = 21, .dessin = D::CodageModule0,
             .entree = 31, .index = 31,
             .reperes = "Lbl_ShowP_Pow14_22 Lbl_ShowM_Pow14_22 Shp_Show_Pow14_22", .image = 1},
            {.nom = "Pow23", .rang = 22, .position = 24, .titre = 22, .dessin = D::CO,
             .entree = 24, .index = 24, .reperes = "Shp_Show_CO1", .image = 1},
            {.nom = "Pow24", .rang = 23, .position = 25, .titre = 23, .dessin = D::CO,
             .entree = 25, .index = 25, .reperes = "Shp_Show_CO2", .image = 1},
            {.nom = "PowRel", .rang = 0, .position = 14, .titre = 25, .dessin = D::Relevage,
             .entree = 14, .entree2 = 15, .index = 14},
        },
        .marqueurs = {
            "Shp_Show_Pow1_5", "Shp_Show_Pow2_6", "Shp_Show_Pow3_7", "Shp_Show_Pow4_8", "Lbl_ShowP_Pow1_5",
            "Lbl_ShowP_Pow2_6", "Lbl_ShowP_Pow3_7", "Lbl_ShowP_Pow4_8", "Lbl_ShowM_Pow1_2_5_6", "Lbl_ShowM_Pow3_4_7_8",
            "Shp_Show_Pow9_17", "Lbl_ShowP_Pow9_17", "Lbl_ShowM_Pow9_17", "Shp_Show_Pow10_18", "Lbl_ShowP_Pow10_18",
            "Lbl_ShowM_Pow10_18", "Shp_Show_Pow11_19", "Lbl_ShowP_Pow11_19", "Lbl_ShowM_Pow11_19", "Shp_Show_Pow12_20",
            "Lbl_ShowP_Pow12_20", "Lbl_ShowM_Pow12_20", "Shp_Show_Pow13_21", "Lbl_ShowP_Pow13_21", "Lbl_ShowM_Pow13_21",
            "Shp_Show_Pow14_22", "Lbl_ShowP_Pow14_22", "Lbl_ShowM_Pow14_22", "Shp_Show_Pow15", "Lbl_ShowP_Pow15",
            "Lbl_ShowM_Pow15", "Shp_Show_Pow16", "Lbl_ShowP_Pow16", "Lbl_ShowM_Pow16", "Shp_Show_CO1", "Shp_Show_CO2",
            "Shp_Show_EntLog1", "Shp_Show_EntLog2", "Shp_Show_EntLog3", "Shp_Show_EntLog4", "Shp_Show_PowRel",
            "Lbl_ShowP_PowRel", "Lbl_ShowM_PowRel",
        },
    };
    // The reference stays valid for the life of the program because m is static.
    return m;
}

// The base builds the frame from Modele(). The steps below then retitle and place the lifting
// widgets by object name, and each step is skipped when no child of that name exists.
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
    // Both motor marks get x = 305, six pixels right of the marker's left edge at 299, and keep
    // their own height. ReperesRelevage later sets only their heights.
    for (const char* n : {"Lbl_ShowP_PowRel", "Lbl_ShowM_PowRel"})
        if (auto* l = Label(QString::fromLatin1(n)))
            l->move(305, l->y());
}

void TFrameDiag_Velgan::Image(int numero)
{
    // 1: the first picture; anything else the second.
    const std::uint8_t voulu = numero == 1 ? 1 : 0;
    // A request for the picture already recorded returns without reloading. NumImageAffConn starts
    // at 1, matching the model's first connector picture, so a first request for picture 1 (Pow1,
    // say) loads nothing. Pow5 asks for image 2, which maps to 0 and loads the second file.
    if (NumImageAffConn == voulu)
        return;
    ChargeImage(Img_AffConn, voulu == 1 ? "Images\\Diag\\Velgan_Advanced_1.bmp" : "Images\\Diag\\Velgan_Advanced_2.bmp");
    // The choice is recorded after the load, so the next call compares against the picture just
    // asked for.
    NumImageAffConn = voulu;
}

void TFrameDiag_Velgan::AvantReperes(int ligne)
{
    // The line's image field is read by index into the model's output table, so ligne must be a
    // valid row of lignesSorties. A zero keeps the current picture, and that line's markers are
    // drawn over whichever picture was last loaded.
    const int image = modele_.lignesSorties[ligne].image;
    if (image != 0)
        Image(image);
}

void TFrameDiag_Velgan::ReperesRelevage(bool montee)
{
    // "+" above "-" going up, the reverse going down, over the same motor marker.
    QLabel* p = Label(QStringLiteral("Lbl_ShowP_PowRel"));
    QLabel* m = Label(QStringLiteral("Lbl_ShowM_PowRel"));
    // Both labels are moved and shown only when both exist; the marker is shown on its own below.
    // Worked example: going up puts "+" at y 483 and "-" at 500, and going down swaps them. Both
    // heights fall inside the marker the constructor placed, which spans y 478 to 534.
    if (p && m) {
        p->move(p->x(), montee ? 483 : 500);
        m->move(m->x(), montee ? 500 : 483);
        p->show();
        m->show();
    }
    if (auto* s = Controle<QWidget>(QStringLiteral("Shp_Show_PowRel")))
        s->show();
}

// Input lines follow the same picture rule: Ent1 asks for picture 1, and an entry whose image is 0
// leaves the shown picture unchanged.
void TFrameDiag_Velgan::AvantReperesEntree(const TLigneEntreeDiag& ligne)
{
    if (ligne.image != 0)
        Image(ligne.image);
}

void TFrameDiag_Velgan::Forcage(int ligne, QObject* sender)
{
    const TLigneSortieDiag& l = modele_.lignesSorties[ligne];
    // Only a line drawn as Relevage, which is PowRel in the table, gets the handling below. Every
    // other line, the CO outputs included, goes to the base Forcage unchanged.
    if (l.dessin != TDessinSortie::Relevage) {
        TFrameDiagPuissance::Forcage(ligne, sender);
        return;
    }
    // A start drives one way; a stop stops the motor whichever way it runs.
    const bool montee = sender && sender->objectName() == QStringLiteral("BpOnOff_Montee");
    // Channel 14 is PowRel's entree and 15 its entree2. Any sender not named BpOnOff_Montee counts
    // as descending, a null sender included, which gives ce = 15 and autre = 14.
    const std::uint8_t ce = montee ? 14 : 15;
    const std::uint8_t autre = montee ? 15 : 14;
    // The second call passes nullptr where the first passes marche_. Only the pressed direction's
    // channel is given the start array; the opposite channel gets the same sender with arret_
    // alone.
    Vue()->StartStopSortie(sender, marche_, arret_, ce);
    Vue()->StartStopSortie(sender, nullptr, arret_, autre);
}
