#include "windows/dialogs/technical_settings_multi_stage_window.h"

#include "project/technical_parameters.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/number_entry.h"
#include "windows/wx_text.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

t_kept_dialog<Tf_technical_settings_multi_stage_window> g_technical_settings_multi_stage_window;

namespace {

constexpr int k_min_stages = 2;

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

wxSizer* labelled_row(wxWindow* parent, wxStaticText*& label, wxWindow* field)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    label = new wxStaticText(parent, wxID_ANY, "");
    row->Add(label, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    row->Add(field, 0, wxALIGN_CENTER_VERTICAL, 0);
    return row;
}

}  // namespace

Tf_technical_settings_multi_stage_window::Tf_technical_settings_multi_stage_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, text(txt_multiple_stages), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    create_controls();
}

void Tf_technical_settings_multi_stage_window::create_controls()
{
    const wxString directions[] = {text(txt_horizontal), text(txt_vertical)};
    direction_box = new wxRadioBox(this, wxID_ANY, text(txt_first_cut_direction_for_multiple_stage), wxDefaultPosition,
                                   wxDefaultSize, 2, directions, 2, wxRA_SPECIFY_COLS);
    stages_spin = new wxSpinCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS | wxALIGN_RIGHT, k_min_stages, k_max_stages, k_min_stages);
    // 100 pixels wide, unless the toolkit's arrows need more.
    stages_spin->SetMinSize(wxSize(std::max(100, stages_spin->GetBestSize().GetWidth()), -1));
    strips_first_check = new wxCheckBox(this, wxID_ANY, "");
    single_piece_strips_check = new wxCheckBox(this, wxID_ANY, "");
    same_height_check = new wxCheckBox(this, wxID_ANY, "");
    tolerance_text = new wxTextCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxSize(100, -1));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(direction_box, 0, wxEXPAND | wxALL, 10);
    sizer->Add(labelled_row(this, stages_label, stages_spin), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    for (wxCheckBox* check : {strips_first_check, single_piece_strips_check, same_height_check})
        sizer->Add(check, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    sizer->Add(labelled_row(this, tolerance_label, tolerance_text), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    sizer->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizer(sizer);
    refresh_texts();

    Bind(wxEVT_SHOW, &Tf_technical_settings_multi_stage_window::on_show, this);
    Bind(wxEVT_BUTTON, &Tf_technical_settings_multi_stage_window::on_ok_clicked, this, k_dialog_ok);
}

void Tf_technical_settings_multi_stage_window::load(const t_rectangular_parameters& block)
{
    if (block.first_direction_multi_stages == 0 || block.first_direction_multi_stages == 1)
        direction_box->SetSelection(block.first_direction_multi_stages);
    stages_spin->SetValue(std::clamp(block.number_of_stages, k_min_stages, k_max_stages));
    same_height_check->SetValue(block.only_pieces_of_the_same_size_in_a_strip != 0);
    tolerance_text->ChangeValue(wxstring_from_utf8(block.size_tolerance.to_utf8_text()));
    single_piece_strips_check->SetValue(block.single_piece_strips != 0);
    strips_first_check->SetValue(block.cut_all_strips_first != 0);
}

void Tf_technical_settings_multi_stage_window::store(t_rectangular_parameters& block) const
{
    block.first_direction_multi_stages = direction_box->GetSelection();
    block.number_of_stages = stages_spin->GetValue();
    block.only_pieces_of_the_same_size_in_a_strip = same_height_check->GetValue() ? 1 : 0;
    block.single_piece_strips = single_piece_strips_check->GetValue() ? 1 : 0;
    block.cut_all_strips_first = strips_first_check->GetValue() ? 1 : 0;
    block.size_tolerance.parse_utf8(utf8_from_wxstring(wxString(tolerance_text->GetValue()).Trim(true)));
}

void Tf_technical_settings_multi_stage_window::refresh_texts()
{
    SetTitle(text(txt_multiple_stages));
    direction_box->SetLabel(text(txt_first_cut_direction_for_multiple_stage));
    direction_box->SetString(0, text(txt_horizontal));
    direction_box->SetString(1, text(txt_vertical));
    stages_label->SetLabel(text(txt_number_of_stages));
    strips_first_check->SetLabel(text(txt_cut_higher_level_strips_first));
    single_piece_strips_check->SetLabel(text(txt_stripes_of_one_piece));
    same_height_check->SetLabel(text(txt_pieces_of_the_same_height_in_the_last_stage));
    tolerance_label->SetLabel(text(txt_tolerance_for_height));
    // GTK's frame asks no room for its title, which would run past the frame's right edge.
    direction_box->SetMinSize(wxDefaultSize);
    const int title_width = direction_box->GetTextExtent(direction_box->GetLabel()).GetWidth() + 30;
    direction_box->SetMinSize(wxSize(std::max(direction_box->GetBestSize().GetWidth(), title_width), -1));
    // Texts of another language may need more room than those the dialog was fitted to.
    Layout();
    Fit();
}

void Tf_technical_settings_multi_stage_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    refresh_texts();
    CentreOnParent();
}

void Tf_technical_settings_multi_stage_window::on_ok_clicked(wxCommandEvent&)
{
    t_mixed_number tolerance;
    const wxString typed = wxString(tolerance_text->GetValue()).Trim(true);
    if (checked_text_to_non_negative_mixed(typed, fraction_index + 1, tolerance) != k_entry_accepted) {
        tolerance_text->SetFocus();
        return;
    }
    EndModal(k_dialog_ok);
}
