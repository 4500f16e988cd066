// Runs a save in a child process whose files may not grow past a few bytes, so the save
// fails on writing whatever rights the test runs with (root ignores folder permissions).
#pragma once

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Answers what `save` answered in the limited child; false if the child died.
inline bool SaveWithFileSizeLimit(const std::function<bool()>& save, rlim_t limit = 16)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit rl {limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &rl);
        ::_exit(save() ? 1 : 0);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return false;
    return WEXITSTATUS(status) == 1;
}
