// Answers the modal dialogs that open while it lives, in order, one step per dialog: a
// window test drives a modal dialog this way while the code under test waits in exec().
//
// A step runs once its dialog's window is active, so that the focus it sets arrives at once
// (a dialog is the active modal widget as soon as it shows, its activation comes later
// through the window system). A step that fails (a failed ASSERT leaves it early, maybe
// before it closed its dialog) or throws has its dialog closed, so exec() returns and the
// test ends instead of waiting for ever.
#pragma once

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

class PiloteModal {
public:
    using Etape = std::function<void(QWidget*)>;
    // How many failures the running test has reported so far: a step during which it grows
    // failed.
    using CompteEchecs = std::function<int()>;

    explicit PiloteModal(std::vector<Etape> etapes, CompteEchecs echecs = EchecsDuTest)
        : etapes_(std::move(etapes)), echecs_(std::move(echecs))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Guette(); });
        timer_.start(kPeriodeMs);
    }
    // How many dialogs were answered.
    std::size_t Faits() const { return prochain_; }

    static int EchecsDuTest()
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (test == nullptr)
            return 0;
        int n = 0;
        for (int i = 0; i < test->result()->total_part_count(); ++i)
            n += test->result()->GetTestPartResult(i).failed() ? 1 : 0;
        return n;
    }

    // A dialog whose window never becomes active (a window system that refuses it) still
    // gets its step after this many ticks, a few seconds at the least.
    static constexpr int kPeriodeMs = 5;
    static constexpr int kToursAvantActive = 600;

private:
    void Guette()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || w == dernier_ || prochain_ >= etapes_.size())
            return;
        if (w != attendu_) {
            attendu_ = w;
            tours_ = 0;
        }
        if (!w->isActiveWindow() && ++tours_ < kToursAvantActive)
            return;
        dernier_ = w;
        const std::size_t i = prochain_++;
        // Run from the event queue rather than from this tick: a step may open a nested
        // dialog and wait in its exec(), where this timer would not fire again while its
        // own tick is still running; a later step answers that dialog.
        QMetaObject::invokeMethod(
            &timer_, [this, d = QPointer<QWidget>(w), i] { Joue(d, i); }, Qt::QueuedConnection);
    }

    void Joue(const QPointer<QWidget>& d, std::size_t i)
    {
        if (d.isNull())
            return;
        const int avant = echecs_();
        try {
            etapes_[i](d);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "step " << i + 1 << " threw: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "step " << i + 1 << " threw";
        }
        // A step that succeeded is trusted, also with its dialog still up: some dialogs
        // close by themselves. hide() ends exec() even for a dialog that refuses Escape and
        // its close box.
        if (echecs_() > avant && !d.isNull() && d->isVisible())
            d->hide();
    }

    std::vector<Etape> etapes_;
    CompteEchecs echecs_;
    std::size_t prochain_ = 0;
    QPointer<QWidget> dernier_; // a later dialog may reuse a freed one's address
    QPointer<QWidget> attendu_;
    int tours_ = 0;
    QTimer timer_;
};
