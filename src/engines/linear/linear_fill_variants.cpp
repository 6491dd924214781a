// The eight fill variants of one bar, one per combination of the rotation permissions, as one
// routine driven by a table: which costing, which orientation for the first piece, which options for
// a later one, and which turn flags each orientation writes.
#include "engines/linear/linear_bar_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

enum class t_orientation { plain, mirrored, reversed, reversed_mirrored };
enum class t_first_rule { plain, first_turned_mirrored, first_turned_reversed_mirrored, first_turned_reversed,
                          folded_at_most, folded_below };
enum class t_options { plain_only, first_end, plain_or_reversed_mirrored, plain_or_reversed, either_end };

struct t_fill_variant {
    bool matched;
    t_first_rule first;
    t_options options;
    // Flags (x, y, z) written for plain, mirrored, reversed, reversed mirrored.
    bool flags[4][3];
    double valid_above;
};

constexpr t_fill_variant k_fixed{false, t_first_rule::plain, t_options::plain_only, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 0.0};
constexpr t_fill_variant k_turn_x{true, t_first_rule::first_turned_mirrored, t_options::first_end,
                                  {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 0.0};
constexpr t_fill_variant k_turn_y{false, t_first_rule::first_turned_reversed_mirrored,
                                  t_options::plain_or_reversed_mirrored, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}}, 0.0};
constexpr t_fill_variant k_turn_z{false, t_first_rule::first_turned_reversed, t_options::plain_or_reversed,
                                  {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}}, 0.0};
constexpr t_fill_variant k_turn_xz{true, t_first_rule::folded_at_most, t_options::either_end,
                                   {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}, 0.0};
constexpr t_fill_variant k_turn_xy{true, t_first_rule::folded_at_most, t_options::either_end,
                                   {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0.0};
constexpr t_fill_variant k_turn_yz{true, t_first_rule::folded_at_most, t_options::either_end,
                                   {{0, 0, 0}, {0, 1, 1}, {0, 0, 1}, {0, 1, 0}}, 0.0};
constexpr t_fill_variant k_turn_xyz{true, t_first_rule::folded_below, t_options::either_end,
                                    {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, -0.5};

const t_fill_variant& variant_for(bool x, bool y, bool z)
{
    if (x && y && z) return k_turn_xyz;
    if (x && y) return k_turn_xy;
    if (x && z) return k_turn_xz;
    if (y && z) return k_turn_yz;
    if (x) return k_turn_x;
    if (y) return k_turn_y;
    if (z) return k_turn_z;
    return k_fixed;
}

double folded(double angle)
{
    return angle > 90.0 ? 180.0 - angle : angle;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

void oriented_angles(const t_linear_engine_piece& piece, t_orientation o, double& start, double& end)
{
    switch (o) {
    case t_orientation::plain: start = piece.angle_1; end = piece.angle_2; break;
    case t_orientation::mirrored: start = 180.0 - piece.angle_1; end = 180.0 - piece.angle_2; break;
    case t_orientation::reversed: start = piece.angle_2; end = piece.angle_1; break;
    case t_orientation::reversed_mirrored: start = 180.0 - piece.angle_2; end = 180.0 - piece.angle_1; break;
    }
}

bool lean_opposite(double a, double b)
{
    return (a < 90.0 && b > 90.0) || (a > 90.0 && b < 90.0);
}

double tangent(double x)
{
    return std::tan(x);
}

double cosine(double x)
{
    return std::cos(x);
}

struct t_option {
    bool exists = false;
    t_orientation orientation = t_orientation::plain;
    double overlap = 0.0;
    double consumption = 0.0;
    bool valid = false;
};

t_orientation first_orientation(const t_fill_variant& variant, const t_linear_engine_piece& piece, bool first_turned)
{
    const double fa1 = folded(piece.angle_1);
    const double fa2 = folded(piece.angle_2);
    switch (variant.first) {
    case t_first_rule::plain: break;
    case t_first_rule::first_turned_mirrored:
        if (first_turned) return t_orientation::mirrored;
        break;
    case t_first_rule::first_turned_reversed_mirrored:
        if (first_turned) return t_orientation::reversed_mirrored;
        break;
    case t_first_rule::first_turned_reversed:
        if (first_turned) return t_orientation::reversed;
        break;
    case t_first_rule::folded_at_most:
        if (fa1 <= fa2) return t_orientation::reversed_mirrored;
        break;
    case t_first_rule::folded_below:
        if (fa1 < fa2) return t_orientation::reversed_mirrored;
        break;
    }
    return t_orientation::plain;
}

// What one way of placing a later piece costs after an end of angle E, with the bar filled to extent.
struct t_costing {
    const t_fill_variant& variant;
    double L, k, h, t, allowance;
    t_trig_memo& tan_memo;
    t_trig_memo& cos_memo;

    t_option costed(const t_linear_engine_piece& piece, t_orientation orientation, double facing, double E,
                    double extent) const
    {
        t_option option;
        option.exists = true;
        option.orientation = orientation;
        const double m = folded(E);
        double v = allowance;
        double o = 0.0;
        double w = k;
        if (variant.matched) {
            if (std::fabs(m - facing) <= t || std::fabs((90.0 - m) - facing) <= t) v = 0.0;
            const double top = std::max(m, facing);
            o = std::fabs(top - 90.0) <= t ? 0.0 : h / tan_memo.get(radians(top), tangent);
            w = k / cos_memo.get(radians(90.0 - m), cosine);
        } else {
            double s = 90.0;
            double e = 90.0;
            oriented_angles(piece, orientation, s, e);
            if (std::fabs(E + s - 180.0) <= t) v = 0.0;
            if (lean_opposite(E, s)) {
                const double top = std::max(m, folded(s));
                o = std::fabs(top - 90.0) <= t ? 0.0 : h / tan_memo.get(radians(top), tangent);
                w = k / cos_memo.get(radians(90.0 - m), cosine);
            }
        }
        option.overlap = o;
        option.consumption = piece.length + w - o + v;
        option.valid = extent + w + piece.length - o + v <= L && option.consumption > variant.valid_above;
        return option;
    }

    // Matched costing turns the piece so that its facing end leans against the previous end.
    t_option facing_first_end(const t_linear_engine_piece& piece, double E, double extent) const
    {
        const bool plain = (E > 90.0 && piece.angle_1 < 90.0) || (E < 90.0 && piece.angle_1 > 90.0);
        return costed(piece, plain ? t_orientation::plain : t_orientation::mirrored, folded(piece.angle_1), E, extent);
    }

    t_option facing_second_end(const t_linear_engine_piece& piece, double E, double extent) const
    {
        const bool reversed = (E > 90.0 && piece.angle_2 < 90.0) || (E < 90.0 && piece.angle_2 > 90.0);
        return costed(piece, reversed ? t_orientation::reversed : t_orientation::reversed_mirrored,
                      folded(piece.angle_2), E, extent);
    }

    // The variant's options for a later piece and the one chosen; nullopt-like null when none fits.
    t_option choose(const t_linear_engine_piece& piece, double E, double extent) const
    {
        t_option first;
        t_option second;
        switch (variant.options) {
        case t_options::plain_only: first = costed(piece, t_orientation::plain, 0.0, E, extent); break;
        case t_options::first_end: first = facing_first_end(piece, E, extent); break;
        case t_options::plain_or_reversed_mirrored:
            first = costed(piece, t_orientation::plain, 0.0, E, extent);
            second = costed(piece, t_orientation::reversed_mirrored, 0.0, E, extent);
            break;
        case t_options::plain_or_reversed:
            first = costed(piece, t_orientation::plain, 0.0, E, extent);
            second = costed(piece, t_orientation::reversed, 0.0, E, extent);
            break;
        case t_options::either_end:
            first = facing_first_end(piece, E, extent);
            if (std::fabs(folded(piece.angle_1) - folded(piece.angle_2)) > t)
                second = facing_second_end(piece, E, extent);
            break;
        }
        const bool first_valid = first.exists && first.valid;
        const bool second_valid = second.exists && second.valid;
        if (first_valid && second_valid) {
            if (first.consumption < second.consumption) return first;
            if (first.consumption - second.consumption > t) return second;
            return folded(piece.angle_1) < folded(piece.angle_2) ? second : first;
        }
        if (first_valid) return first;
        if (second_valid) return second;
        return {};
    }
};

} // namespace

double t_linear_bar_solver::least_bar_need(const t_linear_engine_piece& piece) const
{
    // Every costing shares at most h / tan(top) with the previous piece, top being no flatter than
    // the piece's flatter end, and takes at least the kerf (a kerf through an angled end is wider).
    if (settings.cutter_thickness < 0 || settings.profile_height < 0) return -std::numeric_limits<double>::infinity();
    const double flattest = std::min(folded(piece.angle_1), folded(piece.angle_2));
    if (!(flattest > 0.0 && flattest <= 90.0)) return -std::numeric_limits<double>::infinity();
    const double shared = settings.profile_height / std::tan(radians(flattest));
    return piece.length - shared + settings.cutter_thickness + std::min(settings.allowance, 0.0);
}

int t_linear_bar_solver::fill_layout(int n, const std::vector<t_linear_engine_piece>& pieces_in,
                                     t_linear_bar_layout& layout, std::vector<t_linear_engine_bar_entry>& entries,
                                     const std::vector<double>* least_need) const
{
    // Far enough beyond the bar's end that no rounding of the costing can bring a skipped piece back.
    const double skip_margin = 1e-3;
    const t_fill_variant& variant = variant_for(settings.ox_rotation_allowed, settings.oy_rotation_allowed, settings.oz_rotation_allowed);
    const double L = stock.length;
    const double k = settings.cutter_thickness;
    const t_costing costing{variant, L, k, static_cast<double>(settings.profile_height), settings.tolerance, settings.allowance, tan_memo, cos_memo};
    if (entries.size() < static_cast<std::size_t>(n)) entries.resize(static_cast<std::size_t>(n));

    int count = 0;
    int placed = 0;
    double net = 0.0;
    double extent = 0.0;
    int committed_count = 0;
    int committed_placed = 0;
    double committed_net = 0.0;
    double committed_extent = 0.0;
    double previous_end = 90.0;

    // Places the piece; the state becomes the committed one when its remainder obeys the waste rule.
    // Pieces placed after the last commit are dropped at the end, but later pieces are laid out after
    // them all the same.
    const auto place = [&](int candidate, t_orientation orientation, double consumption, double overlap) {
        const auto& piece = pieces_in[candidate];
        extent += consumption;
        net += piece.length - overlap;
        placed += piece.length;
        const auto& f = variant.flags[static_cast<int>(orientation)];
        entries[count] = t_linear_engine_bar_entry{f[0], f[1], f[2], candidate};
        ++count;
        double start = 90.0;
        oriented_angles(piece, orientation, start, previous_end);
        double cut = k;
        if (settings.angled_end_cut != 0) cut = k / cos_memo.get(radians(90.0 - folded(previous_end)), cosine);
        if (waste_acceptable(std::max(0.0, L - extent - cut))) {
            committed_count = count;
            committed_placed = placed;
            committed_net = net;
            committed_extent = extent;
        }
    };

    for (int i = 0; i < n && i < static_cast<int>(layout.order.size()); ++i) {
        const int c = layout.order[i];
        if (c < 0) break;
        const auto& piece = pieces_in[c];
        if (count == 0) {
            place(c, first_orientation(variant, piece, layout.first_turned), piece.length, 0.0);
            continue;
        }
        if (settings.max_pieces_per_bar > 0 && count >= settings.max_pieces_per_bar) continue;
        if (least_need != nullptr && extent + (*least_need)[c] > L + skip_margin) continue;
        const t_option chosen = costing.choose(piece, previous_end, extent);
        if (chosen.exists) place(c, chosen.orientation, chosen.consumption, chosen.overlap);
    }

    layout.placed_length = committed_placed;
    layout.net_length = committed_net;
    layout.extent = committed_extent;
    return committed_count;
}
