// Answers the modal dialogs that open while it lives, in order, one step per dialog: a
// window test drives a modal dialog this way while the code under test waits in exec().
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class PiloteModal {
public:
    explicit PiloteModal(std::vector<std::function<void(QWidget*)>> etapes) : etapes_(std::move(etapes))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w == nullptr || w == dernier_ || prochain_ >= etapes_.size())
                return;
            dernier_ = w;
            etapes_[prochain_++](w);
        });
        timer_.start(5);
    }
    // How many dialogs were answered.
    std::size_t Faits() const { return prochain_; }

private:
    std::vector<std::function<void(QWidget*)>> etapes_;
    std::size_t prochain_ = 0;
    QPointer<QWidget> dernier_; // a later dialog may reuse a freed one's address
    QTimer timer_;
};
