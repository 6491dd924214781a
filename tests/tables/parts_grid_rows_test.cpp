// The parts grid as text: rows to records and back, reading the grid, filling, clearing, the free
// row, the cleaning of a pasted block, the sort and the check before a run.

#include "tables/parts_grid_rows.h"

#include "memory_grid.h"
#include "tables/clipboard_text.h"
#include "tables/table_edits.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct PartsGridRows : ::testing::Test {
    static void SetUpTestSuite() { apply_language("English"); }
    const t_column_layout_parts& columns = parts_columns();
};

enum column { length, width, quantity, material, texture, label, customer, color, enabled };

std::vector<std::wstring> labels(const t_parts_table& table)
{
    std::vector<std::wstring> result;
    for (const t_part_record& part : table.rows) result.push_back(part.label);
    return result;
}

// A grid whose rows are linked to no record, as typed fresh.
const t_parts_table no_links;

// The record a filled row gives when it is linked to none.
t_part_record new_part_of_row(const t_grid_cells& grid, int row)
{
    t_parts_table table;
    int last_blank_row = -1;
    read_grid(table, grid, parts_columns(), last_blank_row, no_links);
    return table.rows.at(static_cast<std::size_t>(grid_record_of_row(grid, parts_columns().length.position, row)));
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
        const t_part_record part = new_part_of_row(grid, 0);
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

TEST_F(PartsGridRows, texts_grain_marks_enabled_and_color_read_from_their_cells)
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
        grid.set_background(0, color, 0x123456);
        const t_part_record part = new_part_of_row(grid, 0);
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
    EXPECT_EQ(grid.cell(1, color).background, 0x0000FF);
    for (int c = 0; c < 9; ++c) EXPECT_EQ(grid.cell(1, c).color, t_text_color::disabled) << c;

    const t_part_record back = new_part_of_row(grid, 1);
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
        EXPECT_EQ(grid.cell(0, length).color, t_text_color::normal);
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
        read_grid(table, grid, columns, last_blank_row, no_links);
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
    read_grid(table, grid, columns, last_blank_row, no_links);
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
    grid.set_background(1, color, 0x00FF00);
    grid.set_text_color(1, label, t_text_color::unplaced);
    clear_part_cells(grid, columns);
    EXPECT_EQ(grid.row_count(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(grid.row_text(row), L";;;;;;;;1");
        EXPECT_EQ(grid.cell(row, color).background, k_white);
        EXPECT_EQ(grid.cell(row, label).color, t_text_color::normal);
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
    t_parts_table parts;
    parts.rows = {t_part_record{}, part};
    EXPECT_EQ(put_part_in_free_row(grid, parts, 1, columns), 1);
    EXPECT_EQ(grid.text(1, length), L"7");
    EXPECT_EQ(grid.text(1, material), L"");
    EXPECT_EQ(grid.row_key(1), 1);
    EXPECT_EQ(put_part_in_free_row(grid, parts, 1, columns), 3);
    EXPECT_EQ(grid.row_count(), 4);
    EXPECT_EQ(grid.row_key(3), 1);
}

TEST_F(PartsGridRows, a_pasted_block_is_cleaned_column_by_column_with_a_box_for_enabled_color_and_texture)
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
        {color, L"-1", L"", L"The value must be greater or equal to zero:-1"},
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

TEST_F(PartsGridRows, color_numbers_become_backgrounds_and_the_block_is_clipped_to_the_grid)
{
    t_memory_grid grid(3);
    grid.set_row(0, {L"", L"", L"", L"", L"", L"", L"", L"255", L"9"});
    grid.set_row(1, {L"", L"", L"", L"", L"", L"", L"", L"", L"7"});
    grid.set_row(2, {L"", L"", L"", L"", L"", L"", L"", L"x", L""});
    for (int row = 0; row < 3; ++row) grid.set_background(row, color, 0x00FF00);
    std::vector<std::wstring> shown;
    normalize_part_block(grid, columns, {0, 10, color, 40}, 3,
                         [&](const std::wstring& text) { shown.push_back(text); });
    EXPECT_EQ(grid.cell(0, color).background, 0x0000FF);
    EXPECT_EQ(grid.text(0, color), L"255");
    EXPECT_EQ(grid.cell(1, color).background, k_white);
    EXPECT_EQ(grid.cell(2, color).background, 0x00FF00);
    EXPECT_EQ(grid.text(2, color), L"");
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
    EXPECT_TRUE(sort_part_rows(grid, columns, length, t_sort_direction::ascending));
    t_parts_table table;
    int last_blank_row = 0;
    read_grid(table, grid, columns, last_blank_row, no_links);
    EXPECT_EQ(labels(table), (std::vector<std::wstring>{L"c", L"a", L"b"}));
    EXPECT_EQ(last_blank_row, -1);
    EXPECT_EQ(grid.text(0, texture), L" ");  // every cell as a written row shows it
    EXPECT_EQ(grid.row_text(5), L";;;;;;;;1");

    EXPECT_TRUE(sort_part_rows(grid, columns, label, t_sort_direction::descending));
    read_grid(table, grid, columns, last_blank_row, no_links);
    EXPECT_EQ(labels(table), (std::vector<std::wstring>{L"c", L"b", L"a"}));

    EXPECT_FALSE(sort_part_rows(grid, columns, texture, t_sort_direction::ascending));  // no key: rewritten only
    read_grid(table, grid, columns, last_blank_row, no_links);
    EXPECT_EQ(labels(table), (std::vector<std::wstring>{L"c", L"b", L"a"}));

    t_memory_grid empty(2);
    empty.set_row(1, {L"", L"", L"", L"x"});
    EXPECT_FALSE(sort_part_rows(empty, columns, length, t_sort_direction::ascending));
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

// A free-shape part (a disc), and an angled bar piece with edge bands and grinding: every field the
// grid has no column for away from its default.
t_part_record disc_part()
{
    t_part_record part;
    part.kind = 0;
    part.length.whole = 300;
    part.width.whole = 300;
    part.quantity = 2;
    part.label = L"disc";
    part.grain = 1;
    part.shape = std::make_unique<t_part_shape>();
    part.shape->main_shape.circle = std::make_unique<t_circle>();
    part.shape->main_shape.circle->radius = 150;
    part.shape->main_shape.circle->centre_x = 150;
    part.shape->main_shape.circle->centre_y = 150;
    part.shape->main_shape.circle->update_bounds();
    part.rotation_step = 45;
    part.rotation_table = {0, 45, 135};
    part.allow_mirror = 1;
    return part;
}

t_part_record angled_bar_part()
{
    t_part_record part;
    part.kind = 1;
    part.length.whole = 1200;
    part.label = L"rail";
    part.angle_1 = 45;
    part.angle_2 = 60;
    part.allow_rotation = 0;
    part.edge_band.top_name = L"Oak";
    part.edge_band.top_thick.whole = 2;
    part.edge_band.right_name = L"Ash";
    part.grinding.left_thick.whole = 1.5;
    return part;
}

TEST_F(PartsGridRows, a_read_back_keeps_what_the_grid_does_not_show_and_a_new_row_starts_new)
{
    t_parts_table table;
    table.rows = {disc_part(), angled_bar_part()};
    t_memory_grid grid(5);
    fill_from_table(grid, table, columns);
    grid.set_text(0, quantity, L"7");
    grid.set_text(0, texture, L" ");  // the disc's grain taken away
    grid.set_text(1, label, L"top rail");
    grid.set_background(1, color, 0x00FF00);
    grid.set_row(3, {L"500", L"200"});  // typed into a row that held no record
    const t_parts_table before = table;
    int last_blank_row = 0;
    read_grid(table, grid, columns, last_blank_row, table);  // the table is its own link target
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(last_blank_row, 2);

    const t_part_record& disc = table.rows[0];
    EXPECT_EQ(disc.quantity, 7);
    EXPECT_EQ(disc.grain, 0);
    EXPECT_EQ(disc.kind, 0);
    ASSERT_NE(disc.shape, nullptr);
    EXPECT_TRUE(disc.shape->equals(*before.rows[0].shape));
    EXPECT_EQ(disc.rotation_step, 45);
    EXPECT_EQ(disc.rotation_table, before.rows[0].rotation_table);
    EXPECT_EQ(disc.allow_mirror, 1);

    const t_part_record& rail = table.rows[1];
    EXPECT_EQ(rail.label, L"top rail");
    EXPECT_EQ(rail.color, 0x00FF00);
    EXPECT_EQ(rail.kind, 1);
    EXPECT_EQ(rail.angle_1, 45);
    EXPECT_EQ(rail.angle_2, 60);
    EXPECT_EQ(rail.allow_rotation, 0);
    EXPECT_EQ(rail.grain, 255) << "its Texture shows no grain, which a grain never set also shows";
    EXPECT_TRUE(rail.edge_band.same_names(before.rows[1].edge_band));
    EXPECT_EQ(rail.edge_band.top_thick.to_double(), 2);
    EXPECT_FALSE(rail.grinding.differs(before.rows[1].grinding));
    EXPECT_EQ(rail.id, 1);

    const t_part_record& typed = table.rows[2];
    const t_part_record fresh;
    EXPECT_EQ(typed.kind, 2);
    EXPECT_EQ(typed.grain, 0);
    EXPECT_EQ(typed.length.to_double(), 500);
    EXPECT_EQ(typed.shape, nullptr);
    EXPECT_EQ(typed.angle_1, 90);
    EXPECT_EQ(typed.allow_rotation, fresh.allow_rotation);
    EXPECT_FALSE(typed.edge_band.has_any_band());
    EXPECT_TRUE(typed.grinding.is_exactly_zero());
    EXPECT_EQ(table.saved, 0);
}

// Three parts told apart by an end angle the grid does not show, with lengths 3, 1 and 2 and labels
// a, b and c, each row moved or edited as a user can; the grid is read back twice (the second read
// finds the links the first left), and each part must come back with its own angle. A new row
// reads 90.
struct t_row_move_case {
    const char* name;
    std::function<void(t_memory_grid& grid, t_parts_table& table)> move;
    std::vector<std::pair<std::wstring, double>> read;  // label and first angle, in table order
};

const t_row_move_case k_row_move_cases[] = {
    {"nothing moved", [](t_memory_grid&, t_parts_table&) {}, {{L"a", 10}, {L"b", 20}, {L"c", 30}}},
    {"first row deleted", [](t_memory_grid& grid, t_parts_table&) { grid.delete_rows(0, 1); },
     {{L"b", 20}, {L"c", 30}}},
    {"a Length cleared drops its row, the rows below keep theirs",
     [](t_memory_grid& grid, t_parts_table&) { grid.set_text(1, length, L""); }, {{L"a", 10}, {L"c", 30}}},
    {"a Length cleared and typed again keeps its part",
     [](t_memory_grid& grid, t_parts_table&) {
         grid.set_text(1, length, L"");
         grid.set_text(1, length, L"9");
     },
     {{L"a", 10}, {L"b", 20}, {L"c", 30}}},
    {"a row emptied and typed into anew is a new part",
     [](t_memory_grid& grid, t_parts_table&) {
         for (int column = 0; column < grid.column_count(); ++column)
             if (column != enabled) grid.set_text(1, column, L"");
         unlink_emptied_row(grid, 1, enabled);
         grid.set_row(1, {L"9", L"", L"", L"", L"", L"new"});
     },
     {{L"a", 10}, {L"new", 90}, {L"c", 30}}},
    {"a row emptied in its shown columns is a new part, without the text of a hidden one",
     [](t_memory_grid& grid, t_parts_table&) {
         grid.hide_column(label);
         for (int column = 0; column < grid.column_count(); ++column)
             if (column != enabled && column != label) grid.set_text(1, column, L"");
         unlink_emptied_row(grid, 1, enabled);
         grid.set_text(1, length, L"9");
     },
     {{L"a", 10}, {L"", 90}, {L"c", 30}}},
    {"a row still holding a text is not emptied",
     [](t_memory_grid& grid, t_parts_table&) {
         grid.set_text(1, length, L"");
         unlink_emptied_row(grid, 1, enabled);
         grid.set_text(1, length, L"9");
     },
     {{L"a", 10}, {L"b", 20}, {L"c", 30}}},
    {"sorted by length",
     [](t_memory_grid& grid, t_parts_table&) {
         sort_part_rows(grid, parts_columns(), length, t_sort_direction::ascending);
     },
     {{L"b", 20}, {L"c", 30}, {L"a", 10}}},
    {"blank rows between, then sorted by label",
     [](t_memory_grid& grid, t_parts_table&) {
         grid.delete_rows(1, 1);
         grid.append_rows(1);
         grid.set_row(3, {L"4", L"", L"", L"", L"", L"d"});
         sort_part_rows(grid, parts_columns(), label, t_sort_direction::descending);
     },
     {{L"d", 90}, {L"c", 30}, {L"a", 10}}},
    {"rows pasted over a row, into the blank one below and into one appended",
     [](t_memory_grid& grid, t_parts_table&) {
         paste_text(grid, L"5\t\t\t\t\tpasted\n6\t\t\t\t\tbelow\n7\t\t\t\t\tappended", 2, 0, enabled);
     },
     {{L"a", 10}, {L"b", 20}, {L"pasted", 30}, {L"below", 90}, {L"appended", 90}}},
    {"a piece inserted in the layout view",
     [](t_memory_grid& grid, t_parts_table& table) {
         t_part_record part;
         part.length.whole = 8;
         part.label = L"inserted";
         part.angle_1 = 40;
         table.rows.push_back(part);
         grid.set_text(0, length, L" ");
         put_part_in_free_row(grid, table, 3, parts_columns());
     },
     {{L"inserted", 40}, {L"b", 20}, {L"c", 30}}},
    {"the grid cleared and typed into",
     [](t_memory_grid& grid, t_parts_table&) {
         clear_part_cells(grid, parts_columns());
         grid.set_row(0, {L"1", L"", L"", L"", L"", L"x"});
     },
     {{L"x", 90}}},
};

TEST_F(PartsGridRows, the_fields_the_grid_does_not_show_follow_their_rows)
{
    for (const t_row_move_case& c : k_row_move_cases) {
        SCOPED_TRACE(c.name);
        t_parts_table table;
        const wchar_t* const names[] = {L"a", L"b", L"c"};
        const double lengths[] = {3, 1, 2};
        for (int i = 0; i < 3; ++i) {
            t_part_record part;
            part.length.whole = lengths[i];
            part.label = names[i];
            part.angle_1 = 10.0 * (i + 1);
            table.rows.push_back(part);
        }
        t_memory_grid grid(4);
        fill_from_table(grid, table, columns);
        c.move(grid, table);
        for (int read = 0; read < 2; ++read) {
            int last_blank_row = -1;
            read_grid(table, grid, columns, last_blank_row, table);
            relink_rows_after_read(grid, columns.length.position, last_blank_row);
            std::vector<std::pair<std::wstring, double>> read_back;
            for (const t_part_record& part : table.rows) read_back.emplace_back(part.label, part.angle_1);
            EXPECT_EQ(read_back, c.read) << "read " << read + 1;
        }
    }
}

// Parts that the grid shows alike but whose edge bands differ stay apart when grouped after an edit.
TEST_F(PartsGridRows, grouping_after_an_edit_tells_parts_apart_by_what_the_grid_does_not_show)
{
    t_parts_table table;
    table.rows = {angled_bar_part(), angled_bar_part(), angled_bar_part()};
    table.rows[1].edge_band.top_name = L"Walnut";
    t_memory_grid grid(3);
    fill_from_table(grid, table, columns);
    grid.set_text(2, quantity, L"4");
    int last_blank_row = -1;
    read_grid(table, grid, columns, last_blank_row, table);
    EXPECT_TRUE(merge_identical_parts(table));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].quantity, 5);
    EXPECT_EQ(table.rows[1].edge_band.top_name, L"Walnut");
}

}  // namespace
