#include "model/four_sides.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

namespace {

t_edge_bands named_bands()
{
    t_edge_bands bands;
    bands.top_name = L"T";
    bands.left_name = L"L";
    bands.bottom_name = L"B";
    bands.right_name = L"R";
    bands.top_thick = decimal(1);
    bands.left_thick = decimal(2);
    bands.bottom_thick = decimal(3);
    bands.right_thick = decimal(4);
    return bands;
}

TEST(EdgeBands, rotate_moves_names_and_thicknesses_one_side_on_each_call)
{
    t_edge_bands bands = named_bands();
    bands.rotate(true);
    EXPECT_EQ(bands.top_name, L"R");
    EXPECT_EQ(bands.left_name, L"T");
    EXPECT_EQ(bands.bottom_name, L"L");
    EXPECT_EQ(bands.right_name, L"B");
    EXPECT_DOUBLE_EQ(bands.top_thick.to_double(), 4);
    EXPECT_DOUBLE_EQ(bands.left_thick.to_double(), 1);
    EXPECT_EQ(bands.rotated, 1);

    // Not a toggle: a second turn puts the old bottom band on top.
    bands.rotate(true);
    EXPECT_EQ(bands.top_name, L"B");
    EXPECT_DOUBLE_EQ(bands.top_thick.to_double(), 3);

    bands.rotate(false);
    EXPECT_EQ(bands.top_name, L"B");
    EXPECT_EQ(bands.rotated, 0);
}

TEST(EdgeBands, turn_back_undoes_rotate)
{
    t_edge_bands bands = named_bands();
    bands.rotate(true);
    bands.turn_back();
    EXPECT_TRUE(bands.same_names(named_bands()));
    EXPECT_DOUBLE_EQ(bands.right_thick.to_double(), 4);
}

TEST(EdgeBands, same_names_ignores_thickness_and_flag)
{
    t_edge_bands a = named_bands();
    t_edge_bands b = named_bands();
    b.top_thick = decimal(9);
    b.rotated = 1;
    EXPECT_TRUE(a.same_names(b));
    b.right_name = L"r";
    EXPECT_FALSE(a.same_names(b));
    a.clear();
    EXPECT_FALSE(a.has_any_band());
    EXPECT_TRUE(t_mixed_number::equals(a.top_thick, decimal(0)));
}

TEST(FourSides, differs_with_the_length_tolerance)
{
    t_four_sides a;
    t_four_sides b;
    b.right_thick = decimal(5e-7);
    EXPECT_FALSE(a.differs(b));
    EXPECT_FALSE(b.is_exactly_zero());
    b.right_thick = decimal(2e-6);
    EXPECT_TRUE(a.differs(b));
    b.clear();
    EXPECT_TRUE(b.is_exactly_zero());
}

TEST(FourSides, quarter_turn_and_back)
{
    t_grinding g;
    g.top_thick = decimal(1);
    g.turn_one_side_on();
    EXPECT_DOUBLE_EQ(g.left_thick.to_double(), 1);
    g.turn_back();
    EXPECT_DOUBLE_EQ(g.top_thick.to_double(), 1);
    g.rotated = 1;
    g.clear();
    EXPECT_EQ(g.rotated, 0);
    EXPECT_TRUE(g.is_exactly_zero());
}

} // namespace
