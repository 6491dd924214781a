#include "windows/dialogs/adhesive_labels_settings_window.h"

#include "files/program_settings.h"
#include "layout/fonts.h"
#include "reports/label_pages.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/number_entry.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/fontdata.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

t_kept_dialog<Tf_adhesive_labels_parts_settings_window> g_adhesive_labels_settings_window;

namespace {

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

// A number as the fields show it: "%g" in the numeric locale in force.
wxString number_text(double value) { return wxString::Format("%g", value); }

void read_real(const wxTextCtrl* field, double& value)
{
    double read = 0.0;
    if (field->GetValue().ToDouble(&read)) value = read;
}

void read_int(const wxTextCtrl* field, std::int32_t& value)
{
    long read = 0;
    if (field->GetValue().ToLong(&read) && read >= INT32_MIN && read <= INT32_MAX) value = static_cast<std::int32_t>(read);
}

std::uint8_t flag(const wxCheckBox* box) { return box->GetValue() ? 1 : 0; }

}  // namespace

Tf_adhesive_labels_parts_settings_window::Tf_adhesive_labels_parts_settings_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, text(txt_adhesive_labels))
{
    const auto caption = [this](const char* buffer) { return new wxStaticText(this, wxID_ANY, text(buffer)); };
    const auto field = [this](long style = 0) { return new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, style); };
    const auto check = [this](const char* buffer) { return new wxCheckBox(this, wxID_ANY, text(buffer)); };

    font_button = new wxButton(this, wxID_ANY, text(txt_font));
    font_button->Bind(wxEVT_BUTTON, &Tf_adhesive_labels_parts_settings_window::on_font_clicked, this);
    font_text = new wxStaticText(this, wxID_ANY, "");
    rows_caption = caption(txt_rows);
    rows_text = field();
    columns_caption = caption(txt_columns);
    columns_text = field();
    labels_count_caption = caption(txt_number_of_pieces);
    labels_count_text = field(wxTE_READONLY);
    paper_caption = caption(txt_margins_for_paper);
    top_caption = caption(txt_top);
    top_margin_text = field();
    left_caption = caption(txt_left);
    left_margin_text = field();
    right_caption = caption(txt_right);
    right_margin_text = field();
    bottom_caption = caption(txt_bottom);
    bottom_margin_text = field();
    label_margin_caption = caption(txt_margins_of_the_label);
    label_margin_text = field();
    show_size_check = check(txt_sizes);
    show_customer_check = check(txt_customer);
    show_label_check = check(txt_label);
    show_material_check = check(txt_material);
    show_date_check = check(txt_date_y_m_d_h_m_s);
    show_custom_text_check = check(txt_custom_message);
    custom_caption = caption(txt_custom_message);
    custom_text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(260, -1));
    print_button = new wxButton(this, wxID_ANY, text(txt_print));
    print_button->Bind(wxEVT_BUTTON, &Tf_adhesive_labels_parts_settings_window::on_print_clicked, this);
    cancel_button = new wxButton(this, wxID_CANCEL, text(txt_cancel));

    auto* fields = new wxFlexGridSizer(2, 5, 10);
    const auto row = [fields](wxWindow* left, wxWindow* right) {
        fields->Add(left, 0, wxALIGN_CENTER_VERTICAL);
        fields->Add(right, 0, wxALIGN_CENTER_VERTICAL | wxEXPAND);
    };
    row(font_button, font_text);
    row(rows_caption, rows_text);
    row(columns_caption, columns_text);
    row(labels_count_caption, labels_count_text);
    auto* margins = new wxFlexGridSizer(4, 5, 10);
    for (auto [label, value] : {std::pair<wxWindow*, wxWindow*>{top_caption, top_margin_text},
                                {left_caption, left_margin_text},
                                {right_caption, right_margin_text},
                                {bottom_caption, bottom_margin_text}}) {
        margins->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        margins->Add(value, 0, wxALIGN_CENTER_VERTICAL);
    }
    auto* shown = new wxGridSizer(2, 5, 10);
    for (wxWindow* box : {static_cast<wxWindow*>(show_size_check), static_cast<wxWindow*>(show_customer_check),
                          static_cast<wxWindow*>(show_label_check), static_cast<wxWindow*>(show_material_check),
                          static_cast<wxWindow*>(show_date_check), static_cast<wxWindow*>(show_custom_text_check)})
        shown->Add(box);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(print_button, 0, wxALL, 5);
    buttons->Add(cancel_button, 0, wxALL, 5);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(fields, 0, wxEXPAND | wxALL, 10);
    sizer->Add(paper_caption, 0, wxLEFT | wxRIGHT, 10);
    sizer->Add(margins, 0, wxEXPAND | wxALL, 10);
    auto* label_margin = new wxBoxSizer(wxHORIZONTAL);
    label_margin->Add(label_margin_caption, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    label_margin->Add(label_margin_text, 0);
    sizer->Add(label_margin, 0, wxALL, 10);
    sizer->Add(shown, 0, wxEXPAND | wxALL, 10);
    sizer->Add(custom_caption, 0, wxLEFT | wxRIGHT, 10);
    sizer->Add(custom_text, 0, wxEXPAND | wxALL, 10);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &Tf_adhesive_labels_parts_settings_window::on_show, this);
}

void Tf_adhesive_labels_parts_settings_window::set_texts()
{
    SetTitle(text(txt_adhesive_labels));
    font_button->SetLabel(text(txt_font));
    const std::pair<wxWindow*, const char*> captions[] = {
        {rows_caption, txt_rows},          {columns_caption, txt_columns},     {labels_count_caption, txt_number_of_pieces},
        {paper_caption, txt_margins_for_paper}, {top_caption, txt_top},       {left_caption, txt_left},
        {right_caption, txt_right},        {bottom_caption, txt_bottom},       {label_margin_caption, txt_margins_of_the_label},
        {show_size_check, txt_sizes},      {show_customer_check, txt_customer}, {show_label_check, txt_label},
        {show_material_check, txt_material}, {show_date_check, txt_date_y_m_d_h_m_s},
        {show_custom_text_check, txt_custom_message}, {custom_caption, txt_custom_message},
        {print_button, txt_print},         {cancel_button, txt_cancel},
    };
    for (const auto& [control, buffer] : captions) control->SetLabel(text(buffer));
}

void Tf_adhesive_labels_parts_settings_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    Fit();
    CentreOnParent();
}

void Tf_adhesive_labels_parts_settings_window::show_font()
{
    font_text->SetLabel(wxString(font.face_name) + wxString::Format(" %d", font.size));
}

void Tf_adhesive_labels_parts_settings_window::on_font_clicked(wxCommandEvent&)
{
    wxFont shown;
    set_font_from_record(shown, font);
    wxFontData data;
    data.SetInitialFont(shown);
    if (!desktop().choose_font(this, data)) return;
    font_record_from_font(font, data.GetChosenFont());
    show_font();
    Layout();
}

bool Tf_adhesive_labels_parts_settings_window::read_fields(t_adhesive_labels_settings& s)
{
    const auto refused = [](wxTextCtrl* field) {
        field->SetFocus();
        return false;
    };
    int rows = 0, columns = 0;
    if (checked_text_to_int_in_range(rows_text->GetValue(), 1, k_max_label_rows_or_columns, rows) != k_entry_accepted)
        return refused(rows_text);
    if (checked_text_to_int_in_range(columns_text->GetValue(), 1, k_max_label_rows_or_columns, columns) !=
        k_entry_accepted)
        return refused(columns_text);
    s.num_rows = rows;
    s.num_cols = columns;
    const std::pair<wxTextCtrl*, double t_adhesive_labels_settings::*> margins[] = {
        {top_margin_text, &t_adhesive_labels_settings::paper_top_margin_percent},
        {left_margin_text, &t_adhesive_labels_settings::paper_left_margin_percent},
        {right_margin_text, &t_adhesive_labels_settings::paper_right_margin_percent},
        {bottom_margin_text, &t_adhesive_labels_settings::paper_bottom_margin_percent},
        {label_margin_text, &t_adhesive_labels_settings::label_margin_percent},
    };
    for (const auto& [field, member] : margins)
        if (checked_text_to_real_in_range(field->GetValue(), 0.0, 100.0, s.*member) != k_entry_accepted)
            return refused(field);
    // What one field cannot show: a pair of margins that leaves no room, or a value that is no number.
    using F = t_label_settings_fault;
    const F fault = check_label_settings(s);
    if (fault == F::none) return true;
    wxTextCtrl* field = fault == F::top_margin      ? top_margin_text
                        : fault == F::left_margin   ? left_margin_text
                        : fault == F::right_margin  ? right_margin_text
                        : fault == F::bottom_margin ? bottom_margin_text
                                                    : label_margin_text;
    show_message(text(txt_the_value_is_out_of_the_allowed_range) + ":" + field->GetValue(), "Message");
    return refused(field);
}

void Tf_adhesive_labels_parts_settings_window::on_print_clicked(wxCommandEvent&)
{
    t_adhesive_labels_settings checked;
    if (read_fields(checked)) EndModal(k_print_labels);
}

void adhesive_labels_settings_to_window(const t_adhesive_labels_settings& s)
{
    Tf_adhesive_labels_parts_settings_window* w = g_adhesive_labels_settings_window.find();
    if (w == nullptr) return;
    w->font = s.font;
    w->show_font();
    w->rows_text->ChangeValue(wxString::Format("%d", s.num_rows));
    w->columns_text->ChangeValue(wxString::Format("%d", s.num_cols));
    const long long labels = static_cast<long long>(s.num_labels_1d) + s.num_labels_parts + s.num_labels_2d;
    w->labels_count_text->ChangeValue(wxString::Format("%lld", labels));
    w->top_margin_text->ChangeValue(number_text(s.paper_top_margin_percent));
    w->left_margin_text->ChangeValue(number_text(s.paper_left_margin_percent));
    w->right_margin_text->ChangeValue(number_text(s.paper_right_margin_percent));
    w->bottom_margin_text->ChangeValue(number_text(s.paper_bottom_margin_percent));
    w->label_margin_text->ChangeValue(number_text(s.label_margin_percent));
    w->show_label_check->SetValue(s.show_label != 0);
    w->show_custom_text_check->SetValue(s.show_custom_text1 != 0);
    w->show_date_check->SetValue(s.show_date != 0);
    w->show_size_check->SetValue(s.show_size != 0);
    w->show_material_check->SetValue(s.show_material != 0);
    w->show_customer_check->SetValue(s.show_customer != 0);
    w->custom_text->ChangeValue(wxString(s.custom_text1));
}

void adhesive_labels_settings_from_window(t_adhesive_labels_settings& s)
{
    const Tf_adhesive_labels_parts_settings_window* w = g_adhesive_labels_settings_window.find();
    if (w == nullptr) return;
    s.font = w->font;
    read_int(w->rows_text, s.num_rows);
    read_int(w->columns_text, s.num_cols);
    read_real(w->top_margin_text, s.paper_top_margin_percent);
    read_real(w->left_margin_text, s.paper_left_margin_percent);
    read_real(w->right_margin_text, s.paper_right_margin_percent);
    read_real(w->bottom_margin_text, s.paper_bottom_margin_percent);
    read_real(w->label_margin_text, s.label_margin_percent);
    s.show_label = flag(w->show_label_check);
    s.show_custom_text1 = flag(w->show_custom_text_check);
    s.show_date = flag(w->show_date_check);
    s.show_size = flag(w->show_size_check);
    s.show_material = flag(w->show_material_check);
    s.show_customer = flag(w->show_customer_check);
    s.custom_text1 = w->custom_text->GetValue().ToStdWstring();
    s.print_all_parts = 1;
}

bool ask_adhesive_labels_settings(wxWindow* parent)
{
    t_adhesive_labels_settings& settings = g_program_settings.demand_labels;
    Tf_adhesive_labels_parts_settings_window& window = g_adhesive_labels_settings_window.get(parent);
    adhesive_labels_settings_to_window(settings);
    if (desktop().show_modal(window) != k_print_labels) return false;
    adhesive_labels_settings_from_window(settings);
    return true;
}
