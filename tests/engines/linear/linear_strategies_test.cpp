#include "engines/linear/linear_strategies.h"

#include <gtest/gtest.h>

namespace {

struct t_strategy_fixture {
    t_linear_engine_context context;
    t_linear_piece_list pieces;
    t_linear_stock_list stocks;
    t_linear_engine_solution solution;

    t_strategy_fixture(const std::vector<int>& piece_lengths, const std::vector<int>& stock_lengths, int kerf = 0)
    {
        context.settings.cutter_thickness = kerf;
        for (int i = 0; i < static_cast<int>(piece_lengths.size()); ++i) {
            t_linear_engine_piece piece;
            piece.length = piece_lengths[i];
            piece.index = i;
            pieces.items.push_back(piece);
        }
        for (int i = 0; i < static_cast<int>(stock_lengths.size()); ++i)
            stocks.items.push_back({stock_lengths[i], 0, 0, i, 1.0, 90.0, 90.0});
        context.pieces = pieces.items;
        context.stocks = stocks.items;
        solution.set_counts(stocks.count(), pieces.count(), stocks.count(), pieces.count());
        solution.reset();
    }

    std::vector<std::vector<int>> bars() const
    {
        std::vector<std::vector<int>> out;
        for (const auto& bar : solution.bars) {
            out.emplace_back();
            for (const auto& entry : bar.entries) out.back().push_back(pieces.items[entry.piece].length);
        }
        return out;
    }
};

using t_bars = std::vector<std::vector<int>>;

TEST(LinearStrategies, first_fit_cut_short_at_the_end)
{
    t_strategy_fixture f({500, 495}, {1000}, 5);
    first_fit(f.context, f.solution, f.pieces, f.stocks, 0, 5);
    ASSERT_EQ(f.bars(), (t_bars{{500, 495}}));
    EXPECT_DOUBLE_EQ(f.solution.bars[0].remainder, 0.0);
    EXPECT_DOUBLE_EQ(f.solution.bars[0].last_cut, 0.0);
    EXPECT_EQ(f.solution.bars_with_remainder, 0);
    EXPECT_EQ(f.solution.total_waste, 5);
}

TEST(LinearStrategies, a_piece_on_a_full_bar_does_not_count_it_full_again)
{
    // The empty piece still fits the full bar; the bar was counted full once, when it became full.
    for (bool best : {false, true}) {
        t_strategy_fixture f({1000, 0}, {1000, 1000});
        if (best)
            best_fit(f.context, f.solution, f.pieces, f.stocks, 0, 0);
        else
            first_fit(f.context, f.solution, f.pieces, f.stocks, 0, 0);
        ASSERT_EQ(f.bars(), (t_bars{{1000, 0}})) << (best ? "best fit" : "first fit");
        EXPECT_EQ(f.solution.bars_with_remainder, 0) << (best ? "best fit" : "first fit");
    }
}

TEST(LinearStrategies, first_fit_piece_limit_and_unused_bars)
{
    t_strategy_fixture f({100, 100, 100}, {1000, 1000, 1000});
    first_fit(f.context, f.solution, f.pieces, f.stocks, 2, 0);
    EXPECT_EQ(f.bars(), (t_bars{{100, 100}, {100}}));
    EXPECT_EQ(f.solution.stock_to_bar, (std::vector<int>{0, 1, -1}));
    EXPECT_DOUBLE_EQ(f.solution.total_cost, 2.0) << "the unused bar is dropped with its cost";
}

TEST(LinearStrategies, best_fit_searches_the_bars_in_use_and_one_more)
{
    t_strategy_fixture f({600, 300, 350}, {1000, 1000, 1000}, 5);
    best_fit(f.context, f.solution, f.pieces, f.stocks, 0, 5);
    EXPECT_EQ(f.bars(), (t_bars{{600, 300}, {350}}));
    EXPECT_DOUBLE_EQ(f.solution.bars[0].remainder, 90.0);
}

TEST(LinearStrategies, fill_stock_in_order_stops_at_the_first_bar_nothing_fits)
{
    t_strategy_fixture f({700, 600}, {500, 1000, 1000});
    fill_stock_in_order(f.context, f.solution, f.pieces, f.stocks);
    EXPECT_EQ(f.solution.bar_count(), 0);
}

TEST(LinearStrategies, fill_first_stock_repeats_the_pattern)
{
    t_strategy_fixture f({400, 400, 400, 400, 200, 200}, {1000, 1000, 1000, 1000});
    fill_first_stock_repeatedly(f.context, f.solution, f.pieces, f.stocks);
    // The exact fill lists the pieces back from the end it reached.
    EXPECT_EQ(f.bars(), (t_bars{{200, 400, 400}, {200, 400, 400}}));
    EXPECT_EQ(f.solution.used_length, 2000);
    EXPECT_EQ(f.solution.bars[1].pattern_id, 1);
}

TEST(LinearStrategies, choosing_the_stock_for_each_bar)
{
    t_strategy_fixture least({900, 400}, {1000, 1000, 950});
    choose_stock_least_remainder(least.context, least.solution, least.pieces, least.stocks, 1000000);
    EXPECT_EQ(least.bars(), (t_bars{{900}, {400}}));
    EXPECT_EQ(least.solution.bars[0].bar_length, 950) << "least remainder";

    t_strategy_fixture most({900, 400}, {1000, 1000, 950});
    choose_stock_most_used(most.context, most.solution, most.pieces, most.stocks, 1000000);
    EXPECT_EQ(most.solution.bars[0].bar_length, 950);
    EXPECT_EQ(most.solution.placed_length, 1300);
}

TEST(LinearStrategies, value_search_without_values_keeps_the_first_single_piece)
{
    t_strategy_fixture f({300, 200, 100}, {1000});
    f.context.settings.optimization_type = 2;
    f.context.settings.optimization_level = 1;
    value_search_orders(f.context, f.solution, f.pieces, f.stocks);
    EXPECT_EQ(f.bars(), (t_bars{{300}}));

    t_strategy_fixture valued({300, 200, 100}, {550});
    valued.context.settings.optimization_type = 2;
    valued.pieces.items[1].value = 5.0;
    valued.pieces.items[2].value = 1.0;
    value_search_orders(valued.context, valued.solution, valued.pieces, valued.stocks);
    EXPECT_EQ(valued.bars(), (t_bars{{200, 100}}));
    EXPECT_DOUBLE_EQ(valued.solution.total_value, 6.0);
}

// Forty pieces of different lengths and values on bars that take a handful: far more orders than
// the search may visit, which is the level times 1000 nodes over the whole search.
TEST(LinearStrategies, value_search_visits_the_level_times_a_thousand_nodes)
{
    for (const std::uint32_t level : {1u, 3u, 7u}) {
        std::vector<int> lengths;
        for (int i = 0; i < 40; ++i) lengths.push_back(100 + 7 * i);
        t_strategy_fixture f(lengths, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
        for (int i = 0; i < 40; ++i) f.pieces.items[i].value = 1.0 + (i * 37) % 11;
        f.context.settings.optimization_type = 2;
        f.context.settings.optimization_level = level;
        f.context.visit_count = 0;
        value_search_orders(f.context, f.solution, f.pieces, f.stocks);
        EXPECT_EQ(f.context.visit_count, static_cast<int>(level) * 1000) << "level " << level;
    }
}

TEST(LinearStrategies, every_strategy_ends_once_stopped)
{
    t_strategy_fixture f({100, 200, 300, 400}, {1000, 1000});
    f.context.control.request_stop();
    fill_first_stock_repeatedly(f.context, f.solution, f.pieces, f.stocks);
    fill_stock_in_order(f.context, f.solution, f.pieces, f.stocks);
    choose_stock_least_remainder(f.context, f.solution, f.pieces, f.stocks, 1000);
    fill_first_stock_quick(f.context, f.solution, f.pieces, f.stocks);
    choose_stock_most_used(f.context, f.solution, f.pieces, f.stocks, 1000);
    first_fit(f.context, f.solution, f.pieces, f.stocks, 0, 0);
    best_fit(f.context, f.solution, f.pieces, f.stocks, 0, 0);
    f.context.settings.optimization_type = 2;
    value_search_orders(f.context, f.solution, f.pieces, f.stocks);
    EXPECT_EQ(f.solution.bar_count(), 0);
}

TEST(LinearStrategies, a_chosen_bar_that_takes_nothing_leaves_the_other_bars_alone)
{
    // After the 1000 bar took the 300, the waste rule rejects every fill of the 640 bar, yet "most
    // used" counts its kerf as used length and chooses it: the empty solve must not relabel the
    // earlier bar.
    t_strategy_fixture f({600, 300}, {640, 1000}, 5);
    f.context.settings.waste_less_equal_to = 10;
    f.context.settings.waste_greater_equal_to = 500;
    choose_stock_most_used(f.context, f.solution, f.pieces, f.stocks, 1000000);
    ASSERT_EQ(f.bars(), (t_bars{{300}}));
    EXPECT_EQ(f.solution.bars[0].stock_index, 1);
    EXPECT_EQ(f.solution.stock_to_bar, (std::vector<int>{-1, 0}));
}

} // namespace
