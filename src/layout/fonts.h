#pragma once

// Stored font records and toolkit fonts, both ways. None of these functions touches the record's
// assigned flag, and none hands out an invalid font: a face that is not installed is left to the
// font library to substitute.

#include "model/font_record.h"

#include <wx/font.h>

#include <cstdint>

// The record's face, size, weight (bold 700, else 400) and style; not underlined.
void set_font_from_record(wxFont& font, const t_font_record& record);
// The same, keeping the font's point size.
void set_font_face_from_record(wxFont& font, const t_font_record& record);
// The same with the size scaled, truncated toward zero (12 by 0.7 is 8).
void set_font_from_record_scaled(wxFont& font, const t_font_record& record, double factor);
// That size: size times factor truncated toward zero, held within 0 and the largest int (a product
// that is not a number gives 0).
int scaled_point_size(std::int32_t size, double factor);

// Face, point size, bold only for weight 700, italic only for the italic style (not slanted).
void font_record_from_font(t_font_record& record, const wxFont& font);

// Makes the record name an installed font: a face that is not installed becomes the system's GUI
// font, regular and upright; an empty face takes the GUI font's face and size and keeps its flags.
void make_font_record_usable(t_font_record& record);
