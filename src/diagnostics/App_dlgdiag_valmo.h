// Keypad diagnostic frame of the Valmo (type code 2): eight round keys and six status lamps.
#pragma once

#include "App_dlgdiag_clavier.h"

class TFrameDiag_Valmo : public TFrameDiagClavier {
    Q_OBJECT
public:
    explicit TFrameDiag_Valmo(QWidget* parent = nullptr);

    static const TModeleDiagClavier& Modele();
};
