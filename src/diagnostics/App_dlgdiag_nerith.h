// Diagnostic frame of the Nerith power module (type 14): two inputs, the microphone pedal,
// the supply voltage, four outputs and the loudspeaker output with its five sound channels.
#pragma once

#include "App_dlgdiag_puissance.h"

class TFrameDiag_Nerith : public TFrameDiagPuissance {
    Q_OBJECT
public:
    explicit TFrameDiag_Nerith(QWidget* parent);
    static const TModeleDiag& Modele();

protected:
    void InitAffichageSpecifique() override;
    void MajSpecifique(const std::uint8_t* defauts, const std::uint8_t* etats, const std::uint16_t* analog) override;
};
