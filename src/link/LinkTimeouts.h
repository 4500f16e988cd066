// Every wait of the serial transfers, in milliseconds, in one place. The program uses the
// defaults; tests shorten them (ScopedLinkTimeouts) so that failures are reached quickly.
#pragma once

struct LinkTimeouts {
    int completionWindow = 2048;  // from the first reply byte to the whole reply
    int searchApplication = 255;  // framed "X" while looking for a module
    int switchToLoader = 600;     // framed "Y"
    int searchLoader = 500;       // "U" while looking for a boot loader
    int loaderSpeed = 4095;       // "U" once the loader is found
    int loaderStart = 4095;       // loader start record
    int erase = 7000;             // erase record, and the wait for its late terminator
    int dataLine = 20;            // one data record
    int loaderStep = 100;         // end of data, verification and restart records
    int configWrite = 5376;       // framed "CW"
    int readBack = 5000;          // framed "CR" and "D"
    int diagPacing = 200;         // diagnostic: one request per tick, and the wait for a tick
    int diagReply = 500;          // diagnostic: a request's reply
    int diagSearch = 500;         // diagnostic: "X" on each searched port
    int diagSearchPass = 200;     // diagnostic: the shortest pass over the ports
    int diagLinkLost = 2000;      // diagnostic: the link counts as lost after this silence
    int consoleReply = 800;       // serial console: the reply delay it starts with
};

// The time-outs in force. Set them before a transfer starts; workers read them as they go.
LinkTimeouts& Delais();

class ScopedLinkTimeouts {
public:
    explicit ScopedLinkTimeouts(const LinkTimeouts& t) : previous_(Delais()) { Delais() = t; }
    ~ScopedLinkTimeouts() { Delais() = previous_; }
    ScopedLinkTimeouts(const ScopedLinkTimeouts&) = delete;
    ScopedLinkTimeouts& operator=(const ScopedLinkTimeouts&) = delete;

private:
    LinkTimeouts previous_;
};
