// Diagnostic frame of the Cavro module (type 17): three inputs, a voltage and two
// temperatures, two ground outputs drawn by the view but never forced from here.
#pragma once

#include "App_dlgdiag_puissance.h"

class TFrameDiag_Cavro : public TFrameDiagPuissance {
    Q_OBJECT
public:
    explicit TFrameDiag_Cavro(QWidget* parent);
    static const TModeleDiag& Modele();
};
