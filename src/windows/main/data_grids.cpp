// The colors of the parts rows: grey for disabled parts, red for parts the shown solution left
// pieces of unplaced.

#include "windows/main/main_window.h"

#include "files/interface_layout.h"
#include "project/project.h"
#include "tables/row_coloring.h"
#include "windows/main/table_side.h"

#include <wx/utils.h>

void Tf_main_window::grey_disabled_parts()
{
    if (parts_side == nullptr || parts_side->grid == nullptr) return;
    wxBusyCursor busy;
    wxGridUpdateLocker batch(parts_side->grid);
    t_wx_grid_cells cells(*parts_side->grid);
    grey_disabled_rows(cells, parts_side->columns());
}

// The quantities are those the grid shows: the project's parts while the grid is as it was filled
// from them or read into them (as after a run), else the grid read into a table of its own, the
// project's parts staying as they are.
void Tf_main_window::mark_unplaced_parts()
{
    if (parts_side == nullptr || parts_side->grid == nullptr || g_project == nullptr) return;
    t_parts_grid& grid = *parts_side->grid;
    wxBusyCursor busy;
    t_parts_table edited;
    if (parts_side->file.grid_edited()) {
        int last_blank_row = -1;
        read_grid(edited, grid, parts_side->columns(), last_blank_row, g_project->parts);
    }
    const std::vector<std::int64_t> unplaced =
        unplaced_quantities(parts_side->file.grid_edited() ? edited : g_project->parts, g_project->bars,
                            g_project->sheets_2d, g_project->sheets_any);
    wxGridUpdateLocker batch(&grid);
    t_wx_grid_cells cells(grid);
    mark_unplaced_rows(cells, parts_side->columns(), unplaced);
}
