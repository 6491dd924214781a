#include "windows/dialogs/export_dxf_options_window.h"

#include "model/value_checks.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/number_entry.h"
#include "windows/wx_text.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

t_kept_dialog<Tf_export_dxf_options_window> g_export_dxf_options_window;

namespace {

// Fixed English texts, the same in every language; the position of a unit is its DXF code.
const wxString k_unit_names[] = {"Unitless", "Inches", "Feet", "Miles", "Millimeters", "Centimeters", "Meters"};
constexpr const char* k_font_caption = "Font";

wxString text_of(const char* text) { return wxstring_from_utf8(text); }

// "Pieces (Labels)" and the like.
wxString qualified(const char* what, const char* detail) { return text_of(what) + " (" + text_of(detail) + ")"; }

wxString title() { return "DXF " + text_of(txt_options); }

// A field blank to its end names the standard layer.
std::wstring layer_from_field(const wxTextCtrl& field)
{
    wxString text = field.GetValue();
    if (wxString(text).Trim(true).empty()) return L"0";
    return text.ToStdWstring();
}

void set_check(wxCheckBox& box, std::uint8_t flag) { box.SetValue(flag != 0); }
std::uint8_t flag_of(const wxCheckBox& box) { return box.GetValue() ? 1 : 0; }

// The three piece boxes of a page and the three flags of its record, in the same order.
void pieces_to_window(const std::array<wxCheckBox*, 3>& boxes, std::uint8_t size, std::uint8_t label,
                      std::uint8_t customer)
{
    set_check(*boxes[0], size);
    set_check(*boxes[1], label);
    set_check(*boxes[2], customer);
}

void pieces_from_window(const std::array<wxCheckBox*, 3>& boxes, std::uint8_t& size, std::uint8_t& label,
                        std::uint8_t& customer)
{
    size = flag_of(*boxes[0]);
    label = flag_of(*boxes[1]);
    customer = flag_of(*boxes[2]);
}

const char* const k_pieces_details[] = {txt_sizes, txt_labels, txt_customer};

// A "What is exported?" group: the two boxes of the page's own kind, then the three piece boxes.
wxStaticBox* add_contents_group(wxWindow& page, wxSizer& sizer, wxCheckBox*& whole, wxCheckBox*& info,
                                const char* kind, std::array<wxCheckBox*, 3>& pieces)
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, &page, text_of(txt_what_is_exported));
    wxStaticBox* box = group->GetStaticBox();
    const auto add = [&](const wxString& label) {
        auto* check = new wxCheckBox(box, wxID_ANY, label);
        group->Add(check, 0, wxALL, 5);
        return check;
    };
    whole = add(text_of(kind));
    info = add(qualified(kind, txt_info));
    for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i] = add(qualified(txt_pieces, k_pieces_details[i]));
    sizer.Add(group, 0, wxEXPAND | wxALL, 5);
    return box;
}

void set_contents_texts(wxStaticBox& box, wxCheckBox& whole, wxCheckBox& info, const char* kind,
                        const std::array<wxCheckBox*, 3>& pieces)
{
    box.SetLabel(text_of(txt_what_is_exported));
    whole.SetLabel(text_of(kind));
    info.SetLabel(qualified(kind, txt_info));
    for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i]->SetLabel(qualified(txt_pieces, k_pieces_details[i]));
}

}  // namespace

Tf_export_dxf_options_window::Tf_export_dxf_options_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, title(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    notebook = new wxNotebook(this, wxID_ANY);
    rectangular_page = build_rectangular_page();
    linear_page = build_linear_page();
    notebook->AddPage(rectangular_page, text_of(txt_rectangular));
    notebook->AddPage(linear_page, text_of(txt_linear));
    sizer->Add(notebook, 0, wxEXPAND | wxALL, 5);
    build_shared_fields(*sizer);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &Tf_export_dxf_options_window::on_show, this);
    Bind(wxEVT_BUTTON, &Tf_export_dxf_options_window::on_ok_clicked, this, wxID_OK);
}

wxPanel* Tf_export_dxf_options_window::build_rectangular_page()
{
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    export_all_check = new wxCheckBox(page, wxID_ANY, text_of(txt_export_all_diagrams));
    export_all_check->Bind(wxEVT_CHECKBOX, &Tf_export_dxf_options_window::on_export_all_clicked, this);
    sizer->Add(export_all_check, 0, wxALL, 5);
    single_file_check = new wxCheckBox(page, wxID_ANY, text_of(txt_export_all_to_a_single_file));
    sizer->Add(single_file_check, 0, wxALL, 5);
    sheet_contents_box = add_contents_group(*page, *sizer, sheet_check, sheet_info_check, txt_sheet,
                                            sheet_pieces_checks);
    page->SetSizer(sizer);
    return page;
}

wxPanel* Tf_export_dxf_options_window::build_linear_page()
{
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    bar_contents_box = add_contents_group(*page, *sizer, bar_check, bar_info_check, txt_bars, bar_pieces_checks);
    page->SetSizer(sizer);
    return page;
}

void Tf_export_dxf_options_window::build_shared_fields(wxSizer& sizer)
{
    unit_caption = new wxStaticText(this, wxID_ANY, text_of(txt_measurement_unit));
    sizer.Add(unit_caption, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    unit_list = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, std::size(k_unit_names), k_unit_names);
    sizer.Add(unit_list, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    font_caption = new wxStaticText(this, wxID_ANY, k_font_caption);
    sizer.Add(font_caption, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    font_text = new wxTextCtrl(this, wxID_ANY);
    sizer.Add(font_text, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, text_of(txt_layers_name));
    layers_box = group->GetStaticBox();
    auto* rows = new wxFlexGridSizer(2, 5, 5);
    rows->AddGrowableCol(1);
    const auto add_row = [&](wxStaticText*& caption, wxTextCtrl*& field, const wxString& label) {
        caption = new wxStaticText(layers_box, wxID_ANY, label);
        field = new wxTextCtrl(layers_box, wxID_ANY);
        rows->Add(caption, 0, wxALIGN_CENTER_VERTICAL);
        rows->Add(field, 1, wxEXPAND);
    };
    add_row(text_layer_caption, text_layer_text, text_of(txt_text));
    add_row(parts_layer_caption, parts_layer_text, text_of(txt_pieces));
    add_row(sheet_layer_caption, sheet_layer_text, text_of(txt_sheet));
    group->Add(rows, 1, wxEXPAND | wxALL, 5);
    sizer.Add(group, 0, wxEXPAND | wxALL, 10);
}

void Tf_export_dxf_options_window::shared_to_window(std::int32_t unit, double font_height,
                                                     const std::wstring& text_layer, const std::wstring& parts_layer,
                                                     const std::wstring& third_layer)
{
    unit_list->SetSelection(unit >= 0 && unit < static_cast<int>(std::size(k_unit_names)) ? unit : wxNOT_FOUND);
    // Printed in the numeric locale of the user, in which the field is read back.
    font_text->ChangeValue(wxString::Format("%lg", font_height));
    text_layer_text->ChangeValue(wxString(text_layer));
    parts_layer_text->ChangeValue(wxString(parts_layer));
    sheet_layer_text->ChangeValue(wxString(third_layer));
}

void Tf_export_dxf_options_window::shared_from_window(std::int32_t& unit, double& font_height,
                                                       std::wstring& text_layer, std::wstring& parts_layer,
                                                       std::wstring& third_layer) const
{
    // A stored code outside the list showed no item; it stays as it was.
    if (unit_list->GetSelection() != wxNOT_FOUND) unit = unit_list->GetSelection();
    double height = 0.0;
    if (parse_wide_double(font_text->GetValue().Trim(true).ToStdWstring(), height)) font_height = height;
    text_layer = layer_from_field(*text_layer_text);
    parts_layer = layer_from_field(*parts_layer_text);
    third_layer = layer_from_field(*sheet_layer_text);
}

void Tf_export_dxf_options_window::dxf_export_options_2d_to_window(const t_dxf_export_options_2d& options)
{
    mode = k_dxf_mode_sheets;
    set_check(*export_all_check, options.export_all_diagrams);
    set_check(*single_file_check, options.export_all_diagrams != 0 && options.export_all_diagrams_in_one_file != 0);
    single_file_check->Enable(options.export_all_diagrams != 0);
    set_check(*sheet_check, options.export_sheet);
    set_check(*sheet_info_check, options.export_sheet_info);
    pieces_to_window(sheet_pieces_checks, options.export_parts_size, options.export_parts_label,
                     options.export_parts_customer_name);
    shared_to_window(options.measurement_unit, options.font_height, options.text_layer_name, options.parts_layer_name,
                     options.sheet_layer_name);
}

void Tf_export_dxf_options_window::dxf_export_options_2d_from_window(t_dxf_export_options_2d& options) const
{
    options.export_all_diagrams = flag_of(*export_all_check);
    options.export_all_diagrams_in_one_file = flag_of(*single_file_check);
    options.export_sheet = flag_of(*sheet_check);
    options.export_sheet_info = flag_of(*sheet_info_check);
    pieces_from_window(sheet_pieces_checks, options.export_parts_size, options.export_parts_label,
                       options.export_parts_customer_name);
    shared_from_window(options.measurement_unit, options.font_height, options.text_layer_name,
                       options.parts_layer_name, options.sheet_layer_name);
}

void Tf_export_dxf_options_window::dxf_export_options_1d_to_window(const t_dxf_export_options_1d& options)
{
    mode = k_dxf_mode_bars;
    set_check(*bar_check, options.export_bar);
    set_check(*bar_info_check, options.export_bar_info);
    pieces_to_window(bar_pieces_checks, options.export_parts_size, options.export_parts_label,
                     options.export_parts_customer_name);
    shared_to_window(options.measurement_unit, options.font_height, options.text_layer_name, options.parts_layer_name,
                     options.bar_layer_name);
}

void Tf_export_dxf_options_window::dxf_export_options_1d_from_window(t_dxf_export_options_1d& options) const
{
    options.export_bar = flag_of(*bar_check);
    options.export_bar_info = flag_of(*bar_info_check);
    pieces_from_window(bar_pieces_checks, options.export_parts_size, options.export_parts_label,
                       options.export_parts_customer_name);
    shared_from_window(options.measurement_unit, options.font_height, options.text_layer_name,
                       options.parts_layer_name, options.bar_layer_name);
}

void Tf_export_dxf_options_window::enable_export_all(bool several_sheets)
{
    export_all_check->Enable(several_sheets);
    if (!several_sheets) single_file_check->Disable();
}

void Tf_export_dxf_options_window::set_texts()
{
    SetTitle(title());
    export_all_check->SetLabel(text_of(txt_export_all_diagrams));
    single_file_check->SetLabel(text_of(txt_export_all_to_a_single_file));
    set_contents_texts(*sheet_contents_box, *sheet_check, *sheet_info_check, txt_sheet, sheet_pieces_checks);
    set_contents_texts(*bar_contents_box, *bar_check, *bar_info_check, txt_bars, bar_pieces_checks);
    unit_caption->SetLabel(text_of(txt_measurement_unit));
    layers_box->SetLabel(text_of(txt_layers_name));
    text_layer_caption->SetLabel(text_of(txt_text));
    parts_layer_caption->SetLabel(text_of(txt_pieces));
    sheet_layer_caption->SetLabel(text_of(txt_sheet));
}

void Tf_export_dxf_options_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) {
        mode = k_dxf_mode_none;
        return;
    }
    while (notebook->GetPageCount() > 0) notebook->RemovePage(0);
    rectangular_page->Hide();
    linear_page->Hide();
    wxPanel* page = mode == k_dxf_mode_sheets ? rectangular_page : mode == k_dxf_mode_bars ? linear_page : nullptr;
    if (page != nullptr) {
        page->Show();
        notebook->AddPage(page, text_of(page == rectangular_page ? txt_rectangular : txt_linear));
    }
    set_texts();
    // Sized anew for the one page: the size hints of the construction held both.
    notebook->InvalidateBestSize();
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

void Tf_export_dxf_options_window::on_export_all_clicked(wxCommandEvent&)
{
    const bool all = export_all_check->GetValue();
    if (!all) single_file_check->SetValue(false);
    single_file_check->Enable(all);
}

void Tf_export_dxf_options_window::on_ok_clicked(wxCommandEvent&)
{
    double height = 0.0;
    if (checked_text_to_positive_real(font_text->GetValue().Trim(true), height) != k_entry_accepted) {
        font_text->SetFocus();
        return;
    }
    EndModal(k_dialog_ok);
}
