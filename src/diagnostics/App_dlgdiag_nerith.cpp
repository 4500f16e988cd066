#include "App_dlgdiag_nerith.h"

#include <QLabel>
#include <QPushButton>

const TModeleDiag& TFrameDiag_Nerith::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    static const TModeleDiag m{
        "FrameDiag_Nerith", "Nerith_Advanced.bmp", 31,
        {{0, "Sortie 1 (+Bat, 15A):"}, {1, "Sortie 2 (+Bat, 15A):"}, {2, "Sortie 3 (+Bat, 15A):"},
         {3, "Sortie 4 (+Bat, 100mA):"}, {4, "Entrée 1 :"}, {5, "Entrée 2 :"}, {6, "Tension (Int) :"},
         {7, "Haut Parleur (Impédance 8 ohms) :"}, {8, "Lecture Mess."}, {9, "Enr. Mess."},
         {10, "Tonalité à forcer "}, {11, "Tonalité 1"}, {12, "Tonalité 2"}, {13, "Tonalité 3"},
         {14, "Pédale Micro :"}},
        true, false, {910, 655},
        {5, 10, 221, 106}, {5, 130, 366, 126}, {5, 265, 366, 76, 40}, {380, 10, 526, 201}, {},
        {230, 30}, {115, 335, 677, 320},
        {
            {"Ent1", 0, 0, S::EntLog, 0, 4, 4, E::MoinsPlus, 0, 1, "Shp_Show_EntLog1"},
            {"Ent2", 0, 1, S::EntLog, 2, 5, 0, E::Moins, 2, 0, "Shp_Show_EntLog2"},
            {"PedMic", 0, 2, S::Aucune, 0, 14, 0, E::Pedale, 3, 0, nullptr, "LblEtat_EntPedMic", true},
            {"EntAnal1", 1, 0, S::EntAnalog, 0, 6, 0, E::Volts, 0, 0, nullptr},
        },
        {
            {"Pow1", 0, 0, 0, D::Codage, 0, -1, 0, "Lbl_ShowP_Pow1 Lbl_ShowM_Pow1 Shp_Show_Pow1"},
            {"Pow2", 1, 1, 1, D::Codage, 1, -1, 1, "Lbl_ShowP_Pow2 Lbl_ShowM_Pow2 Shp_Show_Pow2"},
            {"Pow3", 2, 2, 2, D::Codage, 2, -1, 2, "Lbl_ShowP_Pow3 Lbl_ShowM_Pow3 Shp_Show_Pow3"},
            {"Pow4", 3, 3, 3, D::CO, 3, -1, 3, "Shp_Show_CO1"},
            // The loudspeaker, drawn by this class: its button forces the module's output 5.
            {"HP", 5, -1, 7, D::Special, 5, -1, 5, nullptr},
        },
        {"Shp_Show_EntLog1", "Shp_Show_EntLog2", "Shp_Show_Pow1", "Lbl_ShowP_Pow1", "Lbl_ShowM_Pow1",
         "Shp_Show_Pow2", "Lbl_ShowP_Pow2", "Lbl_ShowM_Pow2", "Shp_Show_Pow3", "Lbl_ShowP_Pow3", "Lbl_ShowM_Pow3",
         "Shp_Show_CO1"},
    };
    return m;
}

TFrameDiag_Nerith::TFrameDiag_Nerith(QWidget* parent) : TFrameDiagPuissance(parent, Modele())
{
    // The loudspeaker row has a wide title and no name.
    if (QLabel* t = Label(QStringLiteral("LblTitre_HP"))) {
        t->setObjectName(QStringLiteral("TextHp"));
        t->setGeometry(10, t->y(), 290, t->height());
    }
    delete Label(QStringLiteral("LblNom_HP"));
}

void TFrameDiag_Nerith::InitAffichageSpecifique()
{
    if (QLabel* t = Label(QStringLiteral("TextHp")))
        t->setText(Texte(7));
    Vue()->InitAffInfosSortie(nullptr, QString(), nullptr, QString(), Controle<QWidget>(QStringLiteral("ShpEtat_HP")),
                              Label(QStringLiteral("LblEtat_HP")), Bouton(QStringLiteral("BpOnOff_HP")));
}

void TFrameDiag_Nerith::MajSpecifique(const std::uint8_t* d, const std::uint8_t*, const std::uint16_t*)
{
    // The tone channels report on flag 1 for the master module, on flag 0 elsewhere.
    const int flag = Identifiant() == 0 ? 1 : 0;
    auto F = [d](int e, int k) { return d[e * 6 + k] == 1; };
    Vue()->AffEtatSortieHP(Controle<QWidget>(QStringLiteral("ShpEtat_HP")), Label(QStringLiteral("LblEtat_HP")),
                           Bouton(QStringLiteral("BpOnOff_HP")), F(5, 1), F(8, flag), Texte(11), F(9, flag),
                           Texte(12), F(10, flag), Texte(13), F(7, 0), Texte(8), F(6, 0), Texte(9));
}
