// The maker's keypad edit helper: the texts every keypad page shares (group captions, row
// label prefixes, the display-message link) and the markers that frame a key or a lamp on
// the keypad photo while its alias has the focus.
#pragma once

#include "TextTable.h"

#include <memory>

class QWidget;

class KeypadStageEdit {
public:
    // Rows of the text table.
    enum Ligne { LigneGroupeVoyants = 0, LignePrefixeVoyant = 1, LigneGroupeTouches = 2, LignePrefixeTouche = 3,
                 LigneLienMessages = 4 };
    static constexpr int kLignes = 15;

    KeypadStageEdit();

    // One helper for every keypad page that is open, freed with the last of them.
    static std::shared_ptr<KeypadStageEdit> Partage();

    // Cell row * 5 + language, as the pages read it.
    QString Texte(int ligne, int langue) const { return Textes.Get(ligne, langue); }

    // The marker's top-left corner goes to (x, y) of its parent, above the photo and the
    // key pictures; Mask hides it. A null marker is ignored.
    void ShowMarqueurTouche(QWidget* marqueur, int x, int y) const;
    void MaskMarqueurTouche(QWidget* marqueur) const;
    void ShowMarqueurVoyant(QWidget* marqueur, int x, int y) const;
    void MaskMarqueurVoyant(QWidget* marqueur) const;

    TextTable Textes{kLignes};
};
