// Diagnostic frame of the message panel (type 18): the day/night cell and pixel-fault
// inputs, the supply voltage, the display modes and the maximum power, and an imitation of
// the panel that animates the display mode the module reports. Forcing one display mode
// stops the others.
#pragma once

#include "App_dlgdiag_puissance.h"

class QTimer;

class TFrameDiag_Pmv : public TFrameDiagPuissance {
    Q_OBJECT
public:
    explicit TFrameDiag_Pmv(QWidget* parent);
    static const TModeleDiag& Modele();

    std::uint8_t ModePanneau = 0;  // 0 none, 1 double, 2 right, 3 left chevrons, 4 test, 5 message
    std::uint8_t EtapePanneau = 0; // animation step
    QLabel* LblPanneau = nullptr;
    QWidget* Shape1 = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void Timer1Timer();

protected:
    void InitAffichageSpecifique() override;
    void MajSpecifique(const std::uint8_t* defauts, const std::uint8_t* etats, const std::uint16_t* analog) override;
    void Forcage(int ligne, QObject* sender) override;
};
