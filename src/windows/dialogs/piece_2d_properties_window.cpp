#include "windows/dialogs/piece_2d_properties_window.h"

#include "model/sheet_result.h"
#include "texts/text_buffers.h"
#include "windows/column_widths.h"
#include "windows/control_ids.h"
#include "windows/wx_text.h"

#include <wx/grid.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstdio>

t_kept_dialog<t_piece_2d_properties_window> g_piece_2d_properties_window;

namespace {

constexpr int k_rows = 8;
constexpr int k_grid_height = 350;
constexpr int k_value_width = 150;  // the value column at the least

// The toolkit's general number form: six significant digits, no trailing zeros (1234.5678 is
// 1234.57, 1/2 is 0.5).
wxString general_number(const t_mixed_number& value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value.to_double());
    return wxString::FromUTF8(text);
}

}  // namespace

t_piece_2d_properties_window::t_piece_2d_properties_window(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Properties", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog")
{
    grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxSize(-1, k_grid_height), wxWANTS_CHARS, "grid");
    grid->CreateGrid(k_rows, 1);
    grid->EnableEditing(false);
    grid->SetDefaultColSize(k_value_width);
    ellipsize_long_texts(*grid);
    grid->SetRowLabelSize(200);
    grid->SetColMinimalAcceptableWidth(30);
    grid->SetRowMinimalAcceptableHeight(20);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxEXPAND, 0);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(k_dialog_ok); }, wxID_OK);
    Bind(wxEVT_SHOW, &t_piece_2d_properties_window::on_show, this);
}

void t_piece_2d_properties_window::fill_from_piece(const t_placed_piece& piece)
{
    const t_mixed_number* lengths[] = {&piece.length,   &piece.width,    &piece.top_y,
                                       &piece.top_x,    &piece.bottom_y, &piece.bottom_x};
    for (int row = 0; row < 6; ++row) grid->SetCellValue(row, 0, general_number(*lengths[row]));
    grid->SetCellValue(6, 0, wxString(piece.label));
    grid->SetCellValue(7, 0, wxString(piece.customer));
    // A long label widens the column; what still does not fit ends in an ellipsis.
    grid->SetColSize(0, std::max(k_value_width, fitted_column_width(*grid, 0)));
}

void t_piece_2d_properties_window::update_texts()
{
    SetTitle(wxstring_from_utf8(txt_properties));
    grid->SetColLabelValue(0, wxstring_from_utf8(txt_value));
    const char* labels[k_rows] = {txt_length, txt_width, txt_top, txt_left, txt_bottom, txt_right, txt_label,
                                  txt_customer};
    for (int row = 0; row < k_rows; ++row) grid->SetRowLabelValue(row, wxstring_from_utf8(labels[row]));
    grid->SetRowLabelSize(wxGRID_AUTOSIZE);
}

void t_piece_2d_properties_window::on_show(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    update_texts();
    CentreOnParent();
}
