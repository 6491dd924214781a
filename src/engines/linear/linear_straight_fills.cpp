// Straight-cut fills of one bar: the greedy fill takes candidates in list order while they fit; the
// exact fill finds the combination that ends furthest along the bar (a subset sum with one kerf
// between neighbours), within the waste rule.
#include "engines/linear/linear_bar_solver.h"

#include <algorithm>
#include <bit>

namespace {

// Bars up to this length keep the reaching candidate of every position in a plain array (4 bytes a
// unit, 16 MB at most); longer bars keep it only for the positions reached.
constexpr int k_dense_table_limit = 1 << 22;

} // namespace

void t_linear_bar_solver::fill_greedy()
{
    const long long L = stock.length;
    const int k = settings.cutter_thickness;
    placed_count = 0;
    placed_value = 0.0;
    std::fill(candidate_mark.begin(), candidate_mark.end(), 0);
    last_cut = 0;
    long long p = 0;
    long long placed_sum = 0;
    const auto place = [&](std::size_t c) {
        working_entries[placed_count] = t_linear_engine_bar_entry{false, false, false, static_cast<int>(c)};
        candidate_mark[c] = 1;
        ++placed_count;
        placed_value += candidates[c].value;
        placed_sum += candidates[c].length;
    };
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        if (candidate_mark[c] != 0) continue;
        const long long l = candidates[c].length;
        const bool allowed = settings.max_pieces_per_bar == 0 || placed_count < settings.max_pieces_per_bar;
        if (!allowed) continue;
        if (p + l == L) {
            place(c);
            last_cut = 0;
            p = L;
            break;
        }
        if (p + l < L) {
            const long long cut = std::min<long long>(k, L - p - l);
            last_cut = static_cast<int>(cut);
            place(c);
            p += l + cut;
        }
    }
    if (placed_count > 0 && !waste_acceptable(static_cast<double>(L - p))) {
        --placed_count;
        const int c = working_entries[placed_count].piece;
        p -= candidates[c].length + last_cut;
        last_cut = k;
        placed_sum -= candidates[c].length;
        placed_value -= candidates[c].value;
        candidate_mark[c] = 0;
    }
    remainder = static_cast<double>(L - p);
    tail_length = static_cast<double>(L - placed_sum);
    remainder_start_angle = 90.0;
    remainder_end_angle = stock.angle_2;
}

bool t_linear_bar_solver::tables_reached(int position) const
{
    return (reach[static_cast<std::size_t>(position) >> 6] >> (position & 63)) & 1u;
}

int t_linear_bar_solver::reached_by(int position) const
{
    if (!reached_by_dense.empty()) return reached_by_dense[position];
    for (std::size_t s = 0; s < segment_start.size(); ++s) {
        const auto first = reached_positions.begin() + segment_start[s];
        const auto last = s + 1 < segment_start.size() ? reached_positions.begin() + segment_start[s + 1]
                                                       : reached_positions.end();
        if (std::binary_search(first, last, position)) return segment_candidate[s];
    }
    return -1;
}

void t_linear_bar_solver::set_reached_by(int position, int candidate)
{
    if (!reached_by_dense.empty()) reached_by_dense[position] = candidate;
}

std::size_t t_linear_bar_solver::exact_table_bytes() const
{
    return reach.capacity() * sizeof(std::uint64_t) + reached_by_dense.capacity() * sizeof(int) +
           (reached_positions.capacity() + segment_start.capacity() + segment_candidate.capacity()) * sizeof(int);
}

void t_linear_bar_solver::fill_exact()
{
    clear_exact_tables();
    int furthest = 0;
    for (std::size_t c = 0; c < candidates.size() && !tables_reached(stock.length); ++c)
        if (candidate_mark[c] == 0) furthest = std::max(furthest, reach_with(static_cast<int>(c)));
    place_reached(furthest_acceptable_end(furthest));
}

void t_linear_bar_solver::clear_exact_tables()
{
    const int L = stock.length;
    if (table_length == L) {
        for (int position : reached_positions) {
            reach[static_cast<std::size_t>(position) >> 6] &= ~(std::uint64_t{1} << (position & 63));
            if (!reached_by_dense.empty()) reached_by_dense[position] = -1;
        }
    } else {
        reach.assign(static_cast<std::size_t>(L) / 64 + 1, 0);
        reached_by_dense.clear();
        reached_by_dense.shrink_to_fit();
        if (L < k_dense_table_limit) reached_by_dense.assign(static_cast<std::size_t>(L) + 1, -1);
        table_length = L;
    }
    reached_positions.clear();
    segment_start.clear();
    segment_candidate.clear();
    reached_positions.push_back(0);
    reach[0] |= 1u;
}

void t_linear_bar_solver::mark_reached(int position, int candidate)
{
    reach[static_cast<std::size_t>(position) >> 6] |= std::uint64_t{1} << (position & 63);
    set_reached_by(position, candidate);
    reached_positions.push_back(position);
}

int t_linear_bar_solver::reach_with(int c)
{
    const std::size_t before = reached_positions.size();
    const long long l = candidates[c].length;
    const long long step = l + settings.cutter_thickness;
    const bool few = before <= reach.size() || step <= 0;
    const int furthest = few ? reach_by_walking(c, l, step) : reach_by_shifting(c, l, step);
    if (reached_by_dense.empty() && reached_positions.size() > before) {
        std::sort(reached_positions.begin() + static_cast<std::ptrdiff_t>(before), reached_positions.end());
        segment_start.push_back(static_cast<int>(before));
        segment_candidate.push_back(c);
    }
    return furthest;
}

int t_linear_bar_solver::reach_by_walking(int c, long long l, long long step)
{
    // A new position lies above its source, so it cannot be taken up again in the same step.
    const int L = stock.length;
    const std::size_t before = reached_positions.size();
    int furthest = 0;
    for (std::size_t r = 0; r < before; ++r) {
        const long long p = reached_positions[r];
        const long long q = p == 0 ? l : p + step;
        if (q <= L && q > 0 && !tables_reached(static_cast<int>(q))) {
            mark_reached(static_cast<int>(q), c);
            furthest = std::max(furthest, static_cast<int>(q));
            if (q == L) break;
        }
    }
    return furthest;
}

int t_linear_bar_solver::reach_by_shifting(int c, long long l, long long step)
{
    // From the top word down, so that every source word is read before it changes. Position 0
    // starts a bar without a kerf and is added apart.
    const int L = stock.length;
    const std::size_t words = reach.size();
    const std::size_t word_shift = static_cast<std::size_t>(step) >> 6;
    const int bit_shift = static_cast<int>(step & 63);
    int furthest = 0;
    reach[0] &= ~std::uint64_t{1};
    const int last_bits = (L & 63) + 1;
    const std::uint64_t last_mask = last_bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << last_bits) - 1;
    for (std::size_t w = words; w-- > word_shift;) {
        const std::size_t source = w - word_shift;
        std::uint64_t shifted = reach[source] << bit_shift;
        if (bit_shift != 0 && source > 0) shifted |= reach[source - 1] >> (64 - bit_shift);
        if (w == words - 1) shifted &= last_mask;
        std::uint64_t fresh = shifted & ~reach[w];
        while (fresh != 0) {
            const int bit = std::countr_zero(fresh);
            fresh &= fresh - 1;
            const int position = static_cast<int>(w * 64 + bit);
            mark_reached(position, c);
            furthest = std::max(furthest, position);
        }
    }
    reach[0] |= 1u;
    if (l > 0 && l <= L && !tables_reached(static_cast<int>(l))) {
        mark_reached(static_cast<int>(l), c);
        furthest = std::max(furthest, static_cast<int>(l));
    }
    return furthest;
}

int t_linear_bar_solver::furthest_acceptable_end(int furthest) const
{
    const int L = stock.length;
    const int k = settings.cutter_thickness;
    for (int position = furthest; position >= 1; --position) {
        const std::size_t w = static_cast<std::size_t>(position) >> 6;
        if (reach[w] == 0) {
            position = static_cast<int>(w * 64);
            continue;
        }
        if (tables_reached(position) && waste_acceptable(static_cast<double>(L - k - position))) return position;
    }
    return 0;
}

void t_linear_bar_solver::place_reached(int end)
{
    const int L = stock.length;
    const int k = settings.cutter_thickness;
    std::fill(candidate_mark.begin(), candidate_mark.end(), 0);
    placed_count = 0;
    remainder = static_cast<double>(L - k - end);
    placed_value = 0.0;
    long long placed_sum = 0;
    for (int b = end; b > 0;) {
        const int c = reached_by(b);
        if (c < 0) break;
        working_entries[placed_count] = t_linear_engine_bar_entry{false, false, false, c};
        candidate_mark[c] = 1;
        ++placed_count;
        placed_value += candidates[c].value;
        placed_sum += candidates[c].length;
        b -= candidates[c].length + k;
    }
    if (remainder < 0.0) {
        remainder = 0.0;
        last_cut = L - end;
    } else {
        last_cut = k;
    }
    tail_length = static_cast<double>(L - placed_sum);
    remainder_start_angle = 90.0;
    remainder_end_angle = stock.angle_2;
}
