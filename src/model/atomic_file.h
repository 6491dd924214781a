#pragma once

// The one way a file of the program reaches the disk. A save writes a temporary file in the
// target's folder and renames it over the target only once every write, the sync and the close
// succeeded, so a failed or interrupted save leaves the old file whole.
//
// - A target that is a symbolic link is saved through it, into the file it names (followed link by
//   link), which keeps its mode and, where this user may give it, its group; a new file gets 0666
//   less the umask. A link is followed only where the kernel would follow it for this user with
//   fs.protected_symlinks set (link_may_be_followed): otherwise another user's link in a shared
//   folder such as /tmp could make the save replace any file of ours it names.
// - An existing target marked read-only, or one this user may not write, is refused, as is one
//   that is no regular file.
// - The temporary is created exclusively, never through a link, with mode 0600 and a name nobody
//   can guess: "<target's name>.tavlo-<12 random letters and digits>.tmp". It is written through
//   the descriptor it was created with and locked while the save runs (where the filesystem has
//   locks).
// - Temporaries of the same target with that name, left by a save that was killed (no process
//   holds their lock any more) and owned by this user, are removed before a save over it
//   (model/save_temporaries.h).

#include "model/private_workspace.h"

#include <filesystem>
#include <functional>
#include <string_view>

class t_atomic_file {
public:
    t_atomic_file() = default;
    // A save still open is abandoned.
    ~t_atomic_file();

    t_atomic_file(const t_atomic_file&) = delete;
    t_atomic_file& operator=(const t_atomic_file&) = delete;

    // Starts a save over target: the temporary file is created. False, with nothing created and
    // error() set, when the target may not be saved or no file can be created beside it.
    bool open(const std::filesystem::path& target);
    // The same for a writer that can only name a file: it writes its file at folder_file(), in a
    // private workspace away from the target's folder (model/private_workspace.h), and commit()
    // copies that file into the temporary before it renames the temporary over the target.
    bool open_folder(const std::filesystem::path& target);
    bool is_open() const { return lock_ >= 0; }
    const std::filesystem::path& folder_file() const { return workspace_.file(); }

    // Appends all of bytes (to a save made by open). After the first error nothing more is written.
    bool write(std::string_view bytes);
    // The same for everything the descriptor reads, up to its end.
    bool write_from(int descriptor);

    // Gives the file the target's group and mode (where the filesystem keeps them and this user may
    // give them), syncs and closes it and renames it over the target. True only when all of it
    // succeeded; otherwise the temporary is removed and the target left alone.
    bool commit();
    // Removes the temporary; the target is left alone.
    void abandon();

    // The first error (an errno value) since open; 0 when none.
    int error() const { return error_; }
    // Where the file goes: the target with its links followed.
    const std::filesystem::path& destination() const { return destination_; }

private:
    bool begin(const std::filesystem::path& target);
    bool take_temporary();
    // Appends what put writes to the temporary, unless an error came first.
    bool append(const std::function<bool(int& error)>& put);
    void take_workspace_file();
    void fail(int error);
    void remove_temporary();
    void release();

    int lock_ = -1;               // the temporary file, open and locked
    int folder_descriptor_ = -1;  // the target's folder, open while the temporary is
    int error_ = 0;
    unsigned mode_ = 0;
    long group_ = -1;  // the replaced file's group; -1 for a new file
    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    t_private_workspace workspace_;  // made only for a writer that names its file
};

// Whether a link may be followed by a save of the user `follower`, as the kernel rules with
// fs.protected_symlinks set: when the link is the follower's own, when its folder is not both
// sticky and world-writable, or when the link's owner owns that folder.
bool link_may_be_followed(unsigned follower, unsigned link_owner, unsigned folder_owner, unsigned folder_mode);

// A whole file in one save; false when any of it failed (the old file is left whole then).
bool save_file_whole(const std::filesystem::path& target, std::string_view bytes);
// A copy of the file source as it is now (read through its links), in one save at target.
bool copy_file_whole(const std::filesystem::path& source, const std::filesystem::path& target);
