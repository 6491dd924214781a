// The data side: the parts and stock panels with their grids, toolbars, menus and file dialogs, and
// the parts commands. For now it holds the two captioned panels on their splitter with their grids,
// the six file dialogs, and the saving of the parts list that closing the frame needs.

#include "windows/main/main_window.h"

#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/parts_list_file.h"
#include "model/file_helpers.h"
#include "project/project.h"
#include "texts/text_buffers.h"
#include "windows/desktop.h"
#include "windows/main/gui_state.h"
#include "windows/main/parts_grid.h"
#include "windows/main/stock_grid.h"
#include "windows/save_path.h"
#include "windows/wx_text.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

namespace {

constexpr const char* k_xml_files = "XML (.xml)|*.xml";
constexpr const char* k_csv_files = "CSV (.csv)|*.csv";
constexpr const char* k_delimited_files = "CSV (.csv)|*.csv|Text (.txt)|*.txt|Tab separated(.tsv)|*.tsv";

wxPanel* captioned_panel(wxWindow* parent, const char* caption, wxStaticText*& caption_text)
{
    auto* panel = new wxPanel(parent);
    caption_text = new wxStaticText(panel, wxID_ANY, wxstring_from_utf8(caption));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(caption_text, 0, wxALL, 5);
    panel->SetSizer(sizer);
    return panel;
}

}  // namespace

void Tf_main_window::build_data_panel()
{
    data_splitter = new wxSplitterWindow(data_panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D);
    data_splitter->SetMinimumPaneSize(100);
    parts_panel = captioned_panel(data_splitter, txt_pieces_caps, parts_caption);
    parts_grid = new t_parts_grid(parts_panel);
    parts_grid->setup(g_interface_layout.columns.parts);
    parts_panel->GetSizer()->Add(parts_grid, 1, wxEXPAND | wxALL, 0);
    stock_panel = captioned_panel(data_splitter, txt_stock_caps, stock_caption);
    stock_grid = new t_stock_grid(stock_panel);
    stock_grid->setup(g_interface_layout.columns.stock);
    stock_panel->GetSizer()->Add(stock_grid, 1, wxEXPAND | wxALL, 0);
    data_splitter->SplitHorizontally(parts_panel, stock_panel, g_interface_layout.PartsPanelHeight);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(data_splitter, 1, wxEXPAND, 0);
    data_panel->SetSizer(sizer);

    const wxString parts_folder(g_data_paths.parts_folder);
    const wxString data_folder(g_data_paths.data_folder);
    const long open = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    const long save = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    parts_open_dialog.set_up(this, wxstring_from_utf8(txt_open), k_xml_files, open, parts_folder);
    parts_import_dialog.set_up(this, wxstring_from_utf8(txt_import), k_delimited_files, open);
    parts_save_dialog.set_up(this, wxstring_from_utf8(txt_save), k_xml_files, save, parts_folder);
    parts_export_dialog.set_up(this, wxstring_from_utf8(txt_export), k_csv_files, save, parts_folder);
    stock_import_dialog.set_up(this, wxstring_from_utf8(txt_import), k_csv_files, open, data_folder);
    stock_export_dialog.set_up(this, wxstring_from_utf8(txt_export), k_csv_files, save, data_folder);
}

bool Tf_main_window::choose_parts_save_path()
{
    const wxString name = wxstring_from_utf8(txt_pieces_caps) + "_" + local_time_stamp(desktop().current_time());
    const wxString path = choose_save_path(parts_save_dialog.get(), name, "xml", this);
    if (path.empty()) return false;
    g_parts_file_path = path.ToStdWstring();
    return true;
}

// On failure the path is forgotten, so the next Save asks for one.
bool Tf_main_window::save_parts_file(const wxString& path)
{
    read_parts_grid();
    if (g_project != nullptr && write_parts_list_file(path.ToStdWstring(), g_project->parts, g_project->extra_components))
        return true;
    show_message(wxstring_from_utf8(txt_cannot_save_the_file), "Message", this);
    g_parts_file_path.clear();
    return false;
}

void Tf_main_window::update_parts_file_status()
{
    if (parts_save_button != nullptr)
        parts_save_button->Enable(g_parts_grid_edited || (g_project != nullptr && g_project->parts.saved == 0));
    if (parts_file_label != nullptr) {
        const wxString path(g_parts_file_path);
        parts_file_label->SetLabel(path.empty() ? wxString() : wxFileName(path).GetFullName());
        parts_file_label->SetToolTip(path);
    }
}
