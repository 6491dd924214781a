#pragma once

// The one way an export reaches the disk. Bytes go to a temporary file beside the target; close()
// renames it over the target only when every write, the flush and the close succeeded, so a failed
// export never leaves a half-written file in place of a good one. Text is written with CR LF line
// ends: each line feed not already preceded by a carriage return gets one, also inside a field.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// A free name beside target for a temporary file: it is created empty (mode 0666 less the umask),
// so nobody else takes it. False, with nothing created, when the folder cannot take a file.
bool create_temporary_beside(const std::filesystem::path& target, std::filesystem::path& temporary);

// Flushes a closed file to the disk; false when it cannot be opened or synced.
bool sync_file(const std::filesystem::path& path);

// Ends the life of a temporary file: when written, renames it over target, else (or when the rename
// fails) removes it; temporary is cleared. Returns the rename's error, or no error when target now
// holds the file; a file not written gives io_error.
std::error_code settle_temporary(std::filesystem::path& temporary, const std::filesystem::path& target, bool written);

class t_checked_text_file {
public:
    t_checked_text_file() = default;
    // A file still open is abandoned: its temporary file is removed and the target left alone.
    ~t_checked_text_file();

    t_checked_text_file(const t_checked_text_file&) = delete;
    t_checked_text_file& operator=(const t_checked_text_file&) = delete;

    // Creates the temporary file for target; false when that fails (nothing is created then).
    bool open(const std::filesystem::path& target);
    bool is_open() const { return descriptor_ >= 0; }

    // Appends text; lone line feeds become CR LF. After the first error further writes do nothing.
    void write(std::string_view text);

    // Writes out what is buffered, syncs and closes the file, then renames it over the target.
    // True only when all of it succeeded; otherwise the temporary file is removed.
    bool close();

    // The first error (an errno value) met since open; 0 when none.
    int error() const { return error_; }

private:
    void flush_buffer();
    void abandon();

    int descriptor_ = -1;
    int error_ = 0;
    bool last_was_cr_ = false;
    std::string buffer_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
};
