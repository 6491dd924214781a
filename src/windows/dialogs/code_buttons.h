#pragma once

// The selector dialogs (project, settings, sort): a column of buttons, each ending the dialog with
// a code of its own, and no OK or Cancel button. A key ends them without a choice; the close box
// ends them with the toolkit's Cancel.

#include "windows/images.h"

#include <wx/string.h>

class wxButton;
class wxDialog;
class wxKeyEvent;
class wxSizer;

// Escape, or W with the Control key held.
bool is_close_key(const wxKeyEvent& event);

// A button with its image left of the label that ends the modal dialog with code, added to the
// sizer expanded, with a 10-pixel border on all sides.
wxButton* add_code_button(wxDialog& dialog, wxSizer& sizer, const wxString& label, const wxBitmap& image, int code);
wxButton* add_code_button(wxDialog& dialog, wxSizer& sizer, const wxString& label, t_button_image image, int code);
