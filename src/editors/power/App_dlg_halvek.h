// Frame of the Halvek power module (TypeModul 15): two logical inputs (the second two-pole),
// one analog input, five outputs, and two special supply outputs (digital radio and PC)
// with a mode, an alias and a standby flag only. Entirely described by its table.
#pragma once

#include "App_dlg_puissance.h"

class TFrameHalvek : public TFramePuissance {
    Q_OBJECT
public:
    explicit TFrameHalvek(QWidget* parent = nullptr);

    static const TModelePuissance Modele;
};
