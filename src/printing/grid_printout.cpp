#include "printing/grid_printout.h"

#include "printing/printer_page.h"

#include <wx/dc.h>
#include <wx/grid.h>

#include <algorithm>

namespace {

// Fonts sized for the screen, scaled to the page.
wxFont scaled(const wxFont& font, double factor)
{
    wxFont copy = font;
    copy.SetFractionalPointSize(std::max(font.GetFractionalPointSize() * factor, 1.0));
    return copy;
}

int scaled(int length, double factor) { return static_cast<int>(length * factor); }

}  // namespace

t_printout_grid_window::t_printout_grid_window(const wxGrid& grid, const wxString& title, const std::vector<int>& rows)
    : wxPrintout(title), title_(title), header_height_(grid.GetColLabelSize()), label_font_(grid.GetLabelFont()),
      cell_font_(grid.GetDefaultCellFont())
{
    std::vector<int> columns;
    for (int position = 0; position < grid.GetNumberCols(); ++position) {
        const int col = grid.GetColAt(position);
        if (grid.IsColShown(col) && grid.GetColSize(col) > 0) columns.push_back(col);
    }
    auto& table = *grid.GetTable();
    for (int col : columns) {
        captions_.push_back(table.GetColLabelValue(col));
        widths_.push_back(grid.GetColSize(col));
    }
    for (int row : rows) {
        if (row < 0 || row >= grid.GetNumberRows()) continue;
        std::vector<wxString> texts;
        for (int col : columns) texts.push_back(table.GetValue(row, col));
        cells_.push_back(std::move(texts));
        heights_.push_back(grid.GetRowSize(row));
    }
    plan_.first_rows = {0};
}

bool t_printout_grid_window::plan_pages()
{
    wxDC* dc = GetDC();
    if (dc == nullptr) return false;
    const t_printer_page page = begin_printer_page(*this);
    font_factor_ = page.font_factor;
    dc->SetFont(scaled(label_font_, font_factor_));
    title_height_ = dc->GetCharHeight() * 2;
    margin_ = dc->GetCharHeight() + 10;
    plan_ = plan_grid_pages(widths_, heights_, header_height_, title_height_, page.width, page.height, margin_,
                            font_factor_);
    return true;
}

void t_printout_grid_window::OnPreparePrinting() { plan_pages(); }

bool t_printout_grid_window::HasPage(int page) { return page >= 1 && page <= page_count(); }

void t_printout_grid_window::GetPageInfo(int* min_page, int* max_page, int* page_from, int* page_to)
{
    *min_page = 1;
    *max_page = page_count();
    *page_from = 1;
    *page_to = page_count();
}

void t_printout_grid_window::draw_row(wxDC& dc, const std::vector<wxString>& texts, int y, int height,
                                      const wxColour& fill)
{
    const int pad = std::max(scaled(2, plan_.scale), 1);
    int x = margin_;
    dc.SetPen(wxPen(*wxLIGHT_GREY, std::max(scaled(1, plan_.scale), 1)));
    dc.SetBrush(wxBrush(fill));
    for (std::size_t col = 0; col < texts.size(); ++col) {
        const int width = scaled(widths_[col], plan_.scale);
        dc.DrawRectangle(x, y, width, height);
        dc.SetClippingRegion(x + pad, y, std::max(width - 2 * pad, 0), height);
        // Each line of a cell of several lines on a line of its own.
        int line_y = y + pad;
        for (const wxString& line : wxSplit(texts[col], '\n', 0)) {
            dc.DrawText(line, x + pad, line_y);
            line_y += dc.GetCharHeight();
        }
        dc.DestroyClippingRegion();
        x += width;
    }
}

bool t_printout_grid_window::OnPrintPage(int page)
{
    if (!HasPage(page) || !plan_pages()) return false;
    wxDC& dc = *GetDC();
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetFont(scaled(label_font_, font_factor_));
    dc.DrawText(title_, margin_, margin_);

    int y = margin_ + title_height_;
    dc.SetFont(scaled(label_font_, plan_.scale));
    const int header = scaled(header_height_, plan_.scale);
    draw_row(dc, captions_, y, header, wxColour(230, 230, 230));
    y += header;
    dc.SetFont(scaled(cell_font_, plan_.scale));
    const std::size_t first = plan_.first_rows[page - 1];
    const std::size_t end = static_cast<std::size_t>(page) < plan_.first_rows.size() ? plan_.first_rows[page] : cells_.size();
    for (std::size_t row = first; row < end; ++row) {
        const int height = scaled(heights_[row], plan_.scale);
        draw_row(dc, cells_[row], y, height, *wxWHITE);
        y += height;
    }
    return true;
}
