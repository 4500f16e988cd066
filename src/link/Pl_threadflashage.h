// Programming of a module: finds it on one of the listed ports, brings it into its boot
// loader, erases the regions the image uses, sends the image as Intel HEX records that the
// loader echoes, verifies and restarts it, then optionally writes the configuration bytes
// through the application protocol.
#pragma once

#include "TransferObserver.h"

#include <QStringList>
#include <QThread>

#include <string>

class TPL_HexFile;
class SerialPort;

// Result codes of a programming run.
enum : int {
    FlashNonTrouve = 0,
    FlashErreurEffacement = 2,
    FlashErreurProgrammation = 3,
    FlashErreurVerification = 4,
    FlashErreurRedemarrage = 5,
    FlashErreurConfiguration = 6,
    FlashSucces = 255,
};

// Everything the worker needs, captured on the window thread before it starts.
struct ParametresFlashage {
    QStringList ports;               // in search order
    const TPL_HexFile* image = nullptr; // read only, outlives the run
    int choixVitesse = 4;            // 1 = 115200, 2 = 38400, 3 = 19200, other = 9600
    int ecritureConfig = 0;          // 1 = write the configuration after the firmware
};

// Speed choice from the "ComPortSpeed" setting text.
int ChoixVitesseDepuisTexte(const std::string& texte);
int VitesseDuChoix(int choix);

// Text table of the programming dialog: 22 rows x 5 languages, UTF-8.
const char* TexteFlashage(int ligne, int langue);
// Row shown for a result code, and whether it is shown as a success (green).
int LigneResultatFlashage(int code);
bool ResultatFlashageReussi(int code);

// The programming sequence, run synchronously in the calling thread.
class ProgrammationModule {
public:
    ProgrammationModule(const ParametresFlashage& p, ITransferObserver& observateur);
    // Runs the whole sequence, closes the port, reports the result and answers its code.
    int Execute();

private:
    enum class Recherche { Chargeur, Application, Echec };

    Recherche Cherche(bool chargeurSeulement);
    bool ChercheChargeur();
    bool Essais(int n, const std::string& envoi, const std::string& attendu, int delai);
    bool Efface();
    bool Programme(int debut, int nbLignes);
    bool EcritConfiguration();
    void Progression();

    ParametresFlashage p_;
    ITransferObserver& obs_;
    SerialPort* port_ = nullptr;
    QString nomPort_;
    int nbPorts_ = 0;
    int phase_ = 1;
    int etapeRecherche_ = 0, totalRecherche_ = 0;
    int zonesAEffacer_ = 0, zonesEffacees_ = 0;
    int lignesAProgrammer_ = 0, lignesEnvoyees_ = 0;
    int lignesConfig_ = 0;
};

// The worker thread of the programming dialog. Its observer is called in this thread.
class ThreadFlashage : public QThread {
    Q_OBJECT
public:
    ThreadFlashage(const ParametresFlashage& p, ITransferObserver& observateur,
                   QObject* parent = nullptr);
    int Resultat() const { return resultat_; }

protected:
    void run() override;

private:
    ParametresFlashage p_;
    ITransferObserver& obs_;
    int resultat_ = FlashNonTrouve;
};
