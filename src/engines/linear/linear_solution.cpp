#include "engines/linear/linear_solution.h"

#include <algorithm>
#include <cmath>

void t_linear_engine_bar::clear()
{
    entries.clear();
    start_bottom_x.clear();
    end_bottom_x.clear();
    start_top_x.clear();
    end_top_x.clear();
    stock_index = 0;
    bar_length = 0;
    placed_length = 0;
    remainder = 0.0;
    cost = 0.0;
    value = 0.0;
    last_cut = 0.0;
    tail_length = 0.0;
    pattern_id = -1;
}

void t_linear_engine_solution::set_counts(int stock_list, int piece_list, int stocks, int pieces)
{
    stock_list_count = stock_list;
    piece_list_count = piece_list;
    stock_count = stocks;
    piece_count = pieces;
}

namespace {

void zero_totals(t_linear_engine_solution& s)
{
    s.placed_length = 0;
    s.used_length = 0;
    s.bars_with_remainder = 0;
    s.total_remainder = 0.0;
    s.total_cost = 0.0;
    s.total_value = 0.0;
    s.total_waste = 0.0;
}

} // namespace

void t_linear_engine_solution::reset()
{
    bars.clear();
    piece_to_stock.assign(static_cast<std::size_t>(std::max(piece_count, 0)), -1);
    stock_to_bar.assign(static_cast<std::size_t>(std::max(stock_count, 0)), -1);
    zero_totals(*this);
}

void t_linear_engine_solution::clear()
{
    bars.clear();
    piece_to_stock.clear();
    stock_to_bar.clear();
    zero_totals(*this);
}

void t_linear_engine_solution::append(t_linear_engine_solution& other)
{
    const int bars_before = bar_count();
    if (!bars.empty()) {
        const int raise = bars.back().pattern_id + 1;
        for (auto& bar : other.bars) bar.pattern_id += raise;
    }
    for (auto& bar : other.bars) bars.push_back(std::move(bar));
    other.bars.clear();
    const std::size_t stocks = std::min(stock_to_bar.size(), other.stock_to_bar.size());
    for (std::size_t i = 0; i < stocks; ++i)
        if (stock_to_bar[i] == -1 && other.stock_to_bar[i] != -1) stock_to_bar[i] = other.stock_to_bar[i] + bars_before;
    const std::size_t pieces = std::min(piece_to_stock.size(), other.piece_to_stock.size());
    for (std::size_t i = 0; i < pieces; ++i)
        if (piece_to_stock[i] == -1) piece_to_stock[i] = other.piece_to_stock[i];
    placed_length += other.placed_length;
    used_length += other.used_length;
    bars_with_remainder += other.bars_with_remainder;
    total_remainder += other.total_remainder;
    total_cost += other.total_cost;
    total_value += other.total_value;
    total_waste += other.total_waste;
}

double t_linear_engine_solution::largest_remainder() const
{
    double largest = 0.0;
    for (const auto& bar : bars) largest = std::max(largest, bar.remainder);
    return largest;
}

bool t_linear_engine_solution::is_better(const t_linear_engine_solution& other, int optimization_type,
                                         double tolerance) const
{
    if (bars.empty()) return false;
    if (other.bars.empty()) return true;
    if (placed_length != other.placed_length) return placed_length > other.placed_length;
    if (optimization_type == 1 && std::fabs(total_cost - other.total_cost) > tolerance)
        return total_cost < other.total_cost;
    if (optimization_type == 2 && std::fabs(total_value - other.total_value) > tolerance)
        return total_value > other.total_value;
    if (used_length != other.used_length) return used_length < other.used_length;
    if (std::fabs(total_remainder - other.total_remainder) > tolerance) return total_remainder > other.total_remainder;
    if (bars_with_remainder != other.bars_with_remainder) return bars_with_remainder < other.bars_with_remainder;
    return largest_remainder() > other.largest_remainder() + tolerance;
}
