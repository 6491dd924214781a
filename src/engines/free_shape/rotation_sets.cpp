#include "engines/free_shape/rotation_sets.h"

#include <cmath>

namespace {

enum class t_base { lowest, narrowest, smallest_box };

// The angle index whose measure is smallest; a later angle wins only when smaller by more than tol.
template <typename t_measure>
int32_t best_angle(const t_free_shape_part& part, double tol, t_measure measure)
{
    if (part.kind == kind_circle || part.angle_outlines.empty()) return 0;
    int32_t best = 0;
    double value = measure(part.angle_outlines[0]);
    for (int32_t k = 1; k < part.angle_count && k < static_cast<int32_t>(part.angle_outlines.size()); ++k) {
        double v = measure(part.angle_outlines[k]);
        if (v < value - tol) {
            best = k;
            value = v;
        }
    }
    return best;
}

int32_t variant_of_angle(const t_free_shape_part& part, int32_t angle, int32_t first)
{
    for (int32_t v = first; v < part.variant_count; ++v)
        if (part.variants[v].angle_index == angle) return v;
    return angle;
}

int32_t base_variant(const t_free_shape_part& part, t_base base, double tol)
{
    switch (base) {
    case t_base::lowest: return lowest_variant(part, tol);
    case t_base::narrowest: return narrowest_variant(part, tol);
    default: return smallest_box_variant(part);
    }
}

void mark(const t_free_shape_part& part, std::vector<uint8_t>& choices, int32_t v, bool twin)
{
    if (v < 0 || v >= static_cast<int32_t>(choices.size())) return;
    choices[v] = 1;
    if (!twin || v + 1 >= part.variant_count || v + 1 >= static_cast<int32_t>(choices.size())) return;
    const t_part_variant& next = part.variants[v + 1];
    if (next.angle_index == part.variants[v].angle_index && next.mirrored != 0) choices[v + 1] = 1;
}

}  // namespace

int32_t lowest_variant(const t_free_shape_part& part, double tol)
{
    return variant_of_angle(part, best_angle(part, tol, [](const t_polygon& p) { return p.height; }), 0);
}

int32_t narrowest_variant(const t_free_shape_part& part, double tol)
{
    return variant_of_angle(part, best_angle(part, tol, [](const t_polygon& p) { return p.width; }), 1);
}

int32_t smallest_box_variant(const t_free_shape_part& part)
{
    // Strictly smaller: no tolerance.
    return variant_of_angle(part, best_angle(part, 0.0, [](const t_polygon& p) { return p.width * p.height; }), 0);
}

int32_t next_variant_at_angle(const t_free_shape_part& part, int32_t v, double delta, double tol)
{
    if (v < 0 || v >= part.variant_count) return -1;
    auto angle_of = [&](int32_t w) { return part.distinct_angles[part.variants[w].angle_index]; };
    double target = angle_of(v) + delta;
    for (int32_t w = v + 1; w < part.variant_count; ++w) {
        double a = angle_of(w);
        if (std::fabs(a - target) <= tol) return w;
        if (a > target) return -1;
    }
    return -1;
}

void choose_variants(const t_free_shape_part& part, int32_t mode, double tol, std::vector<uint8_t>& choices,
                     t_engine_random& random)
{
    if (mode < 0 || mode >= rotation_set_mode_count) return;
    const int32_t n = std::min<int32_t>(part.variant_count, static_cast<int32_t>(choices.size()));
    if (mode == 18) {
        for (int32_t v = 0; v < n; ++v) choices[v] = part.variants[v].mirrored != 0 ? 0 : 1;
        return;
    }
    if (mode == 19) {
        for (int32_t v = 0; v < n; ++v) choices[v] = 1;
        return;
    }
    if (mode == 20) {
        for (int32_t v = 0; v < n; ++v) choices[v] = static_cast<uint8_t>(random.next() & 1);
        return;
    }
    std::fill(choices.begin(), choices.end(), 0);
    // Modes come in pairs (without and with twins) over three bases, in three families: the base
    // alone, the base and its half turn, the base and its chain of quarter turns.
    const bool twin = mode % 2 == 1;
    const t_base base = static_cast<t_base>((mode / 2) % 3);
    const int32_t family = mode / 6;
    int32_t v = base_variant(part, base, tol);
    mark(part, choices, v, twin);
    if (family == 1) {
        mark(part, choices, next_variant_at_angle(part, v, 180, tol), twin);
    } else if (family == 2) {
        for (int32_t step = 0; step < 3; ++step) {
            v = next_variant_at_angle(part, v, 90, tol);
            if (v < 0) break;
            mark(part, choices, v, twin);
        }
    }
}
