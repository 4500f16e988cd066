// Keypad diagnostic frame of the Kesta (type code 1): six round keys in two rows, the light
// sensor, the back-light and the fault lamp.
#pragma once

#include "App_dlgdiag_clavier.h"

class TFrameDiag_Kesta : public TFrameDiagClavier {
    Q_OBJECT
public:
    explicit TFrameDiag_Kesta(QWidget* parent = nullptr);

    static const TModeleDiagClavier& Modele();
};
