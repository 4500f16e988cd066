// Plain C++ stand-ins for the original platform that the model layer may use.
#pragma once
