#pragma once

// Building values for the record tests.

#include "model/mixed_number.h"

#include <cstdint>

// A plain decimal length.
inline t_mixed_number decimal(double value)
{
    t_mixed_number result;
    result.whole = value;
    return result;
}

// A fractional length whole + numerator / denominator, held as typed.
inline t_mixed_number fraction(double whole, std::int64_t numerator, std::int64_t denominator)
{
    t_mixed_number result;
    result.whole = whole;
    result.numerator = numerator;
    result.denominator = denominator;
    return result;
}

#include "model/part_shape.h"

#include <initializer_list>
#include <memory>
#include <utility>

// A polygon outline through the given corners, straight edges.
inline t_shape_outline polygon_outline(std::initializer_list<std::pair<double, double>> corners)
{
    t_shape_outline outline;
    outline.polygon = std::make_unique<t_polygon>(static_cast<int32_t>(corners.size()));
    int32_t i = 0;
    for (const auto& [x, y] : corners) {
        outline.polygon->vertices[i].x = x;
        outline.polygon->vertices[i].y = y;
        ++i;
    }
    outline.update_area();
    outline.polygon->update_bounds();
    return outline;
}

inline t_shape_outline rectangle_outline(double width, double height)
{
    return polygon_outline({{0, 0}, {width, 0}, {width, height}, {0, height}});
}

inline t_shape_outline circle_outline(double radius)
{
    t_shape_outline outline;
    outline.circle = std::make_unique<t_circle>();
    outline.circle->radius = radius;
    outline.circle->update_bounds();
    outline.update_area();
    return outline;
}

inline std::unique_ptr<t_part_shape> shape_of(t_shape_outline main,
                                              std::initializer_list<t_shape_outline> holes = {})
{
    auto shape = std::make_unique<t_part_shape>();
    shape->main_shape = std::move(main);
    shape->holes.assign(holes.begin(), holes.end());
    return shape;
}
