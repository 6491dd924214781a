#include "model/atomic_file.h"

#include "model/save_temporaries.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

constexpr int k_link_limit = 40;
constexpr int k_name_attempts = 100;

// A path that names the folder itself when the target has no folder part.
std::filesystem::path folder_of(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Whether the link, whose status is given, may be followed where it lies (link_may_be_followed).
int may_follow(const std::filesystem::path& link, const struct stat& status)
{
    struct stat folder {};
    if (::stat(folder_of(link).c_str(), &folder) != 0) return errno;
    return link_may_be_followed(::geteuid(), status.st_uid, folder.st_uid, folder.st_mode) ? 0 : EACCES;
}

// The file a save of path writes: path with its links followed, a relative link read from the
// link's own folder. False for a chain of links that does not end (ELOOP) and for a link that may
// not be followed (EACCES).
bool follow_links(std::filesystem::path path, std::filesystem::path& out, int& error)
{
    for (int hop = 0; hop < k_link_limit; ++hop) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            out = std::move(path);
            return true;
        }
        if ((error = may_follow(path, status)) != 0) return false;
        std::vector<char> link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4095) + 1);
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
            error = length < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const std::filesystem::path next(std::string(link.data(), static_cast<std::size_t>(length)));
        path = next.is_absolute() ? next : folder_of(path) / next;
    }
    error = ELOOP;
    return false;
}

unsigned current_umask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0) return static_cast<unsigned>(std::strtoul(line.c_str() + 6, nullptr, 8)) & 0777;
    return 022;
}

// 0 when a save may create or replace path, else why not; mode and group are what the saved file
// gets (group -1: the one it is created with).
int check_destination(const std::filesystem::path& path, unsigned& mode, long& group)
{
    group = -1;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) return errno;
        mode = 0666 & ~current_umask();
        return 0;
    }
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode)) return EINVAL;
    // The permission test alone lets the superuser through; a file without write bits is read-only
    // for everybody.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0) return EACCES;
    mode = status.st_mode & 07777;
    group = static_cast<long>(status.st_gid);
    return 0;
}

// The folder open for *at calls, and for a sync where it may be read.
int open_folder_descriptor(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 || errno != EACCES) return descriptor;
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Whether a change of a file's mode or owner failed only because the filesystem cannot store it
// (or, for EPERM, this user may not make it there): the file then keeps what it was created with.
bool cannot_be_kept(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == EPERM || error == ENOSYS;
}

bool write_all(int descriptor, std::string_view bytes, int& error)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        if (written == 0) {
            error = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Everything from the descriptor `from` to its end, appended to `to`.
bool copy_all(int from, int to, int& error)
{
    std::vector<char> buffer(std::size_t{1} << 16);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        if (!write_all(to, std::string_view(buffer.data(), static_cast<std::size_t>(got)), error)) return false;
    }
}

} // namespace

bool link_may_be_followed(unsigned follower, unsigned link_owner, unsigned folder_owner, unsigned folder_mode)
{
    const bool shared = (folder_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return link_owner == follower || !shared || link_owner == folder_owner;
}

t_atomic_file::~t_atomic_file()
{
    abandon();
}

void t_atomic_file::fail(int error)
{
    if (error_ == 0) error_ = error != 0 ? error : EIO;
}

bool t_atomic_file::begin(const std::filesystem::path& target)
{
    abandon();
    error_ = 0;
    if (target.empty() || !target.has_filename()) {
        fail(EINVAL);
        return false;
    }
    int error = 0;
    if (!follow_links(target, destination_, error)) {
        fail(error);
        return false;
    }
    if (const int refused = check_destination(destination_, mode_, group_)) {
        fail(refused);
        return false;
    }
    const std::filesystem::path folder = folder_of(destination_);
    folder_descriptor_ = open_folder_descriptor(folder);
    if (folder_descriptor_ < 0) {
        fail(errno);
        return false;
    }
    remove_stale_temporaries(folder, folder_descriptor_, destination_.filename().string());
    return true;
}

bool t_atomic_file::open(const std::filesystem::path& target)
{
    if (!begin(target)) return false;
    if (take_temporary()) return true;
    ::close(folder_descriptor_);
    folder_descriptor_ = -1;
    return false;
}

bool t_atomic_file::open_folder(const std::filesystem::path& target)
{
    if (!open(target)) return false;
    int error = 0;
    if (workspace_.make(destination_.filename().string(), error)) return true;
    abandon();
    fail(error);
    return false;
}

bool t_atomic_file::take_temporary()
{
    for (int attempt = 0; attempt < k_name_attempts; ++attempt) {
        std::string name = new_temporary_name(destination_.filename().string());
        if (name.empty()) break;
        std::filesystem::path candidate = folder_of(destination_) / name;
        int error = 0;
        const int descriptor = make_temporary(candidate, false, error);
        if (descriptor < 0) {
            if (error == EEXIST) continue;
            fail(error);
            return false;
        }
        lock_ = descriptor;
        temporary_ = std::move(candidate);
        return true;
    }
    fail(EEXIST);
    return false;
}

bool t_atomic_file::append(const std::function<bool(int& error)>& put)
{
    if (lock_ < 0 || workspace_.is_made()) fail(EBADF);
    if (error_ != 0) return false;
    int error = 0;
    if (put(error)) return true;
    fail(error);
    return false;
}

bool t_atomic_file::write(std::string_view bytes)
{
    return append([&](int& error) { return write_all(lock_, bytes, error); });
}

bool t_atomic_file::write_from(int descriptor)
{
    return append([&](int& error) { return copy_all(descriptor, lock_, error); });
}

void t_atomic_file::take_workspace_file()
{
    int error = 0;
    const int file = workspace_.open_file(error);
    if (file < 0) fail(error);
    else if (!copy_all(file, lock_, error)) fail(error);
    if (file >= 0) ::close(file);
}

bool t_atomic_file::commit()
{
    if (lock_ < 0) return false;
    if (workspace_.is_made()) take_workspace_file();
    // The lock lives on in the copy, so that the temporary stays ours from the close to the rename.
    int file = -1;
    if (error_ == 0) {
        if (const int copy = ::dup(lock_); copy < 0) {
            fail(errno);
        } else {
            file = lock_;
            lock_ = copy;
        }
    }
    // The group before the mode: a change of group clears the set-id bits.
    if (error_ == 0 && group_ >= 0 && ::fchown(file, static_cast<uid_t>(-1), static_cast<gid_t>(group_)) != 0 &&
        !cannot_be_kept(errno))
        fail(errno);
    if (error_ == 0 && ::fchmod(file, mode_) != 0 && !cannot_be_kept(errno)) fail(errno);
    if (error_ == 0 && ::fsync(file) != 0) fail(errno);
    if (file >= 0 && ::close(file) != 0) fail(errno);
    if (error_ == 0 && ::rename(temporary_.c_str(), destination_.c_str()) != 0) fail(errno);
    if (error_ != 0) {
        abandon();
        return false;
    }
    // The rename itself reaches the disk with the folder.
    ::fsync(folder_descriptor_);
    release();
    return true;
}

void t_atomic_file::abandon()
{
    if (lock_ < 0) return;
    remove_temporary();
    release();
}

void t_atomic_file::release()
{
    workspace_.remove();
    ::close(lock_);
    lock_ = -1;
    ::close(folder_descriptor_);
    folder_descriptor_ = -1;
    temporary_.clear();
}

void t_atomic_file::remove_temporary()
{
    // Through descriptors already open, so that it works when no more can be had.
    const std::string name = temporary_.filename().string();
    if (still_named(folder_descriptor_, name.c_str(), lock_)) ::unlinkat(folder_descriptor_, name.c_str(), 0);
}

bool save_file_whole(const std::filesystem::path& target, std::string_view bytes)
{
    t_atomic_file file;
    return file.open(target) && file.write(bytes) && file.commit();
}

bool copy_file_whole(const std::filesystem::path& source, const std::filesystem::path& target)
{
    const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return false;
    t_atomic_file file;
    const bool copied = file.open(target) && file.write_from(from) && file.commit();
    ::close(from);
    return copied;
}
