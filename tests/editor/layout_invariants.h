#pragma once

// What must hold of an edited layout after every edit, checked without the editor's own relations:
// the sheet engine's layout checker on the pieces (the part of each piece rebuilt from the sizes the
// test expects for its part id), every cut beside a piece or carrying a cut that ends on it, free
// areas clear of the cut blades, cuts a guillotine saw can make in turn, and nothing of the sheet
// lost: every point lies in a piece, a free area or a blade.

#include "editor/layout_editor_engine.h"
#include "engines/sheet/layout_checker.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Part id -> its size as it lies on the sheet (along x, along y).
using t_expected_parts = std::map<int, std::pair<int, int>>;

namespace invariant_detail {

struct t_span {
    int x1, y1, x2, y2;
};

inline t_span blade_box(const t_sheet_engine_cut& c)
{
    if (c.is_horizontal()) return {std::min(c.x1, c.x2), c.y1, std::max(c.x1, c.x2), c.y1 + c.thickness};
    return {c.x1, std::min(c.y1, c.y2), c.x1 + c.thickness, std::max(c.y1, c.y2)};
}

inline bool open_overlap(const t_span& a, const t_span& b)
{
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

inline bool inside(double x, double y, const t_span& r)
{
    return r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2;
}

// A piece lies against one side of the blade, sharing some length along the cut.
inline bool beside_piece(const t_sheet_engine_cut& c, const t_sheet_engine_piece& p)
{
    if (c.is_horizontal())
        return (p.y2 == c.y1 || p.y1 == c.y1 + c.thickness) && std::max(p.x1, c.x1) < std::min(p.x2, c.x2);
    return (p.x2 == c.x1 || p.x1 == c.x1 + c.thickness) && std::max(p.y1, c.y1) < std::min(p.y2, c.y2);
}

// One end of d touches a side of c's blade, and d's blade lies within c's extent, at least in part.
inline bool ends_on(const t_sheet_engine_cut& d, const t_sheet_engine_cut& c)
{
    if (d.is_horizontal() == c.is_horizontal()) return false;
    if (c.is_horizontal())
        return (d.y2 == c.y1 || d.y1 == c.y1 + c.thickness) && c.x1 <= d.x1 + d.thickness && d.x1 <= c.x2;
    return (d.x2 == c.x1 || d.x1 == c.x1 + c.thickness) && c.y1 <= d.y1 + d.thickness && d.y1 <= c.y2;
}

// Whether the cuts inside the region can be made one after another, each from edge to edge of
// the part it lies in.
inline bool cuttable(const std::vector<t_sheet_engine_cut>& cuts, const t_span& region, int depth = 0)
{
    if (cuts.empty()) return true;
    if (depth > 10000) return false;
    for (const t_sheet_engine_cut& c : cuts) {
        const bool h = c.is_horizontal();
        const bool across = h ? c.x1 <= region.x1 && c.x2 >= region.x2 : c.y1 <= region.y1 && c.y2 >= region.y2;
        if (!across) continue;
        const t_span first = h ? t_span{region.x1, region.y1, region.x2, c.y1}
                               : t_span{region.x1, region.y1, c.x1, region.y2};
        const t_span second = h ? t_span{region.x1, c.y1 + c.thickness, region.x2, region.y2}
                                : t_span{c.x1 + c.thickness, region.y1, region.x2, region.y2};
        std::vector<t_sheet_engine_cut> a;
        std::vector<t_sheet_engine_cut> b;
        for (const t_sheet_engine_cut& d : cuts) {
            if (&d == &c) continue;
            auto within = [&d](const t_span& r) { return r.x1 <= d.x1 && d.x2 <= r.x2 && r.y1 <= d.y1 && d.y2 <= r.y2; };
            if (within(first))
                a.push_back(d);
            else if (within(second))
                b.push_back(d);
            else
                return false;
        }
        return cuttable(a, first, depth + 1) && cuttable(b, second, depth + 1);
    }
    return false;
}

} // namespace invariant_detail

inline std::vector<std::string> layout_faults(const t_editor_layout_state& edited, const t_expected_parts& expected,
                                              int kerf)
{
    using namespace invariant_detail;
    t_editor_layout_state layout;
    layout.assign(edited);
    layout.sheet_index = 0;
    layout.compute_piece_totals();
    std::vector<std::string> faults;

    t_layout_check_input input;
    input.kerf = kerf;
    input.check_rotation = false;
    input.honour_trims = false;
    t_sheet_engine_sheet sheet;
    sheet.length = layout.length;
    sheet.width = layout.width;
    input.sheets.push_back(sheet);
    std::map<int, int> seen;
    for (const t_sheet_engine_piece& p : layout.pieces) {
        t_sheet_engine_part part;
        const auto found = expected.find(p.part_tag);
        if (found == expected.end()) {
            faults.push_back("piece with an unknown part id " + std::to_string(p.part_tag));
            part.length = part.width = -1;
        } else {
            part.length = p.rotated ? found->second.second : found->second.first;
            part.width = p.rotated ? found->second.first : found->second.second;
        }
        part.tag = p.part_tag;
        part.index = static_cast<int>(input.parts.size());
        input.parts.push_back(part);
        ++seen[p.part_tag];
    }
    for (const auto& [tag, size] : expected)
        if (seen[tag] != 1) faults.push_back("part id " + std::to_string(tag) + " placed " + std::to_string(seen[tag]) + " times");
    for (int i = 0; i < layout.piece_count; ++i)
        if (layout.pieces[i].part != i) faults.push_back("piece " + std::to_string(i) + " with a wrong own index");
    const t_layout_check_result checked = check_sheet_solution(input, {layout}, std::vector<int>(input.parts.size(), 0),
                                                               {0}, layout.piece_count);
    faults.insert(faults.end(), checked.faults.begin(), checked.faults.end());

    for (int c = 0; c < layout.cut_count; ++c) {
        const t_sheet_engine_cut& cut = layout.cuts[c];
        const bool borders = std::any_of(layout.pieces.begin(), layout.pieces.end(),
                                         [&](const t_sheet_engine_piece& p) { return beside_piece(cut, p); });
        const bool carries = std::any_of(layout.cuts.begin(), layout.cuts.end(),
                                         [&](const t_sheet_engine_cut& d) { return ends_on(d, cut); });
        if (!borders && !carries) faults.push_back("cut " + std::to_string(c) + " separates nothing");
        for (const t_sheet_free_area& a : layout.free_areas)
            if (open_overlap(blade_box(cut), {a.x1, a.y1, a.x2, a.y2})) {
                faults.push_back("cut " + std::to_string(c) + " runs through a free area");
                break;
            }
    }

    if (!cuttable(layout.cuts, {0, 0, layout.length, layout.width})) faults.push_back("cuts no guillotine saw can make");

    // Nothing lost: every cell of the grid of all edges lies in something.
    std::vector<t_span> covers;
    for (const t_sheet_engine_piece& p : layout.pieces) covers.push_back({p.x1, p.y1, p.x2, p.y2});
    for (const t_sheet_free_area& a : layout.free_areas) covers.push_back({a.x1, a.y1, a.x2, a.y2});
    for (const t_sheet_engine_cut& c : layout.cuts) covers.push_back(blade_box(c));
    std::vector<int> xs{0, layout.length};
    std::vector<int> ys{0, layout.width};
    for (const t_span& r : covers) {
        xs.insert(xs.end(), {r.x1, r.x2});
        ys.insert(ys.end(), {r.y1, r.y2});
    }
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    for (std::size_t i = 0; i + 1 < xs.size() && faults.size() < 40; ++i) {
        if (xs[i] < 0 || xs[i + 1] > layout.length) continue;
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            if (ys[j] < 0 || ys[j + 1] > layout.width) continue;
            const double cx = (xs[i] + xs[i + 1]) / 2.0;
            const double cy = (ys[j] + ys[j + 1]) / 2.0;
            if (std::none_of(covers.begin(), covers.end(), [&](const t_span& r) { return inside(cx, cy, r); })) {
                faults.push_back("lost space at (" + std::to_string(xs[i]) + "," + std::to_string(ys[j]) + ")");
                break;
            }
        }
    }
    return faults;
}

// The layout as a listing, to rebuild a failing case as a fixture.
inline std::string describe_layout(const t_editor_layout_state& layout)
{
    std::string text = "sheet " + std::to_string(layout.length) + " x " + std::to_string(layout.width) + "\n";
    auto box = [](int x1, int y1, int x2, int y2) {
        return "{" + std::to_string(x1) + ", " + std::to_string(y1) + ", " + std::to_string(x2) + ", " +
               std::to_string(y2) + "}";
    };
    for (const t_sheet_engine_piece& p : layout.pieces) text += "piece " + box(p.x1, p.y1, p.x2, p.y2) + "\n";
    for (const t_sheet_engine_cut& c : layout.cuts)
        text += "cut " + box(c.x1, c.y1, c.x2, c.y2) + " " + std::to_string(c.thickness) + "\n";
    for (const t_sheet_free_area& a : layout.free_areas) text += "area " + box(a.x1, a.y1, a.x2, a.y2) + "\n";
    return text;
}

// The three arrays as sorted rectangles: equal when an edit changed nothing but the order.
inline std::vector<std::vector<int>> layout_shape(const t_editor_layout_state& layout)
{
    std::vector<std::vector<int>> shape;
    for (const t_sheet_engine_piece& p : layout.pieces) shape.push_back({0, p.x1, p.y1, p.x2, p.y2, p.part_tag, p.rotated});
    for (const t_sheet_engine_cut& c : layout.cuts) shape.push_back({1, c.x1, c.y1, c.x2, c.y2, c.thickness});
    for (const t_sheet_free_area& a : layout.free_areas) shape.push_back({2, a.x1, a.y1, a.x2, a.y2});
    std::sort(shape.begin(), shape.end());
    return shape;
}
