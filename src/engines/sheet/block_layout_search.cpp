#include "engines/sheet/block_layout_search.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "engines/sheet/layout_generations.h"
#include "engines/sheet/part_orderings.h"

t_parts_summary summarise_parts(const std::vector<t_solver_part>& parts)
{
    t_parts_summary summary{0, INT_MAX};
    for (const t_solver_part& part : parts) {
        summary.turnable += part.may_rotate != 0 ? 1 : 0;
        summary.thinnest = std::min({summary.thinnest, part.length, part.width});
    }
    return summary;
}

void t_block_layout_arrays::allocate(int capacity)
{
    const int c = std::max(capacity, 0);
    // A decoding writes every record before it reads it back: what a set held before may stay.
    pieces.resize(c);
    cuts.resize(t_sheet_layout_state::cut_capacity(c));
    free_areas.resize(t_sheet_layout_state::free_area_capacity(c));
}

void t_block_layout_arrays::release()
{
    pieces.clear();
    cuts.clear();
    free_areas.clear();
    positions = t_position_sizes{};
}

void t_block_layout_arrays::swap(t_block_layout_arrays& other)
{
    pieces.swap(other.pieces);
    cuts.swap(other.cuts);
    free_areas.swap(other.free_areas);
}

void t_block_layout_candidate::allocate_genome(int n)
{
    part_count = n;
    order.assign(n, 0);
    rotation.assign(n, 0);
    direction.assign(n, 0);
    placed.assign(n, 255);
}

void t_block_layout_candidate::allocate(int n)
{
    allocate_genome(n);
    arrays.allocate(capacity);
}

void t_block_layout_candidate::release()
{
    *this = t_block_layout_candidate{};
}

void t_block_layout_candidate::copy_genome(const t_block_layout_candidate& other)
{
    order = other.order;
    rotation = other.rotation;
    direction = other.direction;
    placed = other.placed;
    length = other.length;
    width = other.width;
    part_count = other.part_count;
    also_rotated = other.also_rotated;
    scoring_rule = other.scoring_rule;
    capacity = other.capacity;
    waste_type = other.waste_type;
    extent_x = other.extent_x;
    extent_y = other.extent_y;
    used_area = other.used_area;
    utilisation = other.utilisation;
    total_free_area = other.total_free_area;
    largest_free_area = other.largest_free_area;
    second_free_area = other.second_free_area;
    third_free_area = other.third_free_area;
    piece_count = other.piece_count;
    cut_count = other.cut_count;
    free_area_count = other.free_area_count;
}

void t_block_layout_candidate::mutate(const std::vector<uint8_t>& turnable, double rate, int child_index,
                                      t_random_state& shared_random)
{
    const int m = mutation_steps(rate);
    if (m == 0) return;
    const int n = part_count;
    // A copy the byte stores below cannot alias, so that it stays in registers between draws.
    t_random_state random = shared_random;
    // Plain pointers for the same reason: the vectors' own would be read again after every store.
    int* const sequence = order.data();
    uint8_t* const turned = rotation.data();
    uint8_t* const split = direction.data();
    const uint8_t* const may_turn = turnable.data();
    const t_draws_below any_part(static_cast<uint32_t>(n));
    for (int step = 0; step < m; ++step) {
        if (child_index >= 10) {
            const uint32_t i1 = any_part.next(random);
            const uint32_t i2 = any_part.next(random);
            std::swap(sequence[i1], sequence[i2]);
        }
        const uint32_t i = any_part.next(random);
        turned[i] ^= may_turn[i];
        const uint32_t j = any_part.next(random);
        split[j] ^= 1;
    }
    shared_random = random;
}

int t_block_layout_candidate::mutation_steps(double rate) const
{
    if (part_count <= 0) return 0;
    return std::max(static_cast<int>(part_count * rate) + 1, 0);
}

uint64_t t_block_layout_candidate::mutation_draws(double rate, int child_index) const
{
    return static_cast<uint64_t>(mutation_steps(rate)) * (child_index >= 10 ? 4 : 2);
}

void t_block_layout_candidate::rank_free_areas(const std::vector<t_sheet_free_area>& free_areas)
{
    total_free_area = 0.0;
    double largest = 0.0;
    double second = 0.0;
    double third = 0.0;
    for (int i = 0; i < free_area_count; ++i) {
        const t_sheet_free_area& f = free_areas[i];
        // An area left with no room in one direction holds nothing; counting its negative product
        // would hide real free area and end the search early.
        if (f.area_width <= 0 || f.area_height <= 0) continue;
        const double a = f.area();
        total_free_area += a;
        if (std::fabs(a - largest) <= 0.01) {
            third = second;
            second = largest;
        } else if (a > largest) {
            third = second;
            second = largest;
            largest = a;
        } else if (std::fabs(a - second) <= 0.01) {
            third = second;
        } else if (a > second) {
            third = second;
            second = a;
        } else if (a > third && std::fabs(a - third) > 0.01) {
            third = a;
        }
    }
    largest_free_area = largest;
    second_free_area = second;
    third_free_area = third;
}

void t_block_layout_candidate::copy_to_layout(t_sheet_layout_state& layout_out) const
{
    const int marks = std::min(static_cast<int>(layout_out.copy_of.size()), part_count);
    for (int k = 0; k < marks; ++k) layout_out.copy_of[k] = placed[k] == 255 ? -1 : 0;
    layout_out.pieces.assign(arrays.pieces.begin(), arrays.pieces.begin() + piece_count);
    layout_out.cuts.assign(arrays.cuts.begin(), arrays.cuts.begin() + cut_count);
    layout_out.free_areas.assign(arrays.free_areas.begin(), arrays.free_areas.begin() + free_area_count);
    layout_out.used_area = used_area;
    layout_out.rank_1 = largest_free_area;
    layout_out.rank_2 = second_free_area;
    layout_out.rank_3 = third_free_area;
    layout_out.free_area = total_free_area;
    layout_out.piece_count = piece_count;
    layout_out.cut_count = cut_count;
    layout_out.free_area_count = free_area_count;
    layout_out.length = length;
    layout_out.width = width;
    layout_out.extent_x = extent_x;
    layout_out.extent_y = extent_y;
}

namespace {

// What the comparison reads, copied so that a sort can hold its pivot by value.
struct t_candidate_score {
    double waste;
    int waste_type;
    int length;
    int width;
    int extent_x;
    int extent_y;
    double largest;
    double second;
    double third;
    int free_area_count;
};

t_candidate_score score_of(const t_block_layout_candidate& c)
{
    return {static_cast<double>(c.length) * c.width - c.used_area,
            c.waste_type,
            c.length,
            c.width,
            c.extent_x,
            c.extent_y,
            c.largest_free_area,
            c.second_free_area,
            c.third_free_area,
            c.free_area_count};
}

int compare_scores(const t_candidate_score& a, const t_candidate_score& b)
{
    if (b.waste - 0.01 > a.waste) return -1;
    if (a.waste > b.waste + 0.01) return 1;
    if (a.waste_type == 1) {
        auto extent = [&](const t_candidate_score& c) {
            if (a.length > a.width) return c.extent_x;
            if (a.width > a.length) return c.extent_y;
            return std::min(c.extent_x, c.extent_y);
        };
        const int ea = extent(a);
        const int eb = extent(b);
        if (ea < eb) return -1;
        if (ea > eb) return 1;
    }
    auto larger = [](double p, double q) { return p > q + 0.01 ? -1 : (q > p + 0.01 ? 1 : 0); };
    if (const int r = larger(a.largest, b.largest); r != 0) return r;
    if (const int r = larger(a.second, b.second); r != 0) return r;
    if (const int r = larger(a.third, b.third); r != 0) return r;
    if (a.free_area_count < b.free_area_count) return -1;
    if (a.free_area_count > b.free_area_count) return 1;
    return 0;
}

}  // namespace

int compare_block_layout_candidates(const t_block_layout_candidate& a, const t_block_layout_candidate& b)
{
    return compare_scores(score_of(a), score_of(b));
}

t_block_layout_search::t_block_layout_search()
{
    parameters = t_sheet_engine_parameters{};
    parameters.optimization_level = 100;
}

void t_block_layout_search::seed_population(int n, const std::vector<t_solver_part>& parts, int population_size,
                                            int pass_type, t_random_state& random,
                                            const t_sheet_engine_sheet& sheet, t_worker_pool* pool)
{
    const bool sheet_upright = sheet.length < sheet.width;
    // Seeds 2i and 2i + 1 from its own draws.
    auto seed = [&](int i, t_random_state& random) {
        t_block_layout_candidate& a = population_[2 * i];
        a.also_rotated = 0;
        a.scoring_rule = random.bit();
        const int e = 2 * i;
        if (e < 10 || population_size == 1) {
            for (int k = 0; k < n; ++k) {
                a.order[k] = k;
                const bool part_upright = parts[k].length < parts[k].width;
                a.rotation[k] = parts[k].may_rotate != 0 && sheet_upright != part_upright ? 1 : 0;
                a.direction[k] = random.bit();
            }
            const int rule = population_size == 1 ? pass_type : e / 2;
            apply_fixed_order(rule, parts, a.order, a.rotation, n);
        } else {
            for (int k = 0; k < n; ++k) {
                a.rotation[k] = parts[k].may_rotate != 0 ? random.bit() : 0;
                a.direction[k] = random.bit();
            }
            shuffle_groups(parts, a.order, n, random);
        }
        t_block_layout_candidate& b = population_[2 * i + 1];
        b.order = a.order;
        b.rotation = a.rotation;
        b.direction = a.direction;
        b.also_rotated = 1;
        b.scoring_rule = random.bit();
    };
    const uint64_t fixed_draws = 1 + static_cast<uint64_t>(n) + 1;
    const uint64_t shuffled_draws = pool != nullptr && population_size > 5
                                        ? 1 + static_cast<uint64_t>(summarise_parts(parts).turnable) + n +
                                              shuffle_draws(parts, n) + 1
                                        : 0;
    seed_pairs(population_size, random, pool, seed,
               [&](int i) { return 2 * i < 10 ? fixed_draws : shuffled_draws; });
}

void t_block_layout_search::run(t_sheet_layout_state& layout_out, const std::vector<t_solver_part>& parts,
                                const t_sheet_engine_sheet& sheet, int pass_type, int capacity,
                                t_divisor_pair_table& divisors, const t_engine_callback& progress,
                                t_random_state& random)
{
    turnable_.resize(parts.size());
    for (std::size_t k = 0; k < parts.size(); ++k) turnable_[k] = parts[k].may_rotate != 0 ? 1 : 0;
    search(layout_out, parts, sheet, pass_type, capacity, divisors, progress, random, score_of, compare_scores);
}
