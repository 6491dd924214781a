#include "model/part_shape.h"

#include "model/record_helpers.h"

bool record_outlines_equal(const t_shape_outline& a, const t_shape_outline& b, double tolerance)
{
    if (a.is_empty() || b.is_empty()) return false;
    return a.equals(b, tolerance);
}

bool t_part_shape::equals(const t_part_shape& other) const
{
    if (!record_outlines_equal(main_shape, other.main_shape, k_record_tolerance)) return false;
    if (holes.size() != other.holes.size()) return false;
    for (std::size_t i = 0; i < holes.size(); ++i)
        if (!record_outlines_equal(holes[i], other.holes[i], k_record_tolerance)) return false;
    return true;
}

bool t_part_shape::is_axis_parallel_rectangle() const
{
    const t_polygon* polygon = main_shape.polygon.get();
    if (polygon == nullptr || polygon->vertex_count() != 4 || !holes.empty()) return false;
    return polygon->is_rectangle(k_record_tolerance);
}
