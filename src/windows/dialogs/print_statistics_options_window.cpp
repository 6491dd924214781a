#include "windows/dialogs/print_statistics_options_window.h"

#include "texts/text_buffers.h"
#include "windows/wx_text.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

t_kept_dialog<Tf_print_statistics_options_window> g_print_statistics_options_window;

namespace {

using t_flag = std::uint8_t t_print_statistics_options::*;

const t_flag k_section_flags[] = {
    &t_print_statistics_options::utilized_parts, &t_print_statistics_options::utilized_stock,
    &t_print_statistics_options::garbage_waste,  &t_print_statistics_options::reused_waste,
    &t_print_statistics_options::materials,      &t_print_statistics_options::finals,
    &t_print_statistics_options::summary,
};

const char* const k_section_captions[] = {
    txt_utilized_parts, txt_utilized_stock,   txt_disposed_waste, txt_reused_waste,
    txt_statistics_for_each_type_of_material, txt_other_statistics, txt_summary,
};

constexpr std::size_t k_summary = 6;

int list_item_of(char separator)
{
    for (int item = 0; item < 4; ++item)
        if (list_separator_of(item) == separator) return item;
    return 0;
}

}  // namespace

Tf_print_statistics_options_window::Tf_print_statistics_options_window(wxWindow* parent)
    : Tf_csv_options_window(parent, 5)
{
    // The sections take the place of the header box, which a statistics file does not have.
    header_check->Hide();
    auto* sections = new wxStaticBoxSizer(wxVERTICAL, this, wxstring_from_utf8(txt_what_to_print_or_save_to_file));
    for (std::size_t i = 0; i < section_checks.size(); ++i) {
        section_checks[i] = new wxCheckBox(sections->GetStaticBox(), wxID_ANY, wxstring_from_utf8(k_section_captions[i]));
        sections->Add(section_checks[i], 0, wxALL, 3);
    }
    GetSizer()->Insert(0, sections, 0, wxEXPAND | wxALL, 10);
    GetSizer()->SetSizeHints(this);
    Bind(wxEVT_SHOW, &Tf_print_statistics_options_window::on_show, this);
}

void Tf_print_statistics_options_window::set_section_texts()
{
    for (std::size_t i = 0; i < section_checks.size(); ++i)
        section_checks[i]->SetLabel(wxstring_from_utf8(k_section_captions[i]));
}

void Tf_print_statistics_options_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (event.IsShown()) set_section_texts();
}

void Tf_print_statistics_options_window::from_options(const t_print_statistics_options& options, bool with_summary)
{
    for (std::size_t i = 0; i < section_checks.size(); ++i) section_checks[i]->SetValue(options.*k_section_flags[i] != 0);
    section_checks[k_summary]->Show(with_summary);
    list_separator_box->SetSelection(list_item_of(options.list_separator));
    decimal_separator_box->SetSelection(options.decimal_separator == '.' ? k_decimal_dot : k_decimal_system);
    GetSizer()->SetSizeHints(this);
}

void Tf_print_statistics_options_window::to_options(t_print_statistics_options& options) const
{
    for (std::size_t i = 0; i < section_checks.size(); ++i) {
        if (i == k_summary && !section_checks[i]->IsShown()) continue;
        options.*k_section_flags[i] = section_checks[i]->GetValue() ? 1 : 0;
    }
    const t_csv_options_choice chosen = choice();
    const t_export_table_csv_options separators = table_csv_options(chosen, current_csv_decimal_point());
    options.list_separator = separators.field_separator;
    options.decimal_separator = separators.decimal_separator;
}
