// Module simulator: stands for a QTR system on pseudo-terminal pairs, so the serial workers
// can be tried without hardware. It owns the master side of each pair; the program opens the
// slave path like any serial port. Each port carries one module that runs its application
// (framed requests, 9600 baud), runs its boot loader (raw "U" and Intel HEX records, any
// speed), or is absent (silent). It records every request with the speed the host had set
// and can inject faults into its replies.
//
// Runs in its own thread; every public call is thread-safe.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qtrsim {

enum class ModuleMode { Absent, Application, BootLoader };

enum class Fault {
    Silence,       // no reply at all
    Refusal,       // the refused form of the reply ("O" tag turned "N"); no reply where none exists
    ExtraByte,     // one byte more, in the same write
    Flood,         // 256 bytes more, in the same write: a count that wraps in 8 bits
    WrongCheck,    // wrong check digits (raw records: a wrong last echo character)
    SlowFirstByte, // the reply starts after `delayMs`
    SplitReply,    // the reply in two writes, `delayMs` apart (a loader reply before its terminator)
    ExtraPacket,   // an unknown packet (STX "ZZ" ETX and its check digits) after the reply, in the same write
    StrayReply,    // another request's reply ("@N") in place of the reply
};

// The keypad keeps the message panel's tables in its program memory (0xC000 on), where
// programming writes them and the panel read ("D") reads them: Panel names that same memory.
enum class Memory { Program, Configuration, Panel };

struct Request {
    int port = 0;
    std::string text;   // framed: the text inside the frame; raw: the record or character
    bool framed = false;
    bool checkOk = true; // framed: the check digits matched
    int baud = 0;        // speed the host had set when the request arrived
    std::int64_t timeMs = 0;
};

class ModuleSimulator {
public:
    explicit ModuleSimulator(int ports = 1);
    ~ModuleSimulator();
    ModuleSimulator(const ModuleSimulator&) = delete;
    ModuleSimulator& operator=(const ModuleSimulator&) = delete;

    // Opens the pseudo-terminals and starts the thread. False (see Error()) when it cannot.
    bool Start();
    // Ends the thread and drops the unplugs and sends armed at a request.
    void Stop();
    std::string Error() const;

    int PortCount() const { return static_cast<int>(ports_.size()); }
    std::vector<std::string> PortPaths() const;
    // The paths joined by ':', as QTRSETUP_PORTS wants them.
    std::string PortList() const;

    void SetMode(int port, ModuleMode mode);
    // Takes the port away as an unplugged adapter would: the host's next read or write fails
    // and the path no longer opens. Its terminal's number stays taken while the simulator
    // lives, so no pair made meanwhile (in this program or another) answers at that path.
    void Unplug(int port);
    // Unplugs `port` as Unplug does, from the simulator's own thread, when it logs the port's
    // `n`-th request (the first is 1), before any reply to it: nothing the host sends after
    // that request is heard, so the unplug falls at that request whatever the machine's load,
    // with no test thread to wake in time. Requests are counted as Requests(port) counts them:
    // on that port alone, from the last ClearRequests, which restarts the count and leaves the
    // unplug waiting. Happens once; Stop and ClearFaults drop it while it waits. False, and
    // nothing armed, for a request the port has already had (or no port, or `n` 0): the test
    // would wait for what can no longer happen.
    [[nodiscard]] bool UnplugAtRequest(int port, std::size_t n);
    ModuleMode Mode(int port) const;
    // After an accepted "Y" the module goes to its loader (as after the unplug and replug the
    // program asks for). On by default.
    void SetSwitchGoesToLoader(bool on);

    // Applies `fault` to the next `count` replies (-1: all) of `port` (-1: any port) whose
    // request text starts with `prefix`.
    void InjectFault(Fault fault, int port = -1, const std::string& prefix = "", int count = -1,
                     int delayMs = 0);
    // Drops the faults, and the unplugs and sends armed at a request that have not happened.
    void ClearFaults();

    std::uint8_t Byte(Memory m, int address) const;
    std::vector<std::uint8_t> Bytes(Memory m, int address, int count) const;
    void SetBytes(Memory m, int address, const std::vector<std::uint8_t>& bytes);
    void SetText(Memory m, int address, const std::string& bytes);
    void FillMemory(Memory m, std::uint8_t value);
    // Puts the configuration data of a device image file (".cfg", its "!" records) into
    // the configuration memory, as programming would. False, memory untouched and `error`
    // set, for a file that is not a device image or holds no configuration data.
    bool LoadConfigurationFile(const std::string& path, std::string* error = nullptr);

    // State table of the application side.
    void SetPresence(const std::string& nineSlots); // "O" present, anything else absent
    void SetStatePage(int module, int page, const std::string& digits32);
    bool ManualMode() const;
    void SetManualMode(bool on);
    // A module that refuses manual mode answers "@O" with "@N" and stays automatic.
    void SetRefusesManualMode(bool on);

    // Sends the frame of `text` on `port` at once, unasked (no ACK before it), as a module
    // that speaks on its own; an unknown text makes an unknown packet.
    void SendUnsolicited(int port, const std::string& text);
    // The same from the simulator's own thread, when it logs the port's `n`-th request
    // (counted as UnplugAtRequest counts them), after the module's own reply to it if any: a
    // peer that answers what the simulator does not know. Happens once; armed, cleared and
    // refused as UnplugAtRequest is.
    [[nodiscard]] bool SendAtRequest(int port, std::size_t n, const std::string& text);
    // Waits until the host's end of `port` holds at least `bytes` bytes received and not read
    // yet: the host then reads them without waiting. The terminal hands what the simulator
    // writes over to that end in a step of its own, which a loaded machine may run late.
    // Meant for a host held still meanwhile (its reads take the bytes away).
    bool WaitForHostInput(int port, std::size_t bytes, int timeoutMs) const;
    // Lone ACK bytes (0x06) the host has sent on `port` since the last ClearRequests: the
    // acknowledgements of the packets it received. They are counted, not logged.
    int AckCount(int port) const;

    // Makes `port` send `pattern` over and over, unasked, at about `bytesPerSecond`, between
    // its replies (which still go out whole), as a faulty module or adapter that never stops
    // talking. What the host leaves unread is lost once the terminal's buffer is full, as on
    // a real line. 0 stops it. FloodBytes counts what actually went out.
    void Flood(int port, int bytesPerSecond, const std::string& pattern = std::string(1, '\xFF'));
    std::int64_t FloodBytes(int port) const;

    // Returns once the simulator has read and handled everything the host had written, on
    // every port, when it was called: a request or an acknowledgement the host sent before is
    // then in Requests and AckCount, and has had its effect (an unplug armed at it, a mode
    // change). The terminal hands the host's bytes over to the simulator's end in a step of
    // its own, which a loaded machine may run late, and the simulator's thread may lag
    // behind that too. Meant for a host that has stopped writing (a worker that has ended, a
    // request that got no reply). False after `timeoutMs`, or when the simulator is not
    // running.
    bool CatchUp(int timeoutMs);

    std::vector<Request> Requests() const;
    std::vector<Request> Requests(int port) const;
    std::vector<std::string> Texts(int port) const;
    void ClearRequests();
    // Waits until at least `count` requests are logged (all ports).
    bool WaitForRequests(std::size_t count, int timeoutMs) const;

private:
    struct Pending {
        std::int64_t due;
        std::string bytes;
    };
    struct Port {
        int master = -1;
        // Kept open so the master never sees a hang-up between host sessions, and once the
        // port is unplugged so that its number is not handed out again.
        int slave = -1;
        std::string path;
        ModuleMode mode = ModuleMode::Application;
        std::string input;
        std::vector<Pending> output;
        int floodRate = 0; // bytes per second, 0: none
        std::string floodPattern;
        std::int64_t floodStart = 0;
        std::int64_t floodSent = 0;
        int acks = 0; // lone ACK bytes received since the last ClearRequests
        std::size_t logged = 0; // requests logged since the last ClearRequests
    };
    struct FaultRule {
        Fault fault;
        int port;
        std::string prefix;
        int count;
        int delayMs;
    };
    // What the simulator does itself at a port's given request.
    struct AtRequest {
        int port;
        std::size_t request;
        bool unplug; // else sends the frame of `text`
        std::string text;
    };

    // Arms `at` unless its port has already had that request. Lock not held.
    bool ArmAtRequest(AtRequest at);
    void Run();
    // Takes the port away; the thread closes its master at its next turn. Lock held.
    void TakeAway(int index);
    // Closes the masters of the ports taken away since the last call. Thread only.
    void CloseUnplugged();
    // Taken away, its master not closed yet. Lock held.
    bool Unplugging(int index) const;
    // Writes what the flood of `index` owes by now, as much as the terminal takes.
    void FloodOut(int index);
    // Reads what the host sent on `index` and handles it; `dry`: until nothing is left, the
    // terminal's transfer still on its way included.
    void ReadHost(int index, bool dry);
    void Parse(int index);
    void Handle(int index, const std::string& text, bool framed, bool checkOk);
    std::string AnswerApplication(int index, const std::string& text);
    std::string AnswerLoader(int index, const std::string& record, bool* restart);
    // Queues `reply` with the fault that applies; answers the reply text as it goes out
    // (refused form included), empty when nothing goes out.
    std::string Send(int index, const std::string& text, std::string reply, bool framed);
    int HostBaud(int index) const;
    void Wake();
    std::vector<std::uint8_t>& Mem(Memory m);
    const std::vector<std::uint8_t>& Mem(Memory m) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable logged_;
    // CatchUp's turns: asked by callers, done by the thread once it has read every port dry.
    std::uint64_t catchUpAsked_ = 0;
    std::uint64_t catchUpDone_ = 0;
    std::vector<Port> ports_;
    std::vector<FaultRule> faults_;
    std::vector<AtRequest> atRequests_;
    std::vector<int> unplugged_;
    std::vector<Request> log_;
    std::vector<std::uint8_t> program_, config_;
    std::string presence_ = "ONNNNNNNN";
    std::map<std::pair<int, int>, std::string> pages_;
    bool manual_ = false;
    bool refusesManual_ = false;
    bool switchToLoader_ = true;
    std::string error_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    int wake_[2] = {-1, -1};
};

} // namespace qtrsim
