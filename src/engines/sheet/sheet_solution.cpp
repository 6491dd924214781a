#include "engines/sheet/sheet_solution.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int compare_extents(int ea, int eb)
{
    return ea < eb ? -1 : (ea > eb ? 1 : 0);
}

// The waste-type rule: with strategy 0 or 1 the extent along the sheet's longer side (a square sheet
// its smaller extent), with strategy 2 the extent across the first cutting direction.
int compare_layout_extents(const t_layout_summary& a, const t_layout_summary& b, bool f0, bool f1,
                           int first_direction)
{
    if (f0 || f1) {
        if (a.length > a.width) return compare_extents(a.extent_x, b.extent_x);
        if (a.length < a.width) return compare_extents(a.extent_y, b.extent_y);
        return compare_extents(std::min(a.extent_x, a.extent_y), std::min(b.extent_x, b.extent_y));
    }
    if (first_direction == 0) return compare_extents(a.extent_y, b.extent_y);
    return compare_extents(a.extent_x, b.extent_x);
}

int compare_layouts(const t_layout_summary& a, const t_layout_summary& b, bool f0, bool f1, int waste_type,
                    int first_direction, bool by_used_area)
{
    if (a.piece_count == 0) return 1;
    if (b.piece_count == 0) return -1;
    const double va = by_used_area ? a.used_area : a.utilisation;
    const double vb = by_used_area ? b.used_area : b.utilisation;
    if (std::fabs(va - vb) > 0.01) return va > vb ? -1 : 1;
    if (waste_type == 1) {
        if (const int r = compare_layout_extents(a, b, f0, f1, first_direction); r != 0) return r;
    }
    if (by_used_area && (a.length != b.length || a.width != b.width)) return 1;
    if (std::fabs(a.rank_1 - b.rank_1) > 0.01) return a.rank_1 > b.rank_1 ? -1 : 1;
    if (std::fabs(a.rank_2 - b.rank_2) > 0.01) return a.rank_2 > b.rank_2 ? -1 : 1;
    if (a.free_area_count < b.free_area_count) return -1;
    if (a.free_area_count > b.free_area_count) return 1;
    return 0;
}

}  // namespace

int compare_layouts_by_utilisation(const t_layout_summary& a, const t_layout_summary& b, bool f0, bool f1,
                                   int waste_type, int first_direction)
{
    return compare_layouts(a, b, f0, f1, waste_type, first_direction, false);
}

int compare_layouts_by_used_area(const t_layout_summary& a, const t_layout_summary& b, bool f0, bool f1,
                                 int waste_type, int first_direction)
{
    return compare_layouts(a, b, f0, f1, waste_type, first_direction, true);
}

void t_sheet_solution::reset(int sheet_count, int part_count)
{
    layouts.clear();
    part_sheet.assign(std::max(part_count, 0), -1);
    sheet_layout.assign(std::max(sheet_count, 0), -1);
    free_area_sum = largest_free_rect = 0.0;
    free_area_count = piece_total = cut_count = 0;
    used_area = utilisation = sheet_area = waste_area = 0.0;
    last_extent_x = last_extent_y = last_length = last_width = 0;
}

void t_sheet_solution::clear()
{
    reset(0, 0);
    part_sheet.clear();
    sheet_layout.clear();
}

bool t_sheet_solution::is_better(const t_sheet_solution& b, bool f0, bool f1, int waste_type,
                                 int first_direction) const
{
    const t_sheet_solution& a = *this;
    if (a.piece_total == 0) return false;
    if (b.piece_total == 0) return true;
    if (a.used_area > b.used_area + 1e-4) return true;
    if (a.used_area < b.used_area - 1e-4) return false;
    if (a.waste_area < b.waste_area - 0.001) return true;
    if (a.waste_area > b.waste_area + 0.01) return false;
    if (waste_type == 1) {
        if (f0 || f1) {
            if (a.last_length > a.last_width) {
                if (a.last_extent_x != b.last_extent_x) return a.last_extent_x < b.last_extent_x;
            } else if (a.last_length < a.last_width) {
                if (a.last_extent_y != b.last_extent_y) return a.last_extent_y < b.last_extent_y;
            } else {
                return std::min(a.last_extent_x, a.last_extent_y) < std::min(b.last_extent_x, b.last_extent_y);
            }
        } else if (first_direction == 0) {
            if (a.last_extent_y != b.last_extent_y) return a.last_extent_y < b.last_extent_y;
        } else {
            if (a.last_extent_x != b.last_extent_x) return a.last_extent_x < b.last_extent_x;
        }
    }
    if (a.largest_free_rect > b.largest_free_rect + 0.01) return true;
    if (a.largest_free_rect < b.largest_free_rect - 0.01) return false;
    return a.free_area_count < b.free_area_count;
}

void t_sheet_solution::compute_totals(int minimal_useful_size)
{
    free_area_sum = 0.0;
    free_area_count = piece_total = cut_count = 0;
    used_area = utilisation = sheet_area = waste_area = 0.0;
    for (t_editor_layout_state& layout : layouts) {
        free_area_count += layout.free_area_count;
        piece_total += layout.piece_count;
        cut_count += layout.cut_count;
        used_area += layout.used_area;
        const double area = static_cast<double>(layout.length) * layout.width;
        sheet_area += area;
        waste_area += area - layout.used_area;
        layout.waste_area = area - layout.used_area;
        largest_free_rect = std::max(largest_free_rect, layout.rank_1);
        layout.small_free_area = 0.0;
        layout.free_area = 0.0;
        for (int i = 0; i < layout.free_area_count; ++i) {
            const t_sheet_free_area& f = layout.free_areas[i];
            const double a = f.area();
            if (f.area_width < minimal_useful_size || f.area_height < minimal_useful_size)
                layout.small_free_area += a;
            layout.free_area += a;
        }
        free_area_sum += layout.free_area;
        layout.cut_length = 0.0;
        layout.cut_area = 0.0;
        for (int i = 0; i < layout.cut_count; ++i) {
            const t_sheet_engine_cut& c = layout.cuts[i];
            const double length = std::abs(c.x2 - c.x1) + std::abs(c.y2 - c.y1);
            layout.cut_length += length;
            layout.cut_area += length * c.thickness;
        }
    }
    if (sheet_area > 0.0) utilisation = used_area * 100.0 / sheet_area;
    if (!layouts.empty()) {
        const t_editor_layout_state& last = layouts.back();
        last_extent_x = last.extent_x;
        last_extent_y = last.extent_y;
        last_length = last.length;
        last_width = last.width;
    }
}
