#include "windows/harness/own_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

using t_clock = std::chrono::steady_clock;

// Long enough that only a server that hangs takes it, however busy the machine.
constexpr auto k_start_time = std::chrono::seconds(60);

// The display number the server writes, with a line break, once it takes connections; "" when it
// ended first or wrote nothing in time.
std::string read_display_number(int fd)
{
    std::string number;
    const t_clock::time_point give_up = t_clock::now() + k_start_time;
    for (t_clock::time_point now = t_clock::now(); now < give_up; now = t_clock::now()) {
        pollfd entry{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(give_up - now).count();
        const int ready = ::poll(&entry, 1, static_cast<int>(left) + 1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char c = 0;
        const ssize_t got = ::read(fd, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (c == '\n') return number;
        number += c;
    }
    return {};
}

std::string file_text(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace

std::string use_own_display(const fs::path& log_folder)
{
    if (const char* chosen = std::getenv("TAVLO_TEST_DISPLAY"); chosen != nullptr && *chosen != '\0') {
        ::setenv("DISPLAY", chosen, 1);
        return {};
    }
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return "cannot make a pipe for the X server";
    // Everything the child needs is made before the fork.
    const std::string write_end = std::to_string(pipe_ends[1]);
    const std::string log = (log_folder / "xvfb.log").string();
    const char* const arguments[] = {"Xvfb",   "-displayfd", write_end.c_str(), "-screen", "0",
                                     "1600x1000x24", "-nolisten", "tcp",           nullptr};
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        // Ended with this process, which is the one thread that forks it (the main thread).
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);
        ::fcntl(pipe_ends[1], F_SETFD, 0);
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (output >= 0) {
            ::dup2(output, STDOUT_FILENO);
            ::dup2(output, STDERR_FILENO);
        }
        ::execvp(arguments[0], const_cast<char* const*>(arguments));
        ::_exit(127);
    }
    ::close(pipe_ends[1]);
    if (child < 0) {
        ::close(pipe_ends[0]);
        return "cannot start the X server (Xvfb): fork failed";
    }
    const std::string number = read_display_number(pipe_ends[0]);
    ::close(pipe_ends[0]);
    if (number.empty()) {
        ::kill(child, SIGTERM);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
            return "cannot run Xvfb, the X server of windowed tests: scripts/setup installs it";
        return "the X server (Xvfb) did not start. What it said:\n" + file_text(log);
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    return {};
}
