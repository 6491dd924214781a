#include "windows/dialogs/print_direction_selector_window.h"

#include "texts/text_buffers.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

t_kept_dialog<Tf_print_direction_selector_window> g_print_direction_selector_window;

namespace {

wxArrayString direction_labels()
{
    wxArrayString labels;
    for (const char* text : {txt_as_it_is, txt_rotated, txt_automatic}) labels.Add(wxstring_from_utf8(text));
    return labels;
}

}  // namespace

Tf_print_direction_selector_window::Tf_print_direction_selector_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxstring_from_utf8(txt_print))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    direction_box = new wxRadioBox(this, wxID_ANY, wxstring_from_utf8(txt_direction), wxDefaultPosition,
                                   wxDefaultSize, direction_labels(), 1, wxRA_SPECIFY_COLS);
    sizer->Add(direction_box, 0, wxEXPAND | wxALL, 10);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    Bind(wxEVT_SHOW, &Tf_print_direction_selector_window::on_show, this);
}

void Tf_print_direction_selector_window::set_texts()
{
    SetTitle(wxstring_from_utf8(txt_print));
    direction_box->SetLabel(wxstring_from_utf8(txt_direction));
    const wxArrayString labels = direction_labels();
    for (unsigned i = 0; i < labels.size(); ++i) direction_box->SetString(i, labels[i]);
}

void Tf_print_direction_selector_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    set_texts();
    Fit();
    CentreOnParent();
}

int Tf_print_direction_selector_window::direction() const { return direction_box->GetSelection(); }
