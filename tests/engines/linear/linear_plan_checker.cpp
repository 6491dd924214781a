#include "linear_plan_checker.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <sstream>

namespace {

constexpr double k_eps = 1e-6;

struct t_problems {
    std::vector<std::string> list;

    template <typename... T>
    void add(const T&... parts)
    {
        std::ostringstream out;
        (out << ... << parts);
        list.push_back(out.str());
    }
};

double tan_deg(double a)
{
    return std::tan(a * 3.14159265358979323846 / 180.0);
}

// The start and end angle of a piece as it lies on the bar: turned about x both angles become 180
// minus themselves, about y they also change ends, about z they only change ends.
std::pair<double, double> lying_angles(const t_linear_engine_piece& piece, bool x, bool y, bool z)
{
    double a1 = x ? 180.0 - piece.angle_1 : piece.angle_1;
    double a2 = x ? 180.0 - piece.angle_2 : piece.angle_2;
    std::pair<double, double> ends{a1, a2};
    if (y) ends = {180.0 - a2, 180.0 - a1};
    if (z) std::swap(ends.first, ends.second);
    return ends;
}

// Whether the piece lies as some combination of the allowed turnings leaves it.
bool reachable(const t_linear_engine_piece& piece, const t_linear_engine_bar_entry& entry, const t_linear_plan_job& job)
{
    const auto lying = lying_angles(piece, entry.turned_x, entry.turned_y, entry.turned_z);
    for (int turns = 0; turns < 8; ++turns) {
        const bool x = (turns & 1) != 0, y = (turns & 2) != 0, z = (turns & 4) != 0;
        if ((x && !job.ox_rotation_allowed) || (y && !job.oy_rotation_allowed) || (z && !job.oz_rotation_allowed))
            continue;
        const auto allowed = lying_angles(piece, x, y, z);
        if (std::fabs(allowed.first - lying.first) < 1e-9 && std::fabs(allowed.second - lying.second) < 1e-9)
            return true;
    }
    return false;
}

bool waste_refused(const t_linear_plan_job& job, double remainder)
{
    return job.waste_less_equal_to < job.waste_greater_equal_to && job.waste_less_equal_to + 1e-9 < remainder &&
           remainder < job.waste_greater_equal_to - 1e-9;
}

bool straight(double a1, double a2)
{
    return std::fabs(a1 - 90.0) < 1e-6 && std::fabs(a2 - 90.0) < 1e-6;
}

// Lengths of a piece's bottom and top edge as it lies on the bar.
void edge_lengths(const t_linear_engine_piece& piece, const t_linear_engine_bar_entry& entry, int h, double& bottom,
                  double& top)
{
    const auto [s, e] = lying_angles(piece, entry.turned_x, entry.turned_y, entry.turned_z);
    bottom = top = piece.length;
    for (double a : {s, e}) {
        if (a < 89.999999) top -= h / tan_deg(a);
        if (a > 90.000001) bottom += h / tan_deg(a);
    }
}

void check_edge(t_problems& p, int b, const char* edge, const std::vector<double>& start, const std::vector<double>& end,
                const std::vector<double>& lengths, int kerf, int bar_length)
{
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (std::fabs(end[i] - start[i] - lengths[i]) > 1e-4)
            p.add("bar ", b, " entry ", i, ": ", edge, " edge spans ", end[i] - start[i], " for a length of ", lengths[i]);
        if (i == 0 && start[i] < -1e-4) p.add("bar ", b, ": the first piece starts before the bar on the ", edge);
        if (i > 0 && start[i] < end[i - 1] + kerf - 1e-4)
            p.add("bar ", b, " entry ", i, ": no room for the cut on the ", edge, " edge (", start[i], " after ",
                  end[i - 1], ")");
        if (end[i] > bar_length + 1e-4) p.add("bar ", b, " entry ", i, ": ends past the bar on the ", edge, " edge");
    }
}

// Bars come class by class in ascending priority, and a straight piece lies on a bar of a later
// class only when no unused straight bar of an earlier class could have taken it alone.
void check_priority_classes(t_problems& p, const t_linear_plan_job& job, const t_linear_engine_solution& solution,
                            const std::vector<int>& bar_of_stock)
{
    const auto& stocks = *job.stocks;
    int first_class = 0;
    for (std::size_t s = 0; s < stocks.size(); ++s)
        first_class = s == 0 ? stocks[s].priority : std::min(first_class, stocks[s].priority);
    int previous = 0;
    for (int b = 0; b < solution.bar_count(); ++b) {
        const auto& bar = solution.bars[b];
        if (bar.stock_index < 0 || bar.stock_index >= static_cast<int>(stocks.size())) continue;
        const int priority = stocks[bar.stock_index].priority;
        if (b > 0 && priority < previous) p.add("bar ", b, " of priority ", priority, " after one of ", previous);
        previous = priority;
        if (priority == first_class) continue;
        for (const auto& entry : bar.entries) {
            const auto& piece = (*job.pieces)[entry.piece];
            if (!straight(piece.angle_1, piece.angle_2)) continue;
            for (std::size_t s = 0; s < stocks.size(); ++s) {
                const auto& spare = stocks[s];
                if (bar_of_stock[s] != -1 || spare.priority >= priority || !straight(spare.angle_1, spare.angle_2) ||
                    spare.length < piece.length || waste_refused(job, spare.length - piece.length))
                    continue;
                p.add("bar ", b, " of priority ", priority, " holds piece ", entry.piece, ", which unused stock entry ",
                      s, " of priority ", spare.priority, " could take");
                break;
            }
        }
    }
}

} // namespace

t_linear_plan_job plan_job_of(const t_linear_engine_context& context)
{
    t_linear_plan_job job;
    job.pieces = &context.pieces;
    job.stocks = &context.stocks;
    job.kerf = context.settings.cutter_thickness;
    job.profile_height = context.settings.profile_height;
    job.max_pieces_per_bar = context.settings.max_pieces_per_bar;
    job.waste_less_equal_to = context.settings.waste_less_equal_to;
    job.waste_greater_equal_to = context.settings.waste_greater_equal_to;
    job.ox_rotation_allowed = context.settings.ox_rotation_allowed;
    job.oy_rotation_allowed = context.settings.oy_rotation_allowed;
    job.oz_rotation_allowed = context.settings.oz_rotation_allowed;
    return job;
}

std::vector<std::string> check_linear_plan(const t_linear_plan_job& job, const t_linear_engine_solution& solution,
                                           int placed_piece_count)
{
    t_problems p;
    const auto& pieces = *job.pieces;
    const auto& stocks = *job.stocks;
    std::vector<int> bar_of_piece(pieces.size(), -1);
    std::vector<int> bar_of_stock(stocks.size(), -1);
    long long placed = 0;
    long long used = 0;
    double cost = 0.0;
    double value = 0.0;
    double remainder = 0.0;
    int entries = 0;
    int positive = 0;
    int clearly_positive = 0;
    for (int b = 0; b < solution.bar_count(); ++b) {
        const auto& bar = solution.bars[b];
        if (bar.stock_index < 0 || bar.stock_index >= static_cast<int>(stocks.size())) {
            p.add("bar ", b, ": stock index ", bar.stock_index, " out of range");
            continue;
        }
        const auto& stock = stocks[bar.stock_index];
        if (bar_of_stock[bar.stock_index] != -1) p.add("stock entry ", bar.stock_index, " cut twice");
        bar_of_stock[bar.stock_index] = b;
        if (bar.bar_length != stock.length) p.add("bar ", b, ": length ", bar.bar_length, " of stock ", stock.length);
        if (bar.entries.empty()) p.add("bar ", b, " holds no piece");
        if (job.max_pieces_per_bar > 0 && bar.piece_count() > job.max_pieces_per_bar)
            p.add("bar ", b, " holds ", bar.piece_count(), " pieces");
        if (bar.remainder < 0.0) p.add("bar ", b, ": negative remainder");
        if (waste_refused(job, bar.remainder)) p.add("bar ", b, ": remainder ", bar.remainder, " the waste rule refuses");
        const std::size_t n = bar.entries.size();
        if (bar.start_bottom_x.size() != n || bar.end_bottom_x.size() != n || bar.start_top_x.size() != n ||
            bar.end_top_x.size() != n) {
            p.add("bar ", b, ": position arrays do not match its ", n, " entries");
            continue;
        }
        long long bar_placed = 0;
        std::vector<double> bottoms(n);
        std::vector<double> tops(n);
        for (std::size_t e = 0; e < n; ++e) {
            const int piece = bar.entries[e].piece;
            if (piece < 0 || piece >= static_cast<int>(pieces.size())) {
                p.add("bar ", b, ": piece index ", piece, " out of range");
                return p.list;
            }
            if (bar_of_piece[piece] != -1) p.add("piece ", piece, " cut twice");
            bar_of_piece[piece] = b;
            if (!reachable(pieces[piece], bar.entries[e], job))
                p.add("bar ", b, " entry ", e, ": piece ", piece, " lies in an orientation its turnings do not allow");
            bar_placed += pieces[piece].length;
            value += pieces[piece].value;
            edge_lengths(pieces[piece], bar.entries[e], job.profile_height, bottoms[e], tops[e]);
        }
        check_edge(p, b, "bottom", bar.start_bottom_x, bar.end_bottom_x, bottoms, job.kerf, bar.bar_length);
        check_edge(p, b, "top", bar.start_top_x, bar.end_top_x, tops, job.kerf, bar.bar_length);
        if (bar.placed_length != bar_placed) p.add("bar ", b, ": placed length ", bar.placed_length, " for ", bar_placed);
        placed += bar_placed;
        used += bar.bar_length;
        cost += bar.cost;
        remainder += bar.remainder;
        entries += static_cast<int>(n);
        positive += bar.remainder > 0.0 ? 1 : 0;
        clearly_positive += bar.remainder > k_eps ? 1 : 0;
    }
    check_priority_classes(p, job, solution, bar_of_stock);
    for (std::size_t i = 0; i < pieces.size() && i < solution.piece_to_stock.size(); ++i) {
        const int expected = bar_of_piece[i] < 0 ? -1 : solution.bars[bar_of_piece[i]].stock_index;
        if (solution.piece_to_stock[i] != expected)
            p.add("piece_to_stock[", i, "] = ", solution.piece_to_stock[i], ", the plan says ", expected);
    }
    if (solution.bar_count() > 0 && solution.piece_to_stock.size() != pieces.size())
        p.add("piece_to_stock has ", solution.piece_to_stock.size(), " entries for ", pieces.size(), " pieces");
    for (std::size_t i = 0; i < stocks.size() && i < solution.stock_to_bar.size(); ++i)
        if (solution.stock_to_bar[i] != bar_of_stock[i])
            p.add("stock_to_bar[", i, "] = ", solution.stock_to_bar[i], ", the plan says ", bar_of_stock[i]);
    if (solution.placed_length != placed) p.add("placed_length ", solution.placed_length, " for ", placed);
    if (solution.used_length != used) p.add("used_length ", solution.used_length, " for ", used);
    if (std::fabs(solution.total_cost - cost) > 1e-6 * (1 + std::fabs(cost))) p.add("total_cost ", solution.total_cost, " for ", cost);
    if (std::fabs(solution.total_value - value) > 1e-6 * (1 + std::fabs(value)))
        p.add("total_value ", solution.total_value, " for ", value);
    if (std::fabs(solution.total_remainder - remainder) > 1e-6 * (1 + remainder))
        p.add("total_remainder ", solution.total_remainder, " for ", remainder);
    if (solution.bars_with_remainder < clearly_positive || solution.bars_with_remainder > positive)
        p.add("bars_with_remainder ", solution.bars_with_remainder, " for ", clearly_positive, "..", positive);
    if (placed_piece_count != entries) p.add("placed_piece_count ", placed_piece_count, " for ", entries);
    return p.list;
}
