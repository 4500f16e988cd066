// What the editor tests type into a line edit: a stored label the typing filter would refuse,
// and the keys that shorten it by its last character.
#pragma once

#include <QLineEdit>
#include <QTest>

#include <string>

namespace typingtest {

// A label as a file may hold it (an accented letter typing refuses), and what it becomes when
// the user deletes its last character.
inline const std::string kLabelLu = "Feu arri\xE8re X";
inline const std::string kLabelEdite = "Feu arri\xE8re ";

// End, then Backspace, as the user shortens a stored text by its last character.
inline void EffaceDernier(QLineEdit* e)
{
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_Backspace);
}

} // namespace typingtest
