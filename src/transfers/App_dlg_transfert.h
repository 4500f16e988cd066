// What the programming and read-back dialogs share: a title line, a blinking second line,
// a step bar and an overall bar with their captions and percentages, the result text, and
// an OK button shown only once the worker has ended. The worker runs in its own thread and
// reaches these controls only through the dialog's slots, in the window thread.
#pragma once

#include "TextTable.h"
#include "TransferObserver.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QThread;
class QTimer;
class QToolButton;
class TImage;

class TDlg_Transfert : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_Transfert(QWidget* owner, const char* nomObjet);
    ~TDlg_Transfert() override;

    int Langue = 0;
    TextTable Textes{22};

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QProgressBar* FlashProgressBar1 = nullptr;
    QProgressBar* FlashProgressBar2 = nullptr;
    QTimer* TimerCligno = nullptr;
    QToolButton* BtnOk = nullptr;
    TImage* ImLogo = nullptr;

    static QColor CouleurEchec() { return QColor(128, 0, 0); }  // maroon
    static QColor CouleurSucces() { return QColor(0, 128, 0); } // green

    // True while the worker runs: the dialog cannot be closed.
    bool TransfertEnCours() const;

public slots:
    void TimerClignoTimer();
    void FinDeFlashageHex();
    void BtnOkClick();

protected:
    // Fills the texts, the captions of the bars and the pictures; `ligneTitre`,
    // `ligneEtape` and `ligneGenerale` are the rows of the caption and the bar captions.
    void InitTextes(int langue, int ligneTitre, int ligneEtape, int ligneGenerale);
    // Resets the display with `ligneDebut` as the title line, starts `worker` and shows the
    // dialog modally until the user presses OK after the worker has ended.
    void Execute(int ligneDebut, QThread* worker);
    // Shows row `ligne` as the result, in green or maroon.
    void AfficheResultat(int ligne, bool succes);

    TransferBridge Pont;

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private slots:
    void Progression(int phase, int barreEtape, int barreGenerale, int ligneTitre);
    void Demande(int ligne);

private:
    QThread* worker_ = nullptr;
};
