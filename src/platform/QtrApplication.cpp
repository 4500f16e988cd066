#include "QtrApplication.h"

#include "Prompt.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFont>
#include <QScrollBar>
#include <QWheelEvent>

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

namespace {

// A choice list, a number box or a slider: controls whose value the wheel steps. A scroll
// bar is a slider too, but scrolling is what the wheel is for.
bool ValeurSousLaMolette(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) != nullptr || qobject_cast<const QAbstractSpinBox*>(w) != nullptr
        || (qobject_cast<const QAbstractSlider*>(w) != nullptr && qobject_cast<const QScrollBar*>(w) == nullptr);
}

// The control `w` belongs to: itself or its nearest such parent in the same window. A
// choice list's open list is a window of its own whose parent is the choice: it scrolls.
QWidget* ControleDe(QWidget* w)
{
    for (; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget())
        if (ValeurSousLaMolette(w))
            return w;
    return nullptr;
}

} // namespace

bool QtrApplication::notify(QObject* receiver, QEvent* event)
{
    return Protect([&] {
        if (event->type() == QEvent::Wheel && DetourneMolette(receiver, event))
            return event->isAccepted();
        return QApplication::notify(receiver, event);
    });
}

bool QtrApplication::DetourneMolette(QObject* receiver, QEvent* event)
{
    if (!receiver->isWidgetType())
        return false;
    // Judged before Qt sees the event: Qt would give the control the focus first. A number
    // box's focus is its edit box's, which hasFocus() follows.
    QWidget* w = static_cast<QWidget*>(receiver);
    QWidget* controle = ControleDe(w);
    if (controle == nullptr || controle->hasFocus())
        return false;

    // Qt hands a wheel a widget ignored on to its parents only when the window system sent
    // it; one sent by code (a test's) stops at its receiver. Here the control's parents get
    // it either way, one after the other as Qt hands it on and where Qt stops, each in its
    // own coordinates, and as sent by code, so that Qt neither hands it on again nor moves
    // the focus. From the receiver up to the control, nothing is handed on.
    auto* molette = static_cast<QWheelEvent*>(event);
    molette->ignore();
    QPointF position = molette->position();
    for (; w != controle; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_NoMousePropagation))
            return true;
        position += w->pos();
    }
    while (!w->isWindow() && !w->testAttribute(Qt::WA_NoMousePropagation)) {
        position += w->pos();
        w = w->parentWidget();
        // Another control around this one is passed over while it has not the focus.
        if (ValeurSousLaMolette(w) && !w->hasFocus())
            continue;
        QWheelEvent copie(position, molette->globalPosition(), molette->pixelDelta(), molette->angleDelta(),
                          molette->buttons(), molette->modifiers(), molette->phase(), molette->inverted(),
                          molette->source(), molette->pointingDevice());
        copie.setTimestamp(molette->timestamp());
        // Delivered accepted, as Qt delivers it: a widget that does not want it ignores it.
        copie.accept();
        if (QApplication::notify(w, &copie) && copie.isAccepted()) {
            molette->accept();
            break;
        }
    }
    return true;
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
