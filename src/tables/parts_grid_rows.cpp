#include "tables/parts_grid_rows.h"

#include "model/text_helpers.h"
#include "model/value_checks.h"
#include "tables/cell_checks.h"

#include <utility>

namespace {

void normalize_color_cell(t_grid_cells& grid, int row, int column, const t_refusal_sink& refused)
{
    const std::wstring text = trimmed_text(grid, row, column);
    if (text.empty()) {
        grid.set_background(row, column, k_white);
        return;
    }
    int value = 0;
    std::string message;
    if (check_non_negative_int(text, value, message) != k_number_accepted) {
        report_refusal(refused, message, text);
        grid.set_text(row, column, L"");
        return;
    }
    // The number is taken as 0xBBGGRR, its low three bytes.
    grid.set_background(row, column, value & 0xFFFFFF);
}

}  // namespace

void read_part_grid_row(const t_grid_cells& grid, int row, const t_column_layout_parts& columns, t_part_record& part)
{
    const auto text = [&](const t_column_entry& entry) { return trimmed_text(grid, row, entry.position); };
    part.length = length_of_text(text(columns.length));
    part.width = length_of_text(text(columns.width));
    part.quantity = integer_of_text(text(columns.quantity), 1);
    part.material = text(columns.material);
    part.label = text(columns.label);
    part.customer = text(columns.customer);
    read_grain_mark(text(columns.grain), part.grain);
    part.use_it = enabled_text_is_on(text(columns.use_it)) ? 1 : 0;
    part.color = grid.background(row, columns.color.position);
}

void write_part_grid_row(t_grid_cells& grid, const t_part_record& part, const t_column_layout_parts& columns, int row)
{
    t_row_texts texts(grid);
    place_shared_texts(texts, columns, part);
    texts.place_own(columns.customer.position, part.customer);
    write_row_texts(grid, row, texts, columns.use_it.position, part.use_it != 0);
    grid.set_background(row, columns.color.position, part.color);
}

void read_grid(t_parts_table& table, const t_grid_cells& grid, const t_column_layout_parts& columns,
               int& last_blank_row, const t_parts_table& linked)
{
    read_filled_rows(table, grid, columns.length.position, last_blank_row, linked,
                     [&](int row, t_part_record& part) { read_part_grid_row(grid, row, columns, part); });
}

void fill_from_table(t_grid_cells& grid, const t_parts_table& table, const t_column_layout_parts& columns,
                     t_progress* progress)
{
    write_records_from_top(
        grid, table.rows, [&](const auto& record, int row) { write_part_grid_row(grid, record, columns, row); },
        progress);
}

void clear_part_cells(t_grid_cells& grid, const t_column_layout_parts& columns)
{
    for (int row = 0; row < grid.row_count(); ++row) {
        clear_row(grid, row, columns.use_it.position);
        grid.set_background(row, columns.color.position, k_white);
    }
}

int put_part_in_free_row(t_grid_cells& grid, const t_parts_table& parts, std::size_t record,
                         const t_column_layout_parts& columns)
{
    int row = 0;
    while (row < grid.row_count() && !grid_row_is_blank(grid, row, columns.length.position)) ++row;
    if (row == grid.row_count()) grid.append_rows(1);
    write_part_grid_row(grid, parts.rows.at(record), columns, row);
    grid.set_row_key(row, static_cast<int>(record));
    return row;
}

void normalize_part_block(t_grid_cells& grid, const t_column_layout_parts& columns, t_cell_block block, int k,
                          const t_refusal_sink& refused)
{
    block = clipped_block(grid, block);
    for (int row = block.first_row; row <= block.last_row; ++row) {
        for (int column = block.first_column; column <= block.last_column; ++column) {
            if (!grid.column_shown(column)) continue;  // a paste writes none of its cells
            if (column == columns.use_it.position) normalize_enabled_cell(grid, row, column, refused);
            else if (column == columns.color.position) normalize_color_cell(grid, row, column, refused);
            else if (column == columns.grain.position) normalize_texture_cell(grid, row, column, refused);
            else
                normalize_plain_cell(grid, row, column, [&](std::wstring_view text) {
                    std::string message;
                    return check_parts_cell(text, column, t_empty_cells::accepted, columns, k, message) ==
                           k_cell_accepted;
                });
        }
    }
}

t_part_comparator part_comparator_for_column(const t_column_layout_parts& columns, int column,
                                             t_sort_direction direction)
{
    const std::pair<const t_column_entry*, std::pair<t_part_comparator, t_part_comparator>> keys[] = {
        {&columns.length, {compare_parts_length_ascending, compare_parts_length_descending}},
        {&columns.width, {compare_parts_width_ascending, compare_parts_width_descending}},
        {&columns.quantity, {compare_parts_quantity_ascending, compare_parts_quantity_descending}},
        {&columns.label, {compare_parts_label_ascending, compare_parts_label_descending}},
        {&columns.material, {compare_parts_material_ascending, compare_parts_material_descending}},
        {&columns.customer, {compare_parts_customer_ascending, compare_parts_customer_descending}},
    };
    if (column < 0) return nullptr;
    for (const auto& [entry, comparators] : keys)
        if (entry->position == column)
            return direction == t_sort_direction::ascending ? comparators.first : comparators.second;
    return nullptr;
}

bool sort_part_rows(t_grid_cells& grid, const t_column_layout_parts& columns, int column, t_sort_direction direction)
{
    // The rows are read as new records: the sort only needs what they show. Each record's id is the
    // place of its row among the filled ones, which gives the row its link back once it has moved.
    const t_parts_table none;
    t_parts_table sorted;
    int last_blank_row = -1;
    read_grid(sorted, grid, columns, last_blank_row, none);
    if (sorted.rows.empty()) return false;
    const std::vector<int> keys = filled_row_keys(grid, columns.length.position);
    const t_part_comparator compare = part_comparator_for_column(columns, column, direction);
    if (compare != nullptr) sort_parts_as_bubble_sort(sorted.rows, compare);
    clear_part_cells(grid, columns);
    fill_from_table(grid, sorted, columns);
    for (std::size_t i = 0; i < sorted.rows.size(); ++i)
        grid.set_row_key(static_cast<int>(i), keys[static_cast<std::size_t>(sorted.rows[i].id)]);
    return compare != nullptr;
}

t_cell_failure check_all_part_cells(const t_grid_cells& grid, const t_column_layout_parts& columns, int k)
{
    return check_filled_rows(grid, columns.length.position,
                             {columns.use_it.position, columns.grain.position, columns.color.position},
                             [&](std::wstring_view text, int column, std::string& message) {
                                 return check_parts_cell(text, column, t_empty_cells::length_required, columns,
                                                         k, message);
                             });
}
