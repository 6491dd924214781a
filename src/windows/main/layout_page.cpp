// The layout page of the sheet results: the sheet navigator, the row of display options and the
// canvas; choosing the shown sheet; the buttons of the row (its display options are made in
// display_options.cpp); the enabling of the row's controls; and the pausing of the canvas around
// modal dialogs. The canvas
// itself (src/layout/layout_canvas) holds the view state and handles the pointer.

#include "windows/main/gui_state.h"
#include "windows/main/main_window.h"

#include "files/program_settings.h"
#include "layout/fonts.h"
#include "layout/layout_canvas.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/images.h"
#include "windows/wx_text.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/wrapsizer.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int k_navigator_height = 40;
constexpr int k_navigator_scroll_step = 5;
constexpr int k_sheet_button_border = 3;
constexpr int k_option_border = 5;

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

// "# 3 (2x)": the sheet's number from 1 and how many sheets its layout stands for.
wxString sheet_button_label(int number, std::int32_t quantity)
{
    return wxString::Format("# %i (%ix)", number, static_cast<int>(quantity));
}

wxString sheet_button_tool_tip(std::int32_t quantity)
{
    return text(txt_quantity) + wxString::Format(":%i", static_cast<int>(quantity));
}

bool edge_to_edge_strategy()
{
    return g_project == nullptr || g_project->technical_parameters.rectangular.which_optimization_engine == 0;
}

}  // namespace

// ---- the page ------------------------------------------------------------------------------

void Tf_main_window::build_layout_page_2d()
{
    layout_navigator = new wxScrolledWindow(layout_page, wxID_ANY, wxDefaultPosition, wxSize(-1, k_navigator_height),
                                            wxHSCROLL);
    build_layout_navigator_panel();
    layout_options_panel = new wxPanel(layout_page);
    build_layout_options_panel(layout_options_panel);
    layout_canvas = new Tf_layout_canvas(layout_page);
    layout_canvas->show_position = [this](const wxString& position) {
        if (status_text != nullptr) status_text->SetLabel(position);
    };
    layout_canvas->open_menu = [this](int choice) { open_layout_menu(choice); };

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(layout_navigator, 0, wxEXPAND | wxTOP, 10);
    sizer->Add(layout_options_panel, 0, wxEXPAND, 0);
    sizer->Add(layout_canvas, 1, wxEXPAND, 0);
    layout_page->SetSizer(sizer);
}

// Room for one row of buttons and a horizontal scroll bar, measured on a button without a label.
void Tf_main_window::build_layout_navigator_panel()
{
    layout_navigator->SetScrollRate(k_navigator_scroll_step, k_navigator_scroll_step);
    layout_navigator->ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_NEVER);
    layout_navigator_sizer = new wxBoxSizer(wxHORIZONTAL);
    layout_navigator->SetSizer(layout_navigator_sizer);
    auto* probe = new wxToggleButton(layout_navigator, wxID_ANY, "");
    const int row = probe->GetBestSize().GetHeight() + 2 * k_sheet_button_border;
    probe->Destroy();
    const int scroll_bar = std::max(wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, layout_navigator), 12);
    layout_navigator->SetMinSize(wxSize(-1, std::max(k_navigator_height, row + scroll_bar)));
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
    const t_list_of_sheets_2d& sheets = g_project->sheets_2d;
    layout_navigator->Freeze();
    for (std::size_t i = 0; i < sheets.count(); ++i) {
        const std::int32_t quantity = sheets[i].quantity;
        auto* button = new wxToggleButton(layout_navigator, wxID_ANY,
                                          sheet_button_label(static_cast<int>(i) + 1, quantity));
        button->SetToolTip(sheet_button_tool_tip(quantity));
        button->Bind(wxEVT_TOGGLEBUTTON, &Tf_main_window::on_sheet_button_toggled, this);
        layout_navigator_sizer->Add(button, 0, 0, 0);
        sheet_buttons.push_back(button);
    }
    layout_navigator->FitInside();
    layout_navigator->Layout();
    layout_navigator->Thaw();
    current_sheet_button = sheet_buttons.front();
    current_sheet_button->SetValue(true);
}

void Tf_main_window::clear_layout_navigator_2d()
{
    layout_navigator_sizer->Clear(false);
    for (wxToggleButton* button : sheet_buttons) button->Destroy();
    sheet_buttons.clear();
    current_sheet_button = nullptr;
    layout_navigator->FitInside();
}

int Tf_main_window::navigator_sheet_2d() const
{
    const auto pressed = std::find(sheet_buttons.begin(), sheet_buttons.end(), current_sheet_button);
    return pressed == sheet_buttons.end() ? -1 : static_cast<int>(pressed - sheet_buttons.begin());
}

// Exactly one button stays pressed: a click on the pressed one presses it again and shows its
// sheet anew.
void Tf_main_window::on_sheet_button_toggled(wxCommandEvent& event)
{
    const auto clicked = std::find_if(sheet_buttons.begin(), sheet_buttons.end(),
                                      [&](const wxToggleButton* button) { return button->GetId() == event.GetId(); });
    if (clicked == sheet_buttons.end()) return;
    select_layout_2d(static_cast<int>(clicked - sheet_buttons.begin()));
}

void Tf_main_window::select_layout_2d(int index)
{
    if (g_project == nullptr || index < 0 || static_cast<std::size_t>(index) >= g_project->sheets_2d.count()) return;
    if (static_cast<std::size_t>(index) < sheet_buttons.size()) {
        if (current_sheet_button != nullptr) current_sheet_button->SetValue(false);
        current_sheet_button = sheet_buttons[static_cast<std::size_t>(index)];
        current_sheet_button->SetValue(true);
    }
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
