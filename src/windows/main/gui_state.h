#pragma once

// The process-wide state that several windows read. The layout view's state (the shown sheet, the
// dragged piece, whether the shown results were read from a project file) is held by its canvas:
// t_layout_page::layout_view().

#include <atomic>

// What Accept can do with the shown solution.
enum class t_accept_state {
    none,       // nothing to apply
    can_apply,  // the shown solution can be applied to the stock
    applied,    // the last application can be undone
};
extern t_accept_state g_accept_state;
// Set by the run's thread once its run has returned; the main window's run timer reads it.
extern std::atomic<bool> g_optimisation_done;
