#pragma once

// Cell texts of the parts and stock tables by display position (wide for the statistics grids,
// UTF-8 for files), and the CSV section of each table.

#include "columns/parts_stock_columns.h"
#include "export/csv_file.h"
#include "model/parts_table.h"
#include "model/stock_table.h"

#include <string>

std::wstring cell_wtext(const t_part_record& part, const t_column_layout_parts& layout, int position);
std::string cell_text(const t_part_record& part, const t_column_layout_parts& layout, int position);
std::wstring cell_wtext(const t_stock_record& stock, const t_column_layout_stock& layout, int position);
std::string cell_text(const t_stock_record& stock, const t_column_layout_stock& layout, int position);

// "=" for grain 1, "||" for grain 2, empty for every other value.
std::wstring grain_wtext(std::uint8_t grain);

// The table as a section of an open file: with the header flag a title line ("PIECES" or "Stock")
// and a caption line, then a line per row, in the layout's shown exportable columns. False, with
// nothing written, when no such column is shown.
bool write_csv(const t_parts_table& table, t_csv_file& file, bool header, const t_column_layout_parts& layout);
bool write_csv(const t_stock_table& table, t_csv_file& file, bool header, const t_column_layout_stock& layout);
