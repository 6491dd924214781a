#include "windows/harness/own_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/syscall.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern char** environ;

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

// Starts program (arguments[0], looked up in PATH) as a child that the kernel ends with this process,
// its output into log and its environment the one given (all made before the fork). keep_open is a
// descriptor the child inherits, or -1. Returns the child, or -1 when the fork failed.
pid_t start_child(const char* const* arguments, const std::vector<char*>& environment, const fs::path& log,
                  int keep_open)
{
    const std::string log_name = log.string();
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child != 0) return child;
    // Ended with this process, which is the one thread that forks it (the main thread).
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(1);
    if (keep_open >= 0) ::fcntl(keep_open, F_SETFD, 0);
    const int output = ::open(log_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (output >= 0) {
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
    }
    ::execvpe(arguments[0], const_cast<char* const*>(arguments), environment.data());
    ::_exit(127);
}

// Ends a child that did not come up and says why: not installed (127) or what its log holds.
std::string failed_start(pid_t child, const char* program, const fs::path& log)
{
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        return std::string("cannot run ") + program + ", which windowed tests need: scripts/setup installs it";
    return std::string(program) + " did not start. What it said:\n" + file_text(log);
}

// This process's environment with the given variables set to new values.
struct t_environment {
    std::vector<std::string> entries;
    std::vector<char*> pointers;  // into entries, ending in a null pointer
};

t_environment environment_with(const std::vector<std::pair<std::string, std::string>>& changes)
{
    t_environment made;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool changed = false;
        for (const auto& [name, value] : changes) changed = changed || text.starts_with(name + "=");
        if (!changed) made.entries.push_back(text);
    }
    for (const auto& [name, value] : changes) made.entries.push_back(name + "=" + value);
    for (std::string& entry : made.entries) made.pointers.push_back(entry.data());
    made.pointers.push_back(nullptr);
    return made;
}

// The window the root window's _NET_SUPPORTING_WM_CHECK names, when that window names itself too:
// a window manager that sets it has taken over the screen (it redirects the mapping of windows).
bool window_manager_running(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto named_window = [&](Window window) -> Window {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        Window named = None;
        if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                               &data) == Success &&
            type == XA_WINDOW && format == 32 && count == 1)
            named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
        if (data != nullptr) XFree(data);
        return named;
    };
    // A window the manager destroyed in between is an X error, which must not end the process.
    const auto quiet = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window supporting = named_window(DefaultRootWindow(display));
    const bool running = supporting != None && named_window(supporting) == supporting;
    XSync(display, False);
    XSetErrorHandler(quiet);
    return running;
}

// Waits, with no set time, until the window manager child has taken over the display: the root
// window's properties are watched and the child's end is seen at once through a descriptor of it.
std::string wait_for_window_manager(pid_t child, const fs::path& log)
{
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (display == nullptr) return "cannot open the test's X display to wait for its window manager";
    XSelectInput(display.get(), DefaultRootWindow(display.get()), PropertyChangeMask);
    const int child_end = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    const t_clock::time_point give_up = t_clock::now() + k_start_time;
    std::string failure;
    for (;;) {
        while (XPending(display.get()) > 0) {
            XEvent ignored;
            XNextEvent(display.get(), &ignored);
        }
        if (window_manager_running(display.get())) break;
        const t_clock::time_point now = t_clock::now();
        if (now >= give_up) {
            failure = "the window manager (openbox) did not take over the display in time. What it said:\n" +
                      file_text(log);
            break;
        }
        pollfd entries[2] = {{ConnectionNumber(display.get()), POLLIN, 0}, {child_end, POLLIN, 0}};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(give_up - now).count();
        if (::poll(entries, child_end >= 0 ? 2 : 1, static_cast<int>(left) + 1) < 0 && errno != EINTR) {
            failure = "cannot wait for the window manager";
            break;
        }
        if (child_end >= 0 && (entries[1].revents & POLLIN) != 0) {
            failure = failed_start(child, "openbox", log);
            break;
        }
    }
    if (child_end >= 0) ::close(child_end);
    return failure;
}

// Starts Xvfb and returns its display number, or "" with failure set.
std::string start_x_server(const fs::path& log_folder, std::string& failure)
{
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
        failure = "cannot make a pipe for the X server";
        return {};
    }
    const std::string write_end = std::to_string(pipe_ends[1]);
    const char* const arguments[] = {"Xvfb",   "-displayfd", write_end.c_str(), "-screen", "0",
                                     "1600x1000x24", "-nolisten", "tcp",           nullptr};
    const fs::path log = log_folder / "xvfb.log";
    const t_environment environment = environment_with({});
    const pid_t child = start_child(arguments, environment.pointers, log, pipe_ends[1]);
    ::close(pipe_ends[1]);
    if (child < 0) {
        ::close(pipe_ends[0]);
        failure = "cannot start the X server (Xvfb): fork failed";
        return {};
    }
    const std::string number = read_display_number(pipe_ends[0]);
    ::close(pipe_ends[0]);
    if (number.empty()) failure = failed_start(child, "the X server (Xvfb)", log);
    return number;
}

// Starts openbox on the display in a home of its own (so that no one's own settings of it are read:
// it takes the system's, as a new user does) and waits until it manages windows.
std::string start_window_manager(const fs::path& log_folder)
{
    const fs::path home = log_folder / "window-manager";
    std::error_code ignored;
    fs::create_directories(home, ignored);
    const t_environment environment = environment_with({{"HOME", home.string()},
                                                  {"XDG_CONFIG_HOME", (home / "config").string()},
                                                  {"XDG_CACHE_HOME", (home / "cache").string()},
                                                  {"XDG_DATA_HOME", (home / "data").string()}});
    const char* const arguments[] = {"openbox", "--sm-disable", nullptr};
    const fs::path log = log_folder / "openbox.log";
    const pid_t child = start_child(arguments, environment.pointers, log, -1);
    if (child < 0) return "cannot start the window manager (openbox): fork failed";
    return wait_for_window_manager(child, log);
}

}  // namespace

std::string use_own_display(const fs::path& log_folder)
{
    if (const char* chosen = std::getenv("TAVLO_TEST_DISPLAY"); chosen != nullptr && *chosen != '\0') {
        ::setenv("DISPLAY", chosen, 1);
        return {};
    }
    std::string failure;
    const std::string number = start_x_server(log_folder, failure);
    if (number.empty()) return failure;
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    if (const char* bare = std::getenv("TAVLO_TEST_BARE_DISPLAY"); bare != nullptr && *bare != '\0') return {};
    return start_window_manager(log_folder);
}
