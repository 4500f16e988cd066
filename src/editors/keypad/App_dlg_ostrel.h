// Editing page of the Ostrel module, the keypad-side module with six logical inputs: for
// each input a caption, a used / not-used choice and an alias, kept consistent by
// PowerStageEdit as the input rows of the power pages are.
#pragma once

#include "TextTable.h"
#include "Widgets.h"

#include <QWidget>

#include <memory>

class PowerStageEdit;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TModCde;

class TFrameOstrel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEntrees = 6;

    explicit TFrameOstrel(QWidget* owner);

    void InitFrame(int langue);
    unsigned char ChargeModule(TModCde* module);
    void SauveModule(TModCde* module);

    // The mode change of row i (1 to 6).
    void ComboEntModeChange(int i);

    TextTable Libelles{15};
    unsigned char Identifiant = 0;

    QLabel* LabelTitre = nullptr;
    QGroupBox* GroupBoxEntrees = nullptr;
    QLabel* LabelFct = nullptr;
    QLabel* LabelLabel = nullptr;
    QLabel* TextEnt[kEntrees] = {};
    QComboBox* ComboEntMode[kEntrees] = {};
    QLineEdit* AliasEntLog[kEntrees] = {};
    TImage* Photo = nullptr;

private:
    void ChargeLibelles();
    void InitAffichage();

    std::shared_ptr<PowerStageEdit> stage_;
    int langue_ = 0;
};
