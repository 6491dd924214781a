#include "tables/grid_rows.h"

#include "model/text_helpers.h"
#include "model/utf8.h"
#include "model/value_checks.h"
#include "model/xml_values.h"

#include <algorithm>
#include <cmath>

void report_refusal(const t_refusal_sink& refused, const std::string& message, std::wstring_view text)
{
    if (refused) refused(utf8_to_wide(message) + L":" + std::wstring(text));
}

std::wstring trimmed_text(const t_grid_cells& grid, int row, int column)
{
    std::wstring text = grid.text(row, column);
    text.resize(without_trailing_white_space(text).size());
    return text;
}

bool grid_row_is_blank(const t_grid_cells& grid, int row, int length_column)
{
    return without_trailing_white_space(grid.text(row, length_column)).empty();
}

std::vector<int> grid_filled_rows(const t_grid_cells& grid, int length_column, int* last_blank_row)
{
    std::vector<int> filled;
    int latest_blank = -1;
    int blank_above_filled = -1;
    for (int row = 0; row < grid.row_count(); ++row) {
        if (grid_row_is_blank(grid, row, length_column)) {
            latest_blank = row;
            continue;
        }
        blank_above_filled = latest_blank;
        filled.push_back(row);
    }
    if (last_blank_row != nullptr) *last_blank_row = blank_above_filled;
    return filled;
}

int grid_row_of_record(const t_grid_cells& grid, int length_column, int record)
{
    if (record < 0) return -1;
    for (int row = 0; row < grid.row_count(); ++row)
        if (!grid_row_is_blank(grid, row, length_column) && record-- == 0) return row;
    return -1;
}

int grid_record_of_row(const t_grid_cells& grid, int length_column, int row)
{
    if (row < 0 || row >= grid.row_count() || grid_row_is_blank(grid, row, length_column)) return -1;
    int record = 0;
    for (int above = 0; above < row; ++above)
        if (!grid_row_is_blank(grid, above, length_column)) ++record;
    return record;
}

void grid_remove_blank_rows(t_grid_cells& grid, int length_column, int limit)
{
    int row = 0;
    while (row <= limit && row < grid.row_count()) {
        if (!grid.text(row, length_column).empty()) {
            ++row;
            continue;
        }
        int end = row + 1;
        while (end < grid.row_count() && grid.text(end, length_column).empty()) ++end;
        grid.delete_rows(row, end - row);
        limit -= end - row;
    }
}

std::vector<int> filled_row_keys(const t_grid_cells& grid, int length_column)
{
    std::vector<int> keys;
    for (const int row : grid_filled_rows(grid, length_column)) keys.push_back(grid.row_key(row));
    return keys;
}

void relink_rows_after_read(t_grid_cells& grid, int length_column, int last_blank_row)
{
    if (last_blank_row != -1) grid_remove_blank_rows(grid, length_column, last_blank_row);
    int record = 0;
    for (int row = 0; row < grid.row_count(); ++row)
        grid.set_row_key(row, grid_row_is_blank(grid, row, length_column) ? -1 : record++);
}

bool unlink_emptied_row(t_grid_cells& grid, int row, int enabled_column)
{
    for (int column = 0; column < grid.column_count(); ++column)
        if (column != enabled_column && grid.column_shown(column) && !trimmed_text(grid, row, column).empty())
            return false;
    for (int column = 0; column < grid.column_count(); ++column)
        if (column != enabled_column && !grid.column_shown(column)) grid.set_text(row, column, L"");
    grid.set_row_key(row, -1);
    return true;
}

void grid_set_row_text_colour(t_grid_cells& grid, int row, t_text_color color)
{
    grid.set_row_text_color(row, color);
}

std::uint8_t grain_of_mark(std::wstring_view trimmed)
{
    if (trimmed == L"=") return 1;
    if (trimmed == L"||") return 2;
    return 0;
}

const wchar_t* mark_of_grain(std::uint8_t grain)
{
    if (grain == 1) return L"=";
    if (grain == 2) return L"||";
    return L" ";
}

void read_grain_mark(std::wstring_view trimmed, std::uint8_t& grain)
{
    const std::uint8_t shown = grain_of_mark(trimmed);
    if (shown != 0 || grain != 255) grain = shown;
}

t_mixed_number length_of_text(std::wstring_view trimmed)
{
    t_mixed_number length;
    length.parse_wide(trimmed);
    if (length.denominator < 1 || !std::isfinite(length.to_double())) length.clear();
    return length;
}

std::int32_t integer_of_text(std::wstring_view trimmed, std::int32_t if_empty)
{
    return trimmed.empty() ? if_empty : read_leading_int(wide_to_utf8(trimmed).c_str());
}

double real_of_text(std::wstring_view trimmed)
{
    return trimmed.empty() ? 0.0 : read_leading_real(wide_to_utf8(trimmed).c_str());
}

bool enabled_text_is_on(std::wstring_view trimmed)
{
    return !trimmed.empty() && trimmed != L"0";
}

void write_enabled_cell(t_grid_cells& grid, int row, int enabled_column, bool enabled)
{
    if (!grid.has_column(enabled_column)) return;
    grid.set_text(row, enabled_column, enabled ? L"1" : L"");
    grid_set_row_text_colour(grid, row, enabled ? t_text_color::normal : t_text_color::disabled);
}

void write_row_texts(t_grid_cells& grid, int row, const t_row_texts& texts, int enabled_column, bool enabled)
{
    grid.set_row_texts(row, texts.texts());
    if (grid.has_column(enabled_column))
        grid_set_row_text_colour(grid, row, enabled ? t_text_color::normal : t_text_color::disabled);
}

void clear_row(t_grid_cells& grid, int row, int enabled_column)
{
    grid.empty_row(row);
    grid.set_text(row, enabled_column, L"1");
}

void normalize_enabled_cell(t_grid_cells& grid, int row, int column, const t_refusal_sink& refused)
{
    const std::wstring text = trimmed_text(grid, row, column);
    if (text.empty()) return;
    int value = 0;
    std::string message;
    if (check_int_in_range(text, 0, 1, value, message) != k_number_accepted) {
        report_refusal(refused, message, text);
        value = 0;
    }
    grid.set_text(row, column, value == 1 ? L"1" : L"0");
}

void normalize_texture_cell(t_grid_cells& grid, int row, int column, const t_refusal_sink& refused)
{
    const std::wstring text = trimmed_text(grid, row, column);
    if (text.empty() || text == L"=" || text == L"||") {
        grid.set_text(row, column, text);
        return;
    }
    int value = 0;
    std::string message;
    if (check_int_in_range(text, 0, 2, value, message) != k_number_accepted) {
        report_refusal(refused, message, text);
        value = 0;
    }
    grid.set_text(row, column, value == 0 ? L"" : mark_of_grain(static_cast<std::uint8_t>(value)));
}

void normalize_plain_cell(t_grid_cells& grid, int row, int column,
                          const std::function<bool(std::wstring_view trimmed)>& accepts)
{
    const std::wstring text = trimmed_text(grid, row, column);
    grid.set_text(row, column, text.empty() || accepts(text) ? text : L"");
}

t_cell_failure check_filled_rows(const t_grid_cells& grid, int length_column, const std::vector<int>& skipped,
                                 const t_cell_rule& check)
{
    t_cell_failure failure;
    for (int row = 0; row < grid.row_count(); ++row) {
        if (grid_row_is_blank(grid, row, length_column)) continue;
        for (int column = 0; column < grid.column_count(); ++column) {
            if (std::find(skipped.begin(), skipped.end(), column) != skipped.end()) continue;
            failure.code = check(trimmed_text(grid, row, column), column, failure.message);
            if (failure.code != 0) {
                failure.row = row;
                failure.column = column;
                return failure;
            }
        }
    }
    failure.message.clear();
    return failure;
}

t_cell_block clipped_block(const t_grid_cells& grid, t_cell_block block)
{
    block.first_row = std::max(block.first_row, 0);
    block.first_column = std::max(block.first_column, 0);
    block.last_row = std::min(block.last_row, grid.row_count() - 1);
    block.last_column = std::min(block.last_column, grid.column_count() - 1);
    return block;
}
