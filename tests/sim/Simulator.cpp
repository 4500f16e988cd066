#include "Simulator.h"

#include "Pl_hexfile.h"

#include "KorvaneTools.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace qtrsim {

namespace {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06;
constexpr std::size_t kMaxFrame = 512;
// Bits of a power module's status byte that tell its output's state (on, short circuit,
// open load, and those of the older coding), and the one a running output sets.
constexpr unsigned char kBitsSortie = 0x20 | 0x80 | 0x40 | 0x02 | 0x08;
constexpr unsigned char kSortieMarche = 0x20;
// A keypad's status byte: the top three bits tell its lamp's state (000 off, 001 lit, other
// codes blinking), bit 0x04 its key's.
constexpr unsigned char kBitsVoyant = 0xE0;
constexpr unsigned char kVoyantAllume = 0x20;

std::int64_t NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Check(const std::string& text)
{
    unsigned char x = 0;
    for (char c : text)
        x ^= static_cast<unsigned char>(c);
    return OctetVersHex(x);
}

std::string Frame(const std::string& text)
{
    return std::string(1, STX) + text + std::string(1, ETX) + Check(text);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool ParseHexBytes(const std::string& s, std::vector<std::uint8_t>* out)
{
    if (s.size() % 2)
        return false;
    out->clear();
    for (std::size_t i = 0; i < s.size(); i += 2) {
        unsigned char b = 0;
        if (!HexVersOctet(s.substr(i, 2), &b))
            return false;
        out->push_back(b);
    }
    return true;
}

int SpeedOf(speed_t s)
{
    switch (s) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    default: return 0;
    }
}

} // namespace

ModuleSimulator::ModuleSimulator(int ports)
    : ports_(static_cast<std::size_t>(ports < 1 ? 1 : ports)),
      program_(0x10000, 0xFF), config_(0x10000, 0xFF)
{
}

ModuleSimulator::~ModuleSimulator()
{
    Stop();
    for (Port& p : ports_) {
        if (p.master >= 0)
            ::close(p.master);
        if (p.slave >= 0)
            ::close(p.slave);
    }
}

std::string ModuleSimulator::Error() const
{
    std::lock_guard lock(mutex_);
    return error_;
}

bool ModuleSimulator::Start()
{
    if (thread_.joinable())
        return true;
    for (Port& p : ports_) {
        if (p.master >= 0)
            continue;
        if (p.slave >= 0) {
            // What is left of an unplugged port: it is plugged in again on a new terminal.
            ::close(p.slave);
            p.slave = -1;
        }
        p.master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (p.master < 0 || ::grantpt(p.master) != 0 || ::unlockpt(p.master) != 0) {
            error_ = std::string("pseudo-terminal: ") + std::strerror(errno);
            return false;
        }
        char name[128] = {};
        if (::ptsname_r(p.master, name, sizeof name) != 0) {
            error_ = std::string("ptsname: ") + std::strerror(errno);
            return false;
        }
        p.path = name;
        p.slave = ::open(name, O_RDWR | O_NOCTTY);
        if (p.slave < 0) {
            error_ = std::string("open ") + name + ": " + std::strerror(errno);
            return false;
        }
        termios tio{};
        ::tcgetattr(p.slave, &tio);
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, B9600);
        ::cfsetospeed(&tio, B9600);
        ::tcsetattr(p.slave, TCSANOW, &tio);
        ::fcntl(p.master, F_SETFL, ::fcntl(p.master, F_GETFL) | O_NONBLOCK);
    }
    if (::pipe(wake_) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    ::fcntl(wake_[0], F_SETFL, O_NONBLOCK);
    ::fcntl(wake_[1], F_SETFL, O_NONBLOCK);
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void ModuleSimulator::Stop()
{
    {
        // What was armed for this run does not wait for the next one.
        std::lock_guard lock(mutex_);
        atRequests_.clear();
    }
    if (!thread_.joinable())
        return;
    stop_ = true;
    Wake();
    thread_.join();
    ::close(wake_[0]);
    ::close(wake_[1]);
    wake_[0] = wake_[1] = -1;
}

void ModuleSimulator::Wake()
{
    if (wake_[1] >= 0) {
        const char c = 0;
        [[maybe_unused]] auto n = ::write(wake_[1], &c, 1);
    }
}

std::vector<std::string> ModuleSimulator::PortPaths() const
{
    std::vector<std::string> paths;
    for (const Port& p : ports_)
        paths.push_back(p.path);
    return paths;
}

std::string ModuleSimulator::PortList() const
{
    std::string list;
    for (const Port& p : ports_)
        list += (list.empty() ? "" : ":") + p.path;
    return list;
}

void ModuleSimulator::SetMode(int port, ModuleMode mode)
{
    std::lock_guard lock(mutex_);
    if (port >= 0 && port < PortCount())
        ports_[port].mode = mode;
}

void ModuleSimulator::Unplug(int port)
{
    std::lock_guard lock(mutex_);
    if (port >= 0 && port < PortCount())
        TakeAway(port);
}

bool ModuleSimulator::UnplugAtRequest(int port, std::size_t n)
{
    return ArmAtRequest({port, n, true, {}});
}

bool ModuleSimulator::ArmAtRequest(AtRequest at)
{
    std::lock_guard lock(mutex_);
    if (at.port < 0 || at.port >= PortCount() || at.request <= ports_[at.port].logged)
        return false;
    atRequests_.push_back(std::move(at));
    return true;
}

void ModuleSimulator::TakeAway(int index)
{
    Port& p = ports_[index];
    p.mode = ModuleMode::Absent;
    p.output.clear();
    // The thread polls the master without the lock; it is woken and skips a closed port.
    unplugged_.push_back(index);
    Wake();
}

bool ModuleSimulator::Unplugging(int index) const
{
    return std::find(unplugged_.begin(), unplugged_.end(), index) != unplugged_.end();
}

void ModuleSimulator::CloseUnplugged()
{
    std::lock_guard lock(mutex_);
    for (int u : unplugged_) {
        Port& p = ports_[u];
        // Closing the master leaves the host's descriptor hung up and takes the path away.
        // Our own slave descriptor stays open until the simulator goes: while any descriptor
        // holds the terminal, the system hands its number to no other pair. A worker still
        // searching the path it had (as one does after losing its adapter) then finds nothing
        // there, never the port of a simulator started since, another test program's among
        // them.
        if (p.master >= 0)
            ::close(p.master);
        p.master = -1;
    }
    unplugged_.clear();
}

ModuleMode ModuleSimulator::Mode(int port) const
{
    std::lock_guard lock(mutex_);
    return (port >= 0 && port < PortCount()) ? ports_[port].mode : ModuleMode::Absent;
}

void ModuleSimulator::SetSwitchGoesToLoader(bool on)
{
    std::lock_guard lock(mutex_);
    switchToLoader_ = on;
}

void ModuleSimulator::InjectFault(Fault fault, int port, const std::string& prefix, int count,
                                  int delayMs)
{
    std::lock_guard lock(mutex_);
    faults_.push_back({fault, port, prefix, count, delayMs});
}

void ModuleSimulator::ClearFaults()
{
    std::lock_guard lock(mutex_);
    faults_.clear();
    atRequests_.clear();
}

std::vector<std::uint8_t>& ModuleSimulator::Mem(Memory m)
{
    return m == Memory::Configuration ? config_ : program_;
}

const std::vector<std::uint8_t>& ModuleSimulator::Mem(Memory m) const
{
    return m == Memory::Configuration ? config_ : program_;
}

std::uint8_t ModuleSimulator::Byte(Memory m, int address) const
{
    std::lock_guard lock(mutex_);
    return Mem(m)[static_cast<std::size_t>(address) & 0xFFFF];
}

std::vector<std::uint8_t> ModuleSimulator::Bytes(Memory m, int address, int count) const
{
    std::lock_guard lock(mutex_);
    std::vector<std::uint8_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Mem(m)[static_cast<std::size_t>(address + i) & 0xFFFF]);
    return out;
}

void ModuleSimulator::SetBytes(Memory m, int address, const std::vector<std::uint8_t>& bytes)
{
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        Mem(m)[(address + i) & 0xFFFF] = bytes[i];
}

bool ModuleSimulator::LoadConfigurationFile(const std::string& path, std::string* error)
{
    TPL_HexFile image;
    if (image.ChargeFichier(path) != 0) {
        if (error != nullptr)
            *error = path + ": not a device image file";
        return false;
    }
    if (image.NbOctetsConfig == 0) {
        if (error != nullptr)
            *error = path + ": holds no configuration data (the master module's image does)";
        return false;
    }
    // What programming writes: whole lines of 16 bytes from 1000, as many as the data needs.
    const int lignes = (image.NbOctetsConfig + 15) / 16;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 16 * lignes; ++i)
        bytes.push_back(image.ImageConfig[static_cast<std::size_t>((0x1000 + i) & 0xFFFF)]);
    SetBytes(Memory::Configuration, 0x1000, bytes);
    return true;
}

void ModuleSimulator::SetText(Memory m, int address, const std::string& bytes)
{
    SetBytes(m, address, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void ModuleSimulator::FillMemory(Memory m, std::uint8_t value)
{
    std::lock_guard lock(mutex_);
    std::fill(Mem(m).begin(), Mem(m).end(), value);
}

void ModuleSimulator::SetPresence(const std::string& nineSlots)
{
    std::lock_guard lock(mutex_);
    presence_ = nineSlots;
    presence_.resize(9, 'N');
}

void ModuleSimulator::SetStatePage(int module, int page, const std::string& digits32)
{
    std::lock_guard lock(mutex_);
    pages_[{module, page}] = digits32;
}

void ModuleSimulator::SetManualMode(bool on)
{
    std::lock_guard lock(mutex_);
    manual_ = on;
}

void ModuleSimulator::SetRefusesManualMode(bool on)
{
    std::lock_guard lock(mutex_);
    refusesManual_ = on;
}

bool ModuleSimulator::ManualMode() const
{
    std::lock_guard lock(mutex_);
    return manual_;
}

void ModuleSimulator::SendUnsolicited(int port, const std::string& text)
{
    {
        std::lock_guard lock(mutex_);
        if (port < 0 || port >= PortCount())
            return;
        ports_[port].output.push_back({NowMs(), Frame(text)});
    }
    Wake();
}

bool ModuleSimulator::SendAtRequest(int port, std::size_t n, const std::string& text)
{
    return ArmAtRequest({port, n, false, text});
}

void ModuleSimulator::Flood(int port, int bytesPerSecond, const std::string& pattern)
{
    {
        std::lock_guard lock(mutex_);
        if (port < 0 || port >= PortCount())
            return;
        Port& p = ports_[port];
        p.floodRate = pattern.empty() ? 0 : std::max(bytesPerSecond, 0);
        p.floodPattern = pattern;
        p.floodStart = NowMs();
        p.floodSent = 0;
    }
    Wake();
}

std::int64_t ModuleSimulator::FloodBytes(int port) const
{
    std::lock_guard lock(mutex_);
    return (port >= 0 && port < PortCount()) ? ports_[port].floodSent : 0;
}

void ModuleSimulator::FloodOut(int index)
{
    std::string bytes;
    {
        std::lock_guard lock(mutex_);
        Port& p = ports_[index];
        if (p.floodRate <= 0 || p.master < 0)
            return;
        // What the rate allows since the start, less what went out; the pattern's phase
        // follows the bytes sent, so a pattern of packets stays whole across writes.
        const std::int64_t owed = (NowMs() - p.floodStart) * p.floodRate / 1000 - p.floodSent;
        const std::size_t n = static_cast<std::size_t>(std::clamp<std::int64_t>(owed, 0, 65536));
        const std::size_t phase = static_cast<std::size_t>(p.floodSent % static_cast<std::int64_t>(p.floodPattern.size()));
        bytes.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            bytes += p.floodPattern[(phase + i) % p.floodPattern.size()];
    }
    if (bytes.empty())
        return;
    const ssize_t w = ::write(ports_[index].master, bytes.data(), bytes.size());
    std::lock_guard lock(mutex_);
    Port& p = ports_[index];
    if (w > 0)
        p.floodSent += w;
    // Bytes the terminal had no room for are lost: the flood moves on in time, not back.
    // The flood may have been stopped (rate 0) while the bytes were being written.
    if (p.floodRate > 0 && static_cast<std::size_t>(w > 0 ? w : 0) < bytes.size())
        p.floodStart = NowMs() - p.floodSent * 1000 / p.floodRate;
}

bool ModuleSimulator::WaitForHostInput(int port, std::size_t bytes, int timeoutMs) const
{
    int slave = -1;
    {
        std::lock_guard lock(mutex_);
        if (port < 0 || port >= PortCount())
            return false;
        slave = ports_[port].slave;
    }
    // The simulator's own descriptor of the host's end shares its input: asking how much it
    // holds reads none of it.
    const std::int64_t fin = NowMs() + timeoutMs;
    for (;;) {
        int n = 0;
        if (slave >= 0 && ::ioctl(slave, FIONREAD, &n) == 0 && static_cast<std::size_t>(n) >= bytes)
            return true;
        if (NowMs() >= fin)
            return false;
        ::usleep(1000);
    }
}

int ModuleSimulator::AckCount(int port) const
{
    std::lock_guard lock(mutex_);
    return (port >= 0 && port < PortCount()) ? ports_[port].acks : 0;
}

bool ModuleSimulator::CatchUp(int timeoutMs)
{
    if (!thread_.joinable())
        return false;
    std::unique_lock lock(mutex_);
    const std::uint64_t tour = ++catchUpAsked_;
    Wake();
    return logged_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [&] { return catchUpDone_ >= tour; });
}

std::vector<Request> ModuleSimulator::Requests() const
{
    std::lock_guard lock(mutex_);
    return log_;
}

std::vector<Request> ModuleSimulator::Requests(int port) const
{
    std::lock_guard lock(mutex_);
    std::vector<Request> out;
    for (const Request& r : log_)
        if (r.port == port)
            out.push_back(r);
    return out;
}

std::vector<std::string> ModuleSimulator::Texts(int port) const
{
    std::vector<std::string> out;
    for (const Request& r : Requests(port))
        out.push_back(r.text);
    return out;
}

void ModuleSimulator::ClearRequests()
{
    std::lock_guard lock(mutex_);
    log_.clear();
    for (Port& p : ports_) {
        p.acks = 0;
        p.logged = 0;
    }
}

bool ModuleSimulator::WaitForRequests(std::size_t count, int timeoutMs) const
{
    std::unique_lock lock(mutex_);
    return logged_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [&] { return log_.size() >= count; });
}

int ModuleSimulator::HostBaud(int index) const
{
    termios tio{};
    // On a pseudo-terminal the master reports the slave's settings: the speed the host set.
    if (ports_[index].master < 0 || ::tcgetattr(ports_[index].master, &tio) != 0)
        return 0;
    return SpeedOf(::cfgetospeed(&tio));
}

void ModuleSimulator::Run()
{
    std::vector<pollfd> fds;
    while (!stop_) {
        fds.clear();
        fds.push_back({wake_[0], POLLIN, 0});
        std::int64_t next = -1;
        {
            std::lock_guard lock(mutex_);
            for (const Port& p : ports_) {
                fds.push_back({p.master, static_cast<short>(p.master >= 0 ? POLLIN : 0), 0});
                for (const Pending& o : p.output)
                    if (next < 0 || o.due < next)
                        next = o.due;
            }
        }
        int timeout = 50;
        if (next >= 0)
            timeout = static_cast<int>(std::clamp<std::int64_t>(next - NowMs(), 0, 50));
        {
            std::lock_guard lock(mutex_);
            for (const Port& p : ports_)
                if (p.floodRate > 0)
                    timeout = std::min(timeout, 1);
        }
        ::poll(fds.data(), fds.size(), timeout);
        if (fds[0].revents & POLLIN) {
            char buf[64];
            while (::read(wake_[0], buf, sizeof buf) > 0) {
            }
        }
        // Taken after the poll: whatever the host wrote before a CatchUp asked it is read in
        // this turn, whether the poll saw it or not.
        std::uint64_t rattrapage = 0;
        {
            std::lock_guard lock(mutex_);
            if (catchUpAsked_ > catchUpDone_)
                rattrapage = catchUpAsked_;
        }
        // A closed port is skipped: its master is no longer polled for.
        CloseUnplugged();
        for (int i = 0; i < PortCount(); ++i) {
            if (ports_[i].master >= 0 && (rattrapage > 0 || (fds[i + 1].revents & POLLIN)))
                ReadHost(i, rattrapage > 0);
            // Replies that are due, in order.
            std::vector<std::string> due;
            {
                std::lock_guard lock(mutex_);
                auto& out = ports_[i].output;
                const std::int64_t now = NowMs();
                std::stable_sort(out.begin(), out.end(),
                                 [](const Pending& a, const Pending& b) { return a.due < b.due; });
                while (!out.empty() && out.front().due <= now) {
                    due.push_back(out.front().bytes);
                    out.erase(out.begin());
                }
            }
            for (const std::string& bytes : due) {
                std::size_t done = 0;
                while (done < bytes.size()) {
                    // A host that stopped reading behind a flood may never make room.
                    if (ports_[i].master < 0 || stop_)
                        break;
                    const ssize_t w = ::write(ports_[i].master, bytes.data() + done, bytes.size() - done);
                    if (w > 0)
                        done += static_cast<std::size_t>(w);
                    else if (errno == EAGAIN)
                        ::usleep(1000);
                    else
                        break;
                }
            }
            FloodOut(i);
        }
        if (rattrapage > 0) {
            {
                std::lock_guard lock(mutex_);
                catchUpDone_ = rattrapage;
            }
            logged_.notify_all();
        }
    }
}

void ModuleSimulator::ReadHost(int index, bool dry)
{
    char buf[4096];
    // Linux reads what the terminal is still handing over before it answers that an empty
    // master has nothing: a read that finds nothing leaves nothing the host wrote behind.
    while (ports_[index].master >= 0) {
        const ssize_t n = ::read(ports_[index].master, buf, sizeof buf);
        if (n <= 0)
            return;
        ports_[index].input.append(buf, static_cast<std::size_t>(n));
        Parse(index);
        // Unplugged at one of these requests: the host's next read or write fails from now
        // on, not from the next turn, and no flood goes out.
        CloseUnplugged();
        if (!dry)
            return;
    }
}

void ModuleSimulator::Parse(int index)
{
    std::string& in = ports_[index].input;
    while (!in.empty()) {
        {
            // What the host sent after the unplug never reached the module.
            std::lock_guard lock(mutex_);
            if (Unplugging(index)) {
                in.clear();
                return;
            }
        }
        const char c = in[0];
        if (c == STX) {
            const std::size_t etx = in.find(ETX, 1);
            const std::size_t restart = in.find(STX, 1);
            if (restart != std::string::npos && (etx == std::string::npos || restart < etx)) {
                in.erase(0, restart); // a frame cut short: start again at the new STX
                continue;
            }
            if (etx == std::string::npos) {
                if (in.size() > kMaxFrame)
                    in.clear();
                return;
            }
            if (in.size() < etx + 3)
                return; // check digits still to come
            const std::string text = in.substr(1, etx - 1);
            const bool ok = in.substr(etx + 1, 2) == Check(text);
            in.erase(0, etx + 3);
            Handle(index, text, true, ok);
        } else if (c == ':') {
            if (in.size() < 3)
                return;
            const int hi = HexValue(in[1]), lo = HexValue(in[2]);
            if (hi < 0 || lo < 0) {
                Handle(index, in.substr(0, 1), false, true);
                in.erase(0, 1);
                continue;
            }
            const std::size_t total = 11 + 2 * static_cast<std::size_t>(hi * 16 + lo);
            if (in.size() < total)
                return;
            const std::string record = in.substr(0, total);
            in.erase(0, total);
            Handle(index, record, false, true);
        } else {
            Handle(index, std::string(1, c), false, true);
            in.erase(0, 1);
        }
    }
}

void ModuleSimulator::Handle(int index, const std::string& text, bool framed, bool checkOk)
{
    ModuleMode mode;
    std::vector<std::string> sends; // frames to send after the reply
    {
        std::lock_guard lock(mutex_);
        // Acknowledgements are counted, not logged: a host acknowledging a flood sends tens
        // of thousands a second.
        if (!framed && text == std::string(1, ACK)) {
            ++ports_[index].acks;
        } else {
            log_.push_back({index, text, framed, checkOk, HostBaud(index), NowMs()});
            const std::size_t n = ++ports_[index].logged;
            for (auto it = atRequests_.begin(); it != atRequests_.end();) {
                if (it->port != index || it->request != n) {
                    ++it;
                    continue;
                }
                if (it->unplug)
                    TakeAway(index); // absent from now on: no reply
                else
                    sends.push_back(Frame(it->text));
                it = atRequests_.erase(it);
            }
        }
        mode = ports_[index].mode;
    }
    logged_.notify_all();

    if (mode == ModuleMode::Application && framed && checkOk && HostBaud(index) == 9600) {
        const std::string reply = AnswerApplication(index, text);
        const std::string sent = reply.empty() ? reply : Send(index, text, reply, true);
        // A switch the module refused (or never answered) leaves it in its application.
        if (text == "Y" && sent == "YO") {
            std::lock_guard lock(mutex_);
            if (switchToLoader_)
                ports_[index].mode = ModuleMode::BootLoader;
        }
    } else if (mode == ModuleMode::BootLoader && !framed) {
        bool restart = false;
        const std::string reply = AnswerLoader(index, text, &restart);
        if (!reply.empty())
            Send(index, text, reply, false);
        if (restart) {
            std::lock_guard lock(mutex_);
            ports_[index].mode = ModuleMode::Application;
        }
    }

    if (!sends.empty()) {
        std::lock_guard lock(mutex_);
        // Unplugged at this same request: nothing goes out. Otherwise not before a reply
        // that a fault holds back.
        auto& out = ports_[index].output;
        std::int64_t due = NowMs();
        for (const Pending& o : out)
            due = std::max(due, o.due);
        if (!Unplugging(index))
            for (std::string& bytes : sends)
                out.push_back({due, std::move(bytes)});
    }
}

std::string ModuleSimulator::AnswerApplication(int index, const std::string& t)
{
    std::lock_guard lock(mutex_);
    auto hexBytes = [this](Memory m, int address) {
        std::string s;
        for (int i = 0; i < 16; ++i)
            s += OctetVersHex(Mem(m)[static_cast<std::size_t>(address + i) & 0xFFFF]);
        return s;
    };
    if (t == "X")
        return "X";
    if (t == "Y")
        return "YO";
    if (t == "I")
        return "IO" + presence_;
    if (t == "@")
        return manual_ ? "@O" : "@N";
    if (t == "@O") {
        if (refusesManual_)
            return manual_ ? "@O" : "@N";
        manual_ = true;
        return "@O";
    }
    if (t == "@N") {
        manual_ = false;
        return "@N";
    }
    if (t == "V")
        return "VO" + std::string("SIMULATEUR QTR2009 V1.00").substr(0, 24);
    if (t.size() == 5 && t[0] == 'E') {
        unsigned char id = 0, page = 0;
        if (!HexVersOctet(t.substr(1, 2), &id) || !HexVersOctet(t.substr(3, 2), &page))
            return "EN" + t.substr(1, 4) + std::string(32, '0');
        const bool present = id < 9 && presence_[id] == 'O';
        auto it = pages_.find({id, page});
        const std::string data = it != pages_.end() ? it->second : std::string(32, '0');
        return (present ? "EO" : "EN") + t.substr(1, 4) + data;
    }
    if (t.size() == 5 && (t[0] == 'R' || t[0] == 'S')) {
        unsigned char id = 0, out = 0;
        const bool ok = HexVersOctet(t.substr(1, 2), &id) && HexVersOctet(t.substr(3, 2), &out)
                        && id < 9 && presence_[id] == 'O' && out < 42;
        // A forced output reports itself on: the output bits of its status byte say "on, no
        // fault" (0x20 alone) and a stopped one clears them, as a power module of the current
        // firmware does. A keypad's forced lamp reports itself lit, a stopped one off. Bit
        // 0x04 is the input's or the key's state, which a force leaves be.
        auto force = [&](unsigned char bits, unsigned char marche) {
            std::string& page = pages_[{id, out / 16}];
            if (page.size() != 32)
                page = std::string(32, '0');
            unsigned char b = 0;
            HexVersOctet(page.substr(2 * (out % 16), 2), &b);
            b = static_cast<unsigned char>((b & ~bits) | (t[0] == 'S' ? marche : 0));
            page.replace(2 * (out % 16), 2, OctetVersHex(b));
        };
        if (ok && id <= 4 && out < 32)
            force(kBitsSortie, kSortieMarche);
        else if (ok && (id == 5 || id == 6))
            force(kBitsVoyant, kVoyantAllume);
        return std::string(1, t[0]) + (ok ? "O" : "N") + t.substr(1, 4);
    }
    if (t.size() == 40 && t.compare(0, 2, "CW") == 0) {
        int address = 0;
        std::vector<std::uint8_t> bytes;
        if (!HexVersMot(t.substr(2, 4), &address) || t.substr(6, 2) != "10"
            || !ParseHexBytes(t.substr(8), &bytes))
            return "CNW";
        for (int i = 0; i < 16; ++i)
            config_[(address + i) & 0xFFFF] = bytes[i];
        return "COW";
    }
    if (t.size() == 8 && t.compare(0, 2, "CR") == 0) {
        int address = 0;
        if (!HexVersMot(t.substr(2, 4), &address) || t.substr(6, 2) != "10")
            return "CNR" + std::string(32, '0');
        return "COR" + hexBytes(Memory::Configuration, address);
    }
    if (t.size() == 7 && t[0] == 'D') {
        int address = 0;
        if (!HexVersMot(t.substr(1, 4), &address) || t.substr(5, 2) != "10")
            return {};
        return "D" + hexBytes(Memory::Panel, address);
    }
    return {};
}

std::string ModuleSimulator::AnswerLoader(int index, const std::string& r, bool* restart)
{
    static const std::string kEnd = ".\r\n";
    if (r == "U")
        return "U";
    if (r.size() < 11 || r[0] != ':')
        return {};
    std::vector<std::uint8_t> bytes;
    if (!ParseHexBytes(r.substr(1), &bytes))
        return {};
    unsigned sum = 0;
    for (std::uint8_t b : bytes)
        sum += b;
    if ((sum & 0xFF) != 0 || bytes.size() != 5u + bytes[0])
        return {};
    const int count = bytes[0];
    const int address = bytes[1] * 256 + bytes[2];
    const int type = bytes[3];
    std::lock_guard lock(mutex_);
    if (type == 0) {
        for (int i = 0; i < count; ++i)
            program_[(address + i) & 0xFFFF] = bytes[4 + i];
        return r + kEnd;
    }
    if (type == 3 && count == 2 && bytes[4] == 0x01) {
        // Erase of the region that starts at the given high byte.
        const int start = bytes[5] << 8;
        const int end = start == 0x0000 ? 0x2000 : start == 0x2000 ? 0x4000
                       : start == 0x4000 ? 0x8000 : start == 0x8000 ? 0xC000 : 0x10000;
        std::fill(program_.begin() + start, program_.begin() + end, 0xFF);
        return r + kEnd;
    }
    if (type == 5) {
        *restart = true;
        return r + "C2" + kEnd;
    }
    return r + kEnd;
}

std::string ModuleSimulator::Send(int index, const std::string& text, std::string reply, bool framed)
{
    std::lock_guard lock(mutex_);
    const FaultRule* rule = nullptr;
    for (FaultRule& f : faults_) {
        if (f.count == 0 || (f.port >= 0 && f.port != index) || text.rfind(f.prefix, 0) != 0)
            continue;
        if (f.count > 0)
            --f.count;
        rule = &f;
        break;
    }
    std::int64_t due = NowMs();
    std::string bytes = framed ? std::string(1, ACK) + Frame(reply) : reply;
    std::string later;
    int gap = 0;
    if (rule) {
        switch (rule->fault) {
        case Fault::Silence:
            return {};
        case Fault::Refusal: {
            const std::size_t o = reply.find('O');
            if (!framed || o == std::string::npos || o > 1)
                return {};
            reply[o] = 'N';
            bytes = std::string(1, ACK) + Frame(reply);
            break;
        }
        case Fault::ExtraByte:
            bytes += framed ? std::string(1, ACK) : std::string("\n");
            break;
        case Fault::Flood:
            bytes += std::string(256, '\xFF');
            break;
        case Fault::WrongCheck:
            if (framed) {
                char& last = bytes.back();
                last = last == '0' ? '1' : '0';
            } else if (!bytes.empty()) {
                bytes[0] = bytes[0] == '#' ? '$' : '#';
            }
            break;
        case Fault::ExtraPacket:
            if (framed)
                bytes += Frame("ZZ");
            break;
        case Fault::StrayReply:
            if (!framed)
                return {};
            reply = "@N";
            bytes = std::string(1, ACK) + Frame(reply);
            break;
        case Fault::SlowFirstByte:
            due += rule->delayMs;
            break;
        case Fault::SplitReply: {
            // A loader reply splits before its terminator, as a slow erase answers.
            std::size_t cut = bytes.size() / 2;
            if (!framed && bytes.size() > 3 && bytes.compare(bytes.size() - 3, 3, ".\r\n") == 0)
                cut = bytes.size() - 3;
            later = bytes.substr(cut);
            bytes.resize(cut);
            gap = rule->delayMs;
            break;
        }
        }
    }
    ports_[index].output.push_back({due, bytes});
    if (!later.empty())
        ports_[index].output.push_back({due + gap, later});
    return reply;
}

} // namespace qtrsim
