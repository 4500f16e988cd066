// The program folder: where the executable is, or $QTRSETUP_HOME. Documented paths such
// as "datas\InOut.xml" are resolved under it with forward slashes.
#pragma once

#include <string>

// The folder, with a trailing '/'.
std::string ProgramFolder();

// ProgramFolder() + the relative path, backslashes turned into '/'.
std::string ProgramPath(const std::string& relative);
