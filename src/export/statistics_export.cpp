#include "export/statistics_export.h"

#include "export/cell_lookup.h"
#include "export/csv_file.h"
#include "export/result_cells.h"
#include "export/sheet_results_export.h"
#include "export/table_cells.h"
#include "model/text_helpers.h"
#include "model/utf8.h"
#include "texts/text_buffers.h"

#include <algorithm>

namespace {

struct t_no_context {};

std::wstring length_text(const t_mixed_number& length) { return length.to_wide_text(); }
std::wstring real_text(double value) { return wide_from_double(value); }

using t_waste_1d = t_column_layout_waste_1d;
using W1 = t_stats_waste_row_1d;

const t_cell_column<t_waste_1d, W1, t_no_context> k_waste_1d_columns[] = {
    {&t_waste_1d::index, no_text<W1, t_no_context>},
    {&t_waste_1d::length, [](const W1& w, const t_no_context&) { return length_text(w.length); }},
    {&t_waste_1d::width, [](const W1& w, const t_no_context&) { return length_text(w.width); }},
    {&t_waste_1d::quantity, [](const W1& w, const t_no_context&) { return wide_from_int(w.quantity); }},
    {&t_waste_1d::material, [](const W1& w, const t_no_context&) { return w.material; }},
    {&t_waste_1d::label, [](const W1& w, const t_no_context&) { return w.label; }},
    {&t_waste_1d::price, [](const W1& w, const t_no_context&) { return real_text(w.value); }},
    {&t_waste_1d::angle1, [](const W1& w, const t_no_context&) { return real_text(w.angle_1); }},
    {&t_waste_1d::angle2, [](const W1& w, const t_no_context&) { return real_text(w.angle_2); }},
    {&t_waste_1d::mass, [](const W1& w, const t_no_context&) { return length_text(w.mass); }},
    {&t_waste_1d::area, [](const W1& w, const t_no_context&) { return length_text(w.area); }},
};

using t_waste_2d = t_column_layout_waste_2d;
using W2 = t_stats_waste_row_2d;

const t_cell_column<t_waste_2d, W2, t_no_context> k_waste_2d_columns[] = {
    {&t_waste_2d::index, no_text<W2, t_no_context>},
    {&t_waste_2d::length, [](const W2& w, const t_no_context&) { return length_text(w.length); }},
    {&t_waste_2d::width, [](const W2& w, const t_no_context&) { return length_text(w.width); }},
    {&t_waste_2d::quantity, [](const W2& w, const t_no_context&) { return wide_from_int(w.quantity); }},
    {&t_waste_2d::material, [](const W2& w, const t_no_context&) { return w.material; }},
    {&t_waste_2d::label, [](const W2& w, const t_no_context&) { return w.cuts ? utf8_to_wide(txt_cuts) : w.label; }},
    {&t_waste_2d::price, [](const W2& w, const t_no_context&) { return real_text(w.value); }},
    {&t_waste_2d::grain, [](const W2& w, const t_no_context&) { return grain_wtext(w.grain); }},
    {&t_waste_2d::trim_top, [](const W2& w, const t_no_context&) { return length_text(w.trim.top_thick); }},
    {&t_waste_2d::trim_left, [](const W2& w, const t_no_context&) { return length_text(w.trim.left_thick); }},
    {&t_waste_2d::trim_bottom, [](const W2& w, const t_no_context&) { return length_text(w.trim.bottom_thick); }},
    {&t_waste_2d::trim_right, [](const W2& w, const t_no_context&) { return length_text(w.trim.right_thick); }},
    {&t_waste_2d::mass, [](const W2& w, const t_no_context&) { return length_text(w.mass); }},
};

using t_materials_1d = t_column_layout_materials_stats_1d;
using M1 = t_stats_material_row_1d;

const t_cell_column<t_materials_1d, M1, t_no_context> k_materials_1d_columns[] = {
    {&t_materials_1d::index, no_text<M1, t_no_context>},
    {&t_materials_1d::material, [](const M1& m, const t_no_context&) { return m.material; }},
    {&t_materials_1d::height, [](const M1& m, const t_no_context&) { return length_text(m.width); }},
    {&t_materials_1d::size_of_parts, [](const M1& m, const t_no_context&) { return length_text(m.used_length); }},
    {&t_materials_1d::size_of_parts_percent, [](const M1& m, const t_no_context&) { return real_text(m.used_percent); }},
    {&t_materials_1d::reused_waste, [](const M1& m, const t_no_context&) { return length_text(m.reused_waste); }},
    {&t_materials_1d::garbage_waste, [](const M1& m, const t_no_context&) { return length_text(m.garbage_waste); }},
    {&t_materials_1d::reused_waste_percent,
     [](const M1& m, const t_no_context&) { return real_text(m.reused_percent); }},
    {&t_materials_1d::garbage_waste_percent,
     [](const M1& m, const t_no_context&) { return real_text(m.garbage_percent); }},
    {&t_materials_1d::size_of_stock, [](const M1& m, const t_no_context&) { return length_text(m.bar_length); }},
    {&t_materials_1d::price_of_parts, [](const M1& m, const t_no_context&) { return real_text(m.cost); }},
    {&t_materials_1d::price_of_stock, [](const M1& m, const t_no_context&) { return real_text(m.price); }},
    {&t_materials_1d::count_parts, [](const M1& m, const t_no_context&) { return wide_from_unsigned(m.piece_count); }},
};

using t_materials_2d = t_column_layout_materials_stats_2d;
using M2 = t_stats_material_row_2d;

const t_cell_column<t_materials_2d, M2, t_no_context> k_materials_2d_columns[] = {
    {&t_materials_2d::index, no_text<M2, t_no_context>},
    {&t_materials_2d::material, [](const M2& m, const t_no_context&) { return m.material; }},
    {&t_materials_2d::size_of_parts, [](const M2& m, const t_no_context&) { return length_text(m.parts_area); }},
    {&t_materials_2d::size_of_parts_percent, [](const M2& m, const t_no_context&) { return real_text(m.used_percent); }},
    {&t_materials_2d::reused_waste, [](const M2& m, const t_no_context&) { return length_text(m.reused_waste); }},
    {&t_materials_2d::garbage_waste, [](const M2& m, const t_no_context&) { return length_text(m.garbage_waste); }},
    {&t_materials_2d::reused_waste_percent,
     [](const M2& m, const t_no_context&) { return real_text(m.reused_percent); }},
    {&t_materials_2d::garbage_waste_percent,
     [](const M2& m, const t_no_context&) { return real_text(m.garbage_percent); }},
    {&t_materials_2d::size_of_stock, [](const M2& m, const t_no_context&) { return length_text(m.sheet_area); }},
    {&t_materials_2d::length_of_cuts, [](const M2& m, const t_no_context&) { return length_text(m.cut_length); }},
    {&t_materials_2d::price_of_parts, [](const M2& m, const t_no_context&) { return real_text(m.cost); }},
    {&t_materials_2d::price_of_stock, [](const M2& m, const t_no_context&) { return real_text(m.price); }},
    {&t_materials_2d::count_parts, [](const M2& m, const t_no_context&) { return wide_from_unsigned(m.piece_count); }},
};

using t_final_1d = t_column_layout_final_stats_1d;
using S1 = t_stats_summary_1d;

const t_cell_column<t_final_1d, S1, t_no_context> k_final_1d_rows[] = {
    {&t_final_1d::index, no_text<S1, t_no_context>},
    {&t_final_1d::size_of_parts, [](const S1& s, const t_no_context&) { return length_text(s.used_length); }},
    {&t_final_1d::reused_waste, [](const S1& s, const t_no_context&) { return length_text(s.reused_waste); }},
    {&t_final_1d::garbage_waste, [](const S1& s, const t_no_context&) { return length_text(s.garbage_waste); }},
    {&t_final_1d::size_of_parts_percent, [](const S1& s, const t_no_context&) { return real_text(s.used_percent); }},
    {&t_final_1d::reused_waste_percent, [](const S1& s, const t_no_context&) { return real_text(s.reused_percent); }},
    {&t_final_1d::garbage_waste_percent, [](const S1& s, const t_no_context&) { return real_text(s.garbage_percent); }},
    {&t_final_1d::size_of_stock, [](const S1& s, const t_no_context&) { return length_text(s.stock_length); }},
    {&t_final_1d::price_of_parts, [](const S1& s, const t_no_context&) { return real_text(s.parts_price); }},
    {&t_final_1d::price_of_stock, [](const S1& s, const t_no_context&) { return real_text(s.stock_price); }},
    {&t_final_1d::count_parts, [](const S1& s, const t_no_context&) { return wide_from_unsigned(s.piece_count); }},
    {&t_final_1d::running_time, [](const S1& s, const t_no_context&) { return real_text(s.seconds); }},
};

using t_final_2d = t_column_layout_final_stats_2d;
using S2 = t_stats_summary_2d;

const t_cell_column<t_final_2d, S2, t_no_context> k_final_2d_rows[] = {
    {&t_final_2d::index, no_text<S2, t_no_context>},
    {&t_final_2d::size_of_parts, [](const S2& s, const t_no_context&) { return length_text(s.used_area); }},
    {&t_final_2d::reused_waste, [](const S2& s, const t_no_context&) { return length_text(s.reused_waste); }},
    {&t_final_2d::garbage_waste, [](const S2& s, const t_no_context&) { return length_text(s.garbage_waste); }},
    {&t_final_2d::size_of_parts_percent, [](const S2& s, const t_no_context&) { return real_text(s.used_percent); }},
    {&t_final_2d::reused_waste_percent, [](const S2& s, const t_no_context&) { return real_text(s.reused_percent); }},
    {&t_final_2d::garbage_waste_percent, [](const S2& s, const t_no_context&) { return real_text(s.garbage_percent); }},
    {&t_final_2d::size_of_stock, [](const S2& s, const t_no_context&) { return length_text(s.stock_area); }},
    {&t_final_2d::length_of_cuts, [](const S2& s, const t_no_context&) { return length_text(s.cut_length); }},
    {&t_final_2d::price_of_parts, [](const S2& s, const t_no_context&) { return real_text(s.parts_price); }},
    {&t_final_2d::price_of_stock, [](const S2& s, const t_no_context&) { return real_text(s.stock_price); }},
    {&t_final_2d::count_parts, [](const S2& s, const t_no_context&) { return wide_from_unsigned(s.piece_count); }},
    {&t_final_2d::running_time, [](const S2& s, const t_no_context&) { return real_text(s.seconds); }},
};

template <class Layout, class Record, std::size_t N>
std::wstring cell_of(const t_cell_column<Layout, Record, t_no_context> (&columns)[N], const Layout& layout,
                     int position, const Record& record)
{
    return cell_at<Layout, Record, t_no_context>(columns, layout, position, record, t_no_context{});
}

// The visible placed columns of a layout, in display order (ties in member order).
template <class Layout>
std::vector<t_column_entry*> shown_columns(Layout& layout)
{
    std::vector<t_column_entry*> shown;
    for (const auto& member : Layout::members()) {
        t_column_entry& entry = layout.*member.entry;
        if (entry.visible && entry.is_placed()) shown.push_back(&entry);
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const t_column_entry* a, const t_column_entry* b) { return a->position < b->position; });
    return shown;
}

// A table of rows of Record, each cell given by cell_text(record, layout, position).
template <class Layout, class Records, class CellText>
t_statistics_table rows_table(t_statistics_section section, const char* title, Layout& layout, const Records& records,
                              CellText cell_text)
{
    t_statistics_table table;
    table.section = section;
    table.title = title;
    table.entries = shown_columns(layout);
    for (const t_column_entry* entry : table.entries)
        table.captions.push_back(utf8_to_wide(caption_at_position(layout, entry->position)));
    table.rows = records.size();
    std::vector<int> positions;
    for (const t_column_entry* entry : table.entries) positions.push_back(entry->position);
    table.cell = [&records, &layout, cell_text, positions](std::size_t row, std::size_t column) {
        if (row >= records.size() || column >= positions.size()) return std::wstring();
        return cell_text(records[row], layout, positions[column]);
    };
    return table;
}

// The "Other statistics": a row per shown member of the layout, its caption and its value.
template <class Layout, class Summary, class Value>
t_statistics_table finals_table(Layout& layout, const Summary& summary, Value value)
{
    t_statistics_table table;
    table.section = t_statistics_section::finals;
    table.title = txt_other_statistics;
    table.entries = {nullptr, nullptr};
    table.captions = {utf8_to_wide(txt_statistics), L""};
    std::vector<int> positions;
    for (const t_column_entry* entry : shown_columns(layout)) positions.push_back(entry->position);
    table.rows = positions.size();
    table.cell = [&layout, &summary, value, positions](std::size_t row, std::size_t column) {
        if (row >= positions.size()) return std::wstring();
        if (column == 0) return utf8_to_wide(caption_at_position(layout, positions[row]));
        return column == 1 ? value(summary, layout, positions[row]) : std::wstring();
    };
    return table;
}

template <class Parts, class Stock>
void add_utilized_tables(std::vector<t_statistics_table>& tables, const t_parts_table& parts, Parts& parts_layout,
                         const t_stock_table& stock, Stock& stock_layout)
{
    tables.push_back(rows_table(t_statistics_section::utilized_parts, txt_utilized_parts, parts_layout, parts.rows,
                                [](const t_part_record& r, const Parts& l, int p) { return cell_wtext(r, l, p); }));
    tables.push_back(rows_table(t_statistics_section::utilized_stock, txt_utilized_stock, stock_layout, stock.rows,
                                [](const t_stock_record& r, const Stock& l, int p) { return cell_wtext(r, l, p); }));
}

template <class Layout, class Row>
void add_waste_tables(std::vector<t_statistics_table>& tables, Layout& layout, const t_stats_table<Row>& garbage,
                      const t_stats_table<Row>& reused)
{
    const auto cell = [](const Row& r, const Layout& l, int p) { return cell_wtext(r, l, p); };
    tables.push_back(rows_table(t_statistics_section::garbage_waste, txt_disposed_waste, layout, garbage.rows, cell));
    tables.push_back(rows_table(t_statistics_section::reused_waste, txt_reused_waste, layout, reused.rows, cell));
}

void write_section(t_csv_file& file, const t_statistics_table& table)
{
    file.line({table.title});
    if (table.section != t_statistics_section::finals) {
        for (const std::wstring& caption : table.captions) file.field(wide_to_utf8(caption));
        file.end_line();
    }
    for (std::size_t row = 0; row < table.rows; ++row) {
        for (std::size_t column = 0; column < table.columns(); ++column)
            file.field(wide_to_utf8(table.cell(row, column)));
        file.end_line();
    }
}

// The chosen tables with an empty line between two sections; true when a section was written.
bool write_sections(t_csv_file& file, const std::vector<t_statistics_table>& tables,
                    const t_print_statistics_options& options)
{
    bool written = false;
    for (const t_statistics_table& table : tables) {
        if (!section_chosen(options, table.section)) continue;
        if (written) file.end_line();
        write_section(file, table);
        written = true;
    }
    return written;
}

bool open_statistics_csv(t_csv_file& file, const t_print_statistics_options& options, const std::filesystem::path& path)
{
    return file.open(path, options.list_separator, number_locale_for(options.decimal_separator));
}

}  // namespace

std::wstring cell_wtext(const t_stats_waste_row_1d& row, const t_column_layout_waste_1d& layout, int position)
{
    return cell_of(k_waste_1d_columns, layout, position, row);
}

std::wstring cell_wtext(const t_stats_waste_row_2d& row, const t_column_layout_waste_2d& layout, int position)
{
    return cell_of(k_waste_2d_columns, layout, position, row);
}

std::wstring cell_wtext(const t_stats_material_row_1d& row, const t_column_layout_materials_stats_1d& layout,
                        int position)
{
    return cell_of(k_materials_1d_columns, layout, position, row);
}

std::wstring cell_wtext(const t_stats_material_row_2d& row, const t_column_layout_materials_stats_2d& layout,
                        int position)
{
    return cell_of(k_materials_2d_columns, layout, position, row);
}

std::wstring final_value_wtext(const t_stats_summary_1d& summary, const t_column_layout_final_stats_1d& layout,
                               int position)
{
    return cell_of(k_final_1d_rows, layout, position, summary);
}

std::wstring final_value_wtext(const t_stats_summary_2d& summary, const t_column_layout_final_stats_2d& layout,
                               int position)
{
    return cell_of(k_final_2d_rows, layout, position, summary);
}

std::vector<t_statistics_table> statistics_tables_1d(const t_project& project, t_table_columns& columns)
{
    std::vector<t_statistics_table> tables;
    add_utilized_tables(tables, project.utilized_parts_1d, columns.utilized_parts_1d, project.utilized_stock_1d,
                        columns.utilized_stock_1d);
    add_waste_tables(tables, columns.waste_1d, project.garbage_waste_1d, project.reused_waste_1d);
    tables.push_back(rows_table(t_statistics_section::materials, txt_statistics_for_each_type_of_material,
                                columns.materials_stats_1d, project.materials_1d.rows,
                                [](const M1& r, const t_materials_1d& l, int p) { return cell_wtext(r, l, p); }));
    tables.push_back(finals_table(columns.final_stats_1d, project.summary_1d,
                                  [](const S1& s, const t_final_1d& l, int p) { return final_value_wtext(s, l, p); }));
    return tables;
}

std::vector<t_statistics_table> statistics_tables_2d(const t_project& project, t_table_columns& columns)
{
    std::vector<t_statistics_table> tables;
    add_utilized_tables(tables, project.utilized_parts_2d, columns.utilized_parts_2d, project.utilized_stock_2d,
                        columns.utilized_stock_2d);
    add_waste_tables(tables, columns.waste_2d, project.garbage_waste_2d, project.reused_waste_2d);
    tables.push_back(rows_table(t_statistics_section::materials, txt_statistics_for_each_type_of_material,
                                columns.materials_stats_2d, project.materials_2d.rows,
                                [](const M2& r, const t_materials_2d& l, int p) { return cell_wtext(r, l, p); }));
    tables.push_back(finals_table(columns.final_stats_2d, project.summary_2d,
                                  [](const S2& s, const t_final_2d& l, int p) { return final_value_wtext(s, l, p); }));
    return tables;
}

t_statistics_table statistics_summary_table_2d(const t_project& project, t_table_columns& columns,
                                               const t_export_cuts_settings& cuts)
{
    return rows_table(t_statistics_section::summary, txt_summary, columns.summary_2d, project.sheets_2d.items,
                      [&cuts](const std::unique_ptr<t_sheet_result>& sheet, const t_column_layout_summary_2d& layout,
                              int position) { return cell_wtext(*sheet, layout, position, cuts); });
}

bool section_chosen(const t_print_statistics_options& options, t_statistics_section section)
{
    switch (section) {
    case t_statistics_section::utilized_parts: return options.utilized_parts != 0;
    case t_statistics_section::utilized_stock: return options.utilized_stock != 0;
    case t_statistics_section::garbage_waste: return options.garbage_waste != 0;
    case t_statistics_section::reused_waste: return options.reused_waste != 0;
    case t_statistics_section::materials: return options.materials != 0;
    case t_statistics_section::finals: return options.finals != 0;
    case t_statistics_section::summary: return options.summary != 0;
    }
    return false;
}

bool write_statistics_csv_1d(const t_project& project, t_table_columns& columns,
                             const t_print_statistics_options& options, const std::filesystem::path& path)
{
    t_csv_file file;
    if (!open_statistics_csv(file, options, path)) return false;
    write_sections(file, statistics_tables_1d(project, columns), options);
    return file.close();
}

bool write_statistics_csv_2d(const t_project& project, t_table_columns& columns,
                             const t_print_statistics_options& options, const t_export_cuts_settings& cuts,
                             const std::filesystem::path& path)
{
    t_csv_file file;
    if (!open_statistics_csv(file, options, path)) return false;
    const bool written = write_sections(file, statistics_tables_2d(project, columns), options);
    if (options.summary != 0) {
        if (written) file.end_line();
        write_csv_summary(project.sheets_2d, file, columns.summary_2d, cuts);
    }
    return file.close();
}
