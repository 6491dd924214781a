#pragma once

// An XLSX workbook of one worksheet, as the exports write it: strings and numbers into cells, no
// formats. The library writes the whole file at close, into the private workspace of an atomic save
// (model/atomic_file.h), from where the save copies it into place; the file replaces the target
// only when the close reported no error. Any
// cell the library refuses makes the close fail.
//
// While open, the numbers the program formats itself (lengths written as strings) follow the
// chosen numeric locale; the library prints its own numbers at close, under "C", so that a decimal
// comma never reaches the file.

#include "export/number_locale.h"
#include "model/atomic_file.h"
#include "model/locale_guard.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

struct lxw_workbook;
struct lxw_worksheet;

// The longest string a cell holds, in UTF-16 code units (characters beyond it are cut).
constexpr std::size_t k_xlsx_string_max = 32767;

// The longest prefix of text that fits a cell, cut at a whole UTF-8 character.
std::string_view xlsx_cell_string(std::string_view text);

class t_xlsx_workbook {
public:
    t_xlsx_workbook() = default;
    // A workbook still open is abandoned: nothing is written, the target is left alone.
    ~t_xlsx_workbook();

    t_xlsx_workbook(const t_xlsx_workbook&) = delete;
    t_xlsx_workbook& operator=(const t_xlsx_workbook&) = delete;

    // False when the save over target is refused or cannot start; the locale is not touched then.
    bool open(const std::filesystem::path& target, t_number_locale numbers);
    bool is_open() const { return workbook_ != nullptr; }

    // An empty text leaves the cell empty. Rows and columns count from 0.
    void write_string(std::int32_t row, std::int32_t column, std::string_view text);
    // A value that is not finite (which no reader can open) is written as 0.
    void write_number(std::int32_t row, std::int32_t column, double value);

    // Writes the file and gives the numeric locale back; true when the library reported no error,
    // here or at any cell, and the target was replaced.
    bool close();

private:
    bool cell_in_range(std::int32_t row, std::int32_t column);
    void abandon();

    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* worksheet_ = nullptr;
    bool failed_ = false;
    std::optional<t_numeric_locale_guard> locale_;
    t_atomic_file file_;
};
