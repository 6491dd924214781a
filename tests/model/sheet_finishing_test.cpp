#include "model/sheet_result.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using t_rect = std::array<double, 4>; // top_x, top_y, bottom_x, bottom_y

template <typename T>
t_rect corners(const T& item)
{
    return {item.top_x.to_double(), item.top_y.to_double(), item.bottom_x.to_double(),
            item.bottom_y.to_double()};
}

template <typename T>
T with_corners(const t_rect& r)
{
    T item;
    item.top_x = decimal(r[0]);
    item.top_y = decimal(r[1]);
    item.bottom_x = decimal(r[2]);
    item.bottom_y = decimal(r[3]);
    return item;
}

// A layout computed on the sheet less its trims: one piece, one offcut, one cut.
t_sheet_result computed_layout(double length, double width)
{
    t_sheet_result s;
    s.board.length = decimal(length);
    s.board.width = decimal(width);
    s.board.bottom_x = s.board.length;
    s.board.bottom_y = s.board.width;
    s.pieces.push_back(with_corners<t_placed_piece>({0, 0, 600, 400}));
    s.wastes.push_back(with_corners<t_waste_area>({600, 0, length, 400}));
    t_cut_line c = with_corners<t_cut_line>({0, 400, length, 400});
    c.level = 0;
    s.cuts.push_back(c);
    s.relative_cuts.push_back(c);
    s.cut_length = decimal(length);
    return s;
}

t_four_sides trims(double top, double left, double bottom, double right)
{
    t_four_sides t;
    t.top_thick = decimal(top);
    t.left_thick = decimal(left);
    t.bottom_thick = decimal(bottom);
    t.right_thick = decimal(right);
    return t;
}

TEST(AddTrims, top_and_left_trims_on_a_long_board)
{
    t_sheet_result s = computed_layout(2000, 1000);
    s.add_trims(trims(10, 10, 0, 0), decimal(4));

    EXPECT_DOUBLE_EQ(s.board.length.to_double(), 2010);
    EXPECT_DOUBLE_EQ(s.board.width.to_double(), 1010);
    EXPECT_EQ(corners(s.board), (t_rect{0, 0, 2010, 1010}));
    EXPECT_DOUBLE_EQ(s.board.trim.top_thick.to_double(), 10);
    EXPECT_EQ(s.trim_count, 2);

    ASSERT_EQ(s.num_wastes(), 3u);
    EXPECT_EQ(corners(s.wastes[0]), (t_rect{0, 0, 6, 1010}));
    EXPECT_EQ(corners(s.wastes[1]), (t_rect{10, 0, 2010, 6}));
    EXPECT_EQ(s.wastes[0].is_trim, 1);
    EXPECT_DOUBLE_EQ(s.wastes[1].length.to_double(), 2000);
    EXPECT_DOUBLE_EQ(s.wastes[1].width.to_double(), 6);
    EXPECT_EQ(corners(s.wastes[2]), (t_rect{610, 10, 2010, 410}));
    EXPECT_EQ(s.wastes[2].is_trim, 0);
    EXPECT_EQ(corners(s.pieces[0]), (t_rect{10, 10, 610, 410}));

    ASSERT_EQ(s.num_cuts(), 3u);
    EXPECT_EQ(corners(s.cuts[0]), (t_rect{6, 0, 6, 1010}));
    EXPECT_EQ(s.cuts[0].level, 0);
    EXPECT_EQ(corners(s.cuts[1]), (t_rect{10, 6, 2010, 6}));
    EXPECT_EQ(s.cuts[1].level, 1);
    EXPECT_DOUBLE_EQ(s.cuts[1].thickness.to_double(), 4);
    EXPECT_EQ(corners(s.cuts[2]), (t_rect{10, 410, 2010, 410}));
    EXPECT_EQ(s.cuts[2].level, 2);
    ASSERT_EQ(s.num_relative_cuts(), 3u);
    EXPECT_EQ(corners(s.relative_cuts[1]), (t_rect{10, 6, 2010, 6}));
    EXPECT_EQ(s.relative_cuts[2].level, 2);
    EXPECT_DOUBLE_EQ(s.cut_length.to_double(), 2000 + 1010 + 2000);
}

TEST(AddTrims, bottom_and_right_trims_mirror_the_strips)
{
    t_sheet_result s = computed_layout(2000, 1000);
    s.add_trims(trims(0, 0, 10, 10), decimal(4));
    ASSERT_EQ(s.trim_count, 2);
    EXPECT_EQ(corners(s.wastes[0]), (t_rect{2004, 0, 2010, 1010}));
    EXPECT_EQ(corners(s.wastes[1]), (t_rect{0, 1004, 2000, 1010}));
    EXPECT_EQ(corners(s.cuts[0]), (t_rect{2000, 0, 2000, 1010}));
    EXPECT_EQ(corners(s.relative_cuts[0]), (t_rect{2000, 0, 2000, 1010}));
    EXPECT_EQ(corners(s.cuts[1]), (t_rect{0, 1000, 2000, 1000}));
    EXPECT_EQ(s.cuts[1].level, 1);
    EXPECT_EQ(corners(s.pieces[0]), (t_rect{0, 0, 600, 400}));
    EXPECT_DOUBLE_EQ(s.cut_length.to_double(), 2000 + 1010 + 2000);
}

TEST(AddTrims, all_four_trims_on_a_tall_board)
{
    // Width above length: the top and bottom strips run the full length, left and right lie between.
    t_sheet_result s = computed_layout(1000, 2000);
    s.add_trims(trims(10, 20, 30, 40), decimal(4));
    EXPECT_DOUBLE_EQ(s.board.length.to_double(), 1060);
    EXPECT_DOUBLE_EQ(s.board.width.to_double(), 2040);
    ASSERT_EQ(s.trim_count, 4);
    EXPECT_EQ(corners(s.wastes[0]), (t_rect{0, 0, 1060, 6}));
    EXPECT_EQ(corners(s.wastes[1]), (t_rect{0, 2014, 1060, 2040}));
    EXPECT_EQ(corners(s.wastes[2]), (t_rect{0, 10, 16, 2010}));
    EXPECT_EQ(corners(s.wastes[3]), (t_rect{1024, 10, 1060, 2010}));
    EXPECT_EQ(corners(s.cuts[1]), (t_rect{0, 2010, 1060, 2010}));
    EXPECT_EQ(corners(s.relative_cuts[1]), (t_rect{0, 2000, 1060, 2000}));
    EXPECT_EQ(corners(s.cuts[3]), (t_rect{1020, 10, 1020, 2010}));
    EXPECT_EQ(corners(s.relative_cuts[3]), (t_rect{1000, 10, 1000, 2010}));
    EXPECT_EQ(s.cuts[0].level, 0);
    EXPECT_EQ(s.cuts[2].level, 1);
    EXPECT_EQ(s.cuts[4].level, 2);
    EXPECT_DOUBLE_EQ(s.cut_length.to_double(), 1000 + 1060 * 2 + 2000 * 2);
}

TEST(AddTrims, absent_trims_add_nothing)
{
    for (double trim : {0.0, 0.000001}) {
        t_sheet_result s = computed_layout(2000, 1000);
        s.add_trims(trims(trim, trim, trim, trim), decimal(4));
        EXPECT_EQ(s.trim_count, 0) << trim;
        EXPECT_EQ(s.num_wastes(), 1u);
        EXPECT_EQ(s.num_cuts(), 1u);
        EXPECT_EQ(s.cuts[0].level, 0);
        EXPECT_NEAR(s.board.length.to_double(), 2000, 1e-5);
    }
    t_sheet_result s = computed_layout(2000, 1000);
    s.add_trims(trims(0, 0.00001, 0, 0), decimal(0));
    EXPECT_EQ(s.trim_count, 1);
    EXPECT_EQ(s.cuts[1].level, 1);
}

TEST(AddTrims, trim_thinner_than_the_kerf_leaves_an_empty_strip_on_the_board)
{
    t_sheet_result s = computed_layout(2000, 1000);
    s.add_trims(trims(2, 2, 0, 1), decimal(4));
    ASSERT_EQ(s.trim_count, 3);
    // Left, right, top strips: none runs outside the board or has a negative size.
    EXPECT_EQ(corners(s.wastes[0]), (t_rect{0, 0, 0, 1002}));
    EXPECT_EQ(corners(s.wastes[1]), (t_rect{2003, 0, 2003, 1002}));
    EXPECT_EQ(corners(s.wastes[2]), (t_rect{2, 0, 2002, 0}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(s.wastes[i].length.to_double(), 0) << i;
        EXPECT_GE(s.wastes[i].width.to_double(), 0) << i;
    }
    EXPECT_EQ(corners(s.cuts[0]), (t_rect{0, 0, 0, 1002}));
    EXPECT_EQ(corners(s.cuts[1]), (t_rect{2002, 0, 2002, 1002}));
    EXPECT_EQ(corners(s.cuts[2]), (t_rect{2, 0, 2002, 0}));
}

TEST(ToFractions, decimals_become_fractions_and_fractions_stay)
{
    t_sheet_result s;
    s.board.length = decimal(10.3125);
    s.board.width = fraction(10, 1, 3);
    s.size_of_parts = decimal(0.5);
    s.waste_surface = decimal(2.25);
    s.cut_length = decimal(7.5);
    s.garbage_waste = decimal(0.3);
    t_placed_piece piece;
    piece.length = decimal(3.0625);
    piece.grinding.top_thick = decimal(0.125);
    piece.edge_band.top_thick = decimal(0.1);
    s.pieces.push_back(piece);
    t_waste_area waste;
    waste.bottom_y = decimal(1.75);
    s.wastes.push_back(waste);
    s.relative_cuts.push_back(with_corners<t_cut_line>({0, 0.5, 1, 0.5}));

    s.to_fractions(16);
    EXPECT_EQ(s.board.length.whole, 10);
    EXPECT_EQ(s.board.length.numerator, 5);
    EXPECT_EQ(s.board.length.denominator, 16);
    EXPECT_EQ(s.board.width.numerator, 1);
    EXPECT_EQ(s.board.width.denominator, 3);
    EXPECT_EQ(s.size_of_parts.numerator, 1);
    EXPECT_EQ(s.size_of_parts.denominator, 2);
    EXPECT_EQ(s.waste_surface.numerator, 1);
    EXPECT_EQ(s.waste_surface.denominator, 4);
    EXPECT_EQ(s.cut_length.denominator, 2);
    EXPECT_EQ(s.pieces[0].length.denominator, 16);
    EXPECT_EQ(s.pieces[0].grinding.top_thick.denominator, 8);
    EXPECT_EQ(s.wastes[0].bottom_y.denominator, 4);
    EXPECT_EQ(s.relative_cuts[0].top_y.denominator, 2);
    // Left as they are.
    EXPECT_EQ(s.garbage_waste.numerator, 0);
    EXPECT_EQ(s.pieces[0].edge_band.top_thick.numerator, 0);
}

} // namespace
