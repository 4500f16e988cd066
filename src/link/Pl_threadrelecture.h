// Read-back of device memory from a connected system: the configuration written into the
// master module (framed "CR" requests from 0x1000) and the message-panel memory of the
// keypad that stores it (framed "D" requests from 0xC000).
#pragma once

#include "TransferObserver.h"

#include <QStringList>
#include <QThread>

class SerialPort;
class TMemory64;

// Result codes of a read-back.
enum : int { RelectureNonTrouve = 0, RelectureErreur = 1, RelectureSucces = 2 };

// Text table of both read-back dialogs: 22 rows x 5 languages, UTF-8.
const char* TexteRelecture(int ligne, int langue);
// Row shown for a result code; a success shows in green.
int LigneResultatRelecture(int code);

// Bounds of the configuration length read at 0x1000 (length bytes included): below 4 there
// is no configuration; above 0xEFF0 the blocks would run past the end of the memory.
constexpr int kLongueurConfigMin = 4;
constexpr int kLongueurConfigMax = 0xEFF0;

// The read-back sequence, run synchronously in the calling thread.
class RelectureMemoire {
public:
    // Configuration read-back into `buffer` (at least 64 KiB); `longueur` receives the
    // number of configuration bytes after the length block.
    RelectureMemoire(const QStringList& ports, unsigned char* buffer, int* longueur,
                     ITransferObserver& observateur);
    // Message-panel read-back into `image`, each byte at its own address.
    RelectureMemoire(const QStringList& ports, TMemory64* image, ITransferObserver& observateur);

    // Runs the search and the reading, closes the port, reports and answers the result code.
    int Execute();

private:
    bool Cherche();
    int LitConfiguration();
    int LitPanneau();
    bool LitBloc(const std::string& requete, const std::string& tag, int essais,
                 unsigned char octets[16]);
    void Progression();

    QStringList ports_;
    unsigned char* buffer_ = nullptr;
    int* longueur_ = nullptr;
    TMemory64* image_ = nullptr;
    ITransferObserver& obs_;
    SerialPort* port_ = nullptr;
    int phase_ = 1;
    int etapeRecherche_ = 0, totalRecherche_ = 0;
    int blocsLus_ = 0, blocs_ = 0;
};

// Worker of the configuration read-back dialog.
class ThreadRelecture : public QThread {
    Q_OBJECT
public:
    ThreadRelecture(const QStringList& ports, unsigned char* buffer, int* longueur,
                    ITransferObserver& observateur, QObject* parent = nullptr);
    int Resultat() const { return resultat_; }

protected:
    void run() override;

private:
    QStringList ports_;
    unsigned char* buffer_;
    int* longueur_;
    ITransferObserver& obs_;
    int resultat_ = RelectureNonTrouve;
};
