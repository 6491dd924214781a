#include "engines/sheet/strip_strategy.h"

#include <algorithm>
#include <vector>

#include "engines/sheet/block_strategy.h"
#include "engines/sheet/cut_order.h"
#include "engines/sheet/hoare_sort.h"
#include "engines/sheet/sheet_solver.h"
#include "engines/sheet/skyline_strategy.h"
#include "engines/sheet/strip_layout_search.h"

namespace {

void sort_cuts_by_level(t_sheet_layout_state& layout)
{
    std::vector<t_sheet_engine_cut>& cuts = layout.cuts;
    hoare_sort(
        0, layout.cut_count - 1, [&](int i) { return cuts[i]; },
        [](const t_sheet_engine_cut& a, const t_sheet_engine_cut& b) { return compare_cuts_by_level(a, b) < 0; },
        [&](int i, int j) { std::swap(cuts[i], cuts[j]); });
}

}  // namespace

void run_strip_strategy(t_sheet_solver& solver, int variant, t_divisor_pair_table& divisors,
                        const t_engine_callback& progress, const t_engine_callback& solution, t_random_state& random)
{
    solver.idle = false;
    t_sheet_engine_sheet& sheet = solver.sheet;
    t_sheet_layout_state& layout = solver.layout;
    const int L = sheet.length;
    const int W = sheet.width;
    solver.start_layout();

    t_sheet_free_area whole;
    whole.x2 = whole.area_width = L;
    whole.y2 = whole.area_height = W;
    whole.sides = sheet.trims;
    std::vector<t_solver_part> list;
    int estimate = 0;
    count_fitting_parts(solver.candidates, solver.candidate_count, whole, list, estimate, sheet, solver.parameters);
    // A stop asked for meanwhile leaves the sheet empty.
    if (solver.poll(progress)) list.clear();
    const int n = static_cast<int>(list.size());

    if (n <= 0) {
        whole.sides = t_four_trims{};
        layout.free_areas.assign(1, whole);
        layout.free_area_count = 1;
    } else {
        // The search keeps trims clear only at the far edges; a one-sided near trim is searched there.
        const t_four_trims real_trims = sheet.trims;
        const bool move_top = sheet.trims.top > 0 && sheet.trims.bottom == 0;
        const bool move_left = sheet.trims.left > 0 && sheet.trims.right == 0;
        if (move_top) std::swap(sheet.trims.top, sheet.trims.bottom);
        if (move_left) std::swap(sheet.trims.left, sheet.trims.right);

        // The search sizes its layout's arrays; its marks cover every listed part.
        t_sheet_layout_state found;
        found.length = L;
        found.width = W;
        found.copy_of.assign(n, -1);
        {
            // Its population goes as soon as it has found the layout.
            t_strip_layout_search search;
            search.parameters = solver.parameters;
            search.rounds_limit = solver.stall_limit;
            search.counts = solver.counts;
            search.mutation_rate = solver.ratio;
            search.control = solver.control;
            search.run(found, list, sheet, variant, estimate, divisors, progress, random);
        }

        // The search's layout names list positions; the solver's marks go by solver index.
        const std::vector<int> placed = found.copy_of;
        found.copy_of.clear();
        layout.assign(found);
        std::fill(layout.copy_of.begin(), layout.copy_of.end(), -1);
        mark_placed_parts(layout.copy_of, list, placed);
        sheet.trims = real_trims;
        if (move_top) mirror_layout_y(layout, W);
        if (move_left) mirror_layout_x(layout, L);
    }

    layout.compact_free_areas();
    remove_contained_cuts(layout);
    if (solver.parameters.cut_all_strips_first != 0)
        sort_cuts_by_level(layout);
    else
        layout.order_cuts(L, W);
    solver.repeat_layout();
    solver.idle = true;
    solution.call();
    layout.destroy();
}
