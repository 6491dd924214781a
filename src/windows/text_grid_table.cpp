#include "windows/text_grid_table.h"

#include <wx/settings.h>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// Where the col-th piece between NULs of a row string begins; npos when the row has fewer pieces.
std::size_t piece_begin(std::string_view row, int col)
{
    std::size_t begin = 0;
    for (int i = 0; i < col; ++i) {
        const std::size_t separator = row.find('\0', begin);
        if (separator == std::string_view::npos) return std::string_view::npos;
        begin = separator + 1;
    }
    return begin;
}

// The cell's text in a row string: the col-th piece, empty past the last one.
std::string_view piece(std::string_view row, int col)
{
    const std::size_t begin = piece_begin(row, col);
    if (begin == std::string_view::npos) return {};
    const std::size_t end = row.find('\0', begin);
    return row.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

// The colors of the columns from pos on moved count columns to the right (count below zero: to the
// left, the colors of the columns pos + count to pos - 1 dropped); bits past the word fall out.
std::uint64_t shifted_colors(std::uint64_t colors, int pos, int count)
{
    const auto bits = [](int columns) { return static_cast<unsigned>(std::clamp(columns, 0, 32) * 2); };
    const auto below = [](unsigned width) { return width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1; };
    const int from = count >= 0 ? pos : pos - count;  // the first column that moves
    const std::uint64_t moving = bits(from) >= 64 ? 0 : colors >> bits(from);
    const unsigned to = bits(pos + std::max(count, 0));
    return (colors & below(bits(std::min(pos, from)))) | (to >= 64 ? 0 : moving << to);
}

}  // namespace

t_text_grid_table::t_text_grid_table(int rows, int cols)
    : rows_(static_cast<std::size_t>(std::max(rows, 0))), cols_(std::max(cols, 0))
{
}

std::string_view t_text_grid_table::cell(int row, int col) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size()) || col < 0 || col >= cols_) return {};
    return piece(rows_[static_cast<std::size_t>(row)].texts, col);
}

wxString t_text_grid_table::GetValue(int row, int col)
{
    const std::string_view text = cell(row, col);
    return wxString::FromUTF8(text.data(), text.size());
}

bool t_text_grid_table::IsEmptyCell(int row, int col) { return cell(row, col).empty(); }

void t_text_grid_table::SetValue(int row, int col, const wxString& value) { set_text(row, col, value.utf8_string()); }

void t_text_grid_table::set_text(int row, int col, std::string text)
{
    if (row < 0 || row >= GetNumberRows() || col < 0 || col >= cols_) return;
    std::erase(text, '\0');
    std::string& cells = rows_[static_cast<std::size_t>(row)].texts;
    // Where the cell's piece lies, the separators it lacks added first.
    std::size_t begin = piece_begin(cells, col);
    if (begin == std::string::npos) {
        if (text.empty()) return;  // past the last text: it reads empty already
        const auto separators = std::count(cells.begin(), cells.end(), '\0');
        cells.append(static_cast<std::size_t>(col - separators), '\0');
        begin = cells.size();
    }
    const std::size_t end = std::min(cells.find('\0', begin), cells.size());
    cells.replace(begin, end - begin, text);
    // Empty cells at the end are left out: each separator that ends the row stands for one.
    if (text.empty())
        while (!cells.empty() && cells.back() == '\0') cells.pop_back();
}

void t_text_grid_table::set_row_texts(int row, const std::vector<std::string>& texts)
{
    if (row < 0 || row >= row_count()) return;
    std::string joined;
    const std::size_t used = std::min(texts.size(), static_cast<std::size_t>(cols_));
    for (std::size_t col = 0; col < used; ++col) {
        if (col > 0) joined += '\0';
        const std::string& text = texts[col];
        if (text.find('\0') == std::string::npos)
            joined += text;
        else
            std::copy_if(text.begin(), text.end(), std::back_inserter(joined), [](char c) { return c != '\0'; });
    }
    // Empty cells at the end are left out, as set_text leaves them.
    while (!joined.empty() && joined.back() == '\0') joined.pop_back();
    rows_[static_cast<std::size_t>(row)].texts = std::move(joined);
}

void t_text_grid_table::empty_row(int row)
{
    if (row < 0 || row >= row_count()) return;
    t_row& emptied = rows_[static_cast<std::size_t>(row)];
    std::string().swap(emptied.texts);
    emptied.colors = 0;
    emptied.key = -1;
}

std::vector<std::string> t_text_grid_table::split(int row) const
{
    std::vector<std::string> cells;
    const std::string& text = rows_[static_cast<std::size_t>(row)].texts;
    if (text.empty()) return cells;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find('\0', begin);
        cells.emplace_back(text, begin, end == std::string::npos ? std::string::npos : end - begin);
        if (end == std::string::npos) return cells;
        begin = end + 1;
    }
}

void t_text_grid_table::join(int row, const std::vector<std::string>& cells)
{
    std::size_t used = cells.size();
    while (used > 0 && cells[used - 1].empty()) --used;
    std::string text;
    for (std::size_t i = 0; i < used; ++i) {
        if (i > 0) text += '\0';
        text += cells[i];
    }
    text.shrink_to_fit();
    rows_[static_cast<std::size_t>(row)].texts = std::move(text);
}

void t_text_grid_table::tell_grid(int message, int first, int count)
{
    if (wxGrid* grid = GetView()) {
        wxGridTableMessage change(this, message, first, count);
        grid->ProcessTableMessage(change);
    }
}

void t_text_grid_table::Clear()
{
    for (t_row& row : rows_) std::string().swap(row.texts);
}

bool t_text_grid_table::InsertRows(size_t pos, size_t count)
{
    if (pos >= rows_.size()) return AppendRows(count);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(pos), count, t_row{});
    tell_grid(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, static_cast<int>(pos), static_cast<int>(count));
    return true;
}

bool t_text_grid_table::AppendRows(size_t count)
{
    rows_.resize(rows_.size() + count);
    tell_grid(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(count));
    return true;
}

bool t_text_grid_table::DeleteRows(size_t pos, size_t count)
{
    if (pos >= rows_.size()) return false;
    count = std::min(count, rows_.size() - pos);
    const auto first = rows_.begin() + static_cast<std::ptrdiff_t>(pos);
    rows_.erase(first, first + static_cast<std::ptrdiff_t>(count));
    tell_grid(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(pos), static_cast<int>(count));
    return true;
}

bool t_text_grid_table::InsertCols(size_t pos, size_t count)
{
    if (pos >= static_cast<size_t>(cols_)) return AppendCols(count);
    for (int row = 0; row < GetNumberRows(); ++row) {
        std::vector<std::string> cells = split(row);
        if (pos < cells.size())
            cells.insert(cells.begin() + static_cast<std::ptrdiff_t>(pos), count, std::string());
        join(row, cells);
    }
    for (t_row& row : rows_) row.colors = shifted_colors(row.colors, static_cast<int>(pos), static_cast<int>(count));
    if (pos < col_labels_.size())
        col_labels_.insert(col_labels_.begin() + static_cast<std::ptrdiff_t>(pos), count, wxString());
    if (background_column_ >= static_cast<int>(pos)) background_column_ += static_cast<int>(count);
    cols_ += static_cast<int>(count);
    tell_grid(wxGRIDTABLE_NOTIFY_COLS_INSERTED, static_cast<int>(pos), static_cast<int>(count));
    return true;
}

bool t_text_grid_table::AppendCols(size_t count)
{
    cols_ += static_cast<int>(count);
    tell_grid(wxGRIDTABLE_NOTIFY_COLS_APPENDED, static_cast<int>(count));
    return true;
}

bool t_text_grid_table::DeleteCols(size_t pos, size_t count)
{
    if (pos >= static_cast<size_t>(cols_)) return false;
    count = std::min(count, static_cast<size_t>(cols_) - pos);
    for (int row = 0; row < GetNumberRows(); ++row) {
        std::vector<std::string> cells = split(row);
        if (pos >= cells.size()) continue;
        const auto first = cells.begin() + static_cast<std::ptrdiff_t>(pos);
        cells.erase(first, first + static_cast<std::ptrdiff_t>(std::min(count, cells.size() - pos)));
        join(row, cells);
    }
    for (t_row& row : rows_)
        row.colors = shifted_colors(row.colors, static_cast<int>(pos), -static_cast<int>(count));
    if (pos < col_labels_.size()) {
        const auto first = col_labels_.begin() + static_cast<std::ptrdiff_t>(pos);
        col_labels_.erase(first, first + static_cast<std::ptrdiff_t>(std::min(count, col_labels_.size() - pos)));
    }
    if (background_column_ >= static_cast<int>(pos + count))
        background_column_ -= static_cast<int>(count);
    else if (background_column_ >= static_cast<int>(pos))
        background_column_ = -1;
    cols_ -= static_cast<int>(count);
    tell_grid(wxGRIDTABLE_NOTIFY_COLS_DELETED, static_cast<int>(pos), static_cast<int>(count));
    return true;
}

void t_text_grid_table::SetColLabelValue(int col, const wxString& label)
{
    if (col < 0 || col >= cols_) return;
    if (static_cast<std::size_t>(col) >= col_labels_.size()) col_labels_.resize(static_cast<std::size_t>(col) + 1);
    col_labels_[static_cast<std::size_t>(col)] = label;
}

wxString t_text_grid_table::GetColLabelValue(int col)
{
    if (col >= 0 && static_cast<std::size_t>(col) < col_labels_.size() && !col_labels_[static_cast<std::size_t>(col)].empty())
        return col_labels_[static_cast<std::size_t>(col)];
    return wxGridTableBase::GetColLabelValue(col);
}

int t_text_grid_table::key(int row) const
{
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].key : -1;
}

void t_text_grid_table::set_key(int row, int key)
{
    if (row >= 0 && row < static_cast<int>(rows_.size())) rows_[static_cast<std::size_t>(row)].key = key;
}

t_text_color t_text_grid_table::text_color(int row, int col) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size()) || col < 0 || col >= std::min(cols_, k_colored_columns))
        return t_text_color::normal;
    return static_cast<t_text_color>((rows_[static_cast<std::size_t>(row)].colors >> (2 * col)) & 3);
}

void t_text_grid_table::set_text_color(int row, int col, t_text_color color)
{
    if (row < 0 || row >= static_cast<int>(rows_.size()) || col < 0 || col >= std::min(cols_, k_colored_columns))
        return;
    std::uint64_t& colors = rows_[static_cast<std::size_t>(row)].colors;
    colors = (colors & ~(std::uint64_t{3} << (2 * col))) | (static_cast<std::uint64_t>(color) << (2 * col));
}

std::int32_t t_text_grid_table::background(int row, int col) const
{
    if (row < 0 || row >= row_count() || col != background_column_ || col < 0) return -1;
    return rows_[static_cast<std::size_t>(row)].background;
}

void t_text_grid_table::set_background(int row, int col, std::int32_t color)
{
    if (row < 0 || row >= row_count() || col != background_column_ || col < 0 || col >= cols_) return;
    rows_[static_cast<std::size_t>(row)].background = color < 0 ? -1 : color & 0xFFFFFF;
}

void t_text_grid_table::set_row_text_color(int row, t_text_color color, int except_col)
{
    if (row < 0 || row >= row_count()) return;
    std::uint64_t painted = 0;
    std::uint64_t pattern = 0;
    for (int col = 0; col < std::min(cols_, k_colored_columns); ++col) {
        if (col == except_col) continue;
        painted |= std::uint64_t{3} << (2 * col);
        pattern |= static_cast<std::uint64_t>(color) << (2 * col);
    }
    std::uint64_t& colors = rows_[static_cast<std::size_t>(row)].colors;
    colors = (colors & ~painted) | pattern;
}

wxGridCellAttr* t_text_grid_table::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind)
{
    wxGridCellAttr* look = wxGridTableBase::GetAttr(row, col, kind);
    const t_text_color color = text_color(row, col);
    const std::int32_t fill = background(row, col);
    if (kind != wxGridCellAttr::Any || (color == t_text_color::normal && fill < 0)) return look;
    wxGridCellAttr* shown = look != nullptr ? look->Clone() : new wxGridCellAttr;
    if (look != nullptr) look->DecRef();
    if (color != t_text_color::normal) shown->SetTextColour(::text_color(color));
    if (fill >= 0) shown->SetBackgroundColour(wxColour(static_cast<unsigned long>(fill)));
    return shown;
}

wxColour text_color(t_text_color color)
{
    switch (color) {
    case t_text_color::disabled: return wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    case t_text_color::unplaced: return wxColour(255, 0, 0);
    case t_text_color::normal: break;
    }
    return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
}
