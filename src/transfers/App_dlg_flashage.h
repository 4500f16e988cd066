// Programming dialog: runs ThreadFlashage over the listed serial ports and shows its
// progress and result. Opened by the home window (firmware and configuration update) and by
// the message-panel tool (panel image, no configuration step).
#pragma once

#include "App_dlg_transfert.h"

class TPL_HexFile;

class TAPP_Flashage : public TDlg_Transfert {
    Q_OBJECT
public:
    explicit TAPP_Flashage(QWidget* owner = nullptr);

    void InitFenetre(int langue);
    // Runs the programming of `image` (kept alive by the caller until the call returns)
    // with speed choice 1 to 4 and the configuration-write flag; returns when the user has
    // closed the dialog.
    void LanceProgrammation(const TPL_HexFile& image, unsigned char choixVitesse,
                            unsigned char ecritureConfig);

    // Result code of the last run, for the opener and tests.
    int Resultat = 0;

private slots:
    void AfficheResultatFlashage(int code);
};
