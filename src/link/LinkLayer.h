// Serial transport and the workers that talk to a connected system. No widgets here.
#pragma once

#include "Hwi_comrs232.h"
#include "LinkTimeouts.h"
#include "PacketCutter.h"
#include "Pl_analyseframe.h"
#include "SerialPort.h"
