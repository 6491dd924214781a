#include "editor/editor_geometry.h"

#include <algorithm>
#include <utility>
#include <vector>

bool ranges_overlap(int a, int b, int c, int d)
{
    if ((a < d && b == c) || (a == d && c < b)) return false;
    const int held = in_closed_range(a, c, d) + in_closed_range(b, c, d) + in_closed_range(c, a, b) +
                     in_closed_range(d, a, b);
    return held >= 2;
}

bool cut_borders_box(const t_sheet_engine_cut& cut, int x1, int y1, int x2, int y2)
{
    if (cut.is_horizontal()) {
        const int y = cut.y1;
        return (y1 == y + cut.thickness || y2 == y) && ranges_overlap(cut.x1, cut.x2, x1, x2);
    }
    const int x = cut.x1;
    return (x1 == x + cut.thickness || x2 == x) && ranges_overlap(cut.y1, cut.y2, y1, y2);
}

bool cut_ends_on(const t_sheet_engine_cut& a, const t_sheet_engine_cut& b)
{
    if (a.is_horizontal() == b.is_horizontal()) return false;
    const bool a_horizontal = a.is_horizontal();
    const int at = a_horizontal ? b.x1 : b.y1; // b's line
    const bool touches = a_horizontal ? (a.x1 == at + b.thickness || a.x2 == at) : (a.y1 == at + b.thickness || a.y2 == at);
    // a's blade, across a's line, meets b's extent.
    const int line = a_horizontal ? a.y1 : a.x1;
    const int low = a_horizontal ? b.y1 : b.x1;
    const int high = a_horizontal ? b.y2 : b.x2;
    if (a.thickness <= 0) return touches && in_open_range(line, low, high);
    return touches && std::max(line, low) < std::min(line + a.thickness, high);
}

t_cut_side area_against_cut(const t_sheet_free_area& area, const t_sheet_engine_cut& cut)
{
    if (cut.is_horizontal()) {
        if (!in_closed_range(area.x1, cut.x1, cut.x2) || !in_closed_range(area.x2, cut.x1, cut.x2) ||
            !ranges_overlap(cut.x1, cut.x2, area.x1, area.x2))
            return t_cut_side::none;
        if (area.y1 == cut.y1 + cut.thickness) return t_cut_side::after;
        if (area.y2 == cut.y1) return t_cut_side::before;
        return t_cut_side::none;
    }
    if (!in_closed_range(area.y1, cut.y1, cut.y2) || !in_closed_range(area.y2, cut.y1, cut.y2) ||
        !ranges_overlap(cut.y1, cut.y2, area.y1, area.y2))
        return t_cut_side::none;
    if (area.x1 == cut.x1 + cut.thickness) return t_cut_side::after;
    if (area.x2 == cut.x1) return t_cut_side::before;
    return t_cut_side::none;
}

namespace {

struct t_region {
    int x1, y1, x2, y2;
    std::vector<int> cuts;
};

bool spans(const t_sheet_engine_cut& c, const t_region& r)
{
    return c.is_horizontal() ? c.x1 <= r.x1 && r.x2 <= c.x2 : c.y1 <= r.y1 && r.y2 <= c.y2;
}

bool lies_in(const t_sheet_engine_cut& c, const t_region& r)
{
    return r.x1 <= c.x1 && c.x2 <= r.x2 && r.y1 <= c.y1 && c.y2 <= r.y2;
}

} // namespace

bool cuts_are_guillotine(const t_sheet_layout_arrays& layout)
{
    std::vector<t_region> open{{0, 0, layout.length, layout.width, {}}};
    for (int c = 0; c < layout.cut_count; ++c) open.back().cuts.push_back(c);
    while (!open.empty()) {
        t_region region = std::move(open.back());
        open.pop_back();
        if (region.cuts.empty()) continue;
        int through = -1;
        for (int c : region.cuts)
            if (spans(layout.cuts[c], region)) {
                through = c;
                break;
            }
        if (through < 0) return false;
        const t_sheet_engine_cut& cut = layout.cuts[through];
        t_region before = {region.x1, region.y1, region.x2, region.y2, {}};
        t_region after = before;
        if (cut.is_horizontal()) {
            before.y2 = cut.y1;
            after.y1 = cut.y1 + cut.thickness;
        } else {
            before.x2 = cut.x1;
            after.x1 = cut.x1 + cut.thickness;
        }
        for (int c : region.cuts) {
            if (c == through) continue;
            if (lies_in(layout.cuts[c], before))
                before.cuts.push_back(c);
            else if (lies_in(layout.cuts[c], after))
                after.cuts.push_back(c);
            else
                return false;
        }
        open.push_back(std::move(before));
        open.push_back(std::move(after));
    }
    return true;
}
