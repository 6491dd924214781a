#pragma once

// The temporaries of the atomic save (model/atomic_file.h): their names, how one is made and held,
// and the clean-up of those that killed saves left.
//
// A temporary is "<target's name>.tavlo-<12 random letters and digits>.tmp", a file of mode 0600 or
// a folder of mode 0700, locked while its save runs (where the filesystem has locks).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A new temporary's name for the target's name; empty when no random bytes can be had.
std::string new_temporary_name(std::string_view target_name);

// The target's name of a temporary's name; none for any other name.
std::optional<std::string_view> temporary_target(std::string_view name);

// Makes the temporary at path, a file or a folder, opens it exclusively, never through a link, and
// locks it. The descriptor, or -1 with error set: EEXIST when another name may do.
int make_temporary(const std::filesystem::path& path, bool folder, int& error);

// Whether the entry `name` of the folder open as `folder` is still the file open as descriptor.
bool still_named(int folder, const char* name, int descriptor);

// Removes from the folder the temporaries of target_name (of any target for none) that belong to
// this user and that no save holds locked any more: what saves that were killed left. A folder goes
// only while it is private (0700) and holds nothing but the file a writer writes there.
void remove_stale_temporaries(const std::filesystem::path& folder, int folder_descriptor,
                              std::optional<std::string_view> target_name);
