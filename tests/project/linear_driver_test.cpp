#include "project/linear_driver.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

t_mixed_number len(double v)
{
    return t_mixed_number::from_double(v);
}

t_part_record bar_part(double length, std::int32_t quantity, std::int32_t id, double width = 0.0)
{
    t_part_record part;
    part.kind = 1;
    part.length = len(length);
    part.width = len(width);
    part.quantity = quantity;
    part.material = L"steel";
    part.id = id;
    return part;
}

t_stock_record bar_stock(double length, std::int32_t quantity, std::int32_t id, double price = 60.0)
{
    t_stock_record stock;
    stock.kind = 1;
    stock.length = len(length);
    stock.quantity = quantity;
    stock.material = L"steel";
    stock.id = id;
    stock.price = price;
    return stock;
}

// The engine as it stands when it calls its solution handler: idle, with its input and a solution.
struct t_engine_fixture {
    t_linear_engine engine;
    t_parts_table parts;
    t_stock_table stock;
    t_technical_parameters technical;
    t_list_of_bars bars;

    void add_stock_entry(int length, int tag, double cost)
    {
        t_linear_engine_stock entry;
        entry.length = length;
        entry.tag = tag;
        entry.cost = cost;
        entry.index = static_cast<int>(engine.context.stocks.size());
        engine.context.stocks.push_back(entry);
    }
    void add_piece(int length, int tag, double a1 = 90.0, double a2 = 90.0)
    {
        t_linear_engine_piece piece;
        piece.length = length;
        piece.tag = tag;
        piece.angle_1 = a1;
        piece.angle_2 = a2;
        piece.index = static_cast<int>(engine.context.pieces.size());
        engine.context.pieces.push_back(piece);
    }
    // A bar of the given stock entry with the given engine pieces laid end to end.
    t_linear_engine_bar& add_bar(int stock_index, std::initializer_list<int> pieces, double remainder)
    {
        t_linear_engine_bar bar;
        bar.stock_index = stock_index;
        bar.remainder = remainder;
        double x = 0.0;
        for (int p : pieces) {
            t_linear_engine_bar_entry entry;
            entry.piece = p;
            bar.entries.push_back(entry);
            const double length = p >= 0 && p < static_cast<int>(engine.context.pieces.size())
                                      ? engine.context.pieces[static_cast<std::size_t>(p)].length
                                      : 0.0;
            bar.start_bottom_x.push_back(x);
            bar.start_top_x.push_back(x);
            x += length;
            bar.end_bottom_x.push_back(x);
            bar.end_top_x.push_back(x);
        }
        engine.context.solution.bars.push_back(bar);
        return engine.context.solution.bars.back();
    }
    void collect(double scale, std::int32_t first_fraction_index = -100)
    {
        collect_result_bars(engine, bars, parts, stock, scale, first_fraction_index, technical);
    }
};

} // namespace

TEST(LinearDriver, group_membership)
{
    t_part_record shaped = bar_part(500.0, 1, 0);
    shaped.kind = 2;
    shaped.shape = std::make_unique<t_part_shape>();
    shaped.shape->main_shape.circle = std::make_unique<t_circle>();
    t_part_record plain = bar_part(500.0, 1, 0);
    plain.kind = 2; // no shape and width exactly zero: still a bar piece
    t_part_record disabled = bar_part(500.0, 1, 0);
    disabled.use_it = 0;
    t_part_record wide = bar_part(500.0, 1, 0, 40.0);
    t_part_record wide_plain = wide;
    wide_plain.kind = 2;

    EXPECT_TRUE(is_linear_group_part(bar_part(500.0, 1, 0), L"steel", 0.0));
    EXPECT_TRUE(is_linear_group_part(plain, L"steel", 0.0));
    EXPECT_FALSE(is_linear_group_part(shaped, L"steel", 0.0));
    EXPECT_FALSE(is_linear_group_part(disabled, L"steel", 0.0));
    EXPECT_FALSE(is_linear_group_part(bar_part(500.0, 1, 0), L"Steel", 0.0));
    EXPECT_TRUE(is_linear_group_part(wide, L"steel", 40.0));
    EXPECT_FALSE(is_linear_group_part(wide, L"steel", 0.0));
    EXPECT_FALSE(is_linear_group_part(wide_plain, L"steel", 40.0)); // a 500 x 40 rectangle is a sheet part

    t_stock_record sheet = bar_stock(2000.0, 1, 0);
    sheet.kind = 2;
    sheet.width = len(1000.0);
    t_stock_record zero_length = sheet;
    zero_length.length = len(0.0);
    t_stock_record wide_bar = bar_stock(6000.0, 1, 0);
    wide_bar.width = len(40.0);
    EXPECT_TRUE(is_linear_group_stock(bar_stock(6000.0, 1, 0), L"steel", 0.0));
    EXPECT_FALSE(is_linear_group_stock(sheet, L"steel", 1000.0));
    EXPECT_TRUE(is_linear_group_stock(zero_length, L"steel", 1000.0)); // a bar held in its width
    EXPECT_TRUE(is_linear_group_stock(wide_bar, L"steel", 40.0));
    EXPECT_FALSE(is_linear_group_stock(wide_bar, L"steel", 0.0)); // width-0 stock never serves width 40
}

TEST(LinearDriver, engine_parameters)
{
    t_linear_engine engine;
    t_linear_parameters linear;
    linear.cutter_thickness = len(-0.3);
    linear.waste_less_equal_to = len(2.55);
    linear.optimization_level = 250;
    linear.optimization_type = 7;
    linear.max_pieces_per_bar = -3;
    linear.random_seed = 42;
    linear.ox_rotation_allowed = 0;
    set_linear_engine_parameters(engine, linear, 100.0);
    const t_linear_settings& c = engine.context.settings;
    EXPECT_EQ(c.cutter_thickness, 0);
    EXPECT_EQ(c.waste_less_equal_to, 255);
    EXPECT_EQ(c.optimization_level, 200u);
    EXPECT_EQ(c.optimization_type, 0);
    EXPECT_EQ(c.max_pieces_per_bar, 0);
    EXPECT_EQ(c.random_seed, 42u);
    EXPECT_TRUE(c.ox_rotation_allowed); // the global rotation switch is off

    linear.use_global_rotation_for_all_materials = 1;
    linear.oy_rotation_allowed = 7;
    linear.optimization_level = 0;
    set_linear_engine_parameters(engine, linear, 100.0);
    EXPECT_FALSE(c.ox_rotation_allowed);
    EXPECT_TRUE(c.oy_rotation_allowed);
    EXPECT_EQ(c.optimization_level, 200u); // a level of 0 leaves the engine's

    engine.control.start(); // a run is active: nothing is written
    linear.random_seed = 7;
    linear.cutter_thickness = len(3.0);
    set_linear_engine_parameters(engine, linear, 1.0);
    EXPECT_EQ(c.random_seed, 42u);
    EXPECT_EQ(c.cutter_thickness, 0);
    engine.control.finish();
}

namespace {

struct t_feed_capture {
    t_linear_engine* engine = nullptr;
    std::vector<t_linear_engine_stock> stocks;
    std::vector<t_linear_engine_piece> pieces;
    int profile_height = 0;
    int calls = 0;
};

void capture_feed(void* data)
{
    auto& capture = *static_cast<t_feed_capture*>(data);
    capture.stocks = capture.engine->context.stocks;
    capture.pieces = capture.engine->context.pieces;
    capture.profile_height = capture.engine->context.settings.profile_height;
    ++capture.calls;
}

} // namespace

TEST(LinearDriver, feed_gives_one_entry_per_unit_and_no_more_bars_than_pieces)
{
    t_linear_engine engine;
    t_feed_capture capture;
    capture.engine = &engine;
    engine.solution_handler = {capture_feed, &capture};
    t_technical_parameters technical;

    t_parts_table parts;
    parts.rows.push_back(bar_part(1000.0, 2, 4, 40.0));
    parts.rows.back().grinding.left_thick = len(1.5);
    parts.rows.back().grinding.right_thick = len(0.5);
    parts.rows.push_back(bar_part(800.0, 1, 6, 40.0));
    parts.rows.back().angle_1 = 45.0;
    t_stock_table stock;
    stock.rows.push_back(bar_stock(6000.0, 10, 3));
    stock.rows.back().trim.left_thick = len(10.0);
    stock.rows.back().trim.right_thick = len(5.0);
    stock.rows.push_back(bar_stock(3000.0, 0, 5));

    feed_linear_engine(engine, parts, 3, stock, 3, technical, 10.0);
    ASSERT_EQ(capture.calls, 1);
    EXPECT_EQ(capture.profile_height, 400);
    ASSERT_EQ(capture.pieces.size(), 3u);
    EXPECT_EQ(capture.pieces[0].length, 10020); // grinding added
    EXPECT_EQ(capture.pieces[1].tag, 4);
    EXPECT_EQ(capture.pieces[2].tag, 6);
    EXPECT_DOUBLE_EQ(capture.pieces[2].angle_1, 45.0);
    ASSERT_EQ(capture.stocks.size(), 3u); // 10 bars in stock, 3 pieces
    for (const t_linear_engine_stock& entry : capture.stocks) {
        EXPECT_EQ(entry.length, 59850);
        EXPECT_EQ(entry.tag, 3);
        EXPECT_DOUBLE_EQ(entry.cost, 5985.0 * 60.0 / 6000.0);
    }
    EXPECT_EQ(capture.stocks[2].index, 2);

    // Two rows of 2 feed 4 entries; per unit of length the cost is usable length x price.
    stock.rows[1].quantity = 2;
    stock.rows[0].quantity = 2;
    technical.price_per_what = 1;
    parts.rows[0].quantity = 3;
    feed_linear_engine(engine, parts, 4, stock, 4, technical, 1.0);
    ASSERT_EQ(capture.stocks.size(), 4u);
    EXPECT_EQ(capture.stocks[2].tag, 5);
    EXPECT_DOUBLE_EQ(capture.stocks[0].cost, 5985.0 * 60.0);

    feed_linear_engine(engine, parts, 0, stock, 4, technical, 1.0);
    EXPECT_EQ(capture.calls, 2); // nothing to cut: no run
}

TEST(LinearDriver, converts_bars_with_trims_prices_and_merges_equal_bars)
{
    t_engine_fixture f;
    f.parts.rows.push_back(bar_part(3000.0, 2, 0));
    f.parts.rows.back().label = L"rail";
    f.parts.rows.back().customer = L"Kim";
    f.parts.rows.back().color = 0x123456;
    t_stock_record row = bar_stock(6000.0, 5, 0);
    row.label = L"stock bar";
    row.trim.left_thick = len(10.0);
    row.trim.right_thick = len(5.0);
    row.trim.top_thick = len(3.0);
    f.stock.rows.push_back(row);
    f.add_stock_entry(5985, 0, 59.85);
    f.add_stock_entry(5985, 0, 59.85);
    f.add_piece(2990, 0);
    f.add_piece(2990, 0);
    f.add_bar(0, {0}, 2995.0);
    f.add_bar(1, {1}, 2995.0);
    f.technical.linear.minimal_useful_size = len(100.0);
    f.collect(1.0);

    ASSERT_EQ(f.bars.count(), 1u);
    const t_bar_result& bar = f.bars[0];
    EXPECT_EQ(bar.quantity, 2);
    EXPECT_DOUBLE_EQ(bar.length.to_double(), 6000.0);
    EXPECT_DOUBLE_EQ(bar.trim.left_thick.to_double(), 10.0);
    EXPECT_DOUBLE_EQ(bar.trim.right_thick.to_double(), 5.0);
    EXPECT_DOUBLE_EQ(bar.trim.top_thick.to_double(), 0.0);
    EXPECT_EQ(bar.label, L"stock bar");
    EXPECT_DOUBLE_EQ(bar.bar_price, 59.85);
    EXPECT_DOUBLE_EQ(bar.size_of_parts.to_double(), 3005.0);
    EXPECT_DOUBLE_EQ(bar.solution_cost, 60.0 / 6000.0 * 3005.0);
    EXPECT_DOUBLE_EQ(bar.garbage_waste.to_double(), 0.0);
    ASSERT_EQ(bar.num_pieces(), 1u);
    EXPECT_EQ(bar.pieces[0].label, L"rail");
    EXPECT_EQ(bar.pieces[0].customer, L"Kim");
    EXPECT_EQ(bar.pieces[0].color, 0x123456);
    EXPECT_DOUBLE_EQ(bar.pieces[0].price, 60.0 / 6000.0 * 2990.0);
}

TEST(LinearDriver, price_examples_and_scrap)
{
    struct t_case {
        std::int32_t price_per_what;
        double price;
        double remainder;
        double cost;
        double garbage;
    } cases[] = {
        {0, 60.0, 3000.0, 30.0, 0.0},  // a per-bar price spread over the bar's length
        {1, 0.01, 3000.0, 30.0, 0.0},  // per unit of length
        {0, 60.0, 99.0, 59.01, 99.0},  // shorter than the minimal useful size: scrap
        {0, 60.0, 100.0, 59.0, 0.0},   // exactly the minimal useful size: reusable
    };
    for (const t_case& c : cases) {
        t_engine_fixture f;
        f.technical.price_per_what = c.price_per_what;
        f.technical.linear.minimal_useful_size = len(100.0);
        f.parts.rows.push_back(bar_part(6000.0 - c.remainder, 1, 0));
        f.stock.rows.push_back(bar_stock(6000.0, 1, 0, c.price));
        f.add_stock_entry(6000, 0, c.price_per_what == 1 ? 60.0 : c.price);
        f.add_piece(static_cast<int>(6000.0 - c.remainder), 0);
        f.add_bar(0, {0}, c.remainder);
        f.collect(1.0);
        ASSERT_EQ(f.bars.count(), 1u);
        EXPECT_NEAR(f.bars[0].solution_cost, c.cost, 1e-9) << c.remainder;
        EXPECT_DOUBLE_EQ(f.bars[0].garbage_waste.to_double(), c.garbage) << c.remainder;
        EXPECT_DOUBLE_EQ(f.bars[0].bar_price, 60.0);
    }
}

TEST(LinearDriver, fractional_input_comes_back_as_fractions)
{
    t_engine_fixture f;
    f.parts.rows.push_back(bar_part(12.5, 1, 0));
    f.stock.rows.push_back(bar_stock(100.0, 1, 0));
    f.add_stock_entry(1000, 0, 60.0);
    f.add_piece(125, 0);
    f.add_piece(125, 0);
    f.add_bar(0, {0, 1}, 3.0); // a waste of 0.3 is no multiple of 1/32
    f.collect(10.0, 0);
    ASSERT_EQ(f.bars.count(), 1u);
    const t_bar_result& bar = f.bars[0];
    EXPECT_EQ(bar.length.whole, 100.0);
    EXPECT_EQ(bar.pieces[0].length.whole, 12.0);
    EXPECT_EQ(bar.pieces[0].length.numerator, 1);
    EXPECT_EQ(bar.pieces[0].length.denominator, 2);
    EXPECT_EQ(bar.pieces[1].end_bottom_x.whole, 25.0);
    EXPECT_EQ(bar.pieces[1].end_bottom_x.numerator, 0);
    EXPECT_EQ(bar.pieces[1].start_bottom_x.numerator, 1);
    EXPECT_EQ(bar.waste.numerator, 0);
    EXPECT_DOUBLE_EQ(bar.waste.whole, 0.3);
}

// The pieces keep the engine's order, which is where they lie along the bar, whatever their
// lengths, angles, labels and customers.
TEST(LinearDriver, pieces_are_listed_in_the_order_of_their_positions)
{
    struct t_row {
        int length;
        double a1;
        const wchar_t* label;
        const wchar_t* customer;
    };
    const t_row rows[] = {{100, 90.0, L"a", L"Kim"}, {300, 90.0, L"b", L"Lee"}, {200, 90.0, L"c", L"Max"},
                          {200, 90.0, L"d", L"Ned"}, {400, 45.0, L"e", L"Kim"}, {500, 45.0, L"f", L"Lee"}};
    t_engine_fixture f;
    f.stock.rows.push_back(bar_stock(2000.0, 1, 0));
    f.add_stock_entry(2000, 0, 60.0);
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        f.parts.rows.push_back(bar_part(rows[r].length, 1, static_cast<std::int32_t>(r)));
        f.parts.rows.back().label = rows[r].label;
        f.parts.rows.back().customer = rows[r].customer;
        f.add_piece(rows[r].length, static_cast<int>(r), rows[r].a1, 90.0);
    }
    f.add_bar(0, {0, 1, 2, 3, 4, 5}, 300.0);
    f.collect(1.0);
    ASSERT_EQ(f.bars.count(), 1u);
    std::wstring labels;
    double start = -1.0;
    for (const t_bar_piece& piece : f.bars[0].pieces) {
        labels += piece.label;
        EXPECT_GT(piece.start_bottom_x.to_double(), start) << piece.label;
        start = piece.start_bottom_x.to_double();
    }
    EXPECT_EQ(labels, L"abcdef");
}

// Angled cuts put the leftover and the pieces at irrational places: they keep the decimals of the
// linear precision setting, never fewer than the input's, and the used length stays the bar less
// its leftover.
TEST(LinearDriver, computed_lengths_keep_the_decimals_of_the_precision_setting)
{
    struct t_case {
        double precision;
        double scale; // a power of ten, as the scaling gives
        const wchar_t* waste;
        const wchar_t* start;
        const wchar_t* used;
    } cases[] = {
        {0.001, 1.0, L"0.257", L"3757.985", L"5999.743"},
        {0.0001, 1.0, L"0.2574", L"3757.9853", L"5999.7426"},
        {0.01, 1000.0, L"0.257", L"3757.985", L"5999.743"}, // the input has three decimals
        {1.0, 1.0, L"0", L"3758", L"6000"},
        {0.0, 1.0, L"0.257359", L"3757.985281", L"5999.742641"}, // as many as a length shows
    };
    for (const t_case& c : cases) {
        t_engine_fixture f;
        f.technical.linear.precision = c.precision;
        f.stock.rows.push_back(bar_stock(6000.0, 1, 0));
        f.add_stock_entry(static_cast<int>(6000 * c.scale), 0, 60.0);
        f.add_piece(static_cast<int>(3000 * c.scale), 0, 45.0, 45.0);
        f.add_piece(static_cast<int>(2000 * c.scale), 0, 45.0, 45.0);
        t_linear_engine_bar& bar = f.add_bar(0, {0, 1}, 0.25735931288072605 * c.scale);
        bar.start_bottom_x[1] = 3757.9852813742386 * c.scale;
        f.collect(c.scale);
        ASSERT_EQ(f.bars.count(), 1u);
        const t_bar_result& result = f.bars[0];
        EXPECT_EQ(result.waste.to_wide_text(), c.waste) << c.precision;
        EXPECT_EQ(result.pieces[1].start_bottom_x.to_wide_text(), c.start) << c.precision;
        EXPECT_EQ(result.size_of_parts.to_wide_text(), c.used) << c.precision;
        EXPECT_EQ(result.pieces[0].length.to_wide_text(), L"3000");
    }
}

TEST(LinearDriver, ids_naming_no_row_read_as_empty)
{
    t_engine_fixture f;
    f.parts.rows.push_back(bar_part(100.0, 1, 0));
    f.stock.rows.push_back(bar_stock(1000.0, 1, 0));
    f.add_stock_entry(1000, 9, 60.0); // a stock tag past the table
    f.add_piece(100, -4);             // a part tag before it
    f.add_bar(0, {0, 17}, 900.0);     // an engine piece index past the array
    f.add_bar(5, {0}, 900.0);         // an engine stock index past the array
    f.collect(1.0);
    ASSERT_EQ(f.bars.count(), 2u);
    EXPECT_EQ(f.bars[0].id, 9);
    EXPECT_EQ(f.bars[0].label, L"");
    EXPECT_DOUBLE_EQ(f.bars[0].solution_cost, 0.0);
    EXPECT_EQ(f.bars[0].pieces[0].label, L"");
    EXPECT_DOUBLE_EQ(f.bars[0].pieces[1].length.to_double(), 0.0);
    EXPECT_DOUBLE_EQ(f.bars[1].length.to_double(), 0.0);
    EXPECT_DOUBLE_EQ(f.bars[1].pieces[0].price, 0.0); // a bar of length 0: no division
}

namespace {

struct t_run_fixture {
    t_linear_engine engine;
    t_parts_table parts;
    t_stock_table stock;
    t_technical_parameters technical;
    t_list_of_bars bars;
};

void collect_into_fixture(void* data)
{
    auto& f = *static_cast<t_run_fixture*>(data);
    collect_result_bars(f.engine, f.bars, f.parts, f.stock, 1.0, -100, f.technical);
}

} // namespace

TEST(LinearDriver, a_real_run_places_every_piece)
{
    t_run_fixture f;
    f.engine.solution_handler = {collect_into_fixture, &f};
    f.parts.rows = {bar_part(2500.0, 4, 0), bar_part(1200.0, 3, 1)};
    f.stock.rows = {bar_stock(6000.0, 10, 0)};
    set_linear_engine_parameters(f.engine, f.technical.linear, 1.0);
    feed_linear_engine(f.engine, f.parts, 7, f.stock, 7, f.technical, 1.0);
    std::int32_t placed = 0;
    double used = 0.0;
    for (const auto& bar : f.bars.items) {
        placed += bar->quantity * static_cast<std::int32_t>(bar->num_pieces());
        used += bar->quantity * bar->size_of_parts.to_double();
        EXPECT_DOUBLE_EQ(bar->length.to_double(), 6000.0);
    }
    EXPECT_EQ(placed, 7);
    EXPECT_DOUBLE_EQ(used, 4 * 2500.0 + 3 * 1200.0);
}
