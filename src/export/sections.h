#pragma once

// A table section of an export: a title, the captions of the columns the user shows (of those the
// section may export) in the order of the grid, and one line or row per record. The cell text of
// a record comes from cell_text(record, position); captions from the layout's caption_at.

#include "columns/column_set.h"
#include "export/csv_file.h"
#include "export/xlsx_workbook.h"

#include <cstdint>
#include <span>
#include <string_view>

template <class Layout>
using t_exportable_columns = std::span<t_column_entry Layout::* const>;

// Nothing is written without a shown column; the result is false then. The title and caption
// lines come only with the header flag.
template <class Layout, class Records, class CellText>
bool write_csv_section(t_csv_file& file, std::string_view title, bool header, const Layout& layout,
                       t_exportable_columns<Layout> exportable, const Records& records, CellText cell_text)
{
    const std::vector<t_column_entry> columns = columns_in_display_order(layout, exportable);
    if (columns.empty()) return false;
    if (header) {
        file.line({title});
        for (const t_column_entry& column : columns) file.field(layout.caption_at(column.position));
        file.end_line();
    }
    for (const auto& record : records) {
        for (const t_column_entry& column : columns) file.field(cell_text(record, column.position));
        file.end_line();
    }
    return true;
}

// The title row, the caption row and a row per record, all strings from column 0; row ends on the
// row after the last record. Without a shown column the rows after the title stay empty, and row
// moves past them all the same.
template <class Layout, class Records, class CellText>
void write_xlsx_section(t_xlsx_workbook& book, std::int32_t& row, std::string_view title, const Layout& layout,
                        t_exportable_columns<Layout> exportable, const Records& records, CellText cell_text)
{
    const std::vector<t_column_entry> columns = columns_in_display_order(layout, exportable);
    book.write_string(row++, 0, title);
    std::int32_t column_index = 0;
    for (const t_column_entry& column : columns) book.write_string(row, column_index++, layout.caption_at(column.position));
    ++row;
    for (const auto& record : records) {
        column_index = 0;
        for (const t_column_entry& column : columns) book.write_string(row, column_index++, cell_text(record, column.position));
        ++row;
    }
}

// The line or row that opens one layout of a listing: title ("Bar", "Sheet"), its number from 1,
// "Quantity" and the quantity, separated by semicolons whatever the file's separator (one field
// then); in XLSX the numbers as numbers, row moving on.
void write_csv_listing_heading(t_csv_file& file, std::string_view title, std::int32_t n, std::int32_t quantity);
void write_xlsx_listing_heading(t_xlsx_workbook& book, std::int32_t& row, std::string_view title, std::int32_t n,
                                std::int32_t quantity);
