/*
 * Fills the combos of input and output rows with texts from the shared table, and enables or
 * disables each row's controls from what those combos show. Every rule compares a combo's current
 * text with a row text of the given language, never its index, so the items of one combo must
 * differ by text. The three output entry points share one path, AppliqueSortie, and ignore the
 * output number. The two-row pin rule reads both rows at once, so either row's handler gives the
 * same result.
 */
#include "PowerStageEdit.h"

#include "InstancePartagee.h"
#include "NameValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Row texts. The items of one combo must differ from each other, and the not-used item
// from every tone name, since the tone slots share it.
const char* const kTextes[PowerStageEdit::Lignes] = {
    "Entrées logiques ",      // 0 logical-input box
    "Entrées analogiques ",   // 1 analog-input box
    "Fonctionnement",         // 2 mode column
    "Non utilisée",           // 3 not used
    "Utilisée",               // 4 used (inputs)
    "Label",                  // 5 alias column
    "Sorties ",               // 6 outputs box
    "Commandée",              // 7 Mode 1
    "Défilement",             // 8 Mode 3
    "Permanente",             // 9 Mode 2
    "Clignotement",           // 10 flashing column
    "Aucun",                  // 11 Cligno 0
    "Signal 0",               // 12 Cligno 1
    "Signal 1",               // 13 Cligno 2
    "Inv",                    // 14
    "C.O.",                   // 15 open-circuit column
    "J/N",                    // 16 day/night column
    "Veille",                 // 17 standby column
};

// Null-tolerant setEnabled, so callers pass whichever controls a frame has.
void Active(QWidget* w, bool on)
{
    if (w != nullptr)
        w->setEnabled(on);
}

} // namespace

// The array has 31 slots with only 18 written; the rest are null and leave their rows as the
// TextTable constructor made them.
PowerStageEdit::PowerStageEdit() : Textes(Lignes)
{
    for (int r = 0; r < Lignes; ++r)
        if (r < static_cast<int>(std::size(kTextes)) && kTextes[r] != nullptr)
            Textes.Set(r, QString::fromUtf8(kTextes[r]));
}

std::shared_ptr<PowerStageEdit> PowerStageEdit::Partage()
{
    return InstancePartagee<PowerStageEdit>();
}

void PowerStageEdit::InitEntLog(QLabel* label, const QString& caption, QComboBox* mode, int langue) const
{
    if (label != nullptr)
        label->setText(caption);
    if (mode == nullptr)
        return;
    // Cleared first, so calling it again on the same combo does not add the items twice.
    mode->clear();
    mode->addItem(Texte(LigneNonUtilisee, langue));
    mode->addItem(Texte(LigneUtilisee, langue));
    // The rules later find the selection by its text, so only the item texts matter, not their
    // positions.
    mode->setCurrentIndex(0);
}

void PowerStageEdit::InitSortie(QLabel* label, const QString& caption, QComboBox* mode, int genre,
                                QComboBox* clign, QCheckBox* inv, int langue) const
{
    if (label != nullptr)
        label->setText(caption);
    if (mode != nullptr) {
        mode->clear();
        mode->addItem(Texte(LigneNonUtilisee, langue));
        // Example: genre 5 (1 | 4) gives not used, commanded, permanent; scrolling is skipped, so
        // permanent sits at index 2, not 3.
        if (genre & GenreCommande)
            mode->addItem(Texte(LigneModeCommande, langue));
        if (genre & GenreDefilement)
            mode->addItem(Texte(LigneModeDefilement, langue));
        if (genre & GenrePermanent)
            mode->addItem(Texte(LigneModePermanent, langue));
        mode->setCurrentIndex(0);
    }
    if (clign != nullptr) {
        clign->clear();
        clign->addItem(Texte(LigneClignoAucun, langue));
        clign->addItem(Texte(LigneClignoS0, langue));
        clign->addItem(Texte(LigneClignoS1, langue));
        clign->setCurrentIndex(0);
    }
    // Inv starts disabled; AppliqueSortie or ApplyAsserClign enables it later from the flashing
    // choice.
    if (inv != nullptr)
        inv->setEnabled(false);
}

bool PowerStageEdit::EntreeUtilisee(const QComboBox* mode, int langue) const
{
    // Example: index -1 gives true; otherwise any text other than the not-used item, the used item
    // included, counts as used.
    return mode != nullptr && (mode->currentIndex() < 0 || mode->currentText() != Texte(LigneNonUtilisee, langue));
}

bool PowerStageEdit::SortieUtilisee(const QComboBox* mode, int langue) const
{
    // Unlike inputs, index -1 gives false here; any text other than the three mode items, not-used
    // included, is also false.
    if (mode == nullptr || mode->currentIndex() < 0)
        return false;
    const QString t = mode->currentText();
    return t == Texte(LigneModeCommande, langue) || t == Texte(LigneModeDefilement, langue)
        || t == Texte(LigneModePermanent, langue);
}

void PowerStageEdit::ApplyAsserEntLog(QLineEdit* alias, QComboBox* mode, int langue) const
{
    if (mode == nullptr)
        return;
    // A row locked by the other use of its pin keeps its alias locked too.
    Active(alias, mode->isEnabled() && EntreeUtilisee(mode, langue));
}

void PowerStageEdit::AppliqueSortie(QLineEdit* alias, QComboBox* mode, QComboBox* clign, QCheckBox* inv,
                                    QCheckBox* veille, QCheckBox* co, QCheckBox* jn, int langue) const
{
    if (mode == nullptr)
        return;
    // The mode alone decides the alias, flashing, standby, open-circuit and day/night controls.
    const bool utilisee = SortieUtilisee(mode, langue);
    Active(alias, utilisee);
    Active(clign, utilisee);
    Active(veille, utilisee);
    Active(co, utilisee);
    Active(jn, utilisee);
    // ApplyAsserClign reads clign's enabled state, which Active set just above, so this order
    // matters. Without a flashing combo, Inv stays editable only while the row is used and already
    // ticked, so a stored tick can still be taken off.
    if (clign != nullptr)
        ApplyAsserClign(clign, inv, langue);
    else
        Active(inv, utilisee && inv != nullptr && inv->isChecked());
}

void PowerStageEdit::ApplyAsserSorties(QLineEdit* alias, QComboBox* mode, QComboBox* clign, QCheckBox* inv,
                                       QCheckBox* veille, QCheckBox* co, QCheckBox* jn, unsigned char,
                                       int langue) const
{
    // The output number and the kind of output make no difference; all three entry points end
    // here.
    AppliqueSortie(alias, mode, clign, inv, veille, co, jn, langue);
}

void PowerStageEdit::ApplyAsserCO(QLineEdit* alias, QComboBox* mode, QComboBox* clign, QCheckBox* inv,
                                  QCheckBox* veille, QCheckBox* co, QCheckBox* jn, unsigned char,
                                  int langue) const
{
    AppliqueSortie(alias, mode, clign, inv, veille, co, jn, langue);
}

void PowerStageEdit::ApplyAsserSortiesPWM(QLineEdit* alias, QComboBox* mode, QComboBox* clign, QCheckBox* inv,
                                          QCheckBox* veille, QCheckBox* co, QCheckBox* jn, unsigned char,
                                          int langue) const
{
    AppliqueSortie(alias, mode, clign, inv, veille, co, jn, langue);
}

void PowerStageEdit::ApplyAsserClign(QComboBox* clign, QCheckBox* inv, int langue) const
{
    // Both controls are needed; with either null nothing changes.
    if (clign == nullptr || inv == nullptr)
        return;
    const QString t = clign->currentText();
    // Example: an enabled combo showing "Signal 1" enables Inv; "Aucun" with Inv unticked disables
    // it; a disabled combo always disables Inv.
    const bool signal = clign->currentIndex() >= 0
        && (t == Texte(LigneClignoS0, langue) || t == Texte(LigneClignoS1, langue));
    // A tick stored without a flashing signal stays reachable, so the user can take it off.
    inv->setEnabled(clign->isEnabled() && (signal || inv->isChecked()));
}

void PowerStageEdit::ApplyAsserXOR(QComboBox* mode, QLineEdit* alias, QComboBox* autreMode,
                                   QLineEdit* autreAlias, int langue) const
{
    if (mode == nullptr || autreMode == nullptr)
        return;
    // Judged on both rows, so the order in which a load runs the rows' handlers does not
    // matter: the unused row of a pin whose other use is taken is locked, and nothing else.
    const bool utilisee = EntreeUtilisee(mode, langue);
    const bool autreUtilisee = EntreeUtilisee(autreMode, langue);
    // Example: this row not used and the other used gives verrouille true and autreVerrouille
    // false, so this row's combo and alias are disabled; both used or both unused locks neither.
    const bool verrouille = !utilisee && autreUtilisee;
    const bool autreVerrouille = utilisee && !autreUtilisee;
    mode->setEnabled(!verrouille);
    autreMode->setEnabled(!autreVerrouille);
    // An alias is editable only when its row is both unlocked and in use.
    Active(alias, !verrouille && utilisee);
    Active(autreAlias, !autreVerrouille && autreUtilisee);
}

void PowerStageEdit::PrepareAlias(QLineEdit* alias)
{
    if (alias == nullptr)
        return;
    // With the line edit as its parent, the validator follows that box's text through textChanged
    // and is deleted with the box.
    alias->setValidator(new NameValidator(NameValidator::Rule::AliasChars, LongueurAlias, alias));
}
