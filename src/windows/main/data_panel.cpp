// The data side: the parts and stock panels with their grids, toolbars, menus and file dialogs, and
// the parts commands. For now it holds only the two captioned panels on their splitter.

#include "windows/main/main_window.h"

#include "files/interface_layout.h"
#include "texts/text_buffers.h"
#include "windows/wx_text.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

namespace {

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
    stock_panel = captioned_panel(data_splitter, txt_stock_caps, stock_caption);
    data_splitter->SplitHorizontally(parts_panel, stock_panel, g_interface_layout.PartsPanelHeight);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(data_splitter, 1, wxEXPAND, 0);
    data_panel->SetSizer(sizer);
}

bool Tf_main_window::save_parts_file(const wxString&) { return false; }
