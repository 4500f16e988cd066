/*
 * Reads a panel's memory into the caller's image through ThreadLecturePmv in the shared transfer
 * dialog. Once the dialog closes, LanceLecture returns the result code and copies it to the
 * opener's field when one was given.
 */
#include "App_dlg_read_mess.h"

#include "Pl_threadlecturepmv.h"
#include "SerialPort.h"

TAPP_ReadPMV::TAPP_ReadPMV(QWidget* owner) : TDlg_Transfert(owner, "TAPP_ReadPMV")
{
    connect(&Pont, &TransferBridge::resultat, this, &TAPP_ReadPMV::AfficheResultatRelecture,
            Qt::QueuedConnection);
}

void TAPP_ReadPMV::InitFenetre(int langue, QWidget* editeurPmv, int* resultatOuvreur)
{
    Ouvreur = editeurPmv;
    resultatOuvreur_ = resultatOuvreur;
    for (int ligne = 0; ligne < 22; ++ligne)
        Textes.Set(ligne, QString::fromUtf8(TexteRelecture(ligne, 0)));
    InitTextes(langue, 0, 4, 5);
}

int TAPP_ReadPMV::LanceLecture(TMemory64* image)
{
    ThreadLecturePmv worker(ListeDesPorts(), image, Pont);
    Execute(6, &worker);
    ResultatRelecture = worker.Resultat();
    if (resultatOuvreur_)
        *resultatOuvreur_ = ResultatRelecture;
    return ResultatRelecture;
}

void TAPP_ReadPMV::AfficheResultatRelecture(int code)
{
    AfficheResultat(LigneResultatRelecture(code), code == RelectureSucces);
}
