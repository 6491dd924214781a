// Every text of the frame set again from the text table, area by area: at the first show and after
// each change of language. Controls that are not built yet are skipped. Fixed in every language:
// "Start", "XY", the item "Delete cut" and the file-type tool tips. Never set again, so they keep the
// language the frame was built in: Copy and Paste of the grids' menus, and the messages of the
// project, result, image and DXF file dialogs.

#include "windows/main/main_window.h"

#include "texts/text_buffers.h"
#include "windows/control_ids.h"
#include "windows/main/control_texts.h"
#include "windows/main/results_page_1d.h"
#include "windows/main/results_side.h"
#include "windows/main/table_side.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <initializer_list>
#include <utility>

namespace {

wxString text(const char* buffer) { return wxstring_from_utf8(buffer); }

}  // namespace

void Tf_main_window::refresh_texts()
{
    parts_side->refresh_texts();
    stock_side->refresh_texts();
    fit_data_side_to_toolbars();
    refresh_top_toolbar_texts();
    results_side->refresh_texts();
    bar_page->refresh_texts();
}

void Tf_main_window::refresh_top_toolbar_texts()
{
    set_label(start_button, "Start", text(txt_start_the_search_process) + "\n");
    set_label(about_button, text(txt_about));
    set_label(settings_button, text(txt_settings));
    set_label(updates_button, text(txt_updates));
    set_label(project_button, text(txt_project));
    set_label(exit_button, text(txt_exit));
    set_label(two_panels_check, text(txt_two_panels));
    // Captions of another length in another language.
    top_toolbar_sizer->Layout();
}
