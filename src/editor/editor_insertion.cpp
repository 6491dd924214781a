// Putting a part into the layout: the point chooses the free area (the first that holds the
// part's top-left corner and fits it) and, by the quadrant of that area it lies in, the corner that
// takes the part. The rest of the area is split off with at most two guillotine cuts, the first
// across the whole area, the second across the part's strip, leaving at most two free areas.

#include "editor/layout_editor_engine.h"

#include "engines/sheet/placement_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Where a part of w by h goes in the area: a point before the area's middle chooses the left (top)
// corner, one on it or after it the right (bottom) one, each inside the trims on the sheet's edges.
t_rect corner_for(const t_sheet_free_area& a, const t_four_trims& margins, int x, int y, int w, int h)
{
    const int x1 = x < (a.x1 + a.x2) / 2 ? a.x1 + margins.left : a.x2 - margins.right - w;
    const int y1 = y < (a.y1 + a.y2) / 2 ? a.y1 + margins.top : a.y2 - margins.bottom - h;
    return {x1, y1, x1 + w, y1 + h};
}

} // namespace

// A kerf from every piece on one axis at least, as a saw needs between two pieces, and out of every
// cut's kerf: a blade narrower than the kerf, which the sheet engine leaves where less room was
// left, still takes a whole kerf when the saw passes.
bool t_layout_editor_engine::clear_of_pieces(const t_rect& r) const
{
    const int k = parameters_.cutter_thickness;
    for (const t_sheet_engine_piece& p : layout_->pieces) {
        const int gap_x = std::max(p.x1 - r.x2, r.x1 - p.x2);
        const int gap_y = std::max(p.y1 - r.y2, r.y1 - p.y2);
        if (gap_x < k && gap_y < k) return false;
    }
    for (const t_sheet_engine_cut& c : layout_->cuts) {
        if (c.thickness >= k) continue;
        t_sheet_engine_cut kerf = c;
        kerf.thickness = k;
        if (blade_of(kerf).overlaps(r)) return false;
    }
    return true;
}

int t_layout_editor_engine::find_area_for_part(int& x1, int& y1, int& x2, int& y2, int& orientation)
{
    if (x1 > x2 && y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (parameters_.maximal_cut_length == 0) parameters_.maximal_cut_length = std::max(sheet_.length, sheet_.width);
    t_solver_part part;
    part.length = std::abs(x2 - x1);
    part.width = std::abs(y2 - y1);
    int j = 0;
    for (; j < layout_->free_area_count; ++j) {
        const t_sheet_free_area& area = layout_->free_areas[j];
        const bool holds_point = area.x1 <= x1 && x1 <= area.x2 && area.y1 <= y1 && y1 <= area.y2;
        if (holds_point && area.is_trim == 0 && piece_fits_free_area(part, area, 0, sheet_, parameters_) &&
            clear_of_pieces(corner_for(area, edge_margins(area), x1, y1, part.length, part.width)))
            break;
    }
    if (j == layout_->free_area_count) return -1;
    const t_sheet_free_area& area = layout_->free_areas[j];
    if (orientation != k_orientation_horizontal && orientation != k_orientation_vertical)
        orientation = area.area_width < area.area_height ? k_orientation_horizontal : k_orientation_vertical;
    // The first cut runs across the whole area, the second across the part's strip.
    const int longest = parameters_.maximal_cut_length;
    if (orientation == k_orientation_horizontal && (area.area_width > longest || part.width > longest)) return -1;
    if (orientation == k_orientation_vertical && (area.area_height > longest || part.length > longest)) return -1;
    return j;
}

bool t_layout_editor_engine::can_place_part_at(int x1, int y1, int x2, int y2, int orientation)
{
    if (!ready() || !layout_) return false;
    return find_area_for_part(x1, y1, x2, y2, orientation) >= 0;
}

void t_layout_editor_engine::split_area_around_piece(int j, const t_sheet_engine_piece& p, int orientation,
                                                     t_insertion_result& out)
{
    const t_sheet_free_area a = layout_->free_areas[j];
    const int k = parameters_.cutter_thickness;
    // A piece within the trim of the area's near side lies on that side; the trim stays with it.
    const t_four_trims margins = edge_margins(a);
    const bool left = p.x1 <= a.x1 + margins.left;
    const bool top = p.y1 <= a.y1 + margins.top;
    const int rest_x = left ? a.x2 - p.x2 : p.x1 - a.x1;
    const int rest_y = top ? a.y2 - p.y2 : p.y1 - a.y1;
    // The cut on each axis lies on the piece's inner side; beyond it, when more than a kerf is left,
    // a free area. Where less is left the blade takes just that, as the sheet engine cuts it, so
    // that no cut reaches out of its area, past the sheet's edge or into a neighbouring blade.
    const int blade_x = std::min(rest_x, k);
    const int blade_y = std::min(rest_y, k);
    const int cut_x = left ? p.x2 : p.x1 - blade_x;
    const int cut_y = top ? p.y2 : p.y1 - blade_y;
    const int beyond_x1 = left ? p.x2 + k : a.x1;
    const int beyond_x2 = left ? a.x2 : p.x1 - k;
    const int beyond_y1 = top ? p.y2 + k : a.y1;
    const int beyond_y2 = top ? a.y2 : p.y1 - k;
    int made_cuts = 0;
    int made_areas = 0;
    auto cut = [&](int x1, int y1, int x2, int y2, int blade) {
        append_cut(x1, y1, x2, y2, blade);
        out.new_cuts[made_cuts++] = layout_->cut_count - 1;
    };
    auto area = [&](int x1, int y1, int x2, int y2) {
        append_free_area(x1, y1, x2, y2);
        out.new_areas[made_areas++] = layout_->free_area_count - 1;
    };
    if (orientation == k_orientation_horizontal) {
        int strip_y1 = a.y1;
        int strip_y2 = a.y2;
        if (rest_y > 0) {
            cut(a.x1, cut_y, a.x2, cut_y, blade_y);
            if (rest_y > k) area(a.x1, beyond_y1, a.x2, beyond_y2);
            strip_y1 = top ? a.y1 : p.y1;
            strip_y2 = top ? p.y2 : a.y2;
        }
        if (rest_x > 0) {
            cut(cut_x, strip_y1, cut_x, strip_y2, blade_x);
            if (rest_x > k) area(beyond_x1, strip_y1, beyond_x2, strip_y2);
        }
        return;
    }
    int column_x1 = a.x1;
    int column_x2 = a.x2;
    if (rest_x > 0) {
        cut(cut_x, a.y1, cut_x, a.y2, blade_x);
        if (rest_x > k) area(beyond_x1, a.y1, beyond_x2, a.y2);
        column_x1 = left ? a.x1 : p.x1;
        column_x2 = left ? p.x2 : a.x2;
    }
    if (rest_y > 0) {
        cut(column_x1, cut_y, column_x2, cut_y, blade_y);
        if (rest_y > k) area(column_x1, beyond_y1, column_x2, beyond_y2);
    }
}

t_insertion_result t_layout_editor_engine::insert_part_at(int x1, int y1, int x2, int y2, std::uint8_t rotated,
                                                          int orientation, int part_tag)
{
    t_insertion_result out;
    const int j = ready() && layout_ ? find_area_for_part(x1, y1, x2, y2, orientation) : -1;
    if (j < 0) {
        notify();
        return out;
    }
    const t_sheet_free_area& a = layout_->free_areas[j];
    const int w = std::abs(x2 - x1);
    const int h = std::abs(y2 - y1);
    // A point before the area's middle chooses the left (top) corner, one on it or after the right
    // (bottom) one.
    const t_rect corner = corner_for(a, edge_margins(a), x1, y1, w, h);
    t_sheet_engine_piece piece;
    piece.x1 = corner.x1;
    piece.y1 = corner.y1;
    piece.x2 = corner.x2;
    piece.y2 = corner.y2;
    piece.piece_width = w;
    piece.piece_height = h;
    piece.rotated = rotated;
    piece.part = layout_->piece_count;
    piece.part_tag = part_tag;
    layout_->pieces.push_back(piece);
    ++layout_->piece_count;

    split_area_around_piece(j, piece, orientation, out);
    erase_free_area(j);
    for (int& index : out.new_areas)
        if (index > j) --index;
    out.split_area = j;
    out.ok = true;
    remove_idle_cuts();
    notify();
    return out;
}

bool t_layout_editor_engine::move_piece(int i, int x1, int y1, int x2, int y2, std::uint8_t rotated,
                                        int orientation)
{
    if (!ready() || !layout_) return false;
    if (i < 0 || i >= layout_->piece_count) {
        remove_idle_cuts();
        return false;
    }
    const bool notify_before = notify_;
    notify_ = false;
    t_editor_layout_state snapshot;
    snapshot.assign(*layout_);
    const int part_tag = layout_->pieces[i].part_tag;
    remove_piece(i);
    const bool moved = can_place_part_at(x1, y1, x2, y2, orientation) &&
                       insert_part_at(x1, y1, x2, y2, rotated, orientation, part_tag).ok;
    // A refused move puts the layout back exactly. A move ends with the insertion's pass, and a
    // second pass over the same layout would change nothing.
    if (!moved) layout_->assign(snapshot);
    notify_ = notify_before;
    if (moved) notify();
    return moved;
}
