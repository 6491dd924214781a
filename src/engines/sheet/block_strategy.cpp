// Strategy 0, "From edge to edge": fills the solver's sheet with one guillotine layout of blocks of
// identical parts found by the block layout search, with the trims arranged so that the search only
// keeps them clear at the far edges; the layout is turned back, its cuts cleaned and ordered, and its
// repeats on identical sheets counted before the driver receives it.

#include <algorithm>
#include <vector>

#include "engines/sheet/block_strategy.h"
#include "engines/sheet/sheet_solver.h"


void mirror_layout_y(t_sheet_layout_state& layout, int W)
{
    for (int i = 0; i < layout.free_area_count; ++i) {
        t_sheet_free_area& f = layout.free_areas[i];
        const int y1 = W - f.y2;
        f.y2 = W - f.y1;
        f.y1 = y1;
        std::swap(f.sides.top, f.sides.bottom);
    }
    for (int i = 0; i < layout.piece_count; ++i) {
        t_sheet_engine_piece& p = layout.pieces[i];
        const int y1 = W - p.y2;
        p.y2 = W - p.y1;
        p.y1 = y1;
    }
    for (int i = 0; i < layout.cut_count; ++i) {
        t_sheet_engine_cut& c = layout.cuts[i];
        const bool along_x = c.y1 == c.y2;
        const int y1 = W - c.y2;
        c.y2 = W - c.y1;
        c.y1 = y1;
        // A cut is stored by its near edge, which the mirror turns into its far edge.
        if (along_x) {
            c.y1 -= c.thickness;
            c.y2 -= c.thickness;
        }
    }
}

void mirror_layout_x(t_sheet_layout_state& layout, int L)
{
    for (int i = 0; i < layout.free_area_count; ++i) {
        t_sheet_free_area& f = layout.free_areas[i];
        const int x1 = L - f.x2;
        f.x2 = L - f.x1;
        f.x1 = x1;
        std::swap(f.sides.left, f.sides.right);
    }
    for (int i = 0; i < layout.piece_count; ++i) {
        t_sheet_engine_piece& p = layout.pieces[i];
        const int x1 = L - p.x2;
        p.x2 = L - p.x1;
        p.x1 = x1;
    }
    for (int i = 0; i < layout.cut_count; ++i) {
        t_sheet_engine_cut& c = layout.cuts[i];
        const bool along_y = c.y1 != c.y2;
        const int x1 = L - c.x2;
        c.x2 = L - c.x1;
        c.x1 = x1;
        if (along_y) {
            c.x1 -= c.thickness;
            c.x2 -= c.thickness;
        }
    }
}

void remove_contained_cuts(t_sheet_layout_state& layout)
{
    const int n = layout.cut_count;
    std::vector<char> removed(n, 0);
    for (int i = 0; i < n; ++i) {
        const t_sheet_engine_cut& a = layout.cuts[i];
        for (int k = 0; k < n; ++k) {
            if (k == i || removed[k]) continue;
            const t_sheet_engine_cut& b = layout.cuts[k];
            bool inside = false;
            bool equal = false;
            if (a.y1 == a.y2 && b.y1 == b.y2 && a.y1 == b.y1) {
                inside = a.x1 <= b.x1 && b.x1 <= a.x2 && a.x1 <= b.x2 && b.x2 <= a.x2;
                equal = a.x1 == b.x1 && a.x2 == b.x2;
            } else if (a.x1 == a.x2 && b.x1 == b.x2 && a.x1 == b.x1) {
                inside = a.y1 <= b.y1 && b.y1 <= a.y2 && a.y1 <= b.y2 && b.y2 <= a.y2;
                equal = a.y1 == b.y1 && a.y2 == b.y2;
            }
            if (!inside) continue;
            if (equal && removed[i]) continue;
            removed[k] = 1;
        }
    }
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (removed[i]) continue;
        if (kept != i) layout.cuts[kept] = layout.cuts[i];
        ++kept;
    }
    layout.cut_count = kept;
}

void t_sheet_solver::run_block_strategy(int pass_type, t_divisor_pair_table& divisors,
                                        const t_engine_callback& progress_callback,
                                        const t_engine_callback& solution_callback, t_random_state& random)
{
    idle = false;
    busy = 1;
    const int L = sheet.length;
    const int W = sheet.width;

    layout.destroy();
    layout.capacity = candidate_count;
    layout.length = L;
    layout.width = W;
    layout.allocate();
    layout.used_area = 0.0;
    layout.rank_1 = layout.rank_2 = layout.rank_3 = 0.0;
    layout.free_area = 0.0;
    layout.extent_x = layout.extent_y = 0;

    t_sheet_engine_sheet local = sheet;
    t_sheet_free_area whole;
    whole.x2 = L;
    whole.y2 = W;
    whole.area_width = L;
    whole.area_height = W;
    whole.sides = sheet.trims;
    std::vector<t_solver_part> list;
    int estimate = 0;
    count_fitting_parts(candidates, candidate_count, whole, list, estimate, local, parameters);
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

        t_sheet_layout_state found;
        found.capacity = n;
        found.length = L;
        found.width = W;
        found.allocate();
        block_search.parameters = parameters;
        block_search.rounds_limit = stall_limit;
        block_search.mutation_rate = ratio;
        const t_engine_callback progress_copy = progress_callback;
        block_search.run(found, list, local, pass_type, estimate, divisors, progress_copy, random);

        // The search's layout names list positions; the solver's marks are by solver index.
        const std::vector<int> placed = found.copy_of;
        layout.assign(found);
        std::fill(layout.copy_of.begin(), layout.copy_of.end(), -1);
        for (int k = 0; k < n; ++k) {
            const int solver_index = list[k].index;
            if (placed[k] == 0 && solver_index >= 0 && solver_index < static_cast<int>(layout.copy_of.size()))
                layout.copy_of[solver_index] = 0;
        }
        found.destroy();

        if (move_top) mirror_layout_y(layout, W);
        if (move_left) mirror_layout_x(layout, L);
        local.trims = real_trims;
    }

    layout.compact_free_areas();
    remove_contained_cuts(layout);
    layout.order_cuts(L, W);
    repeat_layout();

    idle = true;
    solution_callback.call();

    layout.destroy();
    busy = 0;
}
