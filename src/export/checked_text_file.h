#pragma once

// A text export on its way to the disk, through one atomic save (model/atomic_file.h): close()
// replaces the target only when every write, the sync and the close succeeded, so a failed export
// never leaves a half-written file in place of a good one. Text is written with CR LF line ends:
// each line feed not already preceded by a carriage return gets one, also inside a field.

#include "model/atomic_file.h"

#include <filesystem>
#include <string>
#include <string_view>

class t_checked_text_file {
public:
    t_checked_text_file() = default;
    // A file still open is abandoned: its temporary file is removed and the target left alone.
    ~t_checked_text_file();

    t_checked_text_file(const t_checked_text_file&) = delete;
    t_checked_text_file& operator=(const t_checked_text_file&) = delete;

    // Starts the save over target; false when it is refused or fails (nothing is created then).
    bool open(const std::filesystem::path& target);
    bool is_open() const { return file_.is_open(); }

    // Appends text; lone line feeds become CR LF. After the first error further writes do nothing.
    void write(std::string_view text);

    // Writes out what is buffered and replaces the target. True only when all of it succeeded;
    // otherwise the temporary file is removed.
    bool close();

    // The first error (an errno value) met since open; 0 when none.
    int error() const { return file_.error(); }

private:
    void flush_buffer();

    t_atomic_file file_;
    bool last_was_cr_ = false;
    std::string buffer_;
};
