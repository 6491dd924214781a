#include "engines/sheet/block_strategy.h"

#include <algorithm>
#include <vector>

#include "engines/sheet/cut_order.h"
#include "engines/sheet/sheet_solver.h"
#include "engines/sheet/skyline_strategy.h"


namespace {

// The fields of one axis: y with the top and bottom sides, or x with the left and right sides.
struct t_mirror_axis {
    int t_sheet_free_area::*area_lo;
    int t_sheet_free_area::*area_hi;
    int t_four_trims::*near_side;
    int t_four_trims::*far_side;
    int t_sheet_engine_piece::*piece_lo;
    int t_sheet_engine_piece::*piece_hi;
    int t_sheet_engine_cut::*cut_lo;
    int t_sheet_engine_cut::*cut_hi;
};

void mirror_layout(t_sheet_layout_state& layout, int size, const t_mirror_axis& axis)
{
    auto flip = [size](auto& record, auto lo, auto hi) {
        const int new_lo = size - record.*hi;
        record.*hi = size - record.*lo;
        record.*lo = new_lo;
    };
    for (int i = 0; i < layout.free_area_count; ++i) {
        t_sheet_free_area& f = layout.free_areas[i];
        flip(f, axis.area_lo, axis.area_hi);
        std::swap(f.sides.*axis.near_side, f.sides.*axis.far_side);
    }
    for (int i = 0; i < layout.piece_count; ++i) flip(layout.pieces[i], axis.piece_lo, axis.piece_hi);
    for (int i = 0; i < layout.cut_count; ++i) {
        t_sheet_engine_cut& c = layout.cuts[i];
        const bool across = c.*axis.cut_lo == c.*axis.cut_hi;
        flip(c, axis.cut_lo, axis.cut_hi);
        // A cut is stored by its near edge, which the mirror turns into its far edge.
        if (across) {
            c.*axis.cut_lo -= c.thickness;
            c.*axis.cut_hi -= c.thickness;
        }
    }
}

}  // namespace

void mirror_layout_y(t_sheet_layout_state& layout, int W)
{
    mirror_layout(layout, W,
                  {&t_sheet_free_area::y1, &t_sheet_free_area::y2, &t_four_trims::top, &t_four_trims::bottom,
                   &t_sheet_engine_piece::y1, &t_sheet_engine_piece::y2, &t_sheet_engine_cut::y1,
                   &t_sheet_engine_cut::y2});
}

void mirror_layout_x(t_sheet_layout_state& layout, int L)
{
    mirror_layout(layout, L,
                  {&t_sheet_free_area::x1, &t_sheet_free_area::x2, &t_four_trims::left, &t_four_trims::right,
                   &t_sheet_engine_piece::x1, &t_sheet_engine_piece::x2, &t_sheet_engine_cut::x1,
                   &t_sheet_engine_cut::x2});
}

void run_block_strategy(t_sheet_solver& solver, int variant, t_divisor_pair_table& divisors,
                        const t_engine_callback& progress, const t_engine_callback& solution, t_random_state& random)
{
    t_sheet_layout_state& layout = solver.layout;
    solver.idle = false;
    solver.block_search.control = solver.control;
    const int L = solver.sheet.length;
    const int W = solver.sheet.width;

    solver.start_layout();

    t_sheet_engine_sheet local = solver.sheet;
    t_sheet_free_area whole;
    whole.x2 = L;
    whole.y2 = W;
    whole.area_width = L;
    whole.area_height = W;
    whole.sides = solver.sheet.trims;
    std::vector<t_solver_part> list;
    int estimate = 0;
    count_fitting_parts(solver.candidates, solver.candidate_count, whole, list, estimate, local, solver.parameters);
    // A stop asked for meanwhile leaves the sheet empty.
    if (solver.poll(progress)) list.clear();
    const int n = static_cast<int>(list.size());

    if (n <= 0) {
        layout.free_areas.assign(1, whole);
        layout.free_area_count = 1;
    } else {
        const t_four_trims real_trims = local.trims;
        const bool move_top = local.trims.top > 0 && local.trims.bottom == 0;
        const bool move_left = local.trims.left > 0 && local.trims.right == 0;
        if (move_top) {
            local.trims.bottom = local.trims.top;
            local.trims.top = 0;
        }
        if (move_left) {
            local.trims.right = local.trims.left;
            local.trims.left = 0;
        }

        // The search sizes its layout's arrays; its marks cover every listed part.
        t_sheet_layout_state found;
        found.length = L;
        found.width = W;
        found.copy_of.assign(n, -1);
        solver.block_search.parameters = solver.parameters;
        solver.block_search.rounds_limit = solver.stall_limit;
        solver.block_search.counts = solver.counts;
        solver.block_search.mutation_rate = solver.ratio;
        const t_engine_callback progress_copy = progress;
        solver.block_search.run(found, list, local, variant, estimate, divisors, progress_copy, random);

        // The search's layout names list positions; the solver's marks are by solver index.
        const std::vector<int> placed = found.copy_of;
        layout.assign(found);
        std::fill(layout.copy_of.begin(), layout.copy_of.end(), -1);
        mark_placed_parts(layout.copy_of, list, placed);
        found.destroy();

        if (move_top) mirror_layout_y(layout, W);
        if (move_left) mirror_layout_x(layout, L);
        local.trims = real_trims;
    }

    layout.compact_free_areas();
    remove_contained_cuts(layout);
    layout.order_cuts(L, W);
    solver.repeat_layout();

    solver.idle = true;
    solution.call();

    layout.destroy();
}
