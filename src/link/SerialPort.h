// The port layer every serial worker goes through: a blocking wrapper over QSerialPort that
// reports failures as return values (never exceptions), the list of ports to search, a
// monotonic millisecond clock and a manual-reset event.
//
// A SerialPort belongs to the thread that opened it; blocking calls run in that thread.
#pragma once

#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// Character format of a port. Flow control is always off.
struct PortSettings {
    qint32 baudRate = 9600;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    static PortSettings Application(); // 9600 7E1, the modules' application protocol
    static PortSettings BootLoader(qint32 baud); // baud 8N1, the boot loader
    bool operator==(const PortSettings&) const = default;
};

class SerialPort {
public:
    // Most bytes a port holds received and not yet read. The modules' replies are a few dozen
    // bytes; a device that talks without end (a faulty module, an adapter gone wild) fills
    // this and the rest waits in the driver, or is lost there, so what it sends costs no
    // memory however long it goes on.
    static constexpr qint64 kLectureMax = 4096;

    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens `name` (a device path or a system port name) with `settings`. DTR and RTS are
    // dropped right after opening: opening raises them, and the modules read them as supply
    // and wake-up lines, which only the serial console may drive. Answers false, with
    // LastError() set, when the port cannot be opened or set.
    bool Open(const QString& name, const PortSettings& settings);
    void Close();
    bool IsOpen() const;
    QString Name() const { return name_; }
    // The settings in force, as the driver layer holds them (the requested ones when closed).
    PortSettings Settings() const;
    QString LastError() const { return lastError_; }

    // Drops everything received and not yet sent. False when the port is not usable.
    bool Clear();
    // Writes `bytes` and waits until they have left the computer, for at most `timeoutMs`.
    bool Write(const std::string& bytes, int timeoutMs);
    // Write time-out of the transfers: 1000 ms per byte plus 100 ms.
    static int WriteTimeoutFor(std::size_t bytes);
    // Bytes received and not yet read, after fetching what the driver holds; -1 when the
    // port failed (unplugged, closed).
    qint64 BytesWaiting();
    // Bytes already fetched (by BytesWaiting or WaitForMore, or by the event loop of the
    // port's thread); never more than kLectureMax. -1 when the port failed.
    qint64 BytesFetched() const;
    // Waits at most `timeoutMs` for more bytes to arrive. Answers false on time-out or error,
    // and after the whole wait when kLectureMax bytes are already waiting to be read.
    bool WaitForMore(int timeoutMs);
    // Reads exactly `count` bytes already waiting (fewer when fewer are there).
    std::string Read(qint64 count);
    // Drives the modem lines; used only by the serial console.
    bool SetDTR(bool on);
    bool SetRTS(bool on);
    // Called after every successful Open with the name and the settings in force, in the
    // opening thread: lets tests see the character format a worker chose. Null: none.
    using OpenHook = std::function<void(const QString& name, const PortSettings& settings)>;
    static void SetOpenHook(OpenHook hook);

    // True once the port has reported a fault that makes it unusable.
    bool Failed() const { return failed_; }

private:
    void NoteError();

    std::unique_ptr<QSerialPort> port_;
    QString name_;
    PortSettings settings_;
    QString lastError_;
    bool failed_ = false;
};

// Ports searched by the transfers, in the system's order. `QTRSETUP_PORTS` (device paths
// separated by ':') replaces the system's list, so pseudo-terminals can stand for modules.
QStringList ListeDesPorts();

// Milliseconds from an arbitrary origin, never going back. Waits compare differences.
std::int64_t MonotonicMs();

// An event that stays signalled until reset, for one waiter and any number of setters.
class ManualResetEvent {
public:
    void Set();
    void Reset();
    bool IsSet() const;
    // True when signalled within `timeoutMs` (0 = just test).
    bool Wait(int timeoutMs);

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool set_ = false;
};
