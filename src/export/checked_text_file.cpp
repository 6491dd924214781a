#include "export/checked_text_file.h"

#include <string>

namespace {

constexpr std::size_t k_buffer_size = 1 << 16;

} // namespace

t_checked_text_file::~t_checked_text_file() = default;

bool t_checked_text_file::open(const std::filesystem::path& target)
{
    last_was_cr_ = false;
    buffer_.clear();
    if (!file_.open(target)) return false;
    buffer_.reserve(k_buffer_size + 2);
    return true;
}

void t_checked_text_file::write(std::string_view text)
{
    if (!file_.is_open() || file_.error() != 0) return;
    for (const char c : text) {
        if (c == '\n' && !last_was_cr_) buffer_ += '\r';
        buffer_ += c;
        last_was_cr_ = c == '\r';
        if (buffer_.size() >= k_buffer_size) {
            flush_buffer();
            if (file_.error() != 0) return;
        }
    }
}

void t_checked_text_file::flush_buffer()
{
    file_.write(buffer_);
    buffer_.clear();
}

bool t_checked_text_file::close()
{
    if (!file_.is_open()) return false;
    flush_buffer();
    return file_.commit();
}
