#pragma once

// The "Properties" of a placed piece of the shown sheet, read only: its length and width, the
// corners (x along the sheet's length, y along its width), label and customer. OK, Cancel and the
// close box only close it.

#include "windows/kept_dialog.h"

#include <wx/dialog.h>

class wxGrid;
struct t_placed_piece;

class t_piece_2d_properties_window : public wxDialog {
public:
    explicit t_piece_2d_properties_window(wxWindow* parent);

    // The eight values; before every showing.
    void fill_from_piece(const t_placed_piece& piece);
    // The column and row labels from the text table, the label column sized to them.
    void update_texts();
    void on_show(wxShowEvent& event);

    wxGrid* grid = nullptr;
};

// The one dialog, made on first use.
extern t_kept_dialog<t_piece_2d_properties_window> g_piece_2d_properties_window;
