#include "tables/row_coloring.h"

#include "tables/grid_rows.h"

namespace {

void paint_row_but_color(t_grid_cells& grid, int row, int color_column, t_text_color color)
{
    grid.set_row_text_color(row, color, color_column);
}

void count_placed(std::vector<std::int64_t>& left, std::int32_t part, std::int32_t repeats)
{
    if (part < 0 || static_cast<std::size_t>(part) >= left.size()) return;
    left[static_cast<std::size_t>(part)] -= repeats;
}

}  // namespace

void grey_disabled_rows(t_grid_cells& grid, const t_column_layout_parts& columns)
{
    for (int row = 0; row < grid.row_count(); ++row) {
        const bool enabled = enabled_text_is_on(trimmed_text(grid, row, columns.use_it.position));
        paint_row_but_color(grid, row, columns.color.position,
                             enabled ? t_text_color::normal : t_text_color::disabled);
    }
}

std::vector<std::int64_t> unplaced_quantities(const t_parts_table& parts, const t_list_of_bars& bars,
                                              const t_list_of_sheets_2d& sheets,
                                              const t_list_of_sheets_any& free_shape_sheets)
{
    std::vector<std::int64_t> left;
    left.reserve(parts.rows.size());
    for (const t_part_record& part : parts.rows) left.push_back(part.quantity);
    for (const auto& bar : bars.items)
        for (const t_bar_piece& piece : bar->pieces) count_placed(left, piece.id, bar->quantity);
    for (const auto& sheet : sheets.items)
        for (const t_placed_piece& piece : sheet->pieces) count_placed(left, piece.part_index, sheet->quantity);
    for (const auto& sheet : free_shape_sheets.items)
        for (const t_any_placed_piece& piece : sheet->pieces) count_placed(left, piece.part_index, sheet->quantity);
    return left;
}

void mark_unplaced_rows(t_grid_cells& grid, const t_column_layout_parts& columns,
                        const std::vector<std::int64_t>& unplaced)
{
    const std::vector<int> rows = grid_filled_rows(grid, columns.length.position);
    for (std::size_t k = 0; k < rows.size() && k < unplaced.size(); ++k)
        if (unplaced[k] != 0) paint_row_but_color(grid, rows[k], columns.color.position, t_text_color::unplaced);
}
