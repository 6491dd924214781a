#include "model/any_sheet_result.h"

#include "model/part_shape.h"
#include "model/record_helpers.h"

#include <functional>
#include <optional>
#include <string>

namespace {

// 1 polygon (which counts when both are there), 2 circle, 0 empty.
int outline_kind(const t_shape_outline& outline)
{
    if (outline.polygon) return 1;
    return outline.circle ? 2 : 0;
}

bool same_holes(const std::vector<t_engine_hole>& a, const std::vector<t_engine_hole>& b, double tolerance)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (outline_kind(a[i].outline) != outline_kind(b[i].outline)) return false;
        if (a[i].accepts_parts != b[i].accepts_parts) return false;
        if (!record_outlines_equal(a[i].outline, b[i].outline, tolerance)) return false;
    }
    return true;
}

// The area an outline keeps once brought up to date; 0 for an empty one.
double outline_area(t_shape_outline& outline)
{
    outline.update_area();
    if (outline.polygon) return outline.polygon->area;
    return outline.circle ? outline.circle->area : 0.0;
}

std::optional<t_box> outline_box(const t_shape_outline& outline)
{
    if (outline.polygon) {
        const t_polygon& p = *outline.polygon;
        return t_box{p.min_x, p.min_y, p.max_x, p.max_y};
    }
    if (outline.circle) {
        const t_circle& c = *outline.circle;
        return t_box{c.min_x, c.min_y, c.max_x, c.max_y};
    }
    return std::nullopt;
}

// The hole's box is at least as wide and as high as the piece's and holds it, with the margin.
bool hole_holds(const t_box& hole, const t_box& piece, double margin)
{
    if (piece.max_x - piece.min_x > hole.max_x - hole.min_x) return false;
    if (piece.max_y - piece.min_y > hole.max_y - hole.min_y) return false;
    return piece.min_x >= hole.min_x - margin && piece.max_x <= hole.max_x + margin
           && piece.min_y >= hole.min_y - margin && piece.max_y <= hole.max_y + margin;
}

} // namespace

bool t_any_placed_piece::same_placement(const t_any_placed_piece& other, double tolerance) const
{
    return record_outlines_equal(outline, other.outline, tolerance) && holes.size() == other.holes.size()
           && customer == other.customer && label == other.label && color == other.color
           && within(rotation_angle, other.rotation_angle, tolerance)
           && within(rotation_step, other.rotation_step, tolerance) && placement_flag == other.placement_flag
           && same_holes(holes, other.holes, tolerance);
}

void t_any_placed_piece::update_areas()
{
    area = outline_area(outline);
    net_area = area;
    for (t_engine_hole& hole : holes) net_area -= outline_area(hole.outline);
}

void t_any_sheet_result::clear()
{
    pieces.clear();
    outline.clear();
    used_area = 0.0;
    holes.clear();
}

bool t_any_sheet_result::same_layout(const t_any_sheet_result& other, double tolerance) const
{
    if (!record_outlines_equal(outline, other.outline, tolerance)) return false;
    if (holes.size() != other.holes.size() || pieces.size() != other.pieces.size()) return false;
    if (label != other.label || material != other.material) return false;
    if (!within(sheet_value, other.sheet_value, tolerance) || !within(price, other.price, tolerance))
        return false;
    if (engine_sheet_index != other.engine_sheet_index) return false;
    // Sheets of two stock rows stay apart, so that applying the solution takes each from its own row.
    if (stock_index != other.stock_index) return false;
    if (!same_holes(holes, other.holes, tolerance)) return false;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!pieces[i].same_placement(other.pieces[i], tolerance)) return false;
    return true;
}

t_layout_key t_any_sheet_result::layout_key(double tolerance) const
{
    std::uint64_t exact = 0;
    for (const std::uint64_t value :
         {std::hash<std::wstring>{}(label), std::hash<std::wstring>{}(material),
          static_cast<std::uint64_t>(stock_index), static_cast<std::uint64_t>(engine_sheet_index),
          static_cast<std::uint64_t>(holes.size()), static_cast<std::uint64_t>(pieces.size())})
        exact = hash_step(exact, value);
    t_layout_position position;
    position.add(sheet_value);
    position.add(price);
    for (const t_any_placed_piece& piece : pieces) {
        for (const std::uint64_t value :
             {std::hash<std::wstring>{}(piece.label), std::hash<std::wstring>{}(piece.customer),
              static_cast<std::uint64_t>(piece.color), static_cast<std::uint64_t>(piece.placement_flag),
              static_cast<std::uint64_t>(piece.holes.size())})
            exact = hash_step(exact, value);
        position.add(piece.rotation_angle);
        position.add(piece.rotation_step);
    }
    return position.key(exact, tolerance);
}

void t_any_sheet_result::count_enclosing_holes(double tolerance)
{
    const double margin = 2 * tolerance;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        t_any_placed_piece& piece = pieces[i];
        piece.enclosing_holes = 0;
        const std::optional<t_box> box = outline_box(piece.outline);
        if (!box) continue;
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            if (j == i) continue;
            for (const t_engine_hole& hole : pieces[j].holes) {
                const std::optional<t_box> hole_box = outline_box(hole.outline);
                if (!hole_box || !hole_holds(*hole_box, *box, margin)) continue;
                ++piece.enclosing_holes;
                break;
            }
        }
    }
}
