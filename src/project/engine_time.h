#pragma once

// Seconds the engines spend in the runs of the calling thread, for the benchmarks that weigh the
// drivers' own work (scaling, feeding, conversion, statistics) against the engines'. A driver counts
// its engine's run; the solution function inside it takes its own time back off.

#include <chrono>

struct t_engine_time {
    double seconds = 0.0;
};

inline t_engine_time& engine_time()
{
    thread_local t_engine_time time;
    return time;
}

// Adds its lifetime to the engine time (or, with sign -1, takes it off).
class t_engine_time_scope {
public:
    explicit t_engine_time_scope(double sign = 1.0) : sign_(sign), start_(std::chrono::steady_clock::now()) {}
    ~t_engine_time_scope()
    {
        engine_time().seconds +=
            sign_ * std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    t_engine_time_scope(const t_engine_time_scope&) = delete;
    t_engine_time_scope& operator=(const t_engine_time_scope&) = delete;

private:
    double sign_;
    std::chrono::steady_clock::time_point start_;
};
