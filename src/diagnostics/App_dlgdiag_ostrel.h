// Diagnostic frame of the Ostrel module (keypad bus, type 6): six inputs read from the key
// states, built like the power frames; it forces nothing.
#pragma once

#include "App_dlgdiag_puissance.h"

class TFrameDiag_Ostrel : public TFrameDiagPuissance {
    Q_OBJECT
public:
    explicit TFrameDiag_Ostrel(QWidget* parent);
    static const TModeleDiag& Modele();
};
