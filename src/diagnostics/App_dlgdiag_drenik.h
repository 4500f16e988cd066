// Keypad diagnostic frame of the Drenik (type code 3): both mountings side by side, drawn
// from the same entries; a click on the front-panel half asks for the box half's lamp.
#pragma once

#include "App_dlgdiag_clavier.h"

class TFrameDiag_Drenik : public TFrameDiagClavier {
    Q_OBJECT
public:
    explicit TFrameDiag_Drenik(QWidget* parent = nullptr);

    static const TModeleDiagClavier& Modele();
};
