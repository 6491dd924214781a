#pragma once

// The statistics of a solution as tables: utilized parts and stock, disposed and reused waste, the
// totals per material and the "Other statistics" (a caption and a value per row). One description
// of each table serves the statistics window's grids and the statistics CSV, so that a grid and its
// section hold the same texts. The 2D summary (a row per sheet layout) has cells of its own
// (result_cells.h) and its CSV section (sheet_results_export.h).

#include "columns/table_columns.h"
#include "files/export_cuts_settings.h"
#include "files/print_options.h"
#include "project/project.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Lengths as mixed numbers, counts "%d" or "%u", reals "%lg", texts unchanged; the empty text for a
// position that no column of the row has.
std::wstring cell_wtext(const t_stats_waste_row_1d& row, const t_column_layout_waste_1d& layout, int position);
std::wstring cell_wtext(const t_stats_waste_row_2d& row, const t_column_layout_waste_2d& layout, int position);
std::wstring cell_wtext(const t_stats_material_row_1d& row, const t_column_layout_materials_stats_1d& layout,
                        int position);
std::wstring cell_wtext(const t_stats_material_row_2d& row, const t_column_layout_materials_stats_2d& layout,
                        int position);
// The value of the "Other statistics" row at position.
std::wstring final_value_wtext(const t_stats_summary_1d& summary, const t_column_layout_final_stats_1d& layout,
                               int position);
std::wstring final_value_wtext(const t_stats_summary_2d& summary, const t_column_layout_final_stats_2d& layout,
                               int position);

// Which table of the statistics a view shows, in the order of the sections of the CSV.
enum class t_statistics_section { utilized_parts, utilized_stock, garbage_waste, reused_waste, materials, finals,
                                   summary };

// One statistics table as a grid or a CSV section shows it. Columns are the layout's visible
// placed columns in display order (a finals table: the caption and the value of each placed row).
struct t_statistics_table {
    t_statistics_section section = t_statistics_section::utilized_parts;
    std::string title;
    // The column widths the layout keeps, one per column; null for a column whose width is not kept
    // (the two columns of a finals table).
    std::vector<t_column_entry*> entries;
    std::vector<std::wstring> captions;
    std::size_t rows = 0;
    std::function<std::wstring(std::size_t row, std::size_t column)> cell;

    std::size_t columns() const { return captions.size(); }
};

// The six tables of the linear or the sheet solution of the project, over its tables and the
// column layouts (both must outlive the views).
std::vector<t_statistics_table> statistics_tables_1d(const t_project& project, t_table_columns& columns);
std::vector<t_statistics_table> statistics_tables_2d(const t_project& project, t_table_columns& columns);

// The 2D summary as the statistics window shows it: a row per sheet layout, the Cuts cell in its
// framed wide form.
t_statistics_table statistics_summary_table_2d(const t_project& project, t_table_columns& columns,
                                               const t_export_cuts_settings& cuts);

// Whether the options ask for the section.
bool section_chosen(const t_print_statistics_options& options, t_statistics_section section);

// The statistics CSV: the chosen sections in table order, each a title line, a caption line (none
// for the finals) and a line per row, an empty line between sections; the 2D form ends with the
// summary section when chosen. Fields are separated by the options' list separator, numbers follow
// their decimal separator. False when the file cannot be written; an older file stays whole.
bool write_statistics_csv_1d(const t_project& project, t_table_columns& columns,
                             const t_print_statistics_options& options, const std::filesystem::path& path);
bool write_statistics_csv_2d(const t_project& project, t_table_columns& columns,
                             const t_print_statistics_options& options, const t_export_cuts_settings& cuts,
                             const std::filesystem::path& path);
