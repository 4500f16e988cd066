// The general parameters of a configuration: sensitivity to three kinds of output fault,
// the delays before standby and stop, the longest wait before a stop is forced, and the
// supply voltage. The dialog edits its own controls only; SauveParametres writes them into
// the model, so Cancel or the close box leaves the configuration as it was.
#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QToolButton;
class TConfig_Etendu;
class TParameters;

class TDlg_ParaGene : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_ParaGene(QWidget* owner = nullptr);

    void InitTextes(int langue);
    // Either argument may be null: what is missing is shown as zero (parameters) or as
    // an unknown supply (root), and is not written back.
    void ChargeParametres(TParameters* parametres, TConfig_Etendu* config);
    void SauveParametres(TParameters* parametres, TConfig_Etendu* config) const;

    // "Inactive", or days, hours and minutes: "1 jour, 1 heure, 1 minute".
    static QString FormateDuree(int minutes);
    // "Inactive", or minutes and seconds: "1 minute, 5 secondes".
    static QString FormateDelai(int secondes);

    // The supply text being edited ("12V", "24V" or what the configuration held).
    QString TensionAlim() const { return tension_; }

    QGroupBox* GrpDefauts = nullptr;
    QGroupBox* GrpTempos = nullptr;
    QGroupBox* GrpTension = nullptr; // object name "TensionAlim"
    QLabel* LblTxtNbPbCom = nullptr;
    QLabel* LblTxtNbPbTherm = nullptr;
    QLabel* LblTxtNbPbChouv = nullptr;
    QLabel* LblTxtTempoVeille = nullptr;
    QLabel* LblTxtTempoArret = nullptr;
    QLabel* LblTxtTimeOutLockArret = nullptr;
    QLabel* LblValueNbPbCom = nullptr;
    QLabel* LblValueNbPbTherm = nullptr;
    QLabel* LblValueNbPbChouv = nullptr;
    QLabel* LblValueTempoVeille = nullptr;
    QLabel* LblValueTempoArret = nullptr;
    QLabel* LblValueTimeOutLockArret = nullptr;
    QSlider* SliderNbPbCom = nullptr;
    QSlider* SliderNbPbTherm = nullptr;
    QSlider* SliderNbPbChouv = nullptr;
    QSlider* SliderTempoVeille = nullptr;
    QSlider* SliderTempoArret = nullptr;
    QSlider* SliderTimeOutLockArret = nullptr;
    QRadioButton* Rb12V = nullptr;
    QRadioButton* Rb24V = nullptr;
    QToolButton* BtnOk = nullptr;
    QToolButton* BtnCancel = nullptr;
    QLabel* ImLogo = nullptr;

public slots:
    void SliderNbPbComChange();
    void SliderNbPbThermChange();
    void SliderNbPbChouvChange();
    void SliderTempoVeilleChange();
    void SliderTempoArretChange();
    void SliderTimeOutLockArretChange();
    void Rb12VClick();
    void Rb24VClick();
    void BtnOkClick();
    void BtnCancelClick();

private:
    void ChoixTension(const QString& tension, const QString& avertissement);
    void MontreTensionEnVigueur();
    static void MontreCompte(QLabel* valeur, const QSlider* curseur);

    int langue_ = 0;
    QString tension_;
    QString avert12V_;
    QString avert24V_;
    QString titreAvert_;
    bool garde12V_ = false;
    bool garde24V_ = false;
};
