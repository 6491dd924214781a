#pragma once

// What a run shares with its caller and its worker threads: whether the engine is idle, whether a
// stop was asked for, and a counter of work done. Only the run's own thread calls the caller's
// functions (progress, poll, solution); worker threads raise the counter and read the stop flag,
// nothing more, so a progress function never runs on two threads at once.

#include "engines/engine_callback.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

class t_run_control {
public:
    // No run is active: the setters may write, the results may be read.
    bool is_idle() const { return idle_.load(); }
    // From any thread, also from a progress function: the run ends at its next check and delivers
    // what it has found.
    void request_stop() { stop_.store(true); }
    bool stop_requested() const { return stop_.load(); }

    // The run's own thread, as the run begins: stop down, counter at 0, this thread the run's.
    void start()
    {
        stop_.store(false);
        progress_.store(0);
        run_thread_ = std::this_thread::get_id();
        last_progress_ = std::chrono::steady_clock::now();
        idle_.store(false);
    }

    // The run's own thread, at every turn of a loop that may run long: hands the caller's progress
    // function its turn once a poll interval has passed since it last had one (it asks for the stop
    // there), and gives whether the run should stop. The clock costs tens of nanoseconds; a loop
    // whose turns are shorter polls every so many turns.
    bool poll(const t_engine_callback& progress)
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_progress_ >= poll_interval_) {
            last_progress_ = now;
            progress.call();
        }
        return stop_requested();
    }

    // Stop answers within a few of these, far within the half second a user waits for it.
    static constexpr std::chrono::milliseconds k_poll_interval{20};
    // Before a run: the time between two turns of the progress function. Zero gives it every poll,
    // so that what a caller counts is the polls the run makes, however long they take.
    void set_poll_interval(std::chrono::steady_clock::duration interval) { poll_interval_ = interval; }
    // The run's own thread, once nothing of the run is left but handing over its result.
    void finish() { idle_.store(true); }
    bool on_run_thread() const { return std::this_thread::get_id() == run_thread_; }

    // From any thread: one more step of work done.
    void count_progress() { progress_.fetch_add(1, std::memory_order_relaxed); }
    std::uint64_t progress_count() const { return progress_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> idle_{true};
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> progress_{0};
    // Written by start before any worker of the run exists, read by the run's threads only.
    std::thread::id run_thread_;
    std::chrono::steady_clock::duration poll_interval_ = k_poll_interval;
    // The run's own thread only.
    std::chrono::steady_clock::time_point last_progress_;
};
