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

// The longest file name the usual file systems take, in bytes.
constexpr size_t kNomMax = 255;
// Links followed before giving up, as the kernel does for a path.
constexpr int kSautsMax = 40;

std::string Dossier(const std::string& chemin)
{
    const auto slash = chemin.find_last_of('/');
    return slash == std::string::npos ? std::string() : chemin.substr(0, slash + 1);
}

// The file that writing to `chemin` would reach: symbolic links in the last component are
// followed (a relative link from the link's own folder). False for a loop of links or a
// place that cannot be looked at; a link to nothing designates the file it would create.
bool Destination(const std::string& chemin, std::string* reel)
{
    std::string p = chemin;
    for (int saut = 0; saut <= kSautsMax; ++saut) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            *reel = p;
            return errno == ENOENT;
        }
        if (!S_ISLNK(st.st_mode)) {
            *reel = p;
            return true;
        }
        std::string cible(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(p.c_str(), cible.data(), cible.size());
        if (n < 0 || static_cast<size_t>(n) >= cible.size())
            return false;
        cible.resize(static_cast<size_t>(n));
        if (cible.empty())
            return false;
        p = cible.front() == '/' ? cible : Dossier(p) + cible;
    }
    return false;
}

// The name's first bytes, at most `taille`, never cut inside a UTF-8 character.
std::string Debut(const std::string& nom, size_t taille)
{
    if (nom.size() <= taille)
        return nom;
    while (taille > 0 && (static_cast<unsigned char>(nom[taille]) & 0xC0) == 0x80)
        --taille;
    return nom.substr(0, taille);
}

} // namespace

TempBeside::TempBeside(const std::string& target)
{
    if (!Destination(target, &target_))
        return;
    const auto slash = target_.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string("./") : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    if (base.empty())
        return;
    struct stat st {};
    const bool existe = ::stat(target_.c_str(), &st) == 0;
    // What a direct write would refuse: a file we may not write, or something that is not
    // a file at all (a folder, a pipe, a device).
    if (existe && (!S_ISREG(st.st_mode) || ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0))
        return;
    const std::string suffixe = ".XXXXXX";
    std::string templ = folder + "." + Debut(base, kNomMax - 1 - suffixe.size()) + suffixe;
    const int fd = ::mkstemp(templ.data());
    if (fd < 0)
        return;
    mode_t mode;
    if (existe) {
        mode = st.st_mode & 07777;
        // Kept when allowed (a save by the administrator of someone else's file); an
        // ordinary user's save makes the file its own, as any editor would.
        (void)::fchown(fd, st.st_uid, st.st_gid);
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
