#include "engines/sheet/sheet_records.h"

#include "engines/sheet/cut_order.h"
#include "engines/sheet/placement_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

t_orientation_rule orientation_rule(const t_sheet_engine_part& part, const t_sheet_engine_sheet& sheet)
{
    if (sheet.grain == 255) return t_orientation_rule::permission;
    if (part.grain == 0 || sheet.grain == 0) return t_orientation_rule::either_way;
    return part.grain == sheet.grain ? t_orientation_rule::as_given : t_orientation_rule::turned;
}

t_sheet_engine_parameters t_sheet_engine_parameters::engine_defaults()
{
    t_sheet_engine_parameters p;
    p.minimal_break_width = -1;
    p.minimal_break_length_2d = -1;
    p.optimization_level = 1;
    p.number_of_stages = 2;
    return p;
}

t_sheet_engine_parameters t_sheet_engine_parameters::solver_defaults()
{
    t_sheet_engine_parameters p;
    p.optimization_level = 1;
    p.number_of_stages = 2;
    return p;
}

void t_sheet_layout_arrays::release()
{
    pieces.clear();
    cuts.clear();
    free_areas.clear();
    piece_count = cut_count = free_area_count = 0;
    capacity = 0;
}

void t_sheet_layout_state::allocate()
{
    const int n = std::max(capacity, 0);
    pieces.assign(n, t_sheet_engine_piece{});
    cuts.assign(cut_capacity(n), t_sheet_engine_cut{});
    free_areas.assign(free_area_capacity(n), t_sheet_free_area{});
    copy_of.assign(n, -1);
}

void t_sheet_layout_state::allocate_slots()
{
    const int n = std::max(capacity, 0);
    pieces.assign(n, t_sheet_engine_piece{});
    cuts.clear();
    free_areas.clear();
    copy_of.assign(n, -1);
}

void t_sheet_layout_state::destroy()
{
    release();
    copy_of.clear();
}

void t_sheet_layout_state::assign(const t_sheet_layout_state& other)
{
    const auto grow = [](auto& items, size_t size, auto fill) {
        if (items.size() < size) items.resize(size, fill);
    };
    grow(cuts, other.cut_count, t_sheet_engine_cut{});
    grow(free_areas, other.free_area_count, t_sheet_free_area{});
    grow(pieces, other.piece_count, t_sheet_engine_piece{});
    grow(copy_of, other.copy_of.size(), -1);
    std::copy_n(other.cuts.begin(), other.cut_count, cuts.begin());
    std::copy(other.copy_of.begin(), other.copy_of.end(), copy_of.begin());
    std::copy_n(other.free_areas.begin(), other.free_area_count, free_areas.begin());
    std::copy_n(other.pieces.begin(), other.piece_count, pieces.begin());
    used_area = other.used_area;
    free_area = other.free_area;
    rank_1 = other.rank_1;
    rank_2 = other.rank_2;
    rank_3 = other.rank_3;
    cut_count = other.cut_count;
    free_area_count = other.free_area_count;
    piece_count = other.piece_count;
    length = other.length;
    width = other.width;
    extent_x = other.extent_x;
    extent_y = other.extent_y;
}

void t_sheet_layout_state::compact_free_areas()
{
    ::compact_free_areas(free_areas, free_area_count);
}

bool t_sheet_layout_state::order_cuts(int sheet_length, int sheet_width)
{
    std::vector<t_sheet_engine_cut> out;
    out.reserve(cut_count + 1);
    order_cuts_in_guillotine_order(cuts, cut_count, sheet_length, sheet_width, out);
    if (static_cast<int>(out.size()) != cut_count) return false;
    std::copy(out.begin(), out.end(), cuts.begin());
    return true;
}

bool t_sheet_layout_state::piece_clear_of_later_pieces(int i, int x, int y, int clearance) const
{
    for (int j = i + 1; j < piece_count; ++j)
        if (piece_meets(i, x, y, clearance, j)) return false;
    return true;
}

bool t_sheet_layout_state::piece_meets(int i, int x, int y, int clearance, int j) const
{
    const t_sheet_engine_piece& a = pieces[i];
    const t_sheet_engine_piece& b = pieces[j];
    const double ax = x + a.piece_width / 2.0;
    const double ay = y + a.piece_height / 2.0;
    const double bx = b.x1 + b.piece_width / 2.0;
    const double by = b.y1 + b.piece_height / 2.0;
    const double limit_x = (a.piece_width + b.piece_width) / 2.0 + clearance;
    const double limit_y = (a.piece_height + b.piece_height) / 2.0 + clearance;
    return std::fabs(ax - bx) < limit_x - 0.01 && std::fabs(ay - by) < limit_y - 0.01;
}

void t_editor_layout_state::assign(const t_editor_layout_state& other)
{
    cuts = other.cuts;
    cut_count = other.cut_count;
    free_areas = other.free_areas;
    free_area_count = other.free_area_count;
    pieces = other.pieces;
    piece_count = other.piece_count;
    capacity = other.capacity;
    length = other.length;
    width = other.width;
}

void t_editor_layout_state::destroy()
{
    used_area = 0.0;
    utilisation = 0.0;
    rank_1 = rank_2 = rank_3 = 0.0;
    relative_cuts.clear();
    release();
}

void t_editor_layout_state::grow_free_areas()
{
    free_areas.resize(free_areas.size() + 1);
}

void t_editor_layout_state::grow_cuts()
{
    cuts.resize(cuts.size() + 1);
}

void t_editor_layout_state::build_relative_cuts()
{
    if (cut_count <= 0) return;
    relative_cuts.assign(cuts.begin(), cuts.begin() + cut_count);
    std::vector<int> position(cut_count);
    for (int m = 0; m < cut_count; ++m) position[m] = cuts[m].y1 == cuts[m].y2 ? cuts[m].y1 : cuts[m].x1;
    for (int i = 0; i < cut_count; ++i) {
        const bool along_x = cuts[i].y1 == cuts[i].y2;
        for (int m = i + 1; m < cut_count && cuts[m].level >= cuts[i].level; ++m) {
            if (std::abs(cuts[m].level % 2) != std::abs(cuts[i].level % 2) || position[i] >= position[m])
                continue;
            position[m] -= position[i];
            if (along_x) {
                relative_cuts[m].y1 -= relative_cuts[i].y1;
                relative_cuts[m].y2 -= relative_cuts[i].y2;
            } else {
                relative_cuts[m].x1 -= relative_cuts[i].x1;
                relative_cuts[m].x2 -= relative_cuts[i].x2;
            }
        }
    }
}

void t_editor_layout_state::compute_piece_totals()
{
    used_area = 0.0;
    extent_x = extent_y = 0;
    for (int i = 0; i < piece_count; ++i) {
        const t_sheet_engine_piece& p = pieces[i];
        used_area += static_cast<double>(p.x2 - p.x1) * (p.y2 - p.y1);
        extent_x = std::max(extent_x, p.x2);
        extent_y = std::max(extent_y, p.y2);
    }
    const double sheet_area = static_cast<double>(length) * width;
    utilisation = sheet_area > 0.0 ? used_area * 100.0 / sheet_area : 0.0;
    waste_area = sheet_area - used_area;
}
