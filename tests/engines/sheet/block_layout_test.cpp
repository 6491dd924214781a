// The block decoder, the block layout search and the strategy-0 entry point on small sheets.

#include <gtest/gtest.h>

#include "engines/sheet/block_layout_search.h"
#include "engines/sheet/block_strategy.h"
#include "engines/sheet/cut_order.h"
#include "engines/sheet/sheet_solver.h"

namespace {

// One genome decoded on one sheet: the parts in index order with the given bits.
struct t_decoding {
    std::vector<t_solver_part> parts;
    t_sheet_engine_sheet sheet;
    t_sheet_engine_parameters parameters = t_sheet_engine_parameters::solver_defaults();
    t_divisor_pair_table divisors;
    t_block_layout_candidate candidate;
    t_block_layout_arrays arrays;

    t_decoding(int length, int width, int kerf = 0)
    {
        sheet.length = length;
        sheet.width = width;
        parameters.cutter_thickness = kerf;
    }
    void add(int length, int width, int count = 1, uint8_t may_rotate = 0)
    {
        for (int i = 0; i < count; ++i) {
            t_solver_part p;
            p.length = length;
            p.width = width;
            p.may_rotate = may_rotate;
            p.index = static_cast<int>(parts.size());
            p.tag = 100 + p.index;
            parts.push_back(p);
        }
    }
    void decode(uint8_t direction_bit = 0, uint8_t scoring_rule = 0)
    {
        const int n = static_cast<int>(parts.size());
        candidate.length = sheet.length;
        candidate.width = sheet.width;
        candidate.capacity = n;
        candidate.allocate_genome(n);
        for (int k = 0; k < n; ++k) {
            candidate.order[k] = k;
            candidate.direction[k] = direction_bit;
        }
        candidate.scoring_rule = scoring_rule;
        divisors.ensure(n);
        arrays.allocate(n);
        candidate.decode(parts, sheet, divisors, parameters, arrays);
    }
    const t_sheet_engine_cut& cut(int i) const { return arrays.cuts[i]; }
    const t_sheet_free_area& area(int i) const { return arrays.free_areas[i]; }
};

TEST(BlockDecoder, a_block_as_wide_as_its_area_is_split_along_x_only)
{
    t_decoding d(100, 80, 3);
    d.add(100, 30);
    d.decode(0, 1);
    ASSERT_EQ(d.candidate.piece_count, 1);
    EXPECT_EQ(d.candidate.direction[0], 1);
    // The area beside the block would be -K wide: no cut along y and no area.
    ASSERT_EQ(d.candidate.cut_count, 1);
    EXPECT_EQ(d.cut(0).y1, 30);
    EXPECT_EQ(d.cut(0).y2, 30);
    EXPECT_EQ(d.cut(0).x2, 100);
    ASSERT_EQ(d.candidate.free_area_count, 1);
    EXPECT_EQ(d.area(0).y1, 33);
    EXPECT_EQ(d.area(0).area_height, 47);

    t_decoding tall(100, 80, 3);
    tall.add(30, 80);
    tall.decode(1, 0);
    EXPECT_EQ(tall.candidate.direction[0], 0);
    ASSERT_EQ(tall.candidate.cut_count, 1);
    EXPECT_EQ(tall.cut(0).x1, 30);
}

TEST(BlockDecoder, a_left_trim_gets_its_own_trim_area_and_cut)
{
    t_decoding d(200, 100, 3);
    d.sheet.trims.left = 5;
    d.parameters.minimal_break_length_2d = 10;
    d.add(50, 40);
    d.decode();
    ASSERT_EQ(d.candidate.piece_count, 1);
    EXPECT_EQ(d.arrays.pieces[0].x1, 13);
    bool trim_area = false;
    for (int i = 0; i < d.candidate.free_area_count; ++i)
        if (d.area(i).is_trim && d.area(i).x1 == 0 && d.area(i).x2 == 10) trim_area = true;
    EXPECT_TRUE(trim_area);
    bool trim_cut = false;
    for (int i = 0; i < d.candidate.cut_count; ++i)
        if (d.cut(i).x1 == 10 && d.cut(i).x2 == 10 && d.cut(i).count == 0) trim_cut = true;
    EXPECT_TRUE(trim_cut);
}

TEST(BlockDecoder, a_maximal_cut_length_forces_the_first_cut_along_x_and_refuses_long_blocks)
{
    t_decoding d(100, 300);
    d.parameters.maximal_cut_length = 150;
    d.add(40, 50);
    d.decode(1, 0);
    ASSERT_EQ(d.candidate.piece_count, 1);
    EXPECT_EQ(d.candidate.direction[0], 0);

    t_decoding long_one(100, 300);
    long_one.parameters.maximal_cut_length = 150;
    long_one.add(40, 160);
    long_one.decode();
    EXPECT_EQ(long_one.candidate.piece_count, 0);
}

TEST(BlockDecoder, the_largest_block_is_bounded_by_the_room_and_the_rest_starts_the_next_position)
{
    t_decoding d(100, 30);
    d.add(25, 20, 5);
    d.decode();
    EXPECT_EQ(d.candidate.piece_count, 4);
    EXPECT_EQ(d.candidate.placed[4], 255);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d.candidate.placed[k], 0);
    // The block's three inner cuts along y.
    int along_y = 0;
    for (int i = 0; i < d.candidate.cut_count; ++i)
        if (d.cut(i).x1 == d.cut(i).x2) ++along_y;
    EXPECT_EQ(along_y, 3);
}

TEST(BlockDecoder, a_block_ending_within_a_kerf_of_the_edge_gets_a_thinner_cut)
{
    t_decoding d(101, 50, 3);
    d.add(100, 20);
    d.decode(1, 0);
    ASSERT_EQ(d.candidate.piece_count, 1);
    ASSERT_EQ(d.candidate.direction[0], 1);
    bool thin = false;
    for (int i = 0; i < d.candidate.cut_count; ++i)
        if (d.cut(i).x1 == 100 && d.cut(i).x2 == 100) thin = d.cut(i).thickness == 1;
    EXPECT_TRUE(thin);
    for (int i = 0; i < d.candidate.free_area_count; ++i) EXPECT_GT(d.area(i).area_width, 0);
}

TEST(BlockDecoder, nothing_fits_keeps_the_whole_sheet)
{
    t_decoding d(100, 50);
    d.add(120, 10);
    d.decode();
    EXPECT_EQ(d.candidate.piece_count, 0);
    EXPECT_EQ(d.candidate.cut_count, 0);
    ASSERT_EQ(d.candidate.free_area_count, 1);
    EXPECT_EQ(d.area(0).area_width, 100);
    EXPECT_DOUBLE_EQ(d.candidate.largest_free_area, 5000.0);
}

TEST(BlockDecoder, a_block_never_reaches_past_its_area_with_a_narrow_left_trim)
{
    // With a left trim narrower than kerf plus break the block starts beyond the trim; a piece that
    // fits between the trims by the kerf rule alone must still not run off the sheet.
    t_decoding d(100, 120, 3);
    d.sheet.trims.left = 1;
    d.add(98, 20, 1, 1);
    d.decode();
    for (int i = 0; i < d.candidate.piece_count; ++i) EXPECT_LE(d.arrays.pieces[i].x2, 100);
}

TEST(BlockDecoder, full_arrays_leave_parts_unplaced_instead_of_writing_past_them)
{
    t_decoding d(100, 100);
    d.add(10, 10, 3);
    const int n = 3;
    d.candidate.length = 100;
    d.candidate.width = 100;
    d.candidate.capacity = 1;
    d.candidate.allocate_genome(n);
    for (int k = 0; k < n; ++k) d.candidate.order[k] = k;
    d.divisors.ensure(n);
    d.arrays.allocate(1);
    d.candidate.decode(d.parts, d.sheet, d.divisors, d.parameters, d.arrays);
    EXPECT_LE(d.candidate.piece_count, 1);
}

// The scan for the next part that fits reads each part as it lies, turned only where it may turn:
// with no part, every part or some parts free to turn, past parts that fit nowhere and into the
// small room the first piece leaves.
TEST(BlockDecoder, the_next_part_that_fits_is_found_as_it_lies_or_turned_where_it_may_turn)
{
    struct t_part {
        int length;
        int width;
        uint8_t may_rotate;
    };
    struct t_case {
        const char* name;
        std::vector<t_part> parts;
        std::vector<int> placed_tags;
    };
    // A 100 x 50 sheet. 60 x 50 fills its left; 40 x 50 fits the room to its right only as it lies,
    // 50 x 40 only turned; 30 x 200 fits nowhere.
    const std::vector<t_case> cases = {
        {"none may turn", {{60, 50, 0}, {30, 200, 0}, {50, 40, 0}, {40, 50, 0}}, {100, 103}},
        {"all may turn", {{60, 50, 1}, {30, 200, 1}, {50, 40, 1}}, {100, 102}},
        {"some may turn", {{60, 50, 0}, {50, 40, 0}, {30, 200, 1}, {50, 40, 1}}, {100, 103}},
    };
    for (const t_case& c : cases) {
        t_decoding d(100, 50);
        for (const t_part& p : c.parts) d.add(p.length, p.width, 1, p.may_rotate);
        d.decode();
        std::vector<int> tags;
        for (int i = 0; i < d.candidate.piece_count; ++i) tags.push_back(d.arrays.pieces[i].part_tag);
        EXPECT_EQ(tags, c.placed_tags) << c.name;
    }
}

TEST(BlockSearch, capacity_zero_writes_nothing_and_single_parts_stop_after_two_still_rounds)
{
    t_block_layout_search search;
    search.parameters.optimization_level = 2;
    search.rounds_limit = 10;
    std::vector<t_solver_part> parts(1);
    parts[0].length = 30;
    parts[0].width = 30;
    parts[0].may_rotate = 0;
    t_sheet_engine_sheet sheet;
    sheet.length = 100;
    sheet.width = 100;
    t_divisor_pair_table divisors;
    t_random_state random;
    random.seed(1);
    t_sheet_layout_state layout;
    layout.capacity = 1;
    layout.allocate();
    layout.length = -7;
    int calls = 0;
    const t_engine_callback progress{[](void* data) { ++*static_cast<int*>(data); }, &calls};
    search.run(layout, parts, sheet, 0, 0, divisors, progress, random);
    EXPECT_EQ(layout.length, -7);
    EXPECT_EQ(calls, 0);

    // A square part on a square sheet cannot improve: two still generations, then the end.
    search.run(layout, parts, sheet, 0, 1, divisors, progress, random);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(layout.piece_count, 1);
    EXPECT_EQ(layout.copy_of[0], 0);

    // A part that fills the sheet leaves no free area: no generation at all.
    calls = 0;
    parts[0].length = parts[0].width = 100;
    search.run(layout, parts, sheet, 0, 1, divisors, progress, random);
    EXPECT_EQ(calls, 1);
}

TEST(BlockSearch, candidates_with_equal_scores_compare_equal)
{
    t_block_layout_candidate a;
    a.length = a.width = 100;
    a.used_area = 500.0;
    a.largest_free_area = 300.0;
    a.free_area_count = 2;
    t_block_layout_candidate b = a;
    EXPECT_EQ(compare_block_layout_candidates(a, b), 0);
    b.used_area = 500.005;
    EXPECT_EQ(compare_block_layout_candidates(a, b), 0);
    b.used_area = 600.0;
    EXPECT_EQ(compare_block_layout_candidates(a, b), 1);
    b = a;
    b.free_area_count = 1;
    EXPECT_EQ(compare_block_layout_candidates(a, b), 1);
    // With waste type 1 the extent along the longer side comes before the free areas.
    a.waste_type = 1;
    a.length = b.length = 200;
    a.extent_x = 80;
    b.extent_x = 90;
    EXPECT_EQ(compare_block_layout_candidates(a, b), -1);
}

// The solver with one sheet and candidate parts, as the driver sets it up.
struct t_strategy_run {
    t_sheet_solver solver;
    t_divisor_pair_table divisors;
    t_random_state random;
    int solution_calls = 0;
    t_sheet_layout_state delivered;

    t_strategy_run(int length, int width, t_four_trims trims, int kerf)
    {
        solver.sheet.length = length;
        solver.sheet.width = width;
        solver.sheet.trims = trims;
        solver.parameters.cutter_thickness = kerf;
        solver.parameters.optimization_level = 4;
        solver.stall_limit = 3;
        solver.ratio = 0.4;
        random.seed(1);
    }
    void add(int length, int width, int count = 1)
    {
        const int first = solver.candidate_count;
        std::vector<t_solver_part> keep(solver.candidates.begin(), solver.candidates.begin() + first);
        solver.set_part_capacity(first + count);
        std::copy(keep.begin(), keep.end(), solver.candidates.begin());
        for (int k = first; k < first + count; ++k) {
            solver.candidates[k].length = length;
            solver.candidates[k].width = width;
            solver.candidates[k].may_rotate = 0;
            solver.candidates[k].index = k;
        }
    }
    void run()
    {
        const t_engine_callback progress{};
        const t_engine_callback solution{[](void* data) {
                                             auto* self = static_cast<t_strategy_run*>(data);
                                             ++self->solution_calls;
                                             self->delivered = self->solver.layout;
                                         },
                                         this};
        run_block_strategy(solver, 0, divisors, progress, solution, random);
    }
};

TEST(BlockStrategy, nothing_fits_gives_the_whole_sheet_with_its_trims)
{
    t_strategy_run r(500, 300, {1, 2, 3, 4}, 0);
    r.add(600, 10);
    r.run();
    EXPECT_EQ(r.solution_calls, 1);
    EXPECT_EQ(r.delivered.piece_count, 0);
    EXPECT_EQ(r.delivered.cut_count, 0);
    ASSERT_EQ(r.delivered.free_area_count, 1);
    const t_sheet_free_area& f = r.delivered.free_areas[0];
    EXPECT_EQ(f.x2, 500);
    EXPECT_EQ(f.y2, 300);
    EXPECT_EQ(f.sides, (t_four_trims{1, 2, 3, 4}));
    EXPECT_TRUE(r.solver.idle);
}

// A stop asked for by the time the fitting parts are counted leaves the sheet empty: no search runs.
TEST(BlockStrategy, a_stop_before_the_search_leaves_the_whole_sheet)
{
    t_strategy_run r(500, 300, {}, 0);
    r.add(100, 50, 6);
    t_run_control control;
    control.request_stop();
    t_sheet_search_counts counts;
    r.solver.control = &control;
    r.solver.counts = &counts;
    r.run();
    EXPECT_EQ(r.solution_calls, 1);
    EXPECT_EQ(counts.searches, 0);
    EXPECT_EQ(r.delivered.piece_count, 0);
    ASSERT_EQ(r.delivered.free_area_count, 1);
    EXPECT_EQ(r.delivered.free_areas[0].area(), 500.0 * 300.0);
    EXPECT_TRUE(r.solver.idle);
}

TEST(BlockStrategy, a_top_trim_alone_is_searched_as_a_bottom_trim_and_mirrored_back)
{
    t_strategy_run r(1000, 1000, {20, 0, 0, 0}, 4);
    r.add(300, 200, 3);
    r.run();
    ASSERT_EQ(r.delivered.piece_count, 3);
    int lowest_reach = 0;
    for (int i = 0; i < r.delivered.piece_count; ++i) {
        EXPECT_GE(r.delivered.pieces[i].y1, 20);
        lowest_reach = std::max(lowest_reach, r.delivered.pieces[i].y2);
    }
    EXPECT_EQ(lowest_reach, 1000);

    // A cut along x the search put at y = 700 with thickness 4 is delivered at y = 296.
    t_sheet_layout_state layout;
    layout.capacity = 1;
    layout.allocate();
    layout.cuts[0] = {0, 700, 1000, 700, 4, 0, 0, 1};
    layout.cuts[1] = {300, 0, 300, 700, 4, 0, 0, 1};
    layout.cut_count = 2;
    mirror_layout_y(layout, 1000);
    EXPECT_EQ(layout.cuts[0].y1, 296);
    EXPECT_EQ(layout.cuts[0].y2, 296);
    EXPECT_EQ(layout.cuts[1].y1, 300);
    EXPECT_EQ(layout.cuts[1].y2, 1000);
}

TEST(BlockStrategy, trims_on_both_sides_are_kept_clear_without_mirroring)
{
    t_strategy_run r(1000, 500, {15, 0, 25, 0}, 3);
    r.add(200, 100, 6);
    r.run();
    ASSERT_GT(r.delivered.piece_count, 0);
    for (int i = 0; i < r.delivered.piece_count; ++i) {
        EXPECT_GE(r.delivered.pieces[i].y1, 15);
        EXPECT_LE(r.delivered.pieces[i].y2, 475);
    }
}

TEST(BlockStrategy, contained_and_repeated_cuts_are_removed)
{
    t_sheet_layout_state layout;
    layout.capacity = 1;
    layout.allocate();
    layout.cuts[0] = {0, 50, 500, 50, 3, 0, 0, 1};
    layout.cuts[1] = {100, 50, 500, 50, 3, 0, 0, 1};
    layout.cuts[2] = {200, 0, 200, 50, 3, 0, 0, 1};
    layout.cuts[3] = {200, 0, 200, 50, 3, 0, 0, 2};
    layout.cuts[4] = {0, 60, 100, 60, 3, 0, 0, 1};
    layout.cut_count = 5;
    remove_contained_cuts(layout);
    ASSERT_EQ(layout.cut_count, 3);
    EXPECT_EQ(layout.cuts[0].x1, 0);
    EXPECT_EQ(layout.cuts[1].count, 1);
    EXPECT_EQ(layout.cuts[2].y1, 60);
}

}  // namespace

// Two free areas of one size, 50 x 60 beside the first piece and 100 x 30 below it: the score of the
// block decides, whichever of them comes first.
TEST(BlockDecoder, of_two_areas_of_one_size_the_better_score_takes_the_block)
{
    struct t_case {
        int length, width;
        int x, y;
    };
    const t_case cases[] = {
        {30, 30, 0, 60},  // below: its rest leaves 70 x 30 whole
        {50, 20, 50, 0},  // beside: it takes the width of the area
    };
    for (const t_case& c : cases) {
        t_decoding d(100, 90);
        d.add(50, 60);
        d.add(c.length, c.width);
        d.decode(0);
        ASSERT_EQ(d.candidate.piece_count, 2);
        EXPECT_EQ(d.arrays.pieces[1].x1, c.x) << c.length << " x " << c.width;
        EXPECT_EQ(d.arrays.pieces[1].y1, c.y) << c.length << " x " << c.width;
    }
}
