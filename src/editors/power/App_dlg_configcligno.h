// The two flashing signals of a power module: the time base is shown, TOn and TOff are set
// on sliders, and the dialog shows the resulting times, duty cycle, frequency, a timing
// diagram and a lamp blinking at the chosen rhythm.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSlider;
class QTimer;
class QToolButton;
class TImage;
class TShape;

class TDlg_ConfigCligno : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_ConfigCligno(QWidget* owner = nullptr);

    void InitTextes(int langue);
    // Signal 0 for 0, signal 1 for any other value.
    void SetSignal(unsigned char signal, unsigned short timeBase, unsigned char tOn, unsigned char tOff);
    void GetSignal(unsigned char signal, unsigned char& tOn, unsigned char& tOff) const;

    // "33,3" from 33.333332: a comma, and cut (never rounded) `decimales` places after it.
    static QString Tronque(float valeur, int decimales);

public slots:
    void BtnOkClick();
    void BtnCancelClick();
    void SliderS0Change();
    void SliderS1Change();
    void ChkSimuS0Click(bool coche);
    void ChkSimuS1Click(bool coche);
    void TimerS0Timer();
    void TimerS1Timer();

private:
    struct Signal {
        QGroupBox* Groupe = nullptr;
        TShape* TOnShape = nullptr;
        TShape* Edge = nullptr;
        TShape* TOffShape = nullptr;
        QLabel* Periode = nullptr;
        QSlider* SliderTOn = nullptr;
        QSlider* SliderTOff = nullptr;
        QLabel* LblTOn = nullptr;
        QLabel* LblTOff = nullptr;
        QLabel* TOnValue = nullptr;
        QLabel* TOffValue = nullptr;
        QLabel* LblTimeBase = nullptr;
        QLabel* TimeBaseValue = nullptr;
        QLabel* LblRappCycl = nullptr;
        QLabel* RappCyclValue = nullptr;
        QLabel* LblFreq = nullptr;
        QLabel* FreqValue = nullptr;
        QCheckBox* ChkSimu = nullptr;
        TShape* Lampe = nullptr;
        QTimer* Timer = nullptr;
        unsigned short TimeBase = 0;
        int Compteur = 0;
    };

    void Construit(int n, int x);
    void Recalcule(int n);
    void Simulation(int n, bool coche);
    void Tick(int n);
    void Lampe(int n, bool allumee);

    Signal s_[2];
    TImage* ImLogo = nullptr;
    QToolButton* BtnOk = nullptr;
    QToolButton* BtnCancel = nullptr;
};
