#pragma once

// Checks a delivered sheet solution against its input, independently of how any strategy built it:
// every piece inside its sheet less the trims and a kerf apart from the others, the pieces separable
// by guillotine cuts (a recursive split test), no cut through a piece, free areas clear of pieces and
// of each other, each part placed at most once in its allowed orientation, the maps consistent and
// the areas adding up. Returns the faults found as texts; an empty list is a sound solution.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engines/sheet/sheet_records.h"

struct t_layout_check_input {
    std::vector<t_sheet_engine_part> parts;
    std::vector<t_sheet_engine_sheet> sheets;
    int kerf = 0;
    // Trims of a sheet bound the pieces; off for a plan that is allowed to ignore them.
    bool honour_trims = true;
    // Whether rotation follows the grain rules of the run driver (off for a free-shape hand-over).
    bool check_rotation = true;
};

struct t_layout_check_result {
    std::vector<std::string> faults;
    int placed = 0;
    bool ok() const { return faults.empty(); }
    std::string text() const
    {
        std::string all;
        for (size_t i = 0; i < faults.size() && i < 20; ++i) all += faults[i] + "\n";
        return all;
    }
};

namespace layout_check_detail {

struct t_box {
    int x1, y1, x2, y2;
};

inline bool open_overlap(const t_box& a, const t_box& b)
{
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// Whether the boxes can be separated by full cuts of width kerf, recursively down to single boxes.
inline bool guillotine_separable(std::vector<t_box> boxes, int kerf, int depth = 0)
{
    if (boxes.size() <= 1) return true;
    if (depth > 100000) return false;
    for (int axis = 0; axis < 2; ++axis) {
        auto lo = [axis](const t_box& b) { return axis == 0 ? b.x1 : b.y1; };
        auto hi = [axis](const t_box& b) { return axis == 0 ? b.x2 : b.y2; };
        std::sort(boxes.begin(), boxes.end(), [&](const t_box& a, const t_box& b) { return lo(a) < lo(b); });
        int reach = hi(boxes[0]);
        for (size_t i = 1; i < boxes.size(); ++i) {
            if (lo(boxes[i]) >= reach + kerf) {
                std::vector<t_box> first(boxes.begin(), boxes.begin() + i);
                std::vector<t_box> second(boxes.begin() + i, boxes.end());
                return guillotine_separable(first, kerf, depth + 1) && guillotine_separable(second, kerf, depth + 1);
            }
            reach = std::max(reach, hi(boxes[i]));
        }
    }
    return false;
}

}  // namespace layout_check_detail

inline t_layout_check_result check_sheet_solution(const t_layout_check_input& input,
                                                  const std::vector<t_editor_layout_state>& layouts,
                                                  const std::vector<int>& part_sheet,
                                                  const std::vector<int>& sheet_layout, int placed_count)
{
    using namespace layout_check_detail;
    t_layout_check_result result;
    auto fault = [&](const std::string& text) { result.faults.push_back(text); };
    const int part_count = static_cast<int>(input.parts.size());
    const int sheet_count = static_cast<int>(input.sheets.size());
    std::vector<int> part_seen(part_count, -1);
    std::vector<int> sheet_seen(sheet_count, -1);
    if (static_cast<int>(part_sheet.size()) != part_count) fault("part map size");
    if (static_cast<int>(sheet_layout.size()) != sheet_count) fault("sheet map size");
    const int K = std::max(input.kerf, 0);

    for (int l = 0; l < static_cast<int>(layouts.size()); ++l) {
        const t_editor_layout_state& layout = layouts[l];
        std::ostringstream where;
        where << "layout " << l << ": ";
        const std::string at = where.str();
        const int s = layout.sheet_index;
        if (s < 0 || s >= sheet_count) {
            fault(at + "sheet index out of range");
            continue;
        }
        if (sheet_seen[s] >= 0) fault(at + "sheet used twice");
        sheet_seen[s] = l;
        if (s < static_cast<int>(sheet_layout.size()) && sheet_layout[s] != l) fault(at + "sheet map disagrees");
        const t_sheet_engine_sheet& sheet = input.sheets[s];
        if (layout.length != sheet.length || layout.width != sheet.width) fault(at + "size differs from its sheet");
        if (layout.piece_count != static_cast<int>(layout.pieces.size()) ||
            layout.cut_count != static_cast<int>(layout.cuts.size()) ||
            layout.free_area_count != static_cast<int>(layout.free_areas.size()))
            fault(at + "counts differ from arrays");
        const t_four_trims t = input.honour_trims
                                   ? t_four_trims{std::max(sheet.trims.top, 0), std::max(sheet.trims.left, 0),
                                                  std::max(sheet.trims.bottom, 0), std::max(sheet.trims.right, 0)}
                                   : t_four_trims{};

        std::vector<t_box> boxes;
        double used = 0.0;
        int extent_x = 0;
        int extent_y = 0;
        for (int i = 0; i < layout.piece_count && i < static_cast<int>(layout.pieces.size()); ++i) {
            const t_sheet_engine_piece& p = layout.pieces[i];
            std::ostringstream pw;
            pw << at << "piece " << i << " (" << p.x1 << "," << p.y1 << ")-(" << p.x2 << "," << p.y2 << "): ";
            const std::string pat = pw.str();
            if (p.part < 0 || p.part >= part_count) {
                fault(pat + "part out of range");
                continue;
            }
            const t_sheet_engine_part& part = input.parts[p.part];
            if (part_seen[p.part] >= 0) fault(pat + "part placed twice");
            part_seen[p.part] = s;
            if (p.part < static_cast<int>(part_sheet.size()) && part_sheet[p.part] != sheet.index)
                fault(pat + "part map disagrees");
            if (p.part_tag != part.tag) fault(pat + "tag differs from its part");
            const int w = p.x2 - p.x1;
            const int h = p.y2 - p.y1;
            if (w != p.piece_width || h != p.piece_height) fault(pat + "width or height field wrong");
            const int want_w = p.rotated ? part.width : part.length;
            const int want_h = p.rotated ? part.length : part.width;
            if (w != want_w || h != want_h) fault(pat + "sizes differ from its part as rotated says");
            if (input.check_rotation && p.rotated && part.length != part.width) {
                bool allowed;
                if (sheet.grain == 255)
                    allowed = part.may_rotate != 0;
                else if (part.grain == 0 || sheet.grain == 0)
                    allowed = true;
                else
                    allowed = part.grain != sheet.grain;
                if (!allowed) fault(pat + "turned against its permission or grain");
            }
            if (input.check_rotation && !p.rotated && part.length != part.width && sheet.grain != 255 &&
                part.grain != 0 && sheet.grain != 0 && part.grain != sheet.grain)
                fault(pat + "not turned against the grain rule");
            if (p.x1 < t.left || p.y1 < t.top || p.x2 > sheet.length - t.right || p.y2 > sheet.width - t.bottom)
                fault(pat + "outside the sheet less its trims");
            boxes.push_back({p.x1, p.y1, p.x2, p.y2});
            used += static_cast<double>(w) * h;
            extent_x = std::max(extent_x, p.x2);
            extent_y = std::max(extent_y, p.y2);
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const t_box& a = boxes[i];
                const t_box& b = boxes[j];
                const int gap_x = std::max(b.x1 - a.x2, a.x1 - b.x2);
                const int gap_y = std::max(b.y1 - a.y2, a.y1 - b.y2);
                if (gap_x < K && gap_y < K) {
                    std::ostringstream o;
                    o << at << "pieces " << i << " and " << j << " closer than a kerf";
                    fault(o.str());
                }
            }
        }
        if (!guillotine_separable(boxes, K)) fault(at + "pieces not separable by guillotine cuts");
        if (std::fabs(used - layout.used_area) > 0.5) fault(at + "used area differs from its pieces");

        for (int i = 0; i < layout.cut_count && i < static_cast<int>(layout.cuts.size()); ++i) {
            const t_sheet_engine_cut& c = layout.cuts[i];
            std::ostringstream cw;
            cw << at << "cut " << i << " (" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << "): ";
            if (c.x1 != c.x2 && c.y1 != c.y2) fault(cw.str() + "neither along x nor along y");
            if (std::min(c.x1, c.x2) < 0 || std::max(c.x1, c.x2) > sheet.length || std::min(c.y1, c.y2) < 0 ||
                std::max(c.y1, c.y2) > sheet.width)
                fault(cw.str() + "outside the sheet");
            const int th = std::max(c.thickness, 0);
            t_box band;
            if (c.x1 == c.x2)
                band = {c.x1, std::min(c.y1, c.y2), c.x1 + th, std::max(c.y1, c.y2)};
            else
                band = {std::min(c.x1, c.x2), c.y1, std::max(c.x1, c.x2), c.y1 + th};
            for (const t_box& b : boxes) {
                const bool crosses = th > 0 ? open_overlap(band, b)
                                            : (c.x1 == c.x2 ? (b.x1 < c.x1 && c.x1 < b.x2 && band.y1 < b.y2 && b.y1 < band.y2)
                                                            : (b.y1 < c.y1 && c.y1 < b.y2 && band.x1 < b.x2 && b.x1 < band.x2));
                if (crosses) {
                    fault(cw.str() + "runs through a piece");
                    break;
                }
            }
        }

        std::vector<t_box> free;
        for (int i = 0; i < layout.free_area_count && i < static_cast<int>(layout.free_areas.size()); ++i) {
            const t_sheet_free_area& f = layout.free_areas[i];
            std::ostringstream fw;
            fw << at << "free area " << i << " (" << f.x1 << "," << f.y1 << ")-(" << f.x2 << "," << f.y2 << "): ";
            if (f.x2 - f.x1 != f.area_width || f.y2 - f.y1 != f.area_height) fault(fw.str() + "size fields wrong");
            if (f.x1 < 0 || f.y1 < 0 || f.x2 > sheet.length || f.y2 > sheet.width) fault(fw.str() + "outside the sheet");
            const t_box box{f.x1, f.y1, f.x2, f.y2};
            for (const t_box& b : boxes)
                if (open_overlap(box, b)) {
                    fault(fw.str() + "overlaps a piece");
                    break;
                }
            for (const t_box& other : free)
                if (open_overlap(box, other)) {
                    fault(fw.str() + "overlaps another free area");
                    break;
                }
            free.push_back(box);
        }
        result.placed += static_cast<int>(boxes.size());
    }

    for (int i = 0; i < part_count && i < static_cast<int>(part_sheet.size()); ++i)
        if (part_seen[i] < 0 && part_sheet[i] != -1) fault("part " + std::to_string(i) + " mapped but not placed");
    for (int s = 0; s < sheet_count && s < static_cast<int>(sheet_layout.size()); ++s)
        if (sheet_seen[s] < 0 && sheet_layout[s] != -1) fault("sheet " + std::to_string(s) + " mapped without layout");
    if (placed_count != result.placed) fault("placed count differs from the pieces");
    return result;
}
