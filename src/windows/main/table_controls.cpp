#include "windows/main/table_controls.h"

#include "texts/text_buffers.h"
#include "windows/column_widths.h"
#include "windows/desktop.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/sizer.h>

wxButton* add_table_button(wxWindow* panel, wxSizer* row, const char* caption, t_table_image image)
{
    auto* button = new wxButton(panel, wxID_ANY, wxstring_from_utf8(caption), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    button->SetBitmap(table_image(image), wxLEFT);
    row->Add(button, 0, wxEXPAND, 0);
    return button;
}

void append_column_toggle(wxMenu& menu, int id, const char* caption)
{
    menu.AppendCheckItem(id, wxstring_from_utf8(caption));
}

void toggle_table_column(wxGrid& grid, t_column_entry& entry)
{
    const bool was_shown = entry.visible;
    entry.visible = !was_shown;
    if (entry.position < 0 || entry.position >= grid.GetNumberCols()) return;
    // A stored width below the grid's least would leave the column hidden: it shows at the default.
    const bool own_width = entry.width >= grid.GetColMinimalAcceptableWidth();
    grid.SetColSize(entry.position, was_shown ? 0 : own_width ? entry.width : fitted_column_width(grid, entry.position));
    grid.ForceRefresh();
}

void append_rows_on_request(wxGrid& grid, wxWindow* parent)
{
    const long count = desktop().number_entry(wxstring_from_utf8(txt_number), wxString(), wxstring_from_utf8(txt_info),
                                              1, 1, 100, parent);
    if (count >= 1) grid.AppendRows(static_cast<int>(count));
}

void move_cursor_to_first_shown_column(wxGrid& grid)
{
    for (int column = 0; column < grid.GetNumberCols(); ++column) {
        if (grid.GetColSize(column) <= 0) continue;
        if (grid.GetNumberRows() == 0) return;
        grid.SetGridCursor(0, column);
        grid.MakeCellVisible(0, column);
        return;
    }
}
