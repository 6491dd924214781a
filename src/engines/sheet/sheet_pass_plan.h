#pragma once

// How much a sheet run searches. Its size c is the number of parts the largest sheet may hold
// times the number of sheet sizes; from it and the optimization level come the repeats of each
// first-phase variant, the stall limit of every search, and the level and pass count of the second
// phase (no second phase when its level is 5 or less). Large jobs search less per pass.

struct t_sheet_pass_plan {
    int repeats = 1;
    int stall_limit = 5;
    int level = 0;   // of the second phase
    int passes = 0;  // of the second phase
};

t_sheet_pass_plan sheet_pass_plan(int c, int level, int part_count);
