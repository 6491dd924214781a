#include "windows/main/main_window.h"

#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "layout/fonts.h"
#include "layout/layout_canvas.h"
#include "project/project.h"
#include "project/run_preparation.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/tabular_view_window.h"
#include "windows/images.h"
#include "windows/main/about_and_updates.h"
#include "windows/main/app.h"
#include "windows/main/gui_state.h"
#include "windows/main/layout_page.h"
#include "windows/main/parts/parts_commands.h"
#include "windows/main/project_commands.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/results_side.h"
#include "windows/main/run.h"
#include "windows/main/settings_commands.h"
#include "windows/main/table_side.h"
#include "windows/whole_window.h"
#include "windows/wx_text.h"

#include <wx/filedlg.h>
#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

namespace {

constexpr const char* k_csv_or_xlsx_files = "Comma separated (.csv)|*.csv|Excel (.xlsx)|*.xlsx";

}  // namespace

Tf_main_window::Tf_main_window() : wxFrame(nullptr, wxID_ANY, "Tavlo")
{
    make_font_record_usable(g_program_settings.font);
    make_font_record_usable(g_program_settings.font_print);
    make_font_record_usable(g_interface_layout.font_grid);
    run = std::make_unique<t_run>(*this);
    bar_page = std::make_unique<t_bar_results_page>(*this);
    parts_commands = std::make_unique<t_parts_commands>(*this);
    settings_commands = std::make_unique<t_settings_commands>(*this);
    project_commands = std::make_unique<t_project_commands>(*this);
    about_and_updates = std::make_unique<t_about_and_updates>(*this);
    build_layout();
    g_program_settings.show_info_2d.drawing_margin = results_side->layout_page->measure_drawing_margin();
    Bind(wxEVT_CLOSE_WINDOW, &Tf_main_window::on_close, this);
    Bind(wxEVT_SIZE, &Tf_main_window::on_size, this);
    Bind(wxEVT_SHOW, &Tf_main_window::on_show, this);
    register_image_handlers();
    show_without_deferral(*this);
    drop_late_showings(*this);
}

Tf_main_window::~Tf_main_window()
{
    if (g_main_window == this) g_main_window = nullptr;
}

void Tf_main_window::build_layout()
{
    give_program_icon(*this);
    main_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D | wxSP_BORDER);
    main_splitter->SetSplitMode(wxSPLIT_VERTICAL);
    main_splitter->SetMinimumPaneSize(100);
    data_panel = new wxPanel(main_splitter);
    build_data_panel();
    results_side = std::make_unique<t_results_side>(*this);
    results_side->build(main_splitter);
    auto* toolbar_window = new wxPanel(this);
    build_top_toolbar(toolbar_window);
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    page_images = new wxImageList(16, 16, true, 2);
    page_images->Add(data_page_image());
    page_images->Add(results_page_image());
    main_splitter->SplitVertically(data_panel, results_side->panel, g_interface_layout.BasicDataWidth);

    two_panel_notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    two_panel_notebook->AssignImageList(page_images);
    two_panel_notebook->SetDoubleBuffered(true);
    two_panel_notebook->Hide();
    two_panel_notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &Tf_main_window::on_two_panel_page_changed, this);

    sizer->Add(toolbar_window, 0, wxEXPAND, 0);
    // Shown instead of the splitter, so it takes the height the splitter would.
    sizer->Add(two_panel_notebook, 1, wxEXPAND | wxTOP, 1);
    sizer->Add(main_splitter, 1, wxEXPAND, 0);
    SetSizer(sizer);
    register_image_handlers();

    g_accept_state = t_accept_state::none;
    results_side->enable_result_buttons();

    const wxString results(g_data_paths.results_folder);
    table_export_dialog.set_up(this, wxstring_from_utf8(txt_save), k_csv_or_xlsx_files,
                               wxFD_SAVE | wxFD_OVERWRITE_PROMPT, results);
    solution_export_dialog.set_up(this, wxstring_from_utf8(txt_save), k_csv_or_xlsx_files,
                                  wxFD_SAVE | wxFD_OVERWRITE_PROMPT, results);
}

void Tf_main_window::on_size(wxSizeEvent& event)
{
    if (!sashes_applied && (desktop().is_maximized(*this) || IsFullScreen())) {
        if (data_splitter != nullptr) data_splitter->SetSashPosition(g_interface_layout.PartsPanelHeight, true);
        if (g_interface_layout.two_panels == 0) main_splitter->SetSashPosition(g_interface_layout.BasicDataWidth, true);
        sashes_applied = true;
    }
    event.Skip();
}

void Tf_main_window::on_two_panel_page_changed(wxBookCtrlEvent& event)
{
    if (event.GetSelection() == 1) results_side->rebuild_results_pages();
}

// A solution forgotten reaches both sides: the parts lose their red marks, the results side its
// pages.
void Tf_main_window::discard_results()
{
    grey_disabled_parts();
    forget_result_pointers();
    if (g_project != nullptr) discard_run_results(*g_project);
    results_side->rebuild_results_pages();
    g_accept_state = t_accept_state::none;
    results_side->enable_result_buttons();
}

void Tf_main_window::forget_result_pointers()
{
    results_side->layout_page->layout_canvas->forget_sheet();
    tabular_view_clear_source();
}

t_canvas_events_paused::t_canvas_events_paused(Tf_main_window& window) : window_(window)
{
    window_.results_side->layout_page->pause_canvas();
}

t_canvas_events_paused::~t_canvas_events_paused() { window_.results_side->layout_page->resume_canvas(); }

// The panels leave the splitter only once it is unsplit, and return to it before it splits again.
void Tf_main_window::apply_two_panels()
{
    const bool arranged_as_pages = two_panel_notebook->GetPageCount() > 0;
    if (g_interface_layout.two_panels != 0) {
        if (arranged_as_pages) return;
        main_splitter->Unsplit();
        data_panel->Reparent(two_panel_notebook);
        results_side->panel->Reparent(two_panel_notebook);
        // Unsplitting hid the results panel, and a hidden page would get no tab.
        results_side->panel->Show();
        two_panel_notebook->AddPage(data_panel, wxstring_from_utf8(txt_data), true, 0);
        two_panel_notebook->AddPage(results_side->panel, wxstring_from_utf8(txt_results), false, 1);
        main_splitter->Hide();
        two_panel_notebook->Show();
        results_side->panel->Layout();
        Layout();
        return;
    }
    if (!arranged_as_pages) return;
    two_panel_notebook->RemovePage(1);
    two_panel_notebook->RemovePage(0);
    data_panel->Reparent(main_splitter);
    results_side->panel->Reparent(main_splitter);
    two_panel_notebook->Hide();
    main_splitter->Show();
    data_panel->Show();
    results_side->panel->Show();
    main_splitter->SplitVertically(data_panel, results_side->panel, g_interface_layout.BasicDataWidth);
    Layout();
}
