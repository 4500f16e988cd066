// Diagnostic window: opens a configuration (a file, or one read back from the connected
// system), builds the network view and one frame per configured bus module, runs the
// polling thread and shows, at every reply batch, the network view or the selected
// module's frame. The user switches the system between automatic and manual operation and
// forces outputs and lamps through the frames.
//
// Threads: the window owns the shared state (Etat) and the polling thread. The thread runs
// MajAffichage in the window thread through a blocking-queued signal and waits for it. The
// window closes only when its thread has ended (BtnHomeClick asks it to end).
#pragma once

#include "DiagFrames.h"
#include "Pl_etatdiagnostic.h"
#include "TextTable.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QRadioButton;
class QTimer;
class QToolButton;
class PL_Thread_Diagnostic;
class TConfig_Etendu;
class TFrameDiag_Reseau;
class TGestionParam;
class TShape;

class TAPP_Dlg_Diagnostic : public QDialog {
    Q_OBJECT
public:
    explicit TAPP_Dlg_Diagnostic(QWidget* owner = nullptr);
    ~TAPP_Dlg_Diagnostic() override;

    // Source 2 reads the configuration back from the connected system; any other value asks
    // for a configuration file. True when the window can be shown modally.
    bool InitDiagnostic(int langue, int source);

    TextTable Textes{32};
    QString RepertoireConfig;
    QString NomFichierConfig;
    int Langue = 0;
    int ResultatRelecture = 0;

    TEtatDiagnostic Etat;
    std::unique_ptr<PL_Thread_Diagnostic> ThreadDiag;
    std::unique_ptr<TGestionParam> GestionParam;
    std::unique_ptr<TConfig_Etendu> Config;
    TFrameDiag_Reseau* FrameReseau = nullptr;
    TFrameDiagModule* Frames[TEtatDiagnostic::NbSlots] = {};

    QToolButton* BtnLegende = nullptr;
    QToolButton* BtnHome = nullptr;
    QToolButton* BtnDiagReseau = nullptr;
    QGroupBox* GrpModeFct = nullptr;
    QRadioButton* RadioBtnAuto = nullptr;
    QRadioButton* RadioBtnManuel = nullptr;
    QGroupBox* GrpBoxVersionSW = nullptr;
    QRadioButton* RdBtn_OldVersion = nullptr;
    QRadioButton* RdBtn_NewVersion = nullptr;
    TShape* ComLed2 = nullptr;
    QComboBox* ComboBoxComPort = nullptr;
    QTimer* TimerInterTrame = nullptr;
    QTimer* TimerLed = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;

    // True once the polling thread has been started and has not ended.
    bool PollingEnCours() const;

public slots:
    void MajAffichage();
    void FermeFenetreDiagnostic();
    void FormShow();
    void BtnHomeClick();
    void BtnDiagReseauClick();
    void BtnLegendeClick();
    void TimerInterTrameTimer();
    void RadioBtnAutoClick();
    void RadioBtnManuelClick();
    void RdBtn_NewVersionClick();
    void RdBtn_OldVersionClick();
    void ComLedReception();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    // The view changed: the state pages read so far no longer count for the frame shown.
    void RecommencePages();
    bool ChargeParametres();
    void PrepareFenetre();
    void InitTextes();
    void AppliqueTextes();
    bool OuvreConfigFichier();
    bool OuvreConfigSysteme();
    bool ChargeConfig(const QString& chemin);
    void CreeFramesModules();
    void CreeFrameReseau();
    void CreeFrameModule(TClasseModule classe, Component* module, unsigned char type,
                         unsigned char identifiant);
    void ArretePolling();

    bool demarre_ = false;
    bool fermetureAutorisee_ = false;
};

// The configuration read-back of the read-back road: fills `tampon` (64 KiB) and `nombre`
// and stores the result code in the window's ResultatRelecture. Tests put a stand-in here.
std::function<void(TAPP_Dlg_Diagnostic&, std::vector<char>& tampon, int& nombre)>& RelectureDiagnostic();
