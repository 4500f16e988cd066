// Permission checks do not apply to the administrator, and the tests may run as root: the
// check under test then runs in a child process that has become an ordinary user.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace commeutilisateur {

// The user the child becomes when the tests run as root ("nobody" on Debian).
constexpr uid_t kUid = 65534;
constexpr gid_t kGid = 65534;

inline bool Administrateur() { return ::geteuid() == 0; }

// Runs `f` in a child process, as `kUid` when the tests run as root, and answers what it
// answered; false when the child could not run it.
template <class F>
bool Execute(F f)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        if (Administrateur() && (::setgroups(0, nullptr) != 0 || ::setgid(kGid) != 0 || ::setuid(kUid) != 0))
            ::_exit(3);
        ::_exit(f() ? 0 : 1);
    }
    int statut = 0;
    if (::waitpid(pid, &statut, 0) != pid)
        return false;
    return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

} // namespace commeutilisateur
