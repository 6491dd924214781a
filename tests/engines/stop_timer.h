#pragma once

// A stop asked for from another thread a set time after the start, as the progress dialog's Stop
// asks for it, and how long the run then took to return.

#include <atomic>
#include <chrono>
#include <thread>

class t_stop_timer {
public:
    explicit t_stop_timer(std::chrono::milliseconds after)
        : thread_([this, after] {
              std::this_thread::sleep_for(after);
              raised_at_ = std::chrono::steady_clock::now();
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

private:
    std::atomic<bool> raised_{false};
    std::chrono::steady_clock::time_point raised_at_;
    std::thread thread_;
};
