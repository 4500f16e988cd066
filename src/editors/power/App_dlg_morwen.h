// Frame of the Morwen power module (TypeModul 10): two logical inputs (the second two-pole),
// two analog inputs on the main module, nine outputs, the flashing link and, on the main
// module, the night-mode link. Entirely described by its table.
#pragma once

#include "App_dlg_puissance.h"

class TFrame_Morwen : public TFramePuissance {
    Q_OBJECT
public:
    explicit TFrame_Morwen(QWidget* parent = nullptr);

    static const TModelePuissance Modele;
};
