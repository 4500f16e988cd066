// Diagnostic frame of the Brakka power module (type 12): one input, the battery band, four
// power outputs, eight lamp outputs (new coding: main module only) and two 50 mA outputs.
#pragma once

#include "App_dlgdiag_puissance.h"

class TFrameDiag_Brakka : public TFrameDiagPuissance {
    Q_OBJECT
public:
    explicit TFrameDiag_Brakka(QWidget* parent);
    static const TModeleDiag& Modele();
};
