// The clipboard text of a selection, and a text pasted into a grid.

#include "tables/clipboard_text.h"

#include "memory_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int k_enabled = 8;

t_memory_grid lettered_grid(int rows)
{
    t_memory_grid grid(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 9; ++column)
            grid.set_text(row, column, std::wstring(1, wchar_t(L'a' + column)) + std::to_wstring(row));
    return grid;
}

TEST(ClipboardText, a_selection_gives_tabs_between_cells_and_line_feeds_between_rows)
{
    t_memory_grid grid = lettered_grid(4);
    for (int row : {1, 2})
        for (int column : {3, 4}) grid.select(row, column);
    EXPECT_EQ(selection_text(grid), L"d1\te1\nd2\te2");

    grid.hide_column(4);  // hidden columns give nothing, not even a TAB
    grid.select(3, 0);
    grid.select(3, 5);
    EXPECT_EQ(selection_text(grid), L"d1\nd2\na3\tf3");

    t_memory_grid empty_first(3);
    empty_first.select(0, 2);  // one empty cell: its row gives the empty text and no line feed
    empty_first.select(1, 2);
    empty_first.set_text(1, 2, L"x");
    EXPECT_EQ(selection_text(empty_first), L"x");

    EXPECT_EQ(selection_text(lettered_grid(2)), L"");
}

struct t_paste_case {
    const char* name;
    const wchar_t* text;
    int cursor_row, cursor_column;
    std::vector<int> hidden;
    int rows_after;
    t_cell_block block;
    std::vector<std::wstring> rows;  // the grid's rows from the cursor row on
};

TEST(ClipboardText, pasted_lines_fill_rows_from_the_cursor)
{
    const t_paste_case cases[] = {
        {"three lines in the last row append two, Enabled 1",
         L"1\t2\n3\t4\n5\t6", 1, 0, {}, 4, {1, 3, 0, 1},
         {L"1;2;c1;d1;e1;f1;g1;h1;i1", L"3;4;;;;;;;1", L"5;6;;;;;;;1"}},
        {"a hidden Enabled column is left empty in new rows",
         L"1\n2", 1, 0, {k_enabled}, 3, {1, 2, 0, 0}, {L"1;b1;c1;d1;e1;f1;g1;h1;i1", L"2;;;;;;;;"}},
        {"surplus cells are dropped", L"x\ty\tz", 0, 7, {}, 2, {0, 0, 7, 8}, {L"a0;b0;c0;d0;e0;f0;g0;x;y"}},
        {"CR alone ends lines", L"p\rq\r", 0, 2, {}, 2, {0, 1, 2, 2},
         {L"a0;b0;p;d0;e0;f0;g0;h0;i0", L"a1;b1;q;d1;e1;f1;g1;h1;i1"}},
        {"blank lines are skipped", L"p\n\n\nq\n", 0, 0, {}, 2, {0, 1, 0, 0},
         {L"p;b0;c0;d0;e0;f0;g0;h0;i0", L"q;b1;c1;d1;e1;f1;g1;h1;i1"}},
        {"a CR before LF stays in the last cell", L"p\tq\r\n", 0, 0, {}, 2, {0, 0, 0, 1},
         {L"p;q\r;c0;d0;e0;f0;g0;h0;i0"}},
        {"hidden columns are skipped, empty pieces written, a trailing TAB adds nothing",
         L"p\t\tq\t", 0, 0, {1, 3}, 2, {0, 0, 0, 4}, {L"p;b0;;d0;q;f0;g0;h0;i0"}},
        {"longer earlier lines widen the block", L"p\tq\tr\ns", 0, 0, {}, 2, {0, 1, 0, 2},
         {L"p;q;r;d0;e0;f0;g0;h0;i0", L"s;b1;c1;d1;e1;f1;g1;h1;i1"}},
        {"no text writes nothing", L"", 1, 3, {}, 2, {1, 0, 3, 2}, {L"a1;b1;c1;d1;e1;f1;g1;h1;i1"}},
        {"a cursor right of every shown column writes no cell", L"p\nq", 0, 8, {8}, 2, {0, 1, 8, 7},
         {L"a0;b0;c0;d0;e0;f0;g0;h0;i0", L"a1;b1;c1;d1;e1;f1;g1;h1;i1"}},
    };
    for (const t_paste_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_memory_grid grid = lettered_grid(2);
        for (int column : c.hidden) grid.hide_column(column);
        const t_cell_block block = paste_text(grid, c.text, c.cursor_row, c.cursor_column, k_enabled);
        EXPECT_EQ(grid.row_count(), c.rows_after);
        EXPECT_EQ(block, c.block);
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(grid.row_text(c.cursor_row + static_cast<int>(i)), c.rows[i]) << i;
    }
}

// What the cleaning after a paste takes: each line's own cells, a short line's ending where it
// ends and no hidden column in between.
TEST(ClipboardText, each_line_gives_the_cells_it_wrote)
{
    t_memory_grid grid = lettered_grid(2);
    grid.hide_column(1);
    std::vector<t_cell_block> lines;
    const t_cell_block block = paste_text(grid, L"p\tq\tr\n\ns\n\t", 0, 0, k_enabled, &lines);
    EXPECT_EQ(block, (t_cell_block{0, 2, 0, 3}));
    EXPECT_EQ(lines, (std::vector<t_cell_block>{{0, 0, 0, 3}, {1, 1, 0, 0}, {2, 2, 0, 0}}));
    EXPECT_EQ(grid.row_text(1), L"s;b1;c1;d1;e1;f1;g1;h1;i1");

    grid.hide_column(k_enabled);
    paste_text(grid, L"p\nq", 0, k_enabled, k_enabled, &lines);
    EXPECT_EQ(lines, (std::vector<t_cell_block>{{0, 0, 8, 7}, {1, 1, 8, 7}})) << "no shown column: no cell";
}

}  // namespace
