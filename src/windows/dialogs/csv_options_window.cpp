#include "windows/dialogs/csv_options_window.h"

#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/separator_labels.h"
#include "windows/wx_text.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

t_kept_dialog<Tf_export_1d_results_csv_options_window> g_export_1d_results_csv_options_window;
t_kept_dialog<Tf_export_table_csv_options_window> g_export_table_csv_options_window;

namespace {

// Made on first use with parent, "Header" checked, shown; on OK the choice read.
template <typename Window, typename Options>
bool ask_options(t_kept_dialog<Window>& kept, wxWindow* parent, Options& options, Options (*from_window)())
{
    Window& window = kept.get(parent);
    window.header_check->SetValue(true);
    if (desktop().show_modal(window) != k_dialog_ok) return false;
    options = from_window();
    return true;
}

}  // namespace

Tf_csv_options_window::Tf_csv_options_window(wxWindow* parent, int button_border)
    : wxDialog(parent, wxID_ANY, wxstring_from_utf8(txt_export_options), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    header_check = new wxCheckBox(this, wxID_ANY, wxstring_from_utf8(txt_header));
    sizer->Add(header_check, 0, wxEXPAND | wxALL, 10);
    list_separator_box = new wxRadioBox(this, wxID_ANY, wxstring_from_utf8(txt_list_separator), wxDefaultPosition,
                                        wxDefaultSize, g_list_separator_labels.size(), g_list_separator_labels.data(),
                                        1, wxRA_SPECIFY_COLS);
    list_separator_box->Bind(wxEVT_RADIOBOX, &Tf_csv_options_window::on_list_separator_chosen, this);
    sizer->Add(list_separator_box, 0, wxEXPAND | wxALL, 10);
    decimal_separator_box = new wxRadioBox(this, wxID_ANY, wxstring_from_utf8(txt_decimal_separator),
                                           wxDefaultPosition, wxDefaultSize, g_decimal_separator_labels.size(),
                                           g_decimal_separator_labels.data(), 1, wxRA_SPECIFY_COLS);
    decimal_separator_box->Bind(wxEVT_RADIOBOX, &Tf_csv_options_window::on_decimal_separator_chosen, this);
    sizer->Add(decimal_separator_box, 0, wxEXPAND | wxALL, 10);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, button_border);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &Tf_csv_options_window::on_show, this);
}

void Tf_csv_options_window::set_texts()
{
    SetTitle(wxstring_from_utf8(txt_export_options));
    header_check->SetLabel(wxstring_from_utf8(txt_header));
    list_separator_box->SetLabel(wxstring_from_utf8(txt_list_separator));
    for (unsigned item = 0; item < list_separator_box->GetCount(); ++item)
        list_separator_box->SetString(item, list_separator_label(static_cast<int>(item)));
    decimal_separator_box->SetLabel(wxstring_from_utf8(txt_decimal_separator));
    const char point = current_csv_decimal_point();
    for (unsigned item = 0; item < decimal_separator_box->GetCount(); ++item)
        decimal_separator_box->SetString(item, decimal_separator_label(static_cast<int>(item), point));
}

void Tf_csv_options_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    Fit();
    CentreOnParent();
}

void Tf_csv_options_window::on_list_separator_chosen(wxCommandEvent&)
{
    decimal_separator_box->SetSelection(decimal_item_after_list_choice(
        list_separator_box->GetSelection(), decimal_separator_box->GetSelection(), current_csv_decimal_point()));
}

void Tf_csv_options_window::on_decimal_separator_chosen(wxCommandEvent&)
{
    list_separator_box->SetSelection(list_item_after_decimal_choice(
        decimal_separator_box->GetSelection(), list_separator_box->GetSelection(), current_csv_decimal_point()));
}

t_csv_options_choice Tf_csv_options_window::choice() const
{
    return {header_check->GetValue(), list_separator_box->GetSelection(), decimal_separator_box->GetSelection()};
}

Tf_export_1d_results_csv_options_window::Tf_export_1d_results_csv_options_window(wxWindow* parent)
    : Tf_csv_options_window(parent, 5)
{
}

Tf_export_table_csv_options_window::Tf_export_table_csv_options_window(wxWindow* parent)
    : Tf_csv_options_window(parent, 0)
{
}

t_export_1d_results_csv_options results_1d_csv_options_from_window()
{
    const auto* window = g_export_1d_results_csv_options_window.find();
    return window == nullptr ? t_export_1d_results_csv_options{}
                             : results_1d_csv_options(window->choice(), current_csv_decimal_point());
}

t_export_table_csv_options table_csv_options_from_window()
{
    const auto* window = g_export_table_csv_options_window.find();
    return window == nullptr ? t_export_table_csv_options{}
                             : table_csv_options(window->choice(), current_csv_decimal_point());
}

bool ask_results_1d_csv_options(wxWindow* parent, t_export_1d_results_csv_options& options)
{
    return ask_options(g_export_1d_results_csv_options_window, parent, options, results_1d_csv_options_from_window);
}

bool ask_table_csv_options(wxWindow* parent, t_export_table_csv_options& options)
{
    return ask_options(g_export_table_csv_options_window, parent, options, table_csv_options_from_window);
}
