#include "model/private_workspace.h"

#include "model/save_temporaries.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int k_name_attempts = 100;

// The variable's value when it is an absolute path; empty otherwise.
std::filesystem::path absolute_variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

bool owned_and_closed(const struct stat& status)
{
    const bool owner = status.st_uid == ::geteuid() || status.st_uid == 0;
    const bool closed = (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (status.st_mode & S_ISVTX) != 0;
    return S_ISDIR(status.st_mode) && owner && closed;
}

// Makes the folders of place that are missing, each only in a folder found safe; true when place is
// there and safe.
bool make_safe_place(const std::filesystem::path& place)
{
    if (keeps_entries_safe(place)) return true;
    const std::filesystem::path parent = place.parent_path();
    if (parent == place || !make_safe_place(parent)) return false;
    if (::mkdir(place.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return keeps_entries_safe(place);
}

} // namespace

std::vector<std::filesystem::path> workspace_places()
{
    std::vector<std::filesystem::path> places;
    if (const std::filesystem::path runtime = absolute_variable("XDG_RUNTIME_DIR"); !runtime.empty())
        places.push_back(runtime / "tavlo");
    std::filesystem::path cache = absolute_variable("XDG_CACHE_HOME");
    if (const std::filesystem::path home = absolute_variable("HOME"); cache.empty() && !home.empty())
        cache = home / ".cache";
    if (!cache.empty()) places.push_back(cache / "tavlo");
    const std::filesystem::path temporary = absolute_variable("TMPDIR");
    places.push_back(temporary.empty() ? std::filesystem::path("/tmp") : temporary);
    return places;
}

bool keeps_entries_safe(const std::filesystem::path& folder)
{
    if (!folder.is_absolute()) return false;
    std::filesystem::path level = folder.lexically_normal();
    if (!level.has_filename()) level = level.parent_path();  // a trailing '/'
    for (;; level = level.parent_path()) {
        struct stat status {};
        if (::lstat(level.c_str(), &status) != 0 || !owned_and_closed(status)) return false;
        if (level == level.root_path()) return true;
    }
}

t_private_workspace::~t_private_workspace()
{
    remove();
}

bool t_private_workspace::make(std::string_view file_name, int& error)
{
    remove();
    error = EACCES;
    for (const std::filesystem::path& place : workspace_places())
        if (make_in(place, file_name, error)) return true;
    return false;
}

bool t_private_workspace::make_in(const std::filesystem::path& place, std::string_view file_name, int& error)
{
    if (!make_safe_place(place)) return false;
    place_ = ::open(place.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (place_ < 0) {
        error = errno;
        return false;
    }
    remove_stale_temporaries(place, place_, std::nullopt);
    for (int attempt = 0; attempt < k_name_attempts; ++attempt) {
        std::string name = new_temporary_name(file_name);
        if (name.empty()) break;
        folder_ = make_temporary(place / name, true, error);
        if (folder_ >= 0) {
            folder_name_ = std::move(name);
            file_ = place / folder_name_ / std::string(file_name);
            return true;
        }
        if (error != EEXIST) break;
    }
    ::close(place_);
    place_ = -1;
    return false;
}

int t_private_workspace::open_file(int& error) const
{
    const int file = ::openat(folder_, file_.filename().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0) {
        error = errno;
    } else if (!S_ISREG(status.st_mode)) {
        error = EINVAL;
    } else {
        return file;
    }
    if (file >= 0) ::close(file);
    return -1;
}

void t_private_workspace::remove()
{
    if (folder_ < 0) return;
    if (still_named(place_, folder_name_.c_str(), folder_)) {
        ::unlinkat(folder_, file_.filename().c_str(), 0);
        ::unlinkat(place_, folder_name_.c_str(), AT_REMOVEDIR);
    }
    ::close(folder_);
    folder_ = -1;
    ::close(place_);
    place_ = -1;
    folder_name_.clear();
    file_.clear();
}
