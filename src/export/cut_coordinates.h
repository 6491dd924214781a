#pragma once

// The cuts of a sheet layout as lines of coordinates for a saw or another program, built with the
// prefixes, separator and switches of the cut-export settings.

#include "files/export_cuts_settings.h"
#include "model/sheet_result.h"

#include <cstdint>
#include <string>

// The text of the tabular view's file and of the summary's Cuts cell: one line per cut (two when
// the points are not on one line), no line end after the last. The thickness is added when shown
// and mode is not 1, the level when shown and mode is 2 (mode: the sheet engine's strategy
// setting; the summary passes 0).
std::string cut_coordinates_text(const t_sheet_result& sheet, const t_export_cuts_settings& settings, std::int32_t mode);

// The Cuts cell of the summary grid: framed by the settings' first and last line when they are not
// empty, every line ended by CR LF; the thickness when shown, never the level. Empty without cuts.
std::wstring cut_coordinates_wtext(const t_sheet_result& sheet, const t_export_cuts_settings& settings);
