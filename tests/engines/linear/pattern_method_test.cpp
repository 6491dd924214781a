#include "engines/linear/pattern_method.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "linear_plan_checker.h"
#include "linear_test_support.h"

namespace {

// Lists and a working solution as the run driver hands them over.
struct t_pattern_job {
    t_linear_engine_context context;
    t_linear_piece_list pieces;
    t_linear_stock_list stocks;
    t_linear_engine_solution solution;

    t_pattern_job(const std::vector<t_test_piece>& piece_rows, const std::vector<t_test_stock>& stock_rows, int kerf)
    {
        context.settings.cutter_thickness = kerf;
        for (const auto& row : piece_rows)
            for (int q = 0; q < row.quantity; ++q) {
                t_linear_engine_piece piece;
                piece.length = row.length;
                piece.angle_1 = row.angle_1;
                piece.angle_2 = row.angle_2;
                piece.value = row.value;
                piece.index = pieces.count();
                pieces.items.push_back(piece);
            }
        for (const auto& row : stock_rows)
            for (int q = 0; q < row.quantity; ++q) {
                t_linear_engine_stock stock;
                stock.length = row.length;
                stock.cost = row.cost;
                stock.index = stocks.count();
                stocks.items.push_back(stock);
            }
        solution.set_counts(stocks.count(), pieces.count(), stocks.count(), pieces.count());
        solution.reset();
    }

    void run_straight(int waste_less = 0, int waste_greater = 0, std::uint32_t level = 1)
    {
        pattern_method_straight(solution, pieces, stocks, context.settings.cutter_thickness, level, waste_less, waste_greater,
                                context);
    }
};

// Every piece on at most one bar, maps and bars agreeing, pieces and kerfs within each bar, totals
// adding up.
void expect_consistent_straight(const t_linear_engine_solution& solution, const std::vector<t_linear_engine_piece>& pieces,
                                int kerf)
{
    std::vector<int> seen(pieces.size(), 0);
    int placed = 0, used = 0;
    double value = 0.0;
    for (int b = 0; b < solution.bar_count(); ++b) {
        const t_linear_engine_bar& bar = solution.bars[b];
        EXPECT_EQ(solution.stock_to_bar[bar.stock_index], b);
        int length = 0;
        for (const auto& entry : bar.entries) {
            ASSERT_GE(entry.piece, 0);
            EXPECT_EQ(++seen[entry.piece], 1) << "piece " << entry.piece << " twice";
            EXPECT_EQ(solution.piece_to_stock[entry.piece], bar.stock_index);
            length += pieces[entry.piece].length;
        }
        EXPECT_LE(length + kerf * (bar.piece_count() - 1), bar.bar_length) << "bar " << b;
        EXPECT_EQ(bar.placed_length, length);
        placed += length;
        used += bar.bar_length;
        value += bar.value;
    }
    for (std::size_t p = 0; p < pieces.size(); ++p)
        if (seen[p] == 0) {
            EXPECT_EQ(solution.piece_to_stock[p], -1) << "piece " << p;
        }
    EXPECT_EQ(solution.placed_length, placed);
    EXPECT_EQ(solution.used_length, used);
    EXPECT_DOUBLE_EQ(solution.total_value, value);
}

TEST(PatternMethod, straight_worked_example_cuts_three_full_bars_then_one)
{
    t_pattern_job job({{300, 10}}, {{1000, 4}}, 3);
    job.run_straight();
    const auto& bars = job.solution.bars;
    ASSERT_EQ(bars.size(), 4u);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(bars[b].piece_count(), 3);
        EXPECT_EQ(bars[b].placed_length, 900);
        EXPECT_DOUBLE_EQ(bars[b].remainder, 91.0);
        EXPECT_DOUBLE_EQ(bars[b].last_cut, 3.0);
        EXPECT_EQ(bars[b].pattern_id, 0);
        EXPECT_EQ(bars[b].stock_index, b);
    }
    EXPECT_EQ(bars[3].piece_count(), 1);
    EXPECT_DOUBLE_EQ(bars[3].remainder, 697.0);
    EXPECT_EQ(bars[3].pattern_id, 3);
    // Pieces in list order: bar i of a pattern takes the i-th group of its class.
    EXPECT_EQ(bars[1].entries[0].piece, 3);
    EXPECT_EQ(bars[3].entries[0].piece, 9);
    EXPECT_EQ(job.solution.bars_with_remainder, 4);
    EXPECT_DOUBLE_EQ(job.solution.total_remainder, 3 * 91.0 + 697.0);
    expect_consistent_straight(job.solution, job.pieces.items, 3);
}

TEST(PatternMethod, last_cut_that_does_not_fit_leaves_no_remainder)
{
    t_pattern_job job({{998, 1}}, {{1000, 1}}, 3);
    job.run_straight();
    ASSERT_EQ(job.solution.bar_count(), 1);
    EXPECT_DOUBLE_EQ(job.solution.bars[0].remainder, 0.0);
    EXPECT_DOUBLE_EQ(job.solution.bars[0].last_cut, 2.0);
    EXPECT_EQ(job.solution.bars_with_remainder, 0);
}

TEST(PatternMethod, values_and_totals_add_up_over_passes_and_the_remainder_run)
{
    // More pieces than the bars hold: the stock runs out, the rest stays unplaced.
    t_pattern_job job({{700, 3, 90, 90, 2.5}, {450, 5, 90, 90, 1.0}, {260, 9, 90, 90, 0.5}}, {{1000, 5}, {1500, 2, 0, 1.4}},
                      4);
    job.run_straight();
    expect_consistent_straight(job.solution, job.pieces.items, 4);
    EXPECT_GT(job.solution.bar_count(), 0);
    EXPECT_LE(job.solution.bar_count(), 7);
}

TEST(PatternMethod, waste_rules_go_through_the_lp_method)
{
    for (const auto& rules : {std::pair{0, 300}, std::pair{20, 0}, std::pair{30, 400}}) {
        t_pattern_job job({{303, 7}, {203, 11}, {153, 5}}, {{1000, 30}}, 3);
        job.context.settings.waste_less_equal_to = rules.first;
        job.context.settings.waste_greater_equal_to = rules.second;
        job.run_straight(rules.first, rules.second);
        expect_consistent_straight(job.solution, job.pieces.items, 3);
        int placed = 0;
        for (int stock : job.solution.piece_to_stock) placed += stock >= 0;
        EXPECT_EQ(placed, job.pieces.count()) << rules.first << " " << rules.second;
    }
}

// A pool bar holding classes 2, 0, 2 in that order: every copy keeps that order, so each entry keeps
// the length, the angles and the turnings of the source's entry at its position.
TEST(PatternMethod, angled_copies_keep_each_entry_in_its_own_class)
{
    t_pattern_job job({{500, 2}, {400, 1}, {300, 4, 45.0, 135.0}}, {{1600, 4}}, 0);
    t_linear_engine_bar source;
    source.stock_index = 0;
    source.bar_length = 1600;
    source.placed_length = 1100;
    source.remainder = 440.0;
    source.tail_length = 460.0;
    source.last_cut = 0.0;
    source.entries = {{true, false, false, 3}, {false, false, false, 0}, {false, false, true, 4}};
    t_linear_engine_bar single;
    single.stock_index = 1;
    single.bar_length = 1600;
    single.placed_length = 400;
    single.remainder = 1200.0;
    single.entries = {{false, false, false, 2}};
    std::vector<t_linear_engine_bar> pool{source, single};

    pattern_method_angled(job.solution, job.pieces, job.stocks, 0, 1, 0, 0, job.context, pool);
    EXPECT_TRUE(pool.empty());
    ASSERT_GE(job.solution.bar_count(), 2);
    int copies = 0;
    for (const auto& bar : job.solution.bars) {
        if (bar.piece_count() != 3) continue;
        ++copies;
        EXPECT_DOUBLE_EQ(bar.remainder, 440.0);
        EXPECT_DOUBLE_EQ(bar.tail_length, 460.0);
        for (int j = 0; j < 3; ++j) {
            const auto& piece = job.pieces.items[bar.entries[j].piece];
            const auto& model = job.pieces.items[source.entries[j].piece];
            EXPECT_EQ(piece.length, model.length) << "entry " << j;
            EXPECT_EQ(piece.angle_1, model.angle_1);
            EXPECT_EQ(bar.entries[j].turned_x, source.entries[j].turned_x);
            EXPECT_EQ(bar.entries[j].turned_z, source.entries[j].turned_z);
            EXPECT_EQ(job.solution.piece_to_stock[bar.entries[j].piece], bar.stock_index);
        }
    }
    EXPECT_EQ(copies, 2);
    for (int stock : job.solution.piece_to_stock) EXPECT_GE(stock, 0);
}

TEST(PatternMethod, fractional_counts_are_dropped_and_the_rest_goes_to_the_remainder_run)
{
    // One pool bar with two pieces of the class and a demand of 5: the LP says 2.5 bars.
    t_pattern_job job({{500, 5, 45.0, 135.0}}, {{1200, 4}}, 0);
    t_linear_engine_bar pair;
    pair.stock_index = 0;
    pair.bar_length = 1200;
    pair.placed_length = 1000;
    pair.remainder = 200.0;
    pair.entries = {{false, false, false, 0}, {true, false, false, 1}};
    std::vector<t_linear_engine_bar> pool{pair};
    pattern_method_angled(job.solution, job.pieces, job.stocks, 0, 1, 0, 0, job.context, pool);
    ASSERT_EQ(job.solution.bar_count(), 3);
    EXPECT_EQ(job.solution.bars[0].pattern_id, 0);
    EXPECT_EQ(job.solution.bars[1].pattern_id, 0);
    EXPECT_EQ(job.solution.bars[0].piece_count(), 2);
    EXPECT_EQ(job.solution.bars[1].piece_count(), 2);
    EXPECT_EQ(job.solution.bars[2].piece_count(), 1) << "the fifth piece comes from the remainder run";
    for (int stock : job.solution.piece_to_stock) EXPECT_GE(stock, 0);
    for (int b = 0; b < 3; ++b) EXPECT_EQ(job.solution.stock_to_bar[job.solution.bars[b].stock_index], b);
}

TEST(PatternMethod, angled_without_pool_or_with_foreign_bars_leaves_everything_to_the_remainder_run)
{
    t_pattern_job job({{500, 2, 45.0, 45.0}}, {{1200, 2}}, 2);
    t_linear_engine_bar foreign;
    foreign.stock_index = 7; // not in this stock list
    foreign.entries = {{false, false, false, 0}};
    std::vector<t_linear_engine_bar> pool{foreign};
    pattern_method_angled(job.solution, job.pieces, job.stocks, 2, 1, 0, 0, job.context, pool);
    EXPECT_TRUE(pool.empty());
    for (int stock : job.solution.piece_to_stock) EXPECT_GE(stock, 0);
}

TEST(PatternMethod, engine_runs_it_on_jobs_above_thirty_thousand_pieces)
{
    t_linear_harness h;
    h.engine.context.settings.cutter_thickness = 2;
    h.set_job({{1210, 9000}, {870, 8001}, {515, 7000}, {333, 6000}}, {{6000, 9000}});
    auto& r = h.run();
    EXPECT_EQ(r.deliveries, 1);
    EXPECT_EQ(r.placed_piece_count, 30001);
    expect_consistent_straight(r.solution, h.engine.context.pieces, 2);
    // The material bound is 23,513,872 / 6002 = 3917.7 bars; the LP over every maximal pattern needs
    // 3967.5, so 3968 bars is optimal.
    EXPECT_LE(r.solution.bar_count(), 3968);
}

struct t_job_random {
    std::uint32_t state;

    int next(int below)
    {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    }
};

std::vector<t_test_piece> random_pieces(t_job_random& random, int rows, int total, int longest)
{
    std::vector<t_test_piece> pieces;
    int given = 0;
    for (int r = 0; r < rows; ++r) {
        const int quantity = r + 1 < rows ? 1 + random.next(total / rows * 2) : std::max(1, total - given);
        pieces.push_back({40 + random.next(longest - 40), quantity, 90.0, 90.0, static_cast<double>(random.next(3))});
        given += quantity;
    }
    return pieces;
}

// Random jobs above the size where the pattern method is the only strategy of the schedule: several
// lengths, stock rows with priorities and costs, kerfs. Every plan must pass the checker.
TEST(PatternMethod, random_large_straight_jobs_give_sound_plans)
{
    t_job_random random{7};
    for (int round = 0; round < 6; ++round) {
        const auto pieces = random_pieces(random, 2 + random.next(11), 30001, 1800);
        std::vector<t_test_stock> stocks;
        const int stock_rows = 1 + random.next(3);
        for (int r = 0; r < stock_rows; ++r)
            stocks.push_back({1900 + random.next(4200), 2000 + random.next(8000), random.next(3) == 0 ? 1 : 0,
                              1.0 + random.next(4)});
        t_linear_harness h;
        h.set_job(pieces, stocks);
        auto& c = h.engine.context;
        c.settings.cutter_thickness = random.next(6);
        c.settings.optimization_type = random.next(2);
        c.settings.optimization_level = 1 + random.next(3);
        auto& r = h.run();
        EXPECT_EQ(r.deliveries, 1);
        EXPECT_GT(r.solution.bar_count(), 0) << "round " << round;
        const t_linear_plan_job job = plan_job_of(c);
        for (const std::string& problem : check_linear_plan(job, r.solution, r.placed_piece_count))
            ADD_FAILURE() << "round " << round << ": " << problem;
    }
}

// The method on its own with waste rules, both where its seeds can exist (the range from the
// greater rule to the lesser one is not empty) and where they cannot.
TEST(PatternMethod, random_jobs_with_waste_rules_give_consistent_solutions)
{
    t_job_random random{11};
    for (int round = 0; round < 8; ++round) {
        const auto pieces = random_pieces(random, 1 + random.next(8), 300, 900);
        const int kerf = random.next(5);
        std::vector<t_test_stock> stocks{{1000 + random.next(3000), 40 + random.next(200), 0, 1.0}};
        if (random.next(2) == 1) stocks.push_back({stocks[0].length + 500, 30, 0, 1.5});
        t_pattern_job job(pieces, stocks, kerf);
        int less = random.next(300);
        int greater = random.next(300);
        if (round % 2 == 0 && less < greater) std::swap(less, greater);
        job.context.settings.waste_less_equal_to = less;
        job.context.settings.waste_greater_equal_to = greater;
        job.run_straight(less, greater, 1 + random.next(3));
        expect_consistent_straight(job.solution, job.pieces.items, kerf);
        EXPECT_GT(job.solution.bar_count(), 0) << "round " << round;
    }
}

} // namespace
