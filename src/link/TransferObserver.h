// What a transfer worker tells the window that started it: progress, a question the user
// must acknowledge before the worker goes on, and the final result. Workers call these from
// their own thread and never see a widget; the dialogs forward them to the window thread
// (TransferBridge), tests record them directly.
#pragma once

#include <QObject>

// Both bars of the transfer dialogs run from 0 to this value.
constexpr int kBarreMax = 376;

struct TransferProgress {
    int phase = 0;          // the worker's phase number
    int barreEtape = 0;     // step bar, 0..kBarreMax
    int barreGenerale = 0;  // overall bar, 0..kBarreMax
    int ligneTitre = 0;     // row of the dialog's text table shown as the title line
};

// Percentage shown beside a bar: value * 100 / kBarreMax, rounded.
int PourcentageBarre(int valeur);
// x * facteur / total in integers (the progress formulas), 0 when there is nothing to count.
int PartEntiere(int x, int facteur, int total);

class ITransferObserver {
public:
    virtual ~ITransferObserver() = default;
    virtual void Progression(const TransferProgress& p) = 0;
    // Shows row `ligne` of the dialog's text table and returns once the user closed it.
    virtual void Demande(int ligne) = 0;
    // The worker has closed its port; `code` is its result code.
    virtual void Resultat(int code) = 0;
};

// Forwards a worker's calls as signals. Connect `demande` with a blocking queued connection
// so the worker waits for the user; the receiver must never wait on the worker meanwhile.
class TransferBridge : public QObject, public ITransferObserver {
    Q_OBJECT
public:
    using QObject::QObject;
    void Progression(const TransferProgress& p) override
    {
        emit progression(p.phase, p.barreEtape, p.barreGenerale, p.ligneTitre);
    }
    void Demande(int ligne) override { emit demande(ligne); }
    void Resultat(int code) override { emit resultat(code); }

signals:
    void progression(int phase, int barreEtape, int barreGenerale, int ligneTitre);
    void demande(int ligne);
    void resultat(int code);
};
