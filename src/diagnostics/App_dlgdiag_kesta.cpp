#include "App_dlgdiag_kesta.h"

namespace {

using namespace CouleursClavier;
using K = TShape::Kind;

// Photo coordinates of ModCde_Kesta.bmp: slots 1-3 on the top row, 4-6 below, left to
// right; key positions count by columns from the right of the keypad.
const int kCx[3] = {99, 202, 303};
const int kCy[2] = {115, 220};
const int kIndex[6] = {4, 2, 0, 5, 3, 1};

TModeleDiagClavier ConstruitModele()
{
    TModeleDiagClavier m{"PhotoKesta", "Images\\Products\\ModCde_Kesta.bmp", 250, 130, 412, 271, TPictos::Rond};
    m.textes = {"Rétro éclairage"};
    for (int s = 0; s < 6; ++s) {
        const std::string n = std::to_string(s + 1);
        const int cx = kCx[s % 3], cy = kCy[s / 3];
        m.anneaux.push_back({"Shp_BP" + n, "ImgT" + n, cx, cy, 61, 61, K::Circle, 6, kIndex[s], kIndex[s]});
        m.lampes.push_back({"ShpLed_BP" + n, cx + 28, cy - 40, 14, 14, K::Circle, 7, kIndex[s], Vert});
        m.clics.push_back({"ImgShpLed_BP" + n, "ShpLed_BP" + n});
    }
    m.anneaux.push_back({"Shp_PhotoDiode", "", 250, 40, 20, 20, K::Circle, 3, 6});
    m.lampes.push_back({"ShpLed_Defaut", 360, 40, 14, 14, K::Circle, 7, 7, Rouge});
    // The back-light is drawn at each refresh but never toggled between them.
    m.lampes.push_back({"Shp_BackLight", 70, 325, 14, 14, K::Circle, 7, 6, Vert, false});
    m.clics.push_back({"ImgShpLed_Defaut", "ShpLed_Defaut"});
    m.clics.push_back({"ImgShp_BackLight", "Shp_BackLight"});
    m.libelles.push_back({"LblBackLight", 150, 416, 150, 16, 0});
    return m;
}

} // namespace

const TModeleDiagClavier& TFrameDiag_Kesta::Modele()
{
    static const TModeleDiagClavier m = ConstruitModele();
    return m;
}

TFrameDiag_Kesta::TFrameDiag_Kesta(QWidget* parent) : TFrameDiagClavier(parent, Modele()) {}
