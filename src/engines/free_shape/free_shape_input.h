#pragma once

// The parts and sheets the free-shape engine is fed with, and the work fields that preparation
// fills in them: the outlines in the engine's working frame, one rotated and one grown outline per
// distinct angle, and the placeable variants.

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/engine_hole.h"
#include "geometry/shape_geometry.h"

using t_hole_list = std::vector<t_engine_hole>;

// A polygon with the bounds of the outline it was grown from, widened by the cutter diameter.
struct t_grown_outline {
    t_polygon polygon;
    double min_x = 0;
    double min_y = 0;
    double max_x = 0;
    double max_y = 0;
};

// A circle with the bounds of the placed circle, widened by the cutter diameter.
struct t_grown_circle {
    t_circle circle;
    double min_x = 0;
    double max_x = 0;
    double min_y = 0;
    double max_y = 0;
};

// One placeable form of a part: a distinct angle, maybe mirrored, with its band decomposition.
struct t_part_variant {
    int32_t band_index = -1;
    int32_t angle_index = -1;
    uint8_t mirrored = 0;
};

inline constexpr uint8_t kind_polygon = 0;
inline constexpr uint8_t kind_circle = 1;
inline constexpr uint8_t kind_none = 255;

// Whether two hole lists are equal in order: the same accepts_parts byte, both polygons or both
// circles, equal outlines.
bool same_holes(const t_hole_list& a, const t_hole_list& b, double tol);

struct t_free_shape_part {
    uint8_t kind = kind_none;
    std::optional<t_polygon> polygon;  // input
    std::optional<t_circle> circle;    // input
    t_hole_list holes;                 // input
    t_hole_list holes_work;            // after the corner transform
    std::vector<t_hole_list> angle_holes;
    std::vector<t_hole_list> grown_angle_holes;
    std::optional<t_polygon> polygon_work;
    std::vector<t_polygon> angle_outlines;
    std::vector<t_grown_outline> grown_outlines;
    std::optional<t_circle> circle_work;
    std::optional<t_circle> circle_placed;
    std::optional<t_grown_circle> grown_circle;
    std::vector<t_part_variant> variants;  // capacity (allow_mirror + 1) x angle_count
    uint8_t allow_mirror = 0;
    int32_t part_id = -1;
    // Entries of `angles` in use before preparation, distinct angles after it.
    int32_t angle_count = 0;
    // Entries of `angles` the input allows; kept through preparation.
    int32_t input_angle_count = 0;
    int32_t variant_count = 0;
    int32_t index = -1;
    std::vector<double> distinct_angles;
    std::vector<double> angles;
    double net_area = 0;
    double effective_area = 0;
    double gross_area = 0;
    double rotation_step = 0;
    double perimeter = 0;
    double rotation_center_x = 0;
    double rotation_center_y = 0;

    int32_t holes_count() const { return static_cast<int32_t>(holes.size()); }
    bool is_placeable_polygon() const { return kind == kind_polygon && polygon.has_value(); }
    // A circle of radius 0 or below covers nothing and is never placed.
    bool is_placeable_circle() const { return kind == kind_circle && circle.has_value() && circle->radius > 0; }
    // Drops the angles in use that are no finite number; a part that had angles and is left with
    // none keeps angle 0.
    void keep_finite_angles();

    // Releases every outline, hole and work field; the rotation centre and variant_count stay.
    void clear();
    // Bounds, areas and perimeter of the input outline and holes.
    void measure();
    // Identical input: kind, holes, and for polygons step, mirroring, angles, outline (and the
    // rotation centre when rotation_center is 0); for circles the circle.
    bool same_as(const t_free_shape_part& other, double tol, uint8_t rotation_center) const;
    // The quarter turn the input allows, 90 or 270 degrees (90 when both), or 0 when neither: a step
    // of 90 or 270, or an allowed angle of 90 or 270.
    double quarter_turn(double tol) const;
};

struct t_free_shape_sheet {
    uint8_t kind = kind_none;
    std::optional<t_polygon> polygon;  // input
    std::optional<t_polygon> polygon_work;
    std::optional<t_grown_outline> polygon_placed;
    std::optional<t_circle> circle;  // input
    std::optional<t_circle> circle_work;
    std::optional<t_circle> circle_placed;
    int32_t stock_id = -1;
    t_hole_list holes;
    t_hole_list holes_work;
    t_hole_list holes_placed;
    int32_t band_index = -1;
    int32_t group_key = 0;
    int32_t index = -1;
    double inset = 0;  // a circle sheet's radius is reduced by it
    double net_area = 0;
    double gross_area = 0;

    int32_t holes_count() const { return static_cast<int32_t>(holes.size()); }
    void clear() { *this = t_free_shape_sheet{}; }
    void measure();
    bool same_as(const t_free_shape_sheet& other, double tol) const;
    // Width and height of the input outline (0 when there is none).
    double input_width() const;
    double input_height() const;
    // Width and height of the outline placed at (0, 0) by preparation.
    double placed_width() const;
    double placed_height() const;
};
