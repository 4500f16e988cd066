/*
 * Declares the whole diagnostic frame of one power module as a single TModeleDiag value;
 * TFrameDiagPuissance builds the widgets from it and drives them. The class adds nothing but the
 * model. The model ties each input and output line to text entries by index, to a source position,
 * to a drawing or reading rule and to the connector markers named in its reperes list.
 */
#include "App_dlgdiag_tessal.h"

// Function-local static, built on first call and shared by every instance; the constructor passes
// it to the base class.
const TModeleDiag& TFrameDiag_Zandor8::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    // titre and suffixe are text indices, e.g. Ent1's titre 9 is "Entrée 1:". nbTextes reserves 31
    // entries, though only 0 to 15 are filled here. Each logic input reads a pair a, b, so
    // positions step by two: Ent3 uses 4 and 5. Output rang values skip 5: Pow5 is 4 and Pow6 is
    // 6. Only Pow5 and Pow9 name a second entry, 9 and 11. The marqueurs list holds exactly the 36
    // names used across the reperes lists; EntAnal1 has none.
    static const TModeleDiag m{
        .objet = "FrameDiag_Zandor8",
        .connecteur = "Zandor8_Advanced.bmp",
        .nbTextes = 31,
        .textes = {
            {0, "Sortie 1 (+Bat, 15A):"}, {1, "Sortie 2 (+Bat, 15A):"}, {2, "Sortie 3 (+Bat, 15A):"},
            {3, "Sortie 4 (+Bat, 15A):"}, {4, "Sortie 5 (+Bat/-Bat, 15A):"}, {5, "Sortie 6 (+Bat, 15A):"},
            {6, "Sortie 7 (+Bat, 15A):"}, {7, "Sortie 8 (+Bat, 15A):"}, {8, "Sortie 9 (+Bat/Masse, 50mA):"},
            {9, "Entrée 1:"}, {10, "Entrée 2:"}, {11, "Entrée 3:"}, {12, "Entrée 4:"}, {13, "Tension (Int) :"},
            {14, "Tension (Ext) :"}, {15, "Température :"},
        },
        .codage = true,
        .taille = {910, 654},
        .desc = {.x = 5, .y = 10, .w = 221, .h = 106},
        .entrees = {.x = 5, .y = 130, .w = 366, .h = 146},
        .analog = {.x = 5, .y = 290, .w = 366, .h = 121},
        .sorties = {.x = 380, .y = 85, .w = 526, .h = 326},
        .logo = {760, 5},
        .image = {264, 415, 382, 236},
        .lignesEntrees = {
            {.nom = "Ent1", .groupe = 0, .rang = 0, .source = S::EntLog, .position = 0, .titre = 9, .suffixe = 4,
             .regle = E::MoinsPlus, .a = 0, .b = 1, .reperes = "Shp_Show_EntLog1"},
            {.nom = "Ent2", .groupe = 0, .rang = 1, .source = S::EntLog, .position = 2, .titre = 10, .suffixe = 4,
             .regle = E::MoinsPlus, .a = 2, .b = 3, .reperes = "Shp_Show_EntLog2"},
            {.nom = "Ent3", .groupe = 0, .rang = 2, .source = S::EntLog, .position = 4, .titre = 11, .suffixe = 4,
             .regle = E::MoinsPlus, .a = 4, .b = 5, .reperes = "Shp_Show_EntLog3"},
            {.nom = "Ent4", .groupe = 0, .rang = 3, .source = S::EntLog, .position = 6, .titre = 12, .suffixe = 4,
             .regle = E::MoinsPlus, .a = 6, .b = 7, .reperes = "Shp_Show_EntLog4"},
            {.nom = "EntAnal1", .groupe = 1, .rang = 0, .source = S::EntAnalog, .position = 0, .titre = 13,
             .regle = E::Volts, .a = 0},
            // The analog markers follow the connector: the external voltage is its pin 1.
            {.nom = "EntAnal2", .groupe = 1, .rang = 1, .source = S::EntAnalog, .position = 1, .titre = 14,
             .regle = E::Volts, .a = 1, .reperes = "Lbl_ShowP_EntAnalog1 Lbl_ShowM_EntAnalog1 Shp_Show_EntAnalog1"},
            {.nom = "EntAnal3", .groupe = 1, .rang = 2, .source = S::EntAnalog, .position = 2, .titre = 15,
             .regle = E::Temperature, .a = 2,
             .reperes = "Lbl_ShowP_EntAnalog2 Lbl_ShowM_EntAnalog2 Shp_Show_EntAnalog2 Shp_Show_EntAnalog2_2"},
        },
        .lignesSorties = {
            {.nom = "Pow1", .rang = 0, .position = 0, .titre = 0, .dessin = D::Codage,
             .entree = 0, .index = 0, .reperes = "Lbl_ShowP_Pow1 Lbl_ShowM_Pow1 Shp_Show_Pow1"},
            {.nom = "Pow2", .rang = 1, .position = 1, .titre = 1, .dessin = D::Codage,
             .entree = 1, .index = 1, .reperes = "Lbl_ShowP_Pow2 Lbl_ShowM_Pow2 Shp_Show_Pow2"},
            {.nom = "Pow3", .rang = 2, .position = 2, .titre = 2, .dessin = D::Codage,
             .entree = 2, .index = 2, .reperes = "Lbl_ShowP_Pow3 Lbl_ShowM_Pow3 Shp_Show_Pow3"},
            {.nom = "Pow4", .rang = 3, .position = 3, .titre = 3, .dessin = D::Codage,
             .entree = 3, .index = 3, .reperes = "Lbl_ShowP_Pow4 Lbl_ShowM_Pow4 Shp_Show_Pow4"},
            {.nom = "Pow5", .rang = 4, .position = 4, .titre = 4, .dessin = D::Rev,
             .entree = 4, .entree2 = 9, .index = 4, .reperes = "Lbl_ShowP_Pow5 Lbl_ShowM_Pow5 Shp_Show_Pow5"},
            {.nom = "Pow6", .rang = 6, .position = 5, .titre = 5, .dessin = D::Codage,
             .entree = 5, .index = 5, .reperes = "Lbl_ShowP_Pow6 Lbl_ShowM_Pow6 Shp_Show_Pow6"},
            {.nom = "Pow7", .rang = 7, .position = 6, .titre = 6, .dessin = D::Codage,
             .entree = 6, .index = 6, .reperes = "Lbl_ShowP_Pow7 Lbl_ShowM_Pow7 Shp_Show_Pow7"},
            {.nom = "Pow8", .rang = 8, .position = 7, .titre = 7, .dessin = D::Codage,
             .entree = 7, .index = 7, .reperes = "Lbl_ShowP_Pow8 Lbl_ShowM_Pow8 Shp_Show_Pow8"},
            {.nom = "Pow9", .rang = 9, .position = 8, .titre = 8, .dessin = D::CORev,
             .entree = 8, .entree2 = 11, .index = 8, .reperes = "Shp_Show_CO1"},
        },
        .marqueurs = {
            "Shp_Show_Pow1", "Lbl_ShowP_Pow1", "Lbl_ShowM_Pow1", "Shp_Show_Pow2", "Lbl_ShowP_Pow2", "Lbl_ShowM_Pow2",
            "Shp_Show_Pow3", "Lbl_ShowP_Pow3", "Lbl_ShowM_Pow3", "Shp_Show_Pow4", "Lbl_ShowP_Pow4", "Lbl_ShowM_Pow4",
            "Shp_Show_Pow5", "Lbl_ShowP_Pow5", "Lbl_ShowM_Pow5", "Shp_Show_Pow6", "Lbl_ShowP_Pow6", "Lbl_ShowM_Pow6",
            "Shp_Show_Pow7", "Lbl_ShowP_Pow7", "Lbl_ShowM_Pow7", "Shp_Show_Pow8", "Lbl_ShowP_Pow8", "Lbl_ShowM_Pow8",
            "Shp_Show_CO1", "Shp_Show_EntLog1", "Shp_Show_EntLog2", "Shp_Show_EntLog3", "Shp_Show_EntLog4",
            "Shp_Show_EntAnalog1", "Lbl_ShowP_EntAnalog1", "Lbl_ShowM_EntAnalog1", "Shp_Show_EntAnalog2",
            "Shp_Show_EntAnalog2_2", "Lbl_ShowP_EntAnalog2", "Lbl_ShowM_EntAnalog2",
        },
    };
    return m;
}

// All widgets come from the base constructor, which reads the shared model.
TFrameDiag_Zandor8::TFrameDiag_Zandor8(QWidget* parent) : TFrameDiagPuissance(parent, Modele()) {}
