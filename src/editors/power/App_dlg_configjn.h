// The night mode of a power module's outputs: a pulse-width period of 8, 12 or 16 ms with
// an on-time that is a fixed fraction of it. TPartieNuit is the part both night dialogs
// share (diagram, frequency and duty buttons); TDlg_ConfigJn is the plain dialog.
#pragma once

#include <QDialog>
#include <QObject>

class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class QWidget;
class TImage;
class TShape;

class TPartieNuit : public QObject {
    Q_OBJECT
public:
    // Builds the part in `parent`: the diagram (named with `prefixe`, "ShpS0" or
    // "ShpPowNuit") with its high level at `haut`, the frequency group at (fx, fy) and the
    // duty group at (rx, ry).
    TPartieNuit(QWidget* parent, const QString& prefixe, int haut, int fx, int fy, int rx, int ry);

    void InitTextes();
    void SetModeNuit(unsigned char periode, unsigned char tOn);
    void GetModeNuit(unsigned char& periode, unsigned char& tOn) const;

    // Shared click rule of the eight buttons; setting a button by code runs it too.
    void BtnClick();

    QGroupBox* GrpBoxFreq = nullptr;
    QGroupBox* GrpBoxRappCyclique = nullptr;
    QRadioButton* BtnFreq16ms = nullptr;
    QRadioButton* BtnFreq12ms = nullptr;
    QRadioButton* BtnFreq8ms = nullptr;
    QRadioButton* Btn25pc = nullptr;
    QRadioButton* Btn33pc = nullptr;
    QRadioButton* Btn50pc = nullptr;
    QRadioButton* Btn66pc = nullptr;
    QRadioButton* Btn75pc = nullptr;
    QLabel* LblPeriodeValue = nullptr;
    TShape* ShpTOn = nullptr;
    TShape* ShpEdge = nullptr;
    TShape* ShpTOff = nullptr;

private:
    int haut_;
    bool enCours_ = false;
};

// The OK and Cancel glyph buttons and the logo of the night dialogs.
void PrepareBoutonsNuit(QDialog* dialogue, TImage*& logo, QToolButton*& ok, QToolButton*& annuler,
                        QPoint posLogo, QPoint posOk, QPoint posAnnuler);
// Their hints and pictures (each picture only when its file exists).
void TextesBoutonsNuit(TImage* logo, QToolButton* ok, QToolButton* annuler);

class TDlg_ConfigJn : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_ConfigJn(QWidget* owner = nullptr);

    void InitTextes(int langue);
    void SetModeNuit(unsigned char periode, unsigned char tOn);
    void GetModeNuit(unsigned char& periode, unsigned char& tOn) const;

    TPartieNuit* Nuit() const { return nuit_; }

public slots:
    void BtnOkClick();
    void BtnCancelClick();

private:
    TPartieNuit* nuit_ = nullptr;
    TImage* ImLogo = nullptr;
    QToolButton* BtnOk = nullptr;
    QToolButton* BtnCancel = nullptr;
};
