#include "QtrApplication.h"

#include "Prompt.h"

#include <QFont>

#include <exception>

QtrApplication::QtrApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The windows' boxes were sized for the Windows fonts; the metric-compatible Liberation
    // faces keep their texts inside them, where the wider default faces would be cut.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Georgia"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // The keypad display previews need a fixed-width face.
    QFont::insertSubstitution(QStringLiteral("Perfect DOS VGA 437 Win"), QStringLiteral("Liberation Mono"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

bool QtrApplication::notify(QObject* receiver, QEvent* event)
{
    return Protect([&] { return QApplication::notify(receiver, event); });
}

bool QtrApplication::Protect(const std::function<bool()>& handler)
{
    try {
        return handler();
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException(std::string());
    }
    return false;
}

void QtrApplication::ShowException(const std::string& message)
{
    try {
        Prompt().Message(message, applicationName().toStdString(), PromptButtons::Ok, PromptIcon::Error);
    } catch (...) {
        // Nothing more can be shown; the loop must go on.
    }
}
