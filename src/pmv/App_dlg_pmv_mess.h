// The stand-alone message-panel editor: opens a message file (".qmf") or a configuration
// (".qcf"), or reads the messages back from the keypad that stores them; edits the 128
// messages, the card count, the matrix, the configuration name and the panel's operating
// parameters; exchanges two messages; saves a message file with the keypad's device image;
// writes such an image to the keypad.
//
// It starts small with three buttons (leave, open, read from the keypad) and grows to show
// the panel settings and the rows once messages are loaded; its buttons then follow the
// state of the messages (only leave while a message is too long).
#pragma once

#include "App_pmv_lignes.h"
#include "TextTable.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QToolButton;
class TConfig_Etendu;
class TGestionParam;
class TImage;
class TMemory64;
class TModPui;
class TPL_HexFile;

class TAPP_PMV_Mess : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLignesTextes = 37;
    static constexpr int kHauteurPetite = 160;
    static constexpr int kHauteurGrande = 600;
    static constexpr int kLargeurPetite = 302;
    static constexpr int kLargeurGrande = 755;

    explicit TAPP_PMV_Mess(QWidget* owner = nullptr);
    ~TAPP_PMV_Mess() override;

    // False (after its message) when the parameter map cannot be read; the opener then
    // does not show the window.
    bool InitFenetre(int langue, unsigned char indiceVitesse);
    void ChargeLibelles();
    void InitAffichage();
    bool ChargeParametres();
    // Opens `chemin`, as chosen in the open dialog.
    void OuvreFichier(const QString& chemin);
    void ChargeMessagesPmv(TModPui* module);
    void SauveMessagesPmv(TModPui* module);
    void MajAffichage();

    // Message rows.
    void ConstruitMessages();
    void MajMessageMode(QObject* sender) { Lignes->MajMessageMode(sender); }
    void MajMessageTexte(QObject* sender) { Lignes->MajMessageTexte(sender); }
    bool VerifieMessage(QObject* edit) { return Lignes->VerifieMessage(edit); }
    static bool MsgKeyPress(QChar c) { return TLignesPmv::MsgKeyPress(c); }

    QString Texte(int ligne) const { return Textes.Get(ligne, Langue); }

    // How the keypad is read and written; tests put their own in place. The read answers
    // the result code (2: complete) with the image filled.
    std::function<int(TAPP_PMV_Mess*, TMemory64&)> LectureFacade;
    std::function<void(TAPP_PMV_Mess*, const TPL_HexFile&)> EcritureFacade;

    // ---- state ----
    TextTable Textes;
    int Langue = 0;
    unsigned char IndiceVitesse = 4;
    std::array<QString, 4> CodeUtilisateur;
    QString Repertoire;      // folder of the last chosen file, with its final separator
    QString FichierMessages; // path of the message file
    std::unique_ptr<TGestionParam> Parametres;
    std::unique_ptr<TConfig_Etendu> Configuration;
    bool MessagesCharges = false;
    bool TropLong = false;
    bool SansNomFichier = false;
    bool NonSauve = false;
    int HauteurFenetre = kHauteurPetite;
    int GaucheFenetre = 0;
    std::vector<std::string> NomsGeneriques, NomsUtilisateurs;
    unsigned char NbCartesDefaut = 1;
    int ResultatRelecture = 0;
    TLignesPmv* Lignes = nullptr;

    // ---- controls ----
    TImage* Image1 = nullptr;
    QToolButton* BtnExit = nullptr;
    QToolButton* BtnLoadMess = nullptr;
    QToolButton* BtnSaveAs = nullptr;
    QToolButton* BtnImport = nullptr;
    QToolButton* BtnSave = nullptr;
    QToolButton* BtnSwap = nullptr;
    QToolButton* BtnPerso = nullptr;
    QToolButton* BtnParam = nullptr;
    QToolButton* BtnExport = nullptr;
    QLabel* LblExit = nullptr;
    QLabel* LblLoadMess = nullptr;
    QLabel* LblSaveAs = nullptr;
    QLabel* LblImport = nullptr;
    QLabel* LblSave = nullptr;
    QLabel* LblSwap = nullptr;
    QLabel* LblPerso = nullptr;
    QLabel* LblParam = nullptr;
    QLabel* LblExport = nullptr;
    QGroupBox* GrpBoxParamMsg = nullptr;
    QLabel* LblChoixNbCarte = nullptr;
    QLineEdit* EditChoixNbCarte = nullptr;
    QLabel* LblChoixTypeMatrice = nullptr;
    QRadioButton* RdBtnMatriceContinue = nullptr;
    QRadioButton* RdBtnMatriceStd = nullptr;
    QLabel* LblNomConfig = nullptr;
    QLineEdit* EdtNomConfig = nullptr;
    TImage* ImgLogo = nullptr;
    QLabel* LblTypeMsg = nullptr;
    QLabel* Lbl_Msg_Seq1 = nullptr;
    QLabel* Lbl_Msg_Seq2 = nullptr;
    QLabel* Lbl_Msg_Seq3 = nullptr;
    QScrollArea* ScrollBoxMsg = nullptr;
    QFrame* Bevel4 = nullptr;

public slots:
    void BtnExitClick();
    void BtnLoadMessClick();
    void BtnSaveClick();
    void BtnSaveAsClick();
    void BtnImportClick();
    void BtnExportClick();
    void BtnSwapClick();
    void BtnParamClick();
    void BtnPersoClick();
    void EditChoixNbCarteChangeMess();
    void EditChoixNbCarteClick();
    void EditChoixNbCarteExitMess();
    void RdBtnMatriceClickMess();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Construit();
    void Agrandit();
    void Modifie();
    QString TitreFenetre(bool etoile) const;
    // Folder of `chemin` with its final separator, also stored as PathConfig.
    void NoteDossier(const QString& chemin);
    // The type-18 power modules among Modul_0 .. Modul_<dernier>.
    std::vector<TModPui*> ModulesPmv(int dernier) const;
    bool Remplit(); // fills the window from the PMV modules; false when there is none
    // After a read from the keypad: the texts without the fill behind them.
    void RetireRemplissage();
    bool Enregistre(const QString& chemin);
    void NoteGenerateur();
    void Exporte();
    // The parameter bytes of the anemometer modules.
    void EcritAnemometre(unsigned char pulse, unsigned char bas, unsigned char haut);
    void NoteCodeUtilisateur();
    void Message(const QString& texte);
    bool ClampNbCartes();
};
