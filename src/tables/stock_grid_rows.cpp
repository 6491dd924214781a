#include "tables/stock_grid_rows.h"

#include "model/text_helpers.h"
#include "model/utf8.h"
#include "tables/cell_checks.h"

void read_stock_grid_row(const t_grid_cells& grid, int row, const t_column_layout_stock& columns,
                         t_stock_record& stock)
{
    const auto text = [&](const t_column_entry& entry) { return trimmed_text(grid, row, entry.position); };
    stock.length = length_of_text(text(columns.length));
    stock.width = length_of_text(text(columns.width));
    stock.quantity = integer_of_text(text(columns.quantity), 1);
    stock.material = text(columns.material);
    stock.label = text(columns.label);
    stock.price = real_of_text(text(columns.price));
    stock.priority = integer_of_text(text(columns.priority), 0);
    read_grain_mark(text(columns.grain), stock.grain);
    stock.use_it = enabled_text_is_on(text(columns.use_it)) ? 1 : 0;
}

void write_stock_grid_row(t_grid_cells& grid, const t_stock_record& stock, const t_column_layout_stock& columns,
                          int row)
{
    t_row_texts texts(grid);
    place_shared_texts(texts, columns, stock);
    texts.place(columns.price.position, utf8_to_wide(format_number_short(stock.price)));
    texts.place(columns.priority.position, wide_from_int(stock.priority));
    write_row_texts(grid, row, texts, columns.use_it.position, stock.use_it != 0);
}

void read_grid(t_stock_table& table, const t_grid_cells& grid, const t_column_layout_stock& columns,
               int& last_blank_row, const t_stock_table& linked)
{
    read_filled_rows(table, grid, columns.length.position, last_blank_row, linked,
                     [&](int row, t_stock_record& stock) { read_stock_grid_row(grid, row, columns, stock); });
}

void fill_from_table(t_grid_cells& grid, const t_stock_table& table, const t_column_layout_stock& columns,
                     t_progress* progress)
{
    write_records_from_top(
        grid, table.rows, [&](const auto& record, int row) { write_stock_grid_row(grid, record, columns, row); },
        progress);
}

void clear_stock_cells(t_grid_cells& grid, const t_column_layout_stock& columns)
{
    for (int row = 0; row < grid.row_count(); ++row) clear_row(grid, row, columns.use_it.position);
}

void normalize_stock_block(t_grid_cells& grid, const t_column_layout_stock& columns, t_cell_block block, int k,
                           const t_refusal_sink& refused)
{
    block = clipped_block(grid, block);
    for (int row = block.first_row; row <= block.last_row; ++row) {
        for (int column = block.first_column; column <= block.last_column; ++column) {
            if (!grid.column_shown(column)) continue;  // a paste writes none of its cells
            if (column == columns.use_it.position) normalize_enabled_cell(grid, row, column, refused);
            else if (column == columns.grain.position) normalize_texture_cell(grid, row, column, refused);
            else
                normalize_plain_cell(grid, row, column, [&](std::wstring_view text) {
                    std::string message;
                    return check_stock_cell(text, column, t_empty_cells::accepted, columns, k, message) ==
                           k_cell_accepted;
                });
        }
    }
}

t_cell_failure check_all_stock_cells(const t_grid_cells& grid, const t_column_layout_stock& columns, int k)
{
    return check_filled_rows(grid, columns.length.position, {columns.use_it.position, columns.grain.position},
                             [&](std::wstring_view text, int column, std::string& message) {
                                 return check_stock_cell(text, column, t_empty_cells::length_required, columns,
                                                         k, message);
                             });
}
