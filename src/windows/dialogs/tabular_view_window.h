#pragma once

// The tabular view of one layout of the solution: the pieces of a bar, or the pieces, waste areas
// and cuts of a sheet, each a grid whose column at a layout's display position is that column (a
// hidden one has no width). Export writes the table shown as a CSV file; the sheet's cuts can also
// be saved as a text of coordinates for a saw. OK ends the dialog with 5100.
//
// The source is a pointer into the project's result lists, so whatever empties or regroups them
// clears it first (tabular_view_clear_source); the view never shows without a source.

#include "windows/kept_dialog.h"
#include "windows/lazy_file_dialog.h"

#include <wx/dialog.h>

#include <cstdint>

class wxButton;
class wxGrid;
class wxNotebook;
struct t_bar_result;
struct t_sheet_result;

// Kinds of source: a bar, or a sheet of the engine strategy 0, 1 or 2.
inline constexpr std::uint8_t k_tabular_bar = 0;
inline constexpr std::uint8_t k_tabular_sheet_first = 1;
inline constexpr std::uint8_t k_tabular_sheet_last = 3;

struct t_tabular_view_source {
    std::uint8_t kind = k_tabular_bar;
    const t_bar_result* bar = nullptr;
    const t_sheet_result* sheet = nullptr;

    bool empty() const { return bar == nullptr && sheet == nullptr; }
};

extern t_tabular_view_source g_tabular_view_source;

// Kind 0 sets the bar and clears the sheet; kinds 1 to 3 set the sheet and clear the bar; other
// kinds change nothing.
void tabular_view_set_layout(std::uint8_t kind, const void* layout);
void tabular_view_clear_source();

class Tf_tabular_view_window : public wxDialog {
public:
    explicit Tf_tabular_view_window(wxWindow* parent);

    void set_texts();
    // Showing: the grids of the source again, their widths from the column layouts.
    void on_show(wxShowEvent& event);
    void rebuild_grids();
    void on_save_csv_clicked(wxCommandEvent& event);
    void on_save_text_clicked(wxCommandEvent& event);
    // The grids' widths at their layouts' positions into the layouts: the pieces (and for a sheet
    // the waste areas); the cuts' widths are not kept.
    void store_column_widths();

    wxNotebook* notebook = nullptr;
    wxGrid* bar_pieces_grid = nullptr;
    wxGrid* sheet_pieces_grid = nullptr;
    wxGrid* wastes_grid = nullptr;
    wxGrid* cuts_grid = nullptr;
    wxButton* save_csv_button = nullptr;
    wxButton* save_text_button = nullptr;
    wxButton* ok_button = nullptr;
    t_lazy_file_dialog csv_dialog;
    t_lazy_file_dialog text_dialog;
    // What the grids show, taken from g_tabular_view_source when shown.
    t_tabular_view_source shown;
};

// The one view, made on first use.
extern t_kept_dialog<Tf_tabular_view_window> g_tabular_view_window;
