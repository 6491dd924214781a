// Start: the checks of the input, the run on a thread of its own while the progress box is shown,
// the report of its outcome; and Accept with Undo Accept.

#include "windows/main/run.h"

#include "editor/layout_view_state.h"
#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "files/stock_list_file.h"
#include "project/project.h"
#include "project/run_preparation.h"
#include "tables/cell_checks.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/optimization_progress_window.h"
#include "windows/images.h"
#include "windows/main/gui_state.h"
#include "windows/main/layout_page.h"
#include "windows/main/main_window.h"
#include "windows/main/optimization_worker.h"
#include "windows/main/results_side.h"
#include "windows/main/table_side.h"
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

t_run::t_run(Tf_main_window& frame) : frame_(frame)
{
    timer = std::make_unique<wxTimer>(&frame_, k_run_timer_id);
    frame_.Bind(wxEVT_TIMER, &t_run::on_timer, this, k_run_timer_id);
}

t_run::~t_run() = default;

wxButton* t_run::build_accept_button(wxWindow* parent)
{
    accept_button = new wxButton(parent, wxID_ANY, wxstring_from_utf8(txt_accept));
    accept_button->Bind(wxEVT_BUTTON, &t_run::on_accept_clicked, this);
    return accept_button;
}

void t_run::refresh_texts()
{
    if (accept_button != nullptr)
        accept_button->SetLabel(wxstring_from_utf8(g_accept_state == t_accept_state::applied ? txt_undo_accept : txt_accept));
}

void t_run::release() { timer.reset(); }

void t_run::on_start_clicked(wxCommandEvent&)
{
    if (g_project == nullptr || !g_project->stop) return;
    if (!check_grids_before_run()) return;
    frame_.discard_results();
    if (!read_input_for_run()) return;
    frame_.results_side->layout_page->layout_view().results_from_file = false;
    prepare_run(*g_project);
    if (!run_with_progress_window()) return;
    finish_run();
}

// The parts grid's cells, then the stock grid's; the first refused cell becomes current and its
// message is shown with the cell's text. The shown solution stays when a cell is refused.
bool t_run::check_grids_before_run()
{
    const int k = frame_.fraction_exponent();
    const t_table_columns& columns = g_interface_layout.columns;
    wxGrid* grid = nullptr;
    t_cell_failure failure;
    {
        wxBusyCursor busy;
        failure = frame_.parts_side->grid->check_all_cells(columns.parts, k);
        grid = frame_.parts_side->grid;
        if (failure.code == k_cell_accepted) {
            failure = frame_.stock_side->grid->check_all_cells(columns.stock, k);
            grid = frame_.stock_side->grid;
        }
    }
    if (failure.code == k_cell_accepted) return true;
    grid->SetGridCursor(failure.row, failure.column);
    grid->MakeCellVisible(failure.row, failure.column);
    show_input_message(wxstring_from_utf8(failure.message) + ": " + grid->GetCellValue(failure.row, failure.column),
                       &frame_);
    return false;
}

// Edited grids are read back into their tables; the parts, the stock and their materials must
// leave something to cut.
bool t_run::read_input_for_run()
{
    t_project& project = *g_project;
    const t_table_columns& columns = g_interface_layout.columns;
    {
        wxBusyCursor busy;
        frame_.parts_side->read_grid();
    }
    if (project.parts.rows.empty() || project.parts.total_enabled_quantity() == 0) {
        show_input_message(wxstring_from_utf8(txt_pieces_caps) + ": " +
                               wxstring_from_utf8(txt_you_must_enter_at_least_one_piece),
                           &frame_);
        show_first_length_cell(frame_.parts_side->grid, columns.parts.length.position);
        return false;
    }
    {
        wxBusyCursor busy;
        frame_.stock_side->read_grid();
    }
    if (project.stock.rows.empty() || project.stock.total_enabled_quantity() == 0) {
        show_input_message(wxstring_from_utf8(txt_stock) + ": " + wxstring_from_utf8(txt_the_data_cannot_be_empty),
                           &frame_);
        show_first_length_cell(frame_.stock_side->grid, columns.stock.length.position);
        return false;
    }
    bool match = false;
    {
        wxBusyCursor busy;
        match = materials_match(project);
    }
    if (!match) {
        show_input_message(wxstring_from_utf8(txt_the_optimization_was_not_performed_materials), &frame_);
        return false;
    }
    return true;
}

// Runs the project on its own thread while the progress box is shown; the box ends when the run
// has returned or Stop was pressed, and the thread is joined before this returns. False when no
// thread could be started: then nothing ran and no box was shown.
bool t_run::run_with_progress_window()
{
    t_project& project = *g_project;
    g_optimisation_done = false;
    std::atomic<bool> stop_asked{false};
    timer->Start(k_run_timer_period_ms);
    std::string failure;
    std::thread worker;
    try {
        worker = g_worker_setup.start_thread(
            [phases = g_worker_setup.phases, &stop_asked, &failure] {
                optimisation_worker(phases, stop_asked, failure);
            });
    } catch (const std::system_error& error) {
        timer->Stop();
        discard_run_results(project);
        show_error(wxstring_from_utf8(txt_optimization) + ": " + wxString::FromUTF8(error.what()), &frame_);
        return false;
    }
    desktop().show_modal(g_progress_window.get(&frame_));
    // Stopped here, the timer cannot close the box at a later showing.
    timer->Stop();
    stop_asked = true;
    project.stop = true;
    worker.join();
    if (!failure.empty()) show_error(wxstring_from_utf8(txt_optimization) + ": " + wxString::FromUTF8(failure), &frame_);
    return true;
}

// Regroups the result lists by the display options, reports the outcome and shows the results.
void t_run::finish_run()
{
    t_project& project = *g_project;
    const bool results = project.has_results();
    if (results) {
        frame_.forget_result_pointers();
        project.sheets_2d.regroup(g_program_settings.show_info_2d.group_similar_layout != 0);
        project.sheets_any.regroup(g_program_settings.show_info_any.group_similar_layout != 0);
    }
    g_accept_state = results ? t_accept_state::can_apply : t_accept_state::none;
    report_run_outcome();
    frame_.results_side->enable_result_buttons();
    frame_.results_side->rebuild_results_pages();
    if (results && g_interface_layout.two_panels != 0 && frame_.two_panel_notebook->GetPageCount() > 1)
        frame_.two_panel_notebook->SetSelection(1);
}

void t_run::report_run_outcome()
{
    const t_project& project = *g_project;
    const t_error_with_info& outcome = project.last_result;
    const auto parts_count = static_cast<std::int32_t>(project.parts.rows.size());
    const auto stock_count = static_cast<std::int32_t>(project.stock.rows.size());
    switch (outcome.code) {
    case k_result_scale_failed:
        show_run_message(wxstring_from_utf8(txt_the_number_is_too_big_or_it_has_too_many) + ": " +
                             wxString(outcome.values[0].to_wide_text()),
                         &frame_);
        break;
    case k_result_not_all_placed:
        show_run_message(wxstring_from_utf8(txt_not_all_pieces_have_been_optimized_possible), &frame_);
        frame_.mark_unplaced_parts();
        break;
    case k_result_mixed_units:
        show_run_message(wxstring_from_utf8(build_mixed_units_message(outcome.detail_index, outcome.decimal_value,
                                                                      outcome.second_index, outcome.values[0],
                                                                      parts_count, stock_count)),
                         &frame_);
        break;
    case k_result_fraction_not_rounded:
        show_run_message(wxstring_from_utf8(build_fraction_rounding_message(
                             outcome.detail_index, outcome.values[0], parts_count, stock_count,
                             frame_.fraction_exponent())),
                         &frame_);
        break;
    default:
        break;
    }
}

void t_run::on_timer(wxTimerEvent&)
{
    if (g_optimisation_done.load()) {
        timer->Stop();
        if (Tf_optimization_progress_window* box = g_progress_window.find(); box != nullptr && box->IsModal())
            box->Close();
        return;
    }
    if (Tf_optimization_progress_window* box = g_progress_window.find()) box->tick = true;
}

void t_run::update_accept_button()
{
    if (accept_button == nullptr) return;
    const bool applied = g_accept_state == t_accept_state::applied;
    accept_button->SetBitmap(
        wxBitmapBundle::FromBitmap(toolbar_image(applied ? t_toolbar_image::undo : t_toolbar_image::accept)), wxLEFT);
    accept_button->SetLabel(wxstring_from_utf8(applied ? txt_undo_accept : txt_accept));
    accept_button->Enable(g_accept_state != t_accept_state::none);
    // The toolbar row that holds the button: its caption changes width.
    if (wxSizer* row = accept_button->GetContainingSizer()) row->Layout();
}

void t_run::on_accept_clicked(wxCommandEvent&)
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
            frame_.parts_side->fill_grid();
            frame_.stock_side->fill_grid();
        }
        return;
    }
    if (g_accept_state != t_accept_state::can_apply || !project.stop || !project.has_results()) return;
    {
        wxBusyCursor busy;
        if (!save_stock_with_backup()) show_cannot_save(path_from_wxstring(wxString(g_stock_file_path)), &frame_);
        project.apply_solution_to_stock();  // both tables count as changed
        frame_.parts_side->fill_grid();
        frame_.stock_side->fill_grid();
    }
    // The stock list file now holds the stock left after the solution, with a second copy of it.
    save_stock_with_backup();
    g_accept_state = t_accept_state::applied;
    update_accept_button();
}
