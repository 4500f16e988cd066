/*
 * Builds the Quarnel keypad module's diagnostic frame from a static table of key rings, key lamps,
 * click surfaces and display lamps, and adds two pad pictures under the module photo.
 * ConstruitModele fills the table once, and Modele hands it to TFrameDiagClavier before the
 * constructor body runs. ChargeSpecifique then puts each pad's picture, named by the module's key
 * at position 0 or 3, into its image.
 */
#include "App_dlgdiag_quarnel.h"

#include "ModelText.h"

#include "DiagKeypadLayout.h"
#include "Pictures.h"
#include "Pl_ModCde.h"

namespace {

using namespace CouleursClavier;
using namespace DispositionQuarnel;
using K = TShape::Kind;

// Centre of key k (0-5) of the 6-key pad as drawn in its box (three columns, two rows).
int PaveX(int k) { return Pave6X + 4 + (Pave6L - 8) * (2 * (k % 3) + 1) / 6; }
// Rows split the inner height in quarters: key 4 (row 1) sits at Pave6Y + 4 + (Pave6H - 10) * 3 /
// 4.
int PaveY(int k) { return Pave6Y + 4 + (Pave6H - 10) * (2 * (k / 3) + 1) / 4; }

// The 6-key pad takes indices 0 to 5, the 20 other keys 6 to 25, and the fifteen display lamps 26
// to 40.
TModeleDiagClavier ConstruitModele()
{
    TModeleDiagClavier m{.photoNom = "PhotoQuarnel",
                         .photo = "Images\\Products\\ModCde_Quarnel_3.bmp",
                         .px = 124, .py = 120, .pl = LargeurPhoto, .ph = HauteurPhoto,
                         .pictos = TPictos::Carre};
    // The six keys of the 6-key pad: outlines only, lamps on keys 5 and 6.
    for (int k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k + 1);
        m.anneaux.push_back({.anneau = "Shp_BP" + n, .image = "", .cx = PaveX(k), .cy = PaveY(k), .l = 48, .h = 36,
                             .forme = K::RoundRect, .plume = 5, .index = k});
        // Only keys 5 and 6 (k 4 and 5) have lamps: key 5 green, key 6 red, each up and to the
        // right of the key's centre.
        if (k >= 4) {
            m.lampes.push_back({.nom = "ShpLed_BP" + n, .cx = PaveX(k) + 22, .cy = PaveY(k) - 17, .l = 10, .h = 9,
                                .forme = K::RoundRect, .plume = 5, .index = k, .couleur = k == 5 ? Rouge : Vert});
            m.clics.push_back({.surface = "ImgShpLed_BP" + n, .lampe = "ShpLed_BP" + n, .l = 10, .h = 9});
        }
    }
    // Keys 7 to 26 each carry a picture (ImgT7...) drawn 4 pixels smaller than their ring, with
    // position equal to index.
    for (int k = 0; k < 20; ++k) {
        const std::string n = std::to_string(k + 7);
        const int cx = ToucheX(k), cy = ToucheY(k);
        m.anneaux.push_back({.anneau = "Shp_BP" + n, .image = "ImgT" + n, .cx = cx, .cy = cy, .l = 57, .h = 41,
                             .forme = K::RoundRect, .plume = 5, .index = k + 6, .position = k + 6, .il = 53, .ih = 37});
        m.lampes.push_back({.nom = "ShpLed_BP" + n, .cx = cx + 28, .cy = cy - 21, .l = 10, .h = 9,
                            .forme = K::RoundRect, .plume = 5, .index = k + 6, .couleur = Vert});
        m.clics.push_back({.surface = "ImgShpLed_BP" + n, .lampe = "ShpLed_BP" + n, .l = 10, .h = 9});
    }
    m.anneaux.push_back({.anneau = "ShpEntLux", .image = "", .cx = CapteurX, .cy = CapteurY, .l = 21, .h = 21,
                         .forme = K::Circle, .plume = 4, .index = 26});
    for (int d = 0; d < 15; ++d) {
        const std::string n = "ShpLed_D" + std::to_string(d + 1);
        // Lamps 1 to 8 are small (59 x 19) at their own places; lamps 9 to 15 are large (72 x 36)
        // on the row GrandY.
        const bool petit = d < 8;
        const int l = petit ? 59 : 72, h = petit ? 19 : 36;
        m.lampes.push_back({.nom = n, .cx = petit ? PetitX(d) : GrandX(d - 8), .cy = petit ? PetitY(d) : GrandY,
                            .l = l, .h = h, .forme = K::RoundRect, .plume = 3, .index = 26 + d, .couleur = RougePale});
        m.clics.push_back({.surface = "Img" + n, .lampe = n, .l = l, .h = h});
    }
    return m;
}

} // namespace

const TModeleDiagClavier& TFrameDiag_Quarnel::Modele()
{
    // Built on the first call; every frame shares this one table.
    static const TModeleDiagClavier m = ConstruitModele();
    return m;
}

TFrameDiag_Quarnel::TFrameDiag_Quarnel(QWidget* parent) : TFrameDiagClavier(parent, Modele())
{
    auto pave = [this](const char* nom, int x, int y, int l, int h) {
        auto* image = new TImage(this);
        image->setObjectName(QString::fromLatin1(nom));
        const QPoint p = SurPhoto(x, y);
        image->setGeometry(p.x(), p.y(), l, h);
        image->SetStretch(true);
        image->SetProportional(true);
        // Lowering each pad, then the photo, leaves the photo at the bottom of the stack with both
        // pads just above it.
        image->lower();
        return image;
    };
    ImgPad10 = pave("ImgPad10", Pave10X, Pave10Y, Pave10L, Pave10H);
    ImgPad6 = pave("ImgPad6", Pave6X, Pave6Y, Pave6L, Pave6H);
    Photo->lower();
}

void TFrameDiag_Quarnel::ChargeSpecifique()
{
    // Position 0 holds the 6-key pad, position 3 the 10-key pad.
    ChargePave(Module, 0, ImgPad6, false);
    ChargePave(Module, 3, ImgPad10, true);
}

void TFrameDiag_Quarnel::ChargePave(TModCde* module, unsigned char position, TImage* image, bool dixTouches)
{
    const TTouche* t = module != nullptr ? module->GetTouche(position) : nullptr;
    // No module, no key at that position or no image: the picture stays as it was.
    if (t == nullptr || image == nullptr)
        return;
    // The pad's picture is read in place, by content, and only under a plain file name.
    const QString nom = DepuisModele(t->GetImageFile());
    if (!IsPlainFileName(nom))
        return;
    const QPixmap p = LoadPictureFile(ProgramFile("Images\\Touches\\") + nom
                                      + (dixTouches ? QStringLiteral(".pd10") : QStringLiteral(".pd6")));
    // A file that fails to load also leaves the previous picture.
    if (!p.isNull())
        image->SetPicture(p);
}
