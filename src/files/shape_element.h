#pragma once

// The shape element of project, parts and stock files: a circle and/or a polygon whose corners may
// start arcs. The caller has switched the numeric locale to "C".

#include "geometry/shape_geometry.h"

#include <pugixml.hpp>

// Reads a polygon element; false, with the polygon left empty, when it cannot be read.
bool read_polygon_xml(const pugi::xml_node& node, t_polygon& polygon);

// Reads a shape element (a circle and/or polygon child). False, with the outline left empty, when
// its polygon cannot be read; an element with neither child, or no element, gives true and an empty
// outline.
bool read_shape_xml(const pugi::xml_node& node, t_shape_outline& outline);
