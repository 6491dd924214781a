#include "model/save_temporaries.h"

#include <cerrno>
#include <fcntl.h>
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

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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

} // namespace

std::string new_temporary_name(std::string_view target_name)
{
    std::string letters;
    if (!random_letters(letters)) return {};
    std::string name(target_name);
    return name.append(k_marker).append(letters).append(k_suffix);
}

std::optional<std::string_view> temporary_target(std::string_view name)
{
    const std::size_t tail = k_marker.size() + k_random_letters + k_suffix.size();
    if (name.size() <= tail) return std::nullopt;
    const std::size_t marker = name.size() - tail;
    if (name.substr(marker, k_marker.size()) != k_marker || name.substr(name.size() - k_suffix.size()) != k_suffix)
        return std::nullopt;
    for (const char c : name.substr(marker + k_marker.size(), k_random_letters))
        if (k_alphabet.find(c) == std::string_view::npos) return std::nullopt;
    return name.substr(0, marker);
}

int make_temporary(const std::filesystem::path& path, bool folder, int& error)
{
    const int descriptor = create_temporary(path, folder, error);
    if (descriptor < 0) return -1;
    error = hold(descriptor, path, folder);
    return error == 0 ? descriptor : -1;
}

bool still_named(int folder, const char* name, int descriptor)
{
    struct stat by_name {};
    struct stat open {};
    return ::fstatat(folder, name, &by_name, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(descriptor, &open) == 0 &&
           same_file(by_name, open);
}

void remove_stale_temporaries(const std::filesystem::path& folder, int folder_descriptor,
                              std::optional<std::string_view> target_name)
{
    std::error_code error;
    std::vector<std::pair<std::string, std::string>> found;  // each temporary's name and its target's
    // A folder that cannot be read to its end (a network folder gone away) ends the scan, with what
    // was read so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::optional<std::string_view> target = temporary_target(name);
        if (target && (!target_name || *target == *target_name)) found.emplace_back(name, std::string(*target));
    }
    for (const auto& [name, target] : found) {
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
                ::unlinkat(descriptor, target.c_str(), 0);
                ::unlinkat(folder_descriptor, name.c_str(), AT_REMOVEDIR);
            } else {
                ::unlinkat(folder_descriptor, name.c_str(), 0);
            }
        }
        ::close(descriptor);
    }
}
