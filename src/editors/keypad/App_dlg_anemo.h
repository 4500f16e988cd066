// Editing page of the anemometer interface: the pulses counted for 10 km/h of wind and the
// two alarm speeds, parameter bytes 0 to 2 of the module, each a whole number 0 to 255.
#pragma once

#include "Widgets.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class TModInt;

class TFrame_Anemo : public QWidget {
    Q_OBJECT
public:
    explicit TFrame_Anemo(QWidget* owner);

    void InitFrame(int langue);
    unsigned char ChargeModule(TModInt* module);
    void SauveModule(TModInt* module);

    // After each change of an edit's text: empty shows "0", 256 or more "255".
    void ValueChange(QLineEdit* edit);

    unsigned char Identifiant = 0;

    TImage* Photo = nullptr;
    QLabel* LabelTitre = nullptr;
    QGroupBox* GrpBox = nullptr;
    QLabel* Text_NbPulse = nullptr;
    QLabel* Text_Alarm1 = nullptr;
    QLabel* Text_Alarm2 = nullptr;
    QLineEdit* NbPulse_Value = nullptr;
    QLineEdit* Alarm1_Value = nullptr;
    QLineEdit* Alarm2_Value = nullptr;
    QLabel* Text_Unit_Alarm1 = nullptr;
    QLabel* Text_Unit_Alarm2 = nullptr;
};
