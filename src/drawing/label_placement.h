#pragma once

// Where the texts of one placed piece or one waste area go in the drawing of a sheet, and whether
// they go at all. Sizes are model units measured at the drawing scale, so a sheet zoomed out gets
// fewer texts. A piece carries its length and width, the names of its edge bands and a centre block
// of up to four texts (label, customer, number, a user text); fixed sequences of arrangements are
// tried and the first that fits inside the rectangle is added. What fits nowhere is left out.

#include "drawing/text_measurer.h"
#include "editor/drawing_list.h"

#include <string>
#include <vector>

struct t_placed_piece;
struct t_program_settings;

// A text and its width in model units.
struct t_measured_text {
    t_text_item item;
    double width = 0.0;
};

// A block of texts, in order; the texts are held elsewhere.
using t_text_block = std::vector<const t_measured_text*>;

// What every placement measures once per sheet, in model units: the line height (of "W"), the
// width of "W" kept free where the two size labels meet, the width of the "x" that joins the sizes
// and of the space between packed texts.
struct t_label_metrics {
    double h = 0.0;
    double w_W = 0.0;
    double w_x = 0.0;
    double w_sp = 0.0;
    std::wstring x_text = L"x";
};

// The rectangle labels must stay in: its left and top corner and its sides.
struct t_drawing_rect_values {
    double left = 0.0;
    double top = 0.0;
    double length = 0.0;
    double width = 0.0;
};

// The band names of a piece's four sides; an empty text is no band.
struct t_band_name_texts {
    t_measured_text top;
    t_measured_text left;
    t_measured_text bottom;
    t_measured_text right;
};

// The text in the font at the factor, its width in model units.
t_measured_text measure_text(t_text_measurer& measurer, std::wstring text, const t_font_record& font,
                             std::int32_t color, double font_factor, double scale);
// A 0° text anchored at its top-left corner; a 90° text reading upwards from its lower end.
void add_flat_text(t_drawing_list& list, const t_measured_text& t, double x, double y, const t_label_metrics& m);
void add_upright_text(t_drawing_list& list, const t_measured_text& t, double x, double y);

// Whether the block fits the rectangle as stacked lines, stacked columns, packed lines or packed
// columns, tried in that order; with add set, the first that fits is added. An empty block fits.
bool place_centre_texts(bool add, t_drawing_list& list, const t_drawing_rect_values& r, const t_text_block& block,
                        const t_label_metrics& m);

// The length and width labels of a rectangle in the first of nine arrangements whose sizes fit and
// whose inner area takes the block; adds the labels and the block. False, with nothing added, when
// none works.
bool place_size_texts(t_drawing_list& list, const t_drawing_rect_values& r, const t_measured_text& length_text,
                      const t_measured_text& width_text, const t_text_block& block, const t_label_metrics& m);

// The size labels of a piece with, when band_names is set, its band names along the banded sides:
// the names only when the sizes and the block fit in the area the names leave; else the sizes on
// the whole piece without them.
bool place_piece_size_texts(t_drawing_list& list, const t_placed_piece& piece, bool band_names,
                            const t_measured_text& length_text, const t_measured_text& width_text,
                            const t_band_name_texts& names, const t_text_block& block, const t_label_metrics& m);

// Every text of piece index (0-based) that the display options ask for: sizes with the largest
// centre block that fits, else the largest centre block alone, else nothing. custom_text is the
// user's text for all pieces, already measured.
void add_piece_texts_2d(const t_placed_piece& piece, int index, const t_measured_text& custom_text,
                        t_drawing_list& list, double scale, const t_program_settings& settings,
                        const t_font_record& font, double font_factor, t_text_measurer& measurer,
                        const t_label_metrics& m);
