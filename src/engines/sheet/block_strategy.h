#pragma once

#include "engines/sheet/sheet_records.h"

// Steps of strategy 0 (`t_sheet_solver::run_block_strategy`) that also stand on their own.

// Turns a layout upside down on a sheet of width W (or left to right on length L); cuts, stored by
// their near edge, move by their thickness so that they keep removing the same material.
void mirror_layout_y(t_sheet_layout_state& layout, int W);
void mirror_layout_x(t_sheet_layout_state& layout, int L);
// Removes every cut that lies within another on the same line; of identical cuts the first stays.
void remove_contained_cuts(t_sheet_layout_state& layout);
