// Greying disabled parts and marking the parts a solution did not place in full.

#include "tables/row_coloring.h"

#include "memory_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int k_color = 7;

std::vector<t_text_color> row_colors(const t_memory_grid& grid, int row)
{
    std::vector<t_text_color> colors;
    for (int column = 0; column < 9; ++column) colors.push_back(grid.cell(row, column).color);
    return colors;
}

std::vector<t_text_color> all_but_color(t_text_color color)
{
    std::vector<t_text_color> colors(9, color);
    colors[k_color] = t_text_color::normal;
    return colors;
}

TEST(RowColoring, disabled_rows_turn_grey_and_enabled_ones_normal_but_in_the_color_column)
{
    t_memory_grid grid(4);
    const wchar_t* enabled[] = {L"", L"0 ", L"x", L"1"};
    for (int row = 0; row < 4; ++row) {
        grid.set_text(row, 8, enabled[row]);
        for (int column = 0; column < 9; ++column) grid.set_text_color(row, column, t_text_color::unplaced);
    }
    grey_disabled_rows(grid, parts_columns());
    const auto expected = [](t_text_color color) {
        std::vector<t_text_color> colors(9, color);
        colors[k_color] = t_text_color::unplaced;
        return colors;
    };
    EXPECT_EQ(row_colors(grid, 0), expected(t_text_color::disabled));
    EXPECT_EQ(row_colors(grid, 1), expected(t_text_color::disabled));
    EXPECT_EQ(row_colors(grid, 2), expected(t_text_color::normal));
    EXPECT_EQ(row_colors(grid, 3), expected(t_text_color::normal));
}

TEST(RowColoring, parts_left_unplaced_are_red_in_their_rows_past_blank_rows)
{
    // Parts 0 (quantity 3), 1 (disabled, never placed), 2 (quantity 2, placed in full).
    t_parts_table parts;
    parts.rows.resize(3);
    parts.rows[0].quantity = 3;
    parts.rows[1].quantity = 1;
    parts.rows[1].use_it = 0;
    parts.rows[2].quantity = 2;

    t_list_of_bars bars;
    t_bar_result bar;
    bar.quantity = 1;
    bar.pieces.resize(2);
    bar.pieces[0].id = 0;
    bar.pieces[1].id = 99;  // names no part: skipped
    bars.append(std::move(bar));
    t_list_of_sheets_2d sheets;
    t_sheet_result sheet;
    sheet.quantity = 2;  // the layout repeats: each piece counts twice
    sheet.pieces.resize(1);
    sheet.pieces[0].part_index = 2;
    sheets.append(std::move(sheet));
    t_list_of_sheets_any free_shape_sheets;
    t_any_sheet_result free_shape_sheet;
    free_shape_sheet.quantity = 1;
    free_shape_sheet.pieces.resize(1);
    free_shape_sheet.pieces[0].part_index = 0;
    free_shape_sheets.append(std::move(free_shape_sheet));

    const std::vector<std::int64_t> left = unplaced_quantities(parts, bars, sheets, free_shape_sheets);
    EXPECT_EQ(left, (std::vector<std::int64_t>{1, 1, 0}));

    t_memory_grid grid(6);
    for (int row : {1, 3, 5}) grid.set_text(row, 0, L"10");
    mark_unplaced_rows(grid, parts_columns(), left);
    const std::vector<t_text_color> normal(9, t_text_color::normal);
    EXPECT_EQ(row_colors(grid, 0), normal);
    EXPECT_EQ(row_colors(grid, 1), all_but_color(t_text_color::unplaced));
    EXPECT_EQ(row_colors(grid, 2), normal);
    EXPECT_EQ(row_colors(grid, 3), all_but_color(t_text_color::unplaced));
    EXPECT_EQ(row_colors(grid, 5), normal);

    t_memory_grid fewer_rows(1);  // more records than filled rows: the rest are not shown
    fewer_rows.set_text(0, 0, L"1");
    mark_unplaced_rows(fewer_rows, parts_columns(), {0, 5, 5});
    EXPECT_EQ(row_colors(fewer_rows, 0), normal);
}

}  // namespace
