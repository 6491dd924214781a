// The stock grid as text: its own fields, prices, trims, the pasted block and the check before a run.

#include "tables/stock_grid_rows.h"

#include "memory_grid.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct StockGridRows : ::testing::Test {
    static void SetUpTestSuite() { apply_language("English"); }
    const t_column_layout_stock& columns = stock_columns();
};

enum column { length, width, quantity, material, texture, label, price, priority, enabled };

TEST_F(StockGridRows, price_priority_and_quantity_read_leniently)
{
    struct t_case {
        const wchar_t* quantity;
        const wchar_t* price;
        const wchar_t* priority;
        int expected_quantity;
        double expected_price;
        int expected_priority;
    };
    const t_case cases[] = {
        {L"", L"", L"", 1, 0.0, 0},
        {L"4 ", L"12.5\t", L"3x", 4, 12.5, 3},
        {L"x", L"abc", L"-2", 0, 0.0, -2},
        {L"2", L"inf", L"", 2, 0.0, 0},  // never a price that is not finite
        {L"2", L"1e999", L"", 2, 0.0, 0},
        {L"2", L"7kg", L"", 2, 7.0, 0},
    };
    for (const t_case& c : cases) {
        t_memory_grid grid(1);
        grid.set_row(0, {L"2440", L"1220", c.quantity, L"mdf", L"=", L"board", c.price, c.priority, L"0"});
        t_stock_table table;
        int last_blank_row = -1;
        read_grid(table, grid, columns, last_blank_row, t_stock_table{});
        ASSERT_EQ(table.rows.size(), 1u);
        const t_stock_record& stock = table.rows[0];
        SCOPED_TRACE(testing::Message() << grid.row_text(0));
        EXPECT_EQ(stock.kind, 2);
        EXPECT_EQ(stock.quantity, c.expected_quantity);
        EXPECT_DOUBLE_EQ(stock.price, c.expected_price);
        EXPECT_EQ(stock.priority, c.expected_priority);
        EXPECT_EQ(stock.grain, 1);
        EXPECT_EQ(stock.use_it, 0);
        EXPECT_EQ(stock.material, L"mdf");
        EXPECT_EQ(stock.label, L"board");
        EXPECT_DOUBLE_EQ(stock.width.to_double(), 1220);
    }
}

// The grid has no trim or outline columns: a row read back keeps those of the record it shows, a
// row typed fresh has none.
TEST_F(StockGridRows, a_record_shows_its_price_short_and_reads_back_with_its_trims_and_outline)
{
    struct t_case {
        double price;
        const wchar_t* shown;
    };
    const t_case cases[] = {{12.5, L"12.5"}, {3, L"3"}, {0.1234567, L"0.1234567"}};
    for (const t_case& c : cases) {
        t_stock_record stock;
        stock.kind = 0;
        stock.length.whole = 2440;
        stock.price = c.price;
        stock.priority = 2;
        stock.quantity = 5;
        stock.trim.top_thick.whole = 10;
        stock.trim.right_thick.whole = 5;
        stock.shape = std::make_unique<t_part_shape>();
        stock.shape->main_shape.circle = std::make_unique<t_circle>();
        stock.shape->main_shape.circle->radius = 1000;
        stock.use_it = 1;
        t_stock_table table;
        table.rows.push_back(stock);
        t_memory_grid grid(2);
        fill_from_table(grid, table, columns);
        EXPECT_EQ(grid.row_text(0), std::wstring(L"2440;0;5;; ;;") + c.shown + L";2;1");
        grid.set_text(0, quantity, L"6");
        grid.set_row(1, {L"1000", L"500"});
        int last_blank_row = 0;
        read_grid(table, grid, columns, last_blank_row, table);
        ASSERT_EQ(table.rows.size(), 2u);
        const t_stock_record& back = table.rows[0];
        EXPECT_DOUBLE_EQ(back.price, c.price);
        EXPECT_EQ(back.quantity, 6);
        EXPECT_EQ(back.kind, 0);
        EXPECT_FALSE(back.trim.differs(stock.trim));
        ASSERT_NE(back.shape, nullptr);
        EXPECT_TRUE(back.shape->equals(*stock.shape));
        EXPECT_EQ(table.rows[1].kind, 2);
        EXPECT_TRUE(table.rows[1].trim.is_exactly_zero());
        EXPECT_EQ(table.rows[1].shape, nullptr);
        EXPECT_EQ(table.saved, 0);
    }
}

TEST_F(StockGridRows, a_pasted_block_and_the_check_before_a_run)
{
    t_memory_grid grid(2);
    grid.set_row(0, {L"10", L"", L"1", L"", L"||", L"", L"-1", L"x", L"3"});
    grid.set_row(1, {L"10", L"", L"1", L"", L"", L"", L"2.50 ", L"4 ", L""});
    std::vector<std::wstring> shown;
    normalize_stock_block(grid, columns, {0, 1, 0, 8}, 3, [&](const std::wstring& text) { shown.push_back(text); });
    EXPECT_EQ(grid.row_text(0), L"10;;1;;||;;;;0");
    EXPECT_EQ(grid.row_text(1), L"10;;1;;;;2.50;4;");
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"The value is out of the allowed range.:3"}));
    grid.hide_column(price);  // a paste skips a hidden column, and so does its cleaning
    grid.set_text(0, price, L"-1");
    normalize_stock_block(grid, columns, {0, 0, 0, 8}, 3, {});
    EXPECT_EQ(grid.text(0, price), L"-1");
    grid.set_text(0, price, L"");

    grid.set_text(1, price, L"inf ");
    grid.set_text(0, texture, L"bad");  // Texture and Enabled are not checked before a run
    grid.set_text(0, enabled, L"bad");
    t_cell_failure failure = check_all_stock_cells(grid, columns, 3);
    EXPECT_EQ(failure.code, 1);
    EXPECT_EQ(failure.row, 1);
    EXPECT_EQ(failure.column, price);
    grid.set_text(1, price, L"1 ");
    failure = check_all_stock_cells(grid, columns, 3);
    EXPECT_EQ(failure.code, 0);
    EXPECT_EQ(failure.message, "");
}

}  // namespace
