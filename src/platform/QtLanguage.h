// Qt's own texts (standard buttons, file dialogs, the overwrite question) in the program's
// language, through the translations Qt ships.
#pragma once

#include <QString>

namespace QtLanguage {

// The Qt translation code of a language index 0..4 (French, English, German, Italian,
// Spanish); an index out of range counts as French.
QString Code(int langue);

// Puts Qt's translation of the language in force in place of the one before, read from
// `dossier` (Qt's own translations folder when empty). Without a translation for it, Qt
// speaks English. Answers whether a translation was loaded.
bool Applique(int langue, const QString& dossier = QString());

} // namespace QtLanguage
