// The results side's panel: the toolbar of result commands, the notebook whose pages are built here
// but added by rebuild_results_pages, and the status line; the pages kept in step with the
// project's result lists, and the texts of the toolbar and the page tabs. The commands of the
// toolbar are in results_commands.cpp.

#include "windows/main/results_side.h"

#include "files/data_paths.h"
#include "layout/layout_canvas.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/images.h"
#include "windows/main/control_texts.h"
#include "windows/main/layout_page.h"
#include "windows/main/main_window.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/run.h"
#include "windows/virtual_grid_table.h"
#include "windows/wx_text.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wrapsizer.h>

#include <optional>

namespace {

constexpr const char* k_dxf_files = "AutoCad DXF(.dxf)|*.dxf";

using t_handler = void (t_results_side::*)(wxCommandEvent&);

struct t_result_command {
    wxButton* t_results_side::*button;
    const char* caption;
    std::optional<t_toolbar_image> image;
    t_handler handler;
};

// Left to right, after the run's Accept.
const t_result_command k_result_commands[] = {
    {&t_results_side::save_table_button, txt_save, t_toolbar_image::save_image, &t_results_side::on_save_table_clicked},
    {&t_results_side::save_solution_button, txt_save, t_toolbar_image::save_table,
     &t_results_side::on_save_solution_clicked},
    {&t_results_side::save_dxf_button, txt_save, t_toolbar_image::save_dxf, &t_results_side::on_save_dxf_clicked},
    {&t_results_side::print_button, txt_print, t_toolbar_image::print,
     &t_results_side::on_print_preview_image_b_clicked},
    {&t_results_side::statistics_button, txt_statistics, t_toolbar_image::statistics,
     &t_results_side::on_statistics_clicked},
    {&t_results_side::tabular_button, txt_tabular, t_toolbar_image::save_table, &t_results_side::on_tabular_clicked},
    {&t_results_side::labels_button, txt_labels, t_toolbar_image::labels, &t_results_side::on_labels_clicked},
};

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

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

t_results_side::t_results_side(Tf_main_window& frame) : frame_(frame) {}

t_results_side::~t_results_side() = default;

void t_results_side::build(wxWindow* parent)
{
    panel = new wxPanel(parent);
    auto* toolbar_window = new wxPanel(panel);
    build_toolbar(toolbar_window);
    results_notebook = new wxNotebook(panel, wxID_ANY);
    build_pages();
    results_notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &t_results_side::on_results_page_changed, this, wxID_ANY);

    auto* status_window = new wxPanel(panel);
    status_text = new wxStaticText(status_window, wxID_ANY, "         ");
    auto* status_sizer = new wxBoxSizer(wxHORIZONTAL);
    status_sizer->Add(status_text, 0, wxEXPAND, 0);
    status_window->SetSizer(status_sizer);
    layout_page->layout_canvas->show_position = [this](const wxString& position) { status_text->SetLabel(position); };

    results_panel_sizer = new wxBoxSizer(wxVERTICAL);
    results_panel_sizer->Add(toolbar_window, 0, wxEXPAND, 0);
    results_panel_sizer->Add(results_notebook, 1, wxEXPAND, 0);
    results_panel_sizer->Add(status_window, 0, wxEXPAND, 0);
    panel->SetSizer(results_panel_sizer);

    dxf_save_dialog.set_up(&frame_, wxstring_from_utf8(txt_save), k_dxf_files, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                           wxString(g_data_paths.results_folder));
}

void t_results_side::build_toolbar(wxWindow* toolbar_window)
{
    // A second row rather than clipped buttons when the captions of a language are long.
    results_toolbar_sizer = new wxWrapSizer(wxHORIZONTAL);
    results_toolbar_sizer->Add(frame_.run->build_accept_button(toolbar_window), 0, wxEXPAND, 0);
    for (const t_result_command& command : k_result_commands) {
        auto* button = new wxButton(toolbar_window, wxID_ANY, wxstring_from_utf8(command.caption));
        button->Bind(wxEVT_BUTTON, command.handler, this);
        if (command.image)
            button->SetBitmap(wxBitmapBundle::FromBitmap(toolbar_image(*command.image)), wxLEFT);
        this->*command.button = button;
        results_toolbar_sizer->Add(button, 0, wxEXPAND, 0);
    }
    toolbar_window->SetSizer(results_toolbar_sizer);
}

// The Rectangular page and the Linear page, hidden until rebuild_results_pages adds them.
void t_results_side::build_pages()
{
    layout_page = std::make_unique<t_layout_page>(frame_);
    layout_page->build(results_notebook);
    frame_.bar_page->build(results_notebook);
}

void t_results_side::refresh_texts()
{
    set_label(save_table_button, text(txt_save), "png/jpeg/bmp");
    set_label(save_solution_button, text(txt_save), "csv");
    set_label(save_dxf_button, text(txt_save), "DXF");
    set_label(print_button, text(txt_print));
    set_label(statistics_button, text(txt_statistics));
    set_label(tabular_button, text(txt_tabular));
    set_label(labels_button, text(txt_sticker), text(txt_adhesive_labels));
    frame_.run->refresh_texts();
    for (std::size_t page = 0; page < results_notebook->GetPageCount(); ++page) {
        const wxWindow* shown = results_notebook->GetPage(page);
        if (shown == frame_.bar_page->results_1d_page) results_notebook->SetPageText(page, text(txt_linear));
        else if (shown == layout_page->panel) results_notebook->SetPageText(page, text(txt_rectangular));
    }
    results_toolbar_sizer->Layout();
    panel->Layout();  // the toolbar may take another number of rows
    layout_page->refresh_texts();
}

void t_results_side::release()
{
    layout_page->release();
    dxf_save_dialog.destroy();
}

void t_results_side::rebuild_results_pages()
{
    t_bar_results_page& bar_page = *frame_.bar_page;
    bar_page.sync_results_grid_1d_size();
    while (results_notebook->GetPageCount() > 0) results_notebook->RemovePage(0);
    bar_page.results_1d_page->Hide();
    layout_page->clear_layout_navigator_2d();
    layout_page->panel->Hide();
    add_results_pages();
    // The buttons follow the pages they act on.
    enable_result_buttons();
}

void t_results_side::add_results_pages()
{
    if (g_project == nullptr || !g_project->has_results()) return;

    const t_project& project = *g_project;
    t_bar_results_page& bar_page = *frame_.bar_page;
    results_notebook->Show();
    if (!project.sheets_2d.empty()) {
        add_results_page(*results_notebook, *layout_page->panel, wxstring_from_utf8(txt_rectangular));
        layout_page->build_layout_navigator_2d();
    }
    if (!project.bars.empty())
        add_results_page(*results_notebook, *bar_page.results_1d_page, wxstring_from_utf8(txt_linear));
    frame_.Layout();
    panel->Layout();
    if (!project.bars.empty() && bar_page.results_grid_1d != nullptr) {
        // Columns without a width of their own fit the new texts, at the page's size.
        bar_page.sync_results_grid_1d_size();
        bar_page.apply_column_widths();
    }
    if (results_notebook->GetPageCount() > 0) results_notebook->SetSelection(0);
    if (!project.sheets_2d.empty()) {
        layout_page->select_layout_2d(0);
        return;
    }
    bar_page.sync_results_grid_1d_size();
    if (bar_page.results_grid_1d != nullptr) size_rows_to_texts(*bar_page.results_grid_1d);
}

void t_results_side::enable_result_buttons()
{
    // A button with nothing to act on is disabled: the saves, Tabular and Labels act on the page
    // shown (free-shape results have none), Print on the sheets.
    const bool results = g_project != nullptr && g_project->has_results();
    const bool page = results && results_notebook->GetPageCount() > 0;
    for (wxButton* button : {save_table_button, save_solution_button, save_dxf_button, tabular_button, labels_button})
        enable(button, page);
    enable(print_button, results && !g_project->sheets_2d.empty());
    enable(statistics_button, results);
    if (results_notebook->GetCurrentPage() == layout_page->panel) layout_page->enable_results_2d_controls();
    frame_.run->update_accept_button();
}

void t_results_side::on_results_page_changed(wxBookCtrlEvent& event)
{
    const int selection = event.GetSelection();
    const wxWindow* page = selection >= 0 && static_cast<std::size_t>(selection) < results_notebook->GetPageCount()
                               ? results_notebook->GetPage(static_cast<std::size_t>(selection))
                               : nullptr;
    t_bar_results_page& bar_page = *frame_.bar_page;
    if (page == bar_page.results_1d_page) {
        bar_page.sync_results_grid_1d_size();
        if (bar_page.results_grid_1d != nullptr) size_rows_to_texts(*bar_page.results_grid_1d);
    } else if (page == layout_page->panel && g_project != nullptr && !g_project->sheets_2d.empty()) {
        layout_page->select_layout_2d(layout_page->navigator_sheet_2d());
    }
    enable_result_buttons();
}
