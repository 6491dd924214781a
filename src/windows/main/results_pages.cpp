// The results side kept in step with the project's result lists: the pages, the result buttons,
// and forgetting a solution.

#include "windows/main/main_window.h"

#include "editor/layout_view_state.h"
#include "files/interface_layout.h"
#include "layout/layout_canvas.h"
#include "project/project.h"
#include "project/run_preparation.h"
#include "texts/text_buffers.h"
#include "windows/dialogs/tabular_view_window.h"
#include "windows/main/gui_state.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/run.h"
#include "windows/virtual_grid_table.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>

namespace {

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

void Tf_main_window::rebuild_results_pages()
{
    bar_page->sync_results_grid_1d_size();
    while (results_notebook->GetPageCount() > 0) results_notebook->RemovePage(0);
    bar_page->results_1d_page->Hide();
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
    if (!project.bars.empty()) add_results_page(*results_notebook, *bar_page->results_1d_page, wxstring_from_utf8(txt_linear));
    Layout();
    results_panel->Layout();
    if (!project.bars.empty() && bar_page->results_grid_1d != nullptr) {
        // Columns without a width of their own fit the new texts, at the page's size.
        bar_page->sync_results_grid_1d_size();
        bar_page->apply_column_widths();
    }
    if (results_notebook->GetPageCount() > 0) results_notebook->SetSelection(0);
    if (!project.sheets_2d.empty()) {
        select_layout_2d(0);
        return;
    }
    bar_page->sync_results_grid_1d_size();
    if (bar_page->results_grid_1d != nullptr) size_rows_to_texts(*bar_page->results_grid_1d);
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
    run->update_accept_button();
}

void Tf_main_window::on_results_page_changed(wxBookCtrlEvent& event)
{
    const int selection = event.GetSelection();
    const wxWindow* page = selection >= 0 && static_cast<std::size_t>(selection) < results_notebook->GetPageCount()
                               ? results_notebook->GetPage(static_cast<std::size_t>(selection))
                               : nullptr;
    if (page == bar_page->results_1d_page) {
        bar_page->sync_results_grid_1d_size();
        if (bar_page->results_grid_1d != nullptr) size_rows_to_texts(*bar_page->results_grid_1d);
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
