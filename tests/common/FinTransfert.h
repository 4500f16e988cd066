// Answering the programming and read-back dialogs, which stay up until their worker has
// ended and OK is pressed: steps for PiloteModal.
#pragma once

#include "App_dlg_transfert.h"
#include "PiloteModal.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QString>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Waits inside a step until the worker of `d` has ended (its OK button shows), calling
// `pendant` at each look while it runs. False when the dialog went or the worker has not
// ended within a long while.
inline bool AttendFinTransfert(TDlg_Transfert& d, const std::function<void()>& pendant = {})
{
    const QDeadlineTimer limite(60000);
    while (d.isVisible() && !d.BtnOk->isVisible() && !limite.hasExpired()) {
        if (pendant)
            pendant();
        (void)QTest::qWaitFor([&d] { return d.BtnOk->isVisible(); }, 10);
    }
    return d.BtnOk->isVisible();
}

// A step for a programming or read-back dialog: once its worker has ended, keeps the result
// line in `resultats` when given, and presses OK.
inline PiloteModal::Etape FermeTransfert(std::vector<QString>* resultats = nullptr)
{
    return [resultats](QWidget* w) {
        auto* d = qobject_cast<TDlg_Transfert*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        ASSERT_TRUE(AttendFinTransfert(*d)) << "the transfer never ended";
        if (resultats != nullptr)
            resultats->push_back(d->Label3->text());
        d->BtnOk->click();
    };
}
