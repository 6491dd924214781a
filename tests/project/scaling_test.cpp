#include "project/scaling.h"

#include "model/parts_table.h"
#include "model/sheet_result.h"
#include "model/stock_table.h"
#include "project/technical_parameters.h"
#include "project_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

t_parts_table parts_of(std::initializer_list<t_mixed_number> lengths)
{
    t_parts_table table;
    for (const t_mixed_number& length : lengths) table.rows.push_back(part(length, decimal(100)));
    return table;
}

TEST(Scaling, powers_of_ten_of_the_examples)
{
    struct t_case {
        std::initializer_list<t_mixed_number> lengths;
        bool found;
        double factor;
        int digits;
        double offending;
    };
    const t_case cases[] = {
        {{decimal(1000), decimal(600)}, true, 1.0, 0, 0.0},
        {{decimal(1000), decimal(2.5)}, true, 10.0, 1, 0.0},
        {{decimal(1000), decimal(2.5), decimal(2.55)}, true, 100.0, 2, 0.0},
        {{fraction(0, 1, 32)}, true, 100000.0, 5, 0.0},
        {{decimal(-2.5)}, true, 10.0, 1, 0.0}, // negative lengths are never too large
        {{decimal(214748364)}, true, 1.0, 0, 0.0},
        {{decimal(300000000)}, false, 1.0, 0, 300000000.0}, // integral, but over the limit
        {{decimal(214748364), decimal(0.5)}, false, 10.0, 1, 214748364.0},
        {{fraction(0, 1, 3)}, false, 1e9, 9, 1.0 / 3.0},
        {{decimal(0.1234567891)}, false, 1e9, 9, 0.1234567891},
    };
    for (const t_case& c : cases) {
        double factor = 0.0;
        std::int32_t digits = -1;
        t_mixed_number offending;
        EXPECT_EQ(find_group_scale(parts_of(c.lengths), t_stock_table{}, t_technical_parameters{}, k_scale_mode_sheet,
                                   factor, digits, offending),
                  c.found);
        EXPECT_DOUBLE_EQ(factor, c.factor);
        EXPECT_EQ(digits, c.digits);
        EXPECT_DOUBLE_EQ(offending.to_double(), c.offending);
    }
}

TEST(Scaling, only_the_lengths_that_are_fed)
{
    t_parts_table parts = parts_of({decimal(100), decimal(0.5), decimal(0.25)});
    parts.rows[1].quantity = 0;
    parts.rows[2].use_it = 0;
    t_stock_table stock;
    stock.rows.push_back(sheet(decimal(1000), decimal(0.125)));
    stock.rows.push_back(sheet(decimal(1000), decimal(0.0625), 0));
    stock.rows.back().quantity = 0;
    stock.rows.push_back(sheet(decimal(1000), decimal(0.0625)));
    stock.rows.back().use_it = 0;
    t_technical_parameters parameters;
    double factor = 0.0;
    std::int32_t digits = 0;
    t_mixed_number offending;
    ASSERT_TRUE(find_group_scale(parts, stock, parameters, k_scale_mode_sheet, factor, digits, offending));
    EXPECT_DOUBLE_EQ(factor, 1000.0); // the stock's 0.125

    // Band and grinding thicknesses count in the sheet mode under their settings, never for bars.
    parts.rows[0].edge_band.left_thick = decimal(0.0001);
    parts.rows[0].grinding.right_thick = decimal(0.00001);
    parameters.rectangular.subtract_band_thickness_from_part_size = 1;
    parameters.rectangular.add_grinding_thickness_to_part_size = 0;
    ASSERT_TRUE(find_group_scale(parts, stock, parameters, k_scale_mode_sheet, factor, digits, offending));
    EXPECT_DOUBLE_EQ(factor, 10000.0);
    parameters.rectangular.add_grinding_thickness_to_part_size = 1;
    ASSERT_TRUE(find_group_scale(parts, stock, parameters, k_scale_mode_sheet, factor, digits, offending));
    EXPECT_DOUBLE_EQ(factor, 100000.0);
    ASSERT_TRUE(find_group_scale(parts, stock, parameters, k_scale_mode_linear, factor, digits, offending));
    EXPECT_DOUBLE_EQ(factor, 1000.0);

    // Each mode reads its own parameters.
    parameters.linear.waste_less_equal_to = decimal(0.0001);
    parameters.rectangular.maximal_cut_length = decimal(0.000002);
    ASSERT_TRUE(find_group_scale(parts, stock, parameters, k_scale_mode_linear, factor, digits, offending));
    EXPECT_EQ(digits, 4);
    // The stock's 1000 no longer fits under the limit with the factor 10^6 the sheet mode needs.
    EXPECT_FALSE(find_group_scale(parts, stock, parameters, k_scale_mode_sheet, factor, digits, offending));
    EXPECT_EQ(digits, 6);
    EXPECT_DOUBLE_EQ(offending.to_double(), 1000.0);
}

TEST(Scaling, sheet_layout_and_a_part_to_insert)
{
    t_sheet_result layout;
    layout.board.length = decimal(2800);
    layout.board.width = decimal(2070);
    layout.board.trim.left_thick = decimal(10.5);
    t_placed_piece piece;
    piece.length = decimal(600);
    piece.width = decimal(300.25);
    layout.pieces.push_back(piece);
    t_rectangular_parameters parameters;
    double factor = 0.0;
    std::int32_t digits = 0;
    t_mixed_number offending;
    ASSERT_TRUE(find_sheet_result_scale(layout, parameters, factor, digits, offending));
    EXPECT_DOUBLE_EQ(factor, 100.0);

    t_part_record inserted = part(decimal(100.125), decimal(50));
    ASSERT_TRUE(find_sheet_result_scale_with_part(layout, inserted, parameters, factor, digits, offending));
    EXPECT_DOUBLE_EQ(factor, 1000.0);
    inserted.edge_band.top_thick = decimal(0.0005);
    ASSERT_TRUE(find_sheet_result_scale_with_part(layout, inserted, parameters, factor, digits, offending));
    EXPECT_DOUBLE_EQ(factor, 1000.0); // band thicknesses only when they are subtracted
    parameters.subtract_band_thickness_from_part_size = 1;
    ASSERT_TRUE(find_sheet_result_scale_with_part(layout, inserted, parameters, factor, digits, offending));
    EXPECT_DOUBLE_EQ(factor, 10000.0);

    layout.board.length = decimal(300000000);
    EXPECT_FALSE(find_sheet_result_scale(layout, parameters, factor, digits, offending));
    EXPECT_DOUBLE_EQ(offending.to_double(), 300000000.0);
}

} // namespace
