// The guillotine cuts of the edited layout: a new cut through a free area, the removal of a cut
// that separates nothing any more, and the turn of a junction: a cut S that another cut V ends on
// is split at V, and V is continued across S, so that V runs through and the halves of S end on it.

#include "editor/layout_editor_engine.h"

#include "editor/editor_geometry.h"

#include <algorithm>
#include <cstdlib>

struct t_layout_editor_engine::t_junction {
    int through = -1;      // V: the perpendicular cut nearest to the point, ending on S
    int continuation = -1; // W: V's continuation on the other side of S, -1 when it must be cut
    int add_x = 0;         // where that continuation is cut through
    int add_y = 0;
};

int t_layout_editor_engine::find_area_containing(int x, int y) const
{
    if (!layout_) return -1;
    for (int j = 0; j < layout_->free_area_count; ++j) {
        const t_sheet_free_area& area = layout_->free_areas[j];
        if (area.is_trim == 0 && in_closed_range(x, area.x1, area.x2) && in_closed_range(y, area.y1, area.y2))
            return j;
    }
    return -1;
}

bool t_layout_editor_engine::cut_fits_area(const t_sheet_free_area& area, int x, int y, int orientation,
                                           int thickness) const
{
    if (orientation == k_orientation_horizontal) {
        const int least = parameters_.minimal_break_width;
        return area.y2 >= y + thickness && y - area.y1 >= least && area.y2 - y >= least;
    }
    if (orientation == k_orientation_vertical) {
        const int least = parameters_.minimal_break_length_2d;
        return area.x2 >= x + thickness && x - area.x1 >= least && area.x2 - x >= least;
    }
    return false;
}

bool t_layout_editor_engine::can_cut_pass(int x, int y, int orientation, int thickness) const
{
    if (!ready() || thickness < 0 || thickness > parameters_.cutter_thickness) return false;
    const int j = find_area_containing(x, y);
    return j >= 0 && cut_fits_area(layout_->free_areas[j], x, y, orientation, thickness);
}

t_cut_addition t_layout_editor_engine::add_cut(int x, int y, int orientation, int thickness)
{
    t_cut_addition out;
    if (!ready() || !layout_) return out;
    const int j = thickness < 0 || thickness > parameters_.cutter_thickness ? -1 : find_area_containing(x, y);
    if (j < 0 || !cut_fits_area(layout_->free_areas[j], x, y, orientation, thickness)) {
        notify();
        return out;
    }
    const t_sheet_free_area a = layout_->free_areas[j];
    const bool horizontal = orientation == k_orientation_horizontal;
    if (horizontal)
        append_cut(a.x1, y, a.x2, y, thickness);
    else
        append_cut(x, a.y1, x, a.y2, thickness);
    const t_rect sides[2] = {horizontal ? t_rect{a.x1, a.y1, a.x2, y} : t_rect{a.x1, a.y1, x, a.y2},
                             horizontal ? t_rect{a.x1, y + thickness, a.x2, a.y2}
                                        : t_rect{x + thickness, a.y1, a.x2, a.y2}};
    erase_free_area(j);
    // A side with nothing left holds nothing, and an empty area beside a cut would hide the real
    // one from the join when the cut goes.
    for (int s = 0; s < 2; ++s) {
        const t_rect& b = sides[s];
        if (b.empty()) continue;
        append_free_area(b.x1, b.y1, b.x2, b.y2);
        out.new_areas[s] = layout_->free_area_count - 1;
    }
    out.ok = true;
    out.cut = layout_->cut_count - 1;
    out.split_area = j;
    notify();
    return out;
}

bool t_layout_editor_engine::is_cut_removable(int i) const
{
    return cut_index_valid(i) && can_remove_cut(i);
}

void t_layout_editor_engine::remove_cut_when_removable(int c)
{
    clear_marks();
    if (!can_remove_cut(c)) return;
    merge_free_areas_across_cut(c);
    erase_cut(c);
}

void t_layout_editor_engine::remove_cut(int i)
{
    if (!ready() || !layout_) return;
    if (cut_index_valid(i)) remove_cut_when_removable(i);
    removal_marks_.clear();
    remove_idle_cuts();
    notify();
}

// Junctions

bool t_layout_editor_engine::change_direction_allowed(int i) const
{
    return placement_mode_ == 0 && ready() && cut_index_valid(i);
}

// V is the perpendicular cut nearest to the point that ends on S from its first side (before the
// blade), else from its second side; W is V's continuation on the far side of S.
t_layout_editor_engine::t_junction t_layout_editor_engine::find_junction(int s, int x, int y) const
{
    const t_sheet_engine_cut& S = layout_->cuts[s];
    const bool horizontal = S.is_horizontal();
    const int k = S.thickness; // a cut beyond S starts right after its blade
    const int at = horizontal ? S.y1 : S.x1;        // S's line
    const int low = horizontal ? S.x1 : S.y1;       // S's extent
    const int high = horizontal ? S.x2 : S.y2;
    const int p = horizontal ? x : y;
    auto line_of = [horizontal](const t_sheet_engine_cut& c) { return horizontal ? c.x1 : c.y1; };
    auto start_of = [horizontal](const t_sheet_engine_cut& c) { return horizontal ? c.y1 : c.x1; };
    auto end_of = [horizontal](const t_sheet_engine_cut& c) { return horizontal ? c.y2 : c.x2; };
    auto perpendicular = [&](const t_sheet_engine_cut& c) { return c.is_horizontal() != horizontal; };

    // The nearest perpendicular cut meeting S at `touch` (its end, or its start), within S's extent.
    auto nearest = [&](bool by_end) {
        int best = -1;
        int best_distance = high - low;
        for (int c = 0; c < layout_->cut_count; ++c) {
            const t_sheet_engine_cut& cut = layout_->cuts[c];
            if (!perpendicular(cut) || !in_closed_range(line_of(cut), low, high)) continue;
            if ((by_end ? end_of(cut) : start_of(cut)) != (by_end ? at : at + k)) continue;
            const int distance = std::abs(line_of(cut) - p);
            if (distance < best_distance) {
                best = c;
                best_distance = distance;
            }
        }
        return best;
    };
    auto continuation = [&](int v, bool by_end) {
        for (int c = 0; c < layout_->cut_count; ++c) {
            const t_sheet_engine_cut& cut = layout_->cuts[c];
            if (!perpendicular(cut) || line_of(cut) != line_of(layout_->cuts[v])) continue;
            if ((by_end ? end_of(cut) : start_of(cut)) == (by_end ? at : at + k)) return c;
        }
        return -1;
    };

    t_junction junction;
    junction.through = nearest(true);
    const bool first_side = junction.through >= 0;
    if (!first_side) junction.through = nearest(false);
    if (junction.through < 0) return junction;
    junction.continuation = continuation(junction.through, !first_side);
    const int across = first_side ? at + k + 1 : at - 1;
    const int along = line_of(layout_->cuts[junction.through]);
    junction.add_x = horizontal ? along : across;
    junction.add_y = horizontal ? across : along;
    return junction;
}

// Turns the junction and drops the halves that separate nothing; a turn that cannot be made, or
// whose cuts a guillotine saw could no longer follow, leaves the layout exactly as it was.
bool t_layout_editor_engine::turn_junction(int i, int x, int y)
{
    t_editor_layout_state before;
    before.assign(*layout_);
    const bool was_guillotine = cuts_are_guillotine(*layout_);
    const t_junction junction = find_junction(i, x, y);
    int w = junction.continuation;
    if (junction.through >= 0 && w < 0) {
        const t_sheet_engine_cut v = layout_->cuts[junction.through];
        const int orientation = v.is_horizontal() ? k_orientation_horizontal : k_orientation_vertical;
        w = add_cut(junction.add_x, junction.add_y, orientation, v.thickness).cut;
    }
    const t_junction_exchange exchange =
        w >= 0 ? exchange_cuts_at_junction(i, junction.through, w) : t_junction_exchange{};
    if (exchange.ok) {
        // The later half first, so that the earlier keeps its index.
        remove_cut_when_removable(std::max(exchange.halves[0], exchange.halves[1]));
        remove_cut_when_removable(std::min(exchange.halves[0], exchange.halves[1]));
        removal_marks_.clear();
    }
    if (exchange.ok && (!was_guillotine || cuts_are_guillotine(*layout_))) return true;
    layout_->assign(before);
    return false;
}

bool t_layout_editor_engine::can_change_cut_direction(int i, int x, int y)
{
    if (!change_direction_allowed(i)) return false;
    t_editor_layout_state before;
    before.assign(*layout_);
    const bool notify_before = notify_;
    notify_ = false;
    const bool turns = turn_junction(i, x, y);
    layout_->assign(before);
    notify_ = notify_before;
    return turns;
}

bool t_layout_editor_engine::change_cut_direction(int i, int x, int y)
{
    const bool notify_before = notify_;
    notify_ = false;
    bool turned = false;
    if (change_direction_allowed(i)) {
        turned = turn_junction(i, x, y);
        remove_idle_cuts();
    }
    notify_ = notify_before;
    notify();
    return turned;
}

t_junction_exchange t_layout_editor_engine::exchange_cuts_at_junction(int a, int b, int c)
{
    t_junction_exchange out;
    if (placement_mode_ != 0 || !ready() || !cut_index_valid(a) || !cut_index_valid(b) || !cut_index_valid(c))
        return out;
    std::vector<t_sheet_engine_cut>& cuts = layout_->cuts;
    if (cuts[b].thickness != cuts[c].thickness) return out;
    // C is the one cut whose orientation the other two do not share; E and D keep argument order.
    const int horizontals = cuts[a].is_horizontal() + cuts[b].is_horizontal() + cuts[c].is_horizontal();
    if (horizontals == 0 || horizontals == 3) return out;
    const bool c_horizontal = horizontals == 1;
    int order[3] = {a, b, c};
    const int* split = std::find_if(order, order + 3, [&](int i) { return cuts[i].is_horizontal() == c_horizontal; });
    int others[2];
    std::copy_if(order, order + 3, others, [&](int i) { return i != *split; });
    const int ci = *split;
    t_sheet_engine_cut& C = cuts[ci];
    t_sheet_engine_cut& E = cuts[others[0]];
    t_sheet_engine_cut& D = cuts[others[1]];

    // Along C: its line, its start and end; E and D run across it.
    int& e_start = c_horizontal ? E.y1 : E.x1;
    int& e_end = c_horizontal ? E.y2 : E.x2;
    const int d_start = c_horizontal ? D.y1 : D.x1;
    const int d_end = c_horizontal ? D.y2 : D.x2;
    const int line = c_horizontal ? C.y1 : C.x1;
    const int e_line = c_horizontal ? E.x1 : E.y1;
    const int d_line = c_horizontal ? D.x1 : D.y1;
    const bool meets = e_line == d_line && in_closed_range(e_line, c_horizontal ? C.x1 : C.y1, c_horizontal ? C.x2 : C.y2);
    if (!meets || e_start == d_start) return out;
    if (e_start < d_start) {
        if (e_end != line || d_start != line + C.thickness) return out;
        e_end = d_end;
    } else {
        if (e_start != line + C.thickness || d_end != line) return out;
        e_start = d_start;
    }
    // D's record becomes C's second half, starting right after E's blade.
    D = C;
    const int k = E.thickness;
    if (c_horizontal) {
        C.x2 = e_line;
        D.x1 = e_line + k;
    } else {
        C.y2 = e_line;
        D.y1 = e_line + k;
    }
    out.ok = true;
    out.through = others[0];
    out.halves[0] = ci;
    out.halves[1] = others[1];
    return out;
}
