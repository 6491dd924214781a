#pragma once

// Every ordering a linear run uses. The greedy strategies depend on the exact order of equal keys,
// so all of them go through one in-place Hoare quicksort whose scheme is part of the behaviour;
// std::sort would order ties differently.

#include "engines/linear/linear_engine.h"

void sort_pieces_by_length(t_linear_piece_list& list);
// Group ascending, length descending, index ascending.
void sort_pieces_for_filling(t_linear_piece_list& list);
// Group ascending, value descending.
void sort_pieces_by_value(t_linear_piece_list& list);

// Order A: priority, length ascending, cost ascending.
void sort_stock_ascending(t_linear_stock_list& list, double tolerance);
// Order B: priority, length descending, cost ascending.
void sort_stock_descending(t_linear_stock_list& list, double tolerance);
void sort_stock_longest_first(t_linear_stock_list& list, double tolerance);
// Order C: priority, cost, length.
void sort_stock_by_cost(t_linear_stock_list& list, double tolerance);
// Order D: priority, cost per unit length, length.
void sort_stock_by_unit_cost(t_linear_stock_list& list, double tolerance);
