// The maker's edit helper shared by every power-module frame (and the keypad and interface
// frames' input rows): the texts of the input and output rows, the filling of their combos,
// and the rules that keep the controls of one row consistent with its choices.
//
// The adjusting operations only enable and disable controls: they never change a
// selection, a text or a tick, so loading and saving a module with no edit gives it back
// unchanged. A row in use is never disabled: two used rows that share one input pin both
// stay editable, and the user decides which one to give up.
#pragma once

#include "TextTable.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class PowerStageEdit {
public:
    static constexpr int Lignes = 31;

    // Rows callers read (row x 5 + language).
    enum Ligne : int {
        LigneGroupeEntrees = 0,
        LigneGroupeAnalog = 1,
        LigneEnteteFonction = 2,
        LigneNonUtilisee = 3,
        LigneUtilisee = 4,
        LigneEnteteLabel = 5,
        LigneGroupeSorties = 6,
        LigneModeCommande = 7,   // Mode 1
        LigneModeDefilement = 8, // Mode 3
        LigneModePermanent = 9,  // Mode 2
        LigneEnteteClignot = 10,
        LigneClignoAucun = 11,   // Cligno 0
        LigneClignoS0 = 12,      // Cligno 1
        LigneClignoS1 = 13,      // Cligno 2
        LigneEnteteChouv = 15,
        LigneEnteteJN = 16,
        LigneEnteteVeille = 17,
    };

    // Kinds of output rows handed to InitSortie: the modes the row offers.
    enum Genre : int { GenreCommande = 1, GenreDefilement = 2, GenrePermanent = 4 };

    // Output number meaning one row for two outputs.
    static constexpr unsigned char DeuxSorties = 255;

    PowerStageEdit();

    // The public text table: 31 rows x 5 languages, every column in French.
    TextTable Textes;
    QString Texte(int ligne, int langue) const { return Textes.Get(ligne, langue); }

    // One instance serves every frame: the first caller creates it, the frames keep it
    // alive, and it is freed with the last of them.
    static std::shared_ptr<PowerStageEdit> Partage();

    // Input row: the label shows `caption`; the combo holds the not-used and used items,
    // the not-used one selected.
    void InitEntLog(QLabel* label, const QString& caption, QComboBox* mode, int langue) const;
    // Output row: the label shows `caption`; the mode combo holds the not-used item (selected)
    // and one item per mode of `genre` (1 commanded, 2 scrolling, 4 permanent, in that
    // order); the flashing combo, when given, holds no flashing (selected), signal 0 and
    // signal 1. The Inv box starts disabled.
    void InitSortie(QLabel* label, const QString& caption, QComboBox* mode, int genre,
                    QComboBox* clign, QCheckBox* inv, int langue) const;

    // The alias of an input row is editable while the row is in use.
    void ApplyAsserEntLog(QLineEdit* alias, QComboBox* mode, int langue) const;
    // An output row's alias, flashing choice and boxes are editable while the row is in
    // use; the Inv box also needs a flashing signal (or a tick to take off). Any control may
    // be null. `sortie` is the output's Position (255: one row for two outputs).
    void ApplyAsserSorties(QLineEdit* alias, QComboBox* mode, QComboBox* clign, QCheckBox* inv,
                           QCheckBox* veille, QCheckBox* co, QCheckBox* jn, unsigned char sortie,
                           int langue) const;
    // The same for the 50 mA ground outputs and for the progressive (PWM) outputs.
    void ApplyAsserCO(QLineEdit* alias, QComboBox* mode, QComboBox* clign, QCheckBox* inv,
                      QCheckBox* veille, QCheckBox* co, QCheckBox* jn, unsigned char sortie,
                      int langue) const;
    void ApplyAsserSortiesPWM(QLineEdit* alias, QComboBox* mode, QComboBox* clign, QCheckBox* inv,
                              QCheckBox* veille, QCheckBox* co, QCheckBox* jn, unsigned char sortie,
                              int langue) const;
    // The Inv box follows the flashing choice.
    void ApplyAsserClign(QComboBox* clign, QCheckBox* inv, int langue) const;
    // Two rows on one input pin: when one row is in use and the other is not, the unused
    // one is locked; otherwise both are editable.
    void ApplyAsserXOR(QComboBox* mode, QLineEdit* alias, QComboBox* autreMode, QLineEdit* autreAlias,
                       int langue) const;

    // True when the combo shows an item other than the not-used one (an input combo with no
    // selection counts as used, as its save does).
    bool EntreeUtilisee(const QComboBox* mode, int langue) const;
    // True when the output combo shows one of the mode items (no selection: not used).
    bool SortieUtilisee(const QComboBox* mode, int langue) const;

    // Alias edits of every row: at most 16 characters typed, only the characters 0x20 to
    // 0x7E (a paste is filtered the same way). Text set by code is kept whole.
    static constexpr int LongueurAlias = 16;
    static void PrepareAlias(QLineEdit* alias);

private:
    void AppliqueSortie(QLineEdit* alias, QComboBox* mode, QComboBox* clign, QCheckBox* inv,
                        QCheckBox* veille, QCheckBox* co, QCheckBox* jn, int langue) const;
};
