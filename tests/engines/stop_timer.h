#pragma once

// A stop asked for from another thread a set time after the start, as the progress dialog's Stop
// asks for it, and how long the run then took to return.
//
// On a loaded machine the run's thread may stand ready for a processor for much of that time, which
// says nothing of the engine: the time on the processor leaves out what the scheduler counts as the
// thread's wait in its run queue (/proc/thread-self/schedstat, second field).

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

// Under ThreadSanitizer the engines run ten times slower or more: the stop comes later and may
// take longer in proportion. Every other build keeps the user's figures.
#if defined(__SANITIZE_THREAD__)
inline constexpr int k_stop_slowdown = 10;
#else
inline constexpr int k_stop_slowdown = 1;
#endif
// The half second a user waits for a stop, in this build.
inline constexpr double k_stop_answer_seconds = 0.5 * k_stop_slowdown;

class t_stop_timer {
public:
    // Made on the thread that then runs the job; the stop comes `after` times the build's slowdown.
    explicit t_stop_timer(std::chrono::milliseconds after)
        : run_thread_stats_("/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/schedstat"),
          thread_([this, after] {
              std::this_thread::sleep_for(after * k_stop_slowdown);
              raised_at_ = std::chrono::steady_clock::now();
              waited_at_stop_ = queue_wait_ns(run_thread_stats_);
              raised_.store(true);
          })
    {
    }
    ~t_stop_timer() { thread_.join(); }
    t_stop_timer(const t_stop_timer&) = delete;
    t_stop_timer& operator=(const t_stop_timer&) = delete;

    // The stop has been asked for: what the caller's progress function reads.
    bool raised() const { return raised_.load(); }

    // Seconds from the stop to now, once the run has returned; negative when the run returned
    // before the stop came.
    double seconds_since_stop() const
    {
        if (!raised()) return -1.0;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - raised_at_).count();
    }

    // The same, less the time the run's thread waited for a processor since the stop; called on the
    // run's thread. Without the scheduler's figures, the whole time. A wait is booked when it ends,
    // so one under way at the stop may count whole: the result is not below 0.
    double seconds_on_processor_since_stop() const
    {
        const std::int64_t now = queue_wait_ns(run_thread_stats_);
        const double wall = seconds_since_stop();
        if (wall < 0.0 || now < 0 || waited_at_stop_ < 0 || now < waited_at_stop_) return wall;
        return std::max(0.0, wall - static_cast<double>(now - waited_at_stop_) * 1e-9);
    }

private:
    static std::int64_t queue_wait_ns(const std::string& path)
    {
        std::ifstream in(path);
        std::int64_t on_cpu = 0;
        std::int64_t waited = 0;
        if (!(in >> on_cpu >> waited)) return -1;
        return waited;
    }

    std::string run_thread_stats_;
    std::atomic<bool> raised_{false};
    std::int64_t waited_at_stop_ = -1;
    std::chrono::steady_clock::time_point raised_at_;
    std::thread thread_;
};
