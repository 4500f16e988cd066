// The application object. No exception may cross a Qt event handler: notify() catches what
// escapes one and shows it in the application's error box, and the event loop goes on.
//
// The mouse wheel scrolls the page under the pointer. Qt lets a choice list, a number box or
// a slider take every wheel turned over it (and gives the first two the focus on the way),
// so a user scrolling a long page changes whatever passes under the pointer. notify() keeps
// the wheel from such a control until the user has clicked into it: until then the wheel
// goes to the page or list the control sits in, as over any other part of it.
#pragma once

#include <QApplication>

#include <functional>
#include <string>

class QtrApplication : public QApplication {
    Q_OBJECT
public:
    QtrApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs `handler`; an exception that escapes it is shown in the exception box and
    // `false` is answered in its place.
    static bool Protect(const std::function<bool()>& handler);

    // The application's exception box: the message, captioned with the application title.
    static void ShowException(const std::string& message);

private:
    // A wheel event over a control that takes the wheel only once it has the focus, and has
    // it not: passed to the control's parents, as Qt passes an event a widget ignored, and
    // kept from the control. False when the event is not one of those.
    bool DetourneMolette(QObject* receiver, QEvent* event);
};
