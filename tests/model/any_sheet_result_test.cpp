#include "model/any_sheet_result.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

t_shape_outline square_at(double x, double y, double side)
{
    return polygon_outline({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

t_engine_hole hole_of(t_shape_outline outline, std::uint8_t accepts_parts = 1)
{
    t_engine_hole hole;
    hole.accepts_parts = accepts_parts;
    hole.outline = std::move(outline);
    return hole;
}

t_any_placed_piece piece_of(t_shape_outline outline, std::vector<t_engine_hole> holes = {})
{
    t_any_placed_piece piece;
    piece.outline = std::move(outline);
    piece.holes = std::move(holes);
    piece.label = L"p";
    return piece;
}

TEST(AnySheetResult, nested_holes_count_every_enclosing_piece)
{
    // A frame with a hole holds a smaller frame, whose hole holds a square; a fourth piece lies
    // beside them, and a fifth touches the big hole's edge within the margin.
    t_any_sheet_result sheet;
    sheet.pieces.push_back(piece_of(square_at(0, 0, 100), {hole_of(square_at(10, 10, 80))}));
    sheet.pieces.push_back(piece_of(square_at(20, 20, 60), {hole_of(square_at(30, 30, 40))}));
    sheet.pieces.push_back(piece_of(square_at(40, 40, 10)));
    sheet.pieces.push_back(piece_of(square_at(200, 0, 10)));
    sheet.pieces.push_back(piece_of(square_at(10 - 1.5e-6, 80, 5)));
    for (t_any_placed_piece& piece : sheet.pieces) piece.enclosing_holes = 9;
    sheet.count_enclosing_holes(1e-6);
    EXPECT_EQ(sheet.pieces[0].enclosing_holes, 0);
    EXPECT_EQ(sheet.pieces[1].enclosing_holes, 1);
    EXPECT_EQ(sheet.pieces[2].enclosing_holes, 2);
    EXPECT_EQ(sheet.pieces[3].enclosing_holes, 0);
    EXPECT_EQ(sheet.pieces[4].enclosing_holes, 1);

    t_any_sheet_result empty;
    empty.count_enclosing_holes(1e-6);
    EXPECT_EQ(empty.num_pieces(), 0u);
}

t_any_sheet_result sample_sheet()
{
    t_any_sheet_result sheet;
    sheet.outline = square_at(0, 0, 1000);
    sheet.holes.push_back(hole_of(circle_outline(10), 0));
    sheet.pieces.push_back(piece_of(square_at(0, 0, 100)));
    sheet.pieces.push_back(piece_of(circle_outline(50), {hole_of(circle_outline(5))}));
    sheet.stock_index = 2;
    sheet.quantity = 1;
    sheet.price = 10;
    return sheet;
}

TEST(AnySheetResult, same_layout)
{
    const t_any_sheet_result a = sample_sheet();
    t_any_sheet_result b = sample_sheet();
    b.pieces[0].placement_x = 17;
    b.pieces[1].area = 3;
    b.pieces[1].part_index = 4;
    b.quantity = 5;
    b.used_area = 99;
    EXPECT_TRUE(a.same_layout(b, 1e-6));

    const std::pair<const char*, std::function<void(t_any_sheet_result&)>> changes[] = {
        {"pieces in another order", [](t_any_sheet_result& s) { std::swap(s.pieces[0], s.pieces[1]); }},
        {"another stock row", [](t_any_sheet_result& s) { s.stock_index = 3; }},
        {"circle for a polygon", [](t_any_sheet_result& s) { s.outline = circle_outline(500); }},
        {"empty outline", [](t_any_sheet_result& s) { s.outline.clear(); }},
        {"hole kind byte", [](t_any_sheet_result& s) { s.holes[0].accepts_parts = 1; }},
        {"piece hole moved",
         [](t_any_sheet_result& s) { s.pieces[1].holes[0].outline.circle->centre_x = 1; }},
        {"piece angle", [](t_any_sheet_result& s) { s.pieces[0].rotation_angle = 90; }},
        {"piece flag", [](t_any_sheet_result& s) { s.pieces[0].placement_flag = 0; }},
        {"price", [](t_any_sheet_result& s) { s.price = 10.1; }},
        {"material", [](t_any_sheet_result& s) { s.material = L"x"; }},
    };
    for (const auto& [name, change] : changes) {
        t_any_sheet_result c = sample_sheet();
        change(c);
        EXPECT_FALSE(a.same_layout(c, 1e-6)) << name;
    }
}

TEST(AnySheetResult, copy_is_deep_and_clear_empties)
{
    t_any_sheet_result a = sample_sheet();
    t_any_sheet_result copy(a);
    EXPECT_TRUE(copy.same_layout(a, 1e-6));
    EXPECT_NE(copy.pieces[1].holes[0].outline.circle.get(), a.pieces[1].holes[0].outline.circle.get());
    a.clear();
    EXPECT_EQ(a.num_pieces(), 0u);
    EXPECT_EQ(a.num_holes(), 0);
    EXPECT_TRUE(a.outline.is_empty());

    t_list_of_sheets_any list;
    list.append(std::move(copy));
    list.grouped = 1;
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.grouped, 0);
}

std::int32_t sheets_stood_for(const t_list_of_sheets_any& list)
{
    std::int32_t count = 0;
    for (const auto& sheet : list.items) count += std::max<std::int32_t>(sheet->quantity, 1);
    return count;
}

// After a run the list is grouped or expanded by the display option; either way it stands for the
// sheets the run cut, and a record that already counted several brings all of them into the merge.
TEST(ListOfSheetsAny, group_and_expand_keep_the_sheet_count)
{
    t_any_sheet_result other = sample_sheet();
    other.stock_index = 3;
    t_list_of_sheets_any list;
    list.append(sample_sheet()).quantity = 3;
    list.append(other).quantity = 0;
    list.append(sample_sheet()).quantity = 2;
    list.append(sample_sheet()).quantity = 0;
    ASSERT_EQ(sheets_stood_for(list), 7);

    EXPECT_TRUE(list.group_identical());
    ASSERT_EQ(list.count(), 2u);
    EXPECT_EQ(list[0].quantity, 6);
    EXPECT_EQ(list[1].stock_index, 3);
    EXPECT_EQ(sheets_stood_for(list), 7);

    EXPECT_TRUE(list.expand_repeats());
    EXPECT_EQ(list.count(), 7u);
    EXPECT_EQ(list.grouped, 0);
    for (const auto& sheet : list.items) EXPECT_EQ(sheet->quantity, 1);
    EXPECT_EQ(list[5].stock_index, 2);
    EXPECT_EQ(list[6].stock_index, 3);
    EXPECT_NE(list[0].pieces[1].holes[0].outline.circle.get(), list[1].pieces[1].holes[0].outline.circle.get())
        << "copies are deep";

    // A single sheet counted several times groups alone.
    t_list_of_sheets_any single;
    single.append(sample_sheet()).quantity = 4;
    EXPECT_TRUE(single.group_identical());
    EXPECT_EQ(single[0].quantity, 4);
}

TEST(AnyPlacedPiece, update_areas_subtracts_the_holes)
{
    t_any_placed_piece piece =
        piece_of(square_at(0, 0, 10), {hole_of(square_at(1, 1, 2)), hole_of(circle_outline(1))});
    piece.update_areas();
    EXPECT_DOUBLE_EQ(piece.area, 100);
    EXPECT_NEAR(piece.net_area, 100 - 4 - M_PI, 1e-12);
}

} // namespace
