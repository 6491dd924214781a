#pragma once

// What a file may bring into the program, and what a user is told when one cannot be taken. No run
// takes more than k_max_pieces_per_run pieces, so a file that holds more rows than that, or layouts
// standing for more sheets or placed pieces, is refused whole rather than loaded to no use; the
// byte limits stop a larger file before any of it is read.

#include "model/xml_records.h"
#include "project/error_with_info.h"

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// A project of a run at the piece limit, every piece a part row of its own and placed, takes some
// 1.3 GB: a file larger than twice 1 GiB cannot be one the program wrote.
inline constexpr std::uint64_t k_max_xml_file_bytes = std::uint64_t{2} << 30;    // 2 GiB
inline constexpr std::uint64_t k_max_text_file_bytes = std::uint64_t{256} << 20;  // 256 MiB
inline constexpr std::int64_t k_max_file_rows = k_max_pieces_per_run;
// The records the sheet layouts of a result list hold (pieces, cuts, relative cuts, wastes), each
// layout counted as often as its quantity says: ungrouping copies all of them that often. A run's
// layouts keep a handful beside each piece (a guillotine layout of n pieces and w wastes has
// n + w - 1 cuts, and as many relative cuts), most of all a sheet that holds one piece, its trims
// and wastes: some twenty. Twenty-four for each piece a run can take opens every project a run can
// write, and keeps what ungrouping copies to a few gigabytes.
inline constexpr std::int64_t k_max_layout_records = 24 * k_max_file_rows;

// What a row of a table costs in memory once read and shown in its grid, whatever its size in the
// file: its record (some 550 bytes with the wide strings of its texts) and its cells, measured at
// 700 to 760 bytes, rounded up.
inline constexpr std::uint64_t k_memory_per_row = 1024;

// The rows one table of a file may bring: k_max_file_rows, or fewer where half of the machine's
// memory cannot hold that many at k_memory_per_row. A file of short rows needs many times its size
// in memory (ten times for rows of a length, a width and a label), so its rows are bounded by what
// the machine holds, not by the file's bytes.
std::int64_t file_row_limit();
// The memory file_row_limit goes by: the machine's, as the system reports it, unless set here (by
// tests); 0 goes back to the system's.
void set_file_row_memory(std::uint64_t bytes);
// That the file holds more rows than the memory takes, with file_row_limit(); and that with the path.
std::string memory_reason();
std::string memory_message(const std::wstring& path);

// The reason and, on a line of its own, the file's path (UTF-8).
std::string file_failure_message(const char* reason, std::string_view path);
// "Error loading file." and the path.
std::string load_failure_message(const std::wstring& path);
// That the file holds more than a run can use, with the limit; and that with the path.
std::string too_large_reason();
std::string too_large_message(const std::wstring& path);
// That the file is larger than limit bytes, with the limit in MiB; and that with the path.
std::string oversized_reason(std::uint64_t limit);
std::string oversized_message(const std::wstring& path, std::uint64_t limit);

// Sets message (where given) to the text and returns false: how every refused read ends.
bool refuse_file(std::string* message, std::string text);

// Whether the file is no larger than limit bytes; one whose size cannot be read passes, and its read
// then fails on its own.
bool file_within(const std::filesystem::path& path, std::uint64_t limit);

// Reads the file's records to the lists' takes and the rest of it into rest (read_xml_records), and
// finds its data root. False, with message (where given) naming the file, when the file is larger
// than k_max_xml_file_bytes, cannot be read or has no data root, or when a take ended the read: the
// file holds more than a run can use.
bool read_data_file(const std::wstring& path, std::span<const t_xml_record_list> lists,
                    const std::function<void()>& start, pugi::xml_document& rest, pugi::xml_node& data,
                    std::string* message);

// How many child elements of that name the node has, counted no further than limit + 1.
std::int64_t count_child_elements(pugi::xml_node node, const char* name, std::int64_t limit);

// For a file of the start-up (settings, materials, stock list) that exists but cannot be read: renames
// it beside itself, to its name and ".unreadable" ("_2", "_3" ... added when that is taken), so that no
// save of this run writes over what it holds. Returns what the user is told: the failure with the
// file's path, then the name it was kept under (left out when it could not be renamed).
std::string set_aside_unreadable_file(const std::wstring& path);
