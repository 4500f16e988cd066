// Diagnostic frame of the Morwen power module (type 10): two inputs, the supply monitor,
// six outputs by the output coding and three 50 mA ground outputs.
#pragma once

#include "App_dlgdiag_puissance.h"

class TFrameDiag_Morwen : public TFrameDiagPuissance {
    Q_OBJECT
public:
    explicit TFrameDiag_Morwen(QWidget* parent);
    static const TModeleDiag& Modele();
};
