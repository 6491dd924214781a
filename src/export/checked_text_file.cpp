#include "export/checked_text_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

constexpr std::size_t k_buffer_size = 1 << 16;

} // namespace

bool create_temporary_beside(const std::filesystem::path& target, std::filesystem::path& temporary)
{
    if (target.empty() || !target.has_filename()) return false;
    // The process id keeps two programs apart, the counter two exports of this one.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = target;
        candidate += ".tmp" + std::to_string(static_cast<long>(getpid())) + "_" + std::to_string(counter++);
        const int descriptor = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            ::close(descriptor);
            temporary = std::move(candidate);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool sync_file(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

std::error_code settle_temporary(std::filesystem::path& temporary, const std::filesystem::path& target, bool written)
{
    std::error_code error = std::make_error_code(std::errc::io_error);
    if (written) std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    temporary.clear();
    return error;
}

t_checked_text_file::~t_checked_text_file()
{
    abandon();
}

bool t_checked_text_file::open(const std::filesystem::path& target)
{
    abandon();
    error_ = 0;
    last_was_cr_ = false;
    buffer_.clear();
    std::filesystem::path temporary;
    if (!create_temporary_beside(target, temporary)) {
        error_ = errno != 0 ? errno : EINVAL;
        return false;
    }
    descriptor_ = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor_ < 0) {
        error_ = errno;
        settle_temporary(temporary, target, false);
        return false;
    }
    target_ = target;
    temporary_ = std::move(temporary);
    buffer_.reserve(k_buffer_size + 2);
    return true;
}

void t_checked_text_file::write(std::string_view text)
{
    if (descriptor_ < 0 || error_ != 0) return;
    for (const char c : text) {
        if (c == '\n' && !last_was_cr_) buffer_ += '\r';
        buffer_ += c;
        last_was_cr_ = c == '\r';
        if (buffer_.size() >= k_buffer_size) {
            flush_buffer();
            if (error_ != 0) return;
        }
    }
}

void t_checked_text_file::flush_buffer()
{
    std::size_t done = 0;
    while (error_ == 0 && done < buffer_.size()) {
        const ssize_t written = ::write(descriptor_, buffer_.data() + done, buffer_.size() - done);
        if (written < 0) {
            if (errno != EINTR) error_ = errno;
        } else if (written == 0) {
            error_ = EIO;
        } else {
            done += static_cast<std::size_t>(written);
        }
    }
    buffer_.clear();
}

bool t_checked_text_file::close()
{
    if (descriptor_ < 0) return false;
    flush_buffer();
    if (error_ == 0 && ::fsync(descriptor_) != 0) error_ = errno;
    if (::close(descriptor_) != 0 && error_ == 0) error_ = errno;
    descriptor_ = -1;
    const std::error_code settled = settle_temporary(temporary_, target_, error_ == 0);
    if (settled && error_ == 0) error_ = settled.value();
    return !settled;
}

void t_checked_text_file::abandon()
{
    if (descriptor_ < 0) return;
    ::close(descriptor_);
    descriptor_ = -1;
    settle_temporary(temporary_, target_, false);
}
