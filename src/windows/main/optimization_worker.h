#pragma once

// The run that Start hands to a thread of its own, and how that thread is started. The program runs
// the project's three phases on a std::thread; windowed tests put fake phases in their place, or a
// thread start that fails.

#include "project/run_phases.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>

struct t_optimization_worker_setup {
    t_run_phases phases;
    // Starts the thread with the body; throws std::system_error when no thread can be started, as
    // std::thread does.
    std::function<std::thread(std::function<void()> body)> start_thread;
};

// The setup the next Start uses; reset_optimization_worker_setup brings the program's own back.
t_optimization_worker_setup& optimization_worker_setup();
void reset_optimization_worker_setup();

// The body of the run's thread: runs g_project through the phases, then sets g_optimisation_done;
// stop_asked, raised when the progress box has ended, stops the run. A run that throws leaves the
// project stopped and its reason in failure (empty otherwise).
void optimisation_worker(const t_run_phases& phases, std::atomic<bool>& stop_asked, std::string& failure);
