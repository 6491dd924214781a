#include "engines/linear/linear_engine.h"

#include "engines/linear/linear_bar_solver.h"
#include "engines/linear/linear_run.h"

#include <algorithm>
#include <cmath>

namespace {

bool near_straight(double angle)
{
    return std::fabs(angle - 90.0) <= 1e-6;
}

bool differs(double a, double b)
{
    return std::fabs(a - b) > 1e-6;
}

template <typename T>
std::vector<int> index_map(const std::vector<T>& items)
{
    int largest = -1;
    for (const auto& item : items) largest = std::max(largest, item.index);
    return std::vector<int>(static_cast<std::size_t>(largest + 1), -1);
}

} // namespace

bool t_linear_engine_piece::straight() const
{
    return near_straight(angle_1) && near_straight(angle_2);
}

void t_linear_piece_list::build_classes(std::vector<t_linear_piece_class>& classes,
                                        std::vector<int>& class_of_index) const
{
    classes.clear();
    class_of_index = index_map(items);
    for (int i = 0; i < count(); ++i) {
        const auto& piece = items[i];
        const bool starts = i == 0 || piece.length != items[i - 1].length ||
                            differs(piece.angle_1, items[i - 1].angle_1) ||
                            differs(piece.angle_2, items[i - 1].angle_2) || differs(piece.value, items[i - 1].value);
        if (starts)
            classes.push_back({piece.length, 1, i, piece.angle_1, piece.angle_2});
        else
            ++classes.back().count;
        if (piece.index >= 0) class_of_index[piece.index] = static_cast<int>(classes.size()) - 1;
    }
}

bool t_linear_piece_list::all_straight() const
{
    return std::all_of(items.begin(), items.end(), [](const auto& piece) { return piece.straight(); });
}

void t_linear_stock_list::build_classes(std::vector<t_linear_stock_class>& classes,
                                        std::vector<int>& class_of_index) const
{
    classes.clear();
    class_of_index = index_map(items);
    for (int i = 0; i < count(); ++i) {
        const auto& entry = items[i];
        const bool starts = i == 0 || entry.length != items[i - 1].length ||
                            entry.priority != items[i - 1].priority ||
                            differs(entry.angle_1, items[i - 1].angle_1) ||
                            differs(entry.angle_2, items[i - 1].angle_2) || differs(entry.cost, items[i - 1].cost);
        if (starts)
            classes.push_back({entry.length, 1, entry.cost, i});
        else
            ++classes.back().count;
        if (entry.index >= 0) class_of_index[entry.index] = static_cast<int>(classes.size()) - 1;
    }
}

t_linear_engine_context::t_linear_engine_context() : solver(std::make_unique<t_linear_bar_solver>())
{
    solver->random = &random;
}

t_linear_engine_context::~t_linear_engine_context() = default;

void t_linear_engine::set_piece_count(int n)
{
    if (!control.is_idle()) return;
    context.pieces.assign(static_cast<std::size_t>(std::max(n, 0)), t_linear_engine_piece{});
    // A record the caller never sets still names itself, so the maps stay one entry per piece.
    for (int i = 0; i < piece_count(); ++i) context.pieces[i].index = i;
}

void t_linear_engine::set_piece(int i, int length, double angle_1, double angle_2, double value, int tag)
{
    if (!control.is_idle() || i < 0 || i >= piece_count()) return;
    auto& piece = context.pieces[i];
    piece.length = length;
    const auto usable = [](double a) { return a > 1e-6 && a < 179.999999; };
    if (usable(angle_1) && usable(angle_2)) {
        piece.angle_1 = angle_1;
        piece.angle_2 = angle_2;
    } else {
        piece.angle_1 = 90.0;
        piece.angle_2 = 90.0;
    }
    piece.tag = tag;
    piece.value = value < 0.0 || std::isnan(value) ? 0.0 : value;
    piece.group = 0;
    piece.index = i;
}

void t_linear_engine::set_stock_count(int n)
{
    if (!control.is_idle()) return;
    context.stocks.assign(static_cast<std::size_t>(std::max(n, 0)), t_linear_engine_stock{});
    for (int i = 0; i < stock_count(); ++i) context.stocks[i].index = i;
}

bool t_linear_engine::set_stock(int i, int length, int priority, int tag, double cost, double angle_1, double angle_2)
{
    if (!control.is_idle() || i < 0 || i >= stock_count() || length < 0) return false;
    auto& entry = context.stocks[i];
    entry = {length, priority, tag, i, cost, angle_1, angle_2};
    return true;
}

void t_linear_engine::run()
{
    if (context.settings.min_bar_length < 1 || context.settings.max_bar_length < context.settings.min_bar_length)
        optimize();
    else
        optimize_bar_length();
}

void t_linear_engine::optimize()
{
    ::optimize(context, progress, strategy_progress, solution_handler);
}

void t_linear_engine::optimize_bar_length()
{
    ::optimize_bar_length(context, progress, strategy_progress, length_progress, solution_handler);
}

const t_linear_engine_bar* t_linear_engine::bar(int i)
{
    if (i < 0 || i >= bar_count()) return nullptr;
    cursor_index = i;
    return &context.solution.bars[i];
}

void turned_angles(const t_linear_engine_piece& piece, const t_linear_engine_bar_entry& entry, double& start,
                   double& end)
{
    double a1 = piece.angle_1;
    double a2 = piece.angle_2;
    if (entry.turned_x) {
        a1 = 180.0 - a1;
        a2 = 180.0 - a2;
    }
    start = a1;
    end = a2;
    if (entry.turned_y) {
        start = 180.0 - a2;
        end = 180.0 - a1;
    }
    if (entry.turned_z) std::swap(start, end);
}
