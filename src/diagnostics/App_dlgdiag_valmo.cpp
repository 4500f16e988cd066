/*
 * Describes the Valmo keypad for the shared keypad frame: eight round keys, each with a green
 * lamp, and six red status lamps, all placed on the product photo. The model is built once and
 * every frame uses it.
 */
#include "App_dlgdiag_valmo.h"

namespace {

using namespace CouleursClavier;
using K = TShape::Kind;

// Photo coordinates of ModCde_Valmo.bmp: slots 1-4 on the top row, 5-8 below; positions
// count by columns from the right. The status lamps stand in one column on the left.
const int kCx[4] = {147, 234, 319, 405};
const int kCy[2] = {87, 178};
// Index and position of each slot: slot 1 (top left) is 6, slot 4 (top right) is 0 and slot 8
// (bottom right) is 1.
const int kIndex[8] = {6, 4, 2, 0, 7, 5, 3, 1};
// Vertical centres of status lamps D1 to D6, all at x 35; their state indices run from 9 to 14.
const int kLampesD[6] = {61, 87, 114, 141, 167, 192};

TModeleDiagClavier ConstruitModele()
{
    TModeleDiagClavier m{.photoNom = "PhotoValmo",
                         .photo = "Images\\Products\\ModCde_Valmo.bmp",
                         .px = 220, .py = 150, .pl = 470, .ph = 240,
                         .pictos = TPictos::Rond};
    for (int s = 0; s < 8; ++s) {
        const std::string n = std::to_string(s + 1);
        // Slot s takes column s % 4 and row s / 4, so slot 6 (s = 5) is at 234, 178.
        const int cx = kCx[s % 4], cy = kCy[s / 4];
        m.anneaux.push_back({.anneau = "Shp_BP" + n, .image = "ImgT" + n, .cx = cx, .cy = cy, .l = 50, .h = 50,
                             .forme = K::Circle, .plume = 6, .index = kIndex[s], .position = kIndex[s]});
        // Each key's lamp sits 24 right of and 33 above the key centre.
        m.lampes.push_back({.nom = "ShpLed_BP" + n, .cx = cx + 24, .cy = cy - 33, .l = 14, .h = 14,
                            .forme = K::Circle, .plume = 7, .index = kIndex[s], .couleur = Vert});
        m.clics.push_back({.surface = "ImgShpLed_BP" + n, .lampe = "ShpLed_BP" + n});
    }
    for (int d = 0; d < 6; ++d) {
        const std::string n = std::to_string(d + 1);
        m.lampes.push_back({.nom = "ShpLed_D" + n, .cx = 35, .cy = kLampesD[d], .l = 14, .h = 14,
                            .forme = K::Circle, .plume = 7, .index = 9 + d, .couleur = Rouge});
        m.clics.push_back({.surface = "ImgShpLed_D" + n, .lampe = "ShpLed_D" + n});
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
