// Polling worker of the diagnostic window: finds the system on a serial port, asks its
// mode, then polls in cycles the network status, the state pages of the module shown and
// the mode changes and forced starts and stops the user asks for; when the window is left it
// puts the system back into automatic mode and closes the port.
//
// Threads: the worker opens, reads and writes the port in its own thread and nowhere else.
// While it waits (for the pacing tick or for a reply) it pumps what the port receives: cuts
// the packets, acknowledges each with one ACK, hands it to the reply analyser and signals
// the receive event. It touches no widget: it reads and writes the shared state (atomic
// bytes, decoded arrays under the state's lock) and asks the window to refresh through
// `rafraichir`, which the window connects blocking-queued so the worker waits for the
// refresh (a wait that does not count towards the silence that makes the link lost). The
// window's pacing timer sets EvtEnvoiTrame from the window thread.
#pragma once

#include "Pl_analyseframe.h"
#include "Pl_etatdiagnostic.h"
#include "PacketCutter.h"
#include "SerialPort.h"

#include <QStringList>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class PL_Thread_Diagnostic : public QThread {
    Q_OBJECT
public:
    explicit PL_Thread_Diagnostic(TEtatDiagnostic& etat, QObject* parent = nullptr);
    ~PL_Thread_Diagnostic() override;

    // The ports to search, in order (the window's hidden port list). Before start().
    void SetPorts(const QStringList& ports) { ports_ = ports; }

    // Set by the window's timer at every pacing tick.
    ManualResetEvent EvtEnvoiTrame;
    // Set by the packet handler when a reply was recognised.
    ManualResetEvent EvtTrameRecue;
    TPL_AnalyseFrame Analyseur;
    // Millisecond tick (MonotonicMs) from which the bus counts as silent: the last packet
    // received, moved on by the time the thread has spent waiting for the window since.
    std::atomic<std::int64_t> DebutSilence{0};
    // Tests only, empty in the program: run by the thread once it has found no change of mode
    // waiting and before it sets the mode the system reported, so that a test can land a
    // click exactly there.
    std::function<void()> AvantPoseMode;

    // The steps of the thread body, run in the worker thread.
    bool RechercheComPort();
    void CycleDiagnostic();
    // Sends `texte` paced, when `demande` is 1: up to 3 attempts, each waiting for a pacing
    // tick; true when a reply raised flag A. A one-shot request is taken before it is sent
    // and put back when no attempt succeeded, so a request set meanwhile is never lost.
    bool EnvoiTrameCadencee(TEtatDiagnostic::Octet* demande, const std::string& texte, int delai,
                            TPL_AnalyseFrame::Tag drapeauA, TPL_AnalyseFrame::Tag drapeauB,
                            bool unCoup);
    void TraiteReponses();
    // The packet handler: one packet, the bytes between STX and ETX.
    void TraitePaquet(std::string_view paquet);

    // The port the thread found, empty while searching (for tests and the window's status).
    QString PortTrouve() const;

signals:
    // Run the window's refresh; connect blocking-queued.
    void rafraichir();
    // A packet arrived (the receive lamp); connect queued.
    void paquetRecu();

protected:
    void run() override;

private:
    // Waits at most `delai` ms for `evenement`, reading the port meanwhile.
    bool Attend(ManualResetEvent& evenement, int delai);
    // Reads what the port holds and handles the packets it completes.
    void Recoit();
    int Envoie(std::string_view texte, ManualResetEvent& evenement, TPL_AnalyseFrame::Tag* a,
               TPL_AnalyseFrame::Tag* b, int delai);
    // Emits `rafraichir` and waits for the window's refresh, which is no silence of the bus.
    void Rafraichit();
    // Drops every force the window left pending.
    void AnnuleDemandes();

    TEtatDiagnostic& etat_;
    QStringList ports_;
    SerialPort port_;
    PacketCutter decoupeur_;
    // The module whose forces the request arrays hold (worker thread only).
    static constexpr std::uint8_t kAucunModule = 0xFF;
    std::uint8_t moduleDemandes_ = kAucunModule;
    // Ports the last search pass waited on for "X" (worker thread only).
    int portsSondes_ = 0;
    mutable std::mutex nomMutex_;
    QString portTrouve_;
};
