// The parts grid as text: rows to records and back, reading the grid, filling, clearing, the free
// row, the cleaning of a pasted block, the sort and the check before a run.

#include "tables/parts_grid_rows.h"

#include "memory_grid.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PartsGridRows : ::testing::Test {
    static void SetUpTestSuite() { apply_language("English"); }
    const t_column_layout_parts& columns = parts_columns();
};

enum column { length, width, quantity, material, texture, label, customer, colour, enabled };

std::vector<std::wstring> labels(const t_parts_table& table)
{
    std::vector<std::wstring> result;
    for (const t_part_record& part : table.rows) result.push_back(part.label);
    return result;
}

TEST_F(PartsGridRows, a_row_reads_as_a_rectangle_with_lenient_numbers_and_default_other_fields)
{
    struct t_case {
        const wchar_t* column_text[3];  // Length, Width, Quantity
        double length, width;
        int quantity;
    };
    const t_case cases[] = {
        {{L"10", L"", L""}, 10, 0, 1},          // empty Width zero, empty Quantity 1
        {{L"10 \t\r", L"5 ", L"12abc"}, 10, 5, 12},
        {{L"12abc", L"3/8", L"abc"}, 12, 0.375, 0},  // a length that does not parse keeps what was read
        {{L"inf", L"1e999", L" -3"}, 0, 0, -3},      // never a number that is not finite
        {{L"3/0", L"2 1/2", L"+7"}, 0, 2.5, 7},
    };
    for (const t_case& c : cases) {
        t_memory_grid grid(1);
        grid.set_row(0, {c.column_text[0], c.column_text[1], c.column_text[2]});
        const t_part_record part = read_part_grid_row(grid, 0, columns);
        SCOPED_TRACE(testing::Message() << grid.row_text(0));
        EXPECT_EQ(part.kind, 2);
        EXPECT_DOUBLE_EQ(part.length.to_double(), c.length);
        EXPECT_DOUBLE_EQ(part.width.to_double(), c.width);
        EXPECT_EQ(part.quantity, c.quantity);
        EXPECT_EQ(part.angle_1, 90.0);
        EXPECT_EQ(part.shape, nullptr);
        EXPECT_EQ(part.allow_rotation, t_part_record{}.allow_rotation);
    }
}

TEST_F(PartsGridRows, texts_grain_marks_enabled_and_colour_read_from_their_cells)
{
    struct t_case {
        const wchar_t* texture;
        const wchar_t* enabled;
        int grain, use_it;
    };
    const t_case cases[] = {
        {L" ", L"", 0, 0}, {L"", L"0", 0, 0}, {L"=", L"1", 1, 1}, {L"|| ", L"x", 2, 1}, {L"x", L"0 ", 0, 0},
        {L"1", L" 0", 0, 1},  // marks are texts: the number 1 is no grain here; " 0" is not "0"
    };
    for (const t_case& c : cases) {
        t_memory_grid grid(1);
        grid.set_row(0, {L"10", L"5", L"2", L"oak ", c.texture, L"door", L" Ann", L"", c.enabled});
        grid.set_background(0, colour, 0x123456);
        const t_part_record part = read_part_grid_row(grid, 0, columns);
        SCOPED_TRACE(testing::Message() << grid.row_text(0));
        EXPECT_EQ(part.grain, c.grain);
        EXPECT_EQ(part.use_it, c.use_it);
        EXPECT_EQ(part.material, L"oak");
        EXPECT_EQ(part.label, L"door");
        EXPECT_EQ(part.customer, L" Ann");
        EXPECT_EQ(part.color, 0x123456);
    }
}

TEST_F(PartsGridRows, a_record_writes_its_row_and_reads_back_the_same)
{
    t_memory_grid grid(2);
    t_part_record part;
    part.length.parse_wide(L"12 3/8");
    part.width.whole = 0.5;
    part.quantity = -4;
    part.material = L"birch";
    part.grain = 2;
    part.label = L"shelf";
    part.customer = L"Zoë";
    part.color = 0x0000FF;  // red
    part.use_it = 0;
    write_part_grid_row(grid, part, columns, 1);
    EXPECT_EQ(grid.row_text(1), L"12 3/8;0.5;-4;birch;||;shelf;Zoë;;");
    EXPECT_EQ(grid.cell(1, colour).background, 0x0000FF);
    for (int c = 0; c < 9; ++c) EXPECT_EQ(grid.cell(1, c).colour, t_text_colour::disabled) << c;

    const t_part_record back = read_part_grid_row(grid, 1, columns);
    EXPECT_TRUE(t_mixed_number::equals(back.length, part.length));
    EXPECT_EQ(back.length.numerator, 3);
    EXPECT_TRUE(t_mixed_number::equals(back.width, part.width));
    EXPECT_EQ(back.quantity, -4);
    EXPECT_EQ(back.grain, 2);
    EXPECT_EQ(back.customer, part.customer);
    EXPECT_EQ(back.color, part.color);
    EXPECT_EQ(back.use_it, 0);

    part.use_it = 1;
    for (std::uint8_t grain : {0, 1, 7}) {
        part.grain = grain;
        write_part_grid_row(grid, part, columns, 0);
        EXPECT_EQ(grid.text(0, texture), grain == 1 ? L"=" : L" ");
        EXPECT_EQ(grid.text(0, enabled), L"1");
        EXPECT_EQ(grid.cell(0, length).colour, t_text_colour::normal);
    }

    t_memory_grid without_enabled(1, 8);  // the Enabled cell lies outside the grid
    write_part_grid_row(without_enabled, part, columns, 0);
    EXPECT_EQ(without_enabled.text(0, length), L"12 3/8");
}

TEST_F(PartsGridRows, read_grid_takes_the_filled_rows_and_reports_the_last_blank_row_above_one)
{
    struct t_case {
        std::vector<const wchar_t*> lengths;  // one row each; the other cells hold a label
        std::size_t parts;
        int last_blank_row;
    };
    const t_case cases[] = {
        {{L"1", L"2", L"", L""}, 2, -1},         // blanks only below
        {{L"", L"1", L" \t", L"2", L""}, 2, 2},  // a row of blanks is blank
        {{L"", L"", L"", L"3"}, 1, 2},
        {{L"", L" "}, 0, -1},
    };
    for (const t_case& c : cases) {
        t_memory_grid grid(static_cast<int>(c.lengths.size()));
        for (int row = 0; row < grid.row_count(); ++row) {
            grid.set_row(row, {c.lengths[row]});
            grid.set_text(row, label, std::to_wstring(row));
        }
        t_parts_table table;
        table.rows.resize(5);
        int last_blank_row = 99;
        read_grid(table, grid, columns, last_blank_row);
        EXPECT_EQ(table.rows.size(), c.parts);
        EXPECT_EQ(last_blank_row, c.last_blank_row);
        for (std::size_t k = 0; k < table.rows.size(); ++k) EXPECT_EQ(table.rows[k].id, static_cast<int>(k));
        // A table that had rows is no longer saved, also when the grid gives none.
        EXPECT_EQ(table.saved, 0);
    }
}

TEST_F(PartsGridRows, read_grid_of_blank_rows_keeps_an_empty_table_saved)
{
    t_memory_grid grid(3);
    grid.set_row(1, {L"", L"5", L"2", L"oak"});
    t_parts_table table;
    int last_blank_row = 0;
    read_grid(table, grid, columns, last_blank_row);
    EXPECT_TRUE(table.rows.empty());
    EXPECT_EQ(table.saved, 1);
    EXPECT_EQ(last_blank_row, -1);
}

TEST_F(PartsGridRows, fill_appends_rows_for_more_records_and_leaves_rows_below_fewer)
{
    t_parts_table table;
    table.rows.resize(3);
    for (int i = 0; i < 3; ++i) table.rows[i].label = L"p" + std::to_wstring(i);
    t_memory_grid small(2);
    fill_from_table(small, table, columns);
    EXPECT_EQ(small.row_count(), 3);
    EXPECT_EQ(small.text(2, label), L"p2");

    t_memory_grid large(5);
    large.set_row(4, {L"keep"});
    fill_from_table(large, table, columns);
    EXPECT_EQ(large.row_count(), 5);
    EXPECT_EQ(large.text(4, length), L"keep");
}

TEST_F(PartsGridRows, clear_empties_every_cell_and_restores_enabled_and_white)
{
    t_memory_grid grid(2);
    grid.set_row(1, {L"10", L"5", L"2", L"oak", L"=", L"a", L"b", L"9", L""});
    grid.set_background(1, colour, 0x00FF00);
    grid.set_text_colour(1, label, t_text_colour::unplaced);
    clear_part_cells(grid, columns);
    EXPECT_EQ(grid.row_count(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(grid.row_text(row), L";;;;;;;;1");
        EXPECT_EQ(grid.cell(row, colour).background, k_white);
        EXPECT_EQ(grid.cell(row, label).colour, t_text_colour::normal);
    }
}

TEST_F(PartsGridRows, a_part_goes_into_the_first_blank_row_or_a_new_one)
{
    t_part_record part;
    part.length.whole = 7;
    t_memory_grid grid(3);
    grid.set_row(0, {L"1"});
    grid.set_row(1, {L"  ", L"5", L"2", L"oak"});  // blank, though it holds texts
    grid.set_row(2, {L"3"});
    EXPECT_EQ(put_part_in_free_row(grid, part, columns), 1);
    EXPECT_EQ(grid.text(1, length), L"7");
    EXPECT_EQ(grid.text(1, material), L"");
    EXPECT_EQ(put_part_in_free_row(grid, part, columns), 3);
    EXPECT_EQ(grid.row_count(), 4);
}

TEST_F(PartsGridRows, a_pasted_block_is_cleaned_column_by_column_with_a_box_for_enabled_colour_and_texture)
{
    struct t_case {
        int column;
        const wchar_t* pasted;
        const wchar_t* cleaned;
        const wchar_t* shown;  // the refusal's box, or nothing
    };
    const t_case cases[] = {
        {enabled, L"2", L"0", L"The value is out of the allowed range.:2"},
        {enabled, L"x ", L"0", L"Invalid number:x"},
        {enabled, L"1\r", L"1", nullptr},
        {enabled, L"", L"", nullptr},
        {colour, L"-1", L"", L"The value must be greater or equal to zero:-1"},
        {texture, L" ", L"", nullptr},
        {texture, L"|| ", L"||", nullptr},
        {texture, L"1", L"=", nullptr},
        {texture, L"2", L"||", nullptr},
        {texture, L"0", L"", nullptr},
        {texture, L"3", L"", L"The value is out of the allowed range.:3"},
        {length, L"x", L"", nullptr},
        {length, L"10 \r", L"10", nullptr},
        {length, L"1/3", L"", nullptr},  // finer than 1/8
        {width, L"-1", L"", nullptr},
        {quantity, L"0", L"", nullptr},
        {quantity, L"4", L"4", nullptr},
        {material, L" oak \t", L" oak", nullptr},
    };
    for (const t_case& c : cases) {
        t_memory_grid grid(1);
        grid.set_text(0, c.column, c.pasted);
        std::vector<std::wstring> shown;
        normalize_part_block(grid, columns, {0, 0, c.column, c.column}, 3,
                             [&](const std::wstring& text) { shown.push_back(text); });
        SCOPED_TRACE(testing::Message() << c.column << " " << testing::PrintToString(std::wstring(c.pasted)));
        EXPECT_EQ(grid.text(0, c.column), c.cleaned);
        EXPECT_EQ(shown, c.shown ? std::vector<std::wstring>{c.shown} : std::vector<std::wstring>{});
    }
}

TEST_F(PartsGridRows, colour_numbers_become_backgrounds_and_the_block_is_clipped_to_the_grid)
{
    t_memory_grid grid(3);
    grid.set_row(0, {L"", L"", L"", L"", L"", L"", L"", L"255", L"9"});
    grid.set_row(1, {L"", L"", L"", L"", L"", L"", L"", L"", L"7"});
    grid.set_row(2, {L"", L"", L"", L"", L"", L"", L"", L"x", L""});
    for (int row = 0; row < 3; ++row) grid.set_background(row, colour, 0x00FF00);
    std::vector<std::wstring> shown;
    normalize_part_block(grid, columns, {0, 10, colour, 40}, 3,
                         [&](const std::wstring& text) { shown.push_back(text); });
    EXPECT_EQ(grid.cell(0, colour).background, 0x0000FF);
    EXPECT_EQ(grid.text(0, colour), L"255");
    EXPECT_EQ(grid.cell(1, colour).background, k_white);
    EXPECT_EQ(grid.cell(2, colour).background, 0x00FF00);
    EXPECT_EQ(grid.text(2, colour), L"");
    // Each failing cell shows its own box, in cell order.
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"The value is out of the allowed range.:9",
                                                L"The value is out of the allowed range.:7", L"Invalid number:x"}));
}

TEST_F(PartsGridRows, a_sort_keeps_near_equal_lengths_in_order_and_moves_the_filled_rows_to_the_top)
{
    t_memory_grid grid(6);
    grid.set_row(0, {L"10", L"", L"", L"", L"", L"a"});
    grid.set_row(2, {L"10.0000005", L"", L"", L"", L"", L"b"});
    grid.set_row(3, {L"9", L"", L"", L"", L"", L"c"});
    grid.set_row(5, {L"", L"", L"", L"", L"", L"stray"});
    EXPECT_TRUE(sort_part_rows(grid, columns, length, true));
    t_parts_table table;
    int last_blank_row = 0;
    read_grid(table, grid, columns, last_blank_row);
    EXPECT_EQ(labels(table), (std::vector<std::wstring>{L"c", L"a", L"b"}));
    EXPECT_EQ(last_blank_row, -1);
    EXPECT_EQ(grid.text(0, texture), L" ");  // every cell as a written row shows it
    EXPECT_EQ(grid.row_text(5), L";;;;;;;;1");

    EXPECT_TRUE(sort_part_rows(grid, columns, label, false));
    read_grid(table, grid, columns, last_blank_row);
    EXPECT_EQ(labels(table), (std::vector<std::wstring>{L"c", L"b", L"a"}));

    EXPECT_FALSE(sort_part_rows(grid, columns, texture, true));  // no key: rewritten only
    read_grid(table, grid, columns, last_blank_row);
    EXPECT_EQ(labels(table), (std::vector<std::wstring>{L"c", L"b", L"a"}));

    t_memory_grid empty(2);
    empty.set_row(1, {L"", L"", L"", L"x"});
    EXPECT_FALSE(sort_part_rows(empty, columns, length, true));
    EXPECT_EQ(empty.text(1, material), L"x");
}

TEST_F(PartsGridRows, the_check_before_a_run_trims_skips_blank_rows_and_names_the_first_bad_cell)
{
    t_memory_grid grid(4);
    grid.set_row(0, {L"10 ", L"", L"3 ", L"", L"bad", L"", L"", L"bad", L"bad"});
    grid.set_row(1, {L"", L"-1", L"x"});  // blank: not checked
    grid.set_row(2, {L"5", L"2", L"0"});
    grid.set_row(3, {L"x"});
    t_cell_failure failure = check_all_part_cells(grid, columns, 3);
    EXPECT_EQ(failure.code, 3);
    EXPECT_EQ(failure.row, 2);
    EXPECT_EQ(failure.column, quantity);
    EXPECT_EQ(failure.message, "The value must be greater than zero");

    grid.set_text(2, quantity, L"1");
    failure = check_all_part_cells(grid, columns, 3);
    EXPECT_EQ(failure.code, 1);
    EXPECT_EQ(failure.row, 3);
    EXPECT_EQ(failure.column, length);

    grid.set_text(3, length, L"4");
    EXPECT_EQ(check_all_part_cells(grid, columns, 3).code, 0);
}

}  // namespace
