#pragma once

// The program's own pictures, drawn by images/draw_images.py and built into the program.

#include <wx/bitmap.h>
#include <wx/icon.h>

enum class t_toolbar_image {
    start, settings, project, about, updates, exit,
    // The results toolbar; save_table also serves the tabular view, accept and undo the Accept button.
    save_image, save_table, save_dxf, print, statistics, labels, accept, undo,
};
// The layout view's context menus.
enum class t_menu_image { delete_piece, insert_piece, piece_properties, change_direction };
// The buttons of the project selector, the Sort dialog and the technical settings.
enum class t_button_image {
    project_import, project_export, project_about, sort_ascending, sort_descending,
    dialog_ok, dialog_restore, dialog_cancel,
};
// The buttons above the parts and stock grids.
enum class t_table_image { open, save, import, clear, labels, sort, columns, additional, print };
// The buttons of the settings selector.
enum class t_settings_image { technical, interface, language, default_interface };

// The application icon, 32 by 32 (the image "plmo_32.xpm").
wxIcon app_icon_image();
wxBitmap toolbar_image(t_toolbar_image which);  // 32 by 32
wxBitmap menu_image(t_menu_image which);        // 16 by 16
wxBitmap button_image(t_button_image which);    // 16 by 16
wxBitmap table_image(t_table_image which);      // 16 by 16
wxBitmap settings_image(t_settings_image which);  // 32 by 32
// The layout view's axis button, 16 by 16 in two colors: the origin at the top left with the
// vertical axis pointing down, or mirrored, at the bottom left pointing up.
wxBitmap axis_image(bool mirrored);
// The layout view's "Centering" button, 16 by 16: a sheet fitted into its frame.
wxBitmap centering_image();
// The two pages of the two-panel notebook, 16 by 16, black on transparent.
wxBitmap data_page_image();
wxBitmap results_page_image();

// Registers each of the toolkit's image handlers that is not registered yet.
void register_image_handlers();
