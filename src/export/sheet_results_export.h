#pragma once

// The rectangular solution in tables: the board data block of a sheet, its pieces, waste and cuts
// sections, in CSV and XLSX, and the sheet-by-sheet listing.

#include "columns/result_table_columns.h"
#include "files/export_cuts_settings.h"
#include "export/csv_file.h"
#include "export/xlsx_workbook.h"
#include "model/sheet_result.h"

#include <cstdint>
#include <filesystem>

// A caption line (Length, Width, Material, Texture, Label, Priority) and a value line; in XLSX two
// rows, row moving past them.
void write_csv_info(const t_sheet_board& board, t_csv_file& file);
void write_xlsx_info(const t_sheet_board& board, t_xlsx_workbook& book, std::int32_t& row);

// The sections of a sheet ("Pieces", "Waste", "Cuts"), in the layout's shown exportable columns;
// false, with nothing written, when none is shown.
bool write_csv_pieces(const t_sheet_result& sheet, t_csv_file& file, bool header, const t_column_layout_pieces_2d& layout);
bool write_csv_wastes(const t_sheet_result& sheet, t_csv_file& file, bool header, const t_column_layout_wastes_2d& layout);
bool write_csv_cuts(const t_sheet_result& sheet, t_csv_file& file, bool header, const t_column_layout_cuts_2d& layout);
void write_xlsx_pieces(const t_sheet_result& sheet, t_xlsx_workbook& book, std::int32_t& row,
                       const t_column_layout_pieces_2d& layout);
void write_xlsx_wastes(const t_sheet_result& sheet, t_xlsx_workbook& book, std::int32_t& row,
                       const t_column_layout_wastes_2d& layout);
void write_xlsx_cuts(const t_sheet_result& sheet, t_xlsx_workbook& book, std::int32_t& row,
                     const t_column_layout_cuts_2d& layout);

// The summary section ("Summary", its captions always) of the 2D statistics export: a line per
// sheet layout. Nothing is written, and false returned, without a shown exportable column.
bool write_csv_summary(const t_list_of_sheets_2d& sheets, t_csv_file& file, const t_column_layout_summary_2d& layout,
                       const t_export_cuts_settings& settings);

struct t_sheet_section_layouts {
    const t_column_layout_pieces_2d& pieces;
    const t_column_layout_wastes_2d& wastes;
    const t_column_layout_cuts_2d& cuts;
};

// One sheet of the sheet-by-sheet listing, numbered n from 1: "Sheet", n, "Quantity", q, separated
// by ';' whatever the file's separator; the board block; the pieces, waste and cuts sections, each
// with its captions.
void write_csv_sheet_layout(const t_sheet_result& sheet, std::int32_t n, t_csv_file& file,
                            const t_sheet_section_layouts& layouts);
// The sheet-by-sheet listing of every layout as a CSV file; false when the file could not be
// written, the old one then left in place.
bool write_csv_layouts(const t_list_of_sheets_2d& sheets, const std::filesystem::path& path, char field_separator,
                       char decimal_separator, const t_sheet_section_layouts& layouts);
// The sheet-by-sheet listing of every layout as a workbook, each sheet right below the last cut of
// the one before.
bool write_xlsx_layouts(const t_list_of_sheets_2d& sheets, const std::filesystem::path& path, char decimal_separator,
                        const t_sheet_section_layouts& layouts);
