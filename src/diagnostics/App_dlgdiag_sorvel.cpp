#include "App_dlgdiag_sorvel.h"

#include "DiagKeypadLayout.h"
#include "KeypadStageView.h"

#include <QTimer>

namespace {

using namespace CouleursClavier;
using namespace DispositionSorvel;
using K = TShape::Kind;

constexpr int kPremierDefaut = 21; // fault lamps Def1-Def6 are entries 21 to 26
constexpr int kPremierSelecteur = 27;

// Lamps lit at each step of a pattern, one bit per fault lamp (bit 0 = Def1).
struct Motif {
    int nbEtapes;
    unsigned char etapes[6];
};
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

TModeleDiagClavier ConstruitModele()
{
    TModeleDiagClavier m{"PhotoSorvel", "Images\\Products\\ModCde_Sorvel_3.bmp", 67, 150, LargeurPhoto, HauteurPhoto,
                         TPictos::Carre};
    for (int s = 0; s < 18; ++s) {
        const std::string n = std::to_string(s + 1);
        const int cx = ToucheX(s), cy = ToucheY(s);
        TDescAnneau a{"Shp_BP" + n, "ImgT" + n, cx, cy, 58, 43, K::RoundRect, 6, s, s};
        a.il = 54;
        a.ih = 39;
        m.anneaux.push_back(a);
        m.lampes.push_back({"ShpLed_BP" + n, cx + 30, cy - 23, 10, 10, K::RoundRect, 5, s, s == 11 ? Rouge : Vert});
        m.clics.push_back({"ImgShpLed_BP" + n, "ShpLed_BP" + n, 10, 10});
    }
    m.anneaux.push_back({"ShpPedalMicro", "", PedaleX, PedaleY, 36, 36, K::Circle, 5, 20});
    for (int d = 0; d < 3; ++d) {
        const std::string n = "ShpLed_D" + std::to_string(d + 1);
        m.lampes.push_back({n, StatutX(d), StatutY, 53, 18, K::RoundRect, 9, 18 + d, Rouge});
        m.clics.push_back({"Img" + n, n, 53, 18});
    }
    for (int d = 0; d < 6; ++d) {
        const std::string n = "ShpLed_Def" + std::to_string(d + 1);
        TDescLampe l{n, DefautX(d), DefautY, 14, 14, K::Circle, 7, kPremierDefaut + d, Ambre};
        l.parModele = true;
        m.lampes.push_back(l);
        m.clics.push_back({"Img" + n, n});
    }
    return m;
}

} // namespace

const TModeleDiagClavier& TFrameDiag_Sorvel::Modele()
{
    static const TModeleDiagClavier m = ConstruitModele();
    return m;
}

TFrameDiag_Sorvel::TFrameDiag_Sorvel(QWidget* parent) : TFrameDiagClavier(parent, Modele())
{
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
    for (int i = 0; i < 5; ++i) {
        if (voyants[kPremierSelecteur + i] == 0) {
            ModeDefilLed = kMotifDuSelecteur[i];
            if (!TimerDefilLed->isActive())
                TimerDefilLed->start();
            // The fault lamps belong to the pattern: their blink flags must not fight it.
            for (int d = 0; d < 6; ++d)
                ClignoLeds[kPremierDefaut + d] = 0;
            return;
        }
    }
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
    ++CompteurDefilLed;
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

void TFrameDiag_Sorvel::AvantDemande(int index)
{
    // A status or fault lamp forced by hand first stops the five pattern selectors.
    if (index >= 18 && arret_ != nullptr)
        for (int i = kPremierSelecteur; i < kPremierSelecteur + 5; ++i)
            arret_[i].store(1);
}
