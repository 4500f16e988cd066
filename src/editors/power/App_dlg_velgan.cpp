#include "App_dlg_velgan.h"

#include "PowerStageEdit.h"

namespace {

using P = PowerStageEdit;

const char* const kLibelles[] = {
    "Sortie 1 (+Bat, 10A):",   "Sortie 2 (+Bat, 10A):",   "Sortie 3 (+Bat, 10A):",   "Sortie 4 (+Bat, 10A):",
    "Sortie 5 (+Bat, 10A):",   "Sortie 6 (+Bat, 10A):",   "Sortie 7 (+Bat, 10A):",   "Sortie 8 (+Bat, 10A):",
    "Sortie 9 (+Bat, 2A):",    "Sortie 10 (+Bat, 2A):",   "Sortie 11 (+Bat, 2A):",   "Sortie 12 (+Bat, 2A):",
    "Sortie 13 (+Bat, 2A):",   "Sortie 14 (+Bat, 2A):",   "Sortie 15 (+Bat, 2A):",   "Sortie 16 (+Bat, 2A):",
    "Sortie 17 (+Bat, 2A):",   "Sortie 18 (+Bat, 2A):",   "Sortie 19 (+Bat, 2A):",   "Sortie 20 (+Bat, 2A):",
    "Sortie 21 (+Bat, 2A):",   "Sortie 22 (+Bat, 2A):",   "Sortie 23 (Masse, 50mA):", "Sortie 24 (Masse, 50mA):",
    "Entrée 1 (Masse):",
    "Fonctionnalité Spécifique ",
    "Relevage (Progressive, Réversible, 10A) :",
    "Entrée \"Arrêt d'urgence\" :",
    "Entrée \"Capteur Haut\" :",
    "Entrée \"Capteur Bas\" :",
    "Entrée 1\n(Tension interne):",
};

enum { GEntrees, GAnalog, GRelevage, GSorties };

const TDescGroupe kGroupes[] = {
    {"GroupBoxEntrees", 35, 10, 356, 71, TextePse(P::LigneGroupeEntrees), TColonnes::Entrees},
    {"GroupBoxAnalog", 395, 10, 306, 71, TextePse(P::LigneGroupeAnalog), TColonnes::EntreesEtroites},
    {"GroupBoxRelevage", 35, 120, 666, 152, TexteLibelle(25), TColonnes::Sorties},
    {"GroupBoxSorties", 35, 282, 666, 358, TextePse(P::LigneGroupeSorties), TColonnes::Sorties, 5, 40, 656, 312},
};

const TDescEntete kEntetes[] = {
    {GEntrees, "LabelFct", TColonne::Fonction},
    {GEntrees, "LabelLabel", TColonne::Label},
    {GAnalog, "Label1", TColonne::Fonction},
    {GAnalog, "Label2", TColonne::Label},
    {GRelevage, "LabelFct3", TColonne::Fonction},
    {GRelevage, "LabelLabel3", TColonne::Label},
    {GRelevage, "LabelChouv2", TColonne::Chouv},
    {GSorties, "LabelFct2", TColonne::Fonction},
    {GSorties, "LabelLabel2", TColonne::Label},
    {GSorties, "LabelClignot", TColonne::Clignot},
    {GSorties, "LabelVeille", TColonne::Veille},
    {GSorties, "LabelChouv", TColonne::Chouv},
    {GSorties, "LabelJN", TColonne::JN},
};

// Loaded in this order: input 0, analog 0, then the lifting drive's three inputs.
const TDescEntree kEntrees[] = {
    {GEntrees, "1", 40, 24, false, 0},
    {GAnalog, "1", 40, 30, true, 0},
    {GRelevage, "Aru", 66, 27, false, 1},
    {GRelevage, "CaptHaut", 94, 28, false, 2},
    {GRelevage, "CaptBas", 122, 29, false, 3},
};

constexpr TDescSortie Sortie(const char* n, int k, int position, int genre, int genreEsclave, int numMaitre,
                             TAsserSortie asser = TAsserSortie::Sorties)
{
    TDescSortie d{GSorties, n, 4 + 30 * k, k, static_cast<unsigned char>(position), genre, genreEsclave, asser};
    d.numPseMaitre = numMaitre;
    return d;
}

// The lifting drive: one row for outputs 14 (up) and 15 (down), commanded only, with only
// its open-circuit box; PowerStageEdit is told 255.
constexpr TDescSortie Relevage()
{
    TDescSortie d{GRelevage, "Rev", 38, 26, 14, 1, 1};
    d.clign = d.inv = d.veille = d.jn = false;
    d.positionPaire = 15;
    d.numPseMaitre = d.numPseEsclave = 255;
    return d;
}

const TDescSortie kSorties[] = {
    Sortie("1", 0, 0, 7, 7, -1),   Sortie("2", 1, 1, 7, 7, -1),   Sortie("3", 2, 2, 7, 7, -1),
    Sortie("4", 3, 3, 7, 7, -1),   Sortie("5", 4, 4, 7, 7, -1),   Sortie("6", 5, 5, 7, 7, -1),
    Sortie("7", 6, 6, 7, 7, -1),   Sortie("8", 7, 7, 7, 7, -1),
    Sortie("9", 8, 16, 3, 2, 0),   Sortie("10", 9, 17, 3, 2, 0),  Sortie("11", 10, 18, 3, 2, 0),
    Sortie("12", 11, 19, 3, 2, 0), Sortie("13", 12, 20, 3, 2, 0), Sortie("14", 13, 21, 3, 2, 0),
    Sortie("15", 14, 22, 3, 2, 0), Sortie("16", 15, 23, 3, 2, 0),
    Sortie("17", 16, 26, 2, 2, -1), Sortie("18", 17, 27, 2, 2, -1), Sortie("19", 18, 28, 2, 2, -1),
    Sortie("20", 19, 29, 2, 2, -1), Sortie("21", 20, 30, 2, 2, -1), Sortie("22", 21, 31, 2, 2, -1),
    Sortie("23", 22, 24, 3, 2, -1, TAsserSortie::CO), Sortie("24", 23, 25, 3, 2, -1, TAsserSortie::CO),
    Relevage(),
};

} // namespace

const TModelePuissance TFrameVelgan::Modele = {
    "Velgan", 410, 5, 141, 111,
    31, kLibelles, kGroupes, kEntetes, kEntrees, kSorties,
    TNuit::Avancee,
    GAnalog,
    true, // picture on the other modules only
    true, // scrolling channels
    true, // kinds depend on the module number
};

TFrameVelgan::TFrameVelgan(QWidget* parent)
    : TFramePuissanceDefil(parent, Modele, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
                           TCouplage::EnUsage)
{
    // The lifting caption is longer than a row's label: it takes two lines.
    if (auto* l = findChild<QLabel*>(QStringLiteral("TextPowRev")))
        l->setWordWrap(true);
}

void TFrameVelgan::ChangeModeEntree(int ligne)
{
    TFramePuissanceDefil::ChangeModeEntree(ligne);
    if (!Entrees()[ligne].desc->analog)
        MajLienDefilement();
}
