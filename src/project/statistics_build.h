#pragma once

// Rebuilding the statistics of a solution from its result lists: the stock used and how often, the
// parts placed, the reusable offcuts and the scrap, the totals per material and the summary. Every
// build starts from empty tables, so building again gives the same tables. Each offcut is judged
// once, and the offcut totals are the sums of the two lists: on a sheet the scrap list holds the
// trim strips and what the cuts take too, so that pieces, offcuts and scrap make up the board.

#include "model/any_sheet_result.h"
#include "model/bar_result.h"
#include "model/mixed_number.h"
#include "model/parts_table.h"
#include "model/sheet_result.h"
#include "model/stock_table.h"
#include "project/statistics_tables.h"

#include <cstdint>

// The settings a linear build reads.
struct t_statistics_settings_1d {
    std::int32_t price_per_what = 0; // 1: stock prices are per unit of length
    double precision = 0.001;        // offcuts shorter than this are not counted
    t_mixed_number minimal_useful_size;
};

// The settings a sheet build reads.
struct t_statistics_settings_2d {
    std::int32_t price_per_what = 0; // 1: stock prices are per unit of area
    t_mixed_number minimal_useful_size;
    t_mixed_number cutter_thickness;      // the kerf between pieces that have no cut lines
    bool subtract_band_thickness = false; // the engine saw parts less their bands
    bool add_grinding = true;             // the engine saw parts plus their grinding
};

// The tables one build fills; they belong to the project.
struct t_statistics_tables_1d {
    t_stock_table& utilized_stock;
    t_parts_table& utilized_parts;
    t_stats_waste_table_1d& reused_waste;
    t_stats_waste_table_1d& garbage_waste;
    t_stats_materials_table_1d& materials;
    t_stats_summary_1d& summary;
};

struct t_statistics_tables_2d {
    t_stock_table& utilized_stock;
    t_parts_table& utilized_parts;
    t_stats_waste_table_2d& reused_waste;
    t_stats_waste_table_2d& garbage_waste;
    t_stats_materials_table_2d& materials;
    t_stats_summary_2d& summary;
};

struct t_statistics_tables_any {
    t_stock_table& utilized_stock;
    t_parts_table& utilized_parts;
    t_stats_materials_table_any& materials;
};

// The unit price of the stock row a result names: per unit of length or area as entered, or the
// row's price spread over the given size (its length, or its area). 0 for an id that names no row
// and for a size of zero.
double stock_unit_price(const t_stock_table& stock, std::int32_t id, std::int32_t price_per_what, double size);

// Every table of the linear statistics from the bars, then the totals.
void build_statistics_1d(const t_list_of_bars& bars, const t_stock_table& stock, std::uint32_t part_rows,
                         const t_statistics_settings_1d& settings, t_statistics_tables_1d tables);
// Every table of the sheet statistics from the layouts, then the totals.
void build_statistics_2d(const t_list_of_sheets_2d& sheets, const t_stock_table& stock, std::uint32_t part_rows,
                         const t_statistics_settings_2d& settings, t_statistics_tables_2d tables);
// The free-shape tables from the sheets; the summary is the caller's. A placed part or a sheet that
// names no row of parts or stock adds nothing to the utilized tables; its sheet still counts in
// the per-material totals.
void build_statistics_any(const t_list_of_sheets_any& sheets, const t_parts_table& parts, const t_stock_table& stock,
                          t_statistics_tables_any tables);
