#include "model/sheet_result.h"

#include "record_test_values.h"
#include "processor_time.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

t_placed_piece placed(double x1, double y1, double x2, double y2, std::int32_t part_index)
{
    t_placed_piece p;
    p.top_x = decimal(x1);
    p.top_y = decimal(y1);
    p.bottom_x = decimal(x2);
    p.bottom_y = decimal(y2);
    p.length = decimal(x2 - x1);
    p.width = decimal(y2 - y1);
    p.part_index = part_index;
    p.label = L"p";
    return p;
}

t_cut_line cut(double x1, double y1, double x2, double y2, std::int32_t level = 0)
{
    t_cut_line c;
    c.top_x = decimal(x1);
    c.top_y = decimal(y1);
    c.bottom_x = decimal(x2);
    c.bottom_y = decimal(y2);
    c.thickness = decimal(4);
    c.level = level;
    return c;
}

// 2000 x 1000, two pieces side by side and the cut between them:
//   +--------+--------+------+
//   |   0    |   1    |      |
//   +--------+--------+      |
//   |                        |
t_sheet_result sample_sheet(int variant = 0)
{
    t_sheet_result s;
    s.board.length = decimal(2000);
    s.board.width = decimal(1000);
    s.board.material = L"oak";
    s.board.id = 0;
    s.quantity = 1;
    s.pieces = {placed(0, 0, 600, 400, 0), placed(604, 0, 1204, 400, 1)};
    s.cuts = {cut(0, 400, 2000, 400), cut(600, 0, 600, 400, 1)};
    s.board.label = variant == 0 ? L"A" : L"B";
    return s;
}

TEST(SheetResult, same_layout_matches_pieces_and_cuts_in_any_order)
{
    const t_sheet_result a = sample_sheet();
    t_sheet_result b = sample_sheet();
    std::swap(b.pieces[0], b.pieces[1]);
    std::swap(b.cuts[0], b.cuts[1]);
    b.quantity = 7;
    b.solution_cost = 3;
    b.waste_surface = decimal(10);
    b.wastes.resize(2);
    b.pieces[0].color = 0x123456;
    b.pieces[1].rotated = 1;
    b.cuts[0].thickness = decimal(3);
    EXPECT_TRUE(a.same_layout(b, 1e-6));
    EXPECT_TRUE(b.same_layout(a, 1e-6));
}

TEST(SheetResult, same_layout_tells_different_layouts_apart)
{
    const t_sheet_result a = sample_sheet();
    const std::pair<const char*, std::function<void(t_sheet_result&)>> changes[] = {
        {"cut of another length", [](t_sheet_result& s) { s.cuts[1].bottom_y = decimal(300); }},
        {"piece of another part row", [](t_sheet_result& s) { s.pieces[1].part_index = 5; }},
        {"another stock row", [](t_sheet_result& s) { s.board.id = 1; }},
        {"board label", [](t_sheet_result& s) { s.board.label = L"a"; }},
        {"board trim", [](t_sheet_result& s) { s.board.trim.left_thick = decimal(10); }},
        {"grain", [](t_sheet_result& s) { s.board.grain = 1; }},
        {"band name", [](t_sheet_result& s) { s.pieces[0].edge_band.left_name = L"X"; }},
        {"grinding", [](t_sheet_result& s) { s.pieces[0].grinding.top_thick = decimal(1); }},
        {"two pieces on one", [](t_sheet_result& s) { s.pieces[1] = s.pieces[0]; }},
        {"one cut more", [](t_sheet_result& s) { s.cuts.push_back(cut(1, 1, 1, 2)); }},
    };
    for (const auto& [name, change] : changes) {
        t_sheet_result b = sample_sheet();
        change(b);
        EXPECT_FALSE(a.same_layout(b, 1e-6)) << name;
    }
    // Two pieces of one part row on the same spot never match a layout with them apart.
    t_sheet_result doubled = sample_sheet();
    doubled.pieces[1] = doubled.pieces[0];
    EXPECT_FALSE(doubled.same_layout(a, 1e-6));
}

std::vector<std::int32_t> quantities(const t_list_of_sheets_2d& list)
{
    std::vector<std::int32_t> result;
    for (const auto& sheet : list.items) result.push_back(sheet->quantity);
    return result;
}

TEST(ListOfSheets2d, group_and_expand_keep_every_sheet)
{
    t_list_of_sheets_2d list;
    list.append(sample_sheet(0)).quantity = 3;
    list.append(sample_sheet(1)).quantity = 1;
    list.append(sample_sheet(0)).quantity = 2;

    EXPECT_TRUE(list.group_identical());
    EXPECT_EQ(quantities(list), (std::vector<std::int32_t>{5, 1}));
    EXPECT_EQ(list.grouped, 1);

    EXPECT_TRUE(list.expand_repeats());
    EXPECT_EQ(quantities(list), (std::vector<std::int32_t>(6, 1)));
    EXPECT_EQ(list[4].board.label, L"A");
    EXPECT_EQ(list[5].board.label, L"B");
    EXPECT_EQ(list.grouped, 0);
    EXPECT_NE(&list[0].pieces, &list[1].pieces);

    EXPECT_TRUE(list.group_identical());
    EXPECT_EQ(quantities(list), (std::vector<std::int32_t>{5, 1}));
}

TEST(ListOfSheets2d, grouping_different_sheets_changes_nothing)
{
    t_list_of_sheets_2d list;
    list.append(sample_sheet(0)).quantity = 1;
    list.append(sample_sheet(1)).quantity = 1;
    EXPECT_FALSE(list.group_identical());
    EXPECT_EQ(quantities(list), (std::vector<std::int32_t>{1, 1}));
    EXPECT_FALSE(list.expand_repeats());

    // A quantity of 0 (never counted) stands for one sheet.
    t_list_of_sheets_2d uncounted;
    uncounted.append(sample_sheet(0)).quantity = 0;
    uncounted.append(sample_sheet(0)).quantity = 0;
    EXPECT_TRUE(uncounted.group_identical());
    EXPECT_EQ(quantities(uncounted), (std::vector<std::int32_t>{2}));
    t_list_of_sheets_2d single;
    single.append(sample_sheet(0)).quantity = 0;
    EXPECT_TRUE(single.expand_repeats());
    EXPECT_EQ(quantities(single), (std::vector<std::int32_t>{1}));

    uncounted.clear();
    EXPECT_TRUE(uncounted.empty());
    EXPECT_EQ(uncounted.grouped, 0);
}

// Grouping finds a layout's equals through its key: layouts the same within the tolerance, pieces
// and cuts in another order, merge into the first earlier one; a layout a little further off, or of
// another part row, stays apart.
TEST(ListOfSheets2d, group_merges_layouts_the_same_within_the_tolerance_into_the_first)
{
    const auto moved = [](double dx, int variant = 0) {
        t_sheet_result s = sample_sheet(variant);
        for (t_placed_piece& p : s.pieces) p.top_x = decimal(p.top_x.to_double() + dx);
        return s;
    };
    t_list_of_sheets_2d list;
    list.append(moved(0.5)).quantity = 1;     // 0: its own
    list.append(moved(0)).quantity = 2;       // 1: the first of its kind
    t_sheet_result swapped = moved(0.4e-6);
    std::swap(swapped.pieces[0], swapped.pieces[1]);
    std::swap(swapped.cuts[0], swapped.cuts[1]);
    list.append(swapped).quantity = 1;        // into 1
    list.append(moved(0.9e-6)).quantity = 3;  // into 1
    t_sheet_result other_row = moved(0);
    other_row.pieces[1].part_index = 4;
    list.append(other_row).quantity = 1;      // its own
    list.append(moved(3e-6)).quantity = 1;    // its own
    list.append(moved(0.5 + 1e-7)).quantity = 1;  // into 0

    EXPECT_TRUE(list.group_identical());
    EXPECT_EQ(quantities(list), (std::vector<std::int32_t>{2, 6, 1, 1}));
    EXPECT_DOUBLE_EQ(list[1].pieces[0].top_x.to_double(), 0.0) << "the first of the equals is kept";
    EXPECT_EQ(list[2].pieces[1].part_index, 4);
}

// Many distinct layouts of the same part rows group without a comparison of each with all others:
// a comparison of every pair of 40,000 takes far longer than the bound.
TEST(ListOfSheets2d, grouping_many_distinct_layouts_stays_far_from_comparing_every_pair)
{
    t_list_of_sheets_2d list;
    constexpr int count = 40000;
    for (int i = 0; i < count; ++i) {
        t_sheet_result s = sample_sheet();
        s.pieces[1].top_x = decimal(604 + i * 0.01);
        list.append(std::move(s)).quantity = 1;
    }
    list.append(sample_sheet()).quantity = 1;
    const double start = processor_seconds();
    list.group_identical();
    EXPECT_LT(processor_seconds() - start, 2.0);
    ASSERT_EQ(list.count(), static_cast<std::size_t>(count));
    EXPECT_EQ(list[0].quantity, 2);
}

// What ungrouping would copy: each layout's pieces, at least one place a sheet, times its quantity,
// counted until the sum passes the limit.
TEST(ListOfSheets2d, expanded_places_count_the_pieces_of_every_sheet_up_to_past_the_limit)
{
    t_list_of_sheets_2d list;
    EXPECT_EQ(list.expanded_places(10), 0);
    list.append(sample_sheet()).quantity = 3;  // two pieces
    t_sheet_result empty = sample_sheet();
    empty.pieces.clear();
    list.append(empty).quantity = 0;
    EXPECT_EQ(list.expanded_places(100), 7);
    list.append(sample_sheet()).quantity = 2'000'000'000;
    list.append(sample_sheet()).quantity = 2'000'000'000;
    EXPECT_EQ(list.expanded_places(100), 4'000'000'007LL) << "no further than the first sum past the limit";
}

TEST(ListOfSheets2d, a_part_colour_reaches_its_pieces_in_every_layout_and_no_other)
{
    t_list_of_sheets_2d list;
    list.append(sample_sheet());
    list.append(sample_sheet(1)).pieces[0].part_index = 1;  // both pieces of part 1
    list.colour_part_pieces(1, 0x00ff00);
    EXPECT_EQ(list[0].pieces[0].color, 0xFFFFFF);
    EXPECT_EQ(list[0].pieces[1].color, 0x00ff00);
    EXPECT_EQ(list[1].pieces[0].color, 0x00ff00);
    EXPECT_EQ(list[1].pieces[1].color, 0x00ff00);
}

TEST(PlacedPiece, to_part_record_turns_the_sides_back)
{
    // Placed turned as 300 x 500 with band A on its right: the part as entered is 500 x 300, and
    // turning the bands back one step brings the right band to the bottom.
    t_placed_piece piece = placed(0, 0, 300, 500, 7);
    piece.rotated = 1;
    piece.grain = 2;
    piece.allow_rotation = 1;
    piece.customer = L"Ann";
    piece.color = 0xFF;
    piece.edge_band.right_name = L"A";
    piece.edge_band.right_thick = decimal(2);
    piece.edge_band.top_name = L"B";
    piece.edge_band.top_thick = decimal(1);
    piece.grinding.left_thick = decimal(0.5);

    t_part_record p;
    piece.to_part_record(p, false, false);
    EXPECT_DOUBLE_EQ(p.length.to_double(), 500);
    EXPECT_DOUBLE_EQ(p.width.to_double(), 300);
    EXPECT_EQ(p.edge_band.bottom_name, L"A");
    EXPECT_EQ(p.edge_band.right_name, L"B");
    EXPECT_TRUE(p.edge_band.top_name.empty());
    EXPECT_DOUBLE_EQ(p.grinding.top_thick.to_double(), 0.5);
    EXPECT_EQ(p.edge_band.rotated, 1);
    EXPECT_EQ(p.grinding.rotated, 1);
    EXPECT_EQ(p.id, 7);
    EXPECT_EQ(p.kind, 2);
    EXPECT_EQ(p.quantity, 1);
    EXPECT_EQ(p.grain, 2);
    EXPECT_EQ(p.customer, L"Ann");
    EXPECT_EQ(p.color, 0xFF);

    t_part_record finished;
    piece.to_part_record(finished, true, true);
    // Length 500 + left and right bands (B on the right: 1); width 300 + top and bottom bands (A: 2)
    // - top and bottom grinding (0.5 on top).
    EXPECT_DOUBLE_EQ(finished.length.to_double(), 501);
    EXPECT_DOUBLE_EQ(finished.width.to_double(), 301.5);

    piece.rotated = 0;
    t_part_record straight;
    piece.to_part_record(straight, true, true);
    EXPECT_DOUBLE_EQ(straight.length.to_double(), 301.5);
    EXPECT_DOUBLE_EQ(straight.width.to_double(), 501);
    EXPECT_EQ(straight.edge_band.right_name, L"A");
    EXPECT_EQ(straight.edge_band.rotated, 0);
}

TEST(CutLine, horizontal_within_tolerance_and_destroy)
{
    t_cut_line c = cut(0, 250, 1000, 250.0000005, 2);
    EXPECT_TRUE(c.is_horizontal(1e-6));
    EXPECT_FALSE(cut(0, 250, 1000, 250.00001).is_horizontal(1e-6));
    EXPECT_FALSE(cut(500, 0, 500, 1000).is_horizontal(1e-6));
    EXPECT_EQ(c.drawing_rectangle, nullptr);
    c.destroy();
    EXPECT_DOUBLE_EQ(c.bottom_y.to_double(), 0);
    EXPECT_DOUBLE_EQ(c.thickness.to_double(), 0);
}

} // namespace
