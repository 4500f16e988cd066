#include "QtrApplication.h"

#include "Prompt.h"

#include <exception>

QtrApplication::QtrApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtrApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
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
