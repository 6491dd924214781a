#pragma once

// A small harness for linear engine tests: fills an engine, runs it with fake callbacks that copy
// the delivered solution, and counts the calls.

#include "engines/linear/linear_engine.h"

#include <functional>
#include <vector>

struct t_test_piece {
    int length;
    int quantity = 1;
    double angle_1 = 90.0;
    double angle_2 = 90.0;
    double value = 0.0;
};

struct t_test_stock {
    int length;
    int quantity = 1;
    int priority = 0;
    double cost = 1.0;
};

struct t_linear_run_result {
    int deliveries = 0;
    int progress_calls = 0;
    int strategy_calls = 0;
    int placed_piece_count = 0;
    t_linear_engine_solution solution;
};

struct t_linear_harness {
    t_linear_engine engine;
    t_linear_run_result result;
    // Called from the progress callbacks with the number of calls so far; return true to stop.
    std::function<bool(int)> stop_after;

    void set_job(const std::vector<t_test_piece>& pieces, const std::vector<t_test_stock>& stocks);
    t_linear_run_result& run();
};
