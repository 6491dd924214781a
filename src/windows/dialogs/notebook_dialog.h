#pragma once

// The frame of the report dialogs: a notebook filling the dialog, and below it two command buttons
// on the left and OK on the right.

#include <wx/string.h>

class wxButton;
class wxDialog;
class wxGrid;
class wxNotebook;

struct t_notebook_dialog_controls {
    wxNotebook* notebook = nullptr;
    wxButton* first = nullptr;
    wxButton* second = nullptr;
    wxButton* ok = nullptr;
};

t_notebook_dialog_controls lay_out_notebook_dialog(wxDialog& dialog, const wxString& first_label,
                                                   const wxString& second_label);

// The grid font of the interface layout on the labels and cells of a report grid, when one is set.
void apply_grid_font(wxGrid& grid);
