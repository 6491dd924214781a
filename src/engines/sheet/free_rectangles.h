#pragma once

#include "engines/sheet/piece_grid.h"
#include "engines/sheet/skyline_decoder.h"

// Re-packing of a block layout on the skylines: a position for piece i of the block layout, on the
// usable rectangle L x W, that ends no further right than `limit` and keeps a kerf from every later
// piece of the block layout, which still stands where the block layout put it. The x pass takes the
// first admissible segment from the left; the y pass the lowest, then leftmost, admissible position.
// later_pieces, where given, holds the block layout's pieces as they stand (t_piece_grid over their
// rectangles at x1 + piece_width by y1 + piece_height) and makes the kerf check look only nearby.
bool find_repack_position(const t_sheet_layout_state& block, int i, const t_skyline& x_skyline,
                          const t_skyline& y_skyline, int L, int W, int& x, int& y, int limit, int kerf,
                          const t_piece_grid* later_pieces = nullptr);
