#pragma once

// The selector dialogs (project, settings, sort): a column of buttons, each ending the dialog with
// a code of its own, no OK or Cancel button, and a key and the close box that end it without a
// choice.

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
wxButton* add_code_button(wxDialog& dialog, wxSizer& sizer, const wxString& label, t_button_image image, int code);

// The close box ends the modal dialog with code. Without this the toolkit would press the OK it
// looks for, and a dialog without one would end as if confirmed.
void end_on_close_box(wxDialog& dialog, int code);
