#pragma once

// Editing a shown sheet result by hand through the layout editor engine: the sheet is loaded into
// the engine in integer units before every edit, and the engine's change callback writes the
// engine's layout back into the sheet, sets the sheet's totals again by the run's rules and
// rebuilds the project's 2D statistics. Deleting a piece
// and inserting a part are built on top. GUI thread only.

#include "editor/layout_editor_engine.h"
#include "editor/layout_view_state.h"

#include <cstdint>

class t_project;
struct t_part_record;
struct t_sheet_result;

// The two settings that change how the pointer is read.
struct t_layout_view_options {
    bool mirror = false;         // the vertical axis points upwards
    bool manual_arrange = false; // a left drag moves pieces instead of panning
};

// What an edit of the shown sheet works on.
struct t_sheet_editing {
    t_project& project;
    t_layout_editor_engine& engine;
    t_layout_view_state& view;
    t_layout_view_options options;
};

// Results of insert_part.
inline constexpr int k_insert_done = 0;
inline constexpr int k_insert_no_scale = 5;  // no common power of ten for the sheet and the part
inline constexpr int k_insert_no_fit = 6;    // the part does not fit the chosen waste area
inline constexpr int k_insert_wrong_mode = 7; // the engine is in a placement mode other than 0

// Loads the sheet at the view's scale factor and makes it the one the change callback writes back.
// Refused while a run is in progress (the project's stop flag is down) or without a scale.
bool load_sheet_into_editor(const t_sheet_editing& editing, t_sheet_result& sheet);
// Forgets the loaded sheet: the engine's changes go nowhere until the next load.
void detach_sheet_from_editor(t_layout_editor_engine& engine, t_layout_view_state& view);

// The change callback's work: cuts, the moved or inserted piece and the waste areas from the
// engine, then every total of the sheet (update_sheet_totals) and the 2D statistics.
void on_layout_edited(t_project& project, const t_layout_editor_engine& engine, t_layout_view_state& view,
                      t_sheet_result& sheet);

// Removes piece i; the last piece takes its index. False, with nothing changed, for a sheet that
// cannot be edited or an index out of range.
bool delete_piece(const t_sheet_editing& editing, t_sheet_result& sheet, int i);

// Puts the part into the waste area the view has chosen, appends it to the parts table, and
// clears the view's choice. One of the k_insert_ results.
int insert_part(const t_sheet_editing& editing, t_sheet_result& sheet, const t_part_record& part);

