#include "windows/images.h"

#include <wx/image.h>

#include "windows/images/about_32.xpm"
#include "windows/images/accept_32.xpm"
#include "windows/images/axis_mirrored_16.xpm"
#include "windows/images/axis_normal_16.xpm"
#include "windows/images/cancel_16.xpm"
#include "windows/images/centering_16.xpm"
#include "windows/images/change_direction_16.xpm"
#include "windows/images/data_page_16.xpm"
#include "windows/images/default_interface_32.xpm"
#include "windows/images/delete_piece_16.xpm"
#include "windows/images/exit_32.xpm"
#include "windows/images/insert_piece_16.xpm"
#include "windows/images/interface_32.xpm"
#include "windows/images/labels_32.xpm"
#include "windows/images/language_32.xpm"
#include "windows/images/ok_16.xpm"
#include "windows/images/piece_properties_16.xpm"
#include "windows/images/plmo_32.xpm"
#include "windows/images/print_32.xpm"
#include "windows/images/project_32.xpm"
#include "windows/images/project_about_16.xpm"
#include "windows/images/project_export_16.xpm"
#include "windows/images/project_import_16.xpm"
#include "windows/images/restore_16.xpm"
#include "windows/images/results_page_16.xpm"
#include "windows/images/save_dxf_32.xpm"
#include "windows/images/save_image_32.xpm"
#include "windows/images/save_table_32.xpm"
#include "windows/images/settings_32.xpm"
#include "windows/images/sort_ascending_16.xpm"
#include "windows/images/sort_descending_16.xpm"
#include "windows/images/start_32.xpm"
#include "windows/images/statistics_32.xpm"
#include "windows/images/table_additional_16.xpm"
#include "windows/images/table_clear_16.xpm"
#include "windows/images/table_columns_16.xpm"
#include "windows/images/table_import_16.xpm"
#include "windows/images/table_labels_16.xpm"
#include "windows/images/table_open_16.xpm"
#include "windows/images/table_print_16.xpm"
#include "windows/images/table_save_16.xpm"
#include "windows/images/table_sort_16.xpm"
#include "windows/images/technical_32.xpm"
#include "windows/images/undo_32.xpm"
#include "windows/images/updates_32.xpm"

wxIcon app_icon_image() { return wxIcon(plmo_32_xpm); }

wxBitmap toolbar_image(t_toolbar_image which)
{
    switch (which) {
    case t_toolbar_image::start: return wxBitmap(start_32_xpm);
    case t_toolbar_image::settings: return wxBitmap(settings_32_xpm);
    case t_toolbar_image::project: return wxBitmap(project_32_xpm);
    case t_toolbar_image::about: return wxBitmap(about_32_xpm);
    case t_toolbar_image::updates: return wxBitmap(updates_32_xpm);
    case t_toolbar_image::exit: return wxBitmap(exit_32_xpm);
    case t_toolbar_image::save_image: return wxBitmap(save_image_32_xpm);
    case t_toolbar_image::save_table: return wxBitmap(save_table_32_xpm);
    case t_toolbar_image::save_dxf: return wxBitmap(save_dxf_32_xpm);
    case t_toolbar_image::print: return wxBitmap(print_32_xpm);
    case t_toolbar_image::statistics: return wxBitmap(statistics_32_xpm);
    case t_toolbar_image::labels: return wxBitmap(labels_32_xpm);
    case t_toolbar_image::accept: return wxBitmap(accept_32_xpm);
    case t_toolbar_image::undo: return wxBitmap(undo_32_xpm);
    }
    return {};
}

wxBitmap menu_image(t_menu_image which)
{
    switch (which) {
    case t_menu_image::delete_piece: return wxBitmap(delete_piece_16_xpm);
    case t_menu_image::insert_piece: return wxBitmap(insert_piece_16_xpm);
    case t_menu_image::piece_properties: return wxBitmap(piece_properties_16_xpm);
    case t_menu_image::change_direction: return wxBitmap(change_direction_16_xpm);
    }
    return {};
}

wxBitmap button_image(t_button_image which)
{
    switch (which) {
    case t_button_image::project_import: return wxBitmap(project_import_16_xpm);
    case t_button_image::project_export: return wxBitmap(project_export_16_xpm);
    case t_button_image::project_about: return wxBitmap(project_about_16_xpm);
    case t_button_image::sort_ascending: return wxBitmap(sort_ascending_16_xpm);
    case t_button_image::sort_descending: return wxBitmap(sort_descending_16_xpm);
    case t_button_image::dialog_ok: return wxBitmap(ok_16_xpm);
    case t_button_image::dialog_restore: return wxBitmap(restore_16_xpm);
    case t_button_image::dialog_cancel: return wxBitmap(cancel_16_xpm);
    }
    return {};
}

wxBitmap settings_image(t_settings_image which)
{
    switch (which) {
    case t_settings_image::technical: return wxBitmap(technical_32_xpm);
    case t_settings_image::interface: return wxBitmap(interface_32_xpm);
    case t_settings_image::language: return wxBitmap(language_32_xpm);
    case t_settings_image::default_interface: return wxBitmap(default_interface_32_xpm);
    }
    return {};
}

wxBitmap table_image(t_table_image which)
{
    switch (which) {
    case t_table_image::open: return wxBitmap(table_open_16_xpm);
    case t_table_image::save: return wxBitmap(table_save_16_xpm);
    case t_table_image::import: return wxBitmap(table_import_16_xpm);
    case t_table_image::clear: return wxBitmap(table_clear_16_xpm);
    case t_table_image::labels: return wxBitmap(table_labels_16_xpm);
    case t_table_image::sort: return wxBitmap(table_sort_16_xpm);
    case t_table_image::columns: return wxBitmap(table_columns_16_xpm);
    case t_table_image::additional: return wxBitmap(table_additional_16_xpm);
    case t_table_image::print: return wxBitmap(table_print_16_xpm);
    }
    return {};
}

wxBitmap axis_image(bool mirrored) { return wxBitmap(mirrored ? axis_mirrored_16_xpm : axis_normal_16_xpm); }

wxBitmap centering_image() { return wxBitmap(centering_16_xpm); }

wxBitmap data_page_image() { return wxBitmap(data_page_16_xpm); }

wxBitmap results_page_image() { return wxBitmap(results_page_16_xpm); }

void register_image_handlers()
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxInitAllImageHandlers();
}
