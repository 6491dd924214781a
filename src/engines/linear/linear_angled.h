#pragma once

// Angled (mitred) pieces: bars found on straight-cut copies are laid out again with the real angles,
// and short bars whose neighbouring angles clash are tried in every order of their pieces.

#include "engines/linear/linear_engine.h"

// Re-lays every bar with the real pieces of the context; pieces that no longer fit leave their bar
// (and the maps), and a bar left without pieces leaves the solution.
void relayout_with_angles(t_linear_engine_context& context, t_linear_engine_solution& solution);

// Reorders the pieces of bars of 2 to 5 pieces whose angles do not match, keeping the shortest
// extent; true when a bar changed.
bool improve_angled_bars(t_linear_engine_context& context, t_linear_engine_solution& solution);

// The orders tried for n pieces (n <= 5), in the order they are tried.
const std::vector<std::vector<int>>& piece_permutations(int n);
