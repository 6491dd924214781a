#include "engines/linear/linear_orderings.h"

#include <gtest/gtest.h>

namespace {

t_linear_piece_list pieces_of(const std::vector<int>& lengths)
{
    t_linear_piece_list list;
    for (int i = 0; i < static_cast<int>(lengths.size()); ++i) {
        t_linear_engine_piece piece;
        piece.length = lengths[i];
        piece.index = i;
        list.items.push_back(piece);
    }
    return list;
}

std::vector<int> lengths_of(const t_linear_piece_list& list)
{
    std::vector<int> lengths;
    for (const auto& piece : list.items) lengths.push_back(piece.length);
    return lengths;
}

TEST(LinearOrderings, equal_keys_follow_the_quicksorts_swaps)
{
    auto list = pieces_of({40, 30, 20, 10});
    sort_pieces_by_value(list);
    EXPECT_EQ(lengths_of(list), (std::vector<int>{20, 10, 40, 30}));
}

TEST(LinearOrderings, piece_orders)
{
    auto list = pieces_of({300, 700, 300, 100, 700});
    sort_pieces_by_length(list);
    EXPECT_EQ(lengths_of(list), (std::vector<int>{100, 300, 300, 700, 700}));
    sort_pieces_for_filling(list);
    EXPECT_EQ(lengths_of(list), (std::vector<int>{700, 700, 300, 300, 100}));
    // Ties of length are broken by index in the filling order.
    EXPECT_LT(list.items[0].index, list.items[1].index);
    EXPECT_LT(list.items[2].index, list.items[3].index);
}

TEST(LinearOrderings, stock_orders_by_priority_length_and_cost)
{
    t_linear_stock_list list;
    const struct {
        int length;
        int priority;
        double cost;
    } rows[] = {{6000, 0, 2.0}, {3000, 1, 1.0}, {6000, 0, 1.0}, {4000, 0, 5.0}, {3000, 0, 1.0}};
    int index = 0;
    for (const auto& row : rows) list.items.push_back({row.length, row.priority, 0, index++, row.cost, 90.0, 90.0});
    const auto keys = [&list]() {
        std::vector<std::pair<int, double>> out;
        for (const auto& entry : list.items) out.push_back({entry.priority * 100000 + entry.length, entry.cost});
        return out;
    };
    sort_stock_ascending(list, 1e-5);
    EXPECT_EQ(keys(), (std::vector<std::pair<int, double>>{{3000, 1.0}, {4000, 5.0}, {6000, 1.0}, {6000, 2.0}, {103000, 1.0}}));
    sort_stock_descending(list, 1e-5);
    EXPECT_EQ(keys(), (std::vector<std::pair<int, double>>{{6000, 1.0}, {6000, 2.0}, {4000, 5.0}, {3000, 1.0}, {103000, 1.0}}));
    sort_stock_by_cost(list, 1e-5);
    EXPECT_EQ(keys(), (std::vector<std::pair<int, double>>{{3000, 1.0}, {6000, 1.0}, {6000, 2.0}, {4000, 5.0}, {103000, 1.0}}));
    sort_stock_by_unit_cost(list, 1e-5);
    EXPECT_EQ(keys(), (std::vector<std::pair<int, double>>{{6000, 1.0}, {3000, 1.0}, {6000, 2.0}, {4000, 5.0}, {103000, 1.0}}));
}

TEST(LinearOrderings, costs_within_the_tolerance_count_as_equal)
{
    t_linear_stock_list list;
    list.items.push_back({1000, 0, 0, 0, 1.000001, 90.0, 90.0});
    list.items.push_back({1000, 0, 0, 1, 1.0, 90.0, 90.0});
    sort_stock_ascending(list, 1e-5);
    // Equal keys: the quicksort swaps the two around its pivot.
    EXPECT_EQ(list.items[0].index, 1);
    list.items[0].cost = 1.0;
    list.items[1].cost = 1.1;
    sort_stock_ascending(list, 1e-5);
    EXPECT_DOUBLE_EQ(list.items[0].cost, 1.0);
}

TEST(LinearOrderings, classes_merge_only_neighbours)
{
    auto list = pieces_of({500, 500, 400, 500});
    std::vector<t_linear_piece_class> classes;
    std::vector<int> map;
    list.build_classes(classes, map);
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes[0].count, 2);
    EXPECT_EQ(classes[1].length, 400);
    EXPECT_EQ(classes[2].first, 3);
    EXPECT_EQ(map, (std::vector<int>{0, 0, 1, 2}));

    t_linear_stock_list stocks;
    stocks.items.push_back({1000, 0, 0, 2, 1.0, 90.0, 90.0});
    stocks.items.push_back({1000, 0, 0, 0, 1.0, 90.0, 90.0});
    stocks.items.push_back({1000, 1, 0, 1, 1.0, 90.0, 90.0});
    std::vector<t_linear_stock_class> stock_classes;
    stocks.build_classes(stock_classes, map);
    ASSERT_EQ(stock_classes.size(), 2u);
    EXPECT_EQ(stock_classes[0].count, 2);
    EXPECT_EQ(map, (std::vector<int>{0, 1, 0}));
}

} // namespace
