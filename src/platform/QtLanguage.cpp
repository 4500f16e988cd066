/*
 * Maps a language index to a Qt code and swaps Qt's single installed translator for that
 * language's qtbase translation, setting the default locale first.
 */
#include "QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace QtLanguage {

QString Code(int langue)
{
    static const char* const codes[] = {"fr", "en", "de", "it", "es"};
    // Example: -1 or 7 gives "fr".
    if (langue < 0 || langue > 4)
        langue = 0;
    return QString::fromLatin1(codes[langue]);
}

bool Applique(int langue, const QString& dossier)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return false;
    // One translator for the whole program, replaced at each change of language.
    static QPointer<QTranslator> enVigueur;
    // QPointer clears itself if the translator is destroyed elsewhere, so only a live one is
    // removed and deleted.
    if (enVigueur != nullptr) {
        QCoreApplication::removeTranslator(enVigueur);
        delete enVigueur;
    }
    const QString code = Code(langue);
    // The locale changes even when loading fails below.
    QLocale::setDefault(QLocale(code));
    const QString ou = dossier.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : dossier;
    auto* traduction = new QTranslator(app);
    if (!traduction->load(QStringLiteral("qtbase_") + code, ou)) {
        // The old translator is already gone, so Qt falls back to English.
        delete traduction;
        return false;
    }
    QCoreApplication::installTranslator(traduction);
    enVigueur = traduction;
    return true;
}

} // namespace QtLanguage
