#include "engines/sheet/part_orderings.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engines/sheet/hoare_sort.h"

namespace {

struct t_order_key {
    int fit_count;
    double value;
};

// value_of gives the secondary key (larger first); tolerance is how far apart two values must be
// to differ. The keys are laid out beside the order and move with it, so that the sort reads them
// in sequence rather than through the order.
template <class Value_of>
void sort_order(const std::vector<t_solver_part>& parts, std::vector<int>& order, int lo, int hi,
                double tolerance, const Value_of& value_of)
{
    if (lo >= hi) return;
    std::vector<t_order_key> keys(static_cast<std::size_t>(hi - lo + 1));
    for (int i = lo; i <= hi; ++i) {
        const t_solver_part& p = parts[order[i]];
        keys[i - lo] = {p.sheet_fit_count, value_of(p)};
    }
    hoare_sort(
        lo, hi, [&](int i) { return keys[i - lo]; },
        [tolerance](const t_order_key& a, const t_order_key& b) {
            if (a.fit_count != b.fit_count) return a.fit_count < b.fit_count;
            return a.value > b.value + tolerance;
        },
        [&](int i, int j) {
            std::swap(order[i], order[j]);
            std::swap(keys[i - lo], keys[j - lo]);
        });
}

struct t_group {
    int start = 0;
    int count = 0;
    double area = 0.0;
};

std::vector<t_group> build_groups(const std::vector<t_solver_part>& parts, int n)
{
    std::vector<t_group> groups;
    for (int k = 0; k < n; ++k) {
        const double area = static_cast<double>(parts[k].length) * parts[k].width;
        if (k > 0 && parts[k].length == parts[k - 1].length && parts[k].width == parts[k - 1].width) {
            groups.back().count += 1;
            groups.back().area += area;
        } else {
            groups.push_back({k, 1, area});
        }
    }
    return groups;
}

// Each group's indexes in turn, from the start of the order.
void write_groups(const std::vector<t_group>& groups, std::vector<int>& order)
{
    int at = 0;
    for (const t_group& group : groups)
        for (int k = 0; k < group.count; ++k) order[at++] = group.start + k;
}

// The runs of identical parts in the order ranks_higher(a, b) (a before b) gives them, equal runs
// keeping their places: what exchanging neighbouring runs until none ranks above the one before it
// leaves, in g log g steps.
template <class Ranks_higher>
void sort_groups(const std::vector<t_solver_part>& parts, std::vector<int>& order, int n,
                 const Ranks_higher& ranks_higher)
{
    std::vector<t_group> groups = build_groups(parts, n);
    std::stable_sort(groups.begin(), groups.end(), ranks_higher);
    write_groups(groups, order);
}

// g(g - 1) / 2 draws of a slot s below g - 1, each exchanging the groups in slots s and s + 1.
void exchange_neighbours(std::vector<int>& sequence, t_random_state& shared_random)
{
    // A copy the stores below cannot alias, so that it stays in registers between draws.
    t_random_state random = shared_random;
    const int g = static_cast<int>(sequence.size());
    const long long exchanges = static_cast<long long>(g) * (g - 1) / 2;
    const t_draws_below slot(static_cast<uint32_t>(g - 1));
    for (long long e = 0; e < exchanges; ++e) {
        const int s = static_cast<int>(slot.next(random));
        std::swap(sequence[s], sequence[s + 1]);
    }
    shared_random = random;
}

// The exchanges move each group as a walk of steps of one slot, each exchange a step with chance
// 2 / (g - 1), reflected at the ends: after g(g - 1) / 2 of them an offset of variance g. Here each
// group draws such an offset at once (the sum of four uniform numbers, near normal), is reflected at
// the ends as the walk is, and the groups take their slots in the order of slot plus offset. The
// spread of the groups, the chance that two groups k slots apart change places and the pull of the
// ends come out as the exchanges give them, from 4g draws in place of g(g - 1) / 2.
void spread_groups(std::vector<int>& sequence, t_random_state& shared_random)
{
    const int g = static_cast<int>(sequence.size());
    const double scale = std::sqrt(3.0 * g);
    std::vector<double> key(g);
    // The slot nearest to each key; keys lie in [-0.5, g - 0.5], so adding a half and truncating rounds.
    std::vector<int> slot_of(g);
    t_random_state random = shared_random;
    for (int k = 0; k < g; ++k) {
        double sum = 0.0;
        for (int i = 0; i < 4; ++i) sum += random.next() * 0x1p-32;
        double x = k + scale * (sum - 2.0);
        while (x < -0.5 || x > g - 0.5) x = x < -0.5 ? -1.0 - x : 2.0 * g - 1.0 - x;
        key[k] = x;
        slot_of[k] = std::min(static_cast<int>(x + 0.5), g - 1);
    }
    shared_random = random;
    // The groups in the order of their keys, equal keys keeping their sequence: counted into their
    // nearest slots first, which orders them across slots, then one insertion pass puts the few
    // that share a slot in order.
    std::vector<int> slot_end(g + 1, 0);
    for (const int group : sequence) ++slot_end[slot_of[group] + 1];
    std::partial_sum(slot_end.begin(), slot_end.end(), slot_end.begin());
    std::vector<std::pair<double, int>> sorted(g);
    for (const int group : sequence) sorted[slot_end[slot_of[group]]++] = {key[group], group};
    for (int i = 1; i < g; ++i) {
        const std::pair<double, int> item = sorted[i];
        int j = i;
        for (; j > 0 && sorted[j - 1].first > item.first; --j) sorted[j] = sorted[j - 1];
        sorted[j] = item;
    }
    for (int i = 0; i < g; ++i) sequence[i] = sorted[i].second;
}

}  // namespace

void sort_parts_by_area(const std::vector<t_solver_part>& parts, std::vector<int>& order,
                        const std::vector<uint8_t>&, int lo, int hi)
{
    sort_order(parts, order, lo, hi, 0.001,
               [](const t_solver_part& p) { return static_cast<double>(p.length) * p.width; });
}

void sort_parts_by_long_side(const std::vector<t_solver_part>& parts, std::vector<int>& order,
                             const std::vector<uint8_t>&, int lo, int hi)
{
    // Integer sides compare exactly: any tolerance below 1 does.
    sort_order(parts, order, lo, hi, 0.0,
               [](const t_solver_part& p) { return static_cast<double>(std::max(p.length, p.width)); });
}

void sort_parts_by_short_side(const std::vector<t_solver_part>& parts, std::vector<int>& order,
                              const std::vector<uint8_t>&, int lo, int hi)
{
    sort_order(parts, order, lo, hi, 0.0,
               [](const t_solver_part& p) { return static_cast<double>(std::min(p.length, p.width)); });
}

void order_groups_by_area(const std::vector<t_solver_part>& parts, std::vector<int>& order,
                          const std::vector<uint8_t>&, int n)
{
    sort_groups(parts, order, n, [](const t_group& a, const t_group& b) { return a.area > b.area; });
}

void order_groups_by_count(const std::vector<t_solver_part>& parts, std::vector<int>& order,
                           const std::vector<uint8_t>&, int n)
{
    sort_groups(parts, order, n, [](const t_group& a, const t_group& b) {
        if (a.count != b.count) return a.count > b.count;
        return a.area > b.area;
    });
}

void shuffle_groups(const std::vector<t_solver_part>& parts, std::vector<int>& order, int n,
                    t_random_state& random)
{
    std::iota(order.begin(), order.begin() + n, 0);
    const std::vector<t_group> groups = build_groups(parts, n);
    const int g = static_cast<int>(groups.size());
    if (g < 2) return;
    // Exchanging neighbouring groups only changes their sequence: shuffle the sequence and write the
    // order once at the end.
    std::vector<int> sequence(g);
    std::iota(sequence.begin(), sequence.end(), 0);
    if (g <= k_exchanged_group_limit)
        exchange_neighbours(sequence, random);
    else
        spread_groups(sequence, random);
    std::vector<t_group> shuffled(g);
    for (int i = 0; i < g; ++i) shuffled[i] = groups[sequence[i]];
    write_groups(shuffled, order);
}

uint64_t shuffle_draws(const std::vector<t_solver_part>& parts, int n)
{
    const uint64_t g = build_groups(parts, n).size();
    if (g < 2) return 0;
    return g <= k_exchanged_group_limit ? g * (g - 1) / 2 : 4 * g;
}

bool apply_fixed_order(int rule, const std::vector<t_solver_part>& parts, std::vector<int>& order,
                       const std::vector<uint8_t>& rotation, int n)
{
    switch (rule) {
    case 0: sort_parts_by_area(parts, order, rotation, 0, n - 1); return true;
    case 1: order_groups_by_count(parts, order, rotation, n); return true;
    case 2: order_groups_by_area(parts, order, rotation, n); return true;
    case 3: sort_parts_by_long_side(parts, order, rotation, 0, n - 1); return true;
    case 4: sort_parts_by_short_side(parts, order, rotation, 0, n - 1); return true;
    default: return false;
    }
}
