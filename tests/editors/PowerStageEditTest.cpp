// The power edit helper: its texts, the items it puts in the combos, and the adjusting
// rules, which enable and disable but never change a value.
#include "PowerStageEdit.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

// Types each character as a key press carrying that text (QTest's helpers only know ASCII).
void Tape(QWidget* w, const QString& texte)
{
    // Tab becomes Key_Tab, an ASCII character becomes the key of its upper case, and any other
    // character becomes Key_unknown. Every event still carries the character as text, so a filter
    // that reads the text also sees accented letters.
    for (QChar c : texte) {
        const int key = c == QLatin1Char('\t') ? int(Qt::Key_Tab) : (c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Collects every item text in order, so a whole list can be compared at once.
QStringList Items(const QComboBox& c)
{
    QStringList l;
    for (int i = 0; i < c.count(); ++i)
        l << c.itemText(i);
    return l;
}

} // namespace

// In each of the five columns checked, rows 3, 4, 7, 8 and 9 must be five distinct mode texts and
// rows 11 to 13 three distinct flashing texts. A duplicate would make findText return the first
// match, which is the wrong item.
TEST(PowerStageEdit, TextTableRowsThatShareACombo)
{
    PowerStageEdit p;
    ASSERT_EQ(p.Textes.Rows(), 31);
    for (int l = 0; l < 5; ++l) {
        EXPECT_EQ(p.Texte(3, l), p.Texte(3, 0)) << "every column holds the French text";
        const std::set<QString> modes{p.Texte(3, l), p.Texte(4, l), p.Texte(7, l), p.Texte(8, l), p.Texte(9, l)};
        EXPECT_EQ(modes.size(), 5u);
        const std::set<QString> cligno{p.Texte(11, l), p.Texte(12, l), p.Texte(13, l)};
        EXPECT_EQ(cligno.size(), 3u);
        for (int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17})
            EXPECT_FALSE(p.Texte(r, l).isEmpty()) << r;
    }
    // The tone slots put the not-used item beside the tone names.
    for (const char* tone : {"Personnalisée", "Deux tons", "Trois tons", "Wail", "Yelp", "Hi-Lo", "Phaser",
                             "Klaxon", "Police (FR)", "ASA (FR)", "Country (DE)", "City (DE)"})
        EXPECT_NE(p.Texte(3, 0), QString::fromUtf8(tone));
}

// Partage hands out one instance while any holder remains. The weak pointer expires once both
// holders leave the block.
TEST(PowerStageEdit, OneSharedInstanceFreedWithItsLastUser)
{
    std::weak_ptr<PowerStageEdit> w;
    {
        auto a = PowerStageEdit::Partage();
        auto b = PowerStageEdit::Partage();
        EXPECT_EQ(a.get(), b.get());
        w = a;
    }
    EXPECT_TRUE(w.expired());
}

TEST(PowerStageEdit, InitSortieKindBits)
{
    PowerStageEdit p;
    QLabel label;
    QComboBox mode, clign;
    QCheckBox inv;
    struct Cas { int genre; QStringList items; };
    const QString nu = p.Texte(3, 0), c = p.Texte(7, 0), d = p.Texte(8, 0), pe = p.Texte(9, 0);
    // Kind bits add items after the not-used row 3: bit 1 adds row 7, bit 2 adds row 8 and bit 4
    // adds row 9. For example, kind 5 is 1|4 and gives rows 3, 7 and 9.
    for (const Cas& k : {Cas{1, {nu, c}}, Cas{2, {nu, d}}, Cas{3, {nu, c, d}}, Cas{5, {nu, c, pe}},
                         Cas{7, {nu, c, d, pe}}, Cas{4, {nu, pe}}}) {
        // The inverse box is enabled before each call, so the test shows that InitSortie disables
        // it every time and resets the mode combo to index 0.
        inv.setEnabled(true);
        p.InitSortie(&label, QStringLiteral("Sortie"), &mode, k.genre, &clign, &inv, 0);
        EXPECT_EQ(Items(mode), k.items) << k.genre;
        EXPECT_EQ(mode.currentIndex(), 0);
        EXPECT_EQ(Items(clign), (QStringList{p.Texte(11, 0), p.Texte(12, 0), p.Texte(13, 0)}));
        EXPECT_FALSE(inv.isEnabled());
    }
    EXPECT_EQ(label.text(), QStringLiteral("Sortie"));
    // Language 9 is out of range, and the null label, flashing combo and inverse box are accepted.
    p.InitSortie(nullptr, QString(), &mode, 1, nullptr, nullptr, 9); // language clamped, no flashing combo
    EXPECT_EQ(Items(mode), (QStringList{nu, c}));
}

TEST(PowerStageEdit, ApplyEnablesNeverChangesValues)
{
    PowerStageEdit p;
    QLabel label;
    QComboBox mode, clign;
    QLineEdit alias;
    QCheckBox inv, veille, co, jn;
    // Kind 5 gives the not-used item, row 7 and row 9. Each control then gets a non-default value,
    // which the Apply calls below must leave untouched.
    p.InitSortie(&label, QString(), &mode, 5, &clign, &inv, 0);
    alias.setText(QStringLiteral("A"));
    clign.setCurrentIndex(1);
    for (QCheckBox* b : {&inv, &veille, &co, &jn})
        b->setChecked(true);

    mode.setCurrentIndex(0); // not used
    // With the mode at index 0, every control of the row is disabled except the mode combo.
    p.ApplyAsserSorties(&alias, &mode, &clign, &inv, &veille, &co, &jn, 3, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{&alias, &clign, &inv, &veille, &co, &jn})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(mode.isEnabled());

    mode.setCurrentIndex(1);
    // A used mode enables all of the row's controls again.
    p.ApplyAsserCO(&alias, &mode, &clign, &inv, &veille, &co, &jn, 3, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{&alias, &clign, &inv, &veille, &co, &jn})
        EXPECT_TRUE(w->isEnabled());

    clign.setCurrentIndex(0);
    inv.setChecked(false);
    // Flashing index 0 disables the inverse box, and index 2 enables it.
    p.ApplyAsserClign(&clign, &inv, 0);
    EXPECT_FALSE(inv.isEnabled());
    clign.setCurrentIndex(2);
    p.ApplyAsserClign(&clign, &inv, 0);
    EXPECT_TRUE(inv.isEnabled());
    clign.setCurrentIndex(0);
    inv.setChecked(true); // stored without a signal: still reachable to take it off
    // The PWM variant keeps a checked inverse box enabled even with flashing at index 0.
    p.ApplyAsserSortiesPWM(&alias, &mode, &clign, &inv, &veille, &co, &jn, 3, 0);
    EXPECT_TRUE(inv.isEnabled());

    // None of the calls changed a text, an index or a check state.
    EXPECT_EQ(alias.text(), QStringLiteral("A"));
    EXPECT_EQ(mode.currentIndex(), 1);
    EXPECT_EQ(clign.currentIndex(), 0);
    for (QCheckBox* b : {&inv, &veille, &co, &jn})
        EXPECT_TRUE(b->isChecked());

    // Rows without some controls, and a combo whose text is not among its items.
    mode.setCurrentIndex(-1);
    // Null controls are skipped, and index -1 counts as not used, which disables alias and
    // standby.
    p.ApplyAsserSorties(&alias, &mode, nullptr, nullptr, &veille, nullptr, nullptr, 255, 0);
    EXPECT_FALSE(alias.isEnabled());
    EXPECT_FALSE(veille.isEnabled());
}

TEST(PowerStageEdit, SharedPinLocksOnlyAnUnusedRow)
{
    PowerStageEdit p;
    QComboBox a, b;
    QLineEdit aa, ab;
    p.InitEntLog(nullptr, QString(), &a, 0);
    p.InitEntLog(nullptr, QString(), &b, 0);
    struct Cas { int a, b; bool bModeEnabled, bAliasEnabled; };
    // Each case gives the mode index of a and of b, where 1 is used and 0 is not. For example, a
    // used with b unused locks b's mode and alias, while a unused with b used locks a.
    for (const Cas& k : {Cas{1, 0, false, false}, Cas{1, 1, true, true}, Cas{0, 0, true, false}, Cas{0, 1, true, true}}) {
        a.setEnabled(true);
        a.setCurrentIndex(k.a);
        b.setCurrentIndex(k.b);
        p.ApplyAsserEntLog(&aa, &a, 0);
        // ApplyAsserEntLog runs first, so a's alias is set from a's own mode before the pair rule
        // applies.
        p.ApplyAsserXOR(&a, &aa, &b, &ab, 0);
        EXPECT_EQ(b.isEnabled(), k.bModeEnabled) << k.a << k.b;
        EXPECT_EQ(ab.isEnabled(), k.bAliasEnabled) << k.a << k.b;
        EXPECT_EQ(aa.isEnabled(), k.a == 1);
        EXPECT_EQ(a.isEnabled(), k.a == 1 || k.b == 0) << "an unused row is locked by the other use";
        // The pair rule only enables and disables; b's index stays as set.
        EXPECT_EQ(b.currentIndex(), k.b);
    }
}

// é and the tab are dropped while space and ~ are kept. Input stops at sixteen characters. An
// inserted text goes through the same filter, which drops â and the 0x7F byte.
TEST(PowerStageEdit, AliasFilterKeepsAliasCharsAndSixteenCharacters)
{
    QLineEdit e;
    PowerStageEdit::PrepareAlias(&e);
    e.show();
    Tape(&e, QString::fromUtf8("Aé \t~"));
    EXPECT_EQ(e.text(), QStringLiteral("A ~"));
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QStringLiteral("A "));
    e.clear();
    Tape(&e, QStringLiteral("0123456789abcdefXYZ"));
    EXPECT_EQ(e.text(), QStringLiteral("0123456789abcdef"));
    e.selectAll();
    e.insert(QString::fromUtf8("pâte\x7f")); // a paste goes through the same filter
    EXPECT_EQ(e.text(), QStringLiteral("pte"));
}
