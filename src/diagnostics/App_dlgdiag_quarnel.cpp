#include "App_dlgdiag_quarnel.h"

#include "DiagKeypadLayout.h"
#include "Pictures.h"
#include "Pl_ModCde.h"
#include "TextCodec.h"

namespace {

using namespace CouleursClavier;
using namespace DispositionQuarnel;
using K = TShape::Kind;

// Centre of key k (0-5) of the 6-key pad as drawn in its box (three columns, two rows).
int PaveX(int k) { return Pave6X + 4 + (Pave6L - 8) * (2 * (k % 3) + 1) / 6; }
int PaveY(int k) { return Pave6Y + 4 + (Pave6H - 10) * (2 * (k / 3) + 1) / 4; }

TModeleDiagClavier ConstruitModele()
{
    TModeleDiagClavier m{"PhotoQuarnel", "Images\\Products\\ModCde_Quarnel_3.bmp", 124, 120, LargeurPhoto,
                         HauteurPhoto, TPictos::Carre};
    // The six keys of the 6-key pad: outlines only, lamps on keys 5 and 6.
    for (int k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k + 1);
        m.anneaux.push_back({"Shp_BP" + n, "", PaveX(k), PaveY(k), 48, 36, K::RoundRect, 5, k});
        if (k >= 4) {
            m.lampes.push_back({"ShpLed_BP" + n, PaveX(k) + 22, PaveY(k) - 17, 10, 9, K::RoundRect, 5, k,
                                k == 5 ? Rouge : Vert});
            m.clics.push_back({"ImgShpLed_BP" + n, "ShpLed_BP" + n, 10, 9});
        }
    }
    for (int k = 0; k < 20; ++k) {
        const std::string n = std::to_string(k + 7);
        const int cx = ToucheX(k), cy = ToucheY(k);
        TDescAnneau a{"Shp_BP" + n, "ImgT" + n, cx, cy, 57, 41, K::RoundRect, 5, k + 6, k + 6};
        a.il = 53;
        a.ih = 37;
        m.anneaux.push_back(a);
        m.lampes.push_back({"ShpLed_BP" + n, cx + 28, cy - 21, 10, 9, K::RoundRect, 5, k + 6, Vert});
        m.clics.push_back({"ImgShpLed_BP" + n, "ShpLed_BP" + n, 10, 9});
    }
    m.anneaux.push_back({"ShpEntLux", "", CapteurX, CapteurY, 21, 21, K::Circle, 4, 26});
    for (int d = 0; d < 15; ++d) {
        const std::string n = "ShpLed_D" + std::to_string(d + 1);
        const bool petit = d < 8;
        const int l = petit ? 59 : 72, h = petit ? 19 : 36;
        m.lampes.push_back({n, petit ? PetitX(d) : GrandX(d - 8), petit ? PetitY(d) : GrandY, l, h, K::RoundRect, 3,
                            26 + d, RougePale});
        m.clics.push_back({"Img" + n, n, l, h});
    }
    return m;
}

} // namespace

const TModeleDiagClavier& TFrameDiag_Quarnel::Modele()
{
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
        image->lower();
        return image;
    };
    ImgPad10 = pave("ImgPad10", Pave10X, Pave10Y, Pave10L, Pave10H);
    ImgPad6 = pave("ImgPad6", Pave6X, Pave6Y, Pave6L, Pave6H);
    Photo->lower();
}

void TFrameDiag_Quarnel::ChargeSpecifique()
{
    ChargePave(Module, 0, ImgPad6, false);
    ChargePave(Module, 3, ImgPad10, true);
}

void TFrameDiag_Quarnel::ChargePave(TModCde* module, unsigned char position, TImage* image, bool dixTouches)
{
    const TTouche* t = module != nullptr ? module->GetTouche(position) : nullptr;
    if (t == nullptr || image == nullptr)
        return;
    // The pad's picture is read in place, by content, and only under a plain file name.
    const QString nom = QString::fromStdString(TextCodec::Cp1252ToUtf8(t->GetImageFile()));
    if (!IsPlainFileName(nom))
        return;
    const QPixmap p = LoadPictureFile(ProgramFile("Images\\Touches\\") + nom
                                      + (dixTouches ? QStringLiteral(".pd10") : QStringLiteral(".pd6")));
    if (!p.isNull())
        image->SetPicture(p);
}
