/*
 * Builds the Drenik table once, from the positions of DispositionDrenik: twelve key slots for each
 * of two halves, the box half and the front-panel half shifted right by DecalageFacade, each slot
 * with a ring, a pictogram and a lamp; a light sensor ring; the status lamps D1 to D11 in the two
 * halves' arrangements; the click surfaces and two captions. Twin entries of the two halves read
 * the same state entries, so both halves show the same states.
 */
#include "App_dlgdiag_drenik.h"

#include "DiagKeypadLayout.h"

namespace {

using namespace CouleursClavier;
using namespace DispositionDrenik;
using K = TShape::Kind;

// Lamp entries of key slots 1 to 11; slot 12 has none and is always drawn off.
const int kLampesTouches[11] = {12, 13, 14, 15, 9, 5, 8, 0, 10, 11, 23};

TModeleDiagClavier ConstruitModele()
{
    TModeleDiagClavier m{.photoNom = "PhotoDrenik",
                         .photo = "Images\\Diag\\Drenik_Advanced.bmp",
                         .px = 24, .py = 150, .pl = LargeurPhoto, .ph = HauteurPhoto,
                         .pictos = TPictos::Rond,
                         .textes = {"Montage en boîtier", "Montage en façade"}};
    for (int moitie = 0; moitie < 2; ++moitie) {
        const std::string suffixe = moitie == 0 ? "" : "_2";
        const int dx = moitie * DecalageFacade;
        for (int s = 0; s < 12; ++s) {
            const std::string n = std::to_string(s + 1) + suffixe;
            const int cx = ToucheX(s) + dx, cy = ToucheY(s);
            // Ring index and key position are both the slot, so a slot of either half reads the
            // same EtatTouches entry and shows the same key's pictogram.
            m.anneaux.push_back({.anneau = "Shp_BP" + n, .image = "ImgT" + n, .cx = cx, .cy = cy, .l = 32, .h = 32,
                                 .forme = K::Circle, .plume = 4, .index = s, .position = s});
            // Each lamp sits 16 pixels right of and above its key's centre; slot 5 gives
            // ShpLed_BP5 and ShpLed_BP5_2, both reading EtatVoyants entry 9.
            m.lampes.push_back({.nom = "ShpLed_BP" + n, .cx = cx + 16, .cy = cy - 16, .l = 10, .h = 10,
                                .forme = K::Circle, .plume = 5, .index = s < 11 ? kLampesTouches[s] : -1,
                                .couleur = Vert, .cligno = s < 11});
            // Both halves ask for the box half's lamp; slot 12's lamp takes no click.
            if (s < 11)
                m.clics.push_back({.surface = "ImgShpLed_BP" + n, .lampe = "ShpLed_BP" + std::to_string(s + 1)});
        }
    }
    // The sensor ring has no pictogram, so images_ gets a null there, and no key position, so
    // ChargeModule loads nothing for it; it reads EtatTouches entry 14.
    m.anneaux.push_back({.anneau = "ShpEntLux", .image = "", .cx = CapteurX, .cy = CapteurY, .l = 21, .h = 21,
                         .forme = K::Circle, .plume = 4, .index = 14});
    // Box half: D6-D11 in a row over the top keys, D2-D5 in a column standing on D11.
    const int rangee[6] = {1, 2, 3, 4, 16, 17};
    // i = 0 gives D6 over the first key, reading entry 1; i = 5 gives D11 over the sixth, reading
    // entry 17.
    for (int i = 0; i < 6; ++i) {
        const std::string n = "ShpLed_D" + std::to_string(6 + i);
        m.lampes.push_back({.nom = n, .cx = ToucheX(i), .cy = RangeeStatutY, .l = 10, .h = 10,
                            .forme = K::Circle, .plume = 5, .index = rangee[i], .couleur = Rouge});
    }
    // D2 to D5 read entries 21 down to 18, all at the sixth key's x.
    for (int i = 0; i < 4; ++i) {
        const std::string n = "ShpLed_D" + std::to_string(2 + i);
        m.lampes.push_back({.nom = n, .cx = ToucheX(5), .cy = ColonneStatutY(i), .l = 10, .h = 10,
                            .forme = K::Circle, .plume = 5, .index = 21 - i, .couleur = Rouge});
    }
    // Front-panel half: D1, D2_2-D5_2, D11_2 in one column over the right end of the keys.
    const char* const colonne[6] = {"ShpLed_D1", "ShpLed_D2_2", "ShpLed_D3_2", "ShpLed_D4_2", "ShpLed_D5_2", "ShpLed_D11_2"};
    // Front lamps reuse the box lamps' entries, D2_2 with D2 at 21 down to D11_2 with D11 at 17;
    // only D1, at 22, has no box twin.
    const int indexColonne[6] = {22, 21, 20, 19, 18, 17};
    for (int i = 0; i < 6; ++i)
        m.lampes.push_back({.nom = colonne[i], .cx = FacadeStatutX, .cy = FacadeStatutY(i), .l = 10, .h = 10,
                            .forme = K::Circle, .plume = 5, .index = indexColonne[i], .couleur = Rouge});
    m.clics.push_back({.surface = "ImgShpLed_D1", .lampe = "ShpLed_D1"});
    // Both surfaces of a status lamp ask for the box lamp, whose index the front twin shares.
    for (int d = 2; d <= 5; ++d) {
        const std::string n = "ShpLed_D" + std::to_string(d);
        m.clics.push_back({.surface = "Img" + n, .lampe = n});
        m.clics.push_back({.surface = "Img" + n + "_2", .lampe = n});
    }
    for (int d = 6; d <= 10; ++d) {
        const std::string n = "ShpLed_D" + std::to_string(d);
        m.clics.push_back({.surface = "Img" + n, .lampe = n});
    }
    m.clics.push_back({.surface = "ImgShpLed_D11", .lampe = "ShpLed_D11"});
    m.clics.push_back({.surface = "ImgShpLed_D11_2", .lampe = "ShpLed_D11"});
    m.libelles.push_back({.nom = "LblTypeBoitier", .x = 24, .y = 416, .l = 426, .h = 36, .ligne = 0, .titre = true});
    m.libelles.push_back({.nom = "LblTypeFacade", .x = 479, .y = 416, .l = 401, .h = 36, .ligne = 1, .titre = true});
    return m;
}

} // namespace

const TModeleDiagClavier& TFrameDiag_Drenik::Modele()
{
    static const TModeleDiagClavier m = ConstruitModele();
    return m;
}

TFrameDiag_Drenik::TFrameDiag_Drenik(QWidget* parent) : TFrameDiagClavier(parent, Modele()) {}
