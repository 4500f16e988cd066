// Serial console: the user chooses a port and a speed, types a request text; the console
// frames and sends it, waits its reply delay and logs what came back, newest line first.
// While the port is open RTS supplies the module and DTR holds it awake. Everything runs in
// the window thread: the delay blocks the window, as it did in the tool it replaces.
#pragma once

#include "SerialPort.h"
#include "TextTable.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;
class QPushButton;
class TShape;

class TAPP_Dlg_RS232 : public QDialog {
    Q_OBJECT
public:
    explicit TAPP_Dlg_RS232(QWidget* owner = nullptr);
    ~TAPP_Dlg_RS232() override;

    // `saisieTrame` 1 shows the request field; any other value leaves only the version button.
    bool InitFenetre(int langue, unsigned char saisieTrame);

    // Longest reply delay the console accepts, in milliseconds.
    static constexpr unsigned kDelaiMax = 10000;

    TextTable Textes{48};
    int Langue = 0;
    unsigned char AfficheTrame = 1;
    unsigned Delai = 800;

    QGroupBox* GbxParametres = nullptr;
    QLabel* LblPortCom = nullptr;
    QComboBox* CbPortCom = nullptr;
    QLabel* LblPortVitesse = nullptr;
    QComboBox* CbPortVitesse = nullptr;
    QCheckBox* ChkFermetureAuto = nullptr;
    QLabel* LblDelais = nullptr;
    QLineEdit* EdtDelais = nullptr;
    QGroupBox* GbxEtatPort = nullptr;
    TShape* ComLed1 = nullptr;
    QLabel* LblEtatPort = nullptr;
    QPushButton* BtnGetVersion = nullptr;
    QLabel* LblTrame = nullptr;
    QLineEdit* EdtTrame = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QTextEdit* ListeInfo = nullptr;

    SerialPort ComPort1;

    // Rate each item of the speed list sets on the port.
    static qint32 VitessePourItem(int item);

public slots:
    void EdtTrameKeyUp(int touche);
    void BtnGetVersionClick();
    void CbPortComChange();
    void CbPortVitesseChange();
    void EdtDelaisChange();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void InitTextes();
    void Envoie(const std::string& texte);
    bool OuvrePort();
    void FermePort();
    void AfficheEtatPort();
    void Journal(const QString& texte, const QColor& couleur, bool italique);
    PortSettings Reglages() const;

    QString nomPort_;
    qint32 vitesse_ = 9600;
};
