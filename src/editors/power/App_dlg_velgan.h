// Frame of the Velgan power module (TypeModul 13): the Brakka's larger sibling, with 24
// output rows, the lifting drive (outputs 14 "(+)" and 15 "(-)") and its three inputs.
#pragma once

#include "App_dlg_puissancedefil.h"

class TFrameVelgan : public TFramePuissanceDefil {
    Q_OBJECT
public:
    explicit TFrameVelgan(QWidget* parent = nullptr);

    static const TModelePuissance Modele;

protected:
    void ChangeModeEntree(int ligne) override;
};
