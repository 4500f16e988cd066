// Keypad diagnostic frame of the Sorvel (type code 4): eighteen square keys, the microphone
// pedal, three status lamps and six fault lamps that the frame runs in patterns of its own.
#pragma once

#include "App_dlgdiag_clavier.h"

class TFrameDiag_Sorvel : public TFrameDiagClavier {
    Q_OBJECT
public:
    explicit TFrameDiag_Sorvel(QWidget* parent = nullptr);

    static const TModeleDiagClavier& Modele();

    // The running pattern of the six fault lamps (0: none) and its step counter.
    std::uint8_t ModeDefilLed = 0;
    std::uint8_t CompteurDefilLed = 0;
    QTimer* TimerDefilLed = nullptr;

public slots:
    void TimerDefilLedTimer();

protected:
    void InitSpecifique() override;
    void MajSpecifique(const std::uint8_t* voyants) override;
    void AvantDemande(int index) override;
};
