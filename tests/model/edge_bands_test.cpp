#include "model/edge_bands.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

namespace {

TEST(EdgeBandTable, piece_usage_of_a_repeated_layout)
{
    // A 600 x 400 piece banded A on top and bottom and B on the left, allowance 2, on a layout cut
    // three times: (600 + 2) x 3 twice for A, (400 + 2) x 3 for B.
    t_edge_bands bands;
    bands.top_name = L"A";
    bands.bottom_name = L"A";
    bands.left_name = L"B";
    t_edge_band_table table;
    EXPECT_TRUE(table.add_piece_edge_bands(bands, decimal(600), decimal(400), 3, decimal(2)));
    ASSERT_EQ(table.count(), 2u);
    EXPECT_EQ(table.rows[0].name, L"A");
    EXPECT_DOUBLE_EQ(table.rows[0].quantity.to_double(), 3612);
    EXPECT_EQ(table.rows[1].name, L"B");
    EXPECT_DOUBLE_EQ(table.rows[1].quantity.to_double(), 1206);
    EXPECT_EQ(table.rows[1].price, 0.0);
    EXPECT_EQ(table.changed, 0);

    EXPECT_TRUE(table.add_piece_edge_bands(t_edge_bands(), decimal(600), decimal(400), 3, decimal(2)));
    EXPECT_EQ(table.count(), 2u);
}

TEST(EdgeBandTable, fractional_usage_stays_exact)
{
    t_edge_bands bands;
    bands.right_name = L"C";
    t_edge_band_table table;
    table.add_piece_edge_bands(bands, decimal(100), fraction(10, 1, 2), 3, fraction(0, 1, 4));
    ASSERT_EQ(table.count(), 1u);
    EXPECT_DOUBLE_EQ(table.rows[0].quantity.to_double(), 32.25);
}

TEST(EdgeBandTable, add_usage_and_subtract_usage)
{
    t_edge_band_table table;
    EXPECT_FALSE(table.add_usage(L"", decimal(5)));
    EXPECT_EQ(table.count(), 0u);
    EXPECT_TRUE(table.add_usage(L"A", decimal(5)));
    EXPECT_FALSE(table.add_usage(L"A", decimal(2)));
    EXPECT_DOUBLE_EQ(table.rows[0].quantity.to_double(), 7);
    EXPECT_EQ(table.find_by_name(L"a"), -1);

    table.subtract_usage(t_edge_band_row(L"A"), decimal(3));
    EXPECT_DOUBLE_EQ(table.rows[0].quantity.to_double(), 4);
    table.subtract_usage(t_edge_band_row(L"Z"), fraction(1, 1, 2));
    ASSERT_EQ(table.count(), 2u);
    EXPECT_EQ(table.rows[1].quantity.numerator, 0);
    EXPECT_DOUBLE_EQ(table.rows[1].quantity.to_double(), -1.5);
    EXPECT_EQ(table.changed, 1);

    table.clear();
    EXPECT_EQ(table.changed, 0);
    table.changed = 1;
    table.clear();
    EXPECT_EQ(table.changed, 0);
}

} // namespace
