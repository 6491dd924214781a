#include "windows/dialogs/project_options_window.h"

#include "model/text_helpers.h"
#include "texts/text_buffers.h"
#include "windows/wx_text.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

t_kept_dialog<Tf_project_import_export_options_window> g_project_options_window;

namespace {

wxString technical_label() { return wxstring_from_utf8(txt_settings) + " (" + wxstring_from_utf8(txt_technical) + ")"; }

}  // namespace

Tf_project_import_export_options_window::Tf_project_import_export_options_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxstring_from_utf8(txt_options), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const auto add_check = [&](const wxString& label) {
        auto* box = new wxCheckBox(this, wxID_ANY, label);
        sizer->Add(box, 0, wxEXPAND | wxALL, 10);
        return box;
    };
    parts_check = add_check(wxstring_from_utf8(txt_pieces_caps));
    stock_check = add_check(wxstring_from_utf8(txt_stock_caps));
    technical_check = add_check(technical_label());
    results_check = add_check(wxstring_from_utf8(txt_results));
    results_check->Bind(wxEVT_CHECKBOX, &Tf_project_import_export_options_window::on_results_toggled, this);
    comment_caption = new wxStaticText(this, wxID_ANY, wxstring_from_utf8(txt_comment));
    sizer->Add(comment_caption, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    comment_text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(200, 200), wxTE_MULTILINE);
    sizer->Add(comment_text, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &Tf_project_import_export_options_window::on_show, this);
}

void Tf_project_import_export_options_window::set_texts()
{
    SetTitle(wxstring_from_utf8(txt_options));
    parts_check->SetLabel(wxstring_from_utf8(txt_pieces_caps));
    stock_check->SetLabel(wxstring_from_utf8(txt_stock_caps));
    technical_check->SetLabel(technical_label());
    results_check->SetLabel(wxstring_from_utf8(txt_results));
    comment_caption->SetLabel(wxstring_from_utf8(txt_comment));
}

void Tf_project_import_export_options_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    Fit();
    CentreOnParent();
}

void Tf_project_import_export_options_window::on_results_toggled(wxCommandEvent&) { apply_results_rule(); }

void Tf_project_import_export_options_window::project_sections_choice_to_window(
    const t_project_sections_choice& choice)
{
    offered_ = {choice.offer_parts, choice.offer_stock, choice.offer_technical};
    const std::array<wxCheckBox*, 3> checks = section_checks();
    for (std::size_t i = 0; i < checks.size(); ++i) {
        checks[i]->Enable(offered_[i]);
        checks[i]->SetValue(offered_[i]);
    }
    results_check->Enable(choice.offer_results);
    results_check->SetValue(choice.offer_results);
    // Read-only rather than disabled: an imported file's comment can still be scrolled and copied.
    comment_text->SetEditable(choice.comment_editable);
    apply_results_rule();
}

std::wstring Tf_project_import_export_options_window::project_sections_choice_from_window(
    t_project_sections_choice& choice) const
{
    choice.take_parts = parts_check->GetValue();
    choice.take_stock = stock_check->GetValue();
    choice.take_technical = technical_check->GetValue();
    choice.take_results = results_check->GetValue();
    return std::wstring(without_trailing_white_space(comment_text->GetValue().ToStdWstring()));
}

void Tf_project_import_export_options_window::apply_results_rule()
{
    const std::array<wxCheckBox*, 3> checks = section_checks();
    t_section_boxes boxes;
    for (std::size_t i = 0; i < checks.size(); ++i) boxes[i] = {checks[i]->IsThisEnabled(), checks[i]->GetValue()};
    ::apply_results_rule(boxes, offered_, results_check->GetValue());
    for (std::size_t i = 0; i < checks.size(); ++i) {
        checks[i]->Enable(boxes[i].enabled);
        checks[i]->SetValue(boxes[i].checked);
    }
}
