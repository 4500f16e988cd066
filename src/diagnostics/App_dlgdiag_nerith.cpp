/*
 * Describes the Nerith power frame by a static model table and draws the loudspeaker row itself.
 * The base builds the loudspeaker row's widgets like any other output, but it skips Special rows
 * when it looks up, sets up and draws them. This constructor then renames the title and moves the
 * button. The base calls InitAffichageSpecifique at the end of each display setup, and
 * MajSpecifique at the end of each update. Those two fill the row from texts 7 to 13 and from the
 * fault flags of entries 5 to 10.
 */
#include "App_dlgdiag_nerith.h"

#include <QLabel>
#include <QPushButton>

// The pedal row has source Aucune, so its name stays empty. Its nomEtat replaces the default
// state-label name, and sansNom creates no name label. EntAnal1 sits in group 1, the analog group,
// and shows analog value 0 in volts. The HP row has position -1, so no output name is asked for.
// Its index 5 is still what its forcing button passes to the base Forcage.
const TModeleDiag& TFrameDiag_Nerith::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    static const TModeleDiag m{
        .objet = "FrameDiag_Nerith",
        .connecteur = "Nerith_Advanced.bmp",
        .nbTextes = 31,
        .textes = {
            {0, "Sortie 1 (+Bat, 15A):"}, {1, "Sortie 2 (+Bat, 15A):"}, {2, "Sortie 3 (+Bat, 15A):"},
            {3, "Sortie 4 (+Bat, 100mA):"}, {4, "Entrée 1 :"}, {5, "Entrée 2 :"}, {6, "Tension (Int) :"},
            {7, "Haut Parleur (Impédance 8 ohms) :"}, {8, "Lecture Mess."}, {9, "Enr. Mess."},
            {10, "Tonalité à forcer "}, {11, "Tonalité 1"}, {12, "Tonalité 2"}, {13, "Tonalité 3"},
            {14, "Pédale Micro :"},
        },
        .codage = true,
        .desc = {.x = 5, .y = 10, .w = 221, .h = 106},
        .entrees = {.x = 5, .y = 130, .w = 366, .h = 126},
        .analog = {.x = 5, .y = 265, .w = 366, .h = 76, .premiere = 40},
        .sorties = {.x = 380, .y = 10, .w = 526, .h = 201},
        .logo = {230, 30},
        .image = {115, 335, 677, 320},
        .lignesEntrees = {
            {.nom = "Ent1", .groupe = 0, .rang = 0, .source = S::EntLog, .position = 0, .titre = 4, .suffixe = 4,
             .regle = E::MoinsPlus, .a = 0, .b = 1, .reperes = "Shp_Show_EntLog1"},
            {.nom = "Ent2", .groupe = 0, .rang = 1, .source = S::EntLog, .position = 2, .titre = 5,
             .regle = E::Moins, .a = 2, .reperes = "Shp_Show_EntLog2"},
            {.nom = "PedMic", .groupe = 0, .rang = 2, .source = S::Aucune, .position = 0, .titre = 14,
             .regle = E::Pedale, .a = 3, .nomEtat = "LblEtat_EntPedMic", .sansNom = true},
            {.nom = "EntAnal1", .groupe = 1, .rang = 0, .source = S::EntAnalog, .position = 0, .titre = 6,
             .regle = E::Volts, .a = 0},
        },
        .lignesSorties = {
            {.nom = "Pow1", .rang = 0, .position = 0, .titre = 0, .dessin = D::Codage, .entree = 0, .index = 0,
             .reperes = "Lbl_ShowP_Pow1 Lbl_ShowM_Pow1 Shp_Show_Pow1"},
            {.nom = "Pow2", .rang = 1, .position = 1, .titre = 1, .dessin = D::Codage, .entree = 1, .index = 1,
             .reperes = "Lbl_ShowP_Pow2 Lbl_ShowM_Pow2 Shp_Show_Pow2"},
            {.nom = "Pow3", .rang = 2, .position = 2, .titre = 2, .dessin = D::Codage, .entree = 2, .index = 2,
             .reperes = "Lbl_ShowP_Pow3 Lbl_ShowM_Pow3 Shp_Show_Pow3"},
            {.nom = "Pow4", .rang = 3, .position = 3, .titre = 3, .dessin = D::CO, .entree = 3, .index = 3,
             .reperes = "Shp_Show_CO1"},
            // The loudspeaker, drawn by this class: its button forces the module's output 5.
            {.nom = "HP", .rang = 5, .position = -1, .titre = 7, .dessin = D::Special, .entree = 5, .index = 5},
        },
        .marqueurs = {
            "Shp_Show_EntLog1", "Shp_Show_EntLog2", "Shp_Show_Pow1", "Lbl_ShowP_Pow1", "Lbl_ShowM_Pow1",
            "Shp_Show_Pow2", "Lbl_ShowP_Pow2", "Lbl_ShowM_Pow2", "Shp_Show_Pow3", "Lbl_ShowP_Pow3", "Lbl_ShowM_Pow3",
            "Shp_Show_CO1",
        },
    };
    return m;
}

TFrameDiag_Nerith::TFrameDiag_Nerith(QWidget* parent) : TFrameDiagPuissance(parent, Modele())
{
    // The loudspeaker row has a wide title and no name.
    if (QLabel* t = Label(QStringLiteral("LblTitre_HP"))) {
        // After the rename, a lookup by the old name finds nothing. InitAffichageSpecifique finds
        // this label only as TextHp.
        t->setObjectName(QStringLiteral("TextHp"));
        t->setGeometry(10, t->y(), 290, t->height());
    }
    // Label returns null when the name is absent, and deleting null does nothing. Deleting the
    // QLabel also removes it from its parent group.
    delete Label(QStringLiteral("LblNom_HP"));
    // No locate button on this row: its forcing button moves right, so the state that
    // names the channel ("ON - Lecture Mess.") shows whole beside it.
    if (QPushButton* b = Bouton(QStringLiteral("BpOnOff_HP")))
        b->move(442, b->y());
}

// Sets the title that the base left blank for this Special row. It passes no title or name widget
// and empty texts, so the call receives only the shape, the state label and the button.
void TFrameDiag_Nerith::InitAffichageSpecifique()
{
    if (QLabel* t = Label(QStringLiteral("TextHp")))
        t->setText(Texte(7));
    Vue()->InitAffInfosSortie(nullptr, QString(), nullptr, QString(), Controle<QWidget>(QStringLiteral("ShpEtat_HP")),
                              Label(QStringLiteral("LblEtat_HP")), Bouton(QStringLiteral("BpOnOff_HP")));
}

// d holds six fault bytes per entry, so flag k of entry e is d[e * 6 + k]. MajAffichage has
// already returned early when d is null. Worked example: on the master module, flag is 1, so tone
// 1 reads d[8 * 6 + 1] = d[49]; on any other module it reads d[48].
void TFrameDiag_Nerith::MajSpecifique(const std::uint8_t* d, const std::uint8_t*, const std::uint16_t*)
{
    // The tone channels report on flag 1 for the master module, on flag 0 elsewhere.
    const int flag = Identifiant() == 0 ? 1 : 0;
    auto F = [d](int e, int k) { return d[e * 6 + k] == 1; };
    // In order: the loudspeaker's own flag, then three tone flags with texts 11 to 13, then
    // message playback (entry 7) and recording (entry 6) with texts 8 and 9.
    Vue()->AffEtatSortieHP(Controle<QWidget>(QStringLiteral("ShpEtat_HP")), Label(QStringLiteral("LblEtat_HP")),
                           Bouton(QStringLiteral("BpOnOff_HP")), F(5, 1), F(8, flag), Texte(11), F(9, flag),
                           Texte(12), F(10, flag), Texte(13), F(7, 0), Texte(8), F(6, 0), Texte(9));
}
