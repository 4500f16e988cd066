/*
 * Runs ThreadFlashage in the shared transfer dialog. The queued resultat signal sets Resultat and
 * shows the result while the dialog is open; LanceProgrammation blocks until the user closes the
 * dialog, then takes the worker's own code.
 */
#include "App_dlg_flashage.h"

#include "Pl_threadflashage.h"
#include "SerialPort.h"

#include <QLabel>

TAPP_Flashage::TAPP_Flashage(QWidget* owner) : TDlg_Transfert(owner, "TAPP_Flashage")
{
    connect(&Pont, &TransferBridge::resultat, this, &TAPP_Flashage::AfficheResultatFlashage,
            Qt::QueuedConnection);
}

void TAPP_Flashage::InitFenetre(int langue)
{
    for (int ligne = 0; ligne < 22; ++ligne)
        Textes.Set(ligne, QString::fromUtf8(TexteFlashage(ligne, 0)));
    InitTextes(langue, 0, 10, 11);
}

void TAPP_Flashage::LanceProgrammation(const TPL_HexFile& image, unsigned char choixVitesse,
                                       unsigned char ecritureConfig)
{
    ParametresFlashage p;
    p.ports = ListeDesPorts(); // taken here, on the window thread
    p.image = &image;
    p.choixVitesse = choixVitesse;
    p.ecritureConfig = ecritureConfig;
    // The worker lives on this stack frame, and Execute waits for its thread before returning, so
    // it is never destroyed while still running.
    ThreadFlashage worker(p, Pont);
    Execute(2, &worker);
    Resultat = worker.Resultat();
}

void TAPP_Flashage::AfficheResultatFlashage(int code)
{
    Resultat = code;
    AfficheResultat(LigneResultatFlashage(code), ResultatFlashageReussi(code));
}
