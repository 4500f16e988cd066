// Frame of the Tessal power module (TypeModul 11): four two-pole wake-up inputs, three analog
// inputs, nine outputs (two progressive, one 50 mA) and the flashing signals; no night mode.
// Entirely described by its table.
#pragma once

#include "App_dlg_puissance.h"

class TFrame_Zandor_8 : public TFramePuissance {
    Q_OBJECT
public:
    explicit TFrame_Zandor_8(QWidget* parent = nullptr);

    static const TModelePuissance Modele;
};
