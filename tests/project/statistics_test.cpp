#include "project/statistics_build.h"
#include "project/statistics_tables.h"

#include "processor_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

t_mixed_number len(double v)
{
    return t_mixed_number::from_double(v);
}

t_bar_result make_bar(const std::wstring& material, double length, double waste, std::int32_t quantity,
                      std::initializer_list<double> pieces, std::int32_t id = 0)
{
    t_bar_result bar;
    bar.material = material;
    bar.length = len(length);
    bar.waste = len(waste);
    bar.size_of_parts = len(length - waste);
    bar.quantity = quantity;
    bar.id = id;
    bar.bar_price = 60.0;
    bar.solution_cost = 30.0;
    for (double p : pieces) {
        t_bar_piece piece;
        piece.length = len(p);
        piece.label = L"P";
        bar.pieces.push_back(piece);
    }
    return bar;
}

t_waste_area make_waste(double length, double width)
{
    t_waste_area waste;
    waste.length = len(length);
    waste.width = len(width);
    return waste;
}

t_sheet_result make_sheet(const std::wstring& material, double length, double width, std::int32_t quantity)
{
    t_sheet_result sheet;
    sheet.board.material = material;
    sheet.board.length = len(length);
    sheet.board.width = len(width);
    sheet.board.id = 0;
    sheet.board.sheet_price = 100.0;
    sheet.quantity = quantity;
    return sheet;
}

struct t_stock_fixture {
    t_stock_table stock;
    t_stock_fixture(double length, double width, double price)
    {
        t_stock_record row;
        row.length = len(length);
        row.width = len(width);
        row.price = price;
        row.id = 0;
        stock.rows.push_back(row);
    }
};

struct t_tables_1d {
    t_stock_table utilized_stock;
    t_parts_table utilized_parts;
    t_stats_waste_table_1d reused;
    t_stats_waste_table_1d garbage;
    t_stats_materials_table_1d materials;
    t_stats_summary_1d summary;
    t_statistics_tables_1d view() { return {utilized_stock, utilized_parts, reused, garbage, materials, summary}; }
};

struct t_tables_2d {
    t_stock_table utilized_stock;
    t_parts_table utilized_parts;
    t_stats_waste_table_2d reused;
    t_stats_waste_table_2d garbage;
    t_stats_materials_table_2d materials;
    t_stats_summary_2d summary;
    t_statistics_tables_2d view() { return {utilized_stock, utilized_parts, reused, garbage, materials, summary}; }
};

} // namespace

TEST(StatsWasteTable1d, merges_only_equal_offcuts)
{
    struct t_case {
        double length, a1, a2, width;
        const wchar_t* label;
        const wchar_t* material;
        bool merges;
    } cases[] = {
        {500.0, 90.0, 90.0, 0.0, L"", L"steel", true},
        {500.0000005, 90.0, 90.0, 0.0, L"", L"steel", true},
        {500.1, 90.0, 90.0, 0.0, L"", L"steel", false},
        {500.0, 45.0, 90.0, 0.0, L"", L"steel", false},
        {500.0, 90.0, 45.0, 0.0, L"", L"steel", false},
        {500.0, 90.0, 90.0, 40.0, L"", L"steel", false},
        {500.0, 90.0, 90.0, 0.0, L"x", L"steel", false},
        {500.0, 90.0, 90.0, 0.0, L"", L"Steel", false},
    };
    for (const t_case& c : cases) {
        t_stats_waste_table_1d table;
        table.add(len(500.0), 90.0, 90.0, L"", L"steel", 2, len(0.0), 0.01);
        table.add(len(c.length), c.a1, c.a2, c.label, c.material, 3, len(c.width), 0.5);
        ASSERT_EQ(table.count(), c.merges ? 1u : 2u) << c.length << " " << c.a1 << " " << c.width;
        EXPECT_EQ(table.rows[0].quantity, c.merges ? 5 : 2);
        EXPECT_DOUBLE_EQ(table.rows[0].value, 5.0); // one offcut at its bar's unit price
    }
}

TEST(StatsWasteTable2d, merges_by_size_label_and_material)
{
    t_stats_waste_table_2d table;
    t_waste_area waste = make_waste(400.0, 600.0);
    waste.trim.left_thick = len(10.0);
    table.add(waste, L"wood", 1, 2, 0.001);
    table.add(make_waste(400.0, 600.0), L"wood", 2, 3, 0.5);
    table.add(make_waste(600.0, 400.0), L"wood", 1, 1, 0.001);
    table.add(make_waste(400.0, 600.0), L"oak", 1, 1, 0.001);
    ASSERT_EQ(table.count(), 3u);
    EXPECT_EQ(table.rows[0].quantity, 5);
    EXPECT_EQ(table.rows[0].grain, 1);
    EXPECT_DOUBLE_EQ(table.rows[0].value, 240.0);
    EXPECT_DOUBLE_EQ(table.rows[0].trim.left_thick.to_double(), 10.0);
    table.reset(4);
    EXPECT_EQ(table.count(), 0u);
}

TEST(StatsMaterialsTable1d, sums_bars_per_material_times_their_quantity)
{
    t_stats_materials_table_1d table;
    t_bar_result a = make_bar(L"A", 6000.0, 1000.0, 2, {2500.0, 2500.0});
    a.width = len(40.0);
    t_bar_result b = make_bar(L"A", 3000.0, 50.0, 3, {2950.0});
    b.garbage_waste = len(5.0); // the lists decide, not the bar's own mark
    table.add_bar(a);
    table.add_bar(b);
    table.add_bar(make_bar(L"B", 1000.0, 0.0, 1, {1000.0}));
    t_stats_waste_table_1d reused;
    t_stats_waste_table_1d garbage;
    reused.add(len(1000.0), 90.0, 90.0, L"", L"A", 2, len(40.0), 0.0);
    garbage.add(len(50.0), 90.0, 90.0, L"", L"A", 3, len(40.0), 0.0);
    table.add_offcuts(reused, garbage);
    ASSERT_EQ(table.count(), 2u);
    const t_stats_material_row_1d& row = table.rows[0];
    EXPECT_DOUBLE_EQ(row.width.to_double(), 40.0);
    EXPECT_DOUBLE_EQ(row.used_length.to_double(), 2 * 5000.0 + 3 * 2950.0);
    EXPECT_DOUBLE_EQ(row.bar_length.to_double(), 2 * 6000.0 + 3 * 3000.0);
    EXPECT_DOUBLE_EQ(row.reused_waste.to_double(), 2000.0);
    EXPECT_DOUBLE_EQ(row.garbage_waste.to_double(), 150.0);
    EXPECT_DOUBLE_EQ(row.cost, 150.0);
    EXPECT_DOUBLE_EQ(row.price, 300.0);
    EXPECT_EQ(row.piece_count, 7u);
}

TEST(StatsMaterialsTable2d, sums_sheets_per_material_times_their_quantity)
{
    t_sheet_result sheet = make_sheet(L"wood", 2000.0, 1000.0, 2);
    sheet.size_of_parts = len(500000.0);
    sheet.waste_surface = len(1500000.0); // the lists decide, not the layout's own totals
    sheet.garbage_waste = len(100000.0);
    sheet.cut_length = len(3000.0);
    sheet.solution_cost = 25.0;
    sheet.pieces.resize(1);
    t_sheet_result other = sheet;
    other.quantity = 1;

    t_stats_materials_table_2d table;
    table.add_sheet(sheet);
    table.add_sheet(other);
    table.add_sheet(make_sheet(L"oak", 2000.0, 1000.0, 1));
    t_stats_waste_table_2d reused;
    t_stats_waste_table_2d garbage;
    reused.add(make_waste(1400.0, 1000.0), L"wood", 0, 3, 0.0);
    garbage.add(make_waste(10.0, 2000.0), L"wood", 0, 3, 0.0);
    garbage.add_cuts(len(3000.0), len(4.0), L"oak", 0, 1, 0.0);
    table.add_offcuts(reused, garbage);
    ASSERT_EQ(table.count(), 2u);
    EXPECT_DOUBLE_EQ(table.rows[0].sheet_area.to_double(), 6e6);
    EXPECT_DOUBLE_EQ(table.rows[0].parts_area.to_double(), 1.5e6);
    EXPECT_DOUBLE_EQ(table.rows[0].reused_waste.to_double(), 3 * 1400000.0);
    EXPECT_DOUBLE_EQ(table.rows[0].garbage_waste.to_double(), 3 * 20000.0);
    EXPECT_DOUBLE_EQ(table.rows[1].garbage_waste.to_double(), 12000.0);
    EXPECT_DOUBLE_EQ(table.rows[0].cut_length.to_double(), 9000.0);
    EXPECT_DOUBLE_EQ(table.rows[0].cost, 75.0);
    EXPECT_DOUBLE_EQ(table.rows[0].price, 300.0);
    EXPECT_EQ(table.rows[0].piece_count, 3u);
    EXPECT_EQ(table.rows[1].material, L"oak");
}

TEST(StatsMaterialsTableAny, sums_sheets_per_material)
{
    t_any_sheet_result sheet;
    sheet.material = L"glass";
    sheet.quantity = 3;
    sheet.outline.circle = std::make_unique<t_circle>();
    sheet.outline.circle->area = 100.0;
    sheet.used_area = 40.0;
    sheet.price = 2.0;
    sheet.stock_price = 5.0;
    sheet.pieces.resize(2);
    t_stats_materials_table_any table;
    table.add_sheet(sheet);
    table.add_sheet(sheet);
    ASSERT_EQ(table.count(), 1u);
    EXPECT_DOUBLE_EQ(table.rows[0].sheet_area.to_double(), 600.0);
    EXPECT_DOUBLE_EQ(table.rows[0].parts_area.to_double(), 240.0);
    EXPECT_DOUBLE_EQ(table.rows[0].cost, 12.0);
    EXPECT_DOUBLE_EQ(table.rows[0].price, 30.0);
    EXPECT_EQ(table.rows[0].piece_count, 12);
}

TEST(StatsSummary, totals_and_percentages_of_two_materials)
{
    t_stats_materials_table_1d materials;
    materials.add_bar(make_bar(L"A", 1000.0, 200.0, 1, {800.0}));
    materials.add_bar(make_bar(L"B", 3000.0, 600.0, 1, {2400.0}));
    t_stats_waste_table_1d reused;
    t_stats_waste_table_1d garbage;
    garbage.add(len(200.0), 90.0, 90.0, L"", L"A", 1, len(0.0), 0.0);
    reused.add(len(600.0), 90.0, 90.0, L"", L"B", 1, len(0.0), 0.0);
    materials.add_offcuts(reused, garbage);
    t_stats_summary_1d summary;
    summary.seconds = 1.5;
    summary.total(materials);
    EXPECT_DOUBLE_EQ(summary.stock_length.to_double(), 4000.0);
    EXPECT_DOUBLE_EQ(summary.used_length.to_double(), 3200.0);
    EXPECT_DOUBLE_EQ(summary.used_percent, 80.0);
    EXPECT_DOUBLE_EQ(summary.reused_percent, 15.0);
    EXPECT_DOUBLE_EQ(summary.garbage_percent, 5.0);
    EXPECT_DOUBLE_EQ(materials.rows[0].garbage_percent, 20.0);
    EXPECT_DOUBLE_EQ(materials.rows[1].reused_percent, 20.0);
    EXPECT_EQ(summary.piece_count, 2u);
    EXPECT_DOUBLE_EQ(summary.stock_price, 120.0);
    EXPECT_DOUBLE_EQ(summary.seconds, 1.5); // the run's time is not the totals' to change
}

TEST(StatsSummary, sheet_totals_and_percentages_of_two_materials)
{
    t_sheet_result wood = make_sheet(L"wood", 2000.0, 1000.0, 2);
    wood.size_of_parts = len(1.2e6);
    wood.cut_length = len(3000.0);
    wood.solution_cost = 25.0;
    wood.pieces.resize(3);
    t_sheet_result oak = make_sheet(L"oak", 1000.0, 1000.0, 1);
    oak.size_of_parts = len(0.5e6);
    oak.cut_length = len(1000.0);
    oak.solution_cost = 10.0;
    oak.pieces.resize(1);
    t_stats_materials_table_2d materials;
    materials.add_sheet(wood);
    materials.add_sheet(oak);
    t_stats_waste_table_2d reused;
    t_stats_waste_table_2d garbage;
    reused.add(make_waste(600.0, 1000.0), L"wood", 0, 2, 0.0);
    reused.add(make_waste(500.0, 1000.0), L"oak", 0, 1, 0.0);
    garbage.add(make_waste(200.0, 1000.0), L"wood", 0, 2, 0.0);
    materials.add_offcuts(reused, garbage);
    t_stats_summary_2d summary;
    summary.seconds = 2.5;
    summary.total(materials);
    EXPECT_DOUBLE_EQ(summary.stock_area.to_double(), 5e6);
    EXPECT_DOUBLE_EQ(summary.used_area.to_double(), 2.9e6);
    EXPECT_DOUBLE_EQ(summary.cut_length.to_double(), 7000.0);
    EXPECT_DOUBLE_EQ(summary.used_percent, 58.0);
    EXPECT_DOUBLE_EQ(summary.reused_percent, 34.0);
    EXPECT_DOUBLE_EQ(summary.garbage_percent, 8.0);
    EXPECT_DOUBLE_EQ(materials.rows[0].used_percent, 60.0);
    EXPECT_DOUBLE_EQ(materials.rows[0].garbage_percent, 10.0);
    EXPECT_DOUBLE_EQ(materials.rows[1].reused_percent, 50.0);
    EXPECT_EQ(summary.piece_count, 7u);
    EXPECT_DOUBLE_EQ(summary.parts_price, 60.0);
    EXPECT_DOUBLE_EQ(summary.stock_price, 300.0);
    EXPECT_DOUBLE_EQ(summary.seconds, 2.5);
}

TEST(StatsSummary, zero_lengths_and_areas_give_zero_percentages)
{
    t_stats_materials_table_1d bars;
    bars.add_bar(make_bar(L"A", 0.0, 0.0, 1, {}));
    t_stats_summary_1d s1;
    s1.total(bars);
    EXPECT_EQ(s1.used_percent, 0.0);
    EXPECT_EQ(bars.rows[0].used_percent, 0.0);

    t_stats_materials_table_2d sheets;
    sheets.add_sheet(make_sheet(L"A", 0.0, 1000.0, 1));
    t_stats_summary_2d s2;
    s2.total(sheets);
    EXPECT_EQ(s2.used_percent, 0.0);
    EXPECT_EQ(s2.garbage_percent, 0.0);
    EXPECT_EQ(sheets.rows[0].reused_percent, 0.0);

    t_stats_materials_table_2d none;
    s2.total(none);
    EXPECT_EQ(s2.piece_count, 0u);
    EXPECT_EQ(s2.stock_area.to_double(), 0.0);
}

TEST(StatisticsBuild1d, merges_stock_and_parts_and_classifies_offcuts)
{
    t_stock_fixture fixture(6000.0, 0.0, 60.0);
    t_list_of_bars bars;
    bars.append(make_bar(L"A", 6000.0, 0.0005, 2, {2999.9995, 3000.0}));
    bars.append(make_bar(L"A", 6000.0, 50.0, 3, {2975.0, 2975.0}));
    t_bar_result& third = bars.append(make_bar(L"A", 6000.0, 100.0, 1, {5900.0}));
    third.label = L"other";
    t_bar_result& foreign = bars.append(make_bar(L"A", 6000.0, 200.0, 1, {5800.0}, 7)); // names no stock row
    foreign.label = L"foreign";

    t_statistics_settings_1d settings;
    settings.precision = 0.001;
    settings.minimal_useful_size = len(100.0);
    t_tables_1d tables;
    build_statistics_1d(bars, fixture.stock, 3, settings, tables.view());

    // The first two bars are the same stock bar: 2 + 3 of them.
    ASSERT_EQ(tables.utilized_stock.count(), 3u);
    EXPECT_EQ(tables.utilized_stock.rows[0].quantity, 5);
    EXPECT_EQ(tables.utilized_stock.rows[0].id, 0);
    EXPECT_EQ(tables.utilized_stock.rows[2].id, 2);
    EXPECT_EQ(tables.utilized_stock.saved, 0);
    // Two equal pieces of a bar of quantity 3: one row of 6.
    ASSERT_EQ(tables.utilized_parts.count(), 5u);
    EXPECT_EQ(tables.utilized_parts.rows[2].quantity, 6);
    EXPECT_EQ(tables.utilized_parts.rows[2].kind, 1);
    EXPECT_EQ(tables.utilized_parts.rows[2].material, L"A");

    // 0.0005 is below the precision, 50 is scrap, 100 and 200 are reusable.
    ASSERT_EQ(tables.garbage.count(), 1u);
    EXPECT_DOUBLE_EQ(tables.garbage.rows[0].length.to_double(), 50.0);
    EXPECT_EQ(tables.garbage.rows[0].quantity, 3);
    EXPECT_DOUBLE_EQ(tables.garbage.rows[0].value, 0.5); // 50 at 60 / 6000
    ASSERT_EQ(tables.reused.count(), 2u);
    EXPECT_DOUBLE_EQ(tables.reused.rows[0].value, 1.0);
    EXPECT_DOUBLE_EQ(tables.reused.rows[1].value, 0.0); // its stock row does not exist

    ASSERT_EQ(tables.materials.count(), 1u);
    EXPECT_EQ(tables.summary.piece_count, 2u * 2 + 3 * 2 + 1 + 1);
    EXPECT_DOUBLE_EQ(tables.summary.stock_length.to_double(), 7 * 6000.0);
    // The totals are the lists' sums (the bars carry no scrap mark of their own here); the sliver
    // below the precision stays with the used length.
    EXPECT_DOUBLE_EQ(tables.summary.reused_waste.to_double(), 100.0 + 200.0);
    EXPECT_DOUBLE_EQ(tables.summary.garbage_waste.to_double(), 3 * 50.0);
    EXPECT_DOUBLE_EQ(tables.summary.used_length.to_double(), 7 * 6000.0 - 300.0 - 150.0);

    // Building again gives the same tables.
    build_statistics_1d(bars, fixture.stock, 3, settings, tables.view());
    EXPECT_EQ(tables.utilized_stock.count(), 3u);
    EXPECT_EQ(tables.utilized_stock.rows[0].quantity, 5);
    EXPECT_EQ(tables.utilized_parts.rows[2].quantity, 6);
    EXPECT_EQ(tables.reused.count(), 2u);
    EXPECT_EQ(tables.materials.count(), 1u);
    EXPECT_DOUBLE_EQ(tables.summary.stock_length.to_double(), 7 * 6000.0);
}

TEST(StatisticsBuild1d, price_per_unit_and_zero_length_bar)
{
    t_stock_fixture fixture(0.0, 0.0, 0.01);
    t_list_of_bars bars;
    bars.append(make_bar(L"A", 0.0, 300.0, 1, {}));
    t_statistics_settings_1d settings;
    settings.minimal_useful_size = len(100.0);
    t_tables_1d tables;
    build_statistics_1d(bars, fixture.stock, 0, settings, tables.view());
    ASSERT_EQ(tables.reused.count(), 1u);
    EXPECT_DOUBLE_EQ(tables.reused.rows[0].value, 0.0); // per bar over a length of 0
    settings.price_per_what = 1;
    build_statistics_1d(bars, fixture.stock, 0, settings, tables.view());
    EXPECT_DOUBLE_EQ(tables.reused.rows[0].value, 3.0);
    EXPECT_EQ(tables.summary.used_percent, 0.0);
}

TEST(StatisticsBuild2d, classifies_offcuts_by_their_sides)
{
    t_stock_fixture fixture(2000.0, 1000.0, 100.0);
    t_list_of_sheets_2d sheets;
    t_sheet_result& sheet = sheets.append(make_sheet(L"wood", 2000.0, 1000.0, 2));
    sheet.wastes = {make_waste(100.0, 2000.0), make_waste(99.9, 2000.0), make_waste(0.0, 500.0),
                    make_waste(300.0, 99.9999995), make_waste(2000.0, 100.0)};
    sheet.wastes[4].is_trim = 1; // the board's edge is scrap however wide
    t_placed_piece piece;
    piece.length = len(700.0);
    piece.width = len(500.0);
    piece.rotated = 1;
    piece.part_index = 1;
    piece.edge_band.top_name = L"band";
    piece.edge_band.left_thick = len(2.0);
    sheet.pieces = {piece, piece};
    t_sheet_result& other = sheets.append(make_sheet(L"wood", 2000.0, 1000.0, 1));
    other.board.id = -3; // names no stock row
    other.wastes = {make_waste(500.0, 500.0)};

    t_statistics_settings_2d settings;
    settings.minimal_useful_size = len(100.0);
    settings.add_grinding = false;
    t_tables_2d tables;
    build_statistics_2d(sheets, fixture.stock, 2, settings, tables.view());

    ASSERT_EQ(tables.reused.count(), 3u); // 100 x 2000, 300 x 99.9999995 (within 1e-6), 500 x 500
    EXPECT_EQ(tables.reused.rows[0].quantity, 2);
    EXPECT_DOUBLE_EQ(tables.reused.rows[0].value, 10.0); // 100 x 2000 at 100 / (2000 x 1000)
    EXPECT_DOUBLE_EQ(tables.reused.rows[2].value, 0.0);
    ASSERT_EQ(tables.garbage.count(), 2u);
    EXPECT_DOUBLE_EQ(tables.garbage.rows[0].length.to_double(), 99.9);
    EXPECT_DOUBLE_EQ(tables.garbage.rows[1].length.to_double(), 2000.0);

    // The pieces turn back to the part as entered and merge: 2 pieces on 2 sheets.
    ASSERT_EQ(tables.utilized_parts.count(), 1u);
    EXPECT_EQ(tables.utilized_parts.rows[0].quantity, 4);
    EXPECT_DOUBLE_EQ(tables.utilized_parts.rows[0].length.to_double(), 500.0);
    EXPECT_EQ(tables.utilized_parts.rows[0].material, L"wood");
    ASSERT_EQ(tables.utilized_stock.count(), 1u); // the board of the second layout is the same board
    EXPECT_EQ(tables.utilized_stock.rows[0].quantity, 3);
    EXPECT_EQ(tables.utilized_stock.rows[0].id, 0);
    EXPECT_DOUBLE_EQ(tables.summary.stock_area.to_double(), 6e6);
    EXPECT_EQ(tables.summary.piece_count, 4u);
}

// A 1000 x 500 board, a 600 x 500 piece on the left and a 390 x 500 offcut at its right end,
// 10 apart:
//   +--------------+--+---------+
//   | piece 600    |10| offcut  |
//   +--------------+--+---------+
// Cut by a cut line of kerf 4 and one of 1 beside it, or laid out along a contour with no cut
// lines and a kerf of 5: either way the 10 x 500 between them is scrap, and pieces, offcuts and
// scrap make up the board.
TEST(StatisticsBuild2d, what_the_cuts_take_is_scrap_and_the_board_adds_up)
{
    t_stock_fixture fixture(1000.0, 500.0, 50.0);
    const auto layout = [](std::initializer_list<double> cut_thicknesses) {
        t_sheet_result sheet = make_sheet(L"wood", 1000.0, 500.0, 2);
        sheet.size_of_parts = len(600.0 * 500.0);
        t_waste_area offcut = make_waste(390.0, 500.0);
        offcut.top_x = len(610.0);
        sheet.wastes = {offcut};
        double x = 600.0;
        for (double thickness : cut_thicknesses) {
            t_cut_line cut;
            cut.top_x = cut.bottom_x = len(x);
            cut.bottom_y = len(500.0);
            cut.thickness = len(thickness);
            sheet.cuts.push_back(cut);
            x += thickness;
        }
        return sheet;
    };
    struct t_case {
        std::initializer_list<double> cuts;
        std::vector<std::pair<double, double>> scrap; // length x width of the cut rows
    } cases[] = {
        {{4.0, 1.0, 4.0, 1.0}, {{1000.0, 4.0}, {1000.0, 1.0}}},
        {{}, {{1000.0, 5.0}}},
    };
    for (const t_case& c : cases) {
        t_list_of_sheets_2d sheets;
        sheets.append(layout(c.cuts));
        t_statistics_settings_2d settings;
        settings.cutter_thickness = len(5.0);
        t_tables_2d tables;
        build_statistics_2d(sheets, fixture.stock, 0, settings, tables.view());
        ASSERT_EQ(tables.garbage.count(), c.scrap.size());
        for (std::size_t i = 0; i < c.scrap.size(); ++i) {
            const t_stats_waste_row_2d& row = tables.garbage.rows[i];
            EXPECT_TRUE(row.cuts);
            EXPECT_DOUBLE_EQ(row.length.to_double(), c.scrap[i].first);
            EXPECT_DOUBLE_EQ(row.width.to_double(), c.scrap[i].second);
            EXPECT_EQ(row.quantity, 2);
            EXPECT_DOUBLE_EQ(row.value, row.length.to_double() * row.width.to_double() * 50.0 / 500000.0);
        }
        const t_stats_summary_2d& summary = tables.summary;
        EXPECT_DOUBLE_EQ(summary.garbage_waste.to_double(), 2 * 5000.0);
        EXPECT_DOUBLE_EQ(summary.reused_waste.to_double(), 2 * 195000.0);
        EXPECT_DOUBLE_EQ(summary.used_area.to_double() + summary.reused_waste.to_double()
                             + summary.garbage_waste.to_double(),
                         summary.stock_area.to_double());
        EXPECT_DOUBLE_EQ(summary.used_percent + summary.reused_percent + summary.garbage_percent, 100.0);
    }
    // Without a kerf, a layout with no cut lines lists nothing of what no offcut holds.
    t_list_of_sheets_2d sheets;
    sheets.append(layout({}));
    t_tables_2d tables;
    build_statistics_2d(sheets, fixture.stock, 0, t_statistics_settings_2d{}, tables.view());
    EXPECT_EQ(tables.garbage.count(), 0u);
}

TEST(StatisticsBuildAny, skips_indices_that_name_no_row)
{
    t_parts_table parts;
    parts.rows.resize(1);
    parts.rows[0].label = L"gear";
    parts.rows[0].id = 0;
    t_stock_fixture fixture(1000.0, 1000.0, 10.0);
    t_list_of_sheets_any sheets;
    t_any_sheet_result& sheet = sheets.append(t_any_sheet_result{});
    sheet.material = L"steel";
    sheet.quantity = 2;
    sheet.stock_index = 0;
    sheet.pieces.resize(3);
    sheet.pieces[0].part_index = 0;
    sheet.pieces[1].part_index = 5;
    sheet.pieces[2].part_index = 0;
    t_any_sheet_result& lost = sheets.append(t_any_sheet_result{});
    lost.material = L"steel";
    lost.quantity = 1;
    lost.stock_index = 9;

    t_stock_table utilized_stock;
    t_parts_table utilized_parts;
    t_stats_materials_table_any materials;
    build_statistics_any(sheets, parts, fixture.stock, {utilized_stock, utilized_parts, materials});
    ASSERT_EQ(utilized_parts.count(), 1u);
    EXPECT_EQ(utilized_parts.rows[0].quantity, 4);
    EXPECT_EQ(utilized_parts.rows[0].kind, 0);
    EXPECT_EQ(utilized_parts.rows[0].material, L"steel");
    ASSERT_EQ(utilized_stock.count(), 1u);
    EXPECT_EQ(utilized_stock.rows[0].quantity, 2);
    ASSERT_EQ(materials.count(), 1u);
    EXPECT_EQ(materials.rows[0].piece_count, 6);
}

// Many distinct boards and offcuts: each new one is compared only with the rows near its size,
// not with every row so far or of its length (100,000 layouts took tens of seconds so), and the rows still merge
// with the first equal one across the edge of the index's buckets.
TEST(StatisticsBuild2d, many_distinct_boards_and_offcuts_count_in_time_and_merge_as_before)
{
    constexpr int count = 100'000;
    t_stock_fixture fixture(2000.0, 1000.0, 100.0);
    t_list_of_sheets_2d sheets;
    for (int i = 0; i < count; ++i) {
        t_sheet_result& sheet = sheets.append(make_sheet(L"wood", 2000.0 + i, 1000.0, 1));
        // Every second offcut as long as the first, only wider.
        const double step = i * 0.01;
        sheet.wastes = {i % 2 == 1 ? make_waste(500.0 + step, 300.0) : make_waste(500.0, 300.0 + step)};
    }
    // Within the tolerance of the first offcut's length, on either side of a bucket's edge.
    sheets.append(make_sheet(L"wood", 2000.0, 1000.0, 2)).wastes = {make_waste(499.9999999, 300.0)};
    sheets.append(make_sheet(L"wood", 2000.0000004, 1000.0, 3)).wastes = {make_waste(500.0000004, 300.0)};
    t_statistics_settings_2d settings;
    settings.minimal_useful_size = len(100.0);
    t_tables_2d tables;
    const double start = processor_seconds();
    build_statistics_2d(sheets, fixture.stock, 0, settings, tables.view());
    EXPECT_LT(processor_seconds() - start, 5.0);
    ASSERT_EQ(tables.reused.count(), static_cast<std::uint32_t>(count));
    EXPECT_EQ(tables.reused.rows[0].quantity, 6);
    EXPECT_EQ(tables.reused.rows[1].quantity, 1);
    ASSERT_EQ(tables.utilized_stock.count(), static_cast<std::uint32_t>(count));
    EXPECT_EQ(tables.utilized_stock.rows[0].quantity, 6);
    EXPECT_EQ(tables.utilized_stock.rows[count - 1].id, count - 1);
}
