#pragma once

// A printout of a toolkit grid: its title and the captions of its visible columns on top of every
// page, then the rows asked for (a table's filled rows). Each column prints as wide as its longest
// text, the columns narrowed together where the page is too narrow for that, and a text that does
// not fit its cell wraps within it (reports/table_pages.h). The grid is copied when the printout is
// made, so a preview outlives the window it came from.

#include "reports/table_pages.h"

#include <wx/font.h>
#include <wx/print.h>

#include <string>
#include <vector>

class wxGrid;

class t_printout_grid_window : public wxPrintout {
public:
    // rows: the grid rows to print, in order; rows outside the grid are left out.
    t_printout_grid_window(const wxGrid& grid, const wxString& title, const std::vector<int>& rows);

    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    void GetPageInfo(int* min_page, int* max_page, int* page_from, int* page_to) override;
    bool OnPrintPage(int page) override;

    int page_count() const { return static_cast<int>(page_starts_.size()); }
    std::size_t row_count() const { return cells_.size(); }

private:
    using t_cell_lines = std::vector<std::vector<wxString>>;  // each column's lines

    // Lays the table out for the device context's page, anew only when the page changed; true once
    // there is a context.
    bool plan_pages();
    void fit_columns(wxDC& dc, int room);
    // The texts wrapped in their columns, and the height of each row.
    void wrap_rows(wxDC& dc);
    t_cell_lines wrapped(const std::vector<std::wstring>& texts, const t_text_width& width_of) const;
    int row_height(wxDC& dc, const t_cell_lines& lines) const;
    void draw_row(wxDC& dc, const t_cell_lines& lines, int y, int height, const wxColour& fill);

    wxString title_;
    std::vector<std::wstring> captions_;
    std::vector<std::vector<std::wstring>> cells_;
    wxFont label_font_;
    wxFont cell_font_;

    // The layout, for the page it was made for.
    int planned_width_ = 0;
    int planned_height_ = 0;
    double font_factor_ = 0.0;  // the printer's over the screen's resolution; 0 before a layout
    double text_scale_ = 1.0;   // the fonts' size on the page over their size on the screen
    int margin_ = 0;
    int title_height_ = 0;
    int padding_ = 0;
    std::vector<int> widths_;
    t_cell_lines caption_lines_;
    int caption_height_ = 0;
    std::vector<t_cell_lines> cell_lines_;
    std::vector<int> row_heights_;
    std::vector<std::size_t> page_starts_{0};
};
