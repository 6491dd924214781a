#pragma once

// Checks a delivered linear plan against its job: every piece at most once, maps and bars agree,
// pieces and kerfs fit each bar on both edges of the profile, every remainder obeys the waste rule,
// every piece lies in an orientation its allowed turnings reach, bars come class by class in
// ascending priority and a straight piece goes to a later class only when no unused bar of an
// earlier one could take it, and the totals add up. An engine is trusted because random jobs cannot
// break this, not because examples pass.

#include "engines/linear/linear_engine.h"

#include <string>
#include <vector>

struct t_linear_plan_job {
    const std::vector<t_linear_engine_piece>* pieces = nullptr;
    const std::vector<t_linear_engine_stock>* stocks = nullptr;
    int kerf = 0;
    int profile_height = 0;
    int max_pieces_per_bar = 0;
    // A remainder r is refused when waste_less_equal_to < r < waste_greater_equal_to.
    int waste_less_equal_to = 0;
    int waste_greater_equal_to = 0;
    bool ox_rotation_allowed = true;
    bool oy_rotation_allowed = true;
    bool oz_rotation_allowed = true;
};

// The job of a run as the engine's context holds it after the caller filled it.
t_linear_plan_job plan_job_of(const t_linear_engine_context& context);

// Problems found; empty when the plan is sound.
std::vector<std::string> check_linear_plan(const t_linear_plan_job& job, const t_linear_engine_solution& solution,
                                           int placed_piece_count);
