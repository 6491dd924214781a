// The results side: the toolbar of result commands, the notebook whose pages are built here but
// added by rebuild_results_pages, and the status line; with them the layout view's menus and the
// image and DXF file dialogs.

#include "windows/main/main_window.h"

#include "files/data_paths.h"
#include "files/program_settings.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/images.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/run.h"
#include "windows/wx_text.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wrapsizer.h>

#include <optional>

namespace {

constexpr const char* k_image_files = "PNG (.png)|*.png|JPEG (.jpeg)|*.jpeg|BMP (.bmp)|*.bmp";
constexpr const char* k_dxf_files = "AutoCad DXF(.dxf)|*.dxf";

using t_handler = void (Tf_main_window::*)(wxCommandEvent&);

struct t_result_command {
    wxButton* Tf_main_window::*button;
    const char* caption;
    std::optional<t_toolbar_image> image;
    t_handler handler;
};

// Left to right, after the run's Accept.
const t_result_command k_result_commands[] = {
    {&Tf_main_window::save_table_button, txt_save, t_toolbar_image::save_image, &Tf_main_window::on_save_table_clicked},
    {&Tf_main_window::save_solution_button, txt_save, t_toolbar_image::save_table,
     &Tf_main_window::on_save_solution_clicked},
    {&Tf_main_window::save_dxf_button, txt_save, t_toolbar_image::save_dxf, &Tf_main_window::on_save_dxf_clicked},
    {&Tf_main_window::print_button, txt_print, t_toolbar_image::print,
     &Tf_main_window::on_print_preview_image_b_clicked},
    {&Tf_main_window::statistics_button, txt_statistics, t_toolbar_image::statistics,
     &Tf_main_window::on_statistics_clicked},
    {&Tf_main_window::tabular_button, txt_tabular, t_toolbar_image::save_table, &Tf_main_window::on_tabular_clicked},
    {&Tf_main_window::labels_button, txt_labels, t_toolbar_image::labels, &Tf_main_window::on_labels_clicked},
};

}  // namespace

void Tf_main_window::build_results_panel()
{
    auto* toolbar_window = new wxPanel(results_panel);
    build_results_toolbar(toolbar_window);
    results_notebook = new wxNotebook(results_panel, wxID_ANY);
    axis_image_normal = std::make_unique<wxBitmap>(axis_image(false));
    axis_image_mirrored = std::make_unique<wxBitmap>(axis_image(true));

    layout_page = new wxPanel(results_notebook);
    layout_page->Hide();
    build_layout_page_2d();
    bar_page->build(results_notebook);
    bind_page_changed(results_notebook, &Tf_main_window::on_results_page_changed);

    auto* status_window = new wxPanel(results_panel);
    status_text = new wxStaticText(status_window, wxID_ANY, "         ");
    auto* status_sizer = new wxBoxSizer(wxHORIZONTAL);
    status_sizer->Add(status_text, 0, wxEXPAND, 0);
    status_window->SetSizer(status_sizer);

    results_panel_sizer = new wxBoxSizer(wxVERTICAL);
    results_panel_sizer->Add(toolbar_window, 0, wxEXPAND, 0);
    results_panel_sizer->Add(results_notebook, 1, wxEXPAND, 0);
    results_panel_sizer->Add(status_window, 0, wxEXPAND, 0);
    results_panel->SetSizer(results_panel_sizer);

    build_display_options_menu();
    const auto add_item = [this](wxMenu& menu, int id, const char* caption, t_menu_image image, t_handler handler) {
        auto* item = new wxMenuItem(&menu, id, caption);
        item->SetBitmap(menu_image(image));
        menu.Append(item);
        Bind(wxEVT_MENU, handler, this, id);
    };
    piece_menu = std::make_unique<wxMenu>();
    add_item(*piece_menu, k_menu_delete_piece, "Delete piece", t_menu_image::delete_piece,
             &Tf_main_window::on_delete_piece);
    add_item(*piece_menu, k_menu_piece_properties, "Piece properties", t_menu_image::piece_properties,
             &Tf_main_window::on_piece_properties);
    waste_menu = std::make_unique<wxMenu>();
    add_item(*waste_menu, k_menu_insert_piece, "Insert piece", t_menu_image::insert_piece,
             &Tf_main_window::on_insert_piece);
    cut_menu = std::make_unique<wxMenu>();
    add_item(*cut_menu, k_menu_delete_cut, "Delete cut", t_menu_image::delete_piece, &Tf_main_window::on_delete_cut);
    direction_menu = std::make_unique<wxMenu>();
    add_item(*direction_menu, k_menu_change_direction, "Change direction", t_menu_image::change_direction,
             &Tf_main_window::on_change_direction);

    const wxString results(g_data_paths.results_folder);
    image_save_dialog.set_up(this, wxstring_from_utf8(txt_save), k_image_files, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                             results, g_program_settings.save_image_filter_index);
    dxf_save_dialog.set_up(this, wxstring_from_utf8(txt_save), k_dxf_files, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, results);
}

void Tf_main_window::build_results_toolbar(wxWindow* toolbar_window)
{
    // A second row rather than clipped buttons when the captions of a language are long.
    results_toolbar_sizer = new wxWrapSizer(wxHORIZONTAL);
    results_toolbar_sizer->Add(run->build_accept_button(toolbar_window), 0, wxEXPAND, 0);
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
