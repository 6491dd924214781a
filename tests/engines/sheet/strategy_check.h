#pragma once

// The layout checker as it applies to each strategy. Strategy 1 follows the contour of the pieces: its
// layouts carry no cuts and need not split by guillotine cuts, so that one check is left out for it
// and a cut in its layouts is a fault instead.

#include <string>

#include "layout_checker.h"
#include "sheet_job.h"

inline t_layout_check_result check_strategy_solution(int strategy, const t_layout_check_input& input,
                                                     const t_sheet_outcome& out)
{
    t_layout_check_result result =
        check_sheet_solution(input, out.layouts, out.part_sheet, out.sheet_layout, out.placed);
    if (strategy == 1) {
        std::erase_if(result.faults, [](const std::string& fault) {
            return fault.find("not separable by guillotine cuts") != std::string::npos;
        });
        for (const t_editor_layout_state& layout : out.layouts)
            if (layout.cut_count != 0) result.faults.push_back("a contour layout with cuts");
    }
    return result;
}
