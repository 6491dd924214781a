// The layout page of the sheet results: the sheet navigator (sheet_navigator.cpp), the row of
// display options and the canvas; choosing the shown sheet; the buttons of the row (its display
// options are made in display_options.cpp); the enabling of the row's controls; and the pausing of
// the canvas around modal dialogs. The canvas itself (src/layout/layout_canvas) holds the view
// state and handles the pointer.

#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"

#include "files/program_settings.h"
#include "layout/fonts.h"
#include "layout/layout_canvas.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/images.h"
#include "windows/main/sheet_navigator.h"
#include "windows/wx_text.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wrapsizer.h>

#include <algorithm>

namespace {

constexpr int k_option_border = 5;

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

bool edge_to_edge_strategy()
{
    return g_project == nullptr || g_project->technical_parameters.rectangular.which_optimization_engine == 0;
}

}  // namespace

// ---- the page ------------------------------------------------------------------------------

void Tf_main_window::build_layout_page_2d()
{
    sheet_navigator = new Tf_sheet_navigator(layout_page);
    sheet_navigator->chosen = [this](std::size_t sheet) { select_layout_2d(static_cast<int>(sheet)); };
    layout_options_panel = new wxPanel(layout_page);
    build_layout_options_panel(layout_options_panel);
    layout_canvas = new Tf_layout_canvas(layout_page);
    layout_canvas->show_position = [this](const wxString& position) {
        if (status_text != nullptr) status_text->SetLabel(position);
    };
    layout_canvas->open_menu = [this](int choice) { open_layout_menu(choice); };

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(sheet_navigator, 0, wxEXPAND | wxTOP, 10);
    sizer->Add(layout_options_panel, 0, wxEXPAND, 0);
    sizer->Add(layout_canvas, 1, wxEXPAND, 0);
    layout_page->SetSizer(sizer);
}

void Tf_main_window::build_layout_options_panel(wxWindow* panel)
{
    build_display_option_boxes(panel);
    layout_additional_button = new wxButton(panel, wxID_ANY, "Additional...");
    centering_button = new wxButton(panel, wxID_ANY, "Centering");
    centering_button->SetBitmap(wxBitmapBundle::FromBitmap(centering_image()), wxLEFT);
    manual_arrange_check = new wxCheckBox(panel, wxID_ANY, "Manual arrange");
    axis_button = new wxButton(panel, wxID_ANY, "XY");
    axis_button->SetBitmap(g_program_settings.mirror != 0 ? *axis_image_mirrored : *axis_image_normal, wxLEFT);
    axis_button->SetToolTip("Set the origin and the direction of the axes of coordinates.");

    layout_additional_button->Bind(wxEVT_BUTTON, &Tf_main_window::on_additional_clicked, this);
    centering_button->Bind(wxEVT_BUTTON, &Tf_main_window::on_centering_clicked, this);
    manual_arrange_check->Bind(wxEVT_CHECKBOX, &Tf_main_window::on_manual_arrange_toggled, this);
    axis_button->Bind(wxEVT_BUTTON, &Tf_main_window::on_axes_clicked, this);

    // A second row rather than controls squeezed over each other on a narrow results side.
    auto* row = new wxWrapSizer(wxHORIZONTAL);
    for (wxWindow* control : std::initializer_list<wxWindow*>{show_part_size_check, show_part_label_check,
                                                               layout_additional_button, centering_button,
                                                               manual_arrange_check, axis_button})
        row->Add(control, 0, wxEXPAND | wxLEFT, k_option_border);
    panel->SetSizer(row);
}

t_layout_view_state& Tf_main_window::layout_view() { return layout_canvas->view; }

bool Tf_main_window::layout_page_shown() const
{
    return layout_page != nullptr && results_notebook->GetCurrentPage() == layout_page;
}

void Tf_main_window::rebuild_layout_drawing_2d() { layout_canvas->rebuild_drawing(); }

void Tf_main_window::redraw_sheet_canvas() { layout_canvas->redraw_texts(); }

void Tf_main_window::bind_layout_canvas_events() { layout_canvas->bind_input(); }

void Tf_main_window::unbind_layout_canvas_events() { layout_canvas->unbind_input(); }

int Tf_main_window::measure_drawing_margin()
{
    wxClientDC context(layout_canvas != nullptr ? static_cast<wxWindow*>(layout_canvas) : results_panel);
    wxFont font = context.GetFont();
    set_font_from_record_scaled(font, g_program_settings.font, 1.0);
    context.SetFont(font);
    return context.GetTextExtent("W").GetHeight() + 10;
}

// ---- the sheet navigator -------------------------------------------------------------------

void Tf_main_window::build_layout_navigator_2d()
{
    if (g_project == nullptr || g_project->sheets_2d.empty()) return;
    sheet_navigator->show_sheets(&g_project->sheets_2d);
}

void Tf_main_window::clear_layout_navigator_2d() { sheet_navigator->show_sheets(nullptr); }

int Tf_main_window::navigator_sheet_2d() const { return sheet_navigator->chosen_sheet(); }

void Tf_main_window::select_layout_2d(int index)
{
    if (g_project == nullptr || index < 0 || static_cast<std::size_t>(index) >= g_project->sheets_2d.count()) return;
    sheet_navigator->choose(static_cast<std::size_t>(index));
    layout_canvas->show_sheet(&g_project->sheets_2d[static_cast<std::size_t>(index)], index);
}

// ---- the option row ------------------------------------------------------------------------

void Tf_main_window::enable_results_2d_controls()
{
    const bool sheets = g_project != nullptr && !g_project->sheets_2d.empty();
    if (!sheets) {
        for (wxWindow* control : std::initializer_list<wxWindow*>{show_part_size_check, show_part_label_check,
                                                                   layout_additional_button, centering_button,
                                                                   manual_arrange_check, axis_button})
            control->Disable();
        return;
    }
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{show_part_size_check, show_part_label_check, layout_additional_button})
        control->Enable();
    // Where editing is refused the box is unchecked; whether it can be clicked is left as it was.
    if (layout_view().results_from_file || !edge_to_edge_strategy()) {
        g_program_settings.manual_arrange_mode_2d = 0;
        manual_arrange_check->SetValue(false);
    } else {
        manual_arrange_check->Enable();
    }
    centering_button->Enable();
    axis_button->Enable();
}

void Tf_main_window::on_additional_clicked(wxCommandEvent&)
{
    show_popup_menu(*layout_additional_button, *display_options_menu);
}

void Tf_main_window::on_centering_clicked(wxCommandEvent&) { layout_canvas->centre(); }

void Tf_main_window::on_axes_clicked(wxCommandEvent&)
{
    g_program_settings.mirror = g_program_settings.mirror != 0 ? 0 : 1;
    axis_button->SetBitmap(g_program_settings.mirror != 0 ? *axis_image_mirrored : *axis_image_normal, wxLEFT);
    layout_canvas->Refresh(false);
}

void Tf_main_window::on_manual_arrange_toggled(wxCommandEvent& event)
{
    const auto refuse = [this](const char* reason) {
        {
            t_canvas_events_paused paused(*this);
            show_message(text(reason), "Message", this);
        }
        g_program_settings.manual_arrange_mode_2d = 0;
        manual_arrange_check->SetValue(false);
    };
    if (!event.IsChecked())
        g_program_settings.manual_arrange_mode_2d = 0;
    else if (layout_view().results_from_file)
        refuse(txt_cannot_modify_old_results);
    else if (!edge_to_edge_strategy())
        refuse(txt_this_function_is_not_implemented_yet);
    else
        g_program_settings.manual_arrange_mode_2d = 1;
}
