// Reader and writer of the shape element of project, parts and stock files: a circle and/or a
// polygon whose corners may start arcs. The caller has switched the numeric locale to "C".

#include "files/shape_element.h"

#include "model/xml_values.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// The value of the first child of that name, read as a leading decimal (text that does not start
// with a number reads as 0); none when the child is missing or its value is not finite.
std::optional<double> number_child(const pugi::xml_node& node, const char* name)
{
    pugi::xml_node child = node.child(name);
    if (!child) return std::nullopt;
    double value = std::strtod(child.child_value(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// A leading integer, saturated to the int range; fallback when the child is missing.
long long integer_child(const pugi::xml_node& node, const char* name, long long fallback)
{
    pugi::xml_node child = node.child(name);
    if (!child) return fallback;
    long long value = std::strtoll(child.child_value(), nullptr, 10);
    return std::clamp<long long>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

bool read_arc(const pugi::xml_node& vertex, t_vertex_arc& arc)
{
    pugi::xml_node node = vertex.child("arc");
    if (!node || !node.child("direction")) return false;
    arc.direction = integer_child(node, "direction", 0) > 0 ? 1 : 0;
    double* fields[] = {&arc.centre_x, &arc.centre_y, &arc.radius, &arc.start_angle, &arc.end_angle,
                        &arc.sweep_angle};
    const char* names[] = {"center_x", "center_y", "radius", "start_angle", "end_angle", "sweep_angle"};
    for (int k = 0; k < 6; ++k) {
        std::optional<double> value = number_child(node, names[k]);
        if (!value) return false;
        *fields[k] = *value;
    }
    return true;
}

bool read_vertex(const pugi::xml_node& node, t_vertex& vertex, t_vertex_arc& arc)
{
    std::optional<double> x = number_child(node, "x");
    std::optional<double> y = number_child(node, "y");
    if (!x || !y) return false;
    vertex = {*x, *y, 0};
    arc = t_vertex_arc{};
    if (integer_child(node, "is_arc", 0) > 0) {
        arc.is_arc = 1;
        if (!read_arc(node, arc)) return false;
    }
    if (node.child("bulge")) {
        std::optional<double> bulge = number_child(node, "bulge");
        if (!bulge) return false;
        arc.bulge = *bulge;
    }
    return true;
}

}  // namespace

bool read_polygon_xml(const pugi::xml_node& node, t_polygon& polygon)
{
    polygon = t_polygon{};
    // The declared count is only trusted as far as the corner elements present back it, so a
    // negative or absurd number can neither allocate nor leave corners that were never read.
    long long declared = std::max<long long>(integer_child(node, "num_vertices", 0), 0);
    long long present = 0;
    for (pugi::xml_node v = node.child("vertex"); v && present < declared; v = v.next_sibling("vertex")) ++present;
    if (present < declared) return false;

    t_polygon read(static_cast<int32_t>(declared));
    pugi::xml_node v = node.child("vertex");
    for (int32_t i = 0; i < read.vertex_count(); ++i, v = v.next_sibling("vertex")) {
        if (!read_vertex(v, read.vertices[i], read.arcs[i])) return false;
    }
    // Arcs first, so that bounds and area include every arc, those given by a bulge alone too.
    read.complete_arcs();
    read.update_bounds();
    double signed_area = read.signed_area();
    read.area = std::fabs(signed_area);
    if (signed_area < -1e-6) read.is_counter_clockwise = 0;
    polygon = std::move(read);
    return true;
}

bool read_shape_xml(const pugi::xml_node& node, t_shape_outline& outline)
{
    outline.clear();
    if (!node) return true;
    if (pugi::xml_node element = node.child("circle")) {
        // A missing child leaves it and every later field 0, as the circle is read in this order.
        t_circle read;
        std::optional<double> centre_x = number_child(element, "center_x");
        std::optional<double> centre_y = centre_x ? number_child(element, "center_y") : std::nullopt;
        std::optional<double> radius = centre_y ? number_child(element, "radius") : std::nullopt;
        if (centre_x) read.centre_x = *centre_x;
        if (centre_y) read.centre_y = *centre_y;
        if (radius) {
            read.radius = *radius;
            read.update_bounds();
        }
        // A value that is present but not a finite number makes the geometry unreadable.
        for (const char* name : {"center_x", "center_y", "radius"}) {
            if (element.child(name) && !number_child(element, name)) return false;
        }
        outline.circle = std::make_unique<t_circle>(read);
    }
    if (pugi::xml_node element = node.child("polygon")) {
        auto read = std::make_unique<t_polygon>();
        if (!read_polygon_xml(element, *read)) {
            outline.clear();
            return false;
        }
        outline.polygon = std::move(read);
    }
    return true;
}

void write_polygon_xml(pugi::xml_node node, const t_polygon& polygon)
{
    append_int_element(node, "num_vertices", polygon.vertex_count());
    for (int32_t i = 0; i < polygon.vertex_count(); ++i) {
        pugi::xml_node vertex = node.append_child("vertex");
        append_real_element(vertex, "x", polygon.vertices[i].x);
        append_real_element(vertex, "y", polygon.vertices[i].y);
        const t_vertex_arc& arc = polygon.arcs[i];
        if (arc.is_arc == 1) {
            append_int_element(vertex, "is_arc", 1);
            pugi::xml_node element = vertex.append_child("arc");
            append_int_element(element, "direction", arc.direction);
            append_real_element(element, "center_x", arc.centre_x);
            append_real_element(element, "center_y", arc.centre_y);
            append_real_element(element, "radius", arc.radius);
            append_real_element(element, "start_angle", arc.start_angle);
            append_real_element(element, "end_angle", arc.end_angle);
            append_real_element(element, "sweep_angle", arc.sweep_angle);
        } else if (has_bulge(arc.bulge)) {
            append_real_element(vertex, "bulge", arc.bulge);
        }
    }
}

void write_shape_xml(pugi::xml_node node, const t_shape_outline& outline)
{
    if (outline.polygon) {
        write_polygon_xml(node.append_child("polygon"), *outline.polygon);
    } else if (outline.circle) {
        pugi::xml_node circle = node.append_child("circle");
        append_real_element(circle, "center_x", outline.circle->centre_x);
        append_real_element(circle, "center_y", outline.circle->centre_y);
        append_real_element(circle, "radius", outline.circle->radius);
    }
}
