#include "SafeFile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

TempBeside::TempBeside(const std::string& target) : target_(target)
{
    const auto slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty())
        return;
    std::string templ = (slash == std::string::npos ? folder + "/" : folder) + "." + base + ".XXXXXX";
    const int fd = ::mkstemp(templ.data());
    if (fd < 0)
        return;
    struct stat st {};
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    (void)::fchmod(fd, mode);
    ::close(fd);
    path_ = templ;
}

TempBeside::~TempBeside()
{
    if (!path_.empty())
        std::remove(path_.c_str());
}

bool TempBeside::Commit()
{
    if (path_.empty())
        return false;
    const int fd = ::open(path_.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || std::rename(path_.c_str(), target_.c_str()) != 0)
        return false;
    path_.clear();
    return true;
}

bool WriteAtomically(const std::string& path, std::string_view bytes)
{
    TempBeside temp(path);
    if (temp.Path().empty())
        return false;
    const int fd = ::open(temp.Path().c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    return written && closed && temp.Commit();
}

} // namespace SafeFile
