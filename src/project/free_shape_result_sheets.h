#pragma once

// The result sheets of one free-shape engine run, read through the engine's result queries while it
// is idle and copied into free-shape sheet results: the sheet's outline and holes, every placed
// part's outline and holes, areas and prices. Identical sheets merge into one result with a repeat
// count. The engine releases its results right afterwards, so everything is copied.

#include "engines/free_shape/free_shape_engine.h"
#include "model/any_sheet_result.h"
#include "model/parts_table.h"
#include "model/stock_table.h"
#include "project/technical_parameters.h"

#include <cstdint>

// What one engine run delivered.
struct t_free_shape_run_counts {
    std::int32_t layouts = 0;
    std::int32_t placed = 0;
};

// Fills a fresh sheet result from result sheet s of the idle engine. Part and stock ids are rows of
// the full tables; one that names no row gives empty texts and a price of 0.
void make_free_shape_sheet(const t_free_shape_engine& engine, std::int32_t s, const t_parts_table& parts,
                           const t_stock_table& stock, const t_technical_parameters& technical,
                           t_any_sheet_result& sheet);

// Every result sheet of the idle engine, priced and merged into `sheets` or appended to it. Nothing
// while the engine is busy.
t_free_shape_run_counts collect_free_shape_sheets(const t_free_shape_engine& engine, t_list_of_sheets_any& sheets,
                                                  const t_parts_table& parts, const t_stock_table& stock,
                                                  const t_technical_parameters& technical);
