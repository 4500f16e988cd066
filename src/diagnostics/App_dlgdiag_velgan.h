// Diagnostic frame of the Velgan power module (type 13): 24 outputs over scattered
// positions (lamp rows under the new coding for the main module only), the lifting drive
// with its emergency stop and sensors, the battery band, and two connector pictures that
// the locate buttons switch.
#pragma once

#include "App_dlgdiag_puissance.h"

class TFrameDiag_Velgan : public TFrameDiagPuissance {
    Q_OBJECT
public:
    explicit TFrameDiag_Velgan(QWidget* parent);
    static const TModeleDiag& Modele();

    // Which connector picture was last asked for: 1 the first, 0 the second.
    std::uint8_t NumImageAffConn = 1;

protected:
    void Forcage(int ligne, QObject* sender) override;
    void AvantReperes(int ligne) override;
    void AvantReperesEntree(const TLigneEntreeDiag& ligne) override;
    void ReperesRelevage(bool montee) override;

private:
    void Image(int numero);
};
