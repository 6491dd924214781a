#include "windows/dialogs/interface_settings_window.h"

#include "layout/fonts.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/wx_text.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

t_kept_dialog<Tf_interface_settings_window> g_interface_settings_window;

namespace {

constexpr int k_swatch_size = 16;

// The settings' color of each button, in the order of the buttons.
constexpr t_color t_program_settings_fields::*k_color_fields[] = {
    &t_program_settings_fields::color_size,        &t_program_settings_fields::color_label,
    &t_program_settings_fields::color_customer,    &t_program_settings_fields::color_piece_index,
    &t_program_settings_fields::color_cut_index,
};
static_assert(std::size(k_color_fields) == Tf_interface_settings_window::color_count);

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

wxString bracketed(const char* outer, const char* inner) { return text(outer) + " (" + text(inner) + ")"; }

// The face the font library gives the record's font, then the size in points.
wxString font_label(const wxFont& font, int size) { return font.GetFaceName() + ", " + wxString::Format("%d", size); }

wxString font_label(const t_font_record& record)
{
    wxFont font;
    set_font_from_record(font, record);
    return font_label(font, record.size);
}

wxBitmap swatch(const wxColour& color)
{
    wxBitmap bitmap(k_swatch_size, k_swatch_size);
    wxMemoryDC context(bitmap);
    context.SetBackground(wxBrush(color));
    context.Clear();
    context.SelectObject(wxNullBitmap);
    return bitmap;
}

// A box with one button in it, both stretched across, neither growing in height.
wxButton* add_font_box(wxWindow* page, wxSizer& sizer, wxStaticBox*& box)
{
    auto* box_sizer = new wxStaticBoxSizer(wxVERTICAL, page, "");
    box = box_sizer->GetStaticBox();
    auto* button = new wxButton(box, wxID_ANY, "Times New Roman");
    box_sizer->Add(button, 0, wxEXPAND | wxALL, 10);
    sizer.Add(box_sizer, 0, wxEXPAND | wxALL, 10);
    return button;
}

}  // namespace

Tf_interface_settings_window::Tf_interface_settings_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, text(txt_interface_settings), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    colors.fill(*wxBLACK);
    build_layout();
    drawing_font_button->Bind(wxEVT_BUTTON, &Tf_interface_settings_window::on_drawing_font_clicked, this);
    printing_font_button->Bind(wxEVT_BUTTON, &Tf_interface_settings_window::on_printing_font_clicked, this);
    tables_font_button->Bind(wxEVT_BUTTON, &Tf_interface_settings_window::on_tables_font_clicked, this);
    for (wxButton* button : color_buttons)
        button->Bind(wxEVT_BUTTON, &Tf_interface_settings_window::on_color_clicked, this);
    Bind(wxEVT_SHOW, &Tf_interface_settings_window::on_show, this);
}

void Tf_interface_settings_window::build_layout()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    notebook = new wxNotebook(this, wxID_ANY);
    font_page = build_font_page();
    color_page = build_color_page();
    notebook->AddPage(font_page, "Font", true);
    notebook->AddPage(color_page, text(txt_color));
    sizer->Add(notebook, 1, wxEXPAND, 0);
    sizer->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizer(sizer);
    refresh_texts();
}

wxPanel* Tf_interface_settings_window::build_font_page()
{
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    drawing_font_button = add_font_box(page, *sizer, drawing_box);
    printing_font_button = add_font_box(page, *sizer, printing_box);
    tables_font_button = add_font_box(page, *sizer, tables_box);
    page->SetSizer(sizer);
    return page;
}

wxPanel* Tf_interface_settings_window::build_color_page()
{
    auto* page = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (int slot = 0; slot < color_count; ++slot) {
        auto* button = new wxButton(page, wxID_ANY, "");
        button->SetBitmap(swatch(colors[slot]), wxLEFT);
        sizer->Add(button, 0, wxEXPAND | wxALL, 10);
        color_buttons[slot] = button;
    }
    page->SetSizer(sizer);
    return page;
}

void Tf_interface_settings_window::interface_settings_to_window(const t_program_settings& settings,
                                                                const t_font_record& table)
{
    drawing_font.assign(settings.font);
    printing_font.assign(settings.font_print);
    table_font.assign(table);
    for (int slot = 0; slot < color_count; ++slot) {
        wxColour color;
        color.SetRGB(static_cast<wxUint32>(settings.*k_color_fields[slot]));
        set_color(static_cast<t_color_slot>(slot), color);
    }
}

void Tf_interface_settings_window::interface_settings_from_window(t_program_settings& settings,
                                                                  t_font_record& table) const
{
    settings.font.assign(drawing_font);
    settings.font_print.assign(printing_font);
    table.assign(table_font);
    for (int slot = 0; slot < color_count; ++slot)
        settings.*k_color_fields[slot] = static_cast<t_color>(colors[slot].GetRGB());
}

void Tf_interface_settings_window::refresh_texts()
{
    SetTitle(text(txt_interface_settings));
    // "Font" reads the same in every language.
    notebook->SetPageText(0, "Font");
    notebook->SetPageText(1, text(txt_color));
    drawing_box->SetLabel(text(txt_drawing));
    printing_box->SetLabel(text(txt_printing));
    tables_box->SetLabel(text(txt_tables));
    color_buttons[size_color]->SetLabel(text(txt_sizes));
    color_buttons[label_color]->SetLabel(text(txt_label));
    color_buttons[customer_color]->SetLabel(text(txt_customer));
    color_buttons[piece_index_color]->SetLabel(bracketed(txt_index, txt_piece));
    color_buttons[cut_index_color]->SetLabel(bracketed(txt_index, txt_cut));
    // Texts of another language may need more room than those the dialog was fitted to.
    font_page->Layout();
    color_page->Layout();
    Layout();
    Fit();
}

void Tf_interface_settings_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    drawing_font_button->SetLabel(font_label(drawing_font));
    tables_font_button->SetLabel(font_label(table_font));
    printing_font_button->SetLabel(font_label(printing_font));
    notebook->SetSelection(0);
    refresh_texts();
    CentreOnParent();
}

void Tf_interface_settings_window::choose_font(t_font_record& record, wxButton& button)
{
    wxFont initial;
    set_font_from_record(initial, record);
    wxFontData data;
    data.SetInitialFont(initial);
    data.SetAllowSymbols(false);
    data.EnableEffects(false);
    if (!desktop().choose_font(this, data)) return;
    const wxFont chosen = data.GetChosenFont();
    font_record_from_font(record, chosen);
    button.SetLabel(font_label(chosen, record.size));
}

void Tf_interface_settings_window::on_drawing_font_clicked(wxCommandEvent&)
{
    choose_font(drawing_font, *drawing_font_button);
}

void Tf_interface_settings_window::on_printing_font_clicked(wxCommandEvent&)
{
    choose_font(printing_font, *printing_font_button);
}

void Tf_interface_settings_window::on_tables_font_clicked(wxCommandEvent&) { choose_font(table_font, *tables_font_button); }

void Tf_interface_settings_window::on_color_clicked(wxCommandEvent& event)
{
    for (int slot = 0; slot < color_count; ++slot) {
        if (event.GetEventObject() != color_buttons[slot]) continue;
        wxColourData data;
        data.SetColour(colors[slot]);
        if (desktop().choose_color(this, data)) set_color(static_cast<t_color_slot>(slot), data.GetColour());
        return;
    }
}

void Tf_interface_settings_window::set_color(t_color_slot slot, const wxColour& color)
{
    colors[slot] = color;
    wxButton& button = *color_buttons[slot];
    button.SetBitmap(swatch(color), wxLEFT);
    button.Refresh();
}
