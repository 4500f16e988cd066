// Diagnostic frame of the Tessal power module (type 11): four two-channel inputs, two
// voltages and a temperature, nine outputs of which outputs 5 and 9 can be reversed.
#pragma once

#include "App_dlgdiag_puissance.h"

class TFrameDiag_Zandor8 : public TFrameDiagPuissance {
    Q_OBJECT
public:
    explicit TFrameDiag_Zandor8(QWidget* parent);
    static const TModeleDiag& Modele();
};
