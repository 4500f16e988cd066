// What the Brakka and Velgan frames share beyond the power family: the six scrolling
// channels edited in the sequence editor, the coupled day/night boxes of their lamp rows,
// and M_Power ratios that are never left outside what the lamps take.
#pragma once

#include "App_dlg_puissance.h"

class TGestionParam;

class TFramePuissanceDefil : public TFramePuissance {
    Q_OBJECT
public:
    static constexpr unsigned char Canaux[6] = {8, 9, 10, 11, 12, 13};

    void ChargeModule(TModPui* module) override;

    // The parameter map gives the ratios of a module stored without them; may stay null.
    TGestionParam* Parametres = nullptr;

    // From the editor: the parameter map is handed over before the module is loaded.
    void InitDepuisEditeur(const TContexteFrames& c)
    {
        Parametres = c.parametres;
        InitFrame(c.langue);
    }

protected:
    // The coupled rows are the model's coupled lamps; which of them a ticked box carries
    // along is the model's coupling: Brakka those in scrolling mode, Velgan every row in use.
    // A Velgan row's own mode change never starts the coupling.
    TFramePuissanceDefil(QWidget* parent, const TModelePuissance& modele);

    void ChangeModeSortie(int ligne) override;
    void ChangeJN(int ligne, bool coche) override;
    void OuvreConfigDefil() override;

    bool Couplee(int ligne) const;
    bool DansLeCouplage(int ligne) const;

private:
    // The scrolling lamps' shared day/night flag, as the model brings it back, on their boxes.
    void ChargeJNDefilement(const TModPui* module);

    int ligneSuspendue_ = -1;
};
