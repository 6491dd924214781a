#include "export/bar_results_export.h"
#include "export/result_cells.h"

#include "result_fixtures.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ResultCells : public ::testing::Test {
protected:
    void SetUp() override { apply_language("English"); }
};

TEST_F(ResultCells, pieces_text_of_the_worked_examples)
{
    const t_pieces_text_options grouped{true, false, false, false};
    const t_pieces_text_options plain{false, false, false, false};
    const t_pieces_text_options labels{true, true, false, false};
    const t_pieces_text_options waste{true, false, false, true};
    struct t_case {
        const char* name;
        t_bar_result bar;
        t_pieces_text_options options;
        int decimals;
        std::wstring text;
    };
    const t_case cases[] = {
        {"grouped", bar_of(3000, {bar_piece(1000), bar_piece(1000), bar_piece(500)}), grouped, -1, L"2x1000+500"},
        {"one angle brackets every item",
         bar_of(3000, {bar_piece(1000), bar_piece(1000), bar_piece(500, L"", 45, 90)}), grouped, -1,
         L"2x(1000 90 90)+(500 45 90)"},
        {"only neighbours group", bar_of(4000, {bar_piece(1000), bar_piece(1000), bar_piece(500), bar_piece(1000)}),
         grouped, -1, L"2x1000+500+1000"},
        {"grouping off", bar_of(4000, {bar_piece(1000), bar_piece(1000), bar_piece(500), bar_piece(1000)}), plain, -1,
         L"1000+1000+500+1000"},
        {"one shown label brackets every item",
         bar_of(3000, {bar_piece(1000), bar_piece(1000), bar_piece(500, L"B")}), labels, -1, L"2x(1000)+(500 B)"},
        {"labels not shown", bar_of(3000, {bar_piece(1000), bar_piece(1000), bar_piece(500, L"B")}), grouped, -1,
         L"2x1000+500"},
        {"hidden customers still split groups",
         bar_of(3000, {bar_piece(1000, L"", 90, 90, L"Ann"), bar_piece(1000, L"", 90, 90, L"Bob")}), grouped, -1,
         L"1000+1000"},
        {"shown customers", bar_of(3000, {bar_piece(1000, L"", 90, 90, L"Ann"), bar_piece(1000)}),
         t_pieces_text_options{true, false, true, false}, -1, L"(1000 Ann)+(1000)"},
        {"short angles", bar_of(3000, {bar_piece(700, L"", 22.5, 67.05)}), grouped, -1, L"(700 22.5 67.05)"},
        {"whole waste", bar_of(3000, {bar_piece(1000)}, 120), waste, 3, L"1000<120>"},
        {"waste in files", bar_of(3000, {bar_piece(1000)}, 120.25), waste, k_file_waste_decimals, L"1000<120.25>"},
        {"waste in the grid", bar_of(3000, {bar_piece(1000)}, 120.25), waste, k_grid_waste_decimals, L"1000<120.250>"},
        {"no pieces", bar_of(3000, {}, 3000), waste, -1, L"<3000>"},
    };
    for (const t_case& c : cases) EXPECT_EQ(pieces_text(c.bar, c.options, c.decimals), c.text) << c.name;

    EXPECT_EQ(waste_wtext(t_mixed_number{3, 8, 12}, 3), L"12 3/8");
    EXPECT_EQ(waste_wtext(length_of(-0.00000001), 3), L"0");
    EXPECT_EQ(waste_wtext(length_of(2.5), 0), L"2");  // "%.0lf" rounds half to even
}

TEST_F(ResultCells, sheet_lists)
{
    t_sheet_result sheet = sheet_of(2800, 2070);
    sheet.pieces = {placed(0, 0, 500, 300, L"A"), placed(500, 0, 500, 300)};
    sheet.wastes = {waste_of(1000, 0, 1800, 300)};
    sheet.cuts = {cut_of(0, 100, 2800, 100, 1), cut_of(1200, 0, 1200, 100, 2)};
    EXPECT_EQ(pieces_text(sheet), "500x300;A\n500x300");
    EXPECT_EQ(pieces_wtext(sheet), L"500x300;A\n500x300");
    EXPECT_EQ(wastes_text(sheet), "1800x300");
    EXPECT_EQ(cuts_plain_text(sheet), "0;100;2800;100;1\n1200;0;1200;100;2");
    EXPECT_EQ(cuts_plain_wtext(sheet), L"0 100 2800 100 1\n1200 0 1200 100 2");
    const t_sheet_result empty = sheet_of(100, 100);
    EXPECT_EQ(pieces_text(empty) + wastes_text(empty) + cuts_plain_text(empty), "");
}

// One column at position 3 per case; position 4 has no column.
TEST_F(ResultCells, cell_texts_by_column)
{
    t_bar_piece bar = bar_piece(1500, L"Rail", 45, 90, L"Ann", 100);
    bar.start_top_x = length_of(200);
    bar.mass = length_of(2.25);
    bar.color = 255;
    using t_1d = t_column_layout_pieces_1d;
    const std::pair<t_column_entry t_1d::*, std::string> bar_cases[] = {
        {&t_1d::length, "1500"}, {&t_1d::label, "Rail"}, {&t_1d::customer, "Ann"},  {&t_1d::color, "255"},
        {&t_1d::start_bottom, "100"}, {&t_1d::start_top, "200"}, {&t_1d::end_bottom, "1600"}, {&t_1d::angle1, "45"},
        {&t_1d::mass, "2.25"}, {&t_1d::height, ""}, {&t_1d::grinding_left, ""}, {&t_1d::oz_rotated, ""},
        {&t_1d::index, ""},
    };
    for (const auto& [column, text] : bar_cases) {
        t_1d layout;
        (layout.*column).position = 3;
        EXPECT_EQ(cell_text(bar, layout, 3), text) << text;
        EXPECT_EQ(cell_text(bar, layout, 4), "");
    }

    t_placed_piece turned = placed(10, 20, 300, 500, L"Door");
    turned.rotated = 1;
    turned.edge_band.left_name = L"ABS";
    turned.price = 1.5;
    using t_2d = t_column_layout_pieces_2d;
    const std::pair<t_column_entry t_2d::*, std::string> placed_cases[] = {
        {&t_2d::rotated, "Yes"}, {&t_2d::length, "300"}, {&t_2d::height, "500"}, {&t_2d::left, "10"},
        {&t_2d::top, "20"},      {&t_2d::right, "310"},  {&t_2d::bottom, "520"}, {&t_2d::edge_band_left, "ABS"},
        {&t_2d::price, "1.5"},   {&t_2d::index, ""},
    };
    for (const auto& [column, text] : placed_cases) {
        t_2d layout;
        (layout.*column).position = 3;
        EXPECT_EQ(cell_text(turned, layout, 3), text) << text;
        EXPECT_EQ(cell_wtext(turned, layout, 3), utf8_to_wide(text)) << text;
    }
    t_2d rotated_column;
    rotated_column.rotated.position = 0;
    EXPECT_EQ(cell_text(placed(0, 0, 1, 1), rotated_column, 0), "No");

    t_column_layout_wastes_2d wastes;
    wastes.mass.position = 3;
    wastes.right.position = 0;
    EXPECT_EQ(cell_text(waste_of(5, 5, 10, 10), wastes, 3), "");
    EXPECT_EQ(cell_text(waste_of(5, 5, 10, 10), wastes, 0), "15");

    t_column_layout_cuts_2d cuts;
    cuts.level.position = 3;
    cuts.thickness.position = 1;
    EXPECT_EQ(cell_text(cut_of(0, 0, 1, 1, 2, 4.5), cuts, 3), "2");
    EXPECT_EQ(cell_text(cut_of(0, 0, 1, 1, 2, 4.5), cuts, 1), "4.5");
}

TEST_F(ResultCells, summary_cells_and_the_results_grid)
{
    t_sheet_result sheet = sheet_of(2800, 2070, 3);
    sheet.board.material = L"Birch";
    sheet.pieces = {placed(0, 0, 500, 300, L"A")};
    sheet.cuts = {cut_of(0, 300, 2800, 300, 1)};
    using t_summary = t_column_layout_summary_2d;
    t_summary layout;
    place_columns(layout, {&t_summary::quantity, &t_summary::cuts, &t_summary::relative_cuts, &t_summary::shape,
                           &t_summary::material});
    const t_export_cuts_settings settings;
    EXPECT_EQ(cell_text(sheet, layout, 0, settings), "3");
    EXPECT_EQ(cell_text(sheet, layout, 1, settings), "X0;Y300;X2800;Y300");
    EXPECT_EQ(cell_wtext(sheet, layout, 1, settings), L"//New sheet\r\nX0;Y300;X2800;Y300\r\n//End of the sheet\r\n");
    EXPECT_EQ(cell_text(sheet, layout, 2, settings), "0;300;2800;300;1");
    EXPECT_EQ(cell_wtext(sheet, layout, 2, settings), L"0 300 2800 300 1");
    EXPECT_EQ(cell_text(sheet, layout, 3, settings), "");
    EXPECT_EQ(cell_wtext(sheet, layout, 4, settings), L"Birch");

    t_list_of_bars bars;
    bars.append(bar_of(6000, {bar_piece(1000), bar_piece(1000)}, 4000));
    bars.append(bar_of(0, {}, 0));  // a bar of no length, as kept by the results
    bars[0].solution_cost = 12.5;
    bars[0].waste = length_of(120.25);
    using t_results = t_column_layout_results_1d;
    t_results grid;
    place_columns(grid, {&t_results::index, &t_results::waste_percent, &t_results::price, &t_results::pieces,
                         &t_results::mass});
    const t_pieces_text_options options = pieces_text_options(t_show_info_1d{});
    EXPECT_EQ(cell_wtext(bars, 0, grid, 0, options), L"1");
    EXPECT_EQ(cell_wtext(bars, 0, grid, 1, options), L"2.00");
    EXPECT_EQ(cell_wtext(bars, 1, grid, 1, options), L"0.00");
    EXPECT_EQ(cell_wtext(bars, 0, grid, 2, options), L"12.50");
    EXPECT_EQ(cell_wtext(bars, 0, grid, 3, {true, false, false, true}), L"2x1000<120.250>");
    EXPECT_EQ(cell_wtext(bars, 0, grid, 4, options), L"");
    EXPECT_EQ(cell_wtext(bars, 2, grid, 0, options), L"");  // no such row
}

} // namespace
