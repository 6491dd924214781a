#include "engines/sheet/skyline_strategy.h"

#include <gtest/gtest.h>

#include <vector>

#include "solver_records.h"
#include "stopped_strategy.h"

#include "engines/sheet/sheet_solver.h"

namespace {

// The solver set up as the run driver leaves it before a strategy call, and what the strategy hands
// over in its one solution call.
struct t_skyline_fixture {
    t_sheet_solver solver;
    t_run_control control;
    int solutions = 0;
    int reports = 0;
    t_sheet_layout_state delivered;
    int stop_after_reports = -1;
    t_divisor_pair_table divisors;
    t_random_state random;

    t_skyline_fixture(int length, int width, t_four_trims trims, const std::vector<t_solver_part>& parts, int level = 1,
                      int kerf = 0)
    {
        solver.sheet.length = length;
        solver.sheet.width = width;
        solver.sheet.trims = trims;
        solver.parameters.optimization_level = level;
        solver.parameters.cutter_thickness = kerf;
        solver.ratio = 0.4;
        solver.stall_limit = 3;
        solver.control = &control;
        // Every poll reports: the reports counted are the polls the strategy makes, not the time.
        control.set_poll_interval({});
        solver.set_part_capacity(static_cast<int>(parts.size()));
        for (size_t i = 0; i < parts.size(); ++i) solver.candidates[i] = parts[i];
        random.seed(1);
    }

    static void on_progress(void* data)
    {
        auto* self = static_cast<t_skyline_fixture*>(data);
        ++self->reports;
        if (self->stop_after_reports >= 0 && self->reports >= self->stop_after_reports) self->control.request_stop();
    }
    static void on_solution(void* data)
    {
        auto* self = static_cast<t_skyline_fixture*>(data);
        ++self->solutions;
        self->delivered = self->solver.layout;
    }

    void run(int variant = 0)
    {
        run_skyline_strategy(solver, variant, divisors, t_engine_callback{&on_progress, this},
                             t_engine_callback{&on_solution, this}, random);
    }
};

void expect_area(const t_sheet_free_area& f, int x1, int y1, int x2, int y2, uint8_t is_trim)
{
    EXPECT_EQ(f.x1, x1);
    EXPECT_EQ(f.y1, y1);
    EXPECT_EQ(f.x2, x2);
    EXPECT_EQ(f.y2, y2);
    EXPECT_EQ(f.area_width, x2 - x1);
    EXPECT_EQ(f.area_height, y2 - y1);
    EXPECT_EQ(f.is_trim, is_trim);
}

}  // namespace

TEST(SkylineStrategy, trim_strips_follow_the_layout_shape)
{
    struct t_case {
        int length, width;
        int strips[4][4];
    };
    const t_case cases[] = {
        {2000, 1000, {{0, 0, 10, 1000}, {1990, 0, 2000, 1000}, {10, 0, 1990, 10}, {10, 990, 1990, 1000}}},
        {1000, 2000, {{0, 0, 1000, 10}, {0, 1990, 1000, 2000}, {0, 10, 10, 1990}, {990, 10, 1000, 1990}}},
    };
    for (const t_case& c : cases) {
        t_sheet_layout_state layout;
        layout.length = c.length;
        layout.width = c.width;
        layout.free_areas = {free_area_at(100, 100, 200, 200)};
        layout.free_area_count = 1;
        t_sheet_engine_sheet sheet;
        sheet.length = c.length;
        sheet.width = c.width;
        sheet.trims.set_all(10);
        add_trim_areas(layout, sheet);
        ASSERT_EQ(layout.free_area_count, 5);
        for (int i = 0; i < 4; ++i)
            expect_area(layout.free_areas[i], c.strips[i][0], c.strips[i][1], c.strips[i][2], c.strips[i][3], 1);
        expect_area(layout.free_areas[4], 100, 100, 200, 200, 0);
    }
}

TEST(SkylineStrategy, no_fitting_part_gives_the_whole_sheet_as_one_free_area)
{
    t_skyline_fixture f(1000, 500, {10, 10, 10, 10}, {solver_part(2000, 600, 0, 1)});
    f.run();
    EXPECT_EQ(f.solutions, 1);
    EXPECT_EQ(f.delivered.piece_count, 0);
    EXPECT_EQ(f.delivered.cut_count, 0);
    ASSERT_EQ(f.delivered.free_area_count, 1);
    expect_area(f.delivered.free_areas[0], 0, 0, 1000, 500, 0);
    EXPECT_TRUE(f.solver.idle);
}

// A whole sheet with trims: the search works on the trimmed rectangle, the result is moved by the
// left and top trims, the trim strips come first, and the sheet keeps its trims.
TEST(SkylineStrategy, trimmed_sheet_is_filled_inside_its_trims)
{
    const t_four_trims trims{5, 20, 0, 0};
    t_skyline_fixture f(1000, 500, trims,
                        {solver_part(400, 300, 0, 1), solver_part(400, 300, 1, 1), solver_part(300, 100, 2, 1)});
    f.run();
    ASSERT_EQ(f.solutions, 1);
    EXPECT_EQ(f.solver.sheet.trims, trims);
    ASSERT_EQ(f.delivered.piece_count, 3);
    for (int i = 0; i < f.delivered.piece_count; ++i) {
        const t_sheet_engine_piece& p = f.delivered.pieces[i];
        EXPECT_GE(p.x1, 20);
        EXPECT_GE(p.y1, 5);
        EXPECT_LE(p.x2, 1000);
        EXPECT_LE(p.y2, 500);
    }
    ASSERT_GE(f.delivered.free_area_count, 2);
    expect_area(f.delivered.free_areas[0], 0, 0, 20, 500, 1);
    expect_area(f.delivered.free_areas[1], 20, 0, 1000, 5, 1);
    for (int i = 2; i < f.delivered.free_area_count; ++i) EXPECT_EQ(f.delivered.free_areas[i].is_trim, 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(f.delivered.copy_of[k], 0);
    EXPECT_DOUBLE_EQ(f.delivered.used_area, 2 * 120000.0 + 30000.0);
}

// One filling pass over a hand-made layout whose only free area lies away from the sheet's edges: a
// nested result is taken only when it leaves exactly one smaller free area. On a trimmed sheet the
// nested run lays no trim strips of its own, so the fill still happens there.
TEST(SkylineStrategy, nested_fill_is_taken_only_with_one_smaller_free_area)
{
    struct t_case {
        int length, width;
        t_four_trims trims;
        bool taken;
    };
    const t_case cases[] = {
        {100, 30, {}, true},  // leaves (200,30)-(300,50)
        {100, 30, {10, 10, 10, 10}, true},
        {50, 30, {}, false},   // leaves two areas
        {100, 50, {}, false},  // fills the area completely
    };
    for (const t_case& c : cases) {
        t_skyline_fixture f(1000, 500, c.trims, {solver_part(500, 400, 0, 1), solver_part(c.length, c.width, 1, 0)});
        t_sheet_layout_state layout;
        layout.length = 1000;
        layout.width = 500;
        layout.capacity = 2;
        layout.allocate();
        layout.pieces[0] = t_sheet_engine_piece{10, 10, 510, 410, 500, 400, 0, 0, 100};
        layout.piece_count = 1;
        layout.used_area = 200000.0;
        layout.copy_of = {0, -1};
        layout.free_areas[0] = free_area_at(200, 420, 300, 470);
        layout.free_area_count = 1;

        t_skyline_search search;
        search.parameters = f.solver.parameters;
        search.generation_limit = 2;
        search.mutation_rate = 0.4;
        const bool filled = fill_free_areas(search, layout, f.solver.candidates, 2, 0, f.solver.sheet, f.divisors,
                                            t_engine_callback{}, f.random);
        EXPECT_EQ(filled, c.taken) << c.length << "x" << c.width;
        EXPECT_EQ(f.solver.sheet.trims, c.trims);
        if (!c.taken) {
            EXPECT_EQ(layout.piece_count, 1);
            EXPECT_EQ(layout.copy_of[1], -1);
            continue;
        }
        ASSERT_EQ(layout.piece_count, 2);
        const t_sheet_engine_piece& p = layout.pieces[1];
        EXPECT_EQ(p.part, 1);
        EXPECT_EQ(p.x1, 200);
        EXPECT_EQ(p.y1, 420);
        EXPECT_EQ(p.x2, 300);
        EXPECT_EQ(p.y2, 450);
        EXPECT_EQ(layout.copy_of[1], 0);
        EXPECT_DOUBLE_EQ(layout.used_area, 203000.0);
        ASSERT_EQ(layout.free_area_count, 1);
        expect_area(layout.free_areas[0], 200, 450, 300, 470, 0);
    }
}

// A stop request ends the skyline passes, the rival block search and the nested fills within two
// polls: the search's poll that sees it and the strategy's poll before its next free area. The layout
// found so far is still delivered; a stop at the strategy's first poll leaves the sheet empty.
TEST(SkylineStrategy, stop_request_ends_every_search_soon)
{
    std::vector<t_solver_part> parts;
    for (int i = 0; i < 40; ++i) parts.push_back(solver_part(97 + 13 * (i % 7), 61 + 11 * (i % 5), i, 1));
    t_skyline_fixture normal(1000, 700, {}, parts, 30);
    normal.solver.stall_limit = 20;
    normal.run();
    EXPECT_GT(normal.reports, 40);
    expect_prompt_stops(normal.reports, 2, [&](int stop_after_reports) {
        t_skyline_fixture stopped(1000, 700, {}, parts, 30);
        stopped.solver.stall_limit = 20;
        stopped.stop_after_reports = stop_after_reports;
        stopped.run();
        return t_stopped_strategy{stopped.solutions, stopped.delivered.piece_count > 0, stopped.reports};
    });
}
