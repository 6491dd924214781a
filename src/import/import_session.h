#pragma once

// One import of a delimited text file into the parts or the stock table, as the import dialog
// holds it while the user picks the separators, assigns a field to each column and unticks rows:
// the cells of the file, the column assignment, the ticked rows, and the check of the ticked
// cells that decides whether the import may go on. No window: the dialog shows what this holds.

#include "columns/import_column_order.h"
#include "columns/import_template.h"
#include "files/import_cell_table.h"
#include "model/parts_table.h"
#include "model/progress.h"
#include "model/stock_table.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The items of the list separator choice: ';', ',', ' ' and TAB.
enum t_import_list_item { k_import_semicolon = 0, k_import_comma = 1, k_import_space = 2, k_import_tab = 3 };
// The items of the decimal separator choice: '.' or the decimal point of the user's locale.
enum t_import_decimal_item { k_import_dot = 0, k_import_system = 1 };

// The separator of a list item; any other item gives ';'.
char import_list_separator(int list_item);

// A comma cannot separate both the cells and the decimals: true when the list item is Comma while
// the decimal item is the system's and its decimal point is ','. The dialog then turns the decimal
// item back to Dot.
bool import_separators_clash(int list_item, int decimal_item, char decimal_point);

// The decimal separator the ticked rows are read with: the decimal point for the system item, else
// '.'. The cells are checked and read under the "C" numeric locale when it is '.', else under the
// user's.
char import_decimal_separator(int decimal_item, char decimal_point);

// The first ticked cell that the check refused. row and column count from 0; caption is the
// template caption of the column's field (a text buffer of the interface), text the cell as the file
// gave it (empty for a missing cell).
struct t_import_refusal {
    std::uint32_t row = 0;
    std::uint32_t column = 0;
    const char* caption = nullptr;
    std::string text;
};

// "Incorrect value[Row=3][Column=Length]:abc" in the language in force: row counted from 1.
std::string import_refusal_message(const t_import_refusal& refusal);

class t_import_session {
public:
    // A new import with the table's template (kept by the caller, not copied) and its stored column
    // assignment (copied; the stored one changes only when the caller takes the confirmed one back).
    // Of the stored keywords, only those the template knows are kept, each in its last column.
    void prepare(const t_import_template& import_template, const t_import_column_order& stored_order);

    // Reads the file with the separator. The rows whose cells are all missing or empty are dropped,
    // the others keep their order; the column assignment grows to the file's width with empty
    // slots (it never shrinks: a narrower file only hides the slots past its width), and every row
    // is ticked. False, with no cells and message naming the file, when it cannot be read.
    bool load(const std::filesystem::path& path, char separator, std::string& message);
    // Whether the last load read its file; true before any load.
    bool readable() const { return readable_; }

    const t_dov_data& cells() const { return cells_; }
    std::uint32_t row_count() const { return cells_.num_rows(); }
    // The file's columns; the assignment may hold more slots.
    std::uint32_t column_count() const { return cells_.num_columns(); }
    const t_import_column_order& order() const { return order_; }
    const t_import_template* import_template() const { return template_; }

    // The caption of the column's field, a text buffer of the interface; nullptr for a column
    // without one (or whose keyword the template does not know).
    const char* column_caption(std::uint32_t column) const;
    // The template entry that the column carries, -1 when none.
    int column_entry(std::uint32_t column) const;

    // Gives the column the template entry's field (taking it from any other column), or no field
    // for entry -1; every row keeps its tick. Nothing for a column past the file's width.
    void assign(std::uint32_t column, int entry);

    // One flag per row of cells, non-zero for a ticked row: what the table's fill takes.
    const std::vector<std::uint8_t>& ticked_rows() const { return ticked_; }
    // Whether a row is ticked: an import without one would only empty the table.
    bool has_rows_to_import() const;
    bool is_ticked(std::uint32_t row) const { return row < ticked_.size() && ticked_[row] != 0; }
    void toggle(std::uint32_t row);
    void set_ticked(std::uint32_t row, bool ticked);

    // Checks the ticked rows top to bottom, each from left to right, in the file's columns that
    // carry a field, with that field's value check; a field the import needs (Length) that no
    // column carries counts as an empty cell in every ticked row. Run under the numeric locale of
    // the decimal separator (see import_decimal_separator). False with the first refused cell in
    // that order, though a large file's blocks of rows are checked on several threads; an empty file
    // or one without ticked rows passes. Progress counts the rows checked.
    bool validate(char decimal_separator, t_import_refusal& refusal, t_progress* progress = nullptr) const;

    // Rebuilds the table from the ticked rows, each field from the column the assignment gives it,
    // read with the decimal separator (see fill_from_import).
    void fill(t_parts_table& table, char decimal_separator, t_progress* progress = nullptr) const;
    void fill(t_stock_table& table, char decimal_separator, t_progress* progress = nullptr) const;
    // Once the rows are taken: drops the cells and the ticks, which a large file needs as much memory
    // for as the table filled from them; readable() turns false, so the file is read again before
    // a next check.
    void release();

private:
    t_dov_data cells_;
    t_import_column_order order_;
    const t_import_template* template_ = nullptr;
    std::vector<std::uint8_t> ticked_;
    bool readable_ = true;
};
