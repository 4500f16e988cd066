// Which widgets of a frame really repaint: the diagnostic window redraws the shown frame
// several times a second, and a refresh that brings nothing new must leave the screen alone.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>

class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* racine) : racine_(racine)
    {
        qApp->installEventFilter(this);
        // Whatever the first showing left to paint is not part of what the spy reports.
        Vide();
    }
    ~PaintSpy() override { qApp->removeEventFilter(this); }

    // Names of the widgets under the root painted while `action` runs and its updates reach
    // the screen.
    QSet<QString> Pendant(const std::function<void()>& action)
    {
        Vide();
        peints_.clear();
        action();
        Vide();
        return peints_;
    }

    // The names, sorted, for a failure message.
    static std::string Liste(const QSet<QString>& noms)
    {
        QStringList l(noms.begin(), noms.end());
        l.sort();
        return l.join(QLatin1Char(' ')).toStdString();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w == racine_ || racine_->isAncestorOf(w))
                peints_.insert(w->objectName());
        }
        return false;
    }

private:
    // Pending updates are delivered by the event loop, a little later than asked.
    static void Vide()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }

    QWidget* racine_;
    QSet<QString> peints_;
};
