#include "linear_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(LinearEngine, smoke_straight_job)
{
    t_linear_harness h;
    h.set_job({{300, 4}, {500, 2}}, {{1000, 5}});
    auto& r = h.run();
    EXPECT_EQ(r.deliveries, 1);
    EXPECT_EQ(r.placed_piece_count, 6);
    EXPECT_EQ(r.solution.bar_count(), 3);
}

} // namespace

namespace {

TEST(LinearEngine, set_piece_keeps_only_usable_angles)
{
    struct t_case {
        double a1, a2, e1, e2;
    };
    const t_case cases[] = {{45, 135, 45, 135}, {0, 45, 90, 90}, {45, 180, 90, 90}, {179.9999995, 90, 90, 90},
                            {1e-7, 90, 90, 90}};
    t_linear_engine engine;
    engine.set_piece_count(1);
    for (const auto& c : cases) {
        engine.set_piece(0, 100, c.a1, c.a2, -3.0, 7);
        EXPECT_DOUBLE_EQ(engine.context.pieces[0].angle_1, c.e1);
        EXPECT_DOUBLE_EQ(engine.context.pieces[0].angle_2, c.e2);
    }
    EXPECT_DOUBLE_EQ(engine.context.pieces[0].value, 0.0);
    EXPECT_EQ(engine.context.pieces[0].tag, 7);
    engine.set_piece(5, 100, 90, 90, 0, 0);
    EXPECT_EQ(engine.piece_count(), 1);
}

TEST(LinearEngine, counts_change_only_while_idle)
{
    t_linear_harness h;
    h.set_job({{300, 2}}, {{1000}});
    h.stop_after = [&h](int) {
        h.engine.set_piece_count(5);
        return false;
    };
    h.run();
    EXPECT_EQ(h.engine.piece_count(), 2);
    h.engine.set_piece_count(0);
    EXPECT_EQ(h.engine.piece_count(), 0);
    EXPECT_FALSE(h.engine.set_stock(0, -5, 0, 0, 2.0));
    EXPECT_EQ(h.engine.context.stocks[0].length, 1000);
    h.engine.set_stock_count(1);
    EXPECT_FALSE(h.engine.set_stock(0, -5, 0, 0, 2.0));
    EXPECT_EQ(h.engine.context.stocks[0].length, 0);
    EXPECT_DOUBLE_EQ(h.engine.context.stocks[0].cost, 1.0);
}

struct t_reader {
    t_linear_engine* engine = nullptr;
    std::vector<int> lengths;
    bool outside_is_null = false;
};

void read_bars(void* data)
{
    auto& reader = *static_cast<t_reader*>(data);
    for (int i = 0; i < reader.engine->bar_count(); ++i) reader.lengths.push_back(reader.engine->bar(i)->bar_length);
    reader.outside_is_null = reader.engine->bar(reader.engine->bar_count()) == nullptr &&
                             reader.engine->bar(-1) == nullptr;
}

TEST(LinearEngine, bars_are_read_inside_the_handler_only)
{
    t_linear_engine engine;
    engine.set_piece_count(3);
    for (int i = 0; i < 3; ++i) engine.set_piece(i, 600, 90, 90, 0, i);
    engine.set_stock_count(3);
    for (int i = 0; i < 3; ++i) engine.set_stock(i, 1000, 0, 0, 1.0);
    t_reader reader;
    reader.engine = &engine;
    engine.solution_handler = {read_bars, &reader};
    engine.run();
    EXPECT_EQ(reader.lengths, (std::vector<int>{1000, 1000, 1000}));
    EXPECT_TRUE(reader.outside_is_null);
    EXPECT_EQ(engine.bar_count(), 0) << "the engine deletes the bars after the handler";
    EXPECT_EQ(engine.cursor_index, 2);
}

} // namespace
