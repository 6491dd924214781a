#pragma once

// Model lengths to canvas pixels and back, for the mouse. A point maps to
// x = (int)(x × scale) + origin x, and y = (int)(y × scale) + origin y, or with the vertical axis
// flipped H − (int)(y × scale) − origin y; conversions truncate toward zero. A scale that is not
// positive and finite maps nothing: the rectangle is empty and no point hits.

#include "editor/layout_view_state.h"

struct t_cut_line;
struct t_placed_piece;
struct t_waste_area;

struct t_pixel_mapping {
    double scale = 1.0;
    int origin_x = 0;
    int origin_y = 0;
    int height = 0; // of the canvas, for the flip
    bool flip = false;

    bool valid() const;
    int x(double model_x) const;
    int y(double model_y) const;
};

// Always the piece's upper edge on the device as y, also when flipped.
t_pixel_rect piece_pixel_rect(const t_placed_piece& piece, const t_pixel_mapping& mapping);
// Strictly inside; a point on the piece's edge is outside.
bool point_in_piece(int px, int py, const t_placed_piece& piece, const t_pixel_mapping& mapping);
bool point_in_waste(int px, int py, const t_waste_area& waste, const t_pixel_mapping& mapping);
// Within 5 pixels across the cut's blade, strictly inside its extent along it.
bool point_near_cut(int px, int py, const t_cut_line& cut, const t_pixel_mapping& mapping);

// A pixel back in engine units at the factor: (pixel − origin) / scale × factor, truncated, the y
// distance taken from the bottom when flipped. False, with nothing set, for a scale or factor that
// is not positive and finite or a result beyond the int range.
bool pixel_to_engine_units(int px, int py, const t_pixel_mapping& mapping, double factor, int& ex, int& ey);
