#include "engines/sheet/strip_layout_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engines/sheet/layout_generations.h"
#include "engines/sheet/part_orderings.h"

void t_strip_layout_candidate::allocate_arrays(t_block_layout_arrays& arrays, int capacity)
{
    const int c = std::max(capacity, 0);
    // A decoding writes every record before it reads it back: what a set held before may stay.
    arrays.pieces.resize(c);
    arrays.cuts.resize(4 * c + 4);
    arrays.free_areas.resize(4 * c + 4);
}

void t_strip_layout_candidate::mutate(const std::vector<t_solver_part>& parts, double rate, int child_index,
                                      t_random_state& shared_random)
{
    const int m = mutation_steps(rate);
    if (m == 0) return;
    const int n = part_count;
    // A copy the byte stores below cannot alias, so that it stays in registers between draws.
    t_random_state random = shared_random;
    const t_draws_below any_part(static_cast<uint32_t>(n));
    for (int step = 0; step < m; ++step) {
        if (child_index >= 5) {
            const uint32_t i1 = any_part.next(random);
            const uint32_t i2 = any_part.next(random);
            std::swap(order[i1], order[i2]);
        }
        // Only a plain permission turns a part here; any other non-zero byte keeps it as it lies.
        const uint32_t i = any_part.next(random);
        if (parts[i].may_rotate == 1) rotation[i] ^= 1;
    }
    shared_random = random;
}

uint64_t t_strip_layout_candidate::mutation_draws(double rate, int child_index) const
{
    return static_cast<uint64_t>(mutation_steps(rate)) * (child_index >= 5 ? 3 : 1);
}

namespace {

struct t_strip_score {
    double waste;
    int waste_type;
    int extent;  // along the first direction's strips
    double largest;
    double second;
    double third;
    int free_area_count;
};

t_strip_score score_of(const t_strip_layout_candidate& c)
{
    return {static_cast<double>(c.length) * c.width - c.used_area,
            c.waste_type,
            c.first_direction != 0 ? c.extent_x : c.extent_y,
            c.largest_free_area,
            c.second_free_area,
            c.third_free_area,
            c.free_area_count};
}

int compare_scores(const t_strip_score& a, const t_strip_score& b)
{
    if (b.waste - 0.001 > a.waste) return -1;
    if (a.waste > b.waste + 0.001) return 1;
    if (a.waste_type == 1 && a.extent != b.extent) return a.extent < b.extent ? -1 : 1;
    auto larger = [](double p, double q) { return p > q + 0.001 ? -1 : (q > p + 0.001 ? 1 : 0); };
    if (const int r = larger(a.largest, b.largest); r != 0) return r;
    if (const int r = larger(a.second, b.second); r != 0) return r;
    if (const int r = larger(a.third, b.third); r != 0) return r;
    if (a.free_area_count != b.free_area_count) return a.free_area_count < b.free_area_count ? -1 : 1;
    return 0;
}

}  // namespace

void t_strip_layout_search::seed_population(int n, const std::vector<t_solver_part>& parts, int population_size,
                                            int pass_type, t_random_state& random, const t_sheet_engine_sheet& sheet,
                                            t_worker_pool* pool)
{
    const bool sheet_upright = sheet.length < sheet.width;
    auto fixed = [&](int i) { return i < 5 || population_size == 1; };
    // Seeds 2i and 2i + 1 from its own draws.
    auto seed = [&](int i, t_random_state& random) {
        t_strip_layout_candidate& a = population_[2 * i];
        a.also_rotated = 0;
        if (fixed(i)) {
            for (int k = 0; k < n; ++k) {
                a.order[k] = k;
                const bool part_upright = parts[k].length < parts[k].width;
                a.rotation[k] = parts[k].may_rotate != 0 && sheet_upright != part_upright ? 1 : 0;
            }
            apply_fixed_order(population_size == 1 ? pass_type : i, parts, a.order, a.rotation, n);
        } else {
            for (int k = 0; k < n; ++k) a.rotation[k] = parts[k].may_rotate != 0 ? random.bit() : 0;
            shuffle_groups(parts, a.order, n, random);
        }
        t_strip_layout_candidate& b = population_[2 * i + 1];
        b.order = a.order;
        b.rotation = a.rotation;
        b.also_rotated = 1;
    };
    const uint64_t shuffled_draws = pool != nullptr && population_size > 5
                                        ? static_cast<uint64_t>(summarise_parts(parts).turnable) + shuffle_draws(parts, n)
                                        : 0;
    seed_pairs(population_size, random, pool, seed, [&](int i) { return fixed(i) ? 0 : shuffled_draws; });
}

void t_strip_layout_search::run(t_sheet_layout_state& layout_out, const std::vector<t_solver_part>& parts,
                                const t_sheet_engine_sheet& sheet, int pass_type, int capacity,
                                t_divisor_pair_table& divisors, const t_engine_callback& progress,
                                t_random_state& random)
{
    search(layout_out, parts, sheet, pass_type, capacity, divisors, progress, random, score_of, compare_scores);
}
