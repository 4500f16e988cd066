/*
 * Draws the keypad's diagnostic view: the module's information labels, key pictograms with a ring
 * that shows a press, and lamps. Each lamp carries two Qt properties. kAspect is the state last
 * set by lighting, switching off or resetting. kAllumee is what is painted now, and the blinking
 * call flips it without touching kAspect. A click on a lamp reads kAspect alone to raise either
 * the stop or the start flag for its index, so blinking never changes what a click asks for.
 */
#include "KeypadStageView.h"

#include "Pictures.h"
#include "Widgets.h"

#include <QLabel>
#include <QVariant>

namespace {

const char* const kAspect = "aspectVoyant";   // what the lamp was last drawn as
const char* const kAllumee = "voyantAllume";   // what it shows now, blinking included
// A reset lamp is light grey with a mid-grey border; an off lamp is near black with a dark grey
// border, whatever its colour.
const QColor kGrisReset(192, 192, 192);
const QColor kBordReset(128, 128, 128);
const QColor kEteint(32, 32, 32);
const QColor kBordEteint(96, 96, 96);
const QColor kAnneau(255, 0, 0);

void Peint(TShape* lampe, bool allume, const QColor& couleur)
{
    // A pen width of zero or less is drawn as 1 so the lamp keeps a visible border.
    const int plume = lampe->PenWidth() > 0 ? lampe->PenWidth() : 1;
    if (allume) {
        lampe->SetBrush(couleur);
        lampe->SetPen(couleur.darker(130), plume);
    } else {
        lampe->SetBrush(kEteint);
        lampe->SetPen(kBordEteint, plume);
    }
    // Records what is painted now, so the next blink flips from it.
    lampe->setProperty(kAllumee, allume);
}

void Aspecte(TShape* lampe, TKeypadStageView::Aspect a)
{
    lampe->setProperty(kAspect, static_cast<int>(a));
}

} // namespace

TKeypadStageView::TKeypadStageView(int langue, const QString& cheminTrm, const QString& cheminTcm)
    : langue_(TextTable::ClampLanguage(langue)), cheminTrm_(cheminTrm), cheminTcm_(cheminTcm)
{
    static const char* const kTextes[] = {
        "Module", "Identifiant :", "Adresse I2C :", "Nom donné :", "Nom générique :", "DIAGNOSTIC INDISPONIBLE",
    };
    // Rows 0 to 5 of the text table; the bound matches the six entries of kTextes.
    for (int r = 0; r < 6; ++r)
        Textes.Set(r, QString::fromUtf8(kTextes[r]));
}

void TKeypadStageView::InitAffInfosModule(QLabel* id, std::uint8_t identifiant, QLabel* adresse,
                                          std::uint8_t adresseI2C, QLabel* nomDonne, const QString& nom,
                                          QLabel* nomGenerique, const QString& generique) const
{
    // The value is padded to two hex digits with '0' and upper-cased before "0x" goes in front, so
    // 10 shows as "0x0A" with the x kept lowercase.
    auto hex = [](std::uint8_t v) { return QStringLiteral("0x") + QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); };
    if (id != nullptr)
        id->setText(hex(identifiant));
    if (adresse != nullptr)
        adresse->setText(hex(adresseI2C));
    if (nomDonne != nullptr)
        nomDonne->setText(nom);
    if (nomGenerique != nullptr)
        nomGenerique->setText(generique);
}

void TKeypadStageView::Pictogramme(TImage* image, const QString& chemin, const QString& defaut, TShape* anneau) const
{
    // With neither an image nor a path, only the ring is hidden.
    if (image == nullptr && chemin.isEmpty()) {
        if (anneau != nullptr)
            anneau->hide();
        return;
    }
    // A path without an image does nothing and leaves the ring as it is; with an image, a path
    // that gives a null picture falls back on the default, even when the path is empty.
    if (image == nullptr)
        return;
    // Pictograms are bitmaps under their own extension: read in place, by content.
    QPixmap p = LoadPictureFile(chemin);
    if (p.isNull())
        p = LoadPictureFile(defaut);
    image->SetPicture(p);
}

void TKeypadStageView::InitAffInfosToucheR(TImage* image, const QString& chemin, TShape* anneau) const
{
    // R keys fall back on the first default path given to the constructor.
    Pictogramme(image, chemin, cheminTrm_, anneau);
}

void TKeypadStageView::InitAffInfosToucheC(TImage* image, const QString& chemin, TShape* anneau) const
{
    // C keys fall back on the second default path given to the constructor.
    Pictogramme(image, chemin, cheminTcm_, anneau);
}

void TKeypadStageView::InitAffInfosVoyants(TShape* lampe) const
{
    if (lampe == nullptr)
        return;
    lampe->SetBrush(kGrisReset);
    lampe->SetPen(kBordReset, lampe->PenWidth() > 0 ? lampe->PenWidth() : 1);
    lampe->setProperty(kAllumee, false);
    // Reset counts as not lit, so a click on a freshly reset lamp asks for a start.
    Aspecte(lampe, Aspect::Reinitialise);
}

void TKeypadStageView::AffEtatTouche(TShape* anneau, bool appuyee) const
{
    if (anneau == nullptr)
        return;
    // The ring keeps its own pen width, even zero, unlike a lamp; only the press decides whether
    // it shows.
    anneau->SetPen(kAnneau, anneau->PenWidth());
    anneau->SetBrush(QColor());
    anneau->setVisible(appuyee);
}

void TKeypadStageView::AffEtatVoyant(TShape* lampe, const std::uint8_t* etats, const QColor& couleur,
                                     std::uint8_t* cligno, std::uint8_t index) const
{
    if (lampe == nullptr || etats == nullptr)
        return;
    // State 1 switches the lamp off; every other value lights it. State 2 also marks the index as
    // blinking: etats[3] == 2 sets cligno[3] to 1 and lights lamp 3 in its colour.
    const std::uint8_t etat = etats[index];
    if (cligno != nullptr)
        cligno[index] = etat == 2 ? 1 : 0;
    if (etat == 1)
        EteintLed(lampe);
    else
        AllumeLed(lampe, couleur);
}

void TKeypadStageView::AffEtatVoyant(TShape* lampe, bool allume, const QColor& couleur) const
{
    allume ? AllumeLed(lampe, couleur) : EteintLed(lampe);
}

void TKeypadStageView::ClignoLed(TShape* lampe, const QColor& couleur) const
{
    // A lamp never painted reads kAllumee as false, so its first blink lights it.
    if (lampe == nullptr)
        return;
    // Only the look changes: a click still sees the state the lamp was drawn in.
    Peint(lampe, !lampe->property(kAllumee).toBool(), couleur);
}

void TKeypadStageView::AllumeLed(TShape* lampe, const QColor& couleur) const
{
    if (lampe == nullptr)
        return;
    Peint(lampe, true, couleur);
    Aspecte(lampe, Aspect::Allume);
}

void TKeypadStageView::EteintLed(TShape* lampe) const
{
    if (lampe == nullptr)
        return;
    // The off look ignores the colour, so an empty QColor is enough.
    Peint(lampe, false, QColor());
    Aspecte(lampe, Aspect::Eteint);
}

void TKeypadStageView::StartStopVoyant(QObject*, TShape* lampe, std::atomic<std::uint8_t>* marche,
                                       std::atomic<std::uint8_t>* arret, std::uint8_t*, std::uint8_t index) const
{
    if (lampe == nullptr || marche == nullptr || arret == nullptr)
        return;
    // A lamp last set lit asks for a stop; off or reset asks for a start. Blinking never changes
    // this, since it leaves kAspect alone.
    if (AspectDe(lampe) == Aspect::Allume)
        arret[index].store(1);
    else
        marche[index].store(1);
}

TKeypadStageView::Aspect TKeypadStageView::AspectDe(const TShape* lampe)
{
    if (lampe == nullptr)
        return Aspect::Reinitialise;
    const QVariant v = lampe->property(kAspect);
    // A lamp that has no aspect property yet reads as Reinitialise.
    return v.isValid() ? static_cast<Aspect>(v.toInt()) : Aspect::Reinitialise;
}
