// Configuration read-back dialog: the configuration written into the master module, for the
// configuration editor and the diagnostic window. The opener uses the data only when the
// result is 2.
#pragma once

#include "App_dlg_transfert.h"

class TAPP_RelectureCfg : public TDlg_Transfert {
    Q_OBJECT
public:
    explicit TAPP_RelectureCfg(QWidget* owner = nullptr);

    // `resultatOuvreur` is the opener's result field; it receives the result code after
    // the dialog closes (may be null).
    void InitFenetreParametrage(int langue, QWidget* editeur, int* resultatOuvreur = nullptr);
    void InitFenetreDiagnostic(int langue, QWidget* diagnostic, int* resultatOuvreur = nullptr);
    // Reads into `buffer` (at least 64 KiB) and sets `longueur`; returns once the user has
    // closed the dialog, with the result code (also copied to the opener's field).
    int LanceRelecture(unsigned char* buffer, int* longueur);

    int ResultatRelecture = 0;
    QWidget* Ouvreur = nullptr;

private slots:
    void AfficheResultatRelecture(int code);

private:
    void Init(int langue, QWidget* ouvreur, int* resultatOuvreur);
    int* resultatOuvreur_ = nullptr;
};
