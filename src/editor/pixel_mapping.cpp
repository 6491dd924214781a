#include "editor/pixel_mapping.h"

#include "model/sheet_result.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Far beyond any canvas, and far enough inside the int range to add an origin to.
constexpr double k_pixel_bound = 1e9;

int truncated_pixel(double value)
{
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(value, -k_pixel_bound, k_pixel_bound));
}

bool positive_finite(double value)
{
    return value > 0.0 && std::isfinite(value);
}

bool strictly_between(int value, int a, int b)
{
    return std::min(a, b) < value && value < std::max(a, b);
}

bool within(int value, int a, int b, int margin)
{
    return std::min(a, b) - margin <= value && value <= std::max(a, b) + margin;
}

bool point_in_box(int px, int py, const t_mixed_number& top_x, const t_mixed_number& top_y,
                  const t_mixed_number& bottom_x, const t_mixed_number& bottom_y, const t_pixel_mapping& mapping)
{
    if (!mapping.valid()) return false;
    return strictly_between(px, mapping.x(top_x.to_double()), mapping.x(bottom_x.to_double())) &&
           strictly_between(py, mapping.y(top_y.to_double()), mapping.y(bottom_y.to_double()));
}

// How far across a cut the pointer may be and still hit it.
constexpr int k_cut_reach = 5;

} // namespace

bool t_pixel_mapping::valid() const
{
    return positive_finite(scale);
}

int t_pixel_mapping::x(double model_x) const
{
    return truncated_pixel(model_x * scale) + origin_x;
}

int t_pixel_mapping::y(double model_y) const
{
    const int scaled = truncated_pixel(model_y * scale);
    return flip ? height - scaled - origin_y : scaled + origin_y;
}

t_pixel_rect piece_pixel_rect(const t_placed_piece& piece, const t_pixel_mapping& mapping)
{
    t_pixel_rect rect;
    if (!mapping.valid()) return rect;
    rect.width = truncated_pixel(piece.length.to_double() * mapping.scale);
    rect.height = truncated_pixel(piece.width.to_double() * mapping.scale);
    rect.x = mapping.x(piece.top_x.to_double());
    rect.y = mapping.y(piece.top_y.to_double()) - (mapping.flip ? rect.height : 0);
    return rect;
}

bool point_in_piece(int px, int py, const t_placed_piece& piece, const t_pixel_mapping& mapping)
{
    return point_in_box(px, py, piece.top_x, piece.top_y, piece.bottom_x, piece.bottom_y, mapping);
}

bool point_in_waste(int px, int py, const t_waste_area& waste, const t_pixel_mapping& mapping)
{
    return point_in_box(px, py, waste.top_x, waste.top_y, waste.bottom_x, waste.bottom_y, mapping);
}

bool point_near_cut(int px, int py, const t_cut_line& cut, const t_pixel_mapping& mapping)
{
    if (!mapping.valid()) return false;
    const double thickness = cut.thickness.to_double();
    const int x1 = mapping.x(cut.top_x.to_double());
    const int y1 = mapping.y(cut.top_y.to_double());
    if (cut.is_horizontal(1e-6)) {
        const int x2 = mapping.x(cut.bottom_x.to_double());
        const int y2 = mapping.y(cut.bottom_y.to_double() + thickness);
        return x1 < px && px < x2 && within(py, y1, y2, k_cut_reach);
    }
    const int x2 = mapping.x(cut.bottom_x.to_double() + thickness);
    const int y2 = mapping.y(cut.bottom_y.to_double());
    return within(px, x1, x2, k_cut_reach) && strictly_between(py, y1, y2);
}

bool pixel_to_engine_units(int px, int py, const t_pixel_mapping& mapping, double factor, int& ex, int& ey)
{
    if (!mapping.valid() || !positive_finite(factor)) return false;
    const double dx = static_cast<double>(px) - mapping.origin_x;
    const double dy = mapping.flip ? static_cast<double>(mapping.height) - mapping.origin_y - py
                                   : static_cast<double>(py) - mapping.origin_y;
    const double x = std::trunc(dx / mapping.scale * factor);
    const double y = std::trunc(dy / mapping.scale * factor);
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    if (!(x >= low && x <= high && y >= low && y <= high)) return false;
    ex = static_cast<int>(x);
    ey = static_cast<int>(y);
    return true;
}
