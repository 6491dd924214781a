#pragma once

// The shape element of project, parts and stock files: a circle and/or a polygon whose corners may
// start arcs. The caller has switched the numeric locale to "C" for reading and writing.

#include "geometry/shape_geometry.h"

#include <pugixml.hpp>

// Reads a polygon element; false, with the polygon left empty, when it cannot be read.
bool read_polygon_xml(const pugi::xml_node& node, t_polygon& polygon);

// Reads a shape element (a circle and/or polygon child). False, with the outline left empty, when
// its polygon cannot be read; an element with neither child, or no element, gives true and an empty
// outline.
bool read_shape_xml(const pugi::xml_node& node, t_shape_outline& outline);

// Appends num_vertices and one vertex per corner (x, y, and for an arc edge is_arc and its arc:
// direction, center_x, center_y, radius, start_angle, end_angle, sweep_angle; a bulge not yet
// turned into an arc as bulge), as the reader takes them.
void write_polygon_xml(pugi::xml_node node, const t_polygon& polygon);

// Appends the outline's polygon element, or when it has none its circle element (center_x,
// center_y, radius); nothing for an empty outline.
void write_shape_xml(pugi::xml_node node, const t_shape_outline& outline);
