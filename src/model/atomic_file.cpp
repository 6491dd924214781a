#include "model/atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::string_view k_marker = ".tavlo-";
constexpr std::string_view k_suffix = ".tmp";
// 32 letters and digits, so that each random byte gives one of them without bias: 60 bits a name.
constexpr std::string_view k_alphabet = "abcdefghijklmnopqrstuvwxyz234567";
constexpr std::size_t k_random_letters = 12;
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

bool random_letters(std::string& letters)
{
    unsigned char bytes[k_random_letters];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno != EINTR) return false;
        if (n > 0) got += static_cast<std::size_t>(n);
    }
    letters.clear();
    for (const unsigned char byte : bytes) letters += k_alphabet[byte % k_alphabet.size()];
    return true;
}

bool is_temporary_of(std::string_view name, std::string_view target_name)
{
    const std::size_t prefix = target_name.size() + k_marker.size();
    if (name.size() != prefix + k_random_letters + k_suffix.size()) return false;
    if (name.substr(0, target_name.size()) != target_name || name.substr(target_name.size(), k_marker.size()) != k_marker)
        return false;
    if (name.substr(prefix + k_random_letters) != k_suffix) return false;
    for (const char c : name.substr(prefix, k_random_letters))
        if (k_alphabet.find(c) == std::string_view::npos) return false;
    return true;
}

// The folder open for *at calls, and for a sync where it may be read.
int open_folder_descriptor(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 || errno != EACCES) return descriptor;
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the entry `name` of the folder open as `folder` is still the file open as descriptor.
bool still_named(int folder, const char* name, int descriptor)
{
    struct stat by_name {};
    struct stat open {};
    return ::fstatat(folder, name, &by_name, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(descriptor, &open) == 0 &&
           same_file(by_name, open);
}

// Removes the temporaries of target_name in folder that belong to this user and that no save
// holds locked any more: what saves that were killed left.
void remove_stale_temporaries(const std::filesystem::path& folder, int folder_descriptor, const std::string& target_name)
{
    std::error_code error;
    std::vector<std::string> names;
    // A folder that cannot be read to its end (a network folder gone away) ends the scan, with what
    // was read so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (is_temporary_of(name, target_name)) names.push_back(name);
    }
    for (const std::string& name : names) {
        const int descriptor =
            ::openat(folder_descriptor, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct stat status {};
        // A temporary folder keeps the mode it was made with.
        const bool ours =
            ::fstat(descriptor, &status) == 0 && status.st_uid == ::geteuid() &&
            (S_ISREG(status.st_mode) || (S_ISDIR(status.st_mode) && (status.st_mode & 07777) == 0700));
        if (ours && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && still_named(folder_descriptor, name.c_str(), descriptor)) {
            if (S_ISDIR(status.st_mode)) {
                // Only the file a writer writes there goes; a folder holding anything else stays.
                ::unlinkat(descriptor, target_name.c_str(), 0);
                ::unlinkat(folder_descriptor, name.c_str(), AT_REMOVEDIR);
            } else {
                ::unlinkat(folder_descriptor, name.c_str(), 0);
            }
        }
        ::close(descriptor);
    }
}

// Locks a temporary just created at path and checks that the name still leads to it: another
// save's clean-up may have taken it in between. 0 when it is held; otherwise the descriptor is
// closed, the temporary removed while the name still leads to it, and the result is EEXIST when
// another name may do, else why no temporary can be had here.
int hold(int descriptor, const std::filesystem::path& path, bool folder)
{
    int error = 0;
    // Where the filesystem has no flock (NFS without its lock service, some FUSE filesystems) the
    // save goes on without the lock: the lock then does not guard the temporary, but the clean-up of
    // other saves cannot lock it there either and so never removes it.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) error = EEXIST;
    struct stat by_name {};
    struct stat open {};
    const bool named = ::lstat(path.c_str(), &by_name) == 0 && ::fstat(descriptor, &open) == 0 && same_file(by_name, open);
    if (!named) error = EEXIST;
    // A file is created open, exclusively and never through a link, so it is ours whatever owner the
    // filesystem shows; a folder is made and then opened, and another user's may have taken its name
    // in between.
    else if (error == 0 && folder && open.st_uid != ::geteuid()) error = EPERM;
    if (error == 0) return 0;
    if (named) {
        if (folder) ::rmdir(path.c_str());
        else ::unlink(path.c_str());
    }
    ::close(descriptor);
    return error;
}

// Creates the temporary at path, a file or a folder, and opens it. -1 when it cannot, with error
// EEXIST when another name may do.
int create_temporary(const std::filesystem::path& path, bool folder, int& error)
{
    if (!folder) {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0) error = errno;
        return descriptor;
    }
    if (::mkdir(path.c_str(), 0700) != 0) {
        error = errno;
        return -1;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        // Taken away or replaced since it was made: another name.
        ::rmdir(path.c_str());
        error = EEXIST;
    }
    return descriptor;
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
    folder_file_.clear();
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
    return create(target, false);
}

bool t_atomic_file::open_folder(const std::filesystem::path& target)
{
    return create(target, true);
}

bool t_atomic_file::create(const std::filesystem::path& target, bool folder)
{
    if (!begin(target)) return false;
    if (take_temporary(folder)) return true;
    ::close(folder_descriptor_);
    folder_descriptor_ = -1;
    return false;
}

bool t_atomic_file::take_temporary(bool folder)
{
    std::string letters;
    for (int attempt = 0; attempt < k_name_attempts; ++attempt) {
        if (!random_letters(letters)) break;
        std::filesystem::path candidate = destination_;
        candidate += std::string(k_marker) + letters + std::string(k_suffix);
        int error = 0;
        const int descriptor = create_temporary(candidate, folder, error);
        if (descriptor < 0) {
            if (error == EEXIST) continue;
            fail(error);
            return false;
        }
        if (const int lost = hold(descriptor, candidate, folder)) {
            if (lost == EEXIST) continue;
            fail(lost);
            return false;
        }
        lock_ = descriptor;
        folder_ = folder;
        temporary_ = std::move(candidate);
        if (folder) folder_file_ = temporary_ / destination_.filename();
        return true;
    }
    fail(EEXIST);
    return false;
}

bool t_atomic_file::write(std::string_view bytes)
{
    if (lock_ < 0 || folder_) fail(EBADF);
    if (error_ != 0) return false;
    int error = 0;
    if (write_all(lock_, bytes, error)) return true;
    fail(error);
    return false;
}

bool t_atomic_file::commit()
{
    if (lock_ < 0) return false;
    // The file itself: the temporary, or what the writer left in the temporary folder.
    int file = lock_;
    if (folder_) {
        file = ::openat(lock_, folder_file_.filename().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        struct stat status {};
        if (file < 0 || ::fstat(file, &status) != 0) fail(errno);
        else if (!S_ISREG(status.st_mode)) fail(EINVAL);
    } else {
        // The lock lives on in the copy, so that the temporary stays ours from the close to the rename.
        const int copy = ::dup(lock_);
        if (copy < 0) {
            fail(errno);
            file = -1;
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
    const std::filesystem::path& written = folder_ ? folder_file_ : temporary_;
    if (error_ == 0 && ::rename(written.c_str(), destination_.c_str()) != 0) fail(errno);
    if (error_ != 0) {
        abandon();
        return false;
    }
    // The rename itself reaches the disk with the folder.
    ::fsync(folder_descriptor_);
    if (folder_) ::rmdir(temporary_.c_str());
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
    ::close(lock_);
    lock_ = -1;
    ::close(folder_descriptor_);
    folder_descriptor_ = -1;
    temporary_.clear();
    folder_file_.clear();
}

void t_atomic_file::remove_temporary()
{
    // Through descriptors already open, so that it works when no more can be had.
    const std::string name = temporary_.filename().string();
    if (still_named(folder_descriptor_, name.c_str(), lock_)) {
        if (folder_) ::unlinkat(lock_, folder_file_.filename().c_str(), 0);
        ::unlinkat(folder_descriptor_, name.c_str(), folder_ ? AT_REMOVEDIR : 0);
    }
}

bool save_file_whole(const std::filesystem::path& target, std::string_view bytes)
{
    t_atomic_file file;
    return file.open(target) && file.write(bytes) && file.commit();
}
