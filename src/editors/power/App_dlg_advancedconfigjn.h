// The night mode of the Brakka and Velgan modules: the night part of the plain dialog,
// and the duty of the M_Power lamp outputs by day and by night, in eighths of 8 ms.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QSlider;
class QToolButton;
class TImage;
class TPartieNuit;
class TShape;

class TDlg_AdvancedConfigJn : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_AdvancedConfigJn(QWidget* owner = nullptr);

    void InitTextes(int langue);
    void SetParametres(unsigned char periode, unsigned char tOn, unsigned char ratioJour, unsigned char ratioNuit);
    void GetParametres(unsigned char& periode, unsigned char& tOn, unsigned char& ratioJour,
                       unsigned char& ratioNuit) const;

    TPartieNuit* Nuit() const { return nuit_; }

public slots:
    void BtnOkClick();
    void BtnCancelClick();
    void SliderMPowJourChange();
    void SliderMPowNuitChange();

private:
    struct MPower {
        QGroupBox* Groupe = nullptr;
        QLabel* LblRappCycl = nullptr;
        QSlider* Slider = nullptr;
        TShape* TOn = nullptr;
        TShape* Edge = nullptr;
        TShape* TOff = nullptr;
        TShape* Edge2 = nullptr;
    };
    void ConstruitMPower(MPower& m, const QString& nom, int x);
    void Dessine(MPower& m);

    QGroupBox* GrpBox_PowNuit = nullptr;
    TPartieNuit* nuit_ = nullptr;
    MPower jour_, nuitMPow_;
    TImage* ImLogo = nullptr;
    QToolButton* BtnOk = nullptr;
    QToolButton* BtnCancel = nullptr;
};
