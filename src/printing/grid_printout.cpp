#include "printing/grid_printout.h"

#include "printing/printer_page.h"

#include <wx/dc.h>
#include <wx/grid.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

constexpr int k_padding = 3;  // screen pixels between a cell's border and its text

// Fonts sized for the screen, scaled to the page.
wxFont scaled(const wxFont& font, double factor)
{
    wxFont copy = font;
    copy.SetFractionalPointSize(std::max(font.GetFractionalPointSize() * factor, 1.0));
    return copy;
}

int scaled(int length, double factor) { return static_cast<int>(length * factor); }

// Widths of texts in the font the device context has now, each text measured once: a list repeats
// its numbers, materials and words, and measuring is most of the time a layout takes.
t_text_width widths_in_font_of(wxDC& dc)
{
    auto known = std::make_shared<std::unordered_map<std::wstring, int>>();
    return [&dc, known](const std::wstring& text) {
        const auto [at, added] = known->try_emplace(text, 0);
        if (added) at->second = dc.GetTextExtent(wxString(text)).x;
        return at->second;
    };
}

void widen(t_text_extent& extent, const t_text_extent& text)
{
    extent.widest_line = std::max(extent.widest_line, text.widest_line);
    extent.widest_word = std::max(extent.widest_word, text.widest_word);
}

}  // namespace

t_printout_grid_window::t_printout_grid_window(const wxGrid& grid, const wxString& title, const std::vector<int>& rows)
    : wxPrintout(title), title_(title), label_font_(grid.GetLabelFont()), cell_font_(grid.GetDefaultCellFont())
{
    std::vector<int> columns;
    for (int position = 0; position < grid.GetNumberCols(); ++position) {
        const int col = grid.GetColAt(position);
        if (grid.IsColShown(col) && grid.GetColSize(col) > 0) columns.push_back(col);
    }
    auto& table = *grid.GetTable();
    for (int col : columns) captions_.push_back(table.GetColLabelValue(col).ToStdWstring());
    for (int row : rows) {
        if (row < 0 || row >= grid.GetNumberRows()) continue;
        std::vector<std::wstring> texts;
        for (int col : columns) texts.push_back(table.GetValue(row, col).ToStdWstring());
        cells_.push_back(std::move(texts));
    }
}

bool t_printout_grid_window::plan_pages()
{
    wxDC* dc = GetDC();
    if (dc == nullptr) return false;
    const t_printer_page page = begin_printer_page(*this);
    if (page.width == planned_width_ && page.height == planned_height_ && page.font_factor == font_factor_) return true;
    planned_width_ = page.width;
    planned_height_ = page.height;
    font_factor_ = page.font_factor;
    dc->SetFont(scaled(label_font_, font_factor_));
    title_height_ = dc->GetCharHeight() * 2;
    margin_ = dc->GetCharHeight() + 10;
    fit_columns(*dc, page.width - 2 * margin_);
    wrap_rows(*dc);
    page_starts_ = table_page_starts(row_heights_, caption_height_, title_height_, page.height, margin_);
    return true;
}

void t_printout_grid_window::fit_columns(wxDC& dc, int room)
{
    std::vector<t_text_extent> extents(captions_.size());
    dc.SetFont(scaled(label_font_, font_factor_));
    const t_text_width caption_width = widths_in_font_of(dc);
    for (std::size_t col = 0; col < captions_.size(); ++col) extents[col] = text_extent(captions_[col], caption_width);
    dc.SetFont(scaled(cell_font_, font_factor_));
    const t_text_width cell_width = widths_in_font_of(dc);
    for (const std::vector<std::wstring>& texts : cells_)
        for (std::size_t col = 0; col < texts.size(); ++col) widen(extents[col], text_extent(texts[col], cell_width));
    const int padding = std::max(scaled(k_padding, font_factor_), 1);
    const t_printed_columns fit = fit_printed_columns(extents, padding, room);
    widths_ = fit.widths;
    text_scale_ = font_factor_ * fit.font_scale;
    padding_ = std::max(scaled(padding, fit.font_scale), 1);
}

t_printout_grid_window::t_cell_lines t_printout_grid_window::wrapped(const std::vector<std::wstring>& texts,
                                                                     const t_text_width& width_of) const
{
    t_cell_lines lines;
    for (std::size_t col = 0; col < texts.size(); ++col) {
        std::vector<wxString>& cell = lines.emplace_back();
        for (const std::wstring& line : wrap_text(texts[col], widths_[col] - 2 * padding_, width_of))
            cell.emplace_back(line);
    }
    return lines;
}

int t_printout_grid_window::row_height(wxDC& dc, const t_cell_lines& lines) const
{
    std::size_t most = 1;
    for (const std::vector<wxString>& cell : lines) most = std::max(most, cell.size());
    return static_cast<int>(most) * dc.GetCharHeight() + 2 * padding_;
}

void t_printout_grid_window::wrap_rows(wxDC& dc)
{
    dc.SetFont(scaled(label_font_, text_scale_));
    caption_lines_ = wrapped(captions_, widths_in_font_of(dc));
    caption_height_ = row_height(dc, caption_lines_);
    dc.SetFont(scaled(cell_font_, text_scale_));
    const t_text_width cell_width = widths_in_font_of(dc);
    cell_lines_.clear();
    row_heights_.clear();
    for (const std::vector<std::wstring>& texts : cells_) {
        cell_lines_.push_back(wrapped(texts, cell_width));
        row_heights_.push_back(row_height(dc, cell_lines_.back()));
    }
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

void t_printout_grid_window::draw_row(wxDC& dc, const t_cell_lines& lines, int y, int height, const wxColour& fill)
{
    int x = margin_;
    dc.SetPen(wxPen(*wxLIGHT_GREY, std::max(scaled(1, text_scale_), 1)));
    dc.SetBrush(wxBrush(fill));
    for (std::size_t col = 0; col < lines.size(); ++col) {
        const int width = widths_[col];
        dc.DrawRectangle(x, y, width, height);
        // The lines fit their cell; the clip keeps a device's rounding off the next one.
        dc.SetClippingRegion(x + padding_, y, std::max(width - 2 * padding_, 0), height);
        int line_y = y + padding_;
        for (const wxString& line : lines[col]) {
            dc.DrawText(line, x + padding_, line_y);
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
    dc.SetFont(scaled(label_font_, text_scale_));
    draw_row(dc, caption_lines_, y, caption_height_, wxColour(230, 230, 230));
    y += caption_height_;
    dc.SetFont(scaled(cell_font_, text_scale_));
    const std::size_t first = page_starts_[page - 1];
    const std::size_t end = static_cast<std::size_t>(page) < page_starts_.size() ? page_starts_[page] : cells_.size();
    for (std::size_t row = first; row < end; ++row) {
        draw_row(dc, cell_lines_[row], y, row_heights_[row], *wxWHITE);
        y += row_heights_[row];
    }
    return true;
}
