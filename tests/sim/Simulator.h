// Module simulator over pseudo-terminals.
#pragma once
