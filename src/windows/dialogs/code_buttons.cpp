#include "windows/dialogs/code_buttons.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

bool is_close_key(const wxKeyEvent& event)
{
    return event.GetKeyCode() == WXK_ESCAPE || (event.GetKeyCode() == 'W' && event.ControlDown());
}

wxButton* add_code_button(wxDialog& dialog, wxSizer& sizer, const wxString& label, t_button_image image, int code)
{
    return add_code_button(dialog, sizer, label, button_image(image), code);
}

wxButton* add_code_button(wxDialog& dialog, wxSizer& sizer, const wxString& label, const wxBitmap& image, int code)
{
    auto* button = new wxButton(&dialog, wxID_ANY, label);
    button->SetBitmap(image, wxLEFT);
    button->Bind(wxEVT_BUTTON, [&dialog, code](wxCommandEvent&) { dialog.EndModal(code); });
    sizer.Add(button, 0, wxEXPAND | wxALL, 10);
    return button;
}
