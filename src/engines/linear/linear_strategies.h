#pragma once

// The strategies of a linear run: each turns the pieces of one stock class into a complete solution
// in one deterministic pass. The solution must be reset by the caller; pieces already placed in it
// (piece_to_stock not -1) are left alone. Every strategy ends early, with the bars built so far,
// once a stop is asked for.

#include "engines/linear/linear_engine.h"

// Single-bar solver on the first entry, the found bar repeated on equal pieces.
void fill_first_stock_repeatedly(t_linear_engine_context& context, t_linear_engine_solution& solution,
                                 const t_linear_piece_list& pieces, const t_linear_stock_list& stocks);
// The same, but every angled search stops after its first generation.
void fill_first_stock_quick(t_linear_engine_context& context, t_linear_engine_solution& solution,
                            const t_linear_piece_list& pieces, const t_linear_stock_list& stocks);
// For every bar, a trial solve per distinct unused length; the least remainder is cut.
void choose_stock_least_remainder(t_linear_engine_context& context, t_linear_engine_solution& solution,
                                  const t_linear_piece_list& pieces, const t_linear_stock_list& stocks, int budget);
// As above, choosing the trial that puts the most length into pieces.
void choose_stock_most_used(t_linear_engine_context& context, t_linear_engine_solution& solution,
                            const t_linear_piece_list& pieces, const t_linear_stock_list& stocks, int budget);
// One solve per entry in order, stopping at the first entry no piece fits.
void fill_stock_in_order(t_linear_engine_context& context, t_linear_engine_solution& solution,
                         const t_linear_piece_list& pieces, const t_linear_stock_list& stocks);
// Each piece on the first bar it fits.
void first_fit(t_linear_engine_context& context, t_linear_engine_solution& solution, const t_linear_piece_list& pieces,
               const t_linear_stock_list& stocks, int max_pieces_per_bar, int kerf);
// Each piece on the bar it leaves the least slack, among the bars in use and the next one.
void best_fit(t_linear_engine_context& context, t_linear_engine_solution& solution, const t_linear_piece_list& pieces,
              const t_linear_stock_list& stocks, int max_pieces_per_bar, int kerf);
// Depth-first search over stock orders and bar fillings for the most valuable plan, bounded by
// optimization_level x 1000 nodes.
void value_search_orders(t_linear_engine_context& context, t_linear_engine_solution& solution,
                         const t_linear_piece_list& pieces, const t_linear_stock_list& stocks);
