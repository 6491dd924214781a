#pragma once

// The pointer over the layout canvas, read by the editing glue: hover highlighting, panning,
// picking up, turning and dropping a piece, and the right click that chooses what a context menu
// acts on. Positions are canvas pixels, `height` the canvas height; each function returns what the
// canvas must do next.

#include "editor/pixel_mapping.h"
#include "editor/sheet_editing.h"

struct t_sheet_board;

inline constexpr int k_pointer_nothing = 11;        // nothing changed
inline constexpr int k_pointer_redraw = 12;         // repaint
inline constexpr int k_pointer_rebuild = 13;        // the layout changed: rebuild the drawing, repaint
inline constexpr int k_pointer_removable_cut = 15;  // a cut that can be removed was chosen
inline constexpr int k_pointer_turnable_cut = 16;   // a cut whose direction can change there was chosen
inline constexpr int k_pointer_piece = 17;          // a piece of an editable sheet was chosen
inline constexpr int k_pointer_waste = 18;          // a waste area was chosen
inline constexpr int k_pointer_read_only_piece = 20; // a piece of a sheet that cannot be edited

// The view's zoom and origin with the canvas height and the mirror setting.
t_pixel_mapping view_mapping(const t_sheet_editing& editing, int height);

// Whether a dragged piece may turn by a quarter: it may rotate, or it or its board has no grain.
bool piece_may_turn(const t_placed_piece& piece, const t_sheet_board& board);

int on_layout_mouse_move(const t_sheet_editing& editing, int x, int y, bool left_down, int height);
int on_layout_right_press(const t_sheet_editing& editing, int x, int y, int height);
// The drop moves the piece by the pointer's displacement since the press, so it needs no canvas height.
int on_layout_left_release(const t_sheet_editing& editing, int x, int y);
// The pointer left the canvas: no position, no highlight, no drag.
int cancel_layout_hover(t_layout_view_state& view);

// The left press with "Manual arrange" on: on an editable sheet of the edge-to-edge strategy, picks
// up the first piece under the pointer. True when a piece was picked up.
bool start_piece_drag(const t_sheet_editing& editing, int x, int y, int height);
