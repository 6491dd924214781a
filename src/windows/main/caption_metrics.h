#pragma once

// Default column widths that fit the header captions in the current language and table font: each
// listed column of a table's layout in g_interface_layout gets the width of its caption, measured
// in font_grid on a context of the given window, plus 4 pixels. Positions, visibility and the
// columns not listed stay as they are; a hidden column is measured like a shown one. All six run
// together, on the first run and when the defaults are restored.

class wxWindow;

void measure_grid_caption_widths(wxWindow& window);              // stock, parts
void measure_results_1d_caption_widths(wxWindow& window);        // results_1d
void measure_statistics_2d_caption_widths(wxWindow& window);     // the sheet statistics tables
void measure_statistics_1d_caption_widths(wxWindow& window);     // the bar statistics tables
void measure_pieces_1d_caption_widths(wxWindow& window);         // pieces_1d
void measure_sheet_tables_caption_widths(wxWindow& window);      // pieces_2d, cuts_2d, cuts_relative_2d, wastes_2d
