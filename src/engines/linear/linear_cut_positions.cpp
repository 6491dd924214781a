// Where every piece of a finished bar begins and ends along the bottom and the top edge of the
// profile; angled ends make the two edges differ.
#include "engines/linear/linear_bar_solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double k_straight_low = 89.999999;
constexpr double k_straight_high = 90.000001;

double tan_degrees(double degrees)
{
    return std::tan(degrees * std::numbers::pi / 180.0);
}

double folded(double angle)
{
    return angle > 90.0 ? 180.0 - angle : angle;
}

// How far an end of the given angle leans over a profile of height h; exactly 0 for a straight end,
// where h / tan(90 degrees) would leave a rounding residue in every position after it.
double lean(double h, double angle)
{
    return std::fabs(angle - 90.0) <= 1e-6 ? 0.0 : h / tan_degrees(angle);
}

// How much further one edge is shortened by an end of angle a than by one of angle b.
double lean_difference(double h, double a, double b)
{
    return std::fabs(lean(h, a) - lean(h, b));
}

} // namespace

void t_linear_bar_solver::compute_cut_positions(const std::vector<t_linear_engine_piece>& pieces_in,
                                                t_linear_engine_bar& bar) const
{
    const int n = bar.piece_count();
    bar.start_bottom_x.assign(static_cast<std::size_t>(n), 0.0);
    bar.end_bottom_x.assign(static_cast<std::size_t>(n), 0.0);
    bar.start_top_x.assign(static_cast<std::size_t>(n), 0.0);
    bar.end_top_x.assign(static_cast<std::size_t>(n), 0.0);
    const double h = settings.profile_height;
    const double k = settings.cutter_thickness;
    double xb = 0.0;
    double xt = 0.0;
    double previous_end = 90.0;
    // Every entry the bar holds gets its position: the fills already decided what fits, so this
    // pass only measures and never drops a piece.
    for (int c = 0; c < n; ++c) {
        const auto& piece = pieces_in[bar.entries[c].piece];
        double s = 90.0;
        double e = 90.0;
        turned_angles(piece, bar.entries[c], s, e);
        const double l = piece.length;
        double bottom = l;
        double top = l;
        for (double a : {s, e}) {
            if (a < k_straight_low) top -= lean(h, a);
            if (a > k_straight_high) bottom += lean(h, a);
        }
        double start_bottom = xb;
        double start_top = xt;
        if (c == 0) {
            start_bottom = s > k_straight_high ? -lean(h, s) : 0.0;
            start_top = s < k_straight_low ? lean(h, s) : 0.0;
        } else {
            const double E = previous_end;
            const double m = folded(E);
            const double f = folded(s);
            const double v = std::fabs(E + s - 180.0) > settings.tolerance ? settings.allowance : 0.0;
            const bool opposite = (E > k_straight_high && s < k_straight_low) || (E < k_straight_low && s > k_straight_high);
            if (opposite) {
                const double w = k / std::cos((90.0 - m) * std::numbers::pi / 180.0);
                // The two cut lines are not parallel: they touch on one edge, and the other edge keeps
                // the difference of the two ends' shortenings as its extra gap.
                const double t = lean_difference(h, m, f);
                if (std::fabs(m - f) <= 1e-6) {
                    xb += w;
                    xt += w;
                } else if ((m > f + 1e-6) == (E <= 90.0)) {
                    xb += w + v + t;
                    xt += w + v;
                } else {
                    xb += w + v;
                    xt += w + v + t;
                }
            } else if (E >= k_straight_low && (E > k_straight_high || s >= k_straight_low)) {
                xb += -lean(h, E) - lean(h, s) + k;
                xt += k;
            } else {
                xb += k;
                xt += lean(h, E) + lean(h, s) + k;
            }
            start_bottom = xb;
            start_top = xt;
        }
        bar.start_bottom_x[c] = start_bottom;
        bar.end_bottom_x[c] = start_bottom + bottom;
        bar.start_top_x[c] = start_top;
        bar.end_top_x[c] = start_top + top;
        xb = bar.end_bottom_x[c];
        xt = bar.end_top_x[c];
        previous_end = e;
    }
}
