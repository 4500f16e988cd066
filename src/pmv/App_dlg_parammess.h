// The panel's operating parameters: the four characters of its user code and the
// anemometer's pulse count and low and high thresholds. The dialog only edits texts; its
// opener takes them over when it answers OK.
#pragma once

#include "App_pmv_dialogues.h"

#include <QString>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class TImage;

class TAPP_ParamMess : public TDlgTuilePmv {
    Q_OBJECT
public:
    explicit TAPP_ParamMess(QWidget* owner = nullptr);

    // Fills the seven fields and sets the texts (the same for every mode and language).
    void InitFenetre(int mode, int langue, const QString& code1, const QString& code2, const QString& code3,
                     const QString& code4, const QString& nbPulse, const QString& seuilBas,
                     const QString& seuilHaut);

    // Results, copied from the fields when either area is clicked.
    std::array<QString, 4> Code;
    QString NbPulse, SeuilBas, SeuilHaut;

    QLabel* LblTitre = nullptr;
    QLabel* LblMotPass = nullptr;
    QLineEdit* EdtPass1 = nullptr;
    QLineEdit* EdtPass2 = nullptr;
    QLineEdit* EdtPass3 = nullptr;
    QLineEdit* EdtPass4 = nullptr;
    QFrame* GroupBox1 = nullptr;
    QFrame* GroupBox2 = nullptr;
    QFrame* GroupBox3 = nullptr;
    QLineEdit* EdtNbPulse = nullptr;
    QLineEdit* EdtSeuil1 = nullptr;
    QLineEdit* EdtSeuil2 = nullptr;

protected:
    void AvantFermeture() override;
};
