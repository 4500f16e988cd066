/*
 * Builds the Kesta table once: six keys in two rows of three, each with a ring, a pictogram, a
 * lamp and a click surface, then a photodiode ring, a fault lamp, a back-light lamp with their
 * click surfaces and a caption.
 */
#include "App_dlgdiag_kesta.h"

namespace {

using namespace CouleursClavier;
using K = TShape::Kind;

// Photo coordinates of ModCde_Kesta.bmp: slots 1-3 on the top row, 4-6 below, left to
// right; key positions count by columns from the right of the keypad.
const int kCx[3] = {99, 202, 303};
const int kCy[2] = {115, 220};
// kIndex maps a slot to its key position and state entry: with positions counted by columns from
// the right, slot 3 at the top right is 0 and slot 4 at the bottom left is 5.
const int kIndex[6] = {4, 2, 0, 5, 3, 1};

TModeleDiagClavier ConstruitModele()
{
    TModeleDiagClavier m{.photoNom = "PhotoKesta",
                         .photo = "Images\\Products\\ModCde_Kesta.bmp",
                         .px = 250, .py = 130, .pl = 412, .ph = 271,
                         .pictos = TPictos::Rond,
                         .textes = {"Rétro éclairage"}};
    for (int s = 0; s < 6; ++s) {
        const std::string n = std::to_string(s + 1);
        // s % 3 picks the column and s / 3 the row: slot 5 (s = 4) is centred at (202, 220).
        const int cx = kCx[s % 3], cy = kCy[s / 3];
        m.anneaux.push_back({.anneau = "Shp_BP" + n, .image = "ImgT" + n, .cx = cx, .cy = cy, .l = 61, .h = 61,
                             .forme = K::Circle, .plume = 6, .index = kIndex[s], .position = kIndex[s]});
        m.lampes.push_back({.nom = "ShpLed_BP" + n, .cx = cx + 28, .cy = cy - 40, .l = 14, .h = 14,
                            .forme = K::Circle, .plume = 7, .index = kIndex[s], .couleur = Vert});
        m.clics.push_back({.surface = "ImgShpLed_BP" + n, .lampe = "ShpLed_BP" + n});
    }
    // The photodiode ring reads EtatTouches entry 6 and the back-light lamp EtatVoyants entry 6,
    // two different arrays.
    m.anneaux.push_back({.anneau = "Shp_PhotoDiode", .image = "", .cx = 250, .cy = 40, .l = 20, .h = 20,
                         .forme = K::Circle, .plume = 3, .index = 6});
    m.lampes.push_back({.nom = "ShpLed_Defaut", .cx = 360, .cy = 40, .l = 14, .h = 14,
                        .forme = K::Circle, .plume = 7, .index = 7, .couleur = Rouge});
    // The back-light is drawn at each refresh but never toggled between them.
    m.lampes.push_back({.nom = "Shp_BackLight", .cx = 70, .cy = 325, .l = 14, .h = 14,
                        .forme = K::Circle, .plume = 7, .index = 6, .couleur = Vert, .cligno = false});
    m.clics.push_back({.surface = "ImgShpLed_Defaut", .lampe = "ShpLed_Defaut"});
    m.clics.push_back({.surface = "ImgShp_BackLight", .lampe = "Shp_BackLight"});
    m.libelles.push_back({.nom = "LblBackLight", .x = 150, .y = 416, .l = 150, .h = 16, .ligne = 0});
    return m;
}

} // namespace

const TModeleDiagClavier& TFrameDiag_Kesta::Modele()
{
    static const TModeleDiagClavier m = ConstruitModele();
    return m;
}

TFrameDiag_Kesta::TFrameDiag_Kesta(QWidget* parent) : TFrameDiagClavier(parent, Modele()) {}
