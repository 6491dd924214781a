// The controls that mirror a setting, set from the settings (the display options, the interface
// layout), and the column widths and sash positions stored back at close. Controls that are not
// built yet are skipped.

#include "windows/main/main_window.h"

#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "layout/fonts.h"
#include "windows/column_widths.h"
#include "windows/control_ids.h"
#include "windows/main/table_side.h"
#include "windows/virtual_grid_table.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/splitter.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

// Setting a state sends no event, so no handler runs.
void set_check(wxCheckBox* box, std::uint8_t option)
{
    if (box != nullptr) box->SetValue(option != 0);
}

void check_item(wxMenu* menu, int id, bool checked)
{
    if (menu != nullptr && menu->FindItem(id) != nullptr) menu->Check(id, checked);
}

void check_items(wxMenu* menu, std::initializer_list<std::pair<int, bool>> items)
{
    for (const auto& [id, checked] : items) check_item(menu, id, checked);
}

void set_grid_font(wxGrid* grid, const wxFont& font)
{
    if (grid == nullptr) return;
    grid->SetLabelFont(font);
    grid->SetDefaultCellFont(font);
}

void size_rows(wxGrid* grid)
{
    if (grid != nullptr) size_rows_to_texts(*grid);
}

// The grid's width of each listed column, at the column's position, becomes its stored width; a
// default width stays the default.
template <class T>
void capture_widths(const wxGrid* grid, T& set, std::initializer_list<t_column_entry T::*> columns)
{
    if (grid == nullptr) return;
    for (t_column_entry T::*column : columns) keep_column_width(*grid, (set.*column).position, set.*column);
}

}  // namespace

void Tf_main_window::apply_display_options()
{
    const t_show_info_1d& show_1d = g_program_settings.show_info_1d;
    check_display_options();
    set_check(manual_arrange_check, g_program_settings.manual_arrange_mode_2d);
    set_check(results_1d_label_check, show_1d.show_part_label_1d);
    check_item(results_1d_additional_menu.get(), k_menu_results_1d_show_customer, show_1d.show_customer_name_1d != 0);
    set_check(results_1d_group_check, show_1d.group_identical_parts_1d);
}

void Tf_main_window::apply_table_font()
{
    wxFont font;
    set_font_from_record(font, g_interface_layout.font_grid);
    for (wxGrid* grid : std::initializer_list<wxGrid*>{parts_side->grid, stock_side->grid, results_grid_1d}) {
        set_grid_font(grid, font);
        size_rows(grid);
    }
}

void Tf_main_window::apply_grid_column_widths()
{
    parts_side->apply_column_widths();
    stock_side->apply_column_widths();
    if (results_grid_1d != nullptr) apply_results_grid_1d_column_widths(*results_grid_1d, g_interface_layout.columns.results_1d);
}

void Tf_main_window::apply_interface_layout()
{
    apply_table_font();

    if (axis_button != nullptr)
        axis_button->SetBitmap(g_program_settings.mirror != 0 ? *axis_image_mirrored : *axis_image_normal, wxLEFT);

    const t_table_columns& columns = g_interface_layout.columns;
    parts_side->check_column_items();
    stock_side->check_column_items();

    two_panels_check->SetValue(g_interface_layout.two_panels != 0);
    apply_two_panels();

    const t_column_layout_results_1d& results = columns.results_1d;
    check_items(results_1d_columns_menu.get(), {
                                                   {k_menu_results_1d_column_material, results.material.visible},
                                                   {k_menu_results_1d_column_label, results.label.visible},
                                                   {k_menu_results_1d_column_waste, results.waste.visible},
                                                   {k_menu_results_1d_column_waste_percent,
                                                    results.waste_percent.visible},
                                                   {k_menu_results_1d_column_price, results.price.visible},
                                               });
    apply_grid_column_widths();
}

void Tf_main_window::capture_column_widths()
{
    using t_results = t_column_layout_results_1d;
    t_table_columns& columns = g_interface_layout.columns;
    parts_side->capture_column_widths();
    stock_side->capture_column_widths();
    // With "Two panels" on the splitter holds no sash: the stored one stays for the next start.
    if (main_splitter->IsSplit()) g_interface_layout.BasicDataWidth = main_splitter->GetSashPosition();
    g_interface_layout.PartsPanelHeight = data_splitter->GetSashPosition();
    capture_widths(results_grid_1d, columns.results_1d,
                   {&t_results::length, &t_results::quantity, &t_results::material, &t_results::label,
                    &t_results::waste, &t_results::waste_percent, &t_results::price, &t_results::pieces});
}
