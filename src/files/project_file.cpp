#include "files/project_file.h"

#include "files/file_limits.h"
#include "files/input_elements.h"
#include "files/result_elements.h"
#include "model/locale_guard.h"
#include "model/xml_file.h"
#include "model/xml_values.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

t_project_metadata* g_project_metadata = nullptr;

namespace {

constexpr const char* k_creation_time_names[] = {"year", "mon", "mday", "hour", "min", "sec", "isdst"};

// The results element with its lists, left empty: the layouts are written one by one as the file
// is saved (write_layouts), so that a result of many layouts is never held as nodes at once.
std::vector<pugi::xml_node> append_results(pugi::xml_node data, const t_project& project,
                                           const t_project_sections& sections)
{
    const bool sheets = sections.sheets && !project.sheets_2d.empty();
    const bool bars = sections.bars && !project.bars.empty();
    if (!sheets && !bars) return {};
    pugi::xml_node results = data.append_child("results");
    std::vector<pugi::xml_node> lists;
    if (sheets) lists.push_back(results.append_child("rectangular"));
    if (bars) lists.push_back(results.append_child("linear"));
    return lists;
}

void write_layouts(const t_project& project, pugi::xml_node list,
                   const std::function<void(const pugi::xml_document&)>& write)
{
    pugi::xml_document layout;
    if (std::string_view(list.name()) == "rectangular") {
        for (const auto& sheet : project.sheets_2d.items) {
            layout.reset();
            write_sheet_element(layout.append_child("sheet"), *sheet);
            write(layout);
        }
        return;
    }
    for (const auto& bar : project.bars.items) {
        layout.reset();
        write_bar_element(layout.append_child("bar"), *bar);
        write(layout);
    }
}

// The places one layout element of a result list stands for: its pieces, or one for a layout
// without pieces, each counted as often as its quantity says.
std::int64_t layout_places(pugi::xml_node layout)
{
    const std::int64_t repeats = std::max(read_int(layout, "quantity", 0), 1);
    return repeats * std::max<std::int64_t>(count_child_elements(first_child_element(layout, "pieces"), "piece",
                                                                 k_max_file_rows), 1);
}

// The records that ungrouping copies with a sheet layout: pieces, cuts, relative cuts and wastes,
// counted as often as its quantity says.
std::int64_t layout_records(pugi::xml_node layout)
{
    std::int64_t records = 0;
    for (const auto& [container, item] : {std::pair{"pieces", "piece"}, std::pair{"cuts", "cut"},
                                          std::pair{"relative_cuts", "relative_cut"}, std::pair{"wastes", "waste"}})
        records += count_child_elements(first_child_element(layout, container), item, k_max_layout_records);
    return std::max(read_int(layout, "quantity", 0), 1) * records;
}

// A read of a project file: the rows and layouts into loaded as they come (or only counted, for a
// probe), and the rest of the file as loaded's document. No table may hold more rows, and no result
// list stand for more pieces or sheets, than a run can take or make, nor may the sheet layouts hold
// more records than k_max_layout_records: a larger one would only exhaust memory (a layout's
// quantity is expanded into that many copies when the layouts are ungrouped). The limits hold for
// the whole file, whatever is kept of it.
class t_project_read {
public:
    t_project_read(t_loaded_project& loaded, bool keep) : loaded_(loaded), keep_(keep) {}

    bool run(const std::wstring& path, std::string* message)
    {
        const t_xml_record_list lists[] = {
            {{"data", "parts"}, "row", [this](pugi::xml_node row) { return parts_.take(row, keep_); }},
            {{"data", "stock"}, "row", [this](pugi::xml_node row) { return stock_.take(row, keep_); }},
            {{"data", "results", "rectangular"}, "sheet", [this](pugi::xml_node sheet) { return take_sheet(sheet); }},
            {{"data", "results", "linear"}, "bar", [this](pugi::xml_node bar) { return take_bar(bar); }},
        };
        t_numeric_locale_guard c_numbers(k_c_numeric_locale);
        if (!read_data_file(path, lists, [this] { start(); }, loaded_.rest, loaded_.data, message))
            return (parts_.over_memory() || stock_.over_memory()) && refuse_file(message, memory_message(path));
        parts_.move_into(loaded_.parts);
        stock_.move_into(loaded_.stock);
        return true;
    }

private:
    void start()
    {
        parts_.clear();
        stock_.clear();
        loaded_.sheets.clear();
        loaded_.bars.clear();
        sheet_places_ = sheet_records_ = bar_places_ = 0;
    }

    bool take_sheet(pugi::xml_node element)
    {
        sheet_places_ += layout_places(element);
        sheet_records_ += layout_records(element);
        if (sheet_places_ > k_max_file_rows || sheet_records_ > k_max_layout_records) return false;
        if (!keep_) return true;
        t_sheet_result& sheet = loaded_.sheets.append(std::make_unique<t_sheet_result>());
        read_sheet_element(element, sheet);
        if (sheet.quantity > 1) loaded_.sheets.grouped = 1;
        return true;
    }

    bool take_bar(pugi::xml_node element)
    {
        bar_places_ += layout_places(element);
        if (bar_places_ > k_max_file_rows) return false;
        // A bar without length is kept as it was read.
        if (keep_) read_bar_element(element, loaded_.bars.append(std::make_unique<t_bar_result>()));
        return true;
    }

    t_loaded_project& loaded_;
    const bool keep_;
    t_table_rows<t_part_record> parts_{read_part_row};
    t_table_rows<t_stock_record> stock_{read_stock_row};
    std::int64_t sheet_places_ = 0;
    std::int64_t sheet_records_ = 0;
    std::int64_t bar_places_ = 0;
};

// The sections asked for from the loaded file into the project; the result lists are emptied
// whatever is asked.
void read_project_data(t_loaded_project& loaded, t_project& project, const t_project_sections& sections)
{
    const pugi::xml_node data = loaded.data;
    if (sections.parts) {
        project.parts.clear();
        project.parts.rows = std::move(loaded.parts.rows);
        project.parts.normalize_kinds();
    }
    if (sections.stock) {
        const std::uint8_t saved = project.stock.saved;
        project.stock.clear();
        project.stock.rows = std::move(loaded.stock.rows);
        project.stock.normalize_kinds();
        // Without stock in the file, stock.xml still holds what the table last held.
        if (!first_child_element(data, "stock")) project.stock.saved = saved;
    }
    if (sections.technical) {
        if (const pugi::xml_node technical = first_child_element(data, "technical_parameters")) {
            t_numeric_locale_guard c_numbers(k_c_numeric_locale);
            project.technical_parameters.read_xml(technical);
        }
    }
    project.sheets_2d.clear();
    project.bars.clear();
    if (sections.sheets) std::swap(project.sheets_2d, loaded.sheets);
    if (sections.bars) std::swap(project.bars, loaded.bars);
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
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    if (sections.parts && !project.parts.rows.empty()) write_part_rows(data.append_child("parts"), project.parts);
    if (sections.stock && !project.stock.rows.empty()) write_stock_rows(data.append_child("stock"), project.stock);
    if (sections.technical) project.technical_parameters.write_xml(data.append_child("technical_parameters"));
    if (settings != nullptr) settings->write_xml(data.append_child("interface_settings"));
    const std::vector<pugi::xml_node> lists = append_results(data, project, sections);
    if (g_project_metadata != nullptr) g_project_metadata->write_xml(data);
    return save_xml_document_with_items(
        document, lists,
        [&project](pugi::xml_node list, const std::function<void(const pugi::xml_document&)>& write) {
            write_layouts(project, list, write);
        },
        path);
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
    return t_project_read(loaded, true).run(path, message);
}

void read_loaded_project(t_loaded_project& loaded, t_project& project, const t_project_sections& sections)
{
    read_project_data(loaded, project, sections);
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
    t_loaded_project loaded;
    if (!load_project_file(path, loaded, message)) return false;
    t_project& project = *g_project;
    // Without stock in the file the table keeps what stock.xml holds, as the menu import does.
    const bool stock = static_cast<bool>(first_child_element(loaded.data, "stock"));
    read_project_data(loaded, project, t_project_sections{.stock = stock});
    clean_up_after_project_load(project, true, stock);
    project.parts.saved = project.parts.rows.empty() ? 1 : 0;
    if (stock) project.stock.saved = 0;
    return true;
}

bool probe_project_file(const std::wstring& path, t_project_probe& probe, std::string* message)
{
    probe.parts = probe.stock = probe.technical = probe.results = false;
    t_loaded_project loaded;
    if (!t_project_read(loaded, false).run(path, message)) return false;
    const pugi::xml_node data = loaded.data;
    probe.parts = static_cast<bool>(first_child_element(data, "parts"));
    probe.stock = static_cast<bool>(first_child_element(data, "stock"));
    probe.technical = static_cast<bool>(first_child_element(data, "technical_parameters"));
    probe.results = static_cast<bool>(first_child_element(data, "results"));
    probe.comments.clear();
    read_text(data, "comments", probe.comments);
    return true;
}
