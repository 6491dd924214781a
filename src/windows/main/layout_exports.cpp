// The two saves of the results toolbar while the layout page is current: the 2D solution as a CSV
// or XLSX table, and the shown sheet or every sheet as images; the format by the extension of the
// chosen name, which a name typed without one takes from the file type chosen.

#include "windows/main/layout_page.h"

#include "editor/layout_view_state.h"
#include "export/csv_export_options.h"
#include "export/sheet_results_export.h"
#include "files/interface_layout.h"
#include "files/program_settings.h"
#include "layout/layout_canvas.h"
#include "layout/sheet_image.h"
#include "model/file_helpers.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/desktop.h"
#include "windows/dialogs/choose_current_or_all_layouts_window.h"
#include "windows/dialogs/image_size_window.h"
#include "windows/main/main_window.h"
#include "windows/save_path.h"
#include "windows/wx_text.h"

#include <wx/filename.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <vector>

namespace {

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

wxString time_stamp() { return wxstring_from_utf8(local_time_stamp(desktop().current_time())); }

}  // namespace

void t_layout_page::export_results_2d()
{
    if (g_project == nullptr || g_project->sheets_2d.empty()) return;
    t_export_1d_results_csv_options options;
    if (!frame_.ask_results_export_options(options)) return;
    t_file_choice choice;
    {
        t_canvas_events_paused paused(frame_);
        choice = choose_save_path(frame_.solution_export_dialog, text(txt_results) + "_2D_" + time_stamp(), &frame_);
    }
    if (!choice.chosen) return;

    const t_table_columns& columns = g_interface_layout.columns;
    const t_sheet_section_layouts layouts{columns.pieces_2d, columns.wastes_2d, columns.cuts_2d};
    const wxString extension = wxFileName(choice.path).GetExt().Lower();
    bool saved = false;
    if (extension == "csv")
        saved = write_csv_layouts(g_project->sheets_2d, path_from_wxstring(choice.path), options.field_separator,
                                  options.decimal_separator, layouts);
    else if (extension == "xlsx")
        saved = write_xlsx_layouts(g_project->sheets_2d, path_from_wxstring(choice.path), options.decimal_separator, layouts);
    if (saved) return;
    t_canvas_events_paused paused(frame_);
    show_cannot_save(path_from_wxstring(choice.path), &frame_);
}

void t_layout_page::export_layout_images()
{
    const t_layout_view_state& view = layout_view();
    if (view.selected_sheet == nullptr || g_project == nullptr) return;
    t_canvas_events_paused paused(frame_);
    const std::size_t sheet_count = g_project->sheets_2d.count();
    bool all = false;
    if (sheet_count >= 2) {
        Tf_choose_current_or_all_layouts_window& question = g_choose_current_or_all_layouts_window.get(&frame_);
        question.prepare_to_show();
        if (desktop().show_modal(question) != k_dialog_ok) return;
        all = !question.current_selected();
    }
    Tf_image_size_window& size = g_image_size_window.get(&frame_);
    size.height_field->SetValue(wxString::Format("%d", g_program_settings.image_size_to_file));
    size.prepare_to_show();
    if (desktop().show_modal(size) != k_dialog_ok) return;
    long height = 0;
    if (size.height_field->GetValue().Trim(true).ToLong(&height, 10))
        g_program_settings.image_size_to_file = static_cast<std::int32_t>(height);
    g_program_settings.save_all_images = all ? 1 : 0;

    const t_file_choice choice = choose_save_path(image_save_dialog, text(txt_sheet) + "_" + time_stamp(), &frame_);
    if (!choice.chosen) return;
    g_program_settings.save_image_filter_index = choice.filter_index;
    const std::filesystem::path path = path_from_wxstring(choice.path);
    std::vector<std::filesystem::path> failed;
    if (all)
        failed = save_all_images(g_project->sheets_2d, path, g_program_settings);
    else if (!render_sheet_image(view.selected_sheet, view.selected_sheet_index, static_cast<int>(sheet_count),
                                 path, g_program_settings))
        failed.push_back(path);
    if (!failed.empty()) show_cannot_save(failed, &frame_);
}
