#include "columns/table_columns.h"

#include <string>
#include <string_view>

namespace {

template <class T>
void write_set(pugi::xml_node columns, const char* name, const T& set)
{
    pugi::xml_node element = columns.append_child(name);
    if (element) set.write_xml(element);
}

template <class T>
void read_set(pugi::xml_node columns, const char* name, T& set)
{
    const pugi::xml_node element = first_child_element(columns, name);
    if (element) set.read_xml(element);
}

void write_list(pugi::xml_node columns, const std::string& prefix, const std::vector<std::int32_t>& list)
{
    append_int_element(columns, (prefix + "_count").c_str(), static_cast<std::int32_t>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        append_int_element(columns, (prefix + std::to_string(i)).c_str(), list[i]);
}

// A list entry whose element is missing reads as -1, the value that stands for no column.
std::vector<std::int32_t> read_list(pugi::xml_node columns, const std::string& prefix)
{
    const pugi::xml_node count_element = first_child_element(columns, prefix + "_count");
    if (!count_element) return {};
    const std::size_t count =
        bounded_count(read_element_int(count_element), count_indexed_children(columns, prefix));
    std::vector<std::int32_t> list(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        const pugi::xml_node element = first_child_element(columns, prefix + std::to_string(i));
        if (element) list[i] = read_element_int(element);
    }
    for (std::size_t i = 1; i < count; ++i) {
        if (list[i] == -1) continue;
        for (std::size_t j = 0; j < i; ++j)
            if (list[j] == list[i]) {
                list[i] = -1;
                break;
            }
    }
    return list;
}

}  // namespace

void reset_all_column_widths(t_table_columns& c)
{
    const auto reset = [](auto&... sets) { (reset_column_widths(sets), ...); };
    reset(c.parts, c.stock, c.edge_bands, c.import_edge_bands, c.extra_components, c.import_extra_components,
          c.extra_components_of_parts, c.sheets_bars, c.import_sheets_bars, c.bars, c.import_bars, c.results_1d,
          c.utilized_parts_1d, c.utilized_parts_2d, c.utilized_parts_any, c.utilized_stock_1d, c.utilized_stock_2d,
          c.utilized_stock_any, c.waste_2d, c.waste_1d, c.materials_stats_2d, c.materials_stats_any,
          c.materials_stats_1d, c.final_stats_2d, c.final_stats_any, c.final_stats_1d, c.summary_2d, c.pieces_2d,
          c.pieces_1d, c.pieces_any, c.cuts_2d, c.cuts_relative_2d, c.wastes_2d, c.manual_polygon, c.products,
          c.product_parts);
}

void t_table_columns::write_xml(pugi::xml_node columns) const
{
    write_set(columns, "parts", parts);
    write_set(columns, "stock", stock);
    write_set(columns, "import_parts_as_string", import_parts_as_string);
    write_set(columns, "import_stock_as_string", import_stock_as_string);
    write_set(columns, "results_1d", results_1d);
    write_set(columns, "import_bars", import_bars);
    write_set(columns, "bars", bars);
    write_set(columns, "utilized_parts_1d", utilized_parts_1d);
    write_set(columns, "utilized_stock_1d", utilized_stock_1d);
    // The waste, cut and waste-area tables are not kept between runs; their elements stay empty.
    columns.append_child("waste_1d");
    write_set(columns, "materials_stats_1d", materials_stats_1d);
    write_set(columns, "final_stats_1d", final_stats_1d);
    write_set(columns, "pieces_1d", pieces_1d);
    write_set(columns, "utilized_parts_2d", utilized_parts_2d);
    write_set(columns, "utilized_stock_2d", utilized_stock_2d);
    columns.append_child("waste_2d");
    write_set(columns, "materials_stats_2d", materials_stats_2d);
    write_set(columns, "summary_2d", summary_2d);
    write_set(columns, "final_stats_2d", final_stats_2d);
    write_set(columns, "pieces_2d", pieces_2d);
    columns.append_child("cuts_2d");
    columns.append_child("cuts_relative_2d");
    columns.append_child("wastes_2d");
    write_set(columns, "import_sheets_bars", import_sheets_bars);
    write_set(columns, "sheets_bars", sheets_bars);
    write_set(columns, "edge_bands", edge_bands);
    write_set(columns, "extra_components", extra_components);
    write_set(columns, "extra_components_of_parts", extra_components_of_parts);
    write_set(columns, "products", products);
    write_set(columns, "product_parts", product_parts);
    write_list(columns, "import_parts_order", import_parts_order);
    write_list(columns, "import_stock_order", import_stock_order);
}

void t_table_columns::read_xml(pugi::xml_node columns)
{
    read_set(columns, "parts", parts);
    read_set(columns, "stock", stock);
    read_set(columns, "import_parts_as_string", import_parts_as_string);
    read_set(columns, "import_stock_as_string", import_stock_as_string);
    read_set(columns, "results_1d", results_1d);
    read_set(columns, "utilized_parts_1d", utilized_parts_1d);
    read_set(columns, "utilized_parts_2d", utilized_parts_2d);
    read_set(columns, "utilized_parts_any", utilized_parts_any);
    read_set(columns, "utilized_stock_1d", utilized_stock_1d);
    read_set(columns, "utilized_stock_2d", utilized_stock_2d);
    read_set(columns, "utilized_stock_any", utilized_stock_any);
    read_set(columns, "materials_stats_2d", materials_stats_2d);
    read_set(columns, "materials_stats_any", materials_stats_any);
    read_set(columns, "materials_stats_1d", materials_stats_1d);
    read_set(columns, "final_stats_2d", final_stats_2d);
    read_set(columns, "final_stats_any", final_stats_any);
    read_set(columns, "final_stats_1d", final_stats_1d);
    read_set(columns, "summary_2d", summary_2d);
    read_set(columns, "manual_polygon", manual_polygon);
    read_set(columns, "pieces_2d", pieces_2d);
    read_set(columns, "pieces_1d", pieces_1d);
    read_set(columns, "pieces_any", pieces_any);
    read_set(columns, "sheets_bars", sheets_bars);
    read_set(columns, "import_sheets_bars", import_sheets_bars);
    read_set(columns, "bars", bars);
    read_set(columns, "import_bars", import_bars);
    read_set(columns, "edge_bands", edge_bands);
    read_set(columns, "import_edge_bands", import_edge_bands);
    read_set(columns, "extra_components", extra_components);
    read_set(columns, "import_extra_components", import_extra_components);
    read_set(columns, "extra_components_of_parts", extra_components_of_parts);
    read_set(columns, "products", products);
    read_set(columns, "product_parts", product_parts);
    import_parts_order = read_list(columns, "import_parts_order");
    import_stock_order = read_list(columns, "import_stock_order");
}
