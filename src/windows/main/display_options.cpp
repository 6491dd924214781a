// The layout page's display options: each shows one setting of the sheet drawing (t_show_info_2d),
// as a check box of the option row or a check item of the Additional menu. One row per option holds
// all the page knows of it, and the check boxes, the menu, their texts, their check marks and the
// one handler are made from the rows.

#include "windows/main/layout_page.h"

#include "files/program_settings.h"
#include "project/project.h"
#include "project/result_grouping.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/main/main_window.h"
#include "windows/main/results_side.h"
#include "windows/wx_text.h"

#include <wx/checkbox.h>
#include <wx/menu.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// What a change of an option draws again.
enum class t_redraw {
    texts,     // the shown sheet's texts
    drawing,   // its geometry too: fill colors are geometry
    grouping,  // the sheet list regrouped or expanded, and the results pages rebuilt
};

struct t_display_option {
    int menu_id;                             // the item of the Additional menu; 0 for a check box
    wxCheckBox* t_layout_page::*check_box;   // the check box of the option row; null for a menu item
    const char* first_caption;               // fixed English until the texts are set; null: the text's
    const char* text;                        // the caption from the text table,
    const char* qualifier;                   // then this one in brackets, or null
    std::uint8_t t_show_info_2d::*setting;
    t_redraw redraw;
};

// The check boxes left to right, then the menu's items top to bottom. The menu ids are stored with
// the settings: they never change.
const t_display_option k_display_options[] = {
    {0, &t_layout_page::show_part_size_check, "Sizes (Piece)", txt_sizes, txt_piece,
     &t_show_info_2d::show_part_size_2d, t_redraw::texts},
    {0, &t_layout_page::show_part_label_check, "Label (Piece)", txt_label, txt_piece,
     &t_show_info_2d::show_part_label_2d, t_redraw::texts},
    {k_menu_group_layouts, nullptr, "Group", txt_group_identical_sheets, nullptr,
     &t_show_info_2d::group_similar_layout, t_redraw::grouping},
    {k_menu_show_piece_color, nullptr, "Show piece color", txt_color, txt_piece,
     &t_show_info_2d::show_color_pieces_2d, t_redraw::drawing},
    {k_menu_show_piece_index, nullptr, "Show piece index", txt_index, txt_piece, &t_show_info_2d::show_piece_index,
     t_redraw::texts},
    {k_menu_show_customer, nullptr, "Show customer", txt_customer, nullptr, &t_show_info_2d::show_customer_name_2d,
     t_redraw::texts},
    {k_menu_show_waste_sizes, nullptr, nullptr, txt_sizes, txt_waste, &t_show_info_2d::show_waste_size_2d,
     t_redraw::texts},
    {k_menu_show_cut_index, nullptr, "Show cut index", txt_index, txt_cut, &t_show_info_2d::show_cut_index,
     t_redraw::texts},
    {k_menu_show_material_name, nullptr, "Show material name", txt_name_of_the_material, txt_sheet,
     &t_show_info_2d::show_material_name, t_redraw::texts},
    {k_menu_show_sheet_label, nullptr, "Show sheet label", txt_label, txt_sheet, &t_show_info_2d::show_label_sheet,
     t_redraw::texts},
    {k_menu_show_utilization, nullptr, "Show utilization percent", txt_area_of_utilized_parts, "%",
     &t_show_info_2d::show_utilization_percent, t_redraw::texts},
    {k_menu_show_num_pieces, nullptr, "Show num pieces", txt_number_of_pieces, nullptr,
     &t_show_info_2d::show_num_pieces, t_redraw::texts},
};

// "Sizes (Piece)": the text with its qualifier in brackets.
wxString caption(const t_display_option& option)
{
    wxString label = wxstring_from_utf8(option.text);
    if (option.qualifier != nullptr) label += " (" + wxstring_from_utf8(option.qualifier) + ")";
    return label;
}

wxString first_caption(const t_display_option& option)
{
    return option.first_caption != nullptr ? wxString(option.first_caption) : caption(option);
}

std::uint8_t& setting(const t_display_option& option) { return g_program_settings.show_info_2d.*option.setting; }

// An option's control on the page: its check box, or its item of the menu; either may not be built
// yet, and then nothing is set.
struct t_option_control {
    wxCheckBox* box = nullptr;
    wxMenu* menu = nullptr;
    int id = 0;

    bool is_item() const { return menu != nullptr && menu->FindItem(id) != nullptr; }
    void set_label(const wxString& label)
    {
        if (box != nullptr) box->SetLabel(label);
        if (is_item()) menu->SetLabel(id, label);
    }
    // Sends no event, so no handler runs.
    void check(bool checked)
    {
        if (box != nullptr) box->SetValue(checked);
        if (is_item()) menu->Check(id, checked);
    }
    bool sent(const wxCommandEvent& event) const
    {
        return box != nullptr ? event.GetEventObject() == box : menu != nullptr && event.GetId() == id;
    }
};

t_option_control control(const t_layout_page& page, const t_display_option& option)
{
    if (option.check_box != nullptr) return {page.*option.check_box, nullptr, 0};
    return {nullptr, page.display_options_menu.get(), option.menu_id};
}

}  // namespace

void t_layout_page::build_display_option_boxes(wxWindow* parent)
{
    for (const t_display_option& option : k_display_options) {
        if (option.check_box == nullptr) continue;
        this->*option.check_box = new wxCheckBox(parent, wxID_ANY, first_caption(option));
        (this->*option.check_box)->Bind(wxEVT_CHECKBOX, &t_layout_page::on_display_option_toggled, this);
    }
}

void t_layout_page::build_display_options_menu()
{
    display_options_menu = std::make_unique<wxMenu>();
    for (const t_display_option& option : k_display_options) {
        if (option.check_box != nullptr) continue;
        display_options_menu->AppendCheckItem(option.menu_id, first_caption(option));
        frame_.Bind(wxEVT_MENU, &t_layout_page::on_display_option_toggled, this, option.menu_id);
    }
}

void t_layout_page::refresh_display_option_texts()
{
    for (const t_display_option& option : k_display_options) control(*this, option).set_label(caption(option));
}

void t_layout_page::check_display_options()
{
    for (const t_display_option& option : k_display_options) control(*this, option).check(setting(option) != 0);
}

void t_layout_page::on_display_option_toggled(wxCommandEvent& event)
{
    const auto option = std::find_if(std::begin(k_display_options), std::end(k_display_options),
                                     [&](const t_display_option& o) { return control(*this, o).sent(event); });
    if (option == std::end(k_display_options)) return;
    setting(*option) = event.IsChecked() ? 1 : 0;
    switch (option->redraw) {
    case t_redraw::texts: redraw_sheet_canvas(); break;
    case t_redraw::drawing: rebuild_layout_drawing_2d(); break;
    case t_redraw::grouping:
        if (!group_layouts_2d(event.IsChecked())) {
            setting(*option) = event.IsChecked() ? 0 : 1;
            control(*this, *option).check(!event.IsChecked());
        }
        break;
    }
}

// Regrouping replaces the sheet records, so every pointer into them goes first.
bool t_layout_page::group_layouts_2d(bool grouped)
{
    if (g_project == nullptr) return true;
    if (const std::int64_t places = refused_regrouping(g_project->sheets_2d, grouped); places > 0) {
        t_canvas_events_paused paused(frame_);
        show_message(wxstring_from_utf8(txt_the_number_is_too_big_or_it_has_too_many) +
                         wxString::Format(": %lld", static_cast<long long>(places)),
                     "Message", &frame_);
        return false;
    }
    frame_.forget_result_pointers();
    g_project->sheets_2d.regroup(grouped);
    frame_.results_side->enable_result_buttons();
    frame_.results_side->rebuild_results_pages();
    return true;
}
