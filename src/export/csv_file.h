#pragma once

// A CSV file of an export: UTF-8 with a byte-order mark, CR LF line ends, fields joined by the
// chosen separator and quoted where they must be, numbers printed under the chosen numeric locale
// for as long as the file is open. Nothing replaces the target unless close() succeeds.

#include "export/checked_text_file.h"
#include "export/number_locale.h"
#include "model/locale_guard.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The field as written: a text that is not empty and holds the separator, a double quote, CR or LF
// in double quotes (inner quotes doubled), any other text unchanged.
std::string csv_field(std::string_view text, char separator);

class t_csv_file {
public:
    // Starts the file with the byte-order mark and switches the numeric locale of this thread until
    // close. False when the file cannot be created; the locale is not touched then.
    bool open(const std::filesystem::path& target, char field_separator, t_number_locale numbers);
    bool is_open() const { return file_.is_open(); }
    char separator() const { return separator_; }

    // One field of the current line, through the quoting test; the separator goes between fields.
    void field(std::string_view text);
    // Ends the current line (no separator after its last field).
    void end_line();
    // A whole line of fields.
    void line(std::initializer_list<std::string_view> fields);
    // A whole line of fields between which another separator stands, and quoted for it.
    void line(char separator, std::initializer_list<std::string_view> fields);

    // Closes the file and gives the numeric locale back; true when every byte reached the disk and
    // the target was replaced.
    bool close();

private:
    t_checked_text_file file_;
    std::optional<t_numeric_locale_guard> locale_;
    char separator_ = ';';
    bool line_started_ = false;
};
