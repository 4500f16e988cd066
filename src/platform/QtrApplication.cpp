#include "QtrApplication.h"

#include "Prompt.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFont>
#include <QScrollBar>
#include <QWheelEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <exception>
#include <initializer_list>
#include <utility>
#include <vector>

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
    // Sees each delivery Qt makes of a wheel it hands from widget to widget.
    installEventFilter(this);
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

// Set on a control while the focus it holds is one the user gave it.
constexpr const char* kFocusDeLUtilisateur = "qtrFocusDeLUtilisateur";

// Whether the control takes the wheel: it holds the focus, and the user gave it.
bool PrendLaMolette(const QWidget* controle)
{
    return controle->hasFocus() && controle->property(kFocusDeLUtilisateur).toBool();
}

// Whether `w` is, or lies in, a control that does not take the wheel.
bool SansLaMolette(QWidget* w)
{
    const QWidget* c = ControleDe(w);
    return c != nullptr && !PrendLaMolette(c);
}

// A key that only modifies the next one, pressed alone.
bool Modificateur(int touche)
{
    switch (touche) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    // The key Qt reports Meta for is Super on X11; some layouts give AltGr as Mode_switch.
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

// Whether the popup that holds the focus is `controle`'s own, its choice list's list.
bool ListeOuverteDe(const QWidget* controle)
{
    for (const QWidget* w = QApplication::activePopupWidget(); w != nullptr; w = w->parentWidget())
        if (w == controle)
            return true;
    return false;
}

// The pointer has not moved between two places on the screen.
bool MemePlace(QPointF a, QPointF b)
{
    return (a - b).manhattanLength() <= 2.0;
}

// Before Qt delivers a wheel the window system sent, it gives the focus to the first widget
// under the pointer whose focus policy takes the focus from the wheel. For as long as it
// lives, the controls there that do not take the wheel have that part of their policy off:
// the wheel never gives a control the focus.
class SansFocusParLaMolette {
public:
    explicit SansFocusParLaMolette(std::initializer_list<QWidget*> depuis)
    {
        for (QWidget* w : depuis)
            Retire(w);
    }
    ~SansFocusParLaMolette()
    {
        for (auto* liste : {&widgets_, &mandataires_})
            for (const auto& [w, politique] : *liste)
                if (w != nullptr)
                    w->setFocusPolicy(politique);
    }
    SansFocusParLaMolette(const SansFocusParLaMolette&) = delete;
    SansFocusParLaMolette& operator=(const SansFocusParLaMolette&) = delete;

private:
    // From `w` up to its window.
    void Retire(QWidget* w)
    {
        constexpr int kParLaMolette = Qt::WheelFocus & ~Qt::StrongFocus;
        for (; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
            if ((w->focusPolicy() & kParLaMolette) == 0 || !SansLaMolette(w))
                continue;
            // A widget's policy is handed on to its focus proxy: the proxies are put back after.
            for (QWidget* p = w->focusProxy(); p != nullptr; p = p->focusProxy())
                mandataires_.emplace_back(p, p->focusPolicy());
            widgets_.emplace_back(w, w->focusPolicy());
            w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~kParLaMolette));
        }
    }

    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> widgets_, mandataires_;
};

// Gives `valeur` another value for as long as it lives, however its scope is left.
class Pendant {
public:
    Pendant(int& valeur, int autre) : valeur_(valeur), avant_(valeur) { valeur_ = autre; }
    ~Pendant() { valeur_ = avant_; }
    Pendant(const Pendant&) = delete;
    Pendant& operator=(const Pendant&) = delete;

private:
    int& valeur_;
    const int avant_;
};

} // namespace

bool QtrApplication::notify(QObject* receiver, QEvent* event)
{
    return Protect([&] {
        const bool widget = receiver->isWidgetType();
        switch (event->type()) {
        case QEvent::Wheel:
            if (widget) {
                const Pendant niveau(profondeurMolette_, profondeurMolette_ + 1);
                return Molette(static_cast<QWidget*>(receiver), static_cast<QWheelEvent*>(event));
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (widget)
                NoteFocus(static_cast<QWidget*>(receiver), static_cast<QFocusEvent*>(event));
            break;
        case QEvent::MouseMove:
            // The pointer moved: the next notch starts a new scroll where it now is.
            if (event->spontaneous() && defilement_.cible != nullptr
                && !MemePlace(static_cast<QMouseEvent*>(event)->globalPosition(), defilement_.global))
                defilement_ = {};
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (event->spontaneous()) {
                defilement_ = {};
                if (widget)
                    return VaDans(static_cast<QWidget*>(receiver), event, true);
            }
            break;
        case QEvent::KeyPress:
            if (event->spontaneous()) {
                // A modifier held down alone aims at nothing yet: the scroll goes on.
                if (!Modificateur(static_cast<QKeyEvent*>(event)->key()))
                    defilement_ = {};
                if (widget)
                    return VaDans(static_cast<QWidget*>(receiver), event, false);
            }
            break;
        default:
            break;
        }
        return QApplication::notify(receiver, event);
    });
}

bool QtrApplication::VaDans(QWidget* receiver, QEvent* event, bool clic)
{
    const QPointer<QWidget> controle = ControleDe(receiver);
    const bool resultat = QApplication::notify(receiver, event);
    // A control that held the focus already gets no focus-in from a click, yet the user went
    // into it all the same. A click or a key that opened its list left the focus with the
    // list, which gives it back when it closes.
    if (controle != nullptr && ((clic && controle->hasFocus()) || ListeOuverteDe(controle)))
        controle->setProperty(kFocusDeLUtilisateur, true);
    return resultat;
}

bool QtrApplication::Molette(QWidget* receiver, QWheelEvent* event)
{
    if (!event->spontaneous()) {
        // Sent by code, Qt delivers a wheel to its receiver alone: one over a control that does
        // not take the wheel goes to the control's parents, as the window system's would.
        if (!SansLaMolette(receiver))
            return QApplication::notify(receiver, event);
        return Remonte(receiver, event->position(), event);
    }
    if (event->phase() == Qt::NoScrollPhase && SuiteDuDefilement(receiver, event)) {
        QWidget* cible = defilement_.cible;
        defilement_.instant = event->timestamp();
        return Remonte(cible, cible->mapFromGlobal(event->globalPosition()), event);
    }
    defilement_ = {};
    QPointer<QWidget> preneur;
    const bool resultat = LivreParQt(receiver, event, preneur);
    // A notch that scrolled a page or a list starts a scroll; one that stepped a control, or
    // a gesture, which Qt locks on its own, does not.
    if (event->phase() == Qt::NoScrollPhase && preneur != nullptr && ControleDe(preneur) == nullptr)
        defilement_ = {preneur, event->timestamp(), event->globalPosition()};
    return resultat;
}

bool QtrApplication::LivreParQt(QWidget* receiver, QWheelEvent* event, QPointer<QWidget>& preneur)
{
    // Qt locks a gesture on the widget under the pointer when it begins (or, where its
    // deliveries go first, gives the focus from there): the lock is followed here as Qt
    // follows it, so that neither place gives a control the focus.
    QPointer<QWidget> verrou = verrouGeste_;
    switch (event->phase()) {
    case Qt::ScrollEnd:
        verrouGeste_ = nullptr;
        break;
    case Qt::ScrollBegin:
    case Qt::ScrollUpdate:
    case Qt::ScrollMomentum:
        if (verrouGeste_ == nullptr)
            verrouGeste_ = receiver;
        break;
    case Qt::NoScrollPhase:
        break;
    }
    const SansFocusParLaMolette sansFocus({receiver, verrou.data()});
    const Pendant surveillee(profondeurSurveillee_, profondeurMolette_);
    dernierLivre_ = nullptr;
    const bool resultat = QApplication::notify(receiver, event);
    preneur = event->isAccepted() ? dernierLivre_ : nullptr;
    return resultat;
}

bool QtrApplication::eventFilter(QObject* watched, QEvent* event)
{
    // Only the deliveries Qt makes of a wheel under watch, not a wheel a widget passes on.
    if (event->type() != QEvent::Wheel || profondeurSurveillee_ < 0 || profondeurMolette_ != profondeurSurveillee_
        || !watched->isWidgetType())
        return QApplication::eventFilter(watched, event);
    auto* w = static_cast<QWidget*>(watched);
    if (SansLaMolette(w)) {
        // Ignored, Qt hands it on to the parents, in their own coordinates, as it does.
        event->ignore();
        return true;
    }
    dernierLivre_ = w;
    return false;
}

bool QtrApplication::Remonte(QWidget* w, QPointF position, QWheelEvent* event)
{
    event->ignore();
    while (w != nullptr) {
        if (!SansLaMolette(w)) {
            QWheelEvent copie(position, event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                              event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                              event->source(), event->pointingDevice());
            copie.setTimestamp(event->timestamp());
            // Delivered accepted, as Qt delivers it: a widget that does not want it ignores it.
            copie.accept();
            if (QApplication::notify(w, &copie) && copie.isAccepted()) {
                event->accept();
                return true;
            }
        }
        if (w->isWindow() || w->testAttribute(Qt::WA_NoMousePropagation))
            break;
        position += w->pos();
        w = w->parentWidget();
    }
    return false;
}

bool QtrApplication::SuiteDuDefilement(const QWidget* receiver, const QWheelEvent* event) const
{
    const QWidget* cible = defilement_.cible;
    if (cible == nullptr || !cible->isVisible() || cible->window() != receiver->window())
        return false;
    const quint64 t = event->timestamp();
    return t >= defilement_.instant && t - defilement_.instant < kSuiteDeDefilementMs
        && MemePlace(event->globalPosition(), defilement_.global);
}

void QtrApplication::NoteFocus(QWidget* w, const QFocusEvent* event)
{
    QWidget* controle = ControleDe(w);
    if (controle == nullptr)
        return;
    const Qt::FocusReason raison = event->reason();
    if (event->gotFocus()) {
        // A dialog that opens marks its first control focused by a Tab focus event before its
        // window has the focus, and a window that opens gives it the focus for the window's
        // sake: only the focus the user really gives counts.
        const bool utilisateur = raison == Qt::MouseFocusReason || raison == Qt::TabFocusReason
            || raison == Qt::BacktabFocusReason || raison == Qt::ShortcutFocusReason;
        if (utilisateur && QApplication::focusWidget() == w)
            controle->setProperty(kFocusDeLUtilisateur, true);
        return;
    }
    // Another window, a menu or a popup (the control's own list) that has the focus for a
    // while gives it back as it was; anything else takes what the user gave.
    if (raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason || raison == Qt::MenuBarFocusReason)
        return;
    const QWidget* ailleurs = QApplication::focusWidget();
    if (ailleurs != nullptr && ailleurs->window()->windowType() == Qt::Popup)
        return;
    controle->setProperty(kFocusDeLUtilisateur, false);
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
