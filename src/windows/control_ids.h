#pragma once

// The fixed ids of the windows: dialog results, the run timer, and the menu items whose ids the
// handlers, the check marks taken from the saved settings and the column toggles rely on. Every
// other control takes an automatic id.

// How a dialog ends (the toolkit's OK and Cancel ids).
constexpr int k_dialog_ok = 5100;
constexpr int k_dialog_cancel = 5101;

// The selector dialogs end with one of these for the button pressed, and with k_selector_no_choice
// on Escape or Ctrl+W.
constexpr int k_selector_no_choice = 0;
constexpr int k_project_import = -4;
constexpr int k_project_export = -5;
constexpr int k_project_export_everything = -6;
constexpr int k_project_about = -7;
constexpr int k_settings_technical = -4;
constexpr int k_settings_interface = -5;
constexpr int k_settings_default_interface = -7;
constexpr int k_settings_language = -8;
constexpr int k_sort_ascending = -4;
constexpr int k_sort_descending = -5;

// The main window's timer that watches a run (the progress dialog's own timer has the same id).
constexpr int k_run_timer_id = 1300;

// The layout page's context menus.
constexpr int k_menu_delete_piece = 1000;
constexpr int k_menu_insert_piece = 1001;
constexpr int k_menu_piece_properties = 1002;
constexpr int k_menu_delete_cut = 1003;
constexpr int k_menu_change_direction = 1004;

// The pop-up menus of the parts and the stock grid.
constexpr int k_menu_parts_delete_row = 1005;
constexpr int k_menu_stock_delete_row = 1006;
constexpr int k_menu_parts_copy = 1007;
constexpr int k_menu_parts_paste = 1008;
constexpr int k_menu_stock_copy = 1009;
constexpr int k_menu_stock_paste = 1010;

// The layout page's display options, each a check item showing one saved setting.
constexpr int k_menu_group_layouts = 1011;
constexpr int k_menu_show_piece_color = 1012;
constexpr int k_menu_show_piece_index = 1013;
constexpr int k_menu_show_customer = 1014;
constexpr int k_menu_show_cut_index = 1015;
constexpr int k_menu_show_waste_sizes = 1017;
constexpr int k_menu_show_sheet_label = 1018;
constexpr int k_menu_show_material_name = 1019;
constexpr int k_menu_show_utilization = 1020;
constexpr int k_menu_show_num_pieces = 1021;

// The parts table's Additional menu.
constexpr int k_menu_parts_save_as = 2021;
constexpr int k_menu_parts_export = 2022;
constexpr int k_menu_parts_open_append = 2023;
constexpr int k_menu_parts_import_append = 2024;
constexpr int k_menu_parts_print = 2025;
constexpr int k_menu_parts_group_identical = 2026;
constexpr int k_menu_parts_append_rows = 2027;

// The import dialog's column menu: the empty slot, then one item per template entry k at 2041 + k.
constexpr int k_menu_import_no_column = 2040;
constexpr int k_menu_import_first_column = 2041;

// The parts table's Columns menu: one check item per column that can be hidden.
constexpr int k_menu_parts_column_width = 2062;
constexpr int k_menu_parts_column_material = 2064;
constexpr int k_menu_parts_column_texture = 2065;
constexpr int k_menu_parts_column_label = 2069;
constexpr int k_menu_parts_column_customer = 2072;
constexpr int k_menu_parts_column_color = 2073;
constexpr int k_menu_parts_column_enabled = 2074;

// The stock table's Additional menu.
constexpr int k_menu_stock_export = 2081;
constexpr int k_menu_stock_import_append = 2082;
constexpr int k_menu_stock_clear = 2083;
constexpr int k_menu_stock_group_identical = 2084;
constexpr int k_menu_stock_append_rows = 2085;

// The stock table's Columns menu.
constexpr int k_menu_stock_column_width = 2102;
constexpr int k_menu_stock_column_material = 2104;
constexpr int k_menu_stock_column_texture = 2105;
constexpr int k_menu_stock_column_label = 2106;
constexpr int k_menu_stock_column_price = 2107;
constexpr int k_menu_stock_column_priority = 2109;
constexpr int k_menu_stock_column_enabled = 2110;

// The side panel of the bar results page: its Additional menu and its Columns menu.
constexpr int k_menu_results_1d_show_customer = 2121;
constexpr int k_menu_results_1d_column_material = 2122;
constexpr int k_menu_results_1d_column_label = 2123;
constexpr int k_menu_results_1d_column_waste = 2124;
constexpr int k_menu_results_1d_column_waste_percent = 2125;
constexpr int k_menu_results_1d_column_price = 2126;
