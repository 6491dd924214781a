#pragma once

// One sheet layout of a rectangular solution as a drawing list: first its geometry (board, cuts,
// pieces, edge-band marks, waste areas, in drawing order), then its texts (caption, board sizes, an
// info line, labels in the pieces, cut numbers, waste sizes) as the display options of the settings
// ask. Texts are measured on the device they will be drawn on and divided by the drawing scale, so
// they keep their pixel size at any zoom: a caller builds the geometry, takes a scale from the
// extents, adds the texts at that scale and draws at that scale. After a change of zoom, font or
// text options only the texts are added again.

#include "drawing/text_measurer.h"
#include "editor/drawing_list.h"

#include <string>

struct t_program_settings;
struct t_sheet_result;

// Clears the list and builds the layer "draw". With link, each piece and each cut of the sheet
// keeps its rectangle until the list is rebuilt. Updates the extents.
void build_sheet_2d(t_drawing_list& list, t_sheet_result& sheet, const t_program_settings& settings, bool link);
// The same without links.
void build_sheet_2d(t_drawing_list& list, const t_sheet_result& sheet, const t_program_settings& settings);

// Replaces the texts of the list by those of the sheet, measured with font at font_factor and
// divided by scale (pixels per model unit); sheet_index is 0-based. A scale that is not positive
// and finite leaves the list without texts.
void add_sheet_texts_2d(t_text_measurer& measurer, const t_sheet_result& sheet, int sheet_index, int sheet_count,
                        t_drawing_list& list, double scale, const t_program_settings& settings,
                        const t_font_record& font, double font_factor);

// "Quantity=2; Utilization (%)=85.123%" and what else the options add: the line below the board.
// The utilisation is cut, not rounded, to three decimals; a board without area has 0.000%.
std::wstring sheet_info_text(const t_sheet_result& sheet, const t_program_settings& settings);
