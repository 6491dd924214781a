#pragma once

// The relations between the integer rectangles of an edited layout that every edit shares. A cut
// is stored by the low edge of its blade: a horizontal cut at y (y1 = y2) takes y to y + thickness
// across [x1, x2], a vertical one at x takes x to x + thickness across [y1, y2].

#include "engines/sheet/sheet_records.h"

struct t_rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool empty() const { return x2 <= x1 || y2 <= y1; }
    // Interiors meet; touching edges do not count.
    bool overlaps(const t_rect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// What the cut's blade takes away.
inline t_rect blade_of(const t_sheet_engine_cut& cut)
{
    if (cut.is_horizontal()) return {cut.x1, cut.y1, cut.x2, cut.y1 + cut.thickness};
    return {cut.x1, cut.y1, cut.x1 + cut.thickness, cut.y2};
}

inline bool in_closed_range(int a, int low, int high)
{
    return low <= a && a <= high;
}

inline bool in_open_range(int a, int low, int high)
{
    return low < a && a < high;
}

// Whether [a, b] and [c, d] share more than an end point where one ends and the other begins.
bool ranges_overlap(int a, int b, int c, int d);

// The rectangle lies directly against one side of the cut's blade and the two overlap along the cut.
bool cut_borders_box(const t_sheet_engine_cut& cut, int x1, int y1, int x2, int y2);
inline bool cut_borders_piece(const t_sheet_engine_cut& cut, const t_sheet_engine_piece& piece)
{
    return cut_borders_box(cut, piece.x1, piece.y1, piece.x2, piece.y2);
}

// Cut a ends on cut b (a depends on b): they are perpendicular, one end of a touches b's blade,
// before it or right after it, and a's own blade meets b's extent.
bool cut_ends_on(const t_sheet_engine_cut& a, const t_sheet_engine_cut& b);

// How a free area lies against a cut that is being removed.
enum class t_cut_side { none, after, before };

// The area lies directly against the cut, after its blade or before it, and its whole extent along
// the cut lies within the cut: the areas that take over the blade when the cut goes.
t_cut_side area_against_cut(const t_sheet_free_area& area, const t_sheet_engine_cut& cut);

// Whether a guillotine saw can make the cuts: the sheet, and each part a cut leaves, is crossed
// from edge to edge by one of the cuts inside it, until no cut is left.
bool cuts_are_guillotine(const t_sheet_layout_arrays& layout);
