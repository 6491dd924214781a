#pragma once

// What the windowed benchmark drivers share: a clock in ms, the median of the runs, a pump of the
// toolkit's pending events, the process's peak memory, and the exit on a failed check. Header only, as only the drivers that
// link the windowed application include it.

#include <wx/app.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using t_clock = std::chrono::steady_clock;

inline double ms_since(t_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(t_clock::now() - start).count();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The process's peak resident memory in MB, from /proc/self/status.
inline double peak_megabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

inline void pump()
{
    for (int i = 0; i < 3; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
}

// Prints "driver: what" and exits with 1.
[[noreturn]] inline void fail_bench(const char* driver, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", driver, what);
    std::exit(1);
}
