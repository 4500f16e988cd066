// The click a user gives a choice list, a number box or a slider to go into it: the choice
// list's list opened by the click and closed again with Escape, the number box's edit box,
// the slider's handle, so that the value stays as it was.
#pragma once

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest/QtTest>

#include <gtest/gtest.h>

namespace cliquecontrole {

// Where the slider's handle stands, in its own coordinates.
inline QPoint PoigneeDe(QSlider* s)
{
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.subControls = QStyle::SC_All;
    opt.orientation = s->orientation();
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->value();
    opt.singleStep = s->singleStep();
    opt.pageStep = s->pageStep();
    opt.tickPosition = s->tickPosition();
    opt.tickInterval = s->tickInterval();
    opt.upsideDown = s->orientation() == Qt::Horizontal
                         ? s->invertedAppearance() != (opt.direction == Qt::RightToLeft)
                         : !s->invertedAppearance();
    return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s).center();
}

inline void CliqueDedans(QWidget* c)
{
    if (auto* choix = qobject_cast<QComboBox*>(c)) {
        if (choix->isEditable()) {
            QTest::mouseClick(choix->lineEdit(), Qt::LeftButton);
            return;
        }
        QTest::mouseClick(choix, Qt::LeftButton);
        ASSERT_TRUE(choix->view()->isVisible()) << "the click did not open the list";
        QTest::keyClick(choix->view(), Qt::Key_Escape);
        ASSERT_FALSE(choix->view()->isVisible());
    } else if (auto* nombre = qobject_cast<QAbstractSpinBox*>(c)) {
        auto* edit = nombre->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton);
    } else if (auto* curseur = qobject_cast<QSlider*>(c)) {
        QTest::mouseClick(curseur, Qt::LeftButton, Qt::NoModifier, PoigneeDe(curseur));
    } else {
        FAIL() << "not a control the wheel steps: " << c->metaObject()->className();
    }
}

} // namespace cliquecontrole
