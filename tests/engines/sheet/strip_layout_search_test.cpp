#include "engines/sheet/strip_layout_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "solver_records.h"
#include "stopped_strategy.h"

#include "engines/sheet/sheet_solver.h"
#include "engines/sheet/strip_strategy.h"

namespace {

std::vector<t_solver_part> copies(int length, int width, int count)
{
    std::vector<t_solver_part> parts;
    for (int i = 0; i < count; ++i) parts.push_back(solver_part(length, width, i, 0));
    return parts;
}

// One staged decoding of the parts in their own order, unturned, on an untrimmed sheet.
struct t_decoded {
    t_strip_layout_candidate candidate;
    t_block_layout_arrays arrays;
};

t_decoded decode(const std::vector<t_solver_part>& parts, int L, int W, const t_sheet_engine_parameters& parameters)
{
    t_decoded d;
    const int n = static_cast<int>(parts.size());
    d.candidate.length = L;
    d.candidate.width = W;
    d.candidate.capacity = n;
    d.candidate.allocate_genome(n);
    for (int k = 0; k < n; ++k) d.candidate.order[k] = k;
    t_strip_layout_candidate::allocate_arrays(d.arrays, n);
    t_sheet_engine_sheet sheet;
    sheet.length = L;
    sheet.width = W;
    t_divisor_pair_table divisors;
    divisors.ensure(n);
    d.candidate.decode(parts, sheet, divisors, parameters, d.arrays);
    return d;
}

t_sheet_engine_parameters staged(int stages, int first)
{
    t_sheet_engine_parameters p;
    p.number_of_stages = stages;
    p.first_direction_multi_stages = first;
    return p;
}

void expect_corners(const t_decoded& d, const std::vector<std::pair<int, int>>& corners)
{
    ASSERT_EQ(d.candidate.piece_count, static_cast<int>(corners.size()));
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(d.arrays.pieces[i].x1, corners[i].first) << i;
        EXPECT_EQ(d.arrays.pieces[i].y1, corners[i].second) << i;
    }
}

bool has_cut(const t_decoded& d, t_sheet_engine_cut wanted)
{
    for (int i = 0; i < d.candidate.cut_count; ++i) {
        const t_sheet_engine_cut& c = d.arrays.cuts[i];
        if (c.x1 == wanted.x1 && c.y1 == wanted.y1 && c.x2 == wanted.x2 && c.y2 == wanted.y2 && c.level == wanted.level)
            return true;
    }
    return false;
}

}  // namespace

// One stage, first cut along x: every block is one row high; the rest of the first row (level 1)
// takes nothing and the next strip comes from the rest below (level 0). F = 2 reads as F = 0.
//   +--+--+--+-+
//   |0 |1 |2 |x|   x: level 1, unused
//   +--+--+--+-+
//   |3 |       |
TEST(StagedBlockPlacement, one_stage_lays_rows_and_leaves_the_row_rest)
{
    for (int first : {0, 2}) {
        const t_decoded d = decode(copies(30, 20, 4), 100, 100, staged(1, first));
        expect_corners(d, {{0, 0}, {30, 0}, {60, 0}, {0, 20}});
        EXPECT_TRUE(has_cut(d, {0, 20, 100, 20, 0, 0, 0, 0}));
        EXPECT_TRUE(has_cut(d, {30, 0, 30, 20, 0, 1, 0, 0}));
        bool rest_seen = false;
        for (int i = 0; i < d.candidate.free_area_count; ++i) {
            const t_sheet_free_area& f = d.arrays.free_areas[i];
            if (f.x1 == 90 && f.y1 == 0) {
                rest_seen = true;
                EXPECT_EQ(f.level, 1);
                EXPECT_EQ(f.x2, 100);
                EXPECT_EQ(f.y2, 20);
            }
        }
        EXPECT_TRUE(rest_seen);
    }
}

// Two stages, first cut along y: the split beside the first block runs along y at level 0; the rest
// of the column below it has level 1 (first cut along x) and, like every split rectangle, is at the
// strip stage.
TEST(StagedBlockPlacement, two_stages_first_along_y)
{
    const t_decoded d = decode(copies(30, 20, 4), 100, 100, staged(2, 1));
    expect_corners(d, {{0, 0}, {0, 20}, {0, 40}, {0, 60}});
    EXPECT_TRUE(has_cut(d, {30, 0, 30, 100, 0, 0, 0, 0}));
    EXPECT_TRUE(has_cut(d, {0, 80, 30, 80, 0, 1, 0, 0}));
    ASSERT_EQ(d.candidate.free_area_count, 2);
    const t_sheet_free_area& below = d.arrays.free_areas[0];
    EXPECT_EQ(below.x1, 0);
    EXPECT_EQ(below.y1, 80);
    EXPECT_EQ(below.x2, 30);
    EXPECT_EQ(below.level, 1);
    EXPECT_EQ(below.mark, 1);
    EXPECT_EQ(d.arrays.free_areas[1].x1, 30);
    EXPECT_EQ(d.arrays.free_areas[1].level, 0);
    EXPECT_EQ(d.arrays.free_areas[1].mark, 1);
}

// Same-size strips: the rest of the column below a 700 high part is a strip 300 high (first cut along
// x there); at the strip stage it takes a part 250 high only within the size tolerance, else the
// part 300 high that follows.
TEST(StagedBlockPlacement, same_size_strips_take_only_parts_of_the_strip_height)
{
    struct t_case {
        uint8_t same_size;
        int tolerance;
        bool lower_part_placed;
    };
    for (const t_case& c : {t_case{1, 0, false}, t_case{1, 50, true}, t_case{0, 0, true}}) {
        t_sheet_engine_parameters p = staged(2, 1);
        p.only_pieces_of_the_same_size_in_a_strip = c.same_size;
        p.size_tolerance = c.tolerance;
        const t_decoded d = decode(
            {solver_part(300, 700, 0, 0), solver_part(200, 250, 1, 0), solver_part(200, 300, 2, 0)}, 1000, 1000, p);
        EXPECT_EQ(d.candidate.placed[0], 0);
        EXPECT_EQ(d.candidate.placed[1] == 0, c.lower_part_placed) << c.tolerance;
        ASSERT_GE(d.candidate.piece_count, 2);
        EXPECT_EQ(d.arrays.pieces[1].part, c.lower_part_placed ? 1 : 2);
        EXPECT_EQ(d.arrays.pieces[1].x1, 0);
        EXPECT_EQ(d.arrays.pieces[1].y1, 700);
    }
}

// Single-piece strips keep every block one row deep even where several rows would fit (three stages:
// the whole sheet is not yet at the strip stage).
TEST(StagedBlockPlacement, single_piece_strips_keep_blocks_one_row_deep)
{
    t_sheet_engine_parameters p = staged(3, 0);
    const t_decoded free = decode(copies(30, 20, 4), 100, 100, p);
    expect_corners(free, {{0, 0}, {0, 20}, {30, 0}, {30, 20}});
    p.single_piece_strips = 1;
    const t_decoded single = decode(copies(30, 20, 4), 100, 100, p);
    expect_corners(single, {{0, 0}, {30, 0}, {60, 0}, {0, 20}});
}

// A block that fills its rectangle's width with one column: the cuts between its rows keep the
// rectangle's own stage.
TEST(StagedBlockPlacement, one_column_as_wide_as_the_rectangle_cuts_rows_at_its_stage)
{
    const t_decoded d = decode(copies(30, 20, 4), 30, 100, staged(3, 0));
    expect_corners(d, {{0, 0}, {0, 20}, {0, 40}, {0, 60}});
    for (int y : {20, 40, 60}) EXPECT_TRUE(has_cut(d, {0, y, 30, y, 0, 0, 0, 0})) << y;
}

namespace {

struct t_strip_fixture {
    t_sheet_solver solver;
    t_run_control control;
    int solutions = 0;
    t_sheet_layout_state delivered;
    t_divisor_pair_table divisors;
    t_random_state random;
    int reports = 0;
    int stop_after_reports = -1;

    t_strip_fixture(int length, int width, t_four_trims trims, const std::vector<t_solver_part>& parts)
    {
        solver.sheet.length = length;
        solver.sheet.width = width;
        solver.sheet.trims = trims;
        solver.parameters.optimization_level = 3;
        solver.parameters.number_of_stages = 3;
        solver.ratio = 0.4;
        solver.stall_limit = 3;
        solver.control = &control;
        // Every poll reports: the reports counted are the polls the strategy makes, not the time.
        control.set_poll_interval({});
        solver.set_part_capacity(static_cast<int>(parts.size()));
        for (size_t i = 0; i < parts.size(); ++i) solver.candidates[i] = parts[i];
        random.seed(1);
    }
    static void on_solution(void* data)
    {
        auto* self = static_cast<t_strip_fixture*>(data);
        ++self->solutions;
        self->delivered = self->solver.layout;
    }
    static void on_progress(void* data)
    {
        auto* self = static_cast<t_strip_fixture*>(data);
        ++self->reports;
        if (self->stop_after_reports >= 0 && self->reports >= self->stop_after_reports) self->control.request_stop();
    }
    void run()
    {
        run_strip_strategy(solver, 0, divisors, t_engine_callback{&on_progress, this},
                           t_engine_callback{&on_solution, this}, random);
    }
};

}  // namespace

TEST(StripStrategy, no_fitting_part_gives_one_free_area_without_side_values)
{
    t_strip_fixture f(1000, 500, {10, 10, 10, 10}, {solver_part(2000, 600, 0, 0)});
    f.run();
    EXPECT_EQ(f.solutions, 1);
    EXPECT_EQ(f.delivered.piece_count, 0);
    ASSERT_EQ(f.delivered.free_area_count, 1);
    const t_sheet_free_area& a = f.delivered.free_areas[0];
    EXPECT_EQ(a.x2, 1000);
    EXPECT_EQ(a.y2, 500);
    EXPECT_EQ(a.sides, (t_four_trims{}));
}

// With every strip to be cut first the cuts come sorted by stage; otherwise in guillotine order.
TEST(StripStrategy, cuts_by_stage_when_all_strips_are_cut_first)
{
    std::vector<t_solver_part> parts;
    for (int i = 0; i < 12; ++i) parts.push_back(solver_part(180 + 40 * (i % 3), 110 + 30 * (i % 4), i, 1));
    for (uint8_t strips_first : {uint8_t{0}, uint8_t{1}}) {
        t_strip_fixture f(1000, 600, {20, 0, 0, 0}, parts);
        f.solver.parameters.cut_all_strips_first = strips_first;
        f.run();
        ASSERT_GT(f.delivered.cut_count, 3);
        bool sorted = true;
        for (int i = 1; i < f.delivered.cut_count; ++i)
            if (f.delivered.cuts[i].level < f.delivered.cuts[i - 1].level) sorted = false;
        if (strips_first) {
            EXPECT_TRUE(sorted);
        }
        // The one-sided top trim was searched at the bottom and turned back: nothing lies in it.
        for (int i = 0; i < f.delivered.piece_count; ++i) EXPECT_GE(f.delivered.pieces[i].y1, 20);
        EXPECT_EQ(f.solver.sheet.trims, (t_four_trims{20, 0, 0, 0}));
    }
}

// A stop request ends the search after the generation under way, at its next poll; its best layout
// is delivered. A stop at the strategy's first poll leaves the sheet empty without a search.
TEST(StripStrategy, stop_request_ends_the_search_soon)
{
    std::vector<t_solver_part> parts;
    for (int i = 0; i < 30; ++i) parts.push_back(solver_part(97 + 13 * (i % 7), 61 + 11 * (i % 5), i, 1));
    t_strip_fixture normal(1000, 700, {}, parts);
    normal.solver.stall_limit = 20;
    normal.run();
    EXPECT_GT(normal.reports, 20);
    expect_prompt_stops(normal.reports, 1, [&](int stop_after_reports) {
        t_strip_fixture stopped(1000, 700, {}, parts);
        stopped.solver.stall_limit = 20;
        stopped.stop_after_reports = stop_after_reports;
        stopped.run();
        return t_stopped_strategy{stopped.solutions, stopped.delivered.piece_count > 0, stopped.reports};
    });
}

// Mutation turns only parts whose permission byte is exactly 1.
TEST(StripLayoutSearch, mutation_turns_only_plain_permissions)
{
    std::vector<t_solver_part> parts{solver_part(10, 20, 0, 255), solver_part(30, 40, 1, 255)};
    t_strip_layout_candidate c;
    c.allocate_genome(2);
    c.order = {0, 1};
    t_random_state random;
    random.seed(7);
    for (int k = 0; k < 20; ++k) c.mutate(parts, 0.5, k, random);
    EXPECT_EQ(c.rotation, (std::vector<uint8_t>{0, 0}));
    parts[0].may_rotate = 1;
    parts[1].may_rotate = 1;
    c.mutate(parts, 0.0, 0, random);  // one flip
    EXPECT_EQ(c.rotation[0] + c.rotation[1], 1);
}
