#include "windows/dialogs/about_window.h"

#include "files/start_up_globals.h"
#include "project/project.h"
#include "texts/maker.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

t_kept_dialog<Tf_about_window> g_about_window;

namespace {

wxStaticText* add_text(wxWindow* parent, wxSizer* sizer, const wxString& text, bool bold, int border_sides)
{
    auto* control = new wxStaticText(parent, wxID_ANY, text);
    if (bold) control->SetFont(control->GetFont().Bold());
    sizer->Add(control, 0, wxEXPAND | border_sides, 10);
    return control;
}

// The version box's five lines, without a line feed after the last.
wxString version_lines(const t_project& project)
{
    const std::string lines = "Cutting engine " + project.format_version + "\nCutting settings " + g_settings_version +
                              "\nZENTARO SEKTA 2D " + project.free_shape_engine->version + "\nSEKTA 2D " +
                              t_sheet_engine::version + "\nSEKTA 1D " + project.linear_engine->version;
    return wxstring_from_utf8(lines);
}

}  // namespace

Tf_about_window::Tf_about_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxstring_from_utf8(txt_about), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int sides = wxLEFT | wxRIGHT;
    product_text = add_text(this, sizer, "Tavlo", true, sides | wxTOP);
    version_text = add_text(this, sizer, k_program_version, false, sides);
    manufacturer_caption = add_text(this, sizer, wxstring_from_utf8(txt_manufacturer), false, sides | wxTOP);
    maker_text = add_text(this, sizer, TAVLO_MAKER_NAME, true, sides);
    web_address_button = new wxButton(this, wxID_ANY, TAVLO_MAKER_WEB_ADDRESS);
    web_address_button->Bind(wxEVT_BUTTON, &Tf_about_window::on_web_address_clicked, this);
    sizer->Add(web_address_button, 0, wxEXPAND | sides | wxTOP, 10);
    email_text = add_text(this, sizer, TAVLO_MAKER_CONTACT_EMAIL, false, sides | wxBOTTOM);
    made_in_caption = add_text(this, sizer, wxstring_from_utf8(txt_made_in), false, sides);
    location_text = add_text(this, sizer, wxstring_from_utf8(TAVLO_MAKER_TOWN_AND_COUNTRY), true, sides | wxBOTTOM);
    sizer->Add(CreateButtonSizer(wxOK), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &Tf_about_window::on_show, this);
    Bind(wxEVT_CHAR_HOOK, &Tf_about_window::on_char_hook, this);
}

void Tf_about_window::set_texts()
{
    SetTitle(wxstring_from_utf8(txt_about));
    manufacturer_caption->SetLabelText(wxstring_from_utf8(txt_manufacturer));
    made_in_caption->SetLabelText(wxstring_from_utf8(txt_made_in));
}

void Tf_about_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    version_text->SetLabelText(wxstring_from_utf8(g_program_version));
    // Captions of another language may be wider than the ones the box was fitted to.
    Fit();
    CentreOnParent();
    SetFocus();
}

void Tf_about_window::on_char_hook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_F1 && g_project != nullptr)
        desktop().message_box(version_lines(*g_project), "Message", wxOK | wxCENTRE, nullptr);
    event.Skip();
}

void Tf_about_window::on_web_address_clicked(wxCommandEvent&) { desktop().open_browser(TAVLO_MAKER_WEB_ADDRESS); }
