#pragma once

// The path a Save command writes to, asked with a save chooser that the window keeps.

#include "windows/desktop.h"

#include <wx/string.h>

class t_lazy_file_dialog;
class wxWindow;

// Shows the chooser in its folder, proposing the file name (an empty one leaves the name the chooser
// holds). The choice has the path chosen, with the extension of the file type chosen in the chooser
// added as save_file_name (model/file_helpers.h) has it: when the name has none, or one of another
// format the program writes that the chooser does not offer, so that a format chosen by extension
// follows the type. The chooser asks before replacing the file
// typed; when the extension was added and that file exists, this asks too (Yes/No) and No shows the
// chooser again.
t_file_choice choose_save_path(t_lazy_file_dialog& dialog, const wxString& proposed_name, wxWindow* parent);

// The extension of a chooser's file type: the pattern "*.png" of the type at filter_index gives
// "png"; "" when the wildcard has no such type or its pattern names no extension.
wxString wildcard_extension(const wxString& wildcard, int filter_index);
