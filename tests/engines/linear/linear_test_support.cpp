#include "linear_test_support.h"

namespace {

void on_progress(void* data)
{
    auto& harness = *static_cast<t_linear_harness*>(data);
    const int calls = ++harness.result.progress_calls + harness.result.strategy_calls;
    if (harness.stop_after && harness.stop_after(calls)) harness.engine.control.request_stop();
}

void on_strategy(void* data)
{
    auto& harness = *static_cast<t_linear_harness*>(data);
    const int calls = harness.result.progress_calls + ++harness.result.strategy_calls;
    if (harness.stop_after && harness.stop_after(calls)) harness.engine.control.request_stop();
}

void on_solution(void* data)
{
    auto& harness = *static_cast<t_linear_harness*>(data);
    ++harness.result.deliveries;
    harness.result.placed_piece_count = harness.engine.context.placed_piece_count;
    harness.result.solution = harness.engine.context.solution;
}

} // namespace

void t_linear_harness::set_job(const std::vector<t_test_piece>& pieces, const std::vector<t_test_stock>& stocks)
{
    int count = 0;
    for (const auto& p : pieces) count += p.quantity;
    engine.set_piece_count(count);
    int i = 0;
    for (int row = 0; row < static_cast<int>(pieces.size()); ++row)
        for (int q = 0; q < pieces[row].quantity; ++q, ++i)
            engine.set_piece(i, pieces[row].length, pieces[row].angle_1, pieces[row].angle_2, pieces[row].value, row);
    count = 0;
    for (const auto& s : stocks) count += s.quantity;
    engine.set_stock_count(count);
    i = 0;
    for (int row = 0; row < static_cast<int>(stocks.size()); ++row)
        for (int q = 0; q < stocks[row].quantity; ++q, ++i)
            engine.set_stock(i, stocks[row].length, stocks[row].priority, row, stocks[row].cost);
}

t_linear_run_result& t_linear_harness::run()
{
    result = {};
    engine.progress = {on_progress, this};
    engine.strategy_progress = {on_strategy, this};
    engine.solution_handler = {on_solution, this};
    engine.cursor_index = -1;
    engine.run();
    return result;
}
