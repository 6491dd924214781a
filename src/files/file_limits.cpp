#include "files/file_limits.h"

#include "model/file_helpers.h"
#include "model/utf8.h"
#include "model/xml_file.h"
#include "model/xml_values.h"
#include "texts/text_buffers.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>

namespace {

std::atomic<std::uint64_t> g_file_row_memory{0};

std::uint64_t machine_memory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long page_size = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page_size <= 0) return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(page_size);
}

}  // namespace

std::int64_t file_row_limit()
{
    const std::uint64_t set = g_file_row_memory.load();
    const std::uint64_t memory = set != 0 ? set : machine_memory();
    // A machine whose memory cannot be read is taken to hold a run's rows.
    if (memory == 0) return k_max_file_rows;
    const std::uint64_t rows = memory / 2 / k_memory_per_row;
    return static_cast<std::int64_t>(std::min<std::uint64_t>(rows, static_cast<std::uint64_t>(k_max_file_rows)));
}

void set_file_row_memory(std::uint64_t bytes) { g_file_row_memory.store(bytes); }

std::string memory_reason()
{
    return std::string(txt_the_file_holds_more_rows_than_the_memory_can_take) + " " + std::to_string(file_row_limit());
}

std::string memory_message(const std::wstring& path)
{
    return file_failure_message(memory_reason().c_str(), wide_to_utf8(path));
}

std::string file_failure_message(const char* reason, std::string_view path)
{
    std::string message = reason;
    message.append("\n").append(path);
    return message;
}

std::string load_failure_message(const std::wstring& path)
{
    return file_failure_message(txt_error_loading_file, wide_to_utf8(path));
}

std::string too_large_reason()
{
    return std::string(txt_the_file_holds_more_than_a_run_can_use) + " " + std::to_string(k_max_file_rows);
}

std::string too_large_message(const std::wstring& path)
{
    return file_failure_message(too_large_reason().c_str(), wide_to_utf8(path));
}

std::string oversized_reason(std::uint64_t limit)
{
    return std::string(txt_the_file_is_too_large) + " " + std::to_string(limit >> 20);
}

std::string oversized_message(const std::wstring& path, std::uint64_t limit)
{
    return file_failure_message(oversized_reason(limit).c_str(), wide_to_utf8(path));
}

bool refuse_file(std::string* message, std::string text)
{
    if (message != nullptr) *message = std::move(text);
    return false;
}

bool file_within(const std::filesystem::path& path, std::uint64_t limit)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error || size <= limit;
}

bool read_data_file(const std::wstring& path, std::span<const t_xml_record_list> lists,
                    const std::function<void()>& start, pugi::xml_document& rest, pugi::xml_node& data,
                    std::string* message)
{
    data = pugi::xml_node();
    if (!file_within(to_path(path), k_max_xml_file_bytes))
        return refuse_file(message, oversized_message(path, k_max_xml_file_bytes));
    switch (read_xml_records(path, lists, start, rest)) {
    case t_xml_records_read::read: break;
    case t_xml_records_read::stopped: return refuse_file(message, too_large_message(path));
    case t_xml_records_read::unreadable: return refuse_file(message, load_failure_message(path));
    }
    data = data_root(rest);
    return data || refuse_file(message, load_failure_message(path));
}

std::int64_t count_child_elements(pugi::xml_node node, const char* name, std::int64_t limit)
{
    std::int64_t count = 0;
    for (pugi::xml_node child = node.child(name); child && count <= limit; child = child.next_sibling(name)) ++count;
    return count;
}

std::string set_aside_unreadable_file(const std::wstring& path)
{
    std::string message = load_failure_message(path);
    const std::filesystem::path file = to_path(path);
    std::filesystem::path kept = file;
    kept += ".unreadable";
    std::error_code error;
    for (int suffix = 2; suffix < 1000 && std::filesystem::exists(kept, error); ++suffix) {
        kept = file;
        kept += ".unreadable_" + std::to_string(suffix);
    }
    // rename would replace a file of that name: only a free one is taken.
    if (std::filesystem::exists(kept, error)) return message;
    std::filesystem::rename(file, kept, error);
    if (!error) message.append("\n").append(txt_the_file_was_kept_as).append("\n").append(kept.string());
    return message;
}
