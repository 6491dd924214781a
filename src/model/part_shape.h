#pragma once

// The free shape of a part or stock sheet: a main outline (polygon or circle) and hole outlines in
// order. Copies are deep.

#include "geometry/shape_geometry.h"

#include <vector>

// Whether an outline can be cut at all: a finite circle of radius above 0, or a polygon of at least
// three distinct corners whose edges, arcs included, enclose area. A radius of 0 or below, corners
// on one spot or on one line, an arc whose end corner is off the circle through its start, and an
// empty outline enclose none.
bool outline_encloses_area(const t_shape_outline& outline);

struct t_part_shape {
    t_shape_outline main_shape;
    std::vector<t_shape_outline> holes;

    // Equal main outlines and the same holes pairwise in list order, tolerance 1e-6. An outline that
    // holds neither polygon nor circle equals nothing, itself included.
    bool equals(const t_part_shape& other) const;
    // The main outline is a polygon of four corners without arcs, axis-parallel within 1e-6, that
    // encloses area, and there are no holes: the rectangular engine can cut it.
    bool is_axis_parallel_rectangle() const;
    // The main outline encloses area (see outline_encloses_area): the part or sheet can be cut.
    bool has_usable_outline() const { return outline_encloses_area(main_shape); }
};

// Outline equality of the records: polygons with polygons, circles with circles, within the
// tolerance; an empty outline is unequal to every outline.
bool record_outlines_equal(const t_shape_outline& a, const t_shape_outline& b, double tolerance);
