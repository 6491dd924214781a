#pragma once

// A printout of a toolkit grid: its title and the captions of its visible columns on top of every
// page, then the rows asked for (a table's filled rows), the columns scaled to the page width. The
// grid is copied when the printout is made, so a preview outlives the window it came from.

#include "reports/page_fit.h"

#include <wx/font.h>
#include <wx/print.h>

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

    int page_count() const { return static_cast<int>(plan_.first_rows.size()); }
    std::size_t row_count() const { return cells_.size(); }

private:
    // Lays the pages out for the device context's page; true once there is a context.
    bool plan_pages();
    void draw_row(wxDC& dc, const std::vector<wxString>& texts, int y, int height, const wxColour& fill);

    wxString title_;
    std::vector<wxString> captions_;
    std::vector<int> widths_;
    std::vector<std::vector<wxString>> cells_;
    std::vector<int> heights_;
    int header_height_ = 0;
    wxFont label_font_;
    wxFont cell_font_;
    t_grid_page_plan plan_;
    int margin_ = 0;
    int title_height_ = 0;
    double font_factor_ = 1.0;
};
