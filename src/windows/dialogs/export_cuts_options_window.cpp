#include "windows/dialogs/export_cuts_options_window.h"

#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/wx_text.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

t_kept_dialog<Tf_export_cuts_options_window> g_export_cuts_options_window;

namespace {

wxString caption() { return wxstring_from_utf8(txt_export_options) + " Alpha testing"; }

}  // namespace

Tf_export_cuts_options_window::Tf_export_cuts_options_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, caption(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    // The labels are fixed English texts.
    separator_label = new wxStaticText(this, wxID_ANY, "Separator");
    x_prefix_label = new wxStaticText(this, wxID_ANY, "X Prefix");
    y_prefix_label = new wxStaticText(this, wxID_ANY, "Y Prefix");
    separator_text = new wxTextCtrl(this, wxID_ANY);
    x_prefix_text = new wxTextCtrl(this, wxID_ANY);
    y_prefix_text = new wxTextCtrl(this, wxID_ANY);
    start_prefix_label = new wxStaticText(this, wxID_ANY, "Start coordinate Prefix");
    start_suffix_label = new wxStaticText(this, wxID_ANY, "Start coordinate Suffix");
    start_prefix_text = new wxTextCtrl(this, wxID_ANY);
    start_suffix_text = new wxTextCtrl(this, wxID_ANY);
    same_line_check = new wxCheckBox(this, wxID_ANY, "Start and End coordinates on the same line");
    end_prefix_label = new wxStaticText(this, wxID_ANY, "End coordinate Prefix");
    end_suffix_label = new wxStaticText(this, wxID_ANY, "End coordinate Suffix");
    end_prefix_text = new wxTextCtrl(this, wxID_ANY);
    end_suffix_text = new wxTextCtrl(this, wxID_ANY);

    auto* fields = new wxBoxSizer(wxVERTICAL);
    const auto add_label = [&](wxWindow* label) { fields->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 10); };
    const auto add_row = [&](wxWindow* label, wxWindow* field) {
        add_label(label);
        fields->Add(field, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    };
    add_row(x_prefix_label, x_prefix_text);
    add_row(y_prefix_label, y_prefix_text);
    add_row(separator_label, separator_text);
    add_row(start_prefix_label, start_prefix_text);
    add_row(start_suffix_label, start_suffix_text);
    add_label(same_line_check);
    add_row(end_prefix_label, end_prefix_text);
    add_row(end_suffix_label, end_suffix_text);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(fields, 1, wxEXPAND);
    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 5);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);

    same_line_check->Bind(wxEVT_CHECKBOX, &Tf_export_cuts_options_window::on_same_line_toggled, this);
    Bind(wxEVT_SHOW, &Tf_export_cuts_options_window::on_show, this);
}

void Tf_export_cuts_options_window::export_cuts_settings_to_window(const t_export_cuts_settings& settings)
{
    start_prefix_text->ChangeValue(wxString(settings.start_cut_prefix));
    start_suffix_text->ChangeValue(wxString(settings.start_cut_sufix));
    same_line_check->SetValue(settings.same_line());
    enable_end_fields();
    end_prefix_text->ChangeValue(wxString(settings.end_cut_prefix));
    end_suffix_text->ChangeValue(wxString(settings.end_cut_sufix));
    x_prefix_text->ChangeValue(wxString(settings.X_prefix));
    y_prefix_text->ChangeValue(wxString(settings.Y_prefix));
    separator_text->ChangeValue(wxString(settings.separator));
}

void Tf_export_cuts_options_window::export_cuts_settings_from_window(t_export_cuts_settings& settings) const
{
    settings.start_cut_prefix = start_prefix_text->GetValue().ToStdWstring();
    settings.start_cut_sufix = start_suffix_text->GetValue().ToStdWstring();
    settings.end_cut_prefix = end_prefix_text->GetValue().ToStdWstring();
    settings.end_cut_sufix = end_suffix_text->GetValue().ToStdWstring();
    settings.X_prefix = x_prefix_text->GetValue().ToStdWstring();
    settings.Y_prefix = y_prefix_text->GetValue().ToStdWstring();
    settings.separator = separator_text->GetValue().ToStdWstring();
    settings.start_end_cut_on_the_same_line = same_line_check->GetValue() ? 1 : 0;
}

void Tf_export_cuts_options_window::enable_end_fields()
{
    const bool separate_lines = !same_line_check->GetValue();
    end_prefix_text->Enable(separate_lines);
    end_suffix_text->Enable(separate_lines);
}

void Tf_export_cuts_options_window::on_same_line_toggled(wxCommandEvent&) { enable_end_fields(); }

void Tf_export_cuts_options_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    SetTitle(caption());
    x_prefix_text->SetFocus();
    CentreOnParent(wxBOTH);
}

bool ask_export_cuts_settings(wxWindow* parent, t_export_cuts_settings& settings)
{
    Tf_export_cuts_options_window& window = g_export_cuts_options_window.get(parent);
    window.export_cuts_settings_to_window(settings);
    if (desktop().show_modal(window) != k_dialog_ok) return false;
    window.export_cuts_settings_from_window(settings);
    return true;
}
