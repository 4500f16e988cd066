/*
 * Reads the configuration back into the caller's buffer through ThreadRelecture in the shared
 * transfer dialog. Both public initialisers go through Init, which keeps the opener and the
 * optional result field and loads the 22 read-back text rows. LanceRelecture then blocks until the
 * dialog closes, returns the code and copies it to that field when it is non-null.
 */
#include "App_dlg_relecturecfg.h"

#include "Pl_threadrelecture.h"
#include "SerialPort.h"

namespace {

void RemplitTextes(TextTable& textes)
{
    for (int ligne = 0; ligne < 22; ++ligne)
        textes.Set(ligne, QString::fromUtf8(TexteRelecture(ligne, 0)));
}

} // namespace

TAPP_RelectureCfg::TAPP_RelectureCfg(QWidget* owner) : TDlg_Transfert(owner, "TAPP_RelectureCfg")
{
    connect(&Pont, &TransferBridge::resultat, this, &TAPP_RelectureCfg::AfficheResultatRelecture,
            Qt::QueuedConnection);
}

void TAPP_RelectureCfg::Init(int langue, QWidget* ouvreur, int* resultatOuvreur)
{
    Ouvreur = ouvreur;
    resultatOuvreur_ = resultatOuvreur;
    RemplitTextes(Textes);
    InitTextes(langue, 0, 4, 5);
}

void TAPP_RelectureCfg::InitFenetreParametrage(int langue, QWidget* editeur, int* resultatOuvreur)
{
    Init(langue, editeur, resultatOuvreur);
}

// Identical to InitFenetreParametrage; only the window passed as opener differs.
void TAPP_RelectureCfg::InitFenetreDiagnostic(int langue, QWidget* diagnostic, int* resultatOuvreur)
{
    Init(langue, diagnostic, resultatOuvreur);
}

int TAPP_RelectureCfg::LanceRelecture(unsigned char* buffer, int* longueur)
{
    ThreadRelecture worker(ListeDesPorts(), buffer, longueur, Pont);
    Execute(6, &worker);
    ResultatRelecture = worker.Resultat();
    if (resultatOuvreur_)
        *resultatOuvreur_ = ResultatRelecture;
    return ResultatRelecture;
}

void TAPP_RelectureCfg::AfficheResultatRelecture(int code)
{
    AfficheResultat(LigneResultatRelecture(code), code == RelectureSucces);
}
