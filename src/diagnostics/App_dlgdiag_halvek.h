// Diagnostic frame of the Halvek power module (type 15): two inputs, the supply voltage,
// seven outputs (the last three out of position order), the PC supply forced only at address 92.
#pragma once

#include "App_dlgdiag_puissance.h"

class TFrameDiag_Halvek : public TFrameDiagPuissance {
    Q_OBJECT
public:
    explicit TFrameDiag_Halvek(QWidget* parent);
    static const TModeleDiag& Modele();
};
