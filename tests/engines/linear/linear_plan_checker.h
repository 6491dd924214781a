#pragma once

// Checks a delivered linear plan against its job: every piece at most once, maps and bars agree,
// pieces and kerfs fit each bar on both edges of the profile, and the totals add up. An engine is
// trusted because random jobs cannot break this, not because examples pass.

#include "engines/linear/linear_engine.h"

#include <string>
#include <vector>

struct t_linear_plan_job {
    const std::vector<t_linear_engine_piece>* pieces = nullptr;
    const std::vector<t_linear_engine_stock>* stocks = nullptr;
    int kerf = 0;
    int profile_height = 0;
    int max_pieces_per_bar = 0;
};

// Problems found; empty when the plan is sound.
std::vector<std::string> check_linear_plan(const t_linear_plan_job& job, const t_linear_engine_solution& solution,
                                           int placed_piece_count);
