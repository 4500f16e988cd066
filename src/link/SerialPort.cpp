/*
 * Wraps QSerialPort in blocking calls that answer through return values. Open builds a fresh
 * QSerialPort for each name, with the requested format and a read buffer capped at kLectureMax.
 * Every later call checks IsOpen, which turns false once NoteError has seen a fault that makes the
 * device unusable, so a failed port answers at once instead of blocking. Writes wait for the
 * driver to drain, while reads take only what has already arrived. A process-wide hook guarded by
 * a mutex sees each successful open, and ManualResetEvent pairs a flag with a condition variable.
 */
#include "SerialPort.h"

#include <QElapsedTimer>
#include <QSerialPortInfo>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <termios.h>

PortSettings PortSettings::Application()
{
    return {9600, QSerialPort::Data7, QSerialPort::EvenParity, QSerialPort::OneStop};
}

PortSettings PortSettings::BootLoader(qint32 baud)
{
    return {baud, QSerialPort::Data8, QSerialPort::NoParity, QSerialPort::OneStop};
}

namespace {
std::mutex g_hookMutex;
SerialPort::OpenHook g_openHook;
} // namespace

// The hook is replaced under the mutex that Open holds while calling it, so a replacement waits
// until a running call returns.
void SerialPort::SetOpenHook(OpenHook hook)
{
    std::lock_guard lock(g_hookMutex);
    g_openHook = std::move(hook);
}

SerialPort::SerialPort() = default;

SerialPort::~SerialPort()
{
    Close();
}

void SerialPort::NoteError()
{
    if (!port_)
        return;
    const auto err = port_->error();
    // Time-outs are an ordinary outcome of the waits, so they leave the port usable and record no
    // text.
    if (err == QSerialPort::NoError || err == QSerialPort::TimeoutError)
        return;
    lastError_ = port_->errorString();
    // Any of these means the device is gone or unusable; a later call must not block on it.
    if (err == QSerialPort::ResourceError || err == QSerialPort::DeviceNotFoundError
        || err == QSerialPort::PermissionError || err == QSerialPort::NotOpenError
        || err == QSerialPort::ReadError || err == QSerialPort::WriteError)
        failed_ = true;
    // Clearing the error means the next check sees only faults raised after this one.
    port_->clearError();
}

bool SerialPort::Open(const QString& name, const PortSettings& settings)
{
    // Reopening first releases the previous device and resets the failure state, so one SerialPort
    // can try several ports in turn.
    Close();
    name_ = name;
    settings_ = settings;
    failed_ = false;
    lastError_.clear();
    port_ = std::make_unique<QSerialPort>();
    port_->setPortName(name);
    port_->setBaudRate(settings.baudRate);
    port_->setDataBits(settings.dataBits);
    port_->setParity(settings.parity);
    port_->setStopBits(settings.stopBits);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    // Caps the bytes Qt holds for reading at kLectureMax.
    port_->setReadBufferSize(kLectureMax);
    if (!port_->open(QIODevice::ReadWrite)) {
        lastError_ = port_->errorString();
        // On failure the QSerialPort is dropped, so IsOpen stays false and Close has nothing to
        // do.
        port_.reset();
        return false;
    }
    // Some devices (pseudo-terminals among them) have no modem lines: that is not a failure.
    port_->setDataTerminalReady(false);
    port_->setRequestToSend(false);
    // Errors from the modem-line calls are cleared so that the first NoteError does not count
    // them.
    port_->clearError();
    std::lock_guard lock(g_hookMutex);
    if (g_openHook)
        g_openHook(name_, Settings());
    return true;
}

PortSettings SerialPort::Settings() const
{
    if (!port_)
        return settings_;
    return {port_->baudRate(), port_->dataBits(), port_->parity(), port_->stopBits()};
}

void SerialPort::Close()
{
    if (port_) {
        if (port_->isOpen())
            port_->close();
        port_.reset();
    }
}

bool SerialPort::IsOpen() const
{
    // A port that failed counts as closed even while the device is still open, so every other call
    // returns its failure value.
    return port_ && port_->isOpen() && !failed_;
}

bool SerialPort::Clear()
{
    if (!IsOpen())
        return false;
    // Both queues are emptied, and a fault raised while clearing makes the call fail.
    const bool ok = port_->clear(QSerialPort::AllDirections);
    NoteError();
    return ok && !failed_;
}

int SerialPort::WriteTimeoutFor(std::size_t bytes)
{
    // Example: 20 bytes give 20100 ms; from 600 bytes on, the result is capped at 600000 ms.
    const std::size_t ms = 1000 * bytes + 100;
    return ms > 600000 ? 600000 : static_cast<int>(ms);
}

bool SerialPort::Write(const std::string& bytes, int timeoutMs)
{
    if (!IsOpen())
        return false;
    // An empty write succeeds without touching the port.
    if (bytes.empty())
        return true;
    const qint64 n = port_->write(bytes.data(), static_cast<qint64>(bytes.size()));
    // If Qt does not accept every byte, the port is marked failed whatever error it reports.
    if (n != static_cast<qint64>(bytes.size())) {
        NoteError();
        failed_ = true;
        return false;
    }
    const std::int64_t start = MonotonicMs();
    while (port_->bytesToWrite() > 0) {
        // The deadline is shared across iterations: each wait gets only what remains of timeoutMs
        // since the write.
        const std::int64_t left = timeoutMs - (MonotonicMs() - start);
        if (left <= 0 || !port_->waitForBytesWritten(static_cast<int>(left))) {
            NoteError();
            // A time-out fails the call only while bytes are still queued, and it does not mark
            // the port failed by itself.
            if (port_->bytesToWrite() > 0)
                return false;
        }
    }
    // Wait for the driver to put the last bit on the wire, so that reply time-outs start
    // when the module has the whole request.
    const int fd = static_cast<int>(port_->handle());
    // tcdrain blocks until the terminal's output has been transmitted; the wait is skipped when
    // the handle is negative.
    if (fd >= 0)
        ::tcdrain(fd);
    return !failed_;
}

qint64 SerialPort::BytesWaiting()
{
    if (!IsOpen())
        return -1;
    // A zero wait polls the driver without blocking, moving its bytes into Qt's buffer before they
    // are counted.
    port_->waitForReadyRead(0);
    NoteError();
    if (failed_)
        return -1;
    return port_->bytesAvailable();
}

qint64 SerialPort::BytesFetched() const
{
    if (!IsOpen())
        return -1;
    // Unlike BytesWaiting this does not poll, so it never blocks and can be const.
    return port_->bytesAvailable();
}

bool SerialPort::WaitForMore(int timeoutMs)
{
    if (!IsOpen())
        return false;
    if (port_->bytesAvailable() >= kLectureMax) {
        // Nothing more can come in until some is read: the port would answer at once, and a
        // caller waiting out a delay would spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs));
        return false;
    }
    // A negative time-out becomes 0, which is a bare poll.
    const bool got = port_->waitForReadyRead(timeoutMs < 0 ? 0 : timeoutMs);
    NoteError();
    return got && !failed_;
}

std::string SerialPort::Read(qint64 count)
{
    if (!IsOpen() || count <= 0)
        return {};
    // Qt returns at most the bytes it holds, so a count above what is waiting gives a shorter
    // string.
    const QByteArray data = port_->read(count);
    NoteError();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

bool SerialPort::SetDTR(bool on)
{
    if (!IsOpen())
        return false;
    const bool ok = port_->setDataTerminalReady(on);
    // Modem-line errors are cleared, not noted, so a device without these lines is not marked
    // failed.
    port_->clearError();
    return ok;
}

bool SerialPort::SetRTS(bool on)
{
    if (!IsOpen())
        return false;
    const bool ok = port_->setRequestToSend(on);
    port_->clearError();
    return ok;
}

QStringList ListeDesPorts()
{
    QStringList ports;
    const QByteArray env = qgetenv("QTRSETUP_PORTS");
    // Once the variable is set it replaces the system list entirely: entries are split on ':' and
    // trimmed, and those left empty are removed, so "a: :b" gives a and b.
    if (!env.isNull()) {
        for (const QString& p : QString::fromLocal8Bit(env).split(u':', Qt::SkipEmptyParts))
            ports << p.trimmed();
        ports.removeAll(QString());
        return ports;
    }
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports << info.systemLocation();
    return ports;
}

std::int64_t MonotonicMs()
{
    using namespace std::chrono;
    // steady_clock never goes back, unlike the wall clock, so differences stay valid across clock
    // changes.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ManualResetEvent::Set()
{
    {
        std::lock_guard lock(mutex_);
        set_ = true;
    }
    // Waiters are notified after the lock is released, so a woken waiter can take the mutex at
    // once.
    cv_.notify_all();
}

void ManualResetEvent::Reset()
{
    std::lock_guard lock(mutex_);
    // Reset wakes nobody; a waiter keeps waiting until the next Set or its time-out.
    set_ = false;
}

bool ManualResetEvent::IsSet() const
{
    std::lock_guard lock(mutex_);
    return set_;
}

bool ManualResetEvent::Wait(int timeoutMs)
{
    std::unique_lock lock(mutex_);
    // The predicate returns true at once when the event is already set and absorbs spurious
    // wake-ups; a negative time-out is a bare test.
    return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                        [this] { return set_; });
}
