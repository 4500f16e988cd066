// The application object. No exception may cross a Qt event handler: notify() catches what
// escapes one and shows it in the application's error box, and the event loop goes on.
//
// The mouse wheel goes where the user aims. Qt lets a choice list, a number box or a slider
// take every wheel turned over it (and gives the first two the focus on the way), so a user
// scrolling a long page would change whatever passes under the pointer. Here:
// - such a control takes the wheel only once the user gave it the focus (a click, its list
//   opened and closed, Tab), never the focus a dialog gives its first control when it opens;
//   a click on a control that holds the focus already gives it the wheel too;
//   until then the wheel goes to the page or list the control sits in, and never gives the
//   control the focus;
// - a scroll in progress stays a scroll: notches that follow one another closely, the pointer
//   still, keep scrolling the page or list where the scroll began, even once a control that
//   takes the wheel comes under the pointer; a move, a click or a key ends it, but a modifier
//   key pressed alone does not;
// - wheels in phases (touchpad gestures) keep Qt's own handling, which locks a gesture on the
//   widget under the pointer when it begins: a control the wheel reaches that does not take
//   it is merely skipped, and Qt hands the wheel on to its parents.
#pragma once

#include <QApplication>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <string>

class QFocusEvent;
class QWheelEvent;
class QWidget;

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

    // Notches further apart than this (by their time stamps, in ms) start a new scroll.
    static constexpr quint64 kSuiteDeDefilementMs = 500;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The wheel `event` sent to `receiver`, delivered as the rules above say.
    bool Molette(QWidget* receiver, QWheelEvent* event);
    // Qt's own delivery of a wheel the window system sent, with the controls that do not take
    // the wheel skipped and no control given the focus by it; `preneur` is the widget that
    // took it, if any.
    bool LivreParQt(QWidget* receiver, QWheelEvent* event, QPointer<QWidget>& preneur);
    // Hands `event` to `w` and, while ignored, to its parents, as Qt hands on a wheel the
    // window system sent, skipping the controls that do not take the wheel. Copies are sent
    // by code, so that Qt neither hands them on again nor moves the focus. Whether one took it.
    bool Remonte(QWidget* w, QPointF position, QWheelEvent* event);
    // Whether the wheel `event` over `receiver` carries on the scroll in progress.
    bool SuiteDuDefilement(const QWidget* receiver, const QWheelEvent* event) const;
    void NoteFocus(QWidget* w, const QFocusEvent* event);
    // Delivers the click (`clic`) or key press `event` to `receiver`; a control a click leaves
    // holding the focus, or whose list either opened, takes the wheel from then on.
    bool VaDans(QWidget* receiver, QEvent* event, bool clic);

    // The scroll in progress: the page or list it scrolls, its last notch's time stamp and the
    // pointer's place on the screen.
    struct Defilement {
        QPointer<QWidget> cible;
        quint64 instant = 0;
        QPointF global;
    } defilement_;

    // The widget Qt locks the gesture in progress on, if any: where its first wheel went.
    QPointer<QWidget> verrouGeste_;

    // While Qt delivers a wheel under watch: the depth of wheel deliveries it runs at, and
    // the widget that last received it at that depth.
    int profondeurMolette_ = 0;
    int profondeurSurveillee_ = -1;
    QPointer<QWidget> dernierLivre_;
};
