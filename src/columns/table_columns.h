#pragma once

// One column set per table, as kept for the whole run and stored in interface.xml as the element
// `columns`, with the stored import column orders and the two lists of import column numbers that
// the element carries from file to file.

#include "columns/import_column_order.h"
#include "columns/parts_stock_columns.h"
#include "columns/result_table_columns.h"
#include "columns/side_table_columns.h"
#include "columns/statistics_table_columns.h"

#include <pugixml.hpp>

#include <cstdint>
#include <vector>

struct t_table_columns {
    // Read, cleaned of repeats and written again; nothing else uses them.
    std::vector<std::int32_t> import_parts_order;
    std::vector<std::int32_t> import_stock_order;

    t_column_layout_parts parts;
    t_column_layout_stock stock;
    t_import_column_order import_parts_as_string;
    t_import_column_order import_stock_as_string;
    t_column_layout_edge_bands edge_bands, import_edge_bands;
    t_column_layout_extra_components extra_components, import_extra_components;
    t_column_layout_extra_components_of_parts extra_components_of_parts;
    t_column_layout_sheets_bars sheets_bars, import_sheets_bars;
    t_column_layout_bars bars, import_bars;
    t_column_layout_results_1d results_1d;
    t_column_layout_parts utilized_parts_1d, utilized_parts_2d, utilized_parts_any;
    t_column_layout_stock utilized_stock_1d, utilized_stock_2d, utilized_stock_any;
    t_column_layout_waste_2d waste_2d;
    t_column_layout_waste_1d waste_1d;
    t_column_layout_materials_stats_2d materials_stats_2d;
    t_column_layout_materials_stats_any materials_stats_any;
    t_column_layout_materials_stats_1d materials_stats_1d;
    t_column_layout_final_stats_2d final_stats_2d;
    t_column_layout_final_stats_any final_stats_any;
    t_column_layout_final_stats_1d final_stats_1d;
    t_column_layout_summary_2d summary_2d;
    t_column_layout_pieces_2d pieces_2d;
    t_column_layout_pieces_1d pieces_1d;
    t_column_layout_pieces_any pieces_any;
    t_column_layout_cuts_2d cuts_2d, cuts_relative_2d;
    t_column_layout_wastes_2d wastes_2d;
    t_column_layout_manual_polygon manual_polygon;
    t_column_layout_products products;
    t_column_layout_parts product_parts;

    bool operator==(const t_table_columns&) const = default;

    // Fills the element `columns`.
    void write_xml(pugi::xml_node columns) const;

    // Reads the element `columns`; a missing child leaves its member as it was.
    void read_xml(pugi::xml_node columns);
};

// Builds both import templates, resets both import orders from them and installs the default
// positions of every shown table. Widths and visible flags are not touched.
void set_default_column_layouts(t_table_columns& columns);

// Every column of every table back to the default width, which the views fit to the texts.
void reset_all_column_widths(t_table_columns& columns);

// Installs the default visible flags; positions and widths are not touched.
void set_default_column_visibility(t_table_columns& columns);

// The visible flags that every start sets again after interface.xml was read, so that a stored
// choice persists only for the columns the user can toggle.
void reset_fixed_column_visibility(t_table_columns& columns);

// After interface.xml was read: an import order the file left empty gets its template's order.
void refill_empty_import_orders(t_table_columns& columns);
