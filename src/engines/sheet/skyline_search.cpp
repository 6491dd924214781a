#include "engines/sheet/skyline_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engines/sheet/block_layout_search.h"
#include "engines/sheet/hoare_sort.h"
#include "engines/sheet/part_orderings.h"
#include "engines/sheet/skyline_strategy.h"

namespace {

// What the comparison reads, by value, so that a sort can hold its pivot.
struct t_skyline_score {
    double waste;
    int extent_y;
    int x_segments;
};

t_skyline_score score_of(const t_skyline_candidate& c)
{
    return {c.waste(), c.extent_y, c.x_segment_count};
}

int compare_scores(const t_skyline_score& a, const t_skyline_score& b)
{
    if (std::fabs(a.waste - b.waste) > 0.01) return a.waste < b.waste ? -1 : 1;
    if (a.extent_y != b.extent_y) return a.extent_y < b.extent_y ? -1 : 1;
    if (a.x_segments != b.x_segments) return a.x_segments < b.x_segments ? -1 : 1;
    return 0;
}

// The turned pass's result against the normal one: less waste, then the more useful strip beyond
// the y extent, then its larger area, then fewer x segments. True when the turned one wins.
bool turned_wins(const t_skyline_candidate& normal, const t_skyline_candidate& turned, int minimal_useful)
{
    const double w = normal.waste();
    const double w_turned = turned.waste();
    if (w - 0.01 > w_turned) return true;
    if (w_turned > w + 0.01) return false;
    const int r = normal.width - normal.extent_y;
    const int r_turned = turned.width - turned.extent_y;
    if (r_turned < minimal_useful && minimal_useful <= r) return false;
    if (r < minimal_useful && minimal_useful <= r_turned) return true;
    const double a = static_cast<double>(r) * normal.length;
    const double a_turned = static_cast<double>(r_turned) * turned.length;
    if (a_turned > a + 0.01) return true;
    if (a - 0.01 > a_turned) return false;
    return turned.x_segment_count < normal.x_segment_count;
}

// The re-packed rival against the skyline search's best: less free area, then the more useful strip
// beyond the x extent, then the larger free rectangles, then fewer of them. True when the rival wins.
bool rival_wins(const t_skyline_candidate& rival, const t_skyline_candidate& best, int minimal_useful)
{
    if (best.free_area_total - 0.001 > rival.free_area_total) return true;
    if (rival.free_area_total > best.free_area_total + 0.001) return false;
    const int q = rival.length - rival.extent_x;
    const int p = best.length - best.extent_x;
    if (q >= minimal_useful && minimal_useful > p) return true;
    if (q < minimal_useful && minimal_useful <= p) return false;
    if (rival.largest_free_area > best.largest_free_area + 0.001) return true;
    if (std::fabs(rival.largest_free_area - best.largest_free_area) > 0.01) return false;
    if (std::fabs(rival.second_free_area - best.second_free_area) > 0.01)
        return rival.second_free_area > best.second_free_area;
    if (std::fabs(rival.third_free_area - best.third_free_area) > 0.01)
        return rival.third_free_area > best.third_free_area;
    return rival.free_area_count < best.free_area_count;
}

// Orders the block layout's pieces so that the re-packing meets them roughly row by row from the
// left: pieces that share some height go by x, pieces that share some width go by y.
template <class Stopped>
bool order_block_pieces(std::vector<t_sheet_engine_piece>& pieces, int count, const Stopped& stopped)
{
    for (int i = 0; i < count; ++i) {
        // Every pair is compared: on a layout of many pieces this takes long enough to poll for.
        if (i % 256 == 255 && stopped()) return false;
        for (int j = i + 1; j < count; ++j) {
            t_sheet_engine_piece& a = pieces[i];
            t_sheet_engine_piece& b = pieces[j];
            if (std::abs((a.y1 + a.y2) - (b.y1 + b.y2)) < a.piece_height + b.piece_height) {
                if (a.x1 >= b.x1) std::swap(a, b);
            } else if (std::abs((a.x1 + a.x2) - (b.x1 + b.x2)) < a.piece_width + b.piece_width) {
                if (a.y1 >= b.y1) std::swap(a, b);
            }
        }
    }
    return true;
}

void shift_layout(t_sheet_layout_state& layout, int dx, int dy)
{
    for (int i = 0; i < layout.free_area_count; ++i) move_by(layout.free_areas[i], dx, dy);
    for (int i = 0; i < layout.piece_count; ++i) move_by(layout.pieces[i], dx, dy);
    for (int i = 0; i < layout.cut_count; ++i) move_by(layout.cuts[i], dx, dy);
}

}  // namespace

int compare_skyline_candidates(const t_skyline_candidate& a, const t_skyline_candidate& b)
{
    return compare_scores(score_of(a), score_of(b));
}

void mutate_skyline_candidate(t_skyline_candidate& child, const std::vector<t_solver_part>& parts, double rate,
                              int parent, t_random_state& random)
{
    const int n = child.part_count;
    if (n <= 0) return;
    const int m = static_cast<int>(n * rate) + 1;
    const uint32_t un = static_cast<uint32_t>(n);
    for (int step = 0; step < m; ++step) {
        if (parent >= 5) {
            const uint32_t i = random.below(un);
            const uint32_t j = random.below(un);
            std::swap(child.order[i], child.order[j]);
        }
        const uint32_t r = random.below(un);
        if (parts[r].may_rotate != 0) child.rotation[r] = static_cast<uint8_t>(1 - child.rotation[r]);
    }
}

void copy_skyline_candidate_to_layout(const t_skyline_candidate& c, t_sheet_layout_state& layout)
{
    const int marks = std::min(static_cast<int>(layout.copy_of.size()), c.part_count);
    for (int k = 0; k < marks; ++k) layout.copy_of[k] = c.placed[k] == 255 ? -1 : 0;
    if (static_cast<int>(layout.pieces.size()) < c.piece_count) layout.pieces.resize(c.piece_count);
    std::copy_n(c.pieces.begin(), c.piece_count, layout.pieces.begin());
    layout.free_areas.assign(c.free_areas.begin(), c.free_areas.begin() + c.free_area_count);
    layout.used_area = c.used_area;
    layout.free_area = c.free_area_total;
    layout.rank_1 = c.largest_free_area;
    layout.rank_2 = c.second_free_area;
    layout.rank_3 = c.third_free_area;
    layout.cut_count = 0;
    layout.piece_count = c.piece_count;
    layout.free_area_count = c.free_area_count;
    layout.extent_x = c.extent_x;
    layout.extent_y = c.extent_y;
}

bool t_skyline_search::poll(const t_engine_callback& progress)
{
    progress.call();
    return stopped();
}

void t_skyline_search::seed_population(std::vector<t_skyline_candidate>& population, int n,
                                       const std::vector<t_solver_part>& parts, int variant,
                                       t_random_state& random) const
{
    const int N = static_cast<int>(population.size()) / 2;
    for (int i = 0; i < N; ++i) {
        t_skyline_candidate& c = population[i];
        if (i < 5)
            for (int k = 0; k < n; ++k) c.order[k] = k;
        for (int k = 0; k < n; ++k) c.rotation[k] = parts[k].may_rotate != 0 ? random.bit() : 0;
        const int rule = N == 1 ? variant : std::min(i, 5);
        if (apply_fixed_order(rule, parts, c.order, c.rotation, n)) continue;
        // Past the fixed orders: runs of identical parts shuffled, or with a single candidate the
        // parts as given.
        if (rule == 5 && N != 1)
            shuffle_groups(parts, c.order, n, random);
        else
            for (int k = 0; k < n; ++k) c.order[k] = k;
    }
}

t_skyline_candidate t_skyline_search::empty_candidate(int n, int length, int width, int capacity) const
{
    t_skyline_candidate c;
    c.part_count = n;
    c.length = length;
    c.width = width;
    c.capacity = capacity;
    c.waste_type = parameters.waste_type;
    return c;
}

void t_skyline_search::run_pass(std::vector<t_skyline_candidate>& population, t_skyline_candidate& best,
                                const std::vector<t_solver_part>& parts, std::vector<t_sheet_engine_piece>& scratch,
                                const t_engine_callback& progress, t_random_state& random)
{
    const int N = static_cast<int>(population.size()) / 2;
    const int kerf = parameters.cutter_thickness;
    auto judge = [&](t_skyline_candidate& c) {
        c.decode(parts, scratch, kerf);
        if (compare_skyline_candidates(c, best) != -1) return false;
        best.copy_genome(c);
        best.pieces.swap(scratch);
        return true;
    };

    for (int i = 0; i < N; ++i) judge(population[i]);
    progress.call();
    int bred = 0;
    int stall = 0;
    const int elite = std::min(N, 5);
    bool stopped = poll(progress);
    while (!stopped && stall < generation_limit) {
        ++bred;
        bool improved = false;
        for (int v = 0; v < N; ++v) {
            t_skyline_candidate& child = population[2 * N - 1 - v];
            child.copy_genome(population[v]);
            mutate_skyline_candidate(child, parts, mutation_rate, v, random);
            if (judge(child)) improved = true;
            if (v < elite && compare_skyline_candidates(child, population[v]) == -1) population[v].copy_genome(child);
        }
        if (N >= 6) {
            hoare_sort(
                5, 2 * N - 6, [&](int i) { return score_of(population[i]); },
                [](const t_skyline_score& a, const t_skyline_score& b) { return compare_scores(a, b) < 0; },
                [&](int i, int j) { std::swap(population[i], population[j]); });
        }
        stall = improved ? 0 : stall + 1;
        stopped = poll(progress);
    }
    if (counts != nullptr) counts->add_search(N, bred);
}

void t_skyline_search::run_turned_pass(t_skyline_candidate& best, const std::vector<t_solver_part>& parts, int variant,
                                       std::vector<t_sheet_engine_piece>& scratch, const t_engine_callback& progress,
                                       t_random_state& random)
{
    std::vector<t_solver_part> turned_parts = parts;
    for (t_solver_part& p : turned_parts) {
        std::swap(p.length, p.width);
        const int8_t grain = static_cast<int8_t>(p.grain);
        if (grain > 0) p.grain = static_cast<uint8_t>(3 - grain);
    }
    const int n = best.part_count;
    const int N = std::max(parameters.optimization_level, 1);
    t_skyline_candidate turned = empty_candidate(n, best.width, best.length, best.capacity);
    turned.allocate();
    std::vector<t_skyline_candidate> population(2 * N, empty_candidate(n, best.width, best.length, best.capacity));
    for (t_skyline_candidate& c : population) c.allocate_genome();
    seed_population(population, n, turned_parts, variant, random);
    run_pass(population, turned, turned_parts, scratch, progress, random);
    if (!turned_wins(best, turned, parameters.minimal_useful_size)) return;

    for (int i = 0; i < turned.piece_count; ++i) {
        t_sheet_engine_piece& p = turned.pieces[i];
        std::swap(p.x1, p.y1);
        std::swap(p.x2, p.y2);
        p.piece_width = p.x2 - p.x1;
        p.piece_height = p.y2 - p.y1;
    }
    turned.length = best.length;
    turned.width = best.width;
    best.copy_genome(turned);
    best.pieces.swap(turned.pieces);
    best.free_areas.swap(turned.free_areas);
    best.extent_x = turned.extent_y;
    best.extent_y = turned.extent_x;
}

bool t_skyline_search::build_rival(t_skyline_candidate& rival, const std::vector<t_solver_part>& parts,
                                   const t_sheet_engine_sheet& usable, int variant, int capacity,
                                   t_divisor_pair_table& divisors, const t_engine_callback& progress,
                                   t_random_state& random)
{
    // The block search's own layout is not wanted: its best candidate is.
    t_sheet_layout_state scratch_layout;
    t_block_layout_search block;
    block.own_arrays = 0;
    block.parameters = parameters;
    block.parameters.maximal_cut_length = 0;
    block.rounds_limit = generation_limit;
    block.counts = counts;
    block.mutation_rate = mutation_rate;
    // The rival reports through the search's progress and stops through the same run control.
    block.control = control;
    block.run(scratch_layout, parts, usable, variant, capacity, divisors, progress, random);
    scratch_layout.destroy();
    if (stopped()) return false;

    t_block_layout_candidate found = block.best();
    block.release_best();
    if (!order_block_pieces(found.arrays.pieces, found.piece_count, [&] { return poll(progress); })) return false;
    rival.repack_block_layout(found, parts, parameters.cutter_thickness);
    if (poll(progress)) return false;
    rival.compute_free_areas(parameters.cutter_thickness);
    return true;
}

void t_skyline_search::run(t_sheet_layout_state& out, const std::vector<t_solver_part>& parts,
                           const t_sheet_free_area& area, t_sheet_engine_sheet& sheet, int variant, int capacity,
                           t_divisor_pair_table& divisors, const t_engine_callback& progress, t_random_state& random)
{
    const int n = static_cast<int>(parts.size());
    if (n <= 0 || capacity <= 0) return;
    divisors.ensure(n);

    const t_four_trims trims = sheet.trims;
    const bool whole_sheet = area.x1 == 0 && area.y1 == 0 && area.x2 == sheet.length && area.y2 == sheet.width;
    const bool trimmed = whole_sheet && (trims.top > 0 || trims.left > 0 || trims.bottom > 0 || trims.right > 0);
    t_sheet_engine_sheet usable;
    usable.length = area.area_width;
    usable.width = area.area_height;
    if (trimmed) {
        usable.length -= trims.left + trims.right;
        usable.width -= trims.top + trims.bottom;
    }
    sheet.trims = t_four_trims{};
    // The layout describes the area itself, trims included, like the other strategies' layouts.
    out.length = area.area_width;
    out.width = area.area_height;

    const int N = std::max(parameters.optimization_level, 1);
    t_skyline_candidate best = empty_candidate(n, usable.length, usable.width, capacity);
    best.allocate();
    std::vector<t_sheet_engine_piece> scratch(capacity);

    {
        std::vector<t_skyline_candidate> population(2 * N, empty_candidate(n, usable.length, usable.width, capacity));
        for (t_skyline_candidate& c : population) c.allocate_genome();
        seed_population(population, n, parts, variant, random);
        run_pass(population, best, parts, scratch, progress, random);
    }
    // After a stop the layout found stands: the turned pass would only be cut short.
    if (!stopped() && area.area_width != area.area_height)
        run_turned_pass(best, parts, variant, scratch, progress, random);
    best.compute_free_areas(parameters.cutter_thickness);

    t_skyline_candidate rival = empty_candidate(n, usable.length, usable.width, capacity);
    rival.allocate();
    // After a stop the search delivers what it found: no rival is built (its re-packing alone takes
    // a while on a layout of many pieces).
    const bool rival_built =
        !stopped() && build_rival(rival, parts, usable, variant, capacity, divisors, progress, random);

    const t_skyline_candidate& winner =
        rival_built && rival_wins(rival, best, parameters.minimal_useful_size) ? rival : best;
    copy_skyline_candidate_to_layout(winner, out);

    sheet.trims = trims;
    if (trimmed) {
        shift_layout(out, trims.left, trims.top);
        add_trim_areas(out, sheet);
    }
}
