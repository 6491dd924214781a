#include "export/sections.h"

#include "model/text_helpers.h"
#include "texts/text_buffers.h"

void write_csv_listing_heading(t_csv_file& file, std::string_view title, std::int32_t n, std::int32_t quantity)
{
    // Semicolons whatever the separator: under another one the heading is one field.
    const std::string number = utf8_from_int(n);
    const std::string count = utf8_from_int(quantity);
    if (file.separator() == ';') {
        file.line({title, number, txt_quantity, count});
        return;
    }
    file.line({std::string(title) + ";" + number + ";" + txt_quantity + ";" + count});
}

void write_xlsx_listing_heading(t_xlsx_workbook& book, std::int32_t& row, std::string_view title, std::int32_t n,
                                std::int32_t quantity)
{
    book.write_string(row, 0, title);
    book.write_number(row, 1, n);
    book.write_string(row, 2, txt_quantity);
    book.write_number(row, 3, quantity);
    ++row;
}
