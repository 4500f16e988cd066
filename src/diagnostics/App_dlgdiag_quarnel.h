// Keypad diagnostic frame of the Quarnel (type code 5): twenty picture keys, the fitted
// 6-key and 10-key pads, the light sensor and fifteen indicator lamps.
#pragma once

#include "App_dlgdiag_clavier.h"

class TFrameDiag_Quarnel : public TFrameDiagClavier {
    Q_OBJECT
public:
    explicit TFrameDiag_Quarnel(QWidget* parent = nullptr);

    static const TModeleDiagClavier& Modele();

    TImage* ImgPad6 = nullptr;
    TImage* ImgPad10 = nullptr;

protected:
    void ChargeSpecifique() override;

private:
    void ChargePave(TModCde* module, unsigned char position, TImage* image, bool dixTouches);
};
