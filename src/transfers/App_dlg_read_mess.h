// Message-panel read-back dialog: the panel memory of the keypad that stores it, for the
// message-panel tool. The opener uses the image only when the result is 2.
#pragma once

#include "App_dlg_transfert.h"

class TMemory64;

class TAPP_ReadPMV : public TDlg_Transfert {
    Q_OBJECT
public:
    explicit TAPP_ReadPMV(QWidget* owner = nullptr);

    void InitFenetre(int langue, QWidget* editeurPmv, int* resultatOuvreur = nullptr);
    // Reads the panel memory into `image`; returns the result code once the dialog closed.
    int LanceLecture(TMemory64* image);

    int ResultatRelecture = 0;
    QWidget* Ouvreur = nullptr;

private slots:
    void AfficheResultatRelecture(int code);

private:
    int* resultatOuvreur_ = nullptr;
};
