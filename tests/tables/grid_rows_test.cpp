// Blank rows and the rows of records, shared by both grids.

#include "tables/grid_rows.h"

#include "memory_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row per character: '#' a filled row, '.' an empty Length, ' ' a Length of one blank.
t_memory_grid grid_of(const std::string& rows)
{
    t_memory_grid grid(static_cast<int>(rows.size()));
    for (int row = 0; row < grid.row_count(); ++row) {
        const char kind = rows[static_cast<std::size_t>(row)];
        grid.set_text(row, 0, kind == '#' ? std::to_wstring(row) : kind == ' ' ? L" " : L"");
        grid.set_text(row, 5, L"label " + std::to_wstring(row));
    }
    return grid;
}

std::wstring lengths(const t_memory_grid& grid)
{
    std::wstring joined;
    for (int row = 0; row < grid.row_count(); ++row) joined += (row ? L"," : L"") + grid.text(row, 0);
    return joined;
}

TEST(GridRows, records_map_to_the_filled_rows_in_order)
{
    const t_memory_grid grid = grid_of(".#. #..#");
    int last_blank_row = 0;
    EXPECT_EQ(grid_filled_rows(grid, 0, &last_blank_row), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(last_blank_row, 6);
    const int rows_of_records[] = {1, 4, 7, -1};
    for (int k = -1; k < 4; ++k) EXPECT_EQ(grid_row_of_record(grid, 0, k), k < 0 ? -1 : rows_of_records[k]) << k;
    const int records_of_rows[] = {-1, 0, -1, -1, 1, -1, -1, 2};
    for (int row = 0; row < 8; ++row) EXPECT_EQ(grid_record_of_row(grid, 0, row), records_of_rows[row]) << row;
    EXPECT_EQ(grid_record_of_row(grid, 0, 8), -1);
}

TEST(GridRows, blank_runs_above_the_limit_go_one_delete_each)
{
    struct t_case {
        const char* rows;
        int limit;
        const wchar_t* lengths_after;
        int delete_calls;
    };
    const t_case cases[] = {
        {"..#...#.#..", 7, L"2,6,8,,", 3},
        {"#..#", 2, L"0,3", 1},
        {"#. .#", 3, L"0, ,4", 2},  // a row of a blank is no empty text here
        {"##..", -1, L"0,1,,", 0},
        {"..", 5, L"", 1},           // a limit past the rows ends with them
    };
    for (const t_case& c : cases) {
        t_memory_grid grid = grid_of(c.rows);
        grid_remove_blank_rows(grid, 0, c.limit);
        EXPECT_EQ(lengths(grid), c.lengths_after) << c.rows;
        EXPECT_EQ(grid.delete_calls, c.delete_calls) << c.rows;
    }
}

}  // namespace
