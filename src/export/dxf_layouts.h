#pragma once

// Solutions drawn into a DXF writer. Sheet layouts: the sheet outline with its info line, each
// placed piece as a rectangle with its size, label and customer texts; one layout per file or all
// stacked in one. Bar layouts: one band per bar, stacked upwards, each piece a rectangle or, with
// angled ends, a four-corner polygon, with its texts.

#include "export/dxf_writer.h"
#include "files/dxf_export_options.h"
#include "model/bar_result.h"
#include "model/sheet_result.h"

#include <filesystem>

// The info factor the exports pass: the info line stands 0.2 text heights above the sheet.
inline constexpr double k_sheet_info_factor = 1.2;

// Draws one layout, shifted up by y_offset; the info line at (info_factor - 1) text heights above
// the sheet's top edge.
void add_sheet_layout(t_dxf_writer& writer, const t_sheet_result& sheet, const t_dxf_export_options_2d& options,
                      double y_offset, double info_factor);
// Every layout stacked upwards with 1.4 text heights between them (room for the next info line);
// sets the extents and units.
void add_sheet_layouts(t_dxf_writer& writer, const t_list_of_sheets_2d& sheets, const t_dxf_export_options_2d& options);

// One layout to the file at path.
bool export_sheet_layout_dxf(const std::filesystem::path& path, const t_sheet_result& sheet,
                             const t_dxf_export_options_2d& options);
// Every layout: into base.dxf with the one-file option, else each into base_0.dxf, base_1.dxf, ...
// up to the first failure (the files before it stay), whose path failed (where given) becomes. An
// empty list with separate files writes nothing and succeeds.
bool export_sheet_layouts_dxf(const std::filesystem::path& base, const t_list_of_sheets_2d& sheets,
                              const t_dxf_export_options_2d& options, std::filesystem::path* failed = nullptr);

// Every bar from the last (at the bottom) to the first (at the top), each a band of its width (of
// one text height when it has none) with its info line below it; sets the extents and units.
void add_bar_layouts(t_dxf_writer& writer, const t_list_of_bars& bars, const t_dxf_export_options_1d& options);
