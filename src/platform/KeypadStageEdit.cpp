/*
 * Builds the keypad edit helper: the constructor fills the shared text rows, the marker calls show
 * or hide a widget, and Partage hands every holder the one instance that InstancePartagee keeps
 * for this type.
 */
#include "KeypadStageEdit.h"

#include "InstancePartagee.h"

#include <QWidget>

KeypadStageEdit::KeypadStageEdit()
{
    // Only rows 0 to 4 get text here; the other rows of the kLignes table stay as the table starts
    // them.
    Textes.Set(LigneGroupeVoyants, QStringLiteral("Voyants"));
    Textes.Set(LignePrefixeVoyant, QStringLiteral("Voyant "));
    Textes.Set(LigneGroupeTouches, QStringLiteral("Touches"));
    Textes.Set(LignePrefixeTouche, QStringLiteral("Touche "));
    Textes.Set(LigneLienMessages, QString::fromUtf8("Messages de l'afficheur : cliquer pour définir"));
}

namespace {

void Montre(QWidget* marqueur, int x, int y)
{
    if (marqueur == nullptr)
        return;
    marqueur->move(x, y);
    // Raised above its siblings so that the photo and the key pictures drawn later do not cover
    // the marker.
    marqueur->raise();
    marqueur->show();
}

void Cache(QWidget* marqueur)
{
    if (marqueur != nullptr)
        marqueur->hide();
}

} // namespace

void KeypadStageEdit::ShowMarqueurTouche(QWidget* marqueur, int x, int y) const { Montre(marqueur, x, y); }
void KeypadStageEdit::MaskMarqueurTouche(QWidget* marqueur) const { Cache(marqueur); }
void KeypadStageEdit::ShowMarqueurVoyant(QWidget* marqueur, int x, int y) const { Montre(marqueur, x, y); }
void KeypadStageEdit::MaskMarqueurVoyant(QWidget* marqueur) const { Cache(marqueur); }

std::shared_ptr<KeypadStageEdit> KeypadStageEdit::Partage()
{
    // While any page still holds the helper, every caller gets that same one; after the last is
    // freed, the next call builds a new one.
    return InstancePartagee<KeypadStageEdit>();
}
