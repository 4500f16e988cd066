// Editing pages of the Valmo (8 keys, 6 lamps that may form a temperature bar graph) and
// Drenik (12 keys, 11 lamps, housing or panel mounting, display messages) keypads. Both
// carry one analog input, the temperature measure, edited as a PowerStageEdit input row.
#pragma once

#include "App_frameclavier.h"

class PowerStageEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

// The analog input row of the two models: caption, used / not-used combo and alias.
class TEntreeAnalogClavier : public QObject {
    Q_OBJECT
public:
    // Builds "GroupBoxAnalog" in the frame; `entetes` adds the column heads.
    TEntreeAnalogClavier(QWidget* frame, const QRect& rect, bool entetes);

    void Init(int langue);
    void Charge(TModCde* module);
    void Sauve(TModCde* module);
    void ComboAnalog1ModeChange();

    QGroupBox* GroupBoxAnalog = nullptr;
    QLabel* TxtAnalog1 = nullptr;
    QLabel* LabelFct3 = nullptr;
    QLabel* LabelLabel3 = nullptr;
    QComboBox* ComboAnalog1Mode = nullptr;
    QLineEdit* AliasAnalog1 = nullptr;

private:
    std::shared_ptr<PowerStageEdit> stage_;
    int langue_ = 0;
};

class TFrameValmo : public TFrameClavier {
    Q_OBJECT
public:
    explicit TFrameValmo(QWidget* owner);
    static const TModeleClavier& Table();

    void InitFrame(int langue, const QList<QPixmap>* images, const QStringList* noms) override;
    unsigned char ChargeModule(TModCde* module) override;
    void SauveModule(TModCde* module) override;

    void ChlBoxBarGraphClick();

    QCheckBox* ChlBoxBarGraph = nullptr;
    TEntreeAnalogClavier* Analog = nullptr;
};

class TFrameDrenik : public TFrameClavier {
    Q_OBJECT
public:
    // The configuration, the lists and the module are kept for the display-message editor
    // (none owned).
    TFrameDrenik(QWidget* owner, TConfig_Etendu* config, TListesElement* listes, TModCde* module);
    static const TModeleClavier& Table();

    void InitFrame(int langue, const QList<QPixmap>* images, const QStringList* noms) override;
    unsigned char ChargeModule(TModCde* module) override;
    void SauveModule(TModCde* module) override;

    void RdBtn_TypeBoitierClick();
    void RdBtn_TypeFacadeClick();
    void Label1Click();

    QGroupBox* GrpBoxType = nullptr;
    QRadioButton* RdBtn_TypeBoitier = nullptr;
    QRadioButton* RdBtn_TypeFacade = nullptr;
    TLabelLien* Label1 = nullptr;
    TEntreeAnalogClavier* Analog = nullptr;

protected:
    void InitCaptions() override;

private:
    void AppliqueMontage(bool facade);

    TConfig_Etendu* config_;
    TListesElement* listes_;
    TModCde* module_;
};
