// The layout page of the sheet results: the sheet navigator (sheet_navigator.cpp), the row of
// display options and the canvas, the context menus and the image file dialog; choosing the shown
// sheet; the buttons of the row (its display options are made in display_options.cpp); the
// enabling of the row's controls; and the pausing of the canvas around modal dialogs.

#include "windows/main/layout_page.h"

#include "files/data_paths.h"
#include "files/program_settings.h"
#include "layout/fonts.h"
#include "layout/layout_canvas.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/images.h"
#include "windows/main/control_texts.h"
#include "windows/main/main_window.h"
#include "windows/main/sheet_navigator.h"
#include "windows/wx_text.h"

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

namespace {

constexpr int k_option_border = 5;
constexpr const char* k_image_files = "PNG (.png)|*.png|JPEG (.jpeg)|*.jpeg|BMP (.bmp)|*.bmp";

using t_handler = void (t_layout_page::*)(wxCommandEvent&);

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

bool edge_to_edge_strategy()
{
    return g_project == nullptr || g_project->technical_parameters.rectangular.which_optimization_engine == 0;
}

}  // namespace

// ---- the page ------------------------------------------------------------------------------

t_layout_page::t_layout_page(Tf_main_window& frame) : frame_(frame) {}

t_layout_page::~t_layout_page() = default;

void t_layout_page::build(wxBookCtrlBase* notebook)
{
    notebook_ = notebook;
    axis_image_normal = std::make_unique<wxBitmap>(axis_image(false));
    axis_image_mirrored = std::make_unique<wxBitmap>(axis_image(true));
    panel = new wxPanel(notebook);
    panel->Hide();
    sheet_navigator = new Tf_sheet_navigator(panel);
    sheet_navigator->chosen = [this](std::size_t sheet) { select_layout_2d(static_cast<int>(sheet)); };
    layout_options_panel = new wxPanel(panel);
    build_layout_options_panel();
    layout_canvas = new Tf_layout_canvas(panel);
    layout_canvas->open_menu = [this](int choice) { open_layout_menu(choice); };

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(sheet_navigator, 0, wxEXPAND | wxTOP, 10);
    sizer->Add(layout_options_panel, 0, wxEXPAND, 0);
    sizer->Add(layout_canvas, 1, wxEXPAND, 0);
    panel->SetSizer(sizer);
    build_menus();
    image_save_dialog.set_up(&frame_, wxstring_from_utf8(txt_save), k_image_files, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                             wxString(g_data_paths.results_folder), g_program_settings.save_image_filter_index);
}

void t_layout_page::build_menus()
{
    build_display_options_menu();
    const auto add_item = [this](wxMenu& menu, int id, const char* caption, t_menu_image image, t_handler handler) {
        auto* item = new wxMenuItem(&menu, id, caption);
        item->SetBitmap(menu_image(image));
        menu.Append(item);
        frame_.Bind(wxEVT_MENU, handler, this, id);
    };
    piece_menu = std::make_unique<wxMenu>();
    add_item(*piece_menu, k_menu_delete_piece, "Delete piece", t_menu_image::delete_piece,
             &t_layout_page::on_delete_piece);
    add_item(*piece_menu, k_menu_piece_properties, "Piece properties", t_menu_image::piece_properties,
             &t_layout_page::on_piece_properties);
    waste_menu = std::make_unique<wxMenu>();
    add_item(*waste_menu, k_menu_insert_piece, "Insert piece", t_menu_image::insert_piece,
             &t_layout_page::on_insert_piece);
    cut_menu = std::make_unique<wxMenu>();
    add_item(*cut_menu, k_menu_delete_cut, "Delete cut", t_menu_image::delete_piece, &t_layout_page::on_delete_cut);
    direction_menu = std::make_unique<wxMenu>();
    add_item(*direction_menu, k_menu_change_direction, "Change direction", t_menu_image::change_direction,
             &t_layout_page::on_change_direction);
}

void t_layout_page::release()
{
    for (std::unique_ptr<wxMenu>* menu : {&display_options_menu, &piece_menu, &waste_menu, &cut_menu, &direction_menu})
        menu->reset();
    image_save_dialog.destroy();
    axis_image_normal.reset();
    axis_image_mirrored.reset();
}

void t_layout_page::build_layout_options_panel()
{
    wxWindow* const panel = layout_options_panel;
    build_display_option_boxes(panel);
    layout_additional_button = new wxButton(panel, wxID_ANY, "Additional...");
    centering_button = new wxButton(panel, wxID_ANY, "Centering");
    centering_button->SetBitmap(wxBitmapBundle::FromBitmap(centering_image()), wxLEFT);
    manual_arrange_check = new wxCheckBox(panel, wxID_ANY, "Manual arrange");
    axis_button = new wxButton(panel, wxID_ANY, "XY");
    apply_axis_image();
    axis_button->SetToolTip("Set the origin and the direction of the axes of coordinates.");

    layout_additional_button->Bind(wxEVT_BUTTON, &t_layout_page::on_additional_clicked, this);
    centering_button->Bind(wxEVT_BUTTON, &t_layout_page::on_centering_clicked, this);
    manual_arrange_check->Bind(wxEVT_CHECKBOX, &t_layout_page::on_manual_arrange_toggled, this);
    axis_button->Bind(wxEVT_BUTTON, &t_layout_page::on_axes_clicked, this);

    // A second row rather than controls squeezed over each other on a narrow results side.
    auto* row = new wxWrapSizer(wxHORIZONTAL);
    for (wxWindow* control : std::initializer_list<wxWindow*>{show_part_size_check, show_part_label_check,
                                                               layout_additional_button, centering_button,
                                                               manual_arrange_check, axis_button})
        row->Add(control, 0, wxEXPAND | wxLEFT, k_option_border);
    panel->SetSizer(row);
}

t_layout_view_state& t_layout_page::layout_view() { return layout_canvas->view; }

bool t_layout_page::layout_page_shown() const { return panel != nullptr && notebook_->GetCurrentPage() == panel; }

void t_layout_page::rebuild_layout_drawing_2d() { layout_canvas->rebuild_drawing(); }

void t_layout_page::redraw_sheet_canvas() { layout_canvas->redraw_texts(); }

void t_layout_page::pause_canvas()
{
    if (canvas_pauses_++ == 0) layout_canvas->unbind_input();
}

void t_layout_page::resume_canvas()
{
    if (--canvas_pauses_ == 0) layout_canvas->bind_input();
}

int t_layout_page::measure_drawing_margin()
{
    wxClientDC context(layout_canvas);
    wxFont font = context.GetFont();
    set_font_from_record_scaled(font, g_program_settings.font, 1.0);
    context.SetFont(font);
    return context.GetTextExtent("W").GetHeight() + 10;
}

// ---- the sheet navigator -------------------------------------------------------------------

void t_layout_page::build_layout_navigator_2d()
{
    if (g_project == nullptr || g_project->sheets_2d.empty()) return;
    sheet_navigator->show_sheets(&g_project->sheets_2d);
}

void t_layout_page::clear_layout_navigator_2d() { sheet_navigator->show_sheets(nullptr); }

int t_layout_page::navigator_sheet_2d() const { return sheet_navigator->chosen_sheet(); }

void t_layout_page::select_layout_2d(int index)
{
    if (g_project == nullptr || index < 0 || static_cast<std::size_t>(index) >= g_project->sheets_2d.count()) return;
    sheet_navigator->choose(static_cast<std::size_t>(index));
    layout_canvas->show_sheet(&g_project->sheets_2d[static_cast<std::size_t>(index)], index);
}

// ---- the option row ------------------------------------------------------------------------

void t_layout_page::enable_results_2d_controls()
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

void t_layout_page::on_additional_clicked(wxCommandEvent&)
{
    show_popup_menu(*layout_additional_button, *display_options_menu);
}

void t_layout_page::on_centering_clicked(wxCommandEvent&) { layout_canvas->centre(); }

void t_layout_page::on_axes_clicked(wxCommandEvent&)
{
    g_program_settings.mirror = g_program_settings.mirror != 0 ? 0 : 1;
    apply_axis_image();
    layout_canvas->Refresh(false);
}

void t_layout_page::on_manual_arrange_toggled(wxCommandEvent& event)
{
    const auto refuse = [this](const char* reason) {
        {
            t_canvas_events_paused paused(frame_);
            show_message(text(reason), "Message", &frame_);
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

// ---- texts and settings --------------------------------------------------------------------

void t_layout_page::refresh_texts()
{
    refresh_display_option_texts();
    set_label(manual_arrange_check, text(txt_manual_arrange));
    set_label(axis_button, "XY", text(txt_set_the_origin_and_the_direction_of_the_axes));
    set_label(centering_button, text(txt_centering));
    set_label(layout_additional_button, text(txt_additional) + "...");
    layout_options_panel->Layout();
    set_item_labels(piece_menu.get(), {{k_menu_delete_piece, text(txt_delete_piece)}});
    set_item_labels(waste_menu.get(), {{k_menu_insert_piece, text(txt_insert_piece)}});
    set_item_labels(piece_menu.get(), {{k_menu_piece_properties, text(txt_properties)}});
    set_item_labels(direction_menu.get(), {{k_menu_change_direction, text(txt_change_cut_direction)}});
}

// Setting a state sends no event, so no handler runs.
void t_layout_page::apply_display_options()
{
    check_display_options();
    manual_arrange_check->SetValue(g_program_settings.manual_arrange_mode_2d != 0);
}

void t_layout_page::apply_axis_image()
{
    axis_button->SetBitmap(g_program_settings.mirror != 0 ? *axis_image_mirrored : *axis_image_normal, wxLEFT);
}
