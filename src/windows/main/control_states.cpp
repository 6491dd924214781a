// The controls that mirror a setting, set from the settings (the display options, the interface
// layout), and the column widths and sash positions stored back at close. Controls that are not
// built yet are skipped.

#include "windows/main/main_window.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "layout/fonts.h"
#include "windows/column_widths.h"
#include "windows/control_ids.h"
#include "windows/main/layout_page.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/settings_commands.h"
#include "windows/main/results_side.h"
#include "windows/main/table_side.h"
#include "windows/virtual_grid_table.h"

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/splitter.h>

#include <initializer_list>

namespace {

}  // namespace

void Tf_main_window::apply_display_options()
{
    results_side->layout_page->apply_display_options();
    bar_page->apply_display_options();
}

void Tf_main_window::apply_interface_layout()
{
    settings_commands->apply_table_font();

    results_side->layout_page->apply_axis_image();

    parts_side->check_column_items();
    stock_side->check_column_items();

    two_panels_check->SetValue(g_interface_layout.two_panels != 0);
    apply_two_panels();

    bar_page->check_column_items();
    settings_commands->apply_grid_column_widths();
}

void Tf_main_window::capture_column_widths()
{
    parts_side->capture_column_widths();
    stock_side->capture_column_widths();
    // With "Two panels" on the splitter holds no sash: the stored one stays for the next start.
    if (main_splitter->IsSplit()) g_interface_layout.BasicDataWidth = main_splitter->GetSashPosition();
    g_interface_layout.PartsPanelHeight = data_splitter->GetSashPosition();
    bar_page->capture_column_widths();
}
