#include "model/extra_components.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtraComponentStock, subtracting_what_is_not_in_stock_leaves_a_shortage)
{
    t_extra_component_stock_table stock;
    t_extra_component_stock_row hinge;
    hinge.name = L"hinge";
    hinge.quantity = decimal(10);
    stock.rows.push_back(hinge);

    stock.subtract_quantity(L"screw", decimal(3));
    ASSERT_EQ(stock.count(), 2u);
    EXPECT_EQ(stock.find_by_name(L"screw"), 1);
    EXPECT_DOUBLE_EQ(stock.rows[1].quantity.to_double(), -3);
    EXPECT_EQ(stock.changed, 1);
    stock.subtract_quantity(L"screw", decimal(2));
    EXPECT_DOUBLE_EQ(stock.rows[1].quantity.to_double(), -5);
    stock.subtract_quantity(L"hinge", decimal(4));
    EXPECT_DOUBLE_EQ(stock.rows[0].quantity.to_double(), 6);
    EXPECT_EQ(stock.find_by_name(L"Hinge"), -1);

    stock.clear();
    EXPECT_EQ(stock.count(), 0u);
    EXPECT_EQ(stock.changed, 0);
}

TEST(ExtraComponentsTable, clear_follows_the_saved_flag_rule)
{
    t_extra_components_table demand;
    EXPECT_EQ(demand.saved, 1);
    demand.clear();
    EXPECT_EQ(demand.saved, 1);
    demand.rows.push_back({L"hinge", decimal(4)});
    demand.clear();
    EXPECT_EQ(demand.saved, 0);
    EXPECT_EQ(demand.count(), 0u);
}

} // namespace
