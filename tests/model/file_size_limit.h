#pragma once

// A child process whose files may not grow past a limit, for tests of a save that fails midway.

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs body in a child process whose files may not grow past limit bytes (the signal ignored, so a
// write past it fails with EFBIG) and gives what body returned, as the child's exit status; -1 when
// the child could not be started or did not end normally.
inline int exit_status_with_file_size_limit(rlim_t limit, const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit file_size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &file_size);
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
