#pragma once

// Splits a delimited text file (CSV, TXT, TSV) into text cells and hands each one, with its row and
// column, to a cell receiver. It knows nothing of parts or stock: column meaning, value checks and
// the conversion to records belong to the import.

#include <cstdint>
#include <filesystem>
#include <istream>

class t_setter_data_base {
public:
    virtual ~t_setter_data_base() = default;

    // One cell; text is zero-terminated and copied by the receiver.
    virtual void set_cell(std::uint32_t row, std::uint32_t column, const char* text) = 0;

    // The same for a row that already exists.
    virtual void set_cell_in_row(std::uint32_t row, std::uint32_t column, const char* text) = 0;
};

// Reads the stream from its start: an optional UTF-8 byte-order mark, then cells split at the
// separator byte and rows at LF; double quotes enclose cells that hold separators or line breaks.
// Bytes pass through unchanged. A stream that cannot be read yields no cells; the result is always
// true.
bool read_delimited_text(std::istream& file, char separator, t_setter_data_base& setter);

// Opens the file by path; false, with no cell delivered, when it cannot be opened.
bool read_delimited_text_file(const std::filesystem::path& path, char separator, t_setter_data_base& setter);
