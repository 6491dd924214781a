// The Sort dialog and the two CSV options dialogs as the frame's commands show them.

#include "windows/main/main_window.h"

#include "model/part_sorting.h"
#include "windows/desktop.h"
#include "windows/dialogs/csv_options_window.h"
#include "windows/dialogs/sort_options_window.h"

std::optional<t_sort_direction> Tf_main_window::choose_sort_direction(const wxString& column_caption)
{
    Tf_sort_options_window& sort = g_sort_options_window.get(this);
    sort.set_column_caption(column_caption);
    t_canvas_events_paused paused(*this);
    return sort_direction_of(desktop().show_modal(sort));
}

bool Tf_main_window::ask_results_export_options(t_export_1d_results_csv_options& options)
{
    t_canvas_events_paused paused(*this);
    return ask_results_1d_csv_options(this, options);
}

bool Tf_main_window::ask_table_export_options(t_export_table_csv_options& options)
{
    t_canvas_events_paused paused(*this);
    return ask_table_csv_options(this, options);
}
