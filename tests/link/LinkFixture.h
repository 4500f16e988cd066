// Shared set-up of the serial tests: a running simulator and shortened time-outs.
#pragma once

#include "LinkTimeouts.h"
#include "ShortTimeouts.h"
#include "SerialPort.h"
#include "Simulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Polls `f` until it holds or `ms` have passed; false if it never held.
inline bool WaitUntil(const std::function<bool()>& f, int ms = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (f())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return f();
}

// Records the settings of every port opened while it lives.
class OpenedPorts {
public:
    OpenedPorts()
    {
        SerialPort::SetOpenHook([this](const QString& n, const PortSettings& s) {
            std::lock_guard lock(m_);
            opened.push_back({n.toStdString(), s});
        });
    }
    ~OpenedPorts() { SerialPort::SetOpenHook(nullptr); }
    struct Entry {
        std::string name;
        PortSettings settings;
    };
    std::vector<Entry> opened;

private:
    std::mutex m_;
};

class SimTest : public ::testing::Test {
protected:
    explicit SimTest(int ports = 1) : sim(ports), timeouts_(ShortTimeouts()) {}

    void SetUp() override { ASSERT_TRUE(sim.Start()) << sim.Error(); }
    void TearDown() override
    {
        port.Close();
        sim.Stop();
    }
    QString Path(int i) const { return QString::fromStdString(sim.PortPaths()[i]); }
    void OpenApplication(int i = 0)
    {
        ASSERT_TRUE(port.Open(Path(i), PortSettings::Application())) << port.LastError().toStdString();
    }

    qtrsim::ModuleSimulator sim;
    SerialPort port;
    ScopedLinkTimeouts timeouts_;
};
