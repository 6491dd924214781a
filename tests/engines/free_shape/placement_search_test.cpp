// The engine run end to end: the search with its repetitions, the cutter, the result frame, the
// hand-over of all-rectangle problems, stops, and random jobs against the placement checker.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engines/free_shape/improvement_loop.h"
#include "run_fixture.h"

namespace {

constexpr double check_tol = 1e-4;

TEST(FreeShapeRun, polygon_parts_are_placed_soundly_and_the_engine_ends_idle)
{
    t_free_shape_engine engine;
    engine.settings.optimization_level = 3;
    engine.settings.cutter_diameter = 0.5;
    engine.set_part_count(6);
    for (int32_t i = 0; i < 6; ++i) set_triangle_part(engine, i, 6, 4, 90);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 20, 12);
    t_captured_run run = run_engine(engine);
    EXPECT_EQ(run.solution_calls, 1);
    EXPECT_EQ(run.placed_count, 6);
    EXPECT_EQ(check_placements(run.checked, 0.5, 0.5, check_tol), "");
    EXPECT_TRUE(engine.control.is_idle());
    EXPECT_EQ(engine.part_count(), 0);  // the inputs are gone
    engine.set_part_count(2);
    EXPECT_EQ(engine.part_count(), 2);  // and the setters work again
}

TEST(FreeShapeRun, no_part_or_no_sheet_delivers_nothing)
{
    t_free_shape_engine engine;
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 20, 12);
    t_captured_run run = run_engine(engine);
    EXPECT_EQ(run.solution_calls, 0);
    EXPECT_TRUE(engine.control.is_idle());
}

// Ten identical sheets, parts for four full layouts and two more: the first sheet is searched, the
// next three repeat it, the fifth is searched for the two left.
TEST(FreeShapeRun, identical_sheets_repeat_a_committed_layout)
{
    t_free_shape_engine engine;
    engine.set_part_count(18);
    for (int32_t i = 0; i < 18; ++i) set_circle_part(engine, i, 2.5);
    engine.set_sheet_count(10);
    for (int32_t s = 0; s < 10; ++s) set_rectangle_sheet(engine, s, 10, 10);
    t_captured_run run = run_engine(engine);
    ASSERT_EQ(run.placements.size(), 5u);
    for (int32_t s = 0; s < 4; ++s) EXPECT_EQ(run.placed_on(s), 4) << s;
    EXPECT_EQ(run.placed_on(4), 2);
    // Only the first and the fifth sheet were searched; a fresh search of the others would have
    // given the same plan.
    EXPECT_EQ(engine.search_counts.loops, 2);
    for (int32_t s = 1; s < 4; ++s)
        for (int32_t j = 0; j < 4; ++j) {
            EXPECT_EQ(run.placements[s][j].x, run.placements[0][j].x);
            EXPECT_EQ(run.placements[s][j].y, run.placements[0][j].y);
            EXPECT_NE(run.placements[s][j].part_index, run.placements[0][j].part_index);
        }
    EXPECT_EQ(check_placements(run.checked, 0, 0, check_tol), "");
}

// A part larger by area than the first three sheets (all alike) skips them at once.
TEST(FreeShapeRun, sheets_too_small_by_area_are_skipped_as_a_group)
{
    t_free_shape_engine engine;
    engine.settings.optimization_level = 2;
    engine.set_part_count(1);
    set_circle_part(engine, 0, 4);
    engine.set_sheet_count(4);
    for (int32_t s = 0; s < 3; ++s) set_rectangle_sheet(engine, s, 7, 7);
    set_rectangle_sheet(engine, 3, 10, 10);
    t_captured_run run = run_engine(engine);
    ASSERT_EQ(run.sheet_indices.size(), 1u);
    EXPECT_EQ(run.sheet_indices[0], 3);
}

// Cutter type 1 keeps the cutter between parts only, rounded up to whole bands.
TEST(FreeShapeRun, cutter_type_1_gap_is_rounded_up_to_whole_bands)
{
    struct t_case {
        double cutter;
        double second_x;
    };
    for (t_case c : {t_case{2.5, 13}, t_case{2, 12}}) {
        t_free_shape_engine engine;
        engine.settings.cutter_type = 1;
        engine.settings.cutter_diameter = c.cutter;
        engine.set_part_count(2);
        for (int32_t i = 0; i < 2; ++i) set_rectangle_part(engine, i, 10, 10, 0);
        // The hole keeps the problem away from the sheet engine.
        engine.set_sheet_count(1);
        set_rectangle_sheet(engine, 0, 100, 10, 1);
        set_rectangle_sheet_hole(engine, 0, 0, {90, 4, 95, 6});
        t_captured_run run = run_engine(engine);
        ASSERT_EQ(run.placements.size(), 1u);
        ASSERT_EQ(run.placed_on(0), 2);
        EXPECT_NEAR(run.checked[0].placed[0].outline.box.min_x, 0, 1e-6);
        EXPECT_NEAR(run.checked[0].placed[1].outline.box.min_x, c.second_x, 1e-6) << c.cutter;
        EXPECT_EQ(check_placements(run.checked, c.cutter, 0, check_tol), "");
    }
}

TEST(FreeShapeRun, starting_corner_2_fills_from_the_upper_right)
{
    t_free_shape_engine engine;
    engine.settings.starting_corner = 2;
    engine.set_part_count(1);
    set_triangle_part(engine, 0, 4, 3, 0);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 20, 10, 1);
    set_rectangle_sheet_hole(engine, 0, 0, {1, 1, 2, 2});
    t_captured_run run = run_engine(engine);
    ASSERT_EQ(run.placed_on(0), 1);
    const t_box& box = run.checked[0].placed[0].outline.box;
    EXPECT_NEAR(box.max_x, 20, 1e-6);
    EXPECT_NEAR(box.max_y, 10, 1e-6);
    EXPECT_NEAR(box.min_x, 16, 1e-6);
    EXPECT_EQ(check_placements(run.checked, 0, 0, check_tol), "");
}

// A ring turned by 90 degrees in a reflected working frame (starting corner 1): its off-centre hole
// turns with it, so a part nested in the hole lies in the hole's real place.
TEST(FreeShapeRun, a_nested_part_follows_the_turned_hole_of_a_ring)
{
    for (uint8_t corner : {0, 1}) {
        t_free_shape_engine engine;
        engine.settings.starting_corner = corner;
        engine.set_part_count(2);
        engine.set_part_angles(0, kind_circle, 0, 10, 10, 10, 1, 1, 0, 0, 0, 100);
        engine.set_part_angle(0, 0, 90);
        engine.set_part_hole(0, 0, kind_circle, 0, 14, 10, 5, 1, 0);
        set_circle_part(engine, 1, 2);
        engine.set_sheet_count(1);
        set_rectangle_sheet(engine, 0, 20, 20, 1);
        set_rectangle_sheet_hole(engine, 0, 0, {0, 0, 0.5, 0.5});
        t_captured_run run = run_engine(engine);
        ASSERT_EQ(run.placed_count, 2) << int(corner);
        EXPECT_EQ(check_placements(run.checked, 0, 0, 1e-6), "") << int(corner);
    }
}

// A rotation step above 360 leaves a part without any variant: it is never offered, and the rest
// of the job is placed.
TEST(FreeShapeRun, a_part_without_variants_stays_unplaced)
{
    t_free_shape_engine engine;
    engine.settings.optimization_level = 5;
    engine.set_part_count(3);
    set_triangle_part(engine, 0, 4, 3, 400);
    set_triangle_part(engine, 1, 4, 3, 90);
    set_circle_part(engine, 2, 1);
    engine.set_sheet_count(2);
    set_rectangle_sheet(engine, 0, 20, 10);
    set_rectangle_sheet(engine, 1, 20, 10);
    t_captured_run run = run_engine(engine);
    EXPECT_EQ(run.placed_count, 2);
    for (const auto& sheet : run.placements)
        for (const t_placed_signature& placed : sheet) EXPECT_NE(placed.part_index, 0);
}

void raise_stop_after_first_sheet(void* user_data)
{
    auto* engine = static_cast<t_free_shape_engine*>(user_data);
    if (!engine->result.sheets.empty()) engine->control.request_stop();
}

TEST(FreeShapeRun, a_stop_keeps_the_committed_sheets)
{
    t_free_shape_engine engine;
    engine.settings.optimization_level = 20;
    engine.progress = {raise_stop_after_first_sheet, &engine};
    engine.set_part_count(12);
    for (int32_t i = 0; i < 12; ++i) set_triangle_part(engine, i, 6, 5, 90);
    engine.set_sheet_count(6);
    for (int32_t s = 0; s < 6; ++s) set_rectangle_sheet(engine, s, 10 + s, 10);  // no two alike
    t_captured_run run = run_engine(engine);
    EXPECT_EQ(run.solution_calls, 1);
    ASSERT_EQ(run.placements.size(), 1u);
    EXPECT_GT(run.placed_on(0), 0);
    EXPECT_EQ(check_placements(run.checked, 0, 0, check_tol), "");
    EXPECT_TRUE(engine.control.is_idle());
}

// Where the progress and poll functions ran during a run, and a stop the poll may ask for.
struct t_thread_watch {
    t_free_shape_engine* engine = nullptr;
    std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    int progress_calls = 0;  // on the caller's thread
    int poll_calls = 0;
    int stop_after = 0;  // polls; 0 never

    static t_thread_watch& on_caller(void* user_data)
    {
        auto* watch = static_cast<t_thread_watch*>(user_data);
        if (std::this_thread::get_id() != watch->caller) ++watch->elsewhere;
        return *watch;
    }
    static void on_progress(void* user_data) { ++on_caller(user_data).progress_calls; }
    static void on_poll(void* user_data)
    {
        t_thread_watch& watch = on_caller(user_data);
        if (++watch.poll_calls == watch.stop_after) watch.engine->control.request_stop();
    }
};

// Eight threads evaluate the candidates of each round, yet the progress and poll functions run on
// the thread that called optimize alone; the workers only count their steps, so the run counts at
// least the steps it reports. A stop the poll asks for mid-search reaches the workers too.
TEST(FreeShapeRun, progress_and_poll_run_on_the_calling_thread_alone)
{
    for (int stop_after : {0, 50}) {
        t_free_shape_engine engine;
        engine.settings.optimization_level = 60;
        engine.settings.num_threads = 8;
        t_thread_watch watch;
        watch.engine = &engine;
        watch.stop_after = stop_after;
        engine.progress = {t_thread_watch::on_progress, &watch};
        engine.poll = {t_thread_watch::on_poll, &watch};
        engine.set_part_count(10);
        for (int32_t i = 0; i < 10; ++i) set_triangle_part(engine, i, 6, 5, 90);
        engine.set_sheet_count(3);
        for (int32_t s = 0; s < 3; ++s) set_rectangle_sheet(engine, s, 12 + s, 10);
        t_captured_run run = run_engine(engine);
        EXPECT_EQ(watch.elsewhere, 0) << stop_after;
        EXPECT_GT(watch.progress_calls, 0) << stop_after;
        EXPECT_EQ(run.solution_calls, 1) << stop_after;
        EXPECT_EQ(check_placements(run.checked, 0, 0, check_tol), "") << stop_after;
        if (stop_after == 0) {
            // The calling thread evaluates too: on a busy machine it may take every candidate before
            // a worker gets going, and then the counts are equal.
            EXPECT_GE(engine.control.progress_count(), static_cast<uint64_t>(watch.progress_calls));
            EXPECT_EQ(run.placed_count, 10);
        } else {
            EXPECT_TRUE(engine.control.stop_requested());
            EXPECT_LT(run.placed_count, 10);
        }
    }
}

void raise_stop(void* user_data)
{
    static_cast<t_free_shape_engine*>(user_data)->control.request_stop();
}

TEST(FreeShapeRun, a_stop_right_after_preparation_delivers_an_empty_result)
{
    t_free_shape_engine engine;
    engine.after_prepass = {raise_stop, &engine};
    engine.set_part_count(1);
    set_triangle_part(engine, 0, 4, 3, 0);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 20, 10);
    t_captured_run run = run_engine(engine);
    EXPECT_EQ(run.solution_calls, 1);
    EXPECT_TRUE(run.placements.empty());
}

// ---- what the search does -------------------------------------------------------------------------

// One circle on one sheet: the population never changes, so every improvement loop runs exactly its
// round limit of level / 100 + 1 rounds and gives its N = min(level, 42) candidates a result
// before the first round and once per round. From level 2 on a second pass runs at the full level,
// above 42 each pass runs the loop twice per sheet, and candidates 21 and up place by the smallest
// envelope. Most candidates here are equal and take over the result of the first of them.
TEST(FreeShapeSearch, effort_per_level)
{
    struct t_case {
        int32_t level, threads;
        int32_t passes, loops, batch;
        int64_t rounds, candidates, by_envelope;
    };
    const t_case cases[] = {
        {1, 2, 1, 1, 1, 1, 2, 0},         {5, 2, 2, 2, 5, 2, 2 + 5 * 2, 0},
        {22, 4, 2, 2, 22, 2, 2 + 22 * 2, 1 * 2}, {42, 8, 2, 2, 42, 2, 2 + 42 * 2, 21 * 2},
        {43, 8, 2, 4, 42, 4, 2 * 2 + 2 * 42 * 2, 2 * 21 * 2},
        {100, 3, 2, 4, 42, 8, 2 * 3 + 2 * 42 * 3, 2 * 21 * 3},
        {42, 1, 2, 2, 42, 2, 2 + 42 * 2, 21 * 2},
    };
    for (const t_case& c : cases) {
        t_free_shape_engine engine;
        engine.settings.optimization_level = c.level;
        engine.settings.num_threads = c.threads;
        engine.set_part_count(1);
        set_circle_part(engine, 0, 1);
        engine.set_sheet_count(1);
        set_rectangle_sheet(engine, 0, 10, 10);
        t_captured_run run = run_engine(engine);
        const t_search_counts& n = engine.search_counts;
        ASSERT_EQ(run.placed_count, 1);
        EXPECT_EQ(n.passes, c.passes) << c.level;
        EXPECT_EQ(n.loops, c.loops) << c.level;
        EXPECT_EQ(n.rounds, c.rounds) << c.level;
        EXPECT_EQ(n.largest_batch, c.batch) << c.level;
        EXPECT_EQ(n.candidates(0) + n.candidates(1), c.candidates) << c.level << "/" << c.threads;
        EXPECT_EQ(n.candidates(strategy_smallest_envelope), c.by_envelope) << c.level << "/" << c.threads;
        if (c.level > 1) {
            EXPECT_GT(n.reused[0], 0) << c.level << "/" << c.threads;
        }
    }
}

// Parts of 3 x 4 that may turn, on sheets of 9.5 x 4.5 that hold three by area: lying flat (their
// lowest orientation, all the quick pass tries first) two fit a sheet and nothing fits beside
// them; standing (the narrowest orientation, rotation mode 2 of the full-level pass) three do.
// With twelve sheets both passes place all six, the full-level pass on two sheets instead of
// three; with two sheets it places more. A single part lies flat in both passes: a tie, and the
// quick pass stands.
TEST(FreeShapeSearch, the_better_pass_is_kept)
{
    struct t_case {
        int32_t level, parts, sheets;
        int32_t placed, sheets_used, kept_pass;
    };
    for (t_case c : {t_case{1, 6, 12, 6, 3, 1}, t_case{3, 6, 12, 6, 2, 2}, t_case{3, 6, 2, 6, 2, 2},
                     t_case{3, 1, 12, 1, 1, 1}}) {
        t_free_shape_engine engine;
        engine.settings.optimization_level = c.level;
        engine.set_part_count(c.parts);
        for (int32_t i = 0; i < c.parts; ++i) set_rectangle_part(engine, i, 3, 4, 90);
        engine.set_sheet_count(c.sheets);
        for (int32_t s = 0; s < c.sheets; ++s) {
            // The hole, where no part goes, keeps the job away from the sheet engine.
            set_rectangle_sheet(engine, s, 9.5, 4.5, 1);
            set_rectangle_sheet_hole(engine, s, 0, {9.2, 4.2, 9.4, 4.4});
        }
        t_captured_run run = run_engine(engine);
        const std::string label = std::to_string(c.level) + "/" + std::to_string(c.sheets);
        EXPECT_EQ(run.placed_count, c.placed) << label;
        EXPECT_EQ(static_cast<int32_t>(run.placements.size()), c.sheets_used) << label;
        EXPECT_EQ(engine.search_counts.kept_pass, c.kept_pass) << label;
        EXPECT_EQ(check_placements(run.checked, 0, 0, check_tol), "") << label;
    }
}

// One part of 2 x 6 that may turn (so mutation never changes a candidate), on sheets where its
// orientation decides: on the L the part lying flat (its lowest orientation, rotation mode 0) fits
// only above the narrow foot, at y 5, while standing (mode 2, the narrowest) it fits into the foot
// at y 0 with a lower top; the quick pass finds only the first, the full-level pass at level 3 the
// second, and the lower top beats it at equal area. Under the column the flat part fits nowhere,
// so the second placement pass of the evaluation stands it up.
TEST(FreeShapeSearch, rotation_modes_and_the_second_placement_pass_decide_the_orientation)
{
    const std::vector<t_point> l_sheet = {{0, 0}, {2.5, 0}, {2.5, 5}, {10, 5}, {10, 10}, {0, 10}};
    const std::vector<t_point> column = {{0, 0}, {10, 0}, {10, 1}, {3, 1}, {3, 10}, {0, 10}};
    struct t_case {
        const std::vector<t_point>* sheet;
        int32_t level;
        double min_y, height;
        int32_t kept_pass;
    };
    for (t_case c : {t_case{&l_sheet, 1, 5, 2, 1}, t_case{&l_sheet, 3, 0, 6, 2}, t_case{&column, 1, 0, 6, 1}}) {
        t_free_shape_engine engine;
        engine.settings.optimization_level = c.level;
        engine.set_part_count(1);
        set_rectangle_part(engine, 0, 2, 6, 90);
        engine.set_sheet_count(1);
        set_polygon_sheet(engine, 0, *c.sheet);
        t_captured_run run = run_engine(engine);
        const std::string label = std::to_string(c.sheet->size()) + "/" + std::to_string(c.level);
        ASSERT_EQ(run.placed_count, 1) << label;
        const t_box& box = run.checked[0].placed[0].outline.box;
        EXPECT_NEAR(box.min_y, c.min_y, 1e-6) << label;
        EXPECT_NEAR(box.max_y - box.min_y, c.height, 1e-6) << label;
        EXPECT_EQ(engine.search_counts.kept_pass, c.kept_pass) << label;
        EXPECT_EQ(check_placements(run.checked, 0, 0, check_tol), "") << label;
    }
}

// ---- the hand-over --------------------------------------------------------------------------------

TEST(FreeShapeHandOver, rectangles_grown_by_the_cutter_come_back_in_the_input_frame)
{
    t_free_shape_engine engine;
    engine.settings.cutter_diameter = 2;
    engine.set_part_count(1);
    set_rectangle_part(engine, 0, 100, 50, 0);
    engine.set_sheet_count(1);
    engine.set_sheet(0, kind_polygon, 4, 0, 0, 0, 0, 0, 7);
    engine.set_sheet_vertex(0, 0, 10, 20, 0);
    engine.set_sheet_vertex(0, 1, 310, 20, 1);
    engine.set_sheet_vertex(0, 2, 310, 220, 2);
    engine.set_sheet_vertex(0, 3, 10, 220, 3);
    t_captured_run run = run_engine(engine);
    ASSERT_EQ(run.placements.size(), 1u);
    ASSERT_EQ(run.placed_on(0), 1);
    const t_box& box = run.checked[0].placed[0].outline.box;
    EXPECT_NEAR(box.max_x - box.min_x, 100, 1e-9);
    EXPECT_NEAR(box.max_y - box.min_y, 50, 1e-9);
    EXPECT_NEAR(run.placed_area, 100 * 50, 1e-9);  // the part itself, not its grown rectangle
    EXPECT_EQ(check_placements(run.checked, 2, 2, 1e-9), "");
}

TEST(FreeShapeHandOver, cutter_type_1_becomes_the_kerf)
{
    t_free_shape_engine engine;
    engine.settings.cutter_type = 1;
    engine.settings.cutter_diameter = 3;
    engine.set_part_count(2);
    for (int32_t i = 0; i < 2; ++i) set_rectangle_part(engine, i, 100, 50, 0);
    engine.set_sheet_count(1);
    set_rectangle_sheet(engine, 0, 203, 50);
    t_captured_run run = run_engine(engine);
    ASSERT_EQ(run.placements.size(), 1u);
    EXPECT_EQ(run.placed_on(0), 2);
    EXPECT_EQ(check_placements(run.checked, 3, 0, 1e-9), "");
}

// A part that fits only turned turns when its step or its angle table allows a quarter turn (a
// step of 270 has one distinct angle, yet the sheet engine may turn it); the reported angle is
// that quarter turn, 90 where allowed, and the hole turns with the part: a quarter turn lifts the
// hole near the part's right end to 40 above its foot, three quarters leave it 2 above.
TEST(FreeShapeHandOver, a_part_turns_when_a_quarter_turn_is_allowed)
{
    struct t_case {
        double step;
        std::vector<double> angles;  // a table instead of the step when not empty
        double angle;                // reported; 0: the part stays unplaced
        double hole_rise;            // of the turned hole above the part's foot; < 0: not captured
    };
    const t_case cases[] = {
        {90, {}, 90, 40}, {270, {}, 90, -1}, {45, {}, 90, 40},     {30, {}, 90, 40},
        {0, {0, 90}, 90, 40}, {0, {0, 270}, 270, 2}, {60, {}, 0, -1},
    };
    for (const t_case& c : cases) {
        t_free_shape_engine engine;
        engine.set_part_count(2);
        set_rectangle_part(engine, 0, 50, 5, c.step, 1);
        if (!c.angles.empty()) {
            engine.set_part_angles(0, kind_polygon, 4, 0, 0, 0, 1, static_cast<int32_t>(c.angles.size()), 0, 0, 0,
                                   100);
            const double corners[4][2] = {{0, 0}, {50, 0}, {50, 5}, {0, 5}};
            for (int32_t k = 0; k < 4; ++k) engine.set_part_vertex(0, k, corners[k][0], corners[k][1], k);
            for (size_t a = 0; a < c.angles.size(); ++a) engine.set_part_angle(0, static_cast<int32_t>(a), c.angles[a]);
        }
        set_rectangle_part_hole(engine, 0, 0, {40, 1, 48, 3}, 1);
        set_rectangle_part(engine, 1, 1, 1, 0);  // small enough for the hole, which makes it usable
        engine.set_sheet_count(1);
        set_rectangle_sheet(engine, 0, 10, 100);
        t_captured_run run = run_engine(engine);
        const std::string label = std::to_string(c.step) + "/" + std::to_string(c.angles.size());
        ASSERT_EQ(run.placements.size(), 1u) << label;
        EXPECT_EQ(check_placements(run.checked, 0, 0, 1e-9), "") << label;
        if (c.angle == 0) {
            EXPECT_EQ(run.placed_count, 1) << label;
            continue;
        }
        ASSERT_EQ(run.placed_on(0), 2) << label;
        const int32_t j = run.placements[0][0].part_index == 0 ? 0 : 1;
        EXPECT_EQ(run.placements[0][j].angle, c.angle) << label;
        const t_checked_part& placed = run.checked[0].placed[j];
        const t_box& box = placed.outline.box;
        EXPECT_NEAR(box.max_x - box.min_x, 5, 1e-9) << label;
        if (c.hole_rise < 0) continue;
        ASSERT_EQ(placed.usable_holes.size(), 1u) << label;
        const t_box& hole = placed.usable_holes[0].box;
        EXPECT_TRUE(ring_within(placed.usable_holes[0], placed.outline, 1e-9)) << label;
        EXPECT_NEAR(hole.max_x - hole.min_x, 2, 1e-9) << label;
        EXPECT_NEAR(hole.max_y - hole.min_y, 8, 1e-9) << label;
        EXPECT_NEAR(hole.min_y - box.min_y, c.hole_rise, 1e-9) << label;
    }
}

struct t_stop_watch {
    t_free_shape_engine* engine = nullptr;
    bool polled_while_handed_over = false;
};

void stop_once_handed_over(void* user_data)
{
    auto* watch = static_cast<t_stop_watch*>(user_data);
    if (watch->engine->sheet_engine == nullptr) return;
    watch->polled_while_handed_over = true;
    watch->engine->control.request_stop();
}

// A stop asked for while the sheet engine runs reaches it; what it found is still delivered.
TEST(FreeShapeHandOver, a_stop_reaches_the_sheet_engine)
{
    t_free_shape_engine engine;
    t_stop_watch watch{&engine};
    engine.settings.optimization_level = 1000;
    engine.poll = {stop_once_handed_over, &watch};
    engine.set_part_count(40);
    for (int32_t i = 0; i < 40; ++i) set_rectangle_part(engine, i, 3 + i % 7, 2 + i % 5, 90);
    engine.set_sheet_count(3);
    for (int32_t s = 0; s < 3; ++s) set_rectangle_sheet(engine, s, 30, 20);
    t_captured_run run = run_engine(engine);
    EXPECT_TRUE(watch.polled_while_handed_over);
    EXPECT_EQ(run.solution_calls, 1);
    EXPECT_TRUE(engine.control.is_idle());
    EXPECT_EQ(check_placements(run.checked, 0, 0, 1e-9), "");
}

TEST(FreeShapeHandOver, integer_scale_follows_the_decimals)
{
    struct t_case {
        double width;
        bool found;
        double scale;
    };
    for (t_case c : {t_case{100.25, true, 100}, t_case{100, true, 1}, t_case{1.0123456789, false, 0}}) {
        t_free_shape_engine engine;
        engine.set_part_count(1);
        set_rectangle_part(engine, 0, c.width, 5, 0);
        engine.set_sheet_count(1);
        set_rectangle_sheet(engine, 0, 200, 100);
        run_preparation(engine);
        double scale = 0, offending = 0;
        int32_t digits = 0;
        EXPECT_EQ(engine.find_integer_scale(scale, digits, offending), c.found) << c.width;
        if (c.found) {
            EXPECT_EQ(scale, c.scale) << c.width;
        }
    }
}

}  // namespace
