// Worker of the message-panel read-back: reads the panel memory of the keypad that stores it
// (0xC000 to 0xFFEF) into the caller's memory image. The sequence is shared with the
// configuration read-back (RelectureMemoire).
#pragma once

#include "Pl_threadrelecture.h"

// Worker of the message-panel read-back dialog.
class ThreadLecturePmv : public QThread {
    Q_OBJECT
public:
    ThreadLecturePmv(const QStringList& ports, TMemory64* image, ITransferObserver& observateur,
                     QObject* parent = nullptr);
    int Resultat() const { return resultat_; }

protected:
    void run() override;

private:
    QStringList ports_;
    TMemory64* image_;
    ITransferObserver& obs_;
    int resultat_ = RelectureNonTrouve;
};
