// Frame of the Cavro module (TypeModul 17): three logical and three analog inputs, the
// anti-theft and engine-immobiliser outputs and the flashing signals; no night mode.
// Entirely described by its table.
#pragma once

#include "App_dlg_puissance.h"

class TFrame_Cavro : public TFramePuissance {
    Q_OBJECT
public:
    explicit TFrame_Cavro(QWidget* parent = nullptr);

    static const TModelePuissance Modele;
};
