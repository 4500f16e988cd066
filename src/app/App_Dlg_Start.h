// The home window: a title, four menu buttons that unfold the window into small trees of
// roads (configuration, software update, diagnostic, tools), an exit button and the
// language picture. The software-update menu holds the firmware and configuration update
// panel.
#pragma once

#include "TextTable.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TImage;
class TPL_HexFile;
class TShape;

// Speed index of the update panel's speed text: 1 "115 000", 2 "38 400", 3 "19 200",
// 4 for any other text.
unsigned char IndiceVitesse(const QString& vitesse);

// Sum text of the update panel: upper-case hexadecimal, at least two digits.
QString TexteSomme(unsigned value);

class TAPP_Dlg_Start : public QWidget {
    Q_OBJECT
public:
    static constexpr int HauteurRepliee = 256;

    // Builds the window, runs InitFenetre, then FormCreate with the command-line arguments
    // (the program's arguments without the program itself).
    explicit TAPP_Dlg_Start(const QStringList& arguments = {}, QWidget* owner = nullptr);
    ~TAPP_Dlg_Start() override;

    void InitFenetre();
    void InitTextes();
    void AppliqueTextes();
    void OuvreMenuParametrage();
    void OuvreMenuDiagnostic();
    void OuvreMenuOutils();
    void OuvreMenuMaJ();
    void FermeMenus();

    // State, as the panel and the roads use it.
    unsigned char FichierHexCharge = 0;
    unsigned char FichierCfgCharge = 0;
    unsigned char OptionOrbBE = 0;
    unsigned char writeConfigData = 0;
    unsigned char OptionEcritureCfg = 0;
    TextTable Textes{31};
    QString RepertoireExe;
    QString VitesseCom;
    int Langue = 0;
    unsigned char MenuParamOuvert = 0;
    unsigned char MenuMaJOuvert = 0;
    unsigned char MenuDiagOuvert = 0;
    unsigned char MenuOutilsOuvert = 0;
    std::unique_ptr<TPL_HexFile> ImageNoyau;
    std::unique_ptr<TPL_HexFile> ImageCfg;
    std::unique_ptr<TPL_HexFile> ImageFusion;

    // The paths last chosen in the two open dialogs.
    QString FichierDialogueHex;
    QString FichierDialogueCfg;

public slots:
    void FormCreate(const QStringList& arguments);
    void BtnParametrageClick();
    void BtnDiagnosticClick();
    void BtnOutilsClick();
    void BtnExitClick();
    // Roads.
    void BtnParamFromVideClick();
    void BtnParamFromQcfClick();
    void BtnParamFromHexClick();
    void BtnDiagFromQcfClick();
    void BtnDiagFromHexClick();
    void BtnRS232Click();
    void BtnPMVClick();
    void ImgChangeLangageClick();
    // Update panel.
    void BtnMaJLogicielleClick();
    void BtnMajOpenHexClick();
    void BtnMajOpenCfgClick();
    void ChkBoxFlashHexClick();
    void ChkBoxFlashCfgClick();
    void ComboBoxVitesseComChange();
    void CheckFlashdataCfgClick();
    void BtnMajStartFlashClick();

private:
    void ConstruitFenetre();
    void InitVitesses();
    void ChargeFichierHex();
    void ChargeFichierCfg();
    void MajPanneauMaJ();
    // Changes the height step by step, the top moving half as much the other way, so the
    // window stays centred.
    void AnimeHauteur(int cible);
    void MontreMenus(bool visibles);
    void OuvreEditeur(int mode, const QString& fichier);
    void MontreOutil(std::unique_ptr<class QDialog> outil);

    // The images read since the last unfolding, so a box checked again reads its file anew
    // rather than summing an erased image.
    bool noyauLu_ = false;
    bool cfgLu_ = false;
    bool enChargement_ = false;

public:
    // Controls, named as the window's documentation names them.
    QLabel* LblTitreLogiciel = nullptr;
    TImage* ImgChangeLangage = nullptr;
    QToolButton* BtnMaJLogicielle = nullptr;
    QLabel* LblMaJLogicielle = nullptr;
    QToolButton* BtnParametrage = nullptr;
    QLabel* LblParametrage = nullptr;
    QToolButton* BtnDiagnostic = nullptr;
    QLabel* LblDiagnostic = nullptr;
    QToolButton* BtnOutils = nullptr;
    QLabel* LblOutils = nullptr;
    QToolButton* BtnExit = nullptr;
    QLabel* LblExit = nullptr;

    TShape* ShpVertParam = nullptr;
    TShape* ShpHorParamVide = nullptr;
    QToolButton* BtnParamFromVide = nullptr;
    QLabel* LblParamVide = nullptr;
    TShape* ShpHorParamFromQcf = nullptr;
    QToolButton* BtnParamFromQcf = nullptr;
    QLabel* LblParamFromQcf = nullptr;
    TShape* ShpHorParamFromHex = nullptr;
    QToolButton* BtnParamFromHex = nullptr;
    QLabel* LblParamFromHex = nullptr;

    TShape* ShpVertDiag = nullptr;
    TShape* ShpHorDiagFromQcf = nullptr;
    QToolButton* BtnDiagFromQcf = nullptr;
    QLabel* LblDiagFromQcf = nullptr;
    TShape* ShpHorDiagFromHex = nullptr;
    QToolButton* BtnDiagFromHex = nullptr;
    QLabel* LblDiagFromHex = nullptr;

    TShape* ShpVertOutil = nullptr;
    TShape* ShpHorOutilRS232 = nullptr;
    QToolButton* BtnRS232 = nullptr;
    QLabel* Lbl232 = nullptr;
    TShape* ShpHorOutilPMV = nullptr;
    QToolButton* BtnPMV = nullptr;
    QLabel* LblPMV = nullptr;

    TShape* ShpVertMaJLog = nullptr;
    TShape* ShpHorMaJPortCom = nullptr;
    QLabel* LblMaJVitPortCom = nullptr;
    QComboBox* ComboBoxVitesseCom = nullptr;
    TShape* ShpHorMajHex = nullptr;
    QLabel* LblMajFichierHex = nullptr;
    QCheckBox* ChkBoxFlashHex = nullptr;
    QLineEdit* EditFileHex = nullptr;
    QToolButton* BtnMajOpenHex = nullptr;
    TShape* ShpHorMajCfg = nullptr;
    QLabel* LblMajFichierCfg = nullptr;
    QCheckBox* ChkBoxFlashCfg = nullptr;
    QLineEdit* EditFileCfg = nullptr;
    QToolButton* BtnMajOpenCfg = nullptr;
    TShape* ShpHorMajGo = nullptr;
    QToolButton* BtnMajStartFlash = nullptr;
    QLabel* LblMajStartFlash = nullptr;
    QLabel* Cheksum = nullptr;
    QCheckBox* CheckFlashdataCfg = nullptr;

private:
    QList<QWidget*> arbreParam_, arbreDiag_, arbreOutils_, lignesMaJ_, groupeGo_;
};
