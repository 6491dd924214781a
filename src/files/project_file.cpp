#include "files/project_file.h"

#include "files/file_limits.h"
#include "files/input_elements.h"
#include "files/result_elements.h"
#include "model/locale_guard.h"
#include "model/xml_file.h"
#include "model/xml_values.h"

#include <algorithm>
#include <memory>
#include <utility>

t_project_metadata* g_project_metadata = nullptr;

namespace {

constexpr const char* k_creation_time_names[] = {"year", "mon", "mday", "hour", "min", "sec", "isdst"};

void write_results(pugi::xml_node data, const t_project& project, const t_project_sections& sections)
{
    const bool sheets = sections.sheets && !project.sheets_2d.empty();
    const bool bars = sections.bars && !project.bars.empty();
    if (!sheets && !bars) return;
    pugi::xml_node results = data.append_child("results");
    if (sheets) {
        pugi::xml_node rectangular = results.append_child("rectangular");
        for (const auto& sheet : project.sheets_2d.items) write_sheet_element(rectangular.append_child("sheet"), *sheet);
    }
    if (bars) {
        pugi::xml_node linear = results.append_child("linear");
        for (const auto& bar : project.bars.items) write_bar_element(linear.append_child("bar"), *bar);
    }
}

void read_results(pugi::xml_node data, t_project& project, const t_project_sections& sections)
{
    project.sheets_2d.clear();
    project.bars.clear();
    const pugi::xml_node results = first_child_element(data, "results");
    if (sections.sheets) {
        for_each_child_element(first_child_element(results, "rectangular"), "sheet", [&](pugi::xml_node element) {
            t_sheet_result& sheet = project.sheets_2d.append(std::make_unique<t_sheet_result>());
            read_sheet_element(element, sheet);
            if (sheet.quantity > 1) project.sheets_2d.grouped = 1;
        });
    }
    if (sections.bars) {
        // A bar without length is kept as it was read.
        for_each_child_element(first_child_element(results, "linear"), "bar", [&](pugi::xml_node element) {
            read_bar_element(element, project.bars.append(std::make_unique<t_bar_result>()));
        });
    }
}

// A sum over the layouts of one result list, each layout's count taken as often as its quantity
// says. Counted no further than the limit.
template <typename t_count>
std::int64_t repeated_sum(pugi::xml_node list, const char* item_name, std::int64_t limit, t_count count)
{
    std::int64_t sum = 0;
    for_each_child_element(list, item_name, [&](pugi::xml_node layout) {
        if (sum > limit) return;
        const std::int64_t repeats = std::max(read_int(layout, "quantity", 0), 1);
        sum += repeats * count(layout);
    });
    return sum;
}

// What the layouts of one result list stand for: the sheets or bars, each with at least one place
// for a piece.
std::int64_t layout_places(pugi::xml_node list, const char* item_name, std::int64_t limit)
{
    return repeated_sum(list, item_name, limit, [limit](pugi::xml_node layout) {
        return std::max<std::int64_t>(count_child_elements(first_child_element(layout, "pieces"), "piece", limit), 1);
    });
}

// The records that ungrouping copies with the sheet layouts of a list: pieces, cuts, relative cuts
// and wastes.
std::int64_t layout_records(pugi::xml_node list, std::int64_t limit)
{
    return repeated_sum(list, "sheet", limit, [limit](pugi::xml_node layout) {
        std::int64_t records = 0;
        for (const auto& [container, item] : {std::pair{"pieces", "piece"}, std::pair{"cuts", "cut"},
                                              std::pair{"relative_cuts", "relative_cut"}, std::pair{"wastes", "waste"}})
            records += count_child_elements(first_child_element(layout, container), item, limit);
        return records;
    });
}

// No table holds more rows, and no result list stands for more pieces or sheets, than a run can
// take or make, nor do the sheet layouts hold more records than k_max_layout_records: a larger one
// would only exhaust memory (a layout's quantity is expanded into that many copies when the layouts
// are ungrouped).
bool within_run_limits(pugi::xml_node data)
{
    for (const char* table : {"parts", "stock"})
        if (count_child_elements(first_child_element(data, table), "row", k_max_file_rows) > k_max_file_rows)
            return false;
    const pugi::xml_node results = first_child_element(data, "results");
    const pugi::xml_node sheets = first_child_element(results, "rectangular");
    return layout_places(sheets, "sheet", k_max_file_rows) <= k_max_file_rows &&
           layout_records(sheets, k_max_layout_records) <= k_max_layout_records &&
           layout_places(first_child_element(results, "linear"), "bar", k_max_file_rows) <= k_max_file_rows;
}

// The data root of the file, loaded into document; empty, with message (where given) naming the
// file, when the file cannot be read, has none or holds more than a run can use.
pugi::xml_node loaded_data(pugi::xml_document& document, const std::wstring& path, std::string* message)
{
    const pugi::xml_node data = load_data_root(document, path, message);
    if (!data || within_run_limits(data)) return data;
    refuse_file(message, too_large_message(path));
    return {};
}

void read_project_data(pugi::xml_node data, t_project& project, const t_project_sections& sections)
{
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    if (sections.parts) {
        read_part_rows(first_child_element(data, "parts"), project.parts);
        project.parts.normalize_kinds();
    }
    if (sections.stock) {
        const pugi::xml_node stock = first_child_element(data, "stock");
        const std::uint8_t saved = project.stock.saved;
        read_stock_rows(stock, project.stock);
        project.stock.normalize_kinds();
        // Without stock in the file, stock.xml still holds what the table last held.
        if (!stock) project.stock.saved = saved;
    }
    if (sections.technical) {
        if (const pugi::xml_node technical = first_child_element(data, "technical_parameters"))
            project.technical_parameters.read_xml(technical);
    }
    read_results(data, project, sections);
    if (g_project_metadata != nullptr) {
        g_project_metadata->comments.clear();
        read_text(data, "comments", g_project_metadata->comments);
    }
}

} // namespace

t_project_metadata::t_project_metadata(const std::tm& local_time)
    : creation_time{local_time.tm_year, local_time.tm_mon, local_time.tm_mday, local_time.tm_hour,
                    local_time.tm_min,  local_time.tm_sec, local_time.tm_isdst}
{
}

void t_project_metadata::write_xml(pugi::xml_node data) const
{
    append_text_element(data, "demand_file_name", demand_file_name);
    append_text_element(data, "program_version", std::string_view(program_version));
    append_text_element(data, "working_dir", working_dir);
    append_text_element(data, "settings_dir", settings_dir);
    pugi::xml_node time = data.append_child("creation_time");
    for (std::size_t i = 0; i < creation_time.size(); ++i)
        append_int_element(time, k_creation_time_names[i], creation_time[i]);
    append_text_element(data, "comments", comments);
}

bool write_project_file(const std::wstring& path, const t_project& project, const t_project_sections& sections,
                        const t_program_settings* settings)
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    {
        t_numeric_locale_guard c_numbers(k_c_numeric_locale);
        if (sections.parts && !project.parts.rows.empty()) write_part_rows(data.append_child("parts"), project.parts);
        if (sections.stock && !project.stock.rows.empty()) write_stock_rows(data.append_child("stock"), project.stock);
        if (sections.technical) project.technical_parameters.write_xml(data.append_child("technical_parameters"));
        if (settings != nullptr) settings->write_xml(data.append_child("interface_settings"));
        write_results(data, project, sections);
        if (g_project_metadata != nullptr) g_project_metadata->write_xml(data);
    }
    return save_xml_document(document, path);
}

bool save_project_with_results(const std::wstring& path)
{
    return g_project != nullptr && write_project_file(path, *g_project, t_project_sections{}, &g_program_settings);
}

bool read_project_file(const std::wstring& path, t_project& project, const t_project_sections& sections,
                       std::string* message)
{
    t_loaded_project loaded;
    if (!load_project_file(path, loaded, message)) return false;
    read_loaded_project(loaded, project, sections);
    return true;
}

bool load_project_file(const std::wstring& path, t_loaded_project& loaded, std::string* message)
{
    loaded.data = loaded_data(loaded.document, path, message);
    return static_cast<bool>(loaded.data);
}

void read_loaded_project(const t_loaded_project& loaded, t_project& project, const t_project_sections& sections)
{
    read_project_data(loaded.data, project, sections);
}

void clean_up_after_project_load(t_project& project, bool parts, bool stock)
{
    if (parts) {
        project.parts.remove_edge_bands();
        project.parts.remove_grinding();
        project.parts.reset_angles();
        project.parts.remove_shapes();
    }
    if (stock) {
        project.stock.remove_trims();
        project.stock.remove_shapes();
    }
}

bool load_project_inputs(const std::wstring& path, std::string* message)
{
    if (g_project == nullptr) return false;
    pugi::xml_document document;
    const pugi::xml_node data = loaded_data(document, path, message);
    if (!data) return false;
    t_project& project = *g_project;
    // Without stock in the file the table keeps what stock.xml holds, as the menu import does.
    const bool stock = static_cast<bool>(first_child_element(data, "stock"));
    read_project_data(data, project, t_project_sections{.stock = stock});
    clean_up_after_project_load(project, true, stock);
    project.parts.saved = project.parts.rows.empty() ? 1 : 0;
    if (stock) project.stock.saved = 0;
    return true;
}

bool probe_project_file(const std::wstring& path, t_project_probe& probe, std::string* message)
{
    probe.parts = probe.stock = probe.technical = probe.results = false;
    pugi::xml_document document;
    const pugi::xml_node data = loaded_data(document, path, message);
    if (!data) return false;
    probe.parts = static_cast<bool>(first_child_element(data, "parts"));
    probe.stock = static_cast<bool>(first_child_element(data, "stock"));
    probe.technical = static_cast<bool>(first_child_element(data, "technical_parameters"));
    probe.results = static_cast<bool>(first_child_element(data, "results"));
    probe.comments.clear();
    read_text(data, "comments", probe.comments);
    return true;
}
