// The application object. No exception may cross a Qt event handler: notify() catches what
// escapes one and shows it in the application's error box, and the event loop goes on.
#pragma once

#include <QApplication>

#include <string>

class QtrApplication : public QApplication {
    Q_OBJECT
public:
    QtrApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The application's exception box: the message, captioned with the application title.
    static void ShowException(const std::string& message);
};
