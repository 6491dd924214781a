#include "windows/dialogs/insert_piece_rectangular_window.h"

#include "layout/colors.h"
#include "model/part_record.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/number_entry.h"
#include "windows/wx_text.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

t_kept_dialog<Tf_insert_piece_rectangular_window> g_insert_piece_rectangular_window;

namespace {

constexpr int k_swatch_size = 16;
constexpr std::int32_t k_no_color = 0xFFFFFF;  // white

wxString trimmed(const wxTextCtrl* field)
{
    wxString text = field->GetValue();
    text.Trim(true);
    return text;
}

// The finest fraction a length may use is 1/2^k.
int fraction_exponent()
{
    const std::int32_t index = g_project != nullptr ? g_project->technical_parameters.round_to_fractional_power_of_2_index
                                                    : t_technical_parameters{}.round_to_fractional_power_of_2_index;
    return index + 1;
}

// An empty text and a refused one keep the dialog open with the focus on the field.
bool size_accepted(wxTextCtrl* field)
{
    const wxString text = trimmed(field);
    bool accepted = !text.empty();
    t_mixed_number value;
    if (checked_text_to_positive_mixed(text, fraction_exponent(), value) != k_entry_accepted) accepted = false;
    if (!accepted) field->SetFocus();
    return accepted;
}

}  // namespace

Tf_insert_piece_rectangular_window::Tf_insert_piece_rectangular_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Insert piece", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog")
{
    length_label = new wxStaticText(this, wxID_ANY, "Length");
    length_field = new wxTextCtrl(this, wxID_ANY);
    width_label = new wxStaticText(this, wxID_ANY, "Width");
    width_field = new wxTextCtrl(this, wxID_ANY);
    label_label = new wxStaticText(this, wxID_ANY, "Label");
    label_field = new wxTextCtrl(this, wxID_ANY);
    customer_label = new wxStaticText(this, wxID_ANY, "Customer");
    customer_field = new wxTextCtrl(this, wxID_ANY);
    color_label = new wxStaticText(this, wxID_ANY, "Color");
    color_button = new wxButton(this, wxID_ANY, "...");

    auto* fields = new wxBoxSizer(wxVERTICAL);
    for (const auto& [label, field] : {std::pair<wxWindow*, wxWindow*>{length_label, length_field},
                                       {width_label, width_field},
                                       {label_label, label_field},
                                       {customer_label, customer_field}}) {
        fields->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 10);
        fields->Add(field, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    }
    fields->Add(color_label, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    fields->Add(color_button, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(fields, 1, wxEXPAND, 0);
    outer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    set_color(k_no_color);
    SetSizerAndFit(outer);

    Bind(wxEVT_BUTTON, &Tf_insert_piece_rectangular_window::on_ok, this, wxID_OK);
    color_button->Bind(wxEVT_BUTTON, &Tf_insert_piece_rectangular_window::on_color_clicked, this);
    Bind(wxEVT_SHOW, &Tf_insert_piece_rectangular_window::on_show, this);
}

void Tf_insert_piece_rectangular_window::set_color(std::int32_t color)
{
    color_ = color;
    wxBitmap swatch(k_swatch_size, k_swatch_size);
    {
        wxMemoryDC dc(swatch);
        dc.SetBackground(wxBrush(color_from_bgr(color)));
        dc.Clear();
    }
    color_button->SetBitmap(wxBitmapBundle::FromBitmap(swatch), wxLEFT);
}

void Tf_insert_piece_rectangular_window::reset()
{
    set_color(k_no_color);
    for (wxTextCtrl* field : {length_field, width_field, label_field, customer_field}) field->ChangeValue("");
}

void Tf_insert_piece_rectangular_window::update_texts()
{
    SetTitle(wxstring_from_utf8(txt_insert_piece));
    length_label->SetLabel(wxstring_from_utf8(txt_length));
    width_label->SetLabel(wxstring_from_utf8(txt_width));
    label_label->SetLabel(wxstring_from_utf8(txt_label));
    customer_label->SetLabel(wxstring_from_utf8(txt_customer));
    color_label->SetLabel(wxstring_from_utf8(txt_color));
    GetSizer()->Fit(this);
}

void Tf_insert_piece_rectangular_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    update_texts();
    length_field->SetFocus();
    CentreOnParent();
}

bool Tf_insert_piece_rectangular_window::validate()
{
    const bool length = size_accepted(length_field);
    const bool width = size_accepted(width_field);
    return length && width;
}

void Tf_insert_piece_rectangular_window::on_ok(wxCommandEvent&)
{
    if (validate()) EndModal(k_dialog_ok);
}

void Tf_insert_piece_rectangular_window::on_color_clicked(wxCommandEvent&)
{
    wxColourData data;
    data.SetColour(color_from_bgr(color_));
    if (desktop().choose_color(this, data)) set_color(bgr_from_color(data.GetColour()));
}

void Tf_insert_piece_rectangular_window::to_part_record(t_part_record& part) const
{
    const wxString length = trimmed(length_field);
    const wxString width = trimmed(width_field);
    if (length.empty() || width.empty()) return;
    part.length.parse_wide(length.ToStdWstring());
    part.width.parse_wide(width.ToStdWstring());
    part.label = trimmed(label_field).ToStdWstring();
    part.customer = trimmed(customer_field).ToStdWstring();
    part.color = color_;
    part.grain = 0;
    part.allow_rotation = 255;
    part.rotation_step = 90.0;
}
