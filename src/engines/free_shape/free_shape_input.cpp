#include "engines/free_shape/free_shape_input.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

void measure_circle(t_circle& circle)
{
    circle.update_bounds();
    circle.area = pi * circle.radius * circle.radius;
}

// Bounds, absolute area and orientation flag; returns the perimeter.
double measure_polygon(t_polygon& polygon)
{
    polygon.update_bounds();
    double signed_area = polygon.signed_area();
    polygon.area = std::fabs(signed_area);
    if (signed_area < -1e-6) polygon.is_counter_clockwise = 0;
    double perimeter = 0;
    for (int32_t i = 0; i < polygon.vertex_count(); ++i) {
        const t_vertex_arc& arc = polygon.arcs[i];
        if (arc.is_arc == 1) {
            perimeter += std::fabs(arc.radius) * arc.sweep_angle * pi / 180;
        } else {
            t_point a = polygon.vertex_point(i), b = polygon.vertex_point(polygon.next(i));
            perimeter += std::hypot(b.x - a.x, b.y - a.y);
        }
    }
    return perimeter;
}

double measure_holes(t_hole_list& holes)
{
    double area = 0;
    for (t_engine_hole& hole : holes) {
        if (hole.outline.polygon) {
            measure_polygon(*hole.outline.polygon);
            area += hole.outline.polygon->area;
        } else if (hole.outline.circle) {
            measure_circle(*hole.outline.circle);
            area += hole.outline.circle->area;
        }
    }
    return area;
}

bool same_outline(const std::optional<t_polygon>& pa, const std::optional<t_circle>& ca,
                  const std::optional<t_polygon>& pb, const std::optional<t_circle>& cb, double tol)
{
    if (pa.has_value() != pb.has_value() || ca.has_value() != cb.has_value()) return false;
    if (pa && !pa->equals(*pb, tol)) return false;
    if (ca && !ca->equals(*cb, tol)) return false;
    return true;
}

}  // namespace

bool same_holes(const t_hole_list& a, const t_hole_list& b, double tol)
{
    if (a.size() != b.size()) return false;
    for (size_t h = 0; h < a.size(); ++h) {
        const t_shape_outline& x = a[h].outline;
        const t_shape_outline& y = b[h].outline;
        if (a[h].accepts_parts != b[h].accepts_parts) return false;
        if ((x.polygon != nullptr) != (y.polygon != nullptr)) return false;
        if (!x.polygon && (x.circle != nullptr) != (y.circle != nullptr)) return false;
        if (!x.equals(y, tol)) return false;
    }
    return true;
}

void t_free_shape_part::keep_finite_angles()
{
    const auto in_use = std::min(static_cast<std::size_t>(std::max(angle_count, 0)), angles.size());
    const auto first = angles.begin();
    if (std::all_of(first, first + static_cast<std::ptrdiff_t>(in_use), [](double a) { return std::isfinite(a); }))
        return;
    std::vector<double> finite;
    std::copy_if(first, first + static_cast<std::ptrdiff_t>(in_use), std::back_inserter(finite),
                 [](double a) { return std::isfinite(a); });
    if (finite.empty()) finite.push_back(0);
    angles = std::move(finite);
    angle_count = static_cast<int32_t>(angles.size());
}

void t_free_shape_part::clear()
{
    double centre_x = rotation_center_x;
    double centre_y = rotation_center_y;
    int32_t variants_made = variant_count;
    *this = t_free_shape_part{};
    rotation_center_x = centre_x;
    rotation_center_y = centre_y;
    variant_count = variants_made;
}

void t_free_shape_part::measure()
{
    if (circle && kind == kind_circle) {
        measure_circle(*circle);
        gross_area = circle->area;
        perimeter = 2 * pi * circle->radius;
    } else if (polygon) {
        perimeter = measure_polygon(*polygon);
        gross_area = polygon->area;
    }
    net_area = effective_area = std::fabs(gross_area) - measure_holes(holes);
}

bool t_free_shape_part::same_as(const t_free_shape_part& other, double tol, uint8_t rotation_center) const
{
    if (kind != other.kind || holes_count() != other.holes_count()) return false;
    if (kind == kind_circle) {
        if (!same_outline(std::nullopt, circle, std::nullopt, other.circle, tol)) return false;
    } else {
        // The angles the input allows: preparation keeps only the distinct ones in angle_count, so
        // a prepared part still compares equal to its unprepared twin.
        if (std::fabs(rotation_step - other.rotation_step) > tol || allow_mirror != other.allow_mirror ||
            input_angle_count != other.input_angle_count)
            return false;
        for (int32_t k = 0; k < input_angle_count; ++k) {
            double a = k < static_cast<int32_t>(angles.size()) ? angles[k] : 0;
            double b = k < static_cast<int32_t>(other.angles.size()) ? other.angles[k] : 0;
            if (std::fabs(a - b) > tol) return false;
        }
        if (rotation_center == 0 && (std::fabs(rotation_center_x - other.rotation_center_x) > tol ||
                                     std::fabs(rotation_center_y - other.rotation_center_y) > tol))
            return false;
        if (!same_outline(polygon, std::nullopt, other.polygon, std::nullopt, tol)) return false;
    }
    return same_holes(holes, other.holes, tol);
}

double t_free_shape_part::quarter_turn(double tol) const
{
    bool turn_90 = std::fabs(rotation_step - 90) <= tol || std::fabs(rotation_step - 270) <= tol;
    bool turn_270 = false;
    const size_t allowed = std::min(static_cast<size_t>(std::max(input_angle_count, 0)), angles.size());
    for (size_t k = 0; k < allowed; ++k) {
        double a = std::fmod(angles[k], 360);
        if (a < 0) a += 360;
        turn_90 = turn_90 || std::fabs(a - 90) <= tol;
        turn_270 = turn_270 || std::fabs(a - 270) <= tol;
    }
    return turn_90 ? 90 : turn_270 ? 270 : 0;
}

void t_free_shape_sheet::measure()
{
    if (circle && kind == kind_circle) {
        measure_circle(*circle);
        gross_area = circle->area;
    } else if (polygon) {
        measure_polygon(*polygon);
        gross_area = polygon->area;
    }
    net_area = std::fabs(gross_area) - measure_holes(holes);
}

bool t_free_shape_sheet::same_as(const t_free_shape_sheet& other, double tol) const
{
    if (kind != other.kind) return false;
    if (!same_outline(polygon, circle, other.polygon, other.circle, tol)) return false;
    return same_holes(holes, other.holes, tol);
}

double t_free_shape_sheet::input_width() const
{
    if (kind == kind_circle && circle) return 2 * circle->radius;
    return polygon ? polygon->width : 0;
}

double t_free_shape_sheet::input_height() const
{
    if (kind == kind_circle && circle) return 2 * circle->radius;
    return polygon ? polygon->height : 0;
}

double t_free_shape_sheet::placed_width() const
{
    if (kind == kind_circle && circle_placed) return circle_placed->width;
    return polygon_placed ? polygon_placed->polygon.width : 0;
}

double t_free_shape_sheet::placed_height() const
{
    if (kind == kind_circle && circle_placed) return circle_placed->height;
    return polygon_placed ? polygon_placed->polygon.height : 0;
}
