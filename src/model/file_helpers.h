#pragma once

// Small file and time helpers of the start-up and the exports. Paths are wide texts, stored on disk
// as their UTF-8 bytes.

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A path of the program (UTF-32 text) as the file system takes it: UTF-8 bytes.
std::filesystem::path to_path(std::wstring_view path);

bool file_exists(std::wstring_view path);  // a regular file (or a link to one)
bool dir_exists(std::wstring_view path);
// Creates one directory level (permissions 0777 less the umask); false when it fails or the
// directory already exists.
bool make_dir(std::wstring_view path);

// Local time as "%Y_%m_%d_%H_%M_%S" (2025_03_07_14_05_09), for default names of exported files.
std::string local_time_stamp();
std::string local_time_stamp(std::time_t when);

// The file name a save writes when the name typed is `name` and the type chosen in the chooser has
// `extension` ("csv"; empty for one without), the chooser offering the types `offered`: the name
// with "." and the extension added when it has none of its own (digits alone after the last dot,
// as in "Order 2024.05", are none) or when its own is that of another format the program writes
// (xlsx, xml, dxf, png, jpeg or jpg, bmp, csv; in any case) which the chooser does not offer, so
// that CSV text never lands in a file named as a workbook. Otherwise the name as typed.
std::string save_file_name(std::string_view name, std::string_view extension, const std::vector<std::string>& offered);
