// Start: the checks of the input, the run on a thread of its own while the progress box is shown,
// the report of its outcome. And the results side kept in step with the project's result lists:
// the pages, the result buttons, Accept and Undo Accept, and forgetting a solution.
//
// While the run's thread works the GUI thread only sits in the modal progress box, ticks its gauge
// and handles Stop; it touches the project again once it has joined the thread.

#include "windows/main/main_window.h"

#include "editor/layout_view_state.h"
#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "files/stock_list_file.h"
#include "layout/layout_canvas.h"
#include "project/project.h"
#include "project/run_preparation.h"
#include "tables/cell_checks.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/dialogs/optimization_progress_window.h"
#include "windows/dialogs/tabular_view_window.h"
#include "windows/images.h"
#include "windows/main/gui_state.h"
#include "windows/main/optimization_worker.h"
#include "windows/main/table_side.h"
#include "windows/virtual_grid_table.h"
#include "windows/wx_text.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <atomic>
#include <exception>
#include <string>
#include <system_error>

namespace {

constexpr int k_run_timer_period_ms = 50;

// The run's progress function; its data is the stop flag the GUI thread raises when the progress
// box has ended. The run lowers the project's stop flag as it begins, so a Stop pressed before the
// run's thread got going would be lost; this raises the flag again.
void on_optimisation_progress(void* stop_asked)
{
    if (static_cast<const std::atomic<bool>*>(stop_asked)->load() && g_project != nullptr) g_project->stop = true;
}

t_optimization_worker_setup program_worker_setup()
{
    return {t_run_phases{}, [](std::function<void()> body) { return std::thread(std::move(body)); }};
}

t_optimization_worker_setup g_worker_setup = program_worker_setup();

// The grid takes the keyboard, with the first row's Length cell current and in view.
void show_first_length_cell(wxGrid* grid, int length_column)
{
    if (grid == nullptr) return;
    grid->SetFocus();
    if (grid->GetNumberRows() == 0 || length_column < 0 || length_column >= grid->GetNumberCols()) return;
    grid->SetGridCursor(0, length_column);
    grid->MakeCellVisible(0, length_column);
}

void show_input_message(const wxString& text, wxWindow* parent) { show_message(text, "Message", parent); }

void show_run_message(const wxString& text, wxWindow* parent)
{
    desktop().message_box(text, wxstring_from_utf8(txt_info), wxOK | wxICON_ERROR | wxCENTRE, parent);
}

void show_error(const wxString& text, wxWindow* parent)
{
    desktop().message_box(text, wxstring_from_utf8(txt_error), wxOK | wxICON_ERROR | wxCENTRE, parent);
}

void enable(wxWindow* control, bool enabled)
{
    if (control != nullptr) control->Enable(enabled);
}

// The toolkit neither shows the tab of a hidden page nor switches to it, so the page is shown
// first. A page laid out while hidden keeps the tiny sizes it had then, and the toolkit would place
// its controls at those sizes, below their minimum, as it shows them: laid out at the notebook's
// size first, they start at sizes they can take.
void add_results_page(wxNotebook& notebook, wxWindow& page, const wxString& title)
{
    page.SetSize(notebook.GetClientSize());
    page.Layout();
    page.Show();
    notebook.AddPage(&page, title);
}

}  // namespace

t_optimization_worker_setup& optimization_worker_setup() { return g_worker_setup; }

void reset_optimization_worker_setup() { g_worker_setup = program_worker_setup(); }

void optimisation_worker(const t_run_phases& phases, std::atomic<bool>& stop_asked, std::string& failure)
{
    if (g_project != nullptr) {
        try {
            run_optimization_with(*g_project, phases, {on_optimisation_progress, &stop_asked});
        } catch (const std::exception& error) {
            // Memory ran out in the middle of a run, say: what was placed stays, the program goes on.
            g_project->stop = true;
            failure = error.what();
        }
    }
    g_optimisation_done = true;
}

void Tf_main_window::on_start_clicked(wxCommandEvent&)
{
    if (g_project == nullptr || !g_project->stop) return;
    if (!check_grids_before_run()) return;
    discard_results();
    if (!read_input_for_run()) return;
    layout_view().results_from_file = false;
    prepare_run(*g_project);
    if (!run_with_progress_window()) return;
    finish_run();
}

// The parts grid's cells, then the stock grid's; the first refused cell becomes current and its
// message is shown with the cell's text. The shown solution stays when a cell is refused.
bool Tf_main_window::check_grids_before_run()
{
    const int k = fraction_exponent();
    const t_table_columns& columns = g_interface_layout.columns;
    wxGrid* grid = nullptr;
    t_cell_failure failure;
    {
        wxBusyCursor busy;
        failure = parts_side->grid->check_all_cells(columns.parts, k);
        grid = parts_side->grid;
        if (failure.code == k_cell_accepted) {
            failure = stock_side->grid->check_all_cells(columns.stock, k);
            grid = stock_side->grid;
        }
    }
    if (failure.code == k_cell_accepted) return true;
    grid->SetGridCursor(failure.row, failure.column);
    grid->MakeCellVisible(failure.row, failure.column);
    show_input_message(wxstring_from_utf8(failure.message) + ": " + grid->GetCellValue(failure.row, failure.column),
                       this);
    return false;
}

// Edited grids are read back into their tables; the parts, the stock and their materials must
// leave something to cut.
bool Tf_main_window::read_input_for_run()
{
    t_project& project = *g_project;
    const t_table_columns& columns = g_interface_layout.columns;
    {
        wxBusyCursor busy;
        parts_side->read_grid();
    }
    if (project.parts.rows.empty() || project.parts.total_enabled_quantity() == 0) {
        show_input_message(wxstring_from_utf8(txt_pieces_caps) + ": " +
                               wxstring_from_utf8(txt_you_must_enter_at_least_one_piece),
                           this);
        show_first_length_cell(parts_side->grid, columns.parts.length.position);
        return false;
    }
    {
        wxBusyCursor busy;
        stock_side->read_grid();
    }
    if (project.stock.rows.empty() || project.stock.total_enabled_quantity() == 0) {
        show_input_message(wxstring_from_utf8(txt_stock) + ": " + wxstring_from_utf8(txt_the_data_cannot_be_empty),
                           this);
        show_first_length_cell(stock_side->grid, columns.stock.length.position);
        return false;
    }
    bool match = false;
    {
        wxBusyCursor busy;
        match = materials_match(project);
    }
    if (!match) {
        show_input_message(wxstring_from_utf8(txt_the_optimization_was_not_performed_materials), this);
        return false;
    }
    return true;
}

// Runs the project on its own thread while the progress box is shown; the box ends when the run
// has returned or Stop was pressed, and the thread is joined before this returns. False when no
// thread could be started: then nothing ran and no box was shown.
bool Tf_main_window::run_with_progress_window()
{
    t_project& project = *g_project;
    g_optimisation_done = false;
    std::atomic<bool> stop_asked{false};
    run_timer->Start(k_run_timer_period_ms);
    std::string failure;
    std::thread worker;
    try {
        worker = g_worker_setup.start_thread(
            [phases = g_worker_setup.phases, &stop_asked, &failure] {
                optimisation_worker(phases, stop_asked, failure);
            });
    } catch (const std::system_error& error) {
        run_timer->Stop();
        discard_run_results(project);
        show_error(wxstring_from_utf8(txt_optimization) + ": " + wxString::FromUTF8(error.what()), this);
        return false;
    }
    desktop().show_modal(g_progress_window.get(this));
    // Stopped here, the timer cannot close the box at a later showing.
    run_timer->Stop();
    stop_asked = true;
    project.stop = true;
    worker.join();
    if (!failure.empty()) show_error(wxstring_from_utf8(txt_optimization) + ": " + wxString::FromUTF8(failure), this);
    return true;
}

// Regroups the result lists by the display options, reports the outcome and shows the results.
void Tf_main_window::finish_run()
{
    t_project& project = *g_project;
    const bool results = project.has_results();
    if (results) {
        forget_result_pointers();
        project.sheets_2d.regroup(g_program_settings.show_info_2d.group_similar_layout != 0);
        project.sheets_any.regroup(g_program_settings.show_info_any.group_similar_layout != 0);
    }
    g_accept_state = results ? t_accept_state::can_apply : t_accept_state::none;
    report_run_outcome();
    enable_result_buttons();
    rebuild_results_pages();
    if (results && g_interface_layout.two_panels != 0 && two_panel_notebook->GetPageCount() > 1)
        two_panel_notebook->SetSelection(1);
}

void Tf_main_window::report_run_outcome()
{
    const t_project& project = *g_project;
    const t_error_with_info& outcome = project.last_result;
    const auto parts_count = static_cast<std::int32_t>(project.parts.rows.size());
    const auto stock_count = static_cast<std::int32_t>(project.stock.rows.size());
    switch (outcome.code) {
    case k_result_scale_failed:
        show_run_message(wxstring_from_utf8(txt_the_number_is_too_big_or_it_has_too_many) + ": " +
                             wxString(outcome.values[0].to_wide_text()),
                         this);
        break;
    case k_result_not_all_placed:
        show_run_message(wxstring_from_utf8(txt_not_all_pieces_have_been_optimized_possible), this);
        mark_unplaced_parts();
        break;
    case k_result_mixed_units:
        show_run_message(wxstring_from_utf8(build_mixed_units_message(outcome.detail_index, outcome.decimal_value,
                                                                      outcome.second_index, outcome.values[0],
                                                                      parts_count, stock_count)),
                         this);
        break;
    case k_result_fraction_not_rounded:
        show_run_message(wxstring_from_utf8(build_fraction_rounding_message(
                             outcome.detail_index, outcome.values[0], parts_count, stock_count,
                             fraction_exponent())),
                         this);
        break;
    default:
        break;
    }
}

void Tf_main_window::on_timer(wxTimerEvent&)
{
    if (g_optimisation_done.load()) {
        run_timer->Stop();
        if (Tf_optimization_progress_window* box = g_progress_window.find(); box != nullptr && box->IsModal())
            box->Close();
        return;
    }
    if (Tf_optimization_progress_window* box = g_progress_window.find()) box->tick = true;
}

void Tf_main_window::rebuild_results_pages()
{
    sync_results_grid_1d_size();
    while (results_notebook->GetPageCount() > 0) results_notebook->RemovePage(0);
    results_1d_page->Hide();
    clear_layout_navigator_2d();
    layout_page->Hide();
    add_results_pages();
    // The buttons follow the pages they act on.
    enable_result_buttons();
}

void Tf_main_window::add_results_pages()
{
    if (g_project == nullptr || !g_project->has_results()) return;

    const t_project& project = *g_project;
    results_notebook->Show();
    if (!project.sheets_2d.empty()) {
        add_results_page(*results_notebook, *layout_page, wxstring_from_utf8(txt_rectangular));
        build_layout_navigator_2d();
    }
    if (!project.bars.empty()) add_results_page(*results_notebook, *results_1d_page, wxstring_from_utf8(txt_linear));
    Layout();
    results_panel->Layout();
    if (!project.bars.empty() && results_grid_1d != nullptr) {
        // Columns without a width of their own fit the new texts, at the page's size.
        sync_results_grid_1d_size();
        apply_results_grid_1d_column_widths(*results_grid_1d, g_interface_layout.columns.results_1d);
    }
    if (results_notebook->GetPageCount() > 0) results_notebook->SetSelection(0);
    if (!project.sheets_2d.empty()) {
        select_layout_2d(0);
        return;
    }
    sync_results_grid_1d_size();
    if (results_grid_1d != nullptr) size_rows_to_texts(*results_grid_1d);
}

void Tf_main_window::enable_result_buttons()
{
    // A button with nothing to act on is disabled: the saves, Tabular and Labels act on the page
    // shown (free-shape results have none), Print on the sheets.
    const bool results = g_project != nullptr && g_project->has_results();
    const bool page = results && results_notebook->GetPageCount() > 0;
    for (wxButton* button : {save_table_button, save_solution_button, save_dxf_button, tabular_button, labels_button})
        enable(button, page);
    enable(print_button, results && !g_project->sheets_2d.empty());
    enable(statistics_button, results);
    if (results_notebook->GetCurrentPage() == layout_page) enable_results_2d_controls();
    update_accept_button();
}

void Tf_main_window::update_accept_button()
{
    if (accept_button == nullptr) return;
    const bool applied = g_accept_state == t_accept_state::applied;
    accept_button->SetBitmap(
        wxBitmapBundle::FromBitmap(toolbar_image(applied ? t_toolbar_image::undo : t_toolbar_image::accept)), wxLEFT);
    accept_button->SetLabel(wxstring_from_utf8(applied ? txt_undo_accept : txt_accept));
    accept_button->Enable(g_accept_state != t_accept_state::none);
    results_toolbar_sizer->Layout();
}

void Tf_main_window::on_accept_clicked(wxCommandEvent&)
{
    if (g_project == nullptr) return;
    t_project& project = *g_project;
    if (g_accept_state == t_accept_state::applied) {
        g_accept_state = t_accept_state::none;
        update_accept_button();
        {
            wxBusyCursor busy;
            // Both tables count as changed: the stock list file keeps the applied stock until the
            // frame closes and writes this one.
            project.undo_apply_to_stock();
            parts_side->fill_grid();
            stock_side->fill_grid();
        }
        return;
    }
    if (g_accept_state != t_accept_state::can_apply || !project.stop || !project.has_results()) return;
    {
        wxBusyCursor busy;
        if (!save_stock_with_backup()) show_cannot_save(path_from_wxstring(wxString(g_stock_file_path)), this);
        project.apply_solution_to_stock();  // both tables count as changed
        parts_side->fill_grid();
        stock_side->fill_grid();
    }
    // The stock list file now holds the stock left after the solution, with a second copy of it.
    save_stock_with_backup();
    g_accept_state = t_accept_state::applied;
    update_accept_button();
}

void Tf_main_window::on_results_page_changed(wxBookCtrlEvent& event)
{
    const int selection = event.GetSelection();
    const wxWindow* page = selection >= 0 && static_cast<std::size_t>(selection) < results_notebook->GetPageCount()
                               ? results_notebook->GetPage(static_cast<std::size_t>(selection))
                               : nullptr;
    if (page == results_1d_page) {
        sync_results_grid_1d_size();
        if (results_grid_1d != nullptr) size_rows_to_texts(*results_grid_1d);
    } else if (page == layout_page && g_project != nullptr && !g_project->sheets_2d.empty()) {
        select_layout_2d(navigator_sheet_2d());
    }
    enable_result_buttons();
}

void Tf_main_window::discard_results()
{
    grey_disabled_parts();
    forget_result_pointers();
    if (g_project != nullptr) discard_run_results(*g_project);
    rebuild_results_pages();
    g_accept_state = t_accept_state::none;
    enable_result_buttons();
}

void Tf_main_window::forget_result_pointers()
{
    layout_canvas->forget_sheet();
    tabular_view_clear_source();
}
