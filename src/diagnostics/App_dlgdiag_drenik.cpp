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
    TModeleDiagClavier m{"PhotoDrenik", "Images\\Diag\\Drenik_Advanced.bmp", 24, 150, LargeurPhoto, HauteurPhoto,
                         TPictos::Rond};
    m.textes = {"Montage en boîtier", "Montage en façade"};
    for (int moitie = 0; moitie < 2; ++moitie) {
        const std::string suffixe = moitie == 0 ? "" : "_2";
        const int dx = moitie * DecalageFacade;
        for (int s = 0; s < 12; ++s) {
            const std::string n = std::to_string(s + 1) + suffixe;
            const int cx = ToucheX(s) + dx, cy = ToucheY(s);
            m.anneaux.push_back({"Shp_BP" + n, "ImgT" + n, cx, cy, 32, 32, K::Circle, 4, s, s});
            m.lampes.push_back({"ShpLed_BP" + n, cx + 16, cy - 16, 10, 10, K::Circle, 5,
                                s < 11 ? kLampesTouches[s] : -1, Vert, s < 11});
            // Both halves ask for the box half's lamp; slot 12's lamp takes no click.
            if (s < 11)
                m.clics.push_back({"ImgShpLed_BP" + n, "ShpLed_BP" + std::to_string(s + 1)});
        }
    }
    m.anneaux.push_back({"ShpEntLux", "", CapteurX, CapteurY, 21, 21, K::Circle, 4, 14});
    // Box half: D6-D11 in a row over the top keys, D2-D5 in a column standing on D11.
    const int rangee[6] = {1, 2, 3, 4, 16, 17};
    for (int i = 0; i < 6; ++i) {
        const std::string n = "ShpLed_D" + std::to_string(6 + i);
        m.lampes.push_back({n, ToucheX(i), RangeeStatutY, 10, 10, K::Circle, 5, rangee[i], Rouge});
    }
    for (int i = 0; i < 4; ++i) {
        const std::string n = "ShpLed_D" + std::to_string(2 + i);
        m.lampes.push_back({n, ToucheX(5), ColonneStatutY(i), 10, 10, K::Circle, 5, 21 - i, Rouge});
    }
    // Front-panel half: D1, D2_2-D5_2, D11_2 in one column over the right end of the keys.
    const char* const colonne[6] = {"ShpLed_D1", "ShpLed_D2_2", "ShpLed_D3_2", "ShpLed_D4_2", "ShpLed_D5_2", "ShpLed_D11_2"};
    const int indexColonne[6] = {22, 21, 20, 19, 18, 17};
    for (int i = 0; i < 6; ++i)
        m.lampes.push_back({colonne[i], FacadeStatutX, FacadeStatutY(i), 10, 10, K::Circle, 5, indexColonne[i], Rouge});
    m.clics.push_back({"ImgShpLed_D1", "ShpLed_D1"});
    for (int d = 2; d <= 5; ++d) {
        const std::string n = "ShpLed_D" + std::to_string(d);
        m.clics.push_back({"Img" + n, n});
        m.clics.push_back({"Img" + n + "_2", n});
    }
    for (int d = 6; d <= 10; ++d) {
        const std::string n = "ShpLed_D" + std::to_string(d);
        m.clics.push_back({"Img" + n, n});
    }
    m.clics.push_back({"ImgShpLed_D11", "ShpLed_D11"});
    m.clics.push_back({"ImgShpLed_D11_2", "ShpLed_D11"});
    m.libelles.push_back({"LblTypeBoitier", 24, 416, 426, 36, 0, true});
    m.libelles.push_back({"LblTypeFacade", 479, 416, 401, 36, 1, true});
    return m;
}

} // namespace

const TModeleDiagClavier& TFrameDiag_Drenik::Modele()
{
    static const TModeleDiagClavier m = ConstruitModele();
    return m;
}

TFrameDiag_Drenik::TFrameDiag_Drenik(QWidget* parent) : TFrameDiagClavier(parent, Modele()) {}
