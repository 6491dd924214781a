#include "project/sheet_driver.h"
#include "project/sheet_result_conversion.h"

#include <gtest/gtest.h>

namespace {

t_mixed_number len(double v)
{
    return t_mixed_number::from_double(v);
}

t_part_record sheet_part(double length, double width, std::int32_t quantity, std::int32_t id)
{
    t_part_record part;
    part.kind = 2;
    part.length = len(length);
    part.width = len(width);
    part.quantity = quantity;
    part.material = L"wood";
    part.id = id;
    return part;
}

t_stock_record sheet_stock(double length, double width, std::int32_t quantity, std::int32_t id, double price = 100.0)
{
    t_stock_record stock;
    stock.kind = 2;
    stock.length = len(length);
    stock.width = len(width);
    stock.quantity = quantity;
    stock.material = L"wood";
    stock.id = id;
    stock.price = price;
    return stock;
}

struct t_feed_capture {
    t_sheet_engine* engine = nullptr;
    std::vector<t_sheet_engine_part> parts;
    std::vector<t_sheet_engine_sheet> sheets;
    int calls = 0;
};

void capture_feed(void* data)
{
    auto& capture = *static_cast<t_feed_capture*>(data);
    capture.parts = capture.engine->context.parts;
    capture.sheets = capture.engine->context.sheets;
    ++capture.calls;
}

struct t_feed_fixture {
    t_sheet_engine engine;
    t_feed_capture capture;
    t_parts_table parts;
    t_stock_table stock;
    t_rectangular_parameters rectangular;

    t_feed_fixture()
    {
        capture.engine = &engine;
        engine.solution_handler = {capture_feed, &capture};
    }
    void feed(std::int32_t pieces, std::int32_t sheets, double scale = 1.0)
    {
        feed_sheet_engine(engine, parts, pieces, stock, sheets, rectangular, scale);
    }
};

} // namespace

TEST(SheetDriver, a_true_shape_sends_the_whole_material_elsewhere)
{
    t_parts_table parts;
    parts.rows = {sheet_part(600.0, 400.0, 1, 0), sheet_part(300.0, 200.0, 1, 1)};
    t_stock_table stock;
    stock.rows = {sheet_stock(2800.0, 2070.0, 1, 0)};
    EXPECT_TRUE(material_goes_to_sheet_phase(parts, stock, L"wood"));
    EXPECT_TRUE(is_sheet_group_part(parts.rows[0], L"wood"));
    EXPECT_FALSE(is_sheet_group_part(parts.rows[0], L"oak"));
    EXPECT_TRUE(is_sheet_group_stock(stock.rows[0], L"wood"));

    parts.rows[1].kind = 0;
    parts.rows[1].shape = std::make_unique<t_part_shape>();
    parts.rows[1].shape->main_shape.circle = std::make_unique<t_circle>();
    parts.rows[1].shape->main_shape.circle->radius = 50.0;
    EXPECT_FALSE(material_goes_to_sheet_phase(parts, stock, L"wood"));
    EXPECT_FALSE(is_sheet_group_part(parts.rows[1], L"wood"));
}

TEST(SheetDriver, engine_parameters)
{
    t_sheet_engine engine;
    t_rectangular_parameters r;
    r.cutter_thickness = len(4.4);
    r.minimal_break_width = len(-1.0);
    r.optimization_level = 0;
    r.first_direction_multi_stages = 5;
    r.waste_type = 3;
    r.number_of_stages = -1;
    r.only_pieces_of_the_same_size_in_a_strip = 9;
    r.maximal_cut_length = len(-2.0);
    r.minimal_useful_size = len(-3.0);
    r.random_seed = 11;
    r.num_threads = 0;
    engine.context.parameters.waste_type = 1;
    set_sheet_engine_parameters(engine, r, 10.0);
    const t_sheet_engine_parameters& p = engine.context.parameters;
    EXPECT_EQ(p.cutter_thickness, 44);
    EXPECT_EQ(p.minimal_break_width, 0);
    EXPECT_EQ(p.optimization_level, 1);
    EXPECT_EQ(p.first_direction_multi_stages, 2);
    EXPECT_EQ(p.waste_type, 1); // 3 leaves the engine's value
    EXPECT_EQ(p.number_of_stages, 2);
    EXPECT_EQ(p.only_pieces_of_the_same_size_in_a_strip, 1);
    EXPECT_EQ(p.maximal_cut_length, 0);
    EXPECT_EQ(p.minimal_useful_size, -30); // no bound
    EXPECT_EQ(p.random_seed, 11);
    EXPECT_EQ(p.num_threads, 1); // at least one
    r.num_threads = 6;
    set_sheet_engine_parameters(engine, r, 10.0);
    EXPECT_EQ(p.num_threads, 6);

    engine.control.start(); // running: nothing is written
    r.random_seed = 12;
    r.cutter_thickness = len(1.0);
    set_sheet_engine_parameters(engine, r, 10.0);
    EXPECT_EQ(p.random_seed, 11);
    EXPECT_EQ(p.cutter_thickness, 44);
    engine.control.finish();
}

TEST(SheetDriver, feed_modes_sizes_and_sheet_counts)
{
    t_feed_fixture f;
    f.parts.rows = {sheet_part(600.0, 400.0, 2, 3), sheet_part(300.0, 200.0, 2, 5)};
    for (t_part_record& part : f.parts.rows) {
        part.grain = 1;
        part.edge_band.top_thick = part.edge_band.left_thick = len(2.0);
        part.edge_band.bottom_thick = part.edge_band.right_thick = len(2.0);
        part.grinding.top_thick = part.grinding.left_thick = len(1.0);
        part.grinding.bottom_thick = part.grinding.right_thick = len(1.0);
    }
    f.stock.rows = {sheet_stock(2800.0, 2070.0, 50, 7)};
    f.stock.rows[0].grain = 2;
    f.rectangular.subtract_band_thickness_from_part_size = 1;
    f.rectangular.add_grinding_thickness_to_part_size = 0;
    f.feed(4, 4);
    ASSERT_EQ(f.capture.calls, 1);
    ASSERT_EQ(f.capture.parts.size(), 4u);
    EXPECT_EQ(f.capture.parts[0].length, 596);
    EXPECT_EQ(f.capture.parts[0].width, 396);
    EXPECT_EQ(f.capture.parts[3].tag, 5);
    // Grain mode (no rotation rule on the first part): parts and sheets carry their grain.
    EXPECT_EQ(f.capture.parts[1].grain, 1);
    EXPECT_EQ(f.capture.parts[1].may_rotate, 255);
    ASSERT_EQ(f.capture.sheets.size(), 4u); // 50 in stock, 4 pieces
    EXPECT_EQ(f.capture.sheets[3].grain, 2);
    EXPECT_EQ(f.capture.sheets[3].tag, 7);
    EXPECT_EQ(f.capture.sheets[3].trims.top, 0);

    // Rotation mode: the first part decides; every sheet loses its grain.
    f.parts.rows[0].allow_rotation = 1;
    f.parts.rows[1].allow_rotation = 255;
    f.rectangular.subtract_band_thickness_from_part_size = 0;
    f.rectangular.add_grinding_thickness_to_part_size = 1;
    f.stock.rows[0].trim.top_thick = f.stock.rows[0].trim.left_thick = len(10.0);
    f.stock.rows[0].trim.bottom_thick = f.stock.rows[0].trim.right_thick = len(10.0);
    f.feed(4, 4);
    ASSERT_EQ(f.capture.calls, 2);
    EXPECT_EQ(f.capture.parts[0].length, 602);
    EXPECT_EQ(f.capture.parts[0].width, 402);
    EXPECT_EQ(f.capture.parts[0].may_rotate, 1);
    EXPECT_EQ(f.capture.parts[0].grain, 255);
    EXPECT_EQ(f.capture.sheets[0].grain, 255);
    EXPECT_EQ(f.capture.sheets[0].length, 2800);
    EXPECT_EQ(f.capture.sheets[0].trims.left, 10);

    // Trims taken off before the run: the engine sees the sheet less its trims.
    f.rectangular.trim_everything_from_beginning = 1;
    f.feed(4, 4);
    EXPECT_EQ(f.capture.sheets[0].length, 2780);
    EXPECT_EQ(f.capture.sheets[0].width, 2050);
    EXPECT_EQ(f.capture.sheets[0].trims.left, 0);

    // A strategy outside 0..2 runs nothing.
    f.rectangular.which_optimization_engine = 3;
    f.feed(4, 4);
    EXPECT_EQ(f.capture.calls, 3);
}

namespace {

// The sheet engine as it stands when it calls its solution record.
struct t_conversion_fixture {
    t_sheet_engine engine;
    t_parts_table parts;
    t_stock_table stock;
    t_technical_parameters technical;
    t_sheet_scaling scaling;
    t_list_of_sheets_2d sheets;

    void add_sheet_entry(int length, int width, int tag, double price = 100.0)
    {
        t_sheet_engine_sheet entry;
        entry.length = length;
        entry.width = width;
        entry.tag = tag;
        entry.price = price;
        entry.index = static_cast<int>(engine.context.sheets.size());
        engine.context.sheets.push_back(entry);
    }
    t_editor_layout_state& add_layout(int sheet_index)
    {
        t_editor_layout_state layout;
        layout.sheet_index = sheet_index;
        engine.context.best_solution.layouts.push_back(layout);
        return engine.context.best_solution.layouts.back();
    }
    static void add_piece(t_editor_layout_state& layout, int x1, int y1, int x2, int y2, int tag, bool rotated = false)
    {
        t_sheet_engine_piece piece;
        piece.x1 = x1;
        piece.y1 = y1;
        piece.x2 = x2;
        piece.y2 = y2;
        piece.part_tag = tag;
        piece.rotated = rotated ? 1 : 0;
        layout.pieces.push_back(piece);
        layout.piece_count = static_cast<int>(layout.pieces.size());
    }
    static void add_waste(t_editor_layout_state& layout, int x1, int y1, int x2, int y2)
    {
        t_sheet_free_area area;
        area.x1 = x1;
        area.y1 = y1;
        area.x2 = x2;
        area.y2 = y2;
        layout.free_areas.push_back(area);
        layout.free_area_count = static_cast<int>(layout.free_areas.size());
    }
    t_sheet_run_counts convert()
    {
        int placed = 0;
        for (const auto& layout : engine.context.best_solution.layouts) placed += layout.piece_count;
        engine.context.placed_count = placed;
        return convert_result_layouts(engine, sheets, parts, stock, scaling, technical);
    }
};

} // namespace

TEST(SheetResultConversion, sizes_round_to_the_decimals_of_the_scaling)
{
    t_conversion_fixture f;
    f.parts.rows = {sheet_part(333.3, 125.0, 1, 0)};
    f.parts.rows[0].label = L"door";
    f.stock.rows = {sheet_stock(1000.0, 500.0, 1, 0)};
    f.stock.rows[0].label = L"board";
    f.scaling = {10.0, 1, -100};
    f.add_sheet_entry(10000, 5000, 0);
    t_editor_layout_state& layout = f.add_layout(0);
    f.add_piece(layout, 0, 0, 3333, 1250, 0);
    layout.waste_area = 10000.0 * 5000.0 - 3333.0 * 1250.0;
    t_sheet_engine_cut cut;
    cut.x1 = 3333;
    cut.x2 = 3333;
    cut.y2 = 4583;
    layout.cuts.push_back(cut);
    layout.cut_count = 1;
    const t_sheet_run_counts counts = f.convert();
    EXPECT_EQ(counts.layouts, 1);
    EXPECT_EQ(counts.placed, 1);
    ASSERT_EQ(f.sheets.count(), 1u);
    const t_sheet_result& sheet = f.sheets[0];
    EXPECT_DOUBLE_EQ(sheet.board.length.to_double(), 1000.0);
    EXPECT_DOUBLE_EQ(sheet.board.bottom_y.to_double(), 500.0);
    EXPECT_EQ(sheet.board.label, L"board");
    const t_placed_piece& piece = sheet.pieces[0];
    EXPECT_DOUBLE_EQ(piece.length.to_double(), 333.3);
    EXPECT_DOUBLE_EQ(piece.width.to_double(), 125.0);
    EXPECT_DOUBLE_EQ(piece.bottom_x.to_double(), 333.3);
    EXPECT_EQ(piece.label, L"door");
    EXPECT_NEAR(sheet.waste_surface.to_double(), 500000.0 - 333.3 * 125.0, 1e-6);
    EXPECT_DOUBLE_EQ(sheet.cut_length.to_double(), 458.3);
    EXPECT_NEAR(sheet.size_of_parts.to_double(), 333.3 * 125.0, 1e-9);
}

TEST(SheetResultConversion, identical_layouts_merge_and_prices_follow_the_area)
{
    t_conversion_fixture f;
    f.parts.rows = {sheet_part(1000.0, 500.0, 2, 0)};
    f.stock.rows = {sheet_stock(2000.0, 1000.0, 2, 0)};
    f.add_sheet_entry(2000, 1000, 0);
    f.add_sheet_entry(2000, 1000, 0);
    f.add_piece(f.add_layout(0), 0, 0, 1000, 500, 0);
    f.add_piece(f.add_layout(1), 0, 0, 1000, 500, 0);
    f.convert();
    ASSERT_EQ(f.sheets.count(), 1u);
    EXPECT_EQ(f.sheets[0].quantity, 2);
    EXPECT_DOUBLE_EQ(f.sheets[0].pieces[0].price, 25.0);
    EXPECT_DOUBLE_EQ(f.sheets[0].solution_cost, 25.0);

    t_conversion_fixture g;
    g.technical.price_per_what = 1;
    g.parts.rows = f.parts.rows;
    g.stock.rows = {sheet_stock(2000.0, 1000.0, 1, 0, 0.001)};
    g.add_sheet_entry(2000, 1000, 0, 0.001);  // the engine's sheet carries its row's price
    g.add_piece(g.add_layout(0), 0, 0, 1000, 500, 0);
    g.convert();
    EXPECT_DOUBLE_EQ(g.sheets[0].pieces[0].price, 500.0);
    EXPECT_DOUBLE_EQ(g.sheets[0].solution_cost, 500.0);
}

TEST(SheetResultConversion, scrap_is_a_trim_or_an_offcut_below_the_useful_size)
{
    t_conversion_fixture f;
    f.technical.rectangular.minimal_useful_size = len(100.0);
    f.stock.rows = {sheet_stock(2000.0, 2000.0, 1, 0)};
    f.add_sheet_entry(2000, 2000, 0);
    t_editor_layout_state& layout = f.add_layout(0);
    f.add_waste(layout, 0, 0, 50, 2000);    // 50 x 2000: scrap
    f.add_waste(layout, 100, 0, 200, 100);  // 100 x 100: reusable
    f.add_waste(layout, 200, 0, 300, 1000); // reusable, but marked as a trim
    layout.free_areas.back().is_trim = 1;
    f.convert();
    ASSERT_EQ(f.sheets.count(), 1u);
    EXPECT_DOUBLE_EQ(f.sheets[0].garbage_waste.to_double(), 100000.0 + 100000.0);
    EXPECT_DOUBLE_EQ(f.sheets[0].wastes[1].length.to_double(), 100.0);
}

TEST(SheetResultConversion, trims_taken_off_before_the_run_are_put_back)
{
    t_conversion_fixture f;
    f.technical.rectangular.trim_everything_from_beginning = 1;
    f.technical.rectangular.minimal_useful_size = len(20.0);
    f.parts.rows = {sheet_part(1000.0, 500.0, 1, 0)};
    t_stock_record row = sheet_stock(2800.0, 2070.0, 1, 0);
    row.trim.top_thick = row.trim.left_thick = row.trim.bottom_thick = row.trim.right_thick = len(10.0);
    f.stock.rows = {row};
    f.add_sheet_entry(2780, 2050, 0);
    f.add_piece(f.add_layout(0), 0, 0, 1000, 500, 0);
    f.convert();
    const t_sheet_result& sheet = f.sheets[0];
    EXPECT_DOUBLE_EQ(sheet.board.length.to_double(), 2800.0);
    EXPECT_DOUBLE_EQ(sheet.board.width.to_double(), 2070.0);
    EXPECT_DOUBLE_EQ(sheet.pieces[0].top_x.to_double(), 10.0);
    EXPECT_DOUBLE_EQ(sheet.pieces[0].top_y.to_double(), 10.0);
    int trims = 0;
    double trim_area = 0.0;
    for (const t_waste_area& waste : sheet.wastes) {
        if (!waste.is_trim) continue;
        ++trims;
        trim_area += waste.length.to_double() * waste.width.to_double();
    }
    EXPECT_EQ(trims, 4);
    EXPECT_DOUBLE_EQ(sheet.garbage_waste.to_double(), trim_area);
    EXPECT_DOUBLE_EQ(sheet.pieces[0].price, 100.0 * 500000.0 / (2780.0 * 2050.0)); // the board as the engine saw it
}

TEST(SheetResultConversion, fractions_rotation_and_ids_that_name_no_row)
{
    t_conversion_fixture f;
    t_part_record part = sheet_part(125.0, 12.5, 1, 0);
    part.edge_band.top_name = L"oak band";
    part.edge_band.top_thick = len(1.0);
    part.grinding.top_thick = len(0.5);
    part.label = L"lid";
    f.parts.rows = {part};
    f.stock.rows = {sheet_stock(200.0, 100.0, 1, 0)};
    f.scaling = {10.0, 1, 3};
    f.add_sheet_entry(2000, 1000, 0);
    t_editor_layout_state& layout = f.add_layout(0);
    f.add_piece(layout, 0, 0, 125, 1250, 0, true); // 12.5 x 125, turned
    f.add_piece(layout, 200, 0, 300, 100, 42);     // a part tag past the table
    f.add_layout(3);                               // a sheet index past the engine's sheets
    f.convert();
    ASSERT_EQ(f.sheets.count(), 2u);
    const t_placed_piece& turned = f.sheets[0].pieces[0];
    EXPECT_EQ(turned.length.whole, 12.0);
    EXPECT_EQ(turned.length.numerator, 1);
    EXPECT_EQ(turned.length.denominator, 2);
    EXPECT_EQ(turned.edge_band.left_name, L"oak band");
    EXPECT_EQ(turned.edge_band.top_name, L"");
    EXPECT_DOUBLE_EQ(turned.grinding.left_thick.to_double(), 0.5);
    EXPECT_EQ(turned.grinding.rotated, 1);
    const t_placed_piece& stray = f.sheets[0].pieces[1];
    EXPECT_EQ(stray.part_index, 42);
    EXPECT_EQ(stray.label, L"");
    const t_sheet_result& lost = f.sheets[1];
    EXPECT_EQ(lost.board.label, L"");
    EXPECT_DOUBLE_EQ(lost.board.length.to_double(), 0.0);
    EXPECT_DOUBLE_EQ(lost.solution_cost, 0.0);
}

TEST(SheetResultConversion, a_busy_engine_delivers_nothing)
{
    t_conversion_fixture f;
    f.add_sheet_entry(100, 100, 0);
    f.add_layout(0);
    f.engine.control.start();
    const t_sheet_run_counts counts = f.convert();
    EXPECT_EQ(counts.layouts, 0);
    EXPECT_EQ(f.sheets.count(), 0u);
    f.engine.control.finish();
}
