// Short serial waits for the tests that talk to the simulator; long enough for a loaded
// machine. The few tests that need the real values use LinkTimeouts as it comes.
#pragma once

#include "LinkTimeouts.h"

inline LinkTimeouts ShortTimeouts()
{
    LinkTimeouts t;
    t.completionWindow = 300;
    t.searchApplication = 150;
    t.switchToLoader = 150;
    t.searchLoader = 150;
    t.loaderSpeed = 200;
    t.loaderStart = 200;
    t.erase = 200;
    t.dataLine = 150;
    t.loaderStep = 150;
    t.configWrite = 200;
    t.readBack = 200;
    t.diagPacing = 20;
    t.diagReply = 150;
    t.diagSearch = 150;
    t.diagLinkLost = 400;
    t.consoleReply = 150;
    return t;
}
