#include "export/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <cmath>
#include <string>

std::string_view xlsx_cell_string(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte: part of the character before
        const std::size_t width = byte >= 0xF0 ? 2 : 1;  // four-byte characters take two UTF-16 units
        if (units + width > k_xlsx_string_max) return text.substr(0, i);
        units += width;
    }
    return text;
}

namespace {

// XML forbids the noncharacters U+FFFE and U+FFFF, which the library copies as they are: one would
// make the whole string table unreadable. U+FFFD takes their place, in as many bytes.
void replace_xml_noncharacters(std::string& text)
{
    for (std::size_t at = text.find("\xEF\xBF"); at != std::string::npos; at = text.find("\xEF\xBF", at + 1))
        if (at + 2 < text.size() && (text[at + 2] == '\xBE' || text[at + 2] == '\xBF')) text[at + 2] = '\xBD';
}

}  // namespace

t_xlsx_workbook::~t_xlsx_workbook()
{
    abandon();
}

bool t_xlsx_workbook::open(const std::filesystem::path& target, t_number_locale numbers)
{
    abandon();
    failed_ = false;
    // The library writes its file by name at close: into a folder only this user can reach.
    if (!file_.open_folder(target)) return false;
    workbook_ = workbook_new(file_.folder_file().c_str());
    worksheet_ = workbook_ != nullptr ? workbook_add_worksheet(workbook_, nullptr) : nullptr;
    if (worksheet_ == nullptr) {
        abandon();
        return false;
    }
    locale_.emplace(numeric_locale_name(numbers));
    return true;
}

bool t_xlsx_workbook::cell_in_range(std::int32_t row, std::int32_t column)
{
    const bool in_range = row >= 0 && row < LXW_ROW_MAX && column >= 0 && column < LXW_COL_MAX;
    if (!in_range) failed_ = true;
    return in_range && worksheet_ != nullptr;
}

void t_xlsx_workbook::write_string(std::int32_t row, std::int32_t column, std::string_view text)
{
    if (!cell_in_range(row, column) || text.empty()) return;
    std::string cell(xlsx_cell_string(text));
    replace_xml_noncharacters(cell);
    if (worksheet_write_string(worksheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                               cell.c_str(), nullptr) != LXW_NO_ERROR)
        failed_ = true;
}

void t_xlsx_workbook::write_number(std::int32_t row, std::int32_t column, double value)
{
    if (!cell_in_range(row, column)) return;
    if (!std::isfinite(value)) value = 0.0;
    if (worksheet_write_number(worksheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value,
                               nullptr) != LXW_NO_ERROR)
        failed_ = true;
}

bool t_xlsx_workbook::close()
{
    if (workbook_ == nullptr) return false;
    lxw_error closed;
    {
        t_numeric_locale_guard c_numbers(k_c_numeric_locale);
        closed = workbook_close(workbook_);  // frees the workbook whatever it reports
    }
    workbook_ = nullptr;
    worksheet_ = nullptr;
    locale_.reset();
    if (closed == LXW_NO_ERROR && !failed_) return file_.commit();
    file_.abandon();
    return false;
}

void t_xlsx_workbook::abandon()
{
    if (workbook_ != nullptr) lxw_workbook_free(workbook_);
    workbook_ = nullptr;
    worksheet_ = nullptr;
    locale_.reset();
    file_.abandon();
}
