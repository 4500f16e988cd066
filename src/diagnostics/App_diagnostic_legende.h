// Legend of the output states that the power-module frames show: colour and text of each
// state, for the old or the new output coding of the modules' firmware.
#pragma once

#include <QDialog>

class QLabel;
class QWidget;
class TImage;
class TShape;

class TAPP_Dlg_Diagnostic_Legende : public QDialog {
    Q_OBJECT
public:
    explicit TAPP_Dlg_Diagnostic_Legende(QWidget* owner = nullptr);

    void InitLegende(int langue, bool nouveauCodage);

    QWidget* Panel_Old = nullptr;
    QWidget* Panel_New = nullptr;
    TImage* ImgAttention = nullptr;
    QLabel* LblPWM = nullptr;
};
