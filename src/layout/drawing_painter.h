#pragma once

// Paints a drawing list on any device context: the layout canvas, an off-screen bitmap, a printer
// page. A model point maps to x = (int)(x × scale) + origin x and y = (int)(y × scale) + origin y,
// or, with flip, H − (int)(y × scale) − origin y (the y axis upwards); texts are never mirrored.
// Nothing survives a call. The measuring functions size the texts of the drawing model on the
// device they will be drawn on and leave the scaled font selected.

#include "editor/drawing_list.h"

#include <wx/gdicmn.h>

class wxDC;

// A white device of W × H, then, layer by layer, rectangles, circles, lines and texts; the origin
// marker draws an arrow along each model axis in the device's corner.
void draw_drawing_list(const t_drawing_list& list, wxDC& dc, int W, int H, double scale, double font_factor,
                       int origin_x, int origin_y, bool flip, bool origin_marker);

// The same with model y along the device's x axis and model x along its y axis, for pages printed
// the other way: texts black and readable, lines solid, no pixel offsets. Flip is not used.
void draw_drawing_list_rotated(const t_drawing_list& list, wxDC& dc, int W, int H, double scale, double font_factor,
                               int origin_x, int origin_y, bool flip);

// Pixels of the item's text (empty when it has none) in its font scaled by the factor.
int dc_text_item_height(wxDC& dc, const t_text_item& item, double font_factor);
int dc_text_item_width(wxDC& dc, const t_text_item& item, double font_factor);
// Both at once.
wxSize dc_text_item_extent(wxDC& dc, const t_text_item& item, double font_factor);
