#include "engines/linear/pattern_method.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engines/linear/cutting_patterns.h"
#include "engines/linear/linear_orderings.h"
#include "engines/linear/linear_strategies.h"
#include "engines/linear/pattern_generation.h"
#include "engines/linear/pattern_lp_solver.h"

namespace {

enum class t_remainder_strategy { first_fit, least_remainder };

// One call of the pattern method: the classes it cuts from (lengths with the kerf added once),
// their maps, and what the current pass has used up.
struct t_pattern_method {
    t_linear_engine_solution& solution;
    const t_linear_piece_list& pieces;
    const t_linear_stock_list& stocks;
    int kerf;
    t_linear_engine_context& context;
    std::vector<t_pattern_piece_class> piece_classes;
    std::vector<t_pattern_stock_class> stock_classes;
    std::vector<int> piece_class_of_index;
    std::vector<int> stock_class_of_index;
    // Bars the method has cut so far in this call: the position of its next bar in the solution.
    int bars_cut = 0;
    bool piece_exhausted = false;
    bool stock_exhausted = false;

    t_pattern_method(t_linear_engine_solution& solution_, const t_linear_piece_list& pieces_,
                     const t_linear_stock_list& stocks_, int kerf_, t_linear_engine_context& context_);

    int bars_to_cut(const t_cutting_pattern& pattern) const;
    t_linear_engine_bar straight_bar(const t_cutting_pattern& pattern, int i) const;
    void fill_entries_by_class(t_linear_engine_bar& bar, const t_cutting_pattern& pattern, int i);
    void fill_entries_by_position(t_linear_engine_bar& bar, const t_cutting_pattern& pattern, int i);
    void cut_pattern(t_cutting_pattern& pattern, const std::vector<t_linear_engine_bar>* sources);
    void trim_classes();
    void remainder_run(t_remainder_strategy strategy);
};

t_pattern_method::t_pattern_method(t_linear_engine_solution& solution_, const t_linear_piece_list& pieces_,
                                   const t_linear_stock_list& stocks_, int kerf_, t_linear_engine_context& context_)
    : solution(solution_), pieces(pieces_), stocks(stocks_), kerf(kerf_), context(context_)
{
    std::vector<t_linear_piece_class> piece_runs;
    std::vector<t_linear_stock_class> stock_runs;
    pieces.build_classes(piece_runs, piece_class_of_index);
    stocks.build_classes(stock_runs, stock_class_of_index);
    for (const auto& run : piece_runs) piece_classes.push_back({run.length + kerf, run.count, run.first});
    for (const auto& run : stock_runs) stock_classes.push_back({run.length + kerf, run.count, run.first, run.cost});
}

// Whole bars of a pattern that its count, the bars available and the demand all allow.
int t_pattern_method::bars_to_cut(const t_cutting_pattern& pattern) const
{
    if (pattern.bar_count < 1.0) return 0;
    const t_pattern_stock_class& stock = stock_classes[pattern.stock_class];
    std::int64_t n = std::min<double>(stock.available, std::trunc(pattern.bar_count));
    for (std::size_t k = 0; k < piece_classes.size(); ++k) {
        const std::int64_t multiplicity = pattern.multiplicity[k];
        if (multiplicity * n > piece_classes[k].quantity) n = piece_classes[k].quantity / multiplicity;
    }
    return static_cast<int>(std::max<std::int64_t>(n, 0));
}

t_linear_engine_bar t_pattern_method::straight_bar(const t_cutting_pattern& pattern, int i) const
{
    const t_pattern_stock_class& stock = stock_classes[pattern.stock_class];
    t_linear_engine_bar bar;
    const int piece_count = pattern.piece_count();
    bar.stock_index = stocks.items[stock.first + i].index;
    bar.bar_length = stock.length - kerf;
    bar.cost = stock.cost;
    bar.placed_length = static_cast<int>(pattern.occupied_length - static_cast<double>(kerf) * piece_count);
    bar.remainder = pattern.remaining_length - kerf;
    bar.last_cut = kerf;
    if (bar.remainder < 0.0) {
        // The cut after the last piece does not fit completely.
        bar.remainder = 0.0;
        bar.last_cut = pattern.remaining_length;
    }
    bar.entries.resize(static_cast<std::size_t>(piece_count));
    return bar;
}

// Entries class by class in class order: the i-th bar of a pattern takes the next pieces of each class.
void t_pattern_method::fill_entries_by_class(t_linear_engine_bar& bar, const t_cutting_pattern& pattern, int i)
{
    std::size_t entry = 0;
    for (std::size_t k = 0; k < piece_classes.size(); ++k) {
        const int multiplicity = pattern.multiplicity[k];
        for (int c = 0; c < multiplicity; ++c) {
            const t_linear_engine_piece& piece = pieces.items[piece_classes[k].first + i * multiplicity + c];
            bar.entries[entry++].piece = piece.index;
            solution.piece_to_stock[piece.index] = bar.stock_index;
            bar.value += piece.value;
        }
    }
}

// Entries of a copied bar: entry j takes a piece of the class of the source's entry j, so every
// piece sits where one of its own length and angles sat, with the source's turnings for it.
void t_pattern_method::fill_entries_by_position(t_linear_engine_bar& bar, const t_cutting_pattern& pattern, int i)
{
    std::vector<int> taken(piece_classes.size(), 0);
    for (auto& entry : bar.entries) {
        const int k = piece_class_of_index[entry.piece];
        const int multiplicity = pattern.multiplicity[k];
        const t_linear_engine_piece& piece = pieces.items[piece_classes[k].first + i * multiplicity + taken[k]++];
        entry.piece = piece.index;
        solution.piece_to_stock[piece.index] = bar.stock_index;
        bar.value += piece.value;
    }
}

// Cuts the whole bars a pattern allows and appends them; with sources, each bar is a copy of the
// pattern's source bar.
void t_pattern_method::cut_pattern(t_cutting_pattern& pattern, const std::vector<t_linear_engine_bar>* sources)
{
    const int n = bars_to_cut(pattern);
    if (n == 0) return;
    t_pattern_stock_class& stock = stock_classes[pattern.stock_class];
    const int pattern_id = solution.bar_count();
    for (int i = 0; i < n; ++i) {
        t_linear_engine_bar bar;
        if (sources != nullptr) {
            bar = (*sources)[pattern.source_bar];
            bar.value = 0.0;
            bar.stock_index = stocks.items[stock.first + i].index;
            fill_entries_by_position(bar, pattern, i);
        } else {
            bar = straight_bar(pattern, i);
            fill_entries_by_class(bar, pattern, i);
        }
        bar.pattern_id = pattern_id;
        solution.stock_to_bar[bar.stock_index] = bars_cut + i;
        solution.placed_length += bar.placed_length;
        solution.used_length += bar.bar_length;
        if (bar.remainder > 1e-6) solution.bars_with_remainder += 1;
        solution.total_remainder += bar.remainder;
        solution.total_waste += bar.tail_length;
        solution.total_cost += bar.cost;
        solution.total_value += bar.value;
        solution.bars.push_back(std::move(bar));
    }
    for (std::size_t k = 0; k < piece_classes.size(); ++k) {
        const int used = n * pattern.multiplicity[k];
        if (used == 0) continue;
        piece_classes[k].first += used;
        piece_classes[k].quantity -= used;
        if (piece_classes[k].quantity == 0) piece_exhausted = true;
    }
    pattern.bar_count -= n;
    stock.available -= n;
    if (stock.available == 0) stock_exhausted = true;
    bars_cut += n;
    stock.first += n;
}

// Drops the piece classes longer than every bar left, and once a stock class ran out, the stock
// classes shorter than the last piece class left (the shortest, as the run lists pieces longest first).
void t_pattern_method::trim_classes()
{
    const t_pattern_stock_class* last_stock = nullptr;
    for (const auto& stock : stock_classes)
        if (stock.available > 0) last_stock = &stock;
    bool pieces_left = false;
    int last_piece_length = 0;
    for (const auto& piece : piece_classes)
        if (piece.quantity > 0) {
            pieces_left = true;
            last_piece_length = piece.length;
        }
    if (last_stock != nullptr && (piece_exhausted || pieces_left)) {
        const int longest = last_stock->length;
        std::erase_if(piece_classes,
                      [&](const t_pattern_piece_class& piece) { return piece.quantity <= 0 || piece.length > longest; });
    }
    if (stock_exhausted && pieces_left)
        std::erase_if(stock_classes, [&](const t_pattern_stock_class& stock) {
            return stock.available <= 0 || stock.length < last_piece_length;
        });
}

// Whatever no pattern placed goes to an ordinary strategy on the bars left.
void t_pattern_method::remainder_run(t_remainder_strategy strategy)
{
    t_linear_piece_list pieces_left;
    for (const auto& piece : piece_classes)
        for (int i = 0; i < piece.quantity; ++i) pieces_left.items.push_back(pieces.items[piece.first + i]);
    t_linear_stock_list bars_left;
    for (const auto& stock : stock_classes)
        for (int i = 0; i < stock.available; ++i) bars_left.items.push_back(stocks.items[stock.first + i]);
    if (pieces_left.items.empty() || bars_left.items.empty()) return;
    if (bars_left.count() > 1) sort_stock_by_unit_cost(bars_left, context.settings.tolerance);
    t_linear_engine_solution rest;
    rest.set_counts(solution.stock_list_count, solution.piece_list_count, solution.stock_count, solution.piece_count);
    rest.reset();
    if (strategy == t_remainder_strategy::first_fit)
        first_fit(context, rest, pieces_left, bars_left, 0, kerf);
    else
        choose_stock_least_remainder(context, rest, pieces_left, bars_left, 1'000'000'000);
    solution.append(rest);
}

} // namespace

bool pattern_method_available()
{
    return true;
}

void pattern_method_straight(t_linear_engine_solution& solution, const t_linear_piece_list& pieces,
                             const t_linear_stock_list& stocks, int kerf, std::uint32_t level, int waste_less,
                             int waste_greater, t_linear_engine_context& context)
{
    t_pattern_method method(solution, pieces, stocks, kerf, context);
    const bool waste_rules = waste_less != 0 || waste_greater != 0;
    std::vector<t_cutting_pattern> list;
    bool second_chance = false;
    while (!method.piece_classes.empty() && !method.stock_classes.empty()) {
        // A pass can take a while on a large job; a stop leaves the rest to the remainder run, which
        // ends at once on a stopped run.
        if (context.poll_stop()) break;
        list.clear();
        if (waste_rules || !solve_patterns_exactly(method.piece_classes, method.stock_classes, list, level))
            solve_patterns_by_lp(method.piece_classes, method.stock_classes, list, level, waste_less, waste_greater,
                                 kerf);
        method.piece_exhausted = false;
        method.stock_exhausted = false;
        const int before = solution.bar_count();
        for (auto& pattern : list) method.cut_pattern(pattern, nullptr);
        if (solution.bar_count() == before) break;
        const bool work_left = std::any_of(list.begin(), list.end(), [](const auto& p) { return p.bar_count >= 1.0; });
        if (!work_left) {
            if (second_chance) break;
            second_chance = true;
        }
        method.trim_classes();
    }
    if (method.piece_classes.empty() || method.stock_classes.empty()) return;
    method.remainder_run(waste_rules ? t_remainder_strategy::least_remainder : t_remainder_strategy::first_fit);
}

void pattern_method_angled(t_linear_engine_solution& solution, const t_linear_piece_list& pieces,
                           const t_linear_stock_list& stocks, int kerf, std::uint32_t, int, int,
                           t_linear_engine_context& context, std::vector<t_linear_engine_bar>& pool)
{
    std::vector<t_linear_engine_bar> sources = std::move(pool);
    pool.clear();
    t_pattern_method method(solution, pieces, stocks, kerf, context);
    if (method.piece_classes.empty() || method.stock_classes.empty() || sources.empty()) return;

    // One pattern per pool bar whose pieces and stock all belong to this call's lists.
    const int m = static_cast<int>(method.piece_classes.size());
    std::vector<t_cutting_pattern> list;
    for (std::size_t b = 0; b < sources.size(); ++b) {
        const t_linear_engine_bar& bar = sources[b];
        const auto known = [](const std::vector<int>& map, int index) {
            return index >= 0 && index < static_cast<int>(map.size()) && map[index] >= 0;
        };
        if (!known(method.stock_class_of_index, bar.stock_index)) continue;
        t_cutting_pattern pattern(m);
        bool usable = true;
        for (const auto& entry : bar.entries) {
            if (!known(method.piece_class_of_index, entry.piece)) {
                usable = false;
                break;
            }
            pattern.multiplicity[method.piece_class_of_index[entry.piece]] += 1;
        }
        if (!usable) continue;
        pattern.remaining_length = bar.remainder;
        pattern.occupied_length = bar.placed_length;
        pattern.stock_class = method.stock_class_of_index[bar.stock_index];
        pattern.source_bar = static_cast<int>(b);
        list.push_back(std::move(pattern));
    }
    if (!list.empty()) {
        std::vector<double> demand, costs, duals;
        for (const auto& piece : method.piece_classes) demand.push_back(piece.quantity);
        for (const auto& pattern : list) costs.push_back(method.stock_classes[pattern.stock_class].cost);
        t_pattern_lp lp;
        lp.solve(list, m, costs, demand, duals);
    }

    const int before = solution.bar_count();
    for (auto& pattern : list) method.cut_pattern(pattern, &sources);
    if (solution.bar_count() != before) method.trim_classes();
    method.remainder_run(t_remainder_strategy::least_remainder);
}
