#pragma once

// Where a writer that can only name its file (a library that opens and writes the file itself)
// writes it during a save: a folder of mode 0700 made for that one save, in a place where no other
// user can write, rename or put a link in place of anything, neither there nor in any folder above
// it. The save (model/atomic_file.h) then copies the file into the target's folder. A folder beside
// the target would not do: in a shared folder without the sticky bit another user could swap it for
// a link between its check and the writer's open, and have the writer overwrite a file of ours.
//
// The places tried, in this order: $XDG_RUNTIME_DIR/tavlo, the cache folder's tavlo folder
// ($XDG_CACHE_HOME, else $HOME/.cache), the system's temporary folder ($TMPDIR, else /tmp); only
// absolute paths count, and a place is taken only where keeps_entries_safe holds for it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class t_private_workspace {
public:
    t_private_workspace() = default;
    // A workspace still there is removed.
    ~t_private_workspace();

    t_private_workspace(const t_private_workspace&) = delete;
    t_private_workspace& operator=(const t_private_workspace&) = delete;

    // Makes the folder, file() then being file_name in it; the workspaces that killed saves left in
    // that place go first. False, with error set (an errno value), when no place will do.
    bool make(std::string_view file_name, int& error);
    bool is_made() const { return folder_ >= 0; }
    const std::filesystem::path& file() const { return file_; }

    // The file the writer wrote, opened for reading, never through a link; -1 with error set when
    // there is none or it is no regular file.
    int open_file(int& error) const;

    // Removes the file and the folder, through descriptors already open.
    void remove();

private:
    bool make_in(const std::filesystem::path& place, std::string_view file_name, int& error);

    int place_ = -1;   // the place, open while the workspace is
    int folder_ = -1;  // the workspace, open and locked
    std::string folder_name_;
    std::filesystem::path file_;
};

// The places a workspace may be made in, from the environment, in the order they are tried.
std::vector<std::filesystem::path> workspace_places();

// Whether no other user can rename, remove or replace an entry this user makes in the folder: the
// folder and every folder above it are owned by this user or the superuser and are either writable
// by their owner alone or sticky. False for a path that is no folder or holds a link.
bool keeps_entries_safe(const std::filesystem::path& folder);
