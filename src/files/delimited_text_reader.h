#pragma once

// Splits a delimited text file (CSV, TXT, TSV) into text cells and hands each one, with its row and
// column, to a cell receiver. It knows nothing of parts or stock: column meaning, value checks and
// the conversion to records belong to the import.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>

// What one row of an import may hold, so that no file can make the preview crawl: columns, and the
// bytes and lines of one cell (a quote left open makes the rest of the file one cell).
inline constexpr std::uint32_t k_max_import_columns = 1000;
inline constexpr std::size_t k_max_import_cell_bytes = 10000;
inline constexpr std::size_t k_max_import_cell_lines = 100;

class t_setter_data_base {
public:
    virtual ~t_setter_data_base() = default;

    // One cell; text is zero-terminated and copied by the receiver.
    virtual void set_cell(std::uint32_t row, std::uint32_t column, const char* text) = 0;

    // The same for a row that already exists.
    virtual void set_cell_in_row(std::uint32_t row, std::uint32_t column, const char* text) = 0;
};

// Reads the stream from its start: a UTF-8 byte-order mark is skipped, and after a UTF-16 one (little
// or big endian) the text is decoded to UTF-8 first (a lone surrogate becomes U+FFFD); a text without
// a mark that is not valid UTF-8 is read as Windows-1252 as a whole. Then cells are split at the
// separator byte and rows at LF; double quotes enclose cells that hold separators or line breaks.
// Every cell is UTF-8. Refused, with false and message (where given) the text to show: a text holding
// a NUL (no cell delivered), one of more than k_max_text_file_bytes bytes (none either), and the
// first row that passes a limit: more cells than k_max_import_columns, or a cell of more bytes or
// lines than k_max_import_cell_bytes and k_max_import_cell_lines (the message names the row,
// counted from 1 as the file's rows are, blank ones too), or more rows than a run can use
// (k_max_file_rows); the cells delivered before it are the caller's to drop. A stream that cannot
// be read yields no cells.
bool read_delimited_text(std::istream& file, char separator, t_setter_data_base& setter,
                         std::string* message = nullptr);

// Opens the file by path; false, with the message of the refusal and the file's path on the next
// line, when it cannot be opened or is refused.
bool read_delimited_text_file(const std::filesystem::path& path, char separator, t_setter_data_base& setter,
                              std::string* message = nullptr);
