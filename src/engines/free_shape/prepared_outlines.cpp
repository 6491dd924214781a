#include "engines/free_shape/prepared_outlines.h"

#include <algorithm>
#include <cmath>

// ---- the corner transform -----------------------------------------------------------------------

namespace {

enum class t_step { none, rotate_90, rotate_minus_90, rotate_180, mirror_x, mirror_y };

struct t_frame_steps {
    t_step first = t_step::none;
    t_step second = t_step::none;
};

t_frame_steps steps_of(uint8_t corner, uint8_t direction)
{
    bool along = direction != 0;
    switch (corner) {
    case 0: return along ? t_frame_steps{t_step::rotate_90, t_step::mirror_x} : t_frame_steps{};
    case 1: return along ? t_frame_steps{t_step::rotate_minus_90} : t_frame_steps{t_step::mirror_x};
    case 2: return along ? t_frame_steps{t_step::rotate_90, t_step::mirror_y} : t_frame_steps{t_step::rotate_180};
    case 3: return along ? t_frame_steps{t_step::rotate_90} : t_frame_steps{t_step::mirror_y};
    default: return {};
    }
}

double step_angle(t_step step)
{
    switch (step) {
    case t_step::rotate_90: return 90;
    case t_step::rotate_minus_90: return -90;
    case t_step::rotate_180: return 180;
    default: return 0;
    }
}

template <typename t_apply>
void for_each_step(const t_corner_frame& frame, t_apply apply)
{
    t_frame_steps steps = steps_of(frame.starting_corner, frame.starting_direction);
    for (t_step step : {steps.first, steps.second})
        if (step != t_step::none) apply(step);
}

}  // namespace

uint8_t t_corner_frame::negate_angles() const
{
    if (starting_corner > 3) return 0;
    bool odd_corner = starting_corner == 1 || starting_corner == 3;
    return (odd_corner ? starting_direction == 0 : starting_direction != 0) ? 1 : 0;
}

uint8_t t_corner_frame::axes_swapped() const
{
    return starting_corner <= 3 && starting_direction != 0 ? 1 : 0;
}

void t_corner_frame::apply(t_polygon& polygon) const
{
    for_each_step(*this, [&](t_step step) {
        if (step == t_step::mirror_x)
            polygon.mirror_x();
        else if (step == t_step::mirror_y)
            polygon.mirror_y();
        else
            polygon.rotate({0, 0}, step_angle(step));
    });
}

t_point t_corner_frame::apply(t_point point) const
{
    for_each_step(*this, [&](t_step step) {
        if (step == t_step::mirror_x)
            point.x = -point.x;
        else if (step == t_step::mirror_y)
            point.y = -point.y;
        else
            point = rotate_point(point, {0, 0}, step_angle(step));
    });
    return point;
}

void t_corner_frame::apply(t_circle& circle) const
{
    t_point centre = apply(t_point{circle.centre_x, circle.centre_y});
    circle.centre_x = centre.x;
    circle.centre_y = centre.y;
}

void t_corner_frame::apply(t_shape_outline& outline) const
{
    if (outline.polygon)
        apply(*outline.polygon);
    else if (outline.circle)
        apply(*outline.circle);
}

// ---- outline helpers ----------------------------------------------------------------------------

namespace {

void translate_circle(t_circle& circle, double dx, double dy)
{
    circle.centre_x += dx;
    circle.centre_y += dy;
    circle.min_x += dx;
    circle.max_x += dx;
    circle.min_y += dy;
    circle.max_y += dy;
}

void translate_holes(t_hole_list& holes, double dx, double dy)
{
    for (t_engine_hole& hole : holes) translate_outline(hole.outline, dx, dy);
}

// Counter-clockwise unless the orientation flag says it already is.
void orient_hole(t_engine_hole& hole, double precision)
{
    if (hole.outline.polygon && hole.outline.polygon->is_counter_clockwise == 0)
        hole.outline.polygon->make_counter_clockwise(precision);
}

// The input holes with their arcs made consistent, moved into the working frame.
t_hole_list working_holes(t_hole_list& holes, const t_corner_frame& frame)
{
    t_hole_list work;
    work.reserve(holes.size());
    for (t_engine_hole& hole : holes) {
        if (hole.outline.polygon) hole.outline.polygon->update_arc_geometry();
        update_outline_bounds(hole.outline);
        t_engine_hole copy = hole;
        frame.apply(copy.outline);
        update_outline_bounds(copy.outline);
        work.push_back(std::move(copy));
    }
    return work;
}

t_point rotation_centre(const t_polygon& polygon, uint8_t rotation_center, t_point given)
{
    t_point box_centre{(polygon.min_x + polygon.max_x) / 2, (polygon.min_y + polygon.max_y) / 2};
    if (rotation_center == 1) return box_centre;
    if (rotation_center != 2) return given;
    double area = polygon.signed_area();
    // A shape without area has no centroid; its box centre serves as well.
    if (std::fabs(area) <= 1e-12) return box_centre;
    double cx = 0, cy = 0;
    for (int32_t i = 0; i < polygon.vertex_count(); ++i) {
        t_point a = polygon.vertex_point(i), b = polygon.vertex_point(polygon.next(i));
        double cross = a.x * b.y - b.x * a.y;
        cx += cross * (a.x + b.x);
        cy += cross * (a.y + b.y);
    }
    return {cx / (6 * area), cy / (6 * area)};
}

void widen_bounds(t_grown_outline& grown, const t_polygon& from, double by)
{
    grown.min_x = from.min_x - by;
    grown.min_y = from.min_y - by;
    grown.max_x = from.max_x + by;
    grown.max_y = from.max_y + by;
}

}  // namespace

void translate_outline(t_shape_outline& outline, double dx, double dy)
{
    if (outline.polygon)
        outline.polygon->translate(dx, dy);
    else if (outline.circle)
        translate_circle(*outline.circle, dx, dy);
}

void rotate_outline(t_shape_outline& outline, t_point centre, double angle)
{
    if (outline.polygon) {
        outline.polygon->rotate(centre, angle);
    } else if (outline.circle) {
        t_point c = rotate_point({outline.circle->centre_x, outline.circle->centre_y}, centre, angle);
        outline.circle->centre_x = c.x;
        outline.circle->centre_y = c.y;
    }
}

void update_outline_bounds(t_shape_outline& outline)
{
    if (outline.polygon)
        outline.polygon->update_bounds();
    else if (outline.circle)
        outline.circle->update_bounds();
}

double growth_distance(double cutter_diameter, uint8_t cutter_type, double band_height, double precision)
{
    if (cutter_type == 0 || !(band_height > 0)) return cutter_diameter;
    double q = std::trunc(cutter_diameter / band_height);
    if (std::fabs(q * band_height - cutter_diameter) <= precision) return q * band_height;
    return (q + 1) * band_height;
}

// ---- parts --------------------------------------------------------------------------------------

void prepare_polygon(t_free_shape_part& part, const t_preparation_settings& s)
{
    const double p = s.precision;
    const bool negate = s.frame.negate_angles() != 0;
    t_polygon& input = *part.polygon;
    input.update_bounds();
    part.polygon_work = input;
    s.frame.apply(*part.polygon_work);
    part.polygon_work->update_bounds();
    t_point centre = rotation_centre(input, s.rotation_center, {part.rotation_center_x, part.rotation_center_y});
    part.rotation_center_x = centre.x;
    part.rotation_center_y = centre.y;
    part.holes_work = working_holes(part.holes, s.frame);

    part.angle_outlines.clear();
    part.angle_holes.clear();
    part.distinct_angles.clear();
    std::vector<t_point> shifts;  // what moved each slot's outline to (0, 0)
    int32_t angles = std::min<int32_t>(part.angle_count, static_cast<int32_t>(part.angles.size()));
    for (int32_t k = 0; k < angles; ++k) {
        double a = part.angles[k];
        double turn = negate ? -a : a;
        t_polygon outline = *part.polygon_work;
        if (!(outline.is_counter_clockwise == 1 && !negate)) outline.make_counter_clockwise(p);
        outline.rotate(centre, turn);
        outline.update_bounds();
        t_point shift{-outline.min_x, -outline.min_y};
        outline.translate(shift.x, shift.y);
        t_hole_list holes = part.holes_work;
        for (t_engine_hole& hole : holes) {
            orient_hole(hole, p);
            rotate_outline(hole.outline, centre, turn);
            update_outline_bounds(hole.outline);
            translate_outline(hole.outline, shift.x, shift.y);
        }
        bool duplicate = false;
        for (size_t j = 0; j < part.angle_outlines.size() && !duplicate; ++j)
            duplicate = outline.equals(part.angle_outlines[j], p) && same_holes(holes, part.angle_holes[j], p);
        if (duplicate) continue;
        part.angle_outlines.push_back(std::move(outline));
        part.angle_holes.push_back(std::move(holes));
        part.distinct_angles.push_back(a);
        shifts.push_back(shift);
    }
    part.angle_count = static_cast<int32_t>(part.angle_outlines.size());

    // The outline is grown once, for the first angle, and turned for the others: by the angle
    // between the two, about the rotation centre, so that each grown outline keeps its place
    // relative to its own rotated outline and holes.
    part.grown_outlines.clear();
    part.grown_angle_holes.clear();
    t_polygon first_grown;
    for (int32_t j = 0; j < part.angle_count; ++j) {
        t_grown_outline grown;
        if (j == 0) {
            first_grown = part.angle_outlines[0];
            first_grown.offset(s.growth_distance, p, s.arc_tolerance);
            grown.polygon = first_grown;
        } else {
            double first_turn = negate ? -part.distinct_angles[0] : part.distinct_angles[0];
            double turn = negate ? -part.distinct_angles[j] : part.distinct_angles[j];
            grown.polygon = first_grown;
            grown.polygon.translate(-shifts[0].x, -shifts[0].y);
            grown.polygon.rotate(centre, turn - first_turn);
            grown.polygon.translate(shifts[j].x, shifts[j].y);
        }
        grown.polygon.update_bounds();
        double dx = -grown.polygon.min_x, dy = -grown.polygon.min_y;
        grown.polygon.translate(dx, dy);
        widen_bounds(grown, part.angle_outlines[j], s.cutter_diameter);
        // The holes move exactly as far as the grown outline did.
        t_hole_list holes = part.angle_holes[j];
        translate_holes(holes, dx, dy);
        part.grown_outlines.push_back(std::move(grown));
        part.grown_angle_holes.push_back(std::move(holes));
    }
}

void prepare_circle(t_free_shape_part& part, const t_preparation_settings& s)
{
    const double p = s.precision;
    t_circle& input = *part.circle;
    input.update_bounds();
    if (s.rotation_center != 0) {
        part.rotation_center_x = input.centre_x;
        part.rotation_center_y = input.centre_y;
    }
    t_circle work = input;
    s.frame.apply(work);
    work.update_bounds();
    part.circle_work = work;
    t_circle placed = work;
    translate_circle(placed, -work.min_x, -work.min_y);
    part.circle_placed = placed;
    part.holes_work = working_holes(part.holes, s.frame);

    part.angle_holes.clear();
    part.distinct_angles.clear();
    int32_t angles = std::min<int32_t>(part.angle_count, static_cast<int32_t>(part.angles.size()));
    for (int32_t k = 0; k < angles; ++k) {
        double a = part.angles[k];
        t_hole_list holes = part.holes_work;
        for (t_engine_hole& hole : holes) {
            orient_hole(hole, p);
            translate_outline(hole.outline, -work.min_x, -work.min_y);
            rotate_outline(hole.outline, {placed.centre_x, placed.centre_y}, s.frame.negate_angles() != 0 ? -a : a);
            update_outline_bounds(hole.outline);
        }
        bool duplicate = false;
        if (k > 0) {
            // A circle looks the same at every angle; only its holes can tell two angles apart.
            duplicate = part.holes.empty();
            for (size_t j = 0; j < part.angle_holes.size() && !duplicate; ++j)
                duplicate = same_holes(holes, part.angle_holes[j], p);
        }
        if (duplicate) continue;
        part.angle_holes.push_back(std::move(holes));
        part.distinct_angles.push_back(a);
    }
    part.angle_count = static_cast<int32_t>(part.distinct_angles.size());

    t_grown_circle grown;
    grown.circle = placed;
    grown.circle.radius = std::max(0.0, placed.radius + s.growth_distance);
    grown.circle.update_bounds();
    double dx = -grown.circle.min_x, dy = -grown.circle.min_y;
    translate_circle(grown.circle, dx, dy);
    grown.min_x = placed.min_x - s.cutter_diameter;
    grown.max_x = placed.max_x + s.cutter_diameter;
    grown.min_y = placed.min_y - s.cutter_diameter;
    grown.max_y = placed.max_y + s.cutter_diameter;
    part.grown_circle = grown;
    part.grown_angle_holes = part.angle_holes;
    for (t_hole_list& holes : part.grown_angle_holes) translate_holes(holes, dx, dy);
}

void copy_prepared(t_free_shape_part& part, const t_free_shape_part& other)
{
    part.polygon = other.polygon;
    part.polygon_work = other.polygon_work;
    part.rotation_center_x = other.rotation_center_x;
    part.rotation_center_y = other.rotation_center_y;
    part.angle_count = other.angle_count;
    part.distinct_angles = other.distinct_angles;
    part.angle_outlines = other.angle_outlines;
    part.grown_outlines = other.grown_outlines;
    for (size_t h = 0; h < part.holes.size() && h < other.holes.size(); ++h) part.holes[h].outline = other.holes[h].outline;
    part.holes_work = part.holes;
    for (size_t h = 0; h < part.holes_work.size() && h < other.holes_work.size(); ++h)
        part.holes_work[h].outline = other.holes_work[h].outline;
    part.angle_holes = other.angle_holes;
    part.grown_angle_holes = other.grown_angle_holes;
}

// ---- sheets -------------------------------------------------------------------------------------

void prepare_polygon(t_free_shape_sheet& sheet, const t_preparation_settings& s)
{
    t_polygon& input = *sheet.polygon;
    input.update_bounds();
    t_polygon work = input;
    s.frame.apply(work);
    work.update_bounds();
    sheet.polygon_work = work;
    t_grown_outline placed;
    placed.polygon = work;
    if (placed.polygon.is_counter_clockwise == 0) placed.polygon.make_counter_clockwise(s.precision);
    double dx = -work.min_x, dy = -work.min_y;
    placed.polygon.translate(dx, dy);
    sheet.polygon_placed = std::move(placed);
    sheet.holes_work = working_holes(sheet.holes, s.frame);
    sheet.holes_placed = sheet.holes_work;
    for (t_engine_hole& hole : sheet.holes_placed) orient_hole(hole, s.precision);
    translate_holes(sheet.holes_placed, dx, dy);
}

void prepare_circle(t_free_shape_sheet& sheet, const t_preparation_settings& s)
{
    t_circle& input = *sheet.circle;
    input.update_bounds();
    t_circle work = input;
    s.frame.apply(work);
    work.update_bounds();
    sheet.circle_work = work;
    t_circle placed = work;
    placed.radius = std::max(0.0, work.radius - sheet.inset);
    placed.update_bounds();
    double dx = -placed.min_x, dy = -placed.min_y;
    translate_circle(placed, dx, dy);
    sheet.circle_placed = placed;
    sheet.holes_work = working_holes(sheet.holes, s.frame);
    sheet.holes_placed = sheet.holes_work;
    translate_holes(sheet.holes_placed, dx, dy);
}
