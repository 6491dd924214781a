#include "windows/dialogs/notebook_dialog.h"

#include "files/interface_layout.h"
#include "layout/fonts.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

t_notebook_dialog_controls lay_out_notebook_dialog(wxDialog& dialog, const wxString& first_label,
                                                   const wxString& second_label)
{
    t_notebook_dialog_controls controls;
    controls.notebook = new wxNotebook(&dialog, wxID_ANY);
    controls.first = new wxButton(&dialog, wxID_ANY, first_label);
    controls.second = new wxButton(&dialog, wxID_ANY, second_label);
    controls.ok = new wxButton(&dialog, wxID_OK);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(controls.first, 0, wxALL, 5);
    buttons->Add(controls.second, 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(controls.ok, 0, wxALL, 5);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(controls.notebook, 1, wxEXPAND | wxALL, 5);
    sizer->Add(buttons, 0, wxEXPAND);
    dialog.SetSizer(sizer);
    return controls;
}

void apply_grid_font(wxGrid& grid)
{
    const t_font_record& font_grid = g_interface_layout.font_grid;
    if (font_grid.assigned != 1) return;
    wxFont font;
    set_font_from_record(font, font_grid);
    grid.SetLabelFont(font);
    grid.SetDefaultCellFont(font);
}
