#include "windows/main/grid_clipboard.h"

#include "tables/clipboard_text.h"
#include "windows/main/data_grid.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

void grid_copy_selection(wxGrid& grid)
{
    const std::wstring text = selection_text(t_wx_grid_cells(grid));
    wxClipboardLocker clipboard;
    if (!clipboard) return;
    wxTheClipboard->Clear();
    wxTheClipboard->SetData(new wxTextDataObject(wxString(text)));
}

bool grid_paste(wxGrid& grid, int enabled_column, t_cell_block& block, std::vector<t_cell_block>* lines)
{
    wxTextDataObject data;
    {
        wxClipboardLocker clipboard;
        if (!clipboard) return false;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) wxTheClipboard->GetData(data);
    }
    wxGridUpdateLocker batch(&grid);
    t_wx_grid_cells cells(grid);
    block = paste_text(cells, data.GetText().ToStdWstring(), grid.GetGridCursorRow(), grid.GetGridCursorCol(),
                       enabled_column, lines);
    return true;
}
