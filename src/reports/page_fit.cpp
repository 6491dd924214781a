#include "reports/page_fit.h"

#include <algorithm>
#include <cmath>

namespace {

// The scale of a drawing of w × h into the room, 0 when either has no size.
double scale_into(double w, double h, int room_w, int room_h)
{
    if (!(w > 0.0) || !(h > 0.0) || room_w <= 0 || room_h <= 0) return 0.0;
    const double scale = std::min(room_w / w, room_h / h);
    return std::isfinite(scale) ? scale : 0.0;
}

}  // namespace

t_sheet_page_fit fit_sheet_on_page(const t_model_bounds& b, int page_width, int page_height, int margin,
                                   t_print_direction direction)
{
    const int room_w = page_width - 2 * margin;
    const int room_h = page_height - 2 * margin;
    const double straight = scale_into(b.extent_x, b.extent_y, room_w, room_h);
    const double turned = scale_into(b.extent_y, b.extent_x, room_w, room_h);
    t_sheet_page_fit fit;
    fit.rotated = direction == t_print_direction::rotated ||
                  (direction == t_print_direction::automatic && turned > straight);
    fit.scale = fit.rotated ? turned : straight;
    if (fit.scale == 0.0) return {};
    // Along the device's x axis lies the model's x, or its y when turned.
    const double across_min = fit.rotated ? b.min_y : b.min_x;
    const double across = fit.rotated ? b.extent_y : b.extent_x;
    const double down_min = fit.rotated ? b.min_x : b.min_y;
    const double down = fit.rotated ? b.extent_x : b.extent_y;
    fit.origin_x = margin + static_cast<int>((room_w - across * fit.scale) / 2.0 - across_min * fit.scale);
    fit.origin_y = margin + static_cast<int>((room_h - down * fit.scale) / 2.0 - down_min * fit.scale);
    return fit;
}
