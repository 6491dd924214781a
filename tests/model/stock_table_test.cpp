#include "model/stock_table.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

namespace {

// Start refuses a stock whose enabled quantities add up to nothing; a row below 0 cancels no other.
TEST(StockTable, total_enabled_quantity)
{
    t_stock_table table;
    EXPECT_EQ(table.total_enabled_quantity(), 0);
    for (const auto& [quantity, enabled] : {std::pair{3, 1}, {-5, 1}, {7, 0}}) {
        t_stock_record s;
        s.quantity = quantity;
        s.use_it = static_cast<std::uint8_t>(enabled);
        table.rows.push_back(s);
    }
    EXPECT_EQ(table.total_enabled_quantity(), 3);
    table.rows[0].quantity = INT32_MAX;
    table.rows[2].use_it = 1;
    EXPECT_EQ(table.total_enabled_quantity(), INT32_MAX);
}

TEST(StockTable, clear_trims_and_kinds)
{
    t_stock_table table;
    for (unsigned char kind : {0, 1, 2, 255}) {
        t_stock_record s;
        s.kind = kind;
        s.length = decimal(1000);
        s.width = decimal(500);
        table.rows.push_back(s);
    }
    table.saved = 1;
    EXPECT_FALSE(table.remove_trims());
    table.rows[2].trim.right_thick = decimal(0.5);
    EXPECT_TRUE(table.remove_trims());
    EXPECT_TRUE(table.rows[2].trim.is_exactly_zero());

    table.normalize_kinds();
    for (const t_stock_record& s : table.rows) EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(table.saved, 1);

    table.clear();
    EXPECT_EQ(table.saved, 0);
    table.clear();
    EXPECT_EQ(table.saved, 0);
    table.saved = 1;
    table.clear();
    EXPECT_EQ(table.saved, 1);
}

} // namespace
