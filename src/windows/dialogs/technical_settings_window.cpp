#include "windows/dialogs/technical_settings_window.h"

#include "model/c_format.h"
#include "model/value_checks.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/technical_settings_multi_stage_window.h"
#include "windows/images.h"
#include "windows/number_entry.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <initializer_list>

t_kept_dialog<Tf_technical_settings_window> g_technical_settings_window;

namespace {

constexpr int k_field_width = 100;
constexpr int k_min_level = 1;
constexpr int k_max_pieces_shown = 100;
constexpr int k_finest_fraction_index = 4;  // 1/32
constexpr double k_default_precision = 0.001;

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

wxString trimmed(const wxTextCtrl& field) { return wxString(field.GetValue()).Trim(true); }

wxTextCtrl* length_field(wxWindow* parent, int width = -1)
{
    return new wxTextCtrl(parent, wxID_ANY, "0", wxDefaultPosition, wxSize(width, -1));
}

// A label left of a field 100 pixels wide, as a row of the grid.
void add_side_row(wxWindow* parent, wxFlexGridSizer& grid, wxStaticText*& label, wxTextCtrl*& field)
{
    label = new wxStaticText(parent, wxID_ANY, "");
    field = length_field(parent, k_field_width);
    grid.Add(label, 0, wxALIGN_CENTER_VERTICAL, 0);
    grid.Add(field, 0, wxALIGN_CENTER_VERTICAL, 0);
}

// A label above a field as wide as the page.
void add_stacked_row(wxWindow* parent, wxSizer& sizer, wxStaticText*& label, wxWindow* field)
{
    label = new wxStaticText(parent, wxID_ANY, "");
    sizer.Add(label, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    sizer.Add(field, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
}

wxRadioBox* radio_box(wxWindow* parent, std::initializer_list<const char*> items, int columns)
{
    wxArrayString choices;
    for (const char* item : items) choices.Add(text(item));
    return new wxRadioBox(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, choices, columns, wxRA_SPECIFY_COLS);
}

void set_radio_texts(wxRadioBox& box, const char* label, std::initializer_list<const char*> items)
{
    box.SetLabel(text(label));
    unsigned item = 0;
    for (const char* item_text : items) box.SetString(item++, text(item_text));
}

// A stored choice the box has no item for leaves the box as it was.
void select_if_listed(wxRadioBox& box, int index)
{
    if (index >= 0 && static_cast<unsigned>(index) < box.GetCount()) box.SetSelection(index);
}

void show_length(wxTextCtrl& field, const t_mixed_number& value)
{
    field.ChangeValue(wxstring_from_utf8(value.to_utf8_text()));
}

void read_length(const wxTextCtrl& field, t_mixed_number& value) { value.parse_utf8(utf8_from_wxstring(trimmed(field))); }

// An empty field becomes "0" and passes.
bool length_accepted(wxTextCtrl& field, int power)
{
    const wxString typed = trimmed(field);
    if (typed.empty()) {
        field.ChangeValue("0");
        return true;
    }
    t_mixed_number value;
    if (checked_text_to_non_negative_mixed(typed, power, value) == k_entry_accepted) return true;
    field.SetFocus();
    return false;
}

bool lengths_accepted(std::initializer_list<wxTextCtrl*> fields, int power)
{
    for (wxTextCtrl* field : fields)
        if (!length_accepted(*field, power)) return false;
    return true;
}

// An empty field becomes "0.001" in the numeric locale in force and passes.
bool precision_accepted(wxTextCtrl& field)
{
    const wxString typed = trimmed(field);
    if (typed.empty()) {
        field.ChangeValue(wxstring_from_utf8(format_c("%g", k_default_precision)));
        return true;
    }
    double value = 0.0;
    if (checked_text_to_positive_real(typed, value) == k_entry_accepted) return true;
    field.SetFocus();
    return false;
}

wxButton* image_button(wxWindow* parent, int id, const wxString& label, t_button_image image)
{
    auto* button = new wxButton(parent, id, label);
    button->SetBitmap(button_image(image), wxLEFT);
    return button;
}

}  // namespace

Tf_technical_settings_window::Tf_technical_settings_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, text(txt_settings), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    create_controls();
}

void Tf_technical_settings_window::create_controls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    notebook = new wxNotebook(this, wxID_ANY);
    rectangular_page = build_rectangular_page();
    linear_page = build_linear_page();
    others_page = build_others_page();
    notebook->AddPage(rectangular_page, text(txt_rectangular), true);
    notebook->AddPage(linear_page, text(txt_linear));
    notebook->AddPage(others_page, text(txt_others));
    sizer->Add(notebook, 1, wxEXPAND | wxALL, 5);
    build_buttons(*sizer);
    SetSizer(sizer);
    refresh_texts();

    Bind(wxEVT_BUTTON, &Tf_technical_settings_window::on_ok_clicked, this, k_dialog_ok);
    restore_button->Bind(wxEVT_BUTTON, &Tf_technical_settings_window::on_restore_clicked, this);
    for (wxRadioButton* radio : {edge_to_edge_radio, follow_contour_radio, multiple_stages_radio})
        radio->Bind(wxEVT_RADIOBUTTON, &Tf_technical_settings_window::on_optimization_type_clicked, this);
    additional_button->Bind(wxEVT_BUTTON, &Tf_technical_settings_window::on_additional_clicked, this);
    Bind(wxEVT_SHOW, &Tf_technical_settings_window::on_show, this);
}

wxPanel* Tf_technical_settings_window::build_rectangular_page()
{
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, 5, 10);
    grid->AddGrowableCol(0);
    add_side_row(page, *grid, sheet_cut_thickness_label, sheet_cut_thickness_text);
    add_side_row(page, *grid, minimal_break_size_label, minimal_break_size_text);
    add_side_row(page, *grid, maximal_cut_length_label, maximal_cut_length_text);
    add_side_row(page, *grid, sheet_minimal_useful_size_label, sheet_minimal_useful_size_text);
    sizer->Add(grid, 0, wxEXPAND | wxALL, 10);

    waste_type_box = radio_box(page, {txt_maximal_area, txt_at_the_margin_of_the_sheet}, 1);
    sizer->Add(waste_type_box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);

    auto* strategies = new wxStaticBoxSizer(wxVERTICAL, page, "");
    optimization_type_box = strategies->GetStaticBox();
    edge_to_edge_radio = new wxRadioButton(optimization_type_box, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                           wxRB_GROUP);
    follow_contour_radio = new wxRadioButton(optimization_type_box, wxID_ANY, "");
    multiple_stages_radio = new wxRadioButton(optimization_type_box, wxID_ANY, "");
    additional_button = new wxButton(optimization_type_box, wxID_ANY, "");
    strategies->Add(edge_to_edge_radio, 0, wxEXPAND | wxALL, 5);
    strategies->Add(follow_contour_radio, 0, wxEXPAND | wxALL, 5);
    auto* stages_row = new wxBoxSizer(wxHORIZONTAL);
    stages_row->Add(multiple_stages_radio, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    stages_row->Add(additional_button, 0, wxALIGN_CENTER_VERTICAL, 0);
    strategies->Add(stages_row, 0, wxEXPAND | wxALL, 5);
    sizer->Add(strategies, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    page->SetSizer(sizer);
    return page;
}

wxPanel* Tf_technical_settings_window::build_linear_page()
{
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    bar_cut_thickness_text = length_field(page);
    add_stacked_row(page, *sizer, bar_cut_thickness_label, bar_cut_thickness_text);
    bar_minimal_useful_size_text = length_field(page);
    add_stacked_row(page, *sizer, bar_minimal_useful_size_label, bar_minimal_useful_size_text);
    precision_text = length_field(page);
    add_stacked_row(page, *sizer, precision_label, precision_text);

    auto* range = new wxStaticBoxSizer(wxVERTICAL, page, "");
    waste_range_box = range->GetStaticBox();
    waste_at_least_text = length_field(waste_range_box);
    add_stacked_row(waste_range_box, *range, waste_at_least_label, waste_at_least_text);
    waste_at_most_text = length_field(waste_range_box);
    add_stacked_row(waste_range_box, *range, waste_at_most_label, waste_at_most_text);
    sizer->Add(range, 0, wxEXPAND | wxALL, 5);

    max_pieces_spin = new wxSpinCtrl(page, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                     wxSP_ARROW_KEYS | wxALIGN_RIGHT, 0, k_max_pieces_shown, 0);
    add_stacked_row(page, *sizer, max_pieces_label, max_pieces_spin);
    minimize_box = radio_box(page, {txt_waste, txt_price}, 2);
    sizer->Add(minimize_box, 0, wxEXPAND | wxALL, 5);
    page->SetSizer(sizer);
    return page;
}

wxPanel* Tf_technical_settings_window::build_others_page()
{
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* level = new wxStaticBoxSizer(wxVERTICAL, page, "");
    level_box = level->GetStaticBox();
    level_slider = new wxSlider(level_box, wxID_ANY, t_rectangular_parameters{}.optimization_level, k_min_level,
                                k_max_rectangular_level, wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL);
    level->Add(level_slider, 0, wxEXPAND | wxALL, 5);
    sizer->Add(level, 0, wxEXPAND | wxALL, 10);

    price_box = radio_box(page, {txt_price_per_sheet, txt_price_per_unit}, 2);
    sizer->Add(price_box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);

    const wxString fractions[] = {"1/2", "1/4", "1/8", "1/16", "1/32"};
    fraction_label = new wxStaticText(page, wxID_ANY, "");
    fraction_choice = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxSize(k_field_width, -1), 5, fractions);
    fraction_choice->SetSelection(k_finest_fraction_index);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(fraction_label, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    row->Add(fraction_choice, 0, wxALIGN_CENTER_VERTICAL, 0);
    sizer->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    page->SetSizer(sizer);
    return page;
}

void Tf_technical_settings_window::build_buttons(wxSizer& sizer)
{
    // "Ok" reads the same in every language.
    ok_button = image_button(this, k_dialog_ok, "Ok", t_button_image::dialog_ok);
    // A button made without a text would keep showing no image once it gets one.
    restore_button = image_button(this, wxID_ANY, text(txt_restore), t_button_image::dialog_restore);
    cancel_button = image_button(this, k_dialog_cancel, text(txt_cancel), t_button_image::dialog_cancel);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (wxButton* button : {ok_button, restore_button, cancel_button}) row->Add(button, 0, wxALL, 5);
    sizer.Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void Tf_technical_settings_window::refresh_texts()
{
    SetTitle(text(txt_settings));
    notebook->SetPageText(0, text(txt_rectangular));
    notebook->SetPageText(1, text(txt_linear));
    notebook->SetPageText(2, text(txt_others));

    sheet_cut_thickness_label->SetLabel(text(txt_cut_thickness));
    minimal_break_size_label->SetLabel(text(txt_minimal_break_size));
    maximal_cut_length_label->SetLabel(text(txt_maximal_cut_length));
    sheet_minimal_useful_size_label->SetLabel(text(txt_minimal_useful_size));
    set_radio_texts(*waste_type_box, txt_type_of_waste, {txt_maximal_area, txt_at_the_margin_of_the_sheet});
    optimization_type_box->SetLabel(text(txt_optimization_type));
    edge_to_edge_radio->SetLabel(text(txt_from_edge_to_edge));
    follow_contour_radio->SetLabel(text(txt_follow_the_contour_of_the_pieces));
    multiple_stages_radio->SetLabel(text(txt_multiple_stages));
    additional_button->SetLabel(text(txt_additional) + "...");

    bar_cut_thickness_label->SetLabel(text(txt_cut_thickness));
    bar_minimal_useful_size_label->SetLabel(text(txt_minimal_useful_size));
    precision_label->SetLabel(text(txt_precision));
    waste_range_box->SetLabel(text(txt_the_range_for_waste));
    waste_at_least_label->SetLabel(text(txt_the_waste_must_be_greater_or_equal_to));
    waste_at_most_label->SetLabel(text(txt_the_waste_must_be_smaller_or_equal_to));
    max_pieces_label->SetLabel(text(txt_maximum_number_of_pieces_per_bar));
    set_radio_texts(*minimize_box, txt_what_to_minimize, {txt_waste, txt_price});

    level_box->SetLabel(text(txt_optimization));
    set_radio_texts(*price_box, txt_price, {txt_price_per_sheet, txt_price_per_unit});
    fraction_label->SetLabel(text(txt_the_fractional_values_must_be_rounded_to));

    ok_button->SetLabel("Ok");
    restore_button->SetLabel(text(txt_restore));
    restore_button->SetToolTip(text(txt_restore_default_settings));
    cancel_button->SetLabel(text(txt_cancel));
    // Texts of another language may need more room than those the dialog was fitted to.
    for (wxPanel* page : {rectangular_page, linear_page, others_page}) page->Layout();
    Layout();
    Fit();
}

void Tf_technical_settings_window::load_linear_page(const t_technical_parameters& parameters)
{
    const t_linear_parameters& linear = parameters.linear;
    show_length(*bar_cut_thickness_text, linear.cutter_thickness);
    show_length(*bar_minimal_useful_size_text, linear.minimal_useful_size);
    precision_text->ChangeValue(wxstring_from_utf8(format_c("%g", linear.precision)));
    show_length(*waste_at_least_text, linear.waste_greater_equal_to);
    show_length(*waste_at_most_text, linear.waste_less_equal_to);
    loaded_max_pieces_per_bar = linear.max_pieces_per_bar;
    max_pieces_spin->SetValue(std::clamp(linear.max_pieces_per_bar, 0, k_max_pieces_shown));
    loaded_optimization_type = linear.optimization_type;
    minimize_box->SetSelection(linear.optimization_type == 1 ? 1 : 0);
}

void Tf_technical_settings_window::load_rectangular_page(const t_rectangular_parameters& block)
{
    show_length(*sheet_cut_thickness_text, block.cutter_thickness);
    show_length(*minimal_break_size_text, block.minimal_break_width);
    show_length(*maximal_cut_length_text, block.maximal_cut_length);
    show_length(*sheet_minimal_useful_size_text, block.minimal_useful_size);
    if (block.which_optimization_engine == 1)
        follow_contour_radio->SetValue(true);
    else if (block.which_optimization_engine == 2)
        multiple_stages_radio->SetValue(true);
    else
        edge_to_edge_radio->SetValue(true);
    select_if_listed(*waste_type_box, block.waste_type);
    working_sheet_block = block;
}

void Tf_technical_settings_window::load_others_page(const t_technical_parameters& parameters)
{
    level_slider->SetValue(std::clamp(parameters.rectangular.optimization_level, k_min_level, k_max_rectangular_level));
    select_if_listed(*price_box, parameters.price_per_what);
    // Taken as unsigned, so a negative index is beyond the list too.
    const auto index = static_cast<unsigned>(parameters.round_to_fractional_power_of_2_index);
    fraction_choice->SetSelection(static_cast<int>(std::min(index, unsigned{k_finest_fraction_index})));
}

void Tf_technical_settings_window::store_linear_page(t_technical_parameters& parameters) const
{
    t_linear_parameters& linear = parameters.linear;
    read_length(*bar_cut_thickness_text, linear.cutter_thickness);
    read_length(*waste_at_least_text, linear.waste_greater_equal_to);
    read_length(*waste_at_most_text, linear.waste_less_equal_to);
    read_length(*bar_minimal_useful_size_text, linear.minimal_useful_size);
    parse_wide_double(trimmed(*precision_text).ToStdWstring(), linear.precision);

    const int pieces = max_pieces_spin->GetValue();
    linear.max_pieces_per_bar =
        pieces != std::clamp(loaded_max_pieces_per_bar, 0, k_max_pieces_shown) ? pieces : loaded_max_pieces_per_bar;
    const int minimised = minimize_box->GetSelection();
    linear.optimization_type = minimised != (loaded_optimization_type == 1 ? 1 : 0) ? minimised : loaded_optimization_type;
}

void Tf_technical_settings_window::store_rectangular_page(t_rectangular_parameters& block) const
{
    block = working_sheet_block;
    read_length(*sheet_cut_thickness_text, block.cutter_thickness);
    read_length(*minimal_break_size_text, block.minimal_break_width);
    read_length(*minimal_break_size_text, block.minimal_break_length_2d);
    read_length(*maximal_cut_length_text, block.maximal_cut_length);
    read_length(*sheet_minimal_useful_size_text, block.minimal_useful_size);
    block.optimization_level = level_slider->GetValue();
    block.which_optimization_engine = follow_contour_radio->GetValue() ? 1 : multiple_stages_radio->GetValue() ? 2 : 0;
    block.waste_type = waste_type_box->GetSelection();
}

int Tf_technical_settings_window::selected_fraction_index() const { return fraction_choice->GetSelection(); }

int Tf_technical_settings_window::selected_price_basis() const { return price_box->GetSelection(); }

int Tf_technical_settings_window::fraction_power() const { return selected_fraction_index() + 1; }

bool Tf_technical_settings_window::check_linear_page()
{
    return length_accepted(*bar_cut_thickness_text, fraction_power()) && precision_accepted(*precision_text) &&
           lengths_accepted({waste_at_least_text, waste_at_most_text, bar_minimal_useful_size_text}, fraction_power());
}

bool Tf_technical_settings_window::check_rectangular_page()
{
    return lengths_accepted({sheet_cut_thickness_text, minimal_break_size_text, maximal_cut_length_text,
                             sheet_minimal_useful_size_text},
                            fraction_power());
}

void Tf_technical_settings_window::enable_additional() { additional_button->Enable(multiple_stages_radio->GetValue()); }

void Tf_technical_settings_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    notebook->SetSelection(0);
    refresh_texts();
    enable_additional();
    CentreOnParent();
}

void Tf_technical_settings_window::on_ok_clicked(wxCommandEvent&)
{
    if (!check_linear_page() || !check_rectangular_page()) return;
    EndModal(k_dialog_ok);
}

void Tf_technical_settings_window::on_restore_clicked(wxCommandEvent&)
{
    if (desktop().message_box(text(txt_this_will_restore_all_parameters_to_their), text(txt_info),
                              wxYES_NO | wxICON_QUESTION | wxCENTRE, this) != wxYES)
        return;
    const t_technical_parameters defaults;
    load_linear_page(defaults);
    load_rectangular_page(defaults.rectangular);
    load_others_page(defaults);
    enable_additional();
}

void Tf_technical_settings_window::on_optimization_type_clicked(wxCommandEvent&) { enable_additional(); }

void Tf_technical_settings_window::on_additional_clicked(wxCommandEvent&)
{
    Tf_technical_settings_multi_stage_window& multi_stage = g_technical_settings_multi_stage_window.get(this);
    multi_stage.fraction_index = selected_fraction_index();
    multi_stage.load(working_sheet_block);
    if (desktop().show_modal(multi_stage) == k_dialog_ok) multi_stage.store(working_sheet_block);
}
