#pragma once

// What the parts and the stock grid share: blank and filled rows, which row holds which record,
// the rows' links to the records they were filled from, removing blank rows, row text colors, the
// grain and Enabled texts, and the cleaning of the Enabled and Texture cells after a paste. Both
// layouts keep the Length column in the same place; the functions take its column.

#include "model/mixed_number.h"
#include "model/progress.h"
#include "model/record_helpers.h"
#include "model/text_helpers.h"
#include "tables/grid_cells.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Receives each text a refused value shows ("Invalid number:abc"), in cell order; the windows show
// it in a box captioned "Message".
using t_refusal_sink = std::function<void(const std::wstring& shown)>;

// Hands the sink the reason, ":" and the refused text.
void report_refusal(const t_refusal_sink& refused, const std::string& message, std::wstring_view text);

// The cell's text as values are read and checked: without its trailing white space.
std::wstring trimmed_text(const t_grid_cells& grid, int row, int column);

// A blank row has no Length text once its trailing white space is gone, whatever its other cells
// hold; blank rows never become records.
bool grid_row_is_blank(const t_grid_cells& grid, int row, int length_column);

// The rows that hold records, top to bottom: record k comes from row filled[k]. last_blank_row, when
// given, receives the last blank row that lies above some filled row, -1 when there is none.
std::vector<int> grid_filled_rows(const t_grid_cells& grid, int length_column, int* last_blank_row = nullptr);

// The row of record k, -1 when there is no record k; the record of a row, -1 for a blank row or a
// row outside the grid.
int grid_row_of_record(const t_grid_cells& grid, int length_column, int record);
int grid_record_of_row(const t_grid_cells& grid, int length_column, int row);

// Deletes every run of rows whose Length text is empty (untrimmed here) that starts at or above
// limit, each run with one call; limit moves up with the rows deleted. Called with the last blank
// row that read_grid reports, so that a filled row ends every run.
void grid_remove_blank_rows(t_grid_cells& grid, int length_column, int limit);

// The keys of the filled rows, top to bottom: keys[k] is that of the row record k is read from.
std::vector<int> filled_row_keys(const t_grid_cells& grid, int length_column);

// After the grid was read into the table its rows are linked to: removes the blank rows lying above
// last_blank_row as read_grid reported it (none for -1), then links the k-th filled row to record k
// and every blank row to none, so that a part typed into a blank row later starts as a new one.
void relink_rows_after_read(t_grid_cells& grid, int length_column, int last_blank_row);

// A row whose every shown cell but Enabled holds no text, once trailing white space is gone, was
// emptied by the user: it holds no record any more and loses its link. Its hidden cells but Enabled,
// which the user can neither see nor clear, are emptied too, so that a part typed into the row later
// takes none of their texts. Returns whether the row was emptied.
bool unlink_emptied_row(t_grid_cells& grid, int row, int enabled_column);

// Gives every cell of the row the text color.
void grid_set_row_text_colour(t_grid_cells& grid, int row, t_text_color color);

// Grain marks: "=" is grain 1, "||" grain 2, any other text grain 0; grain 0 (and any value but 1
// and 2) shows as " ".
std::uint8_t grain_of_mark(std::wstring_view trimmed);
const wchar_t* mark_of_grain(std::uint8_t grain);
// Writes the grain the mark shows into a record's grain. A mark of no grain leaves a grain that was
// never set (255), which shows the same: read back, a part without a grain keeps its own rotation rule.
void read_grain_mark(std::wstring_view trimmed, std::uint8_t& grain);

// Cell values as records take them from trimmed texts. A length that does not parse keeps what the
// parser read, but one that is not finite or has no denominator reads as zero; an integer is the leading integer of
// the text (0 when it has none), if_empty for an empty text; a real is the leading decimal number
// (0 when it has none or it is not finite), 0 for an empty text.
t_mixed_number length_of_text(std::wstring_view trimmed);
std::int32_t integer_of_text(std::wstring_view trimmed, std::int32_t if_empty);
double real_of_text(std::wstring_view trimmed);

// An Enabled text that is empty or "0" disables its record; any other text enables it.
bool enabled_text_is_on(std::wstring_view trimmed);
// Writes "1" or the empty text into the Enabled cell and gives the row the normal or the disabled
// text color; nothing when the grid has no such column.
void write_enabled_cell(t_grid_cells& grid, int row, int enabled_column, bool enabled);
// The texts of a row written whole (t_grid_cells::set_row_texts): one per column of the grid, each
// placed at a column's position (nothing for a position the grid lacks), the others empty. A text
// made for the row is kept here; a record's own text is only looked at, and must outlive the write.
class t_row_texts {
public:
    explicit t_row_texts(const t_grid_cells& grid)
        : made_(static_cast<std::size_t>(std::max(grid.column_count(), 0))), texts_(made_.size())
    {
    }
    void place(int column, std::wstring made)
    {
        if (!has(column)) return;
        made_[static_cast<std::size_t>(column)] = std::move(made);
        texts_[static_cast<std::size_t>(column)] = made_[static_cast<std::size_t>(column)];
    }
    void place_own(int column, std::wstring_view record_text)
    {
        if (has(column)) texts_[static_cast<std::size_t>(column)] = record_text;
    }
    // "1" or the empty text in the Enabled cell.
    void place_enabled(int column, bool enabled) { place_own(column, enabled ? L"1" : L""); }
    const std::vector<std::wstring_view>& texts() const { return texts_; }

private:
    bool has(int column) const { return column >= 0 && static_cast<std::size_t>(column) < texts_.size(); }

    std::vector<std::wstring> made_;  // never resized: the views of texts_ stay valid
    std::vector<std::wstring_view> texts_;
};

// The texts a part's and a stock row share, under the same names in the records and the layouts:
// the sizes, the quantity, material, label, grain mark and Enabled.
template <class t_columns, class t_record>
void place_shared_texts(t_row_texts& texts, const t_columns& columns, const t_record& record)
{
    texts.place(columns.length.position, record.length.to_wide_text());
    texts.place(columns.width.position, record.width.to_wide_text());
    texts.place(columns.quantity.position, wide_from_int(record.quantity));
    texts.place_own(columns.material.position, record.material);
    texts.place_own(columns.label.position, record.label);
    texts.place_own(columns.grain.position, mark_of_grain(record.grain));
    texts.place_enabled(columns.use_it.position, record.use_it != 0);
}

// Writes the row's texts whole and, where the grid has an Enabled column, gives the row the normal
// or the disabled text color as write_enabled_cell does.
void write_row_texts(t_grid_cells& grid, int row, const t_row_texts& texts, int enabled_column, bool enabled);
// Empties every cell of the row in the normal color, with "1" in the Enabled cell, and unlinks it.
void clear_row(t_grid_cells& grid, int row, int enabled_column);

// The Enabled and the Texture column after a paste. An Enabled text must be the integer 0 or 1; a
// refused one shows its reason and becomes "0", an empty one is left. A Texture text must be a
// grain mark (written back trimmed) or the integer 0, 1 or 2 (written as "", "=", "||"); a refused
// one shows its reason and is emptied.
void normalize_enabled_cell(t_grid_cells& grid, int row, int column, const t_refusal_sink& refused);
void normalize_texture_cell(t_grid_cells& grid, int row, int column, const t_refusal_sink& refused);
// Any other column: the text loses its trailing white space, and is emptied without a word when
// accepts refuses it.
void normalize_plain_cell(t_grid_cells& grid, int row, int column,
                          const std::function<bool(std::wstring_view trimmed)>& accepts);

// The first cell that a check before a run refused: its code (0 when every cell passed), the
// message to show, and where it is.
struct t_cell_failure {
    int code = 0;
    std::string message;
    int row = 0;
    int column = 0;
};

// Checks every cell of every filled row, top to bottom and left to right, but those of the skipped
// columns; each text without its trailing white space, as editing checks it. The first refusal
// ends the check.
using t_cell_rule = std::function<int(std::wstring_view text, int column, std::string& message)>;
t_cell_failure check_filled_rows(const t_grid_cells& grid, int length_column, const std::vector<int>& skipped,
                                 const t_cell_rule& check);

// The block clipped to the grid: rows and columns outside it are dropped.
t_cell_block clipped_block(const t_grid_cells& grid, t_cell_block block);

// Builds a table's records from the filled rows, top to bottom: record k comes from the k-th filled
// row and gets id k. A row linked to a record of `linked` (the table the grid was last filled from
// or read into, which may be the table itself) starts from a copy of that record, so that the fields
// the grid has no column for keep their values; any other row starts from a new record, a rectangle
// (kind 2) of grain 0. read_row(row, record) then writes the fields the grid shows. The records are allocated
// once. The table's saved flag drops when any row was read; when none was, the table is cleared as
// its clear() does, so a table that had rows is no longer saved.
template <typename t_table, typename t_read_row>
void read_filled_rows(t_table& table, const t_grid_cells& grid, int length_column, int& last_blank_row,
                      const t_table& linked, t_read_row read_row)
{
    const std::vector<int> filled = grid_filled_rows(grid, length_column, &last_blank_row);
    if (filled.empty()) {
        table.clear();
        return;
    }
    decltype(table.rows) rows(filled.size());
    for (std::size_t k = 0; k < filled.size(); ++k) {
        const int key = grid.row_key(filled[k]);
        if (key >= 0 && static_cast<std::size_t>(key) < linked.rows.size())
            rows[k] = linked.rows[static_cast<std::size_t>(key)];
        else {
            rows[k].kind = k_kind_rectangle;
            rows[k].grain = 0;
        }
        read_row(filled[k], rows[k]);
        rows[k].id = static_cast<std::int32_t>(k);
    }
    table.rows = std::move(rows);
    table.saved = 0;
}

// Writes record i into row i and links the row to it, appending rows where the grid has too few; the
// rows below are left. Progress counts the records written.
template <typename t_record, typename t_write_row>
void write_records_from_top(t_grid_cells& grid, const std::vector<t_record>& records, t_write_row write_row,
                            t_progress* progress = nullptr)
{
    const int count = static_cast<int>(records.size());
    if (grid.row_count() < count) grid.append_rows(count - grid.row_count());
    for (int i = 0; i < count; ++i) {
        tell_progress(progress, static_cast<std::uint64_t>(i), records.size());
        write_row(records[static_cast<std::size_t>(i)], i);
        grid.set_row_key(i, i);
    }
}
