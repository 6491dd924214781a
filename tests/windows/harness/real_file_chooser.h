#pragma once

// The real GTK file chooser of a file dialog, shown and answered as a person at the screen would.
// Where a test must see what the chooser itself offers (the folder it opens in, the name it
// proposes, the name its Save button gives), the test desktop hands a file dialog to this in place
// of a made-up answer.

#include "windows/desktop.h"

#include <wx/string.h>

class wxFileDialog;

struct t_chooser_action {
    bool accept = true;       // Save pressed, else Cancel
    int filter_index = -1;    // the file type picked; -1 keeps the one shown
    wxString typed_name;      // typed over the proposed name (save choosers), unless empty
};

// What the chooser showed once it was on screen.
struct t_chooser_view {
    wxString folder;
    wxString name;  // the name it proposed (save choosers)
};

// Shows the chooser modally through the program's own desktop, told to open in the folder; once it
// is mapped, records what it shows into view, acts, and returns
// what the dialog then reports. A chooser that does not come up or does not close within a
// generous deadline fails the test and is cancelled. Accepting works for save choosers only, and
// the name they end with must not exist yet (GTK would ask before replacing it).
t_file_choice run_real_file_chooser(wxFileDialog& dialog, const wxString& folder, const t_chooser_action& action,
                                    t_chooser_view& view);
