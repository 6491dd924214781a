#include "engines/linear/linear_bar_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void t_linear_bar_layout::reset()
{
    order.clear();
    placed_length = 0;
    first_turned = false;
    net_length = 0.0;
    extent = 0.0;
}

void t_linear_bar_layout::copy_to(t_linear_bar_layout& target, int n) const
{
    target.net_length = net_length;
    target.extent = extent;
    target.placed_length = placed_length;
    const std::size_t count = std::min(order.size(), static_cast<std::size_t>(std::max(n, 0)));
    if (target.order.size() < count) target.order.resize(count);
    std::copy_n(order.begin(), count, target.order.begin());
    target.first_turned = first_turned;
}

t_linear_bar_layout::t_finished t_linear_bar_layout::finish_bar(int angled_end_cut, int bar_length,
                                                                double bar_end_angle, int kerf,
                                                                const t_linear_engine_piece* last_piece,
                                                                const t_linear_engine_bar_entry* last_entry) const
{
    t_finished done;
    double cut = kerf;
    // Without a last piece there is no angle to follow: the separating cut is a straight one.
    if (angled_end_cut != 0 && last_piece != nullptr && last_entry != nullptr) {
        double start = 90.0;
        double end = 90.0;
        turned_angles(*last_piece, *last_entry, start, end);
        done.remainder_start_angle = 180.0 - end;
        const double folded = std::min(end, 180.0 - end);
        cut = kerf / std::cos((90.0 - folded) * std::numbers::pi / 180.0);
    }
    done.remainder = std::max(0.0, bar_length - extent - cut);
    done.remainder_end_angle = bar_end_angle;
    done.tail_length = bar_length - net_length;
    return done;
}
