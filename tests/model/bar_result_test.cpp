#include "model/bar_result.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

namespace {

t_bar_piece bar_piece(double length, const wchar_t* label, std::int32_t id)
{
    t_bar_piece p;
    p.length = decimal(length);
    p.label = label;
    p.id = id;
    return p;
}

t_bar_result sample_bar()
{
    t_bar_result bar;
    bar.length = decimal(6000);
    bar.width = decimal(40);
    bar.material = L"steel";
    bar.label = L"tube";
    bar.bar_price = 12;
    bar.id = 0;
    bar.quantity = 1;
    bar.pieces = {bar_piece(2000, L"a", 0), bar_piece(1500, L"b", 1)};
    bar.size_of_parts = decimal(3500);
    return bar;
}

TEST(BarResult, same_bar_ignores_leftovers_costs_and_piece_decoration)
{
    const t_bar_result a = sample_bar();
    t_bar_result b = sample_bar();
    b.quantity = 4;
    b.waste = decimal(12);
    b.garbage_waste = decimal(3);
    b.solution_cost = 99;
    b.priority = 3;
    b.pieces[0].color = 0;
    b.pieces[0].rotated_ox = 1;
    b.pieces[1].start_top_x = decimal(7);
    EXPECT_TRUE(a.same_bar(b));
}

TEST(BarResult, same_bar_keeps_order_stock_row_and_pieces_apart)
{
    const t_bar_result a = sample_bar();
    t_bar_result reordered = sample_bar();
    std::swap(reordered.pieces[0], reordered.pieces[1]);
    EXPECT_FALSE(a.same_bar(reordered));

    // The same bar taken from another stock row must stay a record of its own.
    t_bar_result other_row = sample_bar();
    other_row.id = 1;
    EXPECT_FALSE(a.same_bar(other_row));

    t_bar_result other_customer = sample_bar();
    other_customer.pieces[1].customer = L"Bo";
    EXPECT_FALSE(a.same_bar(other_customer));

    t_bar_result fewer = sample_bar();
    fewer.pieces.pop_back();
    EXPECT_FALSE(a.same_bar(fewer));
}

TEST(BarResult, clear_and_list_clear)
{
    t_bar_result bar = sample_bar();
    bar.clear();
    EXPECT_EQ(bar.num_pieces(), 0u);
    EXPECT_TRUE(bar.label.empty());
    EXPECT_EQ(bar.material, L"steel");
    EXPECT_DOUBLE_EQ(bar.size_of_parts.to_double(), 0);

    t_list_of_bars list;
    for (int i = 0; i < 3; ++i) list.append(sample_bar());
    EXPECT_EQ(list.count(), 3u);
    EXPECT_EQ(list[2].num_pieces(), 2u);
    list.clear();
    EXPECT_TRUE(list.empty());
}

} // namespace
