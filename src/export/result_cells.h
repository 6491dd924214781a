#pragma once

// Cell texts of the records of a solution by display position: the pieces of a bar, the placed
// pieces, waste areas and cuts of a sheet layout (UTF-8 for files, wide for grids where a grid
// shows them), and the lists a sheet layout's summary row shows.

#include "columns/result_table_columns.h"
#include "files/export_cuts_settings.h"
#include "model/bar_result.h"
#include "model/sheet_result.h"

#include <string>

std::string cell_text(const t_bar_piece& piece, const t_column_layout_pieces_1d& layout, int position);
std::string cell_text(const t_placed_piece& piece, const t_column_layout_pieces_2d& layout, int position);
std::wstring cell_wtext(const t_placed_piece& piece, const t_column_layout_pieces_2d& layout, int position);
std::string cell_text(const t_waste_area& waste, const t_column_layout_wastes_2d& layout, int position);
std::string cell_text(const t_cut_line& cut, const t_column_layout_cuts_2d& layout, int position);

// The summary row of a sheet layout; the Cuts cell is the cut-coordinate text of the settings
// (mode 0 in the UTF-8 form, the framed form in the wide one).
std::string cell_text(const t_sheet_result& sheet, const t_column_layout_summary_2d& layout, int position,
                      const t_export_cuts_settings& settings);
std::wstring cell_wtext(const t_sheet_result& sheet, const t_column_layout_summary_2d& layout, int position,
                        const t_export_cuts_settings& settings);

// One line per piece: length "x" width, then ";" and the label when it has one (500x300;A).
std::wstring pieces_wtext(const t_sheet_result& sheet);
std::string pieces_text(const t_sheet_result& sheet);
// One line per waste area: length "x" width.
std::wstring wastes_wtext(const t_sheet_result& sheet);
std::string wastes_text(const t_sheet_result& sheet);
// One line per cut: first point, second point and level, joined by ";" (UTF-8) or a blank (wide).
std::wstring cuts_plain_wtext(const t_sheet_result& sheet);
std::string cuts_plain_text(const t_sheet_result& sheet);
