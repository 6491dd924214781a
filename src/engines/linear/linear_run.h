#pragma once

// The run of the linear engine: copies and orders the input, drops what can never be used, splits
// the stock into priority classes, runs the strategy schedule on each class, keeps the best plan,
// handles angled pieces by a second pass with straight cuts, and delivers exactly once.

#include "engines/linear/linear_engine.h"

// The stock orders of a run: A priority/length ascending, B length descending, and for the least
// cost type C by cost and D by cost per unit length (empty otherwise).
struct t_linear_stock_orders {
    t_linear_stock_list a;
    t_linear_stock_list b;
    t_linear_stock_list c;
    t_linear_stock_list d;
};

void optimize(t_linear_engine_context& context, const t_engine_callback& progress,
              const t_engine_callback& strategy_progress, const t_engine_callback& solution_handler);

// The run over a range of bar lengths, the best length kept (linear_bar_length_search.cpp).
void optimize_bar_length(t_linear_engine_context& context, const t_engine_callback& progress,
                         const t_engine_callback& strategy_progress, const t_engine_callback& length_progress,
                         const t_engine_callback& solution_handler);

// Builds the orders from the context's stock array and drops stock shorter than every piece,
// pieces longer than every bar, and identical bars beyond the number of pieces. The piece list
// must be sorted by length ascending.
void prepare_stock(t_linear_engine_context& context, t_linear_stock_orders& orders, t_linear_piece_list& pieces);

// The strategy schedule for one stock class into `kept` (reset by the caller).
void run_strategies(t_linear_engine_context& context, t_linear_engine_solution& kept,
                    const t_linear_piece_list& pieces, const t_linear_stock_orders& orders);

// The straight-cut pass for angled pieces: strategies on enlarged straight copies, then every bar
// laid out again with the real angles. Replaces `kept` when the angled comparison prefers it.
void run_angled_pass(t_linear_engine_context& context, t_linear_engine_solution& kept,
                     const t_linear_piece_list& pieces, const t_linear_stock_orders& orders);

// The strategies on enlarged straight copies of the pieces, every bar then laid out with the real
// angles; the maps are sized like those of `counts_from`.
t_linear_engine_solution straight_copy_solution(t_linear_engine_context& context,
                                                const t_linear_engine_solution& counts_from,
                                                const t_linear_piece_list& pieces, const t_linear_stock_orders& orders);

// Cut positions on every bar, the solution handler, and the empty solution afterwards.
void deliver_solution(t_linear_engine_context& context, const t_engine_callback& solution_handler);

// The run's working copy of the pieces (those of a negative length left out), in array order.
t_linear_piece_list run_pieces(const t_linear_engine_context& context);

// Length of a piece's straight-cut copy: room for the wider cut its most acute end needs.
int straight_copy_length(const t_linear_engine_piece& piece, int kerf, double allowance, double tolerance);
