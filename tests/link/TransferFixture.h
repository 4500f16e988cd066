// Shared pieces of the programming and read-back tests.
#pragma once

#include "LinkFixture.h"
#include "TransferObserver.h"

#include <mutex>
#include <string>
#include <vector>

// Records what a worker reports, and how many requests the simulator had seen when the
// user was asked something.
class RecordingObserver : public ITransferObserver {
public:
    explicit RecordingObserver(const qtrsim::ModuleSimulator* sim = nullptr) : sim_(sim) {}

    void Progression(const TransferProgress& p) override
    {
        std::lock_guard lock(m_);
        progress.push_back(p);
    }
    void Demande(int ligne) override
    {
        std::lock_guard lock(m_);
        prompts.push_back(ligne);
        requestsAtPrompt.push_back(sim_ ? sim_->Requests().size() : 0);
    }
    void Resultat(int code) override
    {
        std::lock_guard lock(m_);
        results.push_back(code);
    }
    bool BarsInRange() const
    {
        for (const auto& p : progress)
            if (p.barreEtape < 0 || p.barreEtape > kBarreMax || p.barreGenerale < 0
                || p.barreGenerale > kBarreMax)
                return false;
        return true;
    }

    std::vector<TransferProgress> progress;
    std::vector<int> prompts;
    std::vector<std::size_t> requestsAtPrompt;
    std::vector<int> results;

private:
    std::mutex m_;
    const qtrsim::ModuleSimulator* sim_;
};

// Transfer tests: the short waits, with a completion window that failures wait out often.
inline LinkTimeouts TransferTimeouts()
{
    LinkTimeouts t = ShortTimeouts();
    t.completionWindow = 250;
    return t;
}

class TransferTest : public SimTest {
protected:
    explicit TransferTest(int ports = 1) : SimTest(ports), tight_(TransferTimeouts()) {}
    QStringList Ports() const
    {
        QStringList l;
        for (const auto& p : sim.PortPaths())
            l << QString::fromStdString(p);
        return l;
    }
    ScopedLinkTimeouts tight_;
};
