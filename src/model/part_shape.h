#pragma once

// The free shape of a part or stock sheet: a main outline (polygon or circle) and hole outlines in
// order. Copies are deep.

#include "geometry/shape_geometry.h"

#include <vector>

struct t_part_shape {
    t_shape_outline main_shape;
    std::vector<t_shape_outline> holes;

    // Equal main outlines and the same holes pairwise in list order, tolerance 1e-6. An outline that
    // holds neither polygon nor circle equals nothing, itself included.
    bool equals(const t_part_shape& other) const;
    // The main outline is a polygon of four corners without arcs, axis-parallel within 1e-6, and
    // there are no holes: the rectangular engine can cut it.
    bool is_axis_parallel_rectangle() const;
};

// Outline equality of the records: polygons with polygons, circles with circles, within the
// tolerance; an empty outline is unequal to every outline.
bool record_outlines_equal(const t_shape_outline& a, const t_shape_outline& b, double tolerance);
