#include "App_dlgdiag_valmo.h"

namespace {

using namespace CouleursClavier;
using K = TShape::Kind;

// Photo coordinates of ModCde_Valmo.bmp: slots 1-4 on the top row, 5-8 below; positions
// count by columns from the right. The status lamps stand in one column on the left.
const int kCx[4] = {147, 234, 319, 405};
const int kCy[2] = {87, 178};
const int kIndex[8] = {6, 4, 2, 0, 7, 5, 3, 1};
const int kLampesD[6] = {61, 87, 114, 141, 167, 192};

TModeleDiagClavier ConstruitModele()
{
    TModeleDiagClavier m{"PhotoValmo", "Images\\Products\\ModCde_Valmo.bmp", 220, 150, 470, 240, TPictos::Rond};
    for (int s = 0; s < 8; ++s) {
        const std::string n = std::to_string(s + 1);
        const int cx = kCx[s % 4], cy = kCy[s / 4];
        m.anneaux.push_back({"Shp_BP" + n, "ImgT" + n, cx, cy, 50, 50, K::Circle, 6, kIndex[s], kIndex[s]});
        m.lampes.push_back({"ShpLed_BP" + n, cx + 24, cy - 33, 14, 14, K::Circle, 7, kIndex[s], Vert});
        m.clics.push_back({"ImgShpLed_BP" + n, "ShpLed_BP" + n});
    }
    for (int d = 0; d < 6; ++d) {
        const std::string n = std::to_string(d + 1);
        m.lampes.push_back({"ShpLed_D" + n, 35, kLampesD[d], 14, 14, K::Circle, 7, 9 + d, Rouge});
        m.clics.push_back({"ImgShpLed_D" + n, "ShpLed_D" + n});
    }
    return m;
}

} // namespace

const TModeleDiagClavier& TFrameDiag_Valmo::Modele()
{
    static const TModeleDiagClavier m = ConstruitModele();
    return m;
}

TFrameDiag_Valmo::TFrameDiag_Valmo(QWidget* parent) : TFrameDiagClavier(parent, Modele()) {}
