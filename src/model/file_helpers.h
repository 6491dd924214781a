#pragma once

// Small file and time helpers of the start-up and the exports. Paths are wide texts, stored on disk
// as their UTF-8 bytes.

#include <ctime>
#include <string>
#include <string_view>

bool file_exists(std::wstring_view path);  // a regular file (or a link to one)
bool dir_exists(std::wstring_view path);
// Creates one directory level (permissions 0777 less the umask); false when it fails or the
// directory already exists.
bool make_dir(std::wstring_view path);

// Local time as "%Y_%m_%d_%H_%M_%S" (2025_03_07_14_05_09), for default names of exported files.
std::string local_time_stamp();
std::string local_time_stamp(std::time_t when);
