// Frame of the Brakka power module (TypeModul 12): four power outputs, eight lamp outputs,
// two low-current ground outputs, one logical and (on the main module) one analog input,
// and six scrolling channels edited in the sequence editor.
#pragma once

#include "App_dlg_puissancedefil.h"

class TFrameBrakka : public TFramePuissanceDefil {
    Q_OBJECT
public:
    explicit TFrameBrakka(QWidget* parent = nullptr);

    static const TModelePuissance Modele;

protected:
    void ChangeModeSortie(int ligne) override;
};
