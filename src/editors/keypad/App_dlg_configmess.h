// The background loop of a keypad's 16-character display: up to five sequences shown one
// after the other, each a base message into which a measured value may be written. The
// dialog works on a copy of the keypad's five MessBlc slots and writes them back on OK; a
// preview scrolls the resulting loop across a picture of the display.
#pragma once

#include "App_dlg_configvarmess.h"
#include "TextTable.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QTimer;
class QToolButton;
class TConfig_Etendu;
class TListe;
class TListesElement;
class TModCde;
class TLabelLien;

class TDlg_ConfigMess : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSequences = 5;
    static constexpr int kIdListeSources = 0x0450;

    explicit TDlg_ConfigMess(QWidget* owner);
    ~TDlg_ConfigMess() override;

    // None of them is owned. The missing system messages are created in the configuration.
    void InitFenetre(int langue, TConfig_Etendu* config, TListesElement* listes, TModCde* clavier);

    void ComboMessChange(int s);
    void ComboAnalChange(int s);
    void ComboTypeChange(int s);
    void ButtonEditerClick(int s);
    void LabelMesBaseClick();
    void BtnOkClick();
    void BtnCancelClick();
    void TimerMessTimer();

    // The 16 characters the display shows at step p of the marquee over `texte`.
    static QString FenetreDefilement(const QString& texte, int p);

    TextTable Textes{16};
    std::array<TSequenceBoucle, kSequences> Sequences;
    TListe* ListeVariables = nullptr;
    QString TexteApercu;
    int PosApercu = 0;

    QGroupBox* GroupBoxParamBlc = nullptr;
    QGroupBox* GroupBoxApercu = nullptr;
    TLabelLien* LabelMesBase = nullptr;
    QLabel* LabelVarIns = nullptr;
    QLabel* LabelTypeMes = nullptr;
    QLabel* LabelSeq[kSequences] = {};
    QComboBox* ComboMess[kSequences] = {};
    QComboBox* ComboAnal[kSequences] = {};
    QComboBox* ComboType[kSequences] = {};
    QToolButton* ButtonEditer[kSequences] = {};
    QLabel* ImageAfficheur = nullptr;
    QLabel* LblSimulation = nullptr;
    QToolButton* BtnOk = nullptr;
    QToolButton* BtnCancel = nullptr;
    QLabel* ImgLogoKorvane = nullptr;
    QTimer* TimerMess = nullptr;

private:
    void ChargeLibelles();
    void InitAffichage();
    void RemplitCombos();
    void RemplitComboAnal(QComboBox* combo);
    void RemplitComboType(QComboBox* combo);
    void AfficheSequences();
    void GetMessBase(QComboBox* combo, int s);
    void SetMessBase(QComboBox* combo, int s);
    void GetVariable(QComboBox* combo, int s);
    void SetVariable(QComboBox* combo, int s);
    void GetTypeMesure(QComboBox* combo, int s);
    void SetTypeMesure(QComboBox* combo, int s);
    void EditeVariable(int s);
    void MajApercu();
    // The text of message n, or nothing when it does not exist.
    bool TexteMessage(int n, QString* texte) const;

    int langue_ = 0;
    TConfig_Etendu* config_ = nullptr;
    TListesElement* listes_ = nullptr;
    TModCde* clavier_ = nullptr;
    std::unique_ptr<TListesElement> variables_;
};
