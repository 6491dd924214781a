// What the PIECES and the STOCK panel are made of and what they run, as data for t_table_side.
// The parts have a file of their own, chosen by the user and shown under the toolbar rows, saved
// from its Save button; the stock lives in stock.xml, which its imports write themselves, each time
// with a time-stamped backup copy, and which has no Save button or file line.

#include "windows/main/table_side.h"

#include "columns/import_column_order.h"
#include "columns/import_template.h"
#include "columns/table_columns.h"
#include "files/data_paths.h"
#include "project/project.h"
#include "tables/table_edits.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/main/parts/parts_commands.h"

#include <wx/filedlg.h>

namespace {

constexpr const char* k_xml_files = "XML (.xml)|*.xml";
constexpr const char* k_csv_files = "CSV (.csv)|*.csv";
constexpr const char* k_delimited_files = "CSV (.csv)|*.csv|Text (.txt)|*.txt|Tab separated(.tsv)|*.tsv";
constexpr long k_open = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
constexpr long k_save = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;

using t_parts = t_parts_commands;

t_table_design<t_column_layout_parts> make_parts_design()
{
    using t_side = t_parts_side;
    using t_layout = t_column_layout_parts;
    t_table_design<t_layout> design;
    design.caption = txt_pieces_caps;
    design.toolbar_rows = {
        {
            {&t_side::open_button, txt_open, "xml", t_table_image::open, &t_parts::open_parts_file},
            {&t_side::save_button, txt_save, "xml", t_table_image::save, &t_parts::on_parts_save_clicked},
            {&t_side::import_button, txt_import, "csv", t_table_image::import, &t_side::import_rows},
            {&t_side::clear_button, txt_clear, nullptr, t_table_image::clear, &t_side::clear},
        },
        {
            {&t_side::labels_button, txt_sticker, txt_adhesive_labels, t_table_image::labels,
             &t_parts::parts_print_adhesive_labels},
            {&t_side::sort_button, txt_sort, nullptr, t_table_image::sort, &t_parts::sort_parts},
            {&t_side::columns_button, txt_columns, nullptr, t_table_image::columns, {}},
            {&t_side::additional_button, txt_additional, nullptr, t_table_image::additional, {}},
        },
    };
    design.toolbar_top_border = 7;
    design.file_line = true;
    design.column_toggles = {
        {k_menu_parts_column_width, txt_width, &t_layout::width},
        {k_menu_parts_column_material, txt_material, &t_layout::material},
        {k_menu_parts_column_texture, txt_texture, &t_layout::grain},
        {k_menu_parts_column_label, txt_label, &t_layout::label},
        {k_menu_parts_column_customer, txt_customer, &t_layout::customer},
        {k_menu_parts_column_color, txt_color, &t_layout::color},
        {k_menu_parts_column_enabled, txt_enabled, &t_layout::use_it},
    };
    design.additional_items = {
        {k_menu_parts_save_as, txt_save_as, nullptr, &t_parts::on_parts_save_as},
        {k_menu_parts_export, txt_export, nullptr, &t_side::export_csv},
        {k_menu_parts_open_append, txt_open, txt_append, &t_parts::append_parts_file},
        {k_menu_parts_import_append, txt_import, txt_append, &t_side::append_imported_rows},
        {k_menu_parts_print, txt_print, nullptr, &t_side::print},
        {k_menu_parts_group_identical, txt_group_identical_parts, nullptr, &t_side::merge_identical},
        {k_menu_parts_append_rows, txt_append_more_rows, nullptr, &t_side::append_rows},
    };
    design.context_items = {
        {k_menu_parts_delete_row, txt_delete_row, nullptr, &t_side::delete_row},
        {k_menu_parts_copy, txt_copy, nullptr, &t_side::copy, true},
        {k_menu_parts_paste, txt_paste, nullptr, &t_side::paste, true},
    };
    design.dialogs = {
        {&t_side::open_dialog, txt_open, k_xml_files, k_open, &g_data_paths.parts_folder},
        {&t_side::import_dialog, txt_import, k_delimited_files, k_open, nullptr},
        {&t_side::save_dialog, txt_save, k_xml_files, k_save, &g_data_paths.parts_folder},
        {&t_side::export_dialog, txt_export, k_csv_files, k_save, &g_data_paths.parts_folder},
    };
    design.table = &t_project::parts;
    design.columns = &t_table_columns::parts;
    design.check_cell = check_parts_cell;
    design.merge_identical = ::merge_identical_parts;
    design.file_rules = {.typing_unsaves = false, .cleared_counts_saved = true};
    design.saves_stock_list = false;
    design.before_replacing = &t_parts::ask_to_save_parts;
    design.before_clearing = &t_parts::ask_to_save_parts;
    design.import_template = &g_parts_import_template;
    design.import_order = &t_table_columns::import_parts_as_string;
    design.print_offers_selection = true;
    design.print_function = "parts_print";
    design.print_source = k_parts_commands_source;
    return design;
}

t_table_design<t_column_layout_stock> make_stock_design()
{
    using t_side = t_stock_side;
    using t_layout = t_column_layout_stock;
    t_table_design<t_layout> design;
    design.caption = txt_stock_caps;
    design.toolbar_rows = {{
        {&t_side::import_button, txt_import, "csv", t_table_image::import, &t_side::import_rows},
        {&t_side::print_button, txt_print, nullptr, t_table_image::print, &t_side::print},
        {&t_side::columns_button, txt_columns, nullptr, t_table_image::columns, {}},
        {&t_side::additional_button, txt_additional, nullptr, t_table_image::additional, {}},
    }};
    design.toolbar_top_border = 5;
    design.file_line = false;
    design.column_toggles = {
        {k_menu_stock_column_width, txt_width, &t_layout::width},
        {k_menu_stock_column_material, txt_material, &t_layout::material},
        {k_menu_stock_column_texture, txt_texture, &t_layout::grain},
        {k_menu_stock_column_label, txt_label, &t_layout::label},
        {k_menu_stock_column_price, txt_price, &t_layout::price},
        {k_menu_stock_column_priority, txt_priority, &t_layout::priority},
        {k_menu_stock_column_enabled, txt_enabled, &t_layout::use_it},
    };
    design.additional_items = {
        {k_menu_stock_export, txt_export, nullptr, &t_side::export_csv},
        {k_menu_stock_import_append, txt_import, txt_append, &t_side::append_imported_rows},
        {k_menu_stock_clear, txt_clear, nullptr, &t_side::clear},
        {k_menu_stock_group_identical, txt_group_identical_parts, nullptr, &t_side::merge_identical},
        {k_menu_stock_append_rows, txt_append_more_rows, nullptr, &t_side::append_rows},
    };
    design.context_items = {
        {k_menu_stock_delete_row, txt_delete_row, nullptr, &t_side::delete_row},
        {k_menu_stock_copy, txt_copy, nullptr, &t_side::copy, true},
        {k_menu_stock_paste, txt_paste, nullptr, &t_side::paste, true},
    };
    design.dialogs = {
        {&t_side::import_dialog, txt_import, k_csv_files, k_open, &g_data_paths.data_folder},
        {&t_side::export_dialog, txt_export, k_csv_files, k_save, &g_data_paths.data_folder},
    };
    design.table = &t_project::stock;
    design.columns = &t_table_columns::stock;
    design.check_cell = check_stock_cell;
    design.merge_identical = ::merge_identical_stock;
    design.file_rules = {.typing_unsaves = true, .cleared_counts_saved = false};
    design.saves_stock_list = true;
    design.before_replacing = nullptr;
    design.before_clearing = &t_parts::ask_to_delete_stock;
    design.import_template = &g_stock_import_template;
    design.import_order = &t_table_columns::import_stock_as_string;
    design.print_offers_selection = false;
    design.print_function = "stock_print";
    design.print_source = "windows\\main\\stock\\main_window_toolbar_stock_events_handlers";
    return design;
}

}  // namespace

const t_table_design<t_column_layout_parts>& parts_side_design()
{
    static const t_table_design<t_column_layout_parts> design = make_parts_design();
    return design;
}

const t_table_design<t_column_layout_stock>& stock_side_design()
{
    static const t_table_design<t_column_layout_stock> design = make_stock_design();
    return design;
}
