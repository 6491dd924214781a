#include "engines/sheet/placement_helpers.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>

#include "engines/sheet/sheet_solver.h"

namespace {

t_sheet_free_area area_of(int x1, int y1, int x2, int y2)
{
    t_sheet_free_area a;
    a.x1 = x1;
    a.y1 = y1;
    a.x2 = x2;
    a.y2 = y2;
    a.area_width = x2 - x1;
    a.area_height = y2 - y1;
    return a;
}

t_solver_part part_of(int length, int width, uint8_t may_rotate = 1)
{
    t_solver_part p;
    p.length = length;
    p.width = width;
    p.may_rotate = may_rotate;
    return p;
}

struct t_fit_case {
    const char* name;
    int rest;          // room left beside the piece along x
    bool at_right;     // the area ends at the sheet's right edge
    int right_trim;
    int kerf;
    int break_length;
    bool fits;
};

void PrintTo(const t_fit_case& c, std::ostream* out) { *out << c.name; }

class FitRule : public ::testing::TestWithParam<t_fit_case> {};

TEST_P(FitRule, rest_beside_the_piece)
{
    const t_fit_case& c = GetParam();
    t_sheet_engine_sheet sheet;
    sheet.length = 1000;
    sheet.width = 500;
    sheet.trims.right = c.right_trim;
    t_sheet_engine_parameters p;
    p.cutter_thickness = c.kerf;
    p.minimal_break_length_2d = c.break_length;
    const int x2 = c.at_right ? 1000 : 600;
    const t_sheet_free_area area = area_of(x2 - 400, 0, x2, 100);
    EXPECT_EQ(piece_fits_free_area(part_of(400 - c.rest, 100), area, 0, sheet, p), c.fits);
}

// Kerf 3 in every case.
INSTANTIATE_TEST_SUITE_P(
    cases, FitRule,
    ::testing::Values(t_fit_case{"exactly_as_wide_without_trims", 0, false, 0, 3, 0, true},
                      t_fit_case{"rest_of_one_kerf", 3, false, 0, 3, 10, true},
                      t_fit_case{"rest_of_one_kerf_and_1_with_a_break_of_10", 4, false, 0, 3, 10, false},
                      t_fit_case{"rest_of_12", 12, false, 0, 3, 10, false},
                      t_fit_case{"rest_of_13", 13, false, 0, 3, 10, true},
                      t_fit_case{"right_trim_rest_0", 0, true, 5, 3, 10, false},
                      t_fit_case{"right_trim_rest_12", 12, true, 5, 3, 10, false},
                      t_fit_case{"right_trim_rest_13", 13, true, 5, 3, 10, true},
                      t_fit_case{"right_trim_without_break_rest_4", 4, true, 5, 3, 0, false},
                      t_fit_case{"right_trim_without_break_rest_5", 5, true, 5, 3, 0, true}),
    [](const ::testing::TestParamInfo<t_fit_case>& info) { return std::string(info.param.name); });

TEST(FitRule, reads_the_trims_only_at_the_sheet_edges_and_both_axes)
{
    t_sheet_engine_sheet sheet;
    sheet.length = 1000;
    sheet.width = 500;
    sheet.trims = {10, 10, 0, 0};
    t_sheet_engine_parameters p;
    // At the corner the top and left trims take room; inside the sheet they do not.
    EXPECT_FALSE(piece_fits_free_area(part_of(100, 100), area_of(0, 0, 100, 100), 0, sheet, p));
    EXPECT_TRUE(piece_fits_free_area(part_of(100, 100), area_of(50, 50, 150, 150), 0, sheet, p));
    // Orientation 1 lays the width along x.
    EXPECT_TRUE(piece_fits_free_area(part_of(100, 40), area_of(50, 50, 90, 150), 1, sheet, p));
    EXPECT_FALSE(piece_fits_free_area(part_of(100, 40), area_of(50, 50, 90, 150), 0, sheet, p));
}

TEST(DivisorPairTable, rows_hold_every_block_shape)
{
    using t_row = std::vector<std::pair<int, int>>;
    const auto row = [](const t_divisor_pair_table& table, int m) {
        const auto pairs = table.row(m);
        return t_row(pairs.begin(), pairs.end());
    };
    t_divisor_pair_table table;
    table.ensure(1);
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(row(table, 1), (t_row{{1, 1}}));
    table.ensure(4);
    table.ensure(6);
    ASSERT_EQ(table.size(), 6);
    EXPECT_EQ(row(table, 4), (t_row{{1, 4}, {2, 2}, {4, 1}}));
    EXPECT_EQ(row(table, 5), (t_row{{1, 5}, {5, 1}}));
    EXPECT_EQ(row(table, 6), (t_row{{1, 6}, {2, 3}, {3, 2}, {6, 1}}));
    table.ensure(12);
    EXPECT_EQ(row(table, 12), (t_row{{1, 12}, {2, 6}, {3, 4}, {4, 3}, {6, 2}, {12, 1}}));
    EXPECT_EQ(row(table, 1), (t_row{{1, 1}}));
    table.ensure(3);
    EXPECT_EQ(table.size(), 12);
    EXPECT_TRUE(row(table, 13).empty());

    // A limited table builds no row past its limit, until destroy lifts it.
    table.destroy();
    table.limit_rows(3);
    table.ensure(200000);
    EXPECT_EQ(table.size(), 3);
    EXPECT_EQ(row(table, 3), (t_row{{1, 3}, {3, 1}}));
    table.destroy();
    table.ensure(8);
    EXPECT_EQ(table.size(), 8);
}

TEST(EngineSorts, sheets_by_priority_then_area_then_index_and_parts_by_fit_count_then_area)
{
    std::vector<t_sheet_engine_sheet> sheets(4);
    const int sizes[4][3] = {{100, 100, 1}, {50, 50, 1}, {200, 50, 0}, {100, 100, 0}};
    for (int i = 0; i < 4; ++i) {
        sheets[i].length = sizes[i][0];
        sheets[i].width = sizes[i][1];
        sheets[i].priority = sizes[i][2];
        sheets[i].index = i;
    }
    std::vector<int> order(4);
    std::iota(order.begin(), order.end(), 0);
    sort_sheets(sheets, order, 0, 3);
    // Sheets 2 and 3 have equal priority and area: the index decides.
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 0}));

    std::vector<t_sheet_engine_part> parts(4);
    const int p[4][3] = {{10, 10, 2}, {30, 30, 2}, {5, 5, 1}, {20, 20, 2}};
    for (int i = 0; i < 4; ++i) {
        parts[i].length = p[i][0];
        parts[i].width = p[i][1];
        parts[i].sheet_fit_count = p[i][2];
    }
    std::iota(order.begin(), order.end(), 0);
    sort_parts(parts, order, 0, 3);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 0}));
    EXPECT_EQ(parts[0].length, 5);
}

TEST(SortAreas, values_within_a_hundredth_are_equal)
{
    std::vector<double> values{5.0, 1.0, 3.0, 1.005};
    std::vector<int> payload{0, 1, 2, 3};
    sort_areas(values, payload, 0, 3);
    EXPECT_EQ(values[2], 3.0);
    EXPECT_EQ(values[3], 5.0);
    EXPECT_EQ(payload[2], 2);
    EXPECT_EQ(payload[3], 0);
}

TEST(CountFittingParts, groups_identical_parts_turns_those_that_fit_only_turned_and_estimates)
{
    t_sheet_engine_sheet sheet;
    sheet.length = 100;
    sheet.width = 50;
    t_sheet_engine_parameters p;
    const t_sheet_free_area whole = area_of(0, 0, 100, 50);
    std::vector<t_solver_part> parts{part_of(40, 25), part_of(40, 25), part_of(30, 80), part_of(30, 80, 0),
                                     part_of(200, 10)};
    for (int i = 0; i < 5; ++i) parts[i].index = i;
    std::vector<t_solver_part> out;
    int estimate = 0;
    count_fitting_parts(parts, 5, whole, out, estimate, sheet, p);
    // Part 3 may not turn and fits only turned; part 4 fits neither way.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].index, 0);
    EXPECT_EQ(out[2].index, 2);
    EXPECT_EQ(out[2].length, 80);
    EXPECT_EQ(out[2].width, 30);
    EXPECT_EQ(out[2].pre_rotated, 1);
    // 2 x 1000 + 2400 fits the sheet's area of 5000.
    EXPECT_EQ(estimate, 3);

    // A group is cut to what the sheet's area holds.
    std::vector<t_solver_part> many(7, part_of(40, 25));
    count_fitting_parts(many, 7, whole, out, estimate, sheet, p);
    EXPECT_EQ(out.size(), 5u);
    EXPECT_EQ(estimate, 5);
}

TEST(CompactFreeAreas, drops_areas_without_room_and_keeps_the_order)
{
    std::vector<t_sheet_free_area> areas{area_of(0, 0, 10, 10), area_of(0, 0, 0, 10), area_of(5, 5, 20, 4),
                                         area_of(1, 1, 2, 2)};
    int count = 4;
    compact_free_areas(areas, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(areas[1].x1, 1);
}

TEST(CutOrdering, orders_reachable_cuts_and_keeps_unreachable_ones)
{
    t_sheet_layout_state layout;
    layout.capacity = 2;
    layout.allocate();
    // A cut along y inside the upper strip, then the strip's own cut along x.
    layout.cuts[0] = {30, 0, 30, 50, 4, 0, 0, 1};
    layout.cuts[1] = {0, 50, 100, 50, 4, 0, 0, 1};
    layout.cut_count = 2;
    ASSERT_TRUE(layout.order_cuts(100, 80));
    EXPECT_EQ(layout.cuts[0].y1, 50);
    EXPECT_EQ(layout.cuts[1].x1, 30);

    // A cut along x that does not span the sheet cannot be reached from the outline.
    layout.cuts[0] = {30, 0, 30, 50, 4, 0, 0, 1};
    layout.cuts[1] = {10, 50, 90, 50, 4, 0, 0, 1};
    EXPECT_FALSE(layout.order_cuts(100, 80));
    EXPECT_EQ(layout.cuts[0].x1, 30);
    EXPECT_EQ(layout.cuts[1].x1, 10);
}

TEST(LayoutRecords, construction_copy_and_growth)
{
    const t_sheet_free_area fresh;
    EXPECT_EQ(fresh.parent, -1);
    EXPECT_EQ(fresh.cut_top + fresh.cut_left + fresh.cut_bottom + fresh.cut_right, 0);

    t_editor_layout_state a;
    a.length = 100;
    a.width = 50;
    a.pieces.resize(1);
    a.piece_count = 1;
    a.sheet_index = 7;
    a.used_area = 99.0;
    t_editor_layout_state b;
    b.sheet_index = 3;
    b.used_area = 1.0;
    b.assign(a);
    EXPECT_EQ(b.piece_count, 1);
    EXPECT_EQ(b.length, 100);
    EXPECT_EQ(b.sheet_index, 3);
    EXPECT_EQ(b.used_area, 1.0);

    t_editor_layout_state empty;
    empty.grow_free_areas();
    ASSERT_EQ(empty.free_areas.size(), 1u);
    EXPECT_EQ(empty.free_areas[0].parent, -1);
    EXPECT_EQ(empty.free_area_count, 0);
}

// A copy lies exactly as the piece it copies: a candidate takes it in its own orientation, or turned
// when it may turn; a candidate that may not turn is passed over for one that can take the piece.
TEST(RepeatLayout, counts_complete_copies_and_turns_only_candidates_that_may_turn)
{
    t_sheet_solver solver;
    solver.set_part_capacity(8);
    // The layout: A (60 x 40, fixed) as given and B (30 x 20, may turn) turned. Then A, a fixed B
    // that cannot lie turned, a fixed B stored turned (20 x 30, pre-rotated by the grain), which
    // holds the turned piece as it is, | A, a B that may turn | A and the fixed B left over.
    struct t_candidate {
        int length, width;
        uint8_t may_rotate, pre_rotated;
    } const sizes[8] = {{60, 40, 0, 0}, {30, 20, 1, 0}, {60, 40, 0, 0}, {30, 20, 0, 0},
                        {20, 30, 0, 1}, {60, 40, 0, 0}, {30, 20, 1, 0}, {60, 40, 0, 0}};
    for (int k = 0; k < 8; ++k) {
        solver.candidates[k].length = sizes[k].length;
        solver.candidates[k].width = sizes[k].width;
        solver.candidates[k].may_rotate = sizes[k].may_rotate;
        solver.candidates[k].pre_rotated = sizes[k].pre_rotated;
        solver.candidates[k].tag = 100 + k;
    }
    solver.layout.capacity = 8;
    solver.layout.allocate();
    solver.layout.piece_count = 2;
    solver.layout.pieces[0].part = 0;
    solver.layout.pieces[1].part = 1;
    solver.layout.pieces[1].rotated = 1;
    solver.layout.copy_of = {0, 0, -1, -1, -1, -1, -1, -1};
    solver.repeat_layout();
    EXPECT_EQ(solver.copies, 3);
    // The fixed B (3) never takes the turned piece, and the A of the unfinished copy goes back.
    EXPECT_EQ(solver.layout.copy_of, (std::vector<int>{0, 0, 1, -1, 1, 2, 2, -1}));
    struct t_expected {
        int position, part, tag, rotated;
    } const pieces[] = {{2, 2, 102, 0}, {3, 4, 104, 1}, {4, 5, 105, 0}, {5, 6, 106, 1}};
    for (const t_expected& e : pieces) {
        const t_sheet_engine_piece& p = solver.layout.pieces[e.position];
        EXPECT_EQ(p.part, e.part) << "position " << e.position;
        EXPECT_EQ(p.part_tag, e.tag) << "position " << e.position;
        // Against the input record: the pre-rotated B lies turned as its part was given.
        EXPECT_EQ(p.rotated, e.rotated) << "position " << e.position;
    }

    // A piece lying as given is copied by a turned twin only when the twin may turn.
    solver.layout.copy_of = {0, 0, -1, -1, -1, -1, -1, -1};
    solver.layout.pieces[1].rotated = 0;
    solver.candidates[6] = {20, 30, 0, 0, 6, 106, 0, 255};
    solver.repeat_layout();
    EXPECT_EQ(solver.copies, 2);
    EXPECT_EQ(solver.layout.copy_of, (std::vector<int>{0, 0, 1, 1, -1, -1, -1, -1}));

    solver.layout.piece_count = 0;
    solver.repeat_layout();
    EXPECT_EQ(solver.copies, 1);
}

TEST(SolverCapacity, resetting_with_the_same_count_keeps_the_array)
{
    t_sheet_solver solver;
    solver.set_part_capacity(3);
    solver.candidates[1].length = 77;
    const t_solver_part* before = solver.candidates.data();
    solver.set_part_capacity(3);
    EXPECT_EQ(solver.candidates.data(), before);
    EXPECT_EQ(solver.candidates[1].length, 0);
    EXPECT_EQ(solver.candidates[1].tag, -1);
    EXPECT_EQ(solver.candidates[2].index, 2);
}

TEST(RelativeCuts, positions_become_relative_to_the_enclosing_cut_of_the_same_parity)
{
    t_editor_layout_state layout;
    layout.cuts = {{0, 100, 500, 100, 0, 0, 0, 1}, {0, 300, 500, 300, 0, 2, 0, 1}, {200, 100, 200, 300, 0, 1, 0, 1}};
    layout.cut_count = 3;
    layout.build_relative_cuts();
    ASSERT_EQ(layout.relative_cuts.size(), 3u);
    EXPECT_EQ(layout.relative_cuts[1].y1, 200);
    EXPECT_EQ(layout.relative_cuts[2].x1, 200);
    EXPECT_EQ(layout.cuts[1].y1, 300);
}

}  // namespace
