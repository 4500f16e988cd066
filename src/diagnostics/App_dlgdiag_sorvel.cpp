/*
 * Describes the Sorvel keypad as data for the shared keypad frame, and adds patterns on its six
 * fault lamps. Five selector entries of the lamp state choose a pattern, which a 450 ms timer of
 * the frame's own draws step by step. MajSpecifique either starts a pattern or hands the fault
 * lamps back to the normal lamp display. InitSpecifique stops the pattern and darkens the lamps.
 * AvantDemande stops the selectors when a lamp at index 18 or above is forced by hand.
 */
#include "App_dlgdiag_sorvel.h"

#include "DiagKeypadLayout.h"
#include "KeypadStageView.h"

#include <QTimer>

namespace {

using namespace CouleursClavier;
using namespace DispositionSorvel;
using K = TShape::Kind;

constexpr int kPremierDefaut = 21; // fault lamps Def1-Def6 are entries 21 to 26
// Selector entries 27 to 31 come right after the fault lamps.
constexpr int kPremierSelecteur = 27;

// Lamps lit at each step of a pattern, one bit per fault lamp (bit 0 = Def1).
struct Motif {
    // Number of steps used, from 1 to 6; 0 means the pattern lights nothing.
    int nbEtapes;
    unsigned char etapes[6];
};
// Indexed by ModeDefilLed; entry 0 is the idle pattern.
const Motif kMotifs[6] = {
    {0, {}},
    {3, {0x0C, 0x12, 0x21}},                   // from the centre outwards
    {6, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20}}, // one lamp, left to right
    {6, {0x20, 0x10, 0x08, 0x04, 0x02, 0x01}}, // one lamp, right to left
    {2, {0x3F, 0x00}},                         // all six flash together
    {2, {0x21, 0x00}},                         // the two outer lamps flash
};
// Entries 27 to 31 tested in this order; the first at 0 picks its pattern.
const std::uint8_t kMotifDuSelecteur[5] = {3, 2, 1, 4, 5};

// Each key's ring and lamp share one centre, with the lamp 30 right and 23 above it. The twelfth
// key's lamp is red and the others green. Only the fault lamps are flagged parModele.
TModeleDiagClavier ConstruitModele()
{
    TModeleDiagClavier m{.photoNom = "PhotoSorvel",
                         .photo = "Images\\Products\\ModCde_Sorvel_3.bmp",
                         .px = 67, .py = 150, .pl = LargeurPhoto, .ph = HauteurPhoto,
                         .pictos = TPictos::Carre};
    for (int s = 0; s < 18; ++s) {
        const std::string n = std::to_string(s + 1);
        const int cx = ToucheX(s), cy = ToucheY(s);
        m.anneaux.push_back({.anneau = "Shp_BP" + n, .image = "ImgT" + n, .cx = cx, .cy = cy, .l = 58, .h = 43,
                             .forme = K::RoundRect, .plume = 6, .index = s, .position = s, .il = 54, .ih = 39});
        m.lampes.push_back({.nom = "ShpLed_BP" + n, .cx = cx + 30, .cy = cy - 23, .l = 10, .h = 10,
                            .forme = K::RoundRect, .plume = 5, .index = s, .couleur = s == 11 ? Rouge : Vert});
        m.clics.push_back({.surface = "ImgShpLed_BP" + n, .lampe = "ShpLed_BP" + n, .l = 10, .h = 10});
    }
    m.anneaux.push_back({.anneau = "ShpPedalMicro", .image = "", .cx = PedaleX, .cy = PedaleY, .l = 36, .h = 36,
                         .forme = K::Circle, .plume = 5, .index = 20});
    for (int d = 0; d < 3; ++d) {
        const std::string n = "ShpLed_D" + std::to_string(d + 1);
        m.lampes.push_back({.nom = n, .cx = StatutX(d), .cy = StatutY, .l = 53, .h = 18,
                            .forme = K::RoundRect, .plume = 9, .index = 18 + d, .couleur = Rouge});
        m.clics.push_back({.surface = "Img" + n, .lampe = n, .l = 53, .h = 18});
    }
    for (int d = 0; d < 6; ++d) {
        const std::string n = "ShpLed_Def" + std::to_string(d + 1);
        m.lampes.push_back({.nom = n, .cx = DefautX(d), .cy = DefautY, .l = 14, .h = 14, .forme = K::Circle,
                            .plume = 7, .index = kPremierDefaut + d, .couleur = Ambre, .parModele = true});
        m.clics.push_back({.surface = "Img" + n, .lampe = n});
    }
    return m;
}

} // namespace

const TModeleDiagClavier& TFrameDiag_Sorvel::Modele()
{
    // Built on first call and shared by every Sorvel frame.
    static const TModeleDiagClavier m = ConstruitModele();
    return m;
}

TFrameDiag_Sorvel::TFrameDiag_Sorvel(QWidget* parent) : TFrameDiagClavier(parent, Modele())
{
    // Created stopped; only MajSpecifique starts it.
    TimerDefilLed = new QTimer(this);
    TimerDefilLed->setObjectName(QStringLiteral("TimerDefilLed"));
    TimerDefilLed->setInterval(450);
    connect(TimerDefilLed, &QTimer::timeout, this, &TFrameDiag_Sorvel::TimerDefilLedTimer);
}

void TFrameDiag_Sorvel::InitSpecifique()
{
    ModeDefilLed = 0;
    if (TimerDefilLed != nullptr)
        TimerDefilLed->stop();
    for (int d = 1; d <= 6; ++d)
        VueClavier->EteintLed(Lampe("ShpLed_Def" + std::to_string(d)));
}

void TFrameDiag_Sorvel::MajSpecifique(const std::uint8_t* voyants)
{
    // The first selector reading 0, in entry order 27 to 31, wins. For example, entry 29 alone at
    // 0 selects pattern 1.
    for (int i = 0; i < 5; ++i) {
        if (voyants[kPremierSelecteur + i] == 0) {
            ModeDefilLed = kMotifDuSelecteur[i];
            // A running timer is left alone, since start() would restart its interval.
            if (!TimerDefilLed->isActive())
                TimerDefilLed->start();
            // The fault lamps belong to the pattern: their blink flags must not fight it.
            for (int d = 0; d < 6; ++d)
                ClignoLeds[kPremierDefaut + d] = 0;
            return;
        }
    }
    // With no selector at 0, the pattern stops and each fault lamp shows its own entry, 21 to 26.
    ModeDefilLed = 0;
    TimerDefilLed->stop();
    for (int d = 0; d < 6; ++d)
        VueClavier->AffEtatVoyant(Lampe("ShpLed_Def" + std::to_string(d + 1)), voyants, Ambre, ClignoLeds,
                                  static_cast<std::uint8_t>(kPremierDefaut + d));
}

void TFrameDiag_Sorvel::TimerDefilLedTimer()
{
    if (!VueClavier)
        return;
    // The counter moves first, so a three-step pattern shows steps 1, 2 and 3 on counts 1, 2 and
    // 3, then resets to 0. After a switch to a shorter pattern, the min keeps the step in range:
    // count 5 on a two-step pattern shows step 2 and resets.
    ++CompteurDefilLed;
    // A mode above 5 falls back to the idle pattern, which turns all six lamps off.
    const Motif& motif = kMotifs[ModeDefilLed <= 5 ? ModeDefilLed : 0];
    unsigned char allumees = 0;
    if (motif.nbEtapes > 0)
        allumees = motif.etapes[std::min<int>(CompteurDefilLed, motif.nbEtapes) - 1];
    for (int d = 0; d < 6; ++d) {
        TShape* l = Lampe("ShpLed_Def" + std::to_string(d + 1));
        if (allumees & (1 << d))
            VueClavier->AllumeLed(l, Ambre);
        else
            VueClavier->EteintLed(l);
    }
    if (motif.nbEtapes > 0 && CompteurDefilLed >= motif.nbEtapes)
        CompteurDefilLed = 0;
}

// Writes 1 into the five selector entries of arret_ when it is set. Indices below 18 leave them
// unchanged.
void TFrameDiag_Sorvel::AvantDemande(int index)
{
    // A status or fault lamp forced by hand first stops the five pattern selectors.
    if (index >= 18 && arret_ != nullptr)
        for (int i = kPremierSelecteur; i < kPremierSelecteur + 5; ++i)
            arret_[i].store(1);
}
