#pragma once

// The linear solution in tables: the pieces text of a bar (its cutting pattern on one line), the
// results table of all bar layouts (grid cells, CSV, XLSX) and the bar-by-bar listing (a data block
// and a pieces section per bar, in CSV and XLSX).

#include "columns/result_table_columns.h"
#include "export/csv_export_options.h"
#include "export/csv_file.h"
#include "export/xlsx_workbook.h"
#include "files/show_info.h"
#include "model/bar_result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A run of neighbouring equal pieces of one bar.
struct t_piece_group {
    t_mixed_number length;
    std::int32_t count = 0;
    std::wstring label;
    double a1 = 90.0;
    double a2 = 90.0;
    std::wstring customer;
};

// Pieces join the group before them while length (within 1e-6), label, customer (exactly) and both
// angles (within 1e-6) are the same; equal pieces apart stay apart.
std::vector<t_piece_group> group_bar_pieces(const std::vector<t_bar_piece>& pieces);

// What the pieces text shows (the show options of the bar results).
struct t_pieces_text_options {
    bool group = false;
    bool show_labels = false;
    bool show_customers = false;
    bool show_waste = false;
};

// The options as the bar results show them.
t_pieces_text_options pieces_text_options(const t_show_info_1d& show);

// Decimals of the waste in the pieces text: the grid shows 3, the files take the waste as "%lg".
inline constexpr int k_grid_waste_decimals = 3;
inline constexpr int k_file_waste_decimals = -1;

// 2x1000+500, or with an angle, a shown label or a shown customer anywhere, every item in brackets:
// 2x(1000 90 90)+(500 45 90); with the waste shown, <waste> at the end.
std::wstring pieces_text(const t_bar_result& bar, const t_pieces_text_options& options, int waste_decimals);

// The waste of the pieces text: the whole part with 0 to 6 decimals (any other count: "%lg"; a whole
// number without decimals), then the fraction when it has one.
std::wstring waste_wtext(const t_mixed_number& waste, int decimals);

// Waste over length, in percent; 0 for a bar of no length.
double waste_percent(const t_bar_result& bar);

// The cell of the results grid for the bar of the row (pieces with 3 decimals for the waste).
std::wstring cell_wtext(const t_list_of_bars& bars, std::size_t row, const t_column_layout_results_1d& layout,
                        int position, const t_pieces_text_options& options);

// The results table as a CSV file: with the header flag a caption line, then a line per bar layout;
// numbered puts the row number first. False when the file cannot be written.
bool write_csv(const t_list_of_bars& bars, const std::filesystem::path& path,
               const t_export_1d_results_csv_options& csv, const t_pieces_text_options& options, bool numbered);
// The same as a workbook: captions in row 0 (with the header flag), bar layout n in row n. Its own
// texts follow the user's numeric locale.
bool write_xlsx(const t_list_of_bars& bars, const std::filesystem::path& path, bool header,
                const t_pieces_text_options& options, bool numbered);

// The bar data block: a caption line (Length, Width, Material, Label, Priority, Mass, Area) and a
// value line; in XLSX two rows, row moving past them.
void write_csv_bar_info(const t_bar_result& bar, t_csv_file& file);
void write_xlsx_bar_info(const t_bar_result& bar, t_xlsx_workbook& book, std::int32_t& row);

// The pieces section of a bar ("Pieces"), in the layout's shown exportable columns.
bool write_csv_pieces(const t_bar_result& bar, t_csv_file& file, bool header, const t_column_layout_pieces_1d& layout);
void write_xlsx_pieces(const t_bar_result& bar, t_xlsx_workbook& book, std::int32_t& row,
                       const t_column_layout_pieces_1d& layout);

// One bar of the bar-by-bar listing, numbered n from 1: "Bar", n, "Quantity", q; the data block;
// the pieces section with its captions; "Waste", "Length" and the waste on three lines.
void write_csv_bar_layout(const t_bar_result& bar, std::int32_t n, t_csv_file& file,
                          const t_column_layout_pieces_1d& layout);
// The bar-by-bar listing of every bar layout as a workbook, each bar right below the one before.
bool write_xlsx_layouts(const t_list_of_bars& bars, const std::filesystem::path& path, char decimal_separator,
                        const t_column_layout_pieces_1d& layout);
