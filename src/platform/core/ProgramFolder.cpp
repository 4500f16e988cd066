/*
 * Finds the program folder from $QTRSETUP_HOME or else from the running executable's link in
 * /proc. ProgramPath joins relative paths to it, so "datas\InOut.xml" becomes
 * "<folder>datas/InOut.xml".
 */
#include "ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string ProgramFolder()
{
    std::string folder;
    if (const char* home = std::getenv("QTRSETUP_HOME"); home != nullptr && *home != '\0') {
        folder = home;
    } else {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // If the link cannot be read, the working directory is used instead.
        folder = ec ? std::filesystem::current_path().string() : exe.parent_path().string();
    }
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string ProgramPath(const std::string& relative)
{
    std::string r = relative;
    for (char& c : r)
        if (c == '\\')
            c = '/';
    return ProgramFolder() + r;
}
