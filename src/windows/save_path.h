#pragma once

// The path a Save command writes to, asked with a save chooser that the window keeps.

#include <wx/string.h>

class wxFileDialog;
class wxWindow;

// Shows the chooser proposing the file name; the path chosen, with extension added when it has
// none, or "" when the user cancelled. The chooser asks before replacing the file typed; when the
// extension was added and that file exists, this asks too (Yes/No) and No shows the chooser again.
wxString choose_save_path(wxFileDialog& dialog, const wxString& proposed_name, const wxString& extension,
                          wxWindow* parent);
