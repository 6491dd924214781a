#pragma once

// What the linear phase hands the linear engine and takes back: enabled bar pieces are cut from enabled bar stock of the same material
// and width. Each group is scaled to integers, fed to the linear engine, and its bars come back as
// bar results; equal bars merge into one result with a repeat count.

#include "engines/linear/linear_engine.h"
#include "model/bar_result.h"
#include "model/parts_table.h"
#include "model/stock_table.h"
#include "project/technical_parameters.h"

#include <cstdint>
#include <string>

// Whether a part row or a stock row belongs to the linear group of that material and width.
bool is_linear_group_part(const t_part_record& part, const std::wstring& material, double width);
bool is_linear_group_stock(const t_stock_record& stock, const std::wstring& material, double width);

// Copies the bar block into the engine; nothing at all while a run is active.
void set_linear_engine_parameters(t_linear_engine& engine, const t_linear_parameters& linear, double scale);

// Fills the engine with one group (piece_count pieces, one per unit of quantity; stock_entry_count
// bars, no stock row giving more bars than there are pieces) and runs it. The solution handler of
// the engine is called before this returns. Nothing runs when either count is 0.
void feed_linear_engine(t_linear_engine& engine, const t_parts_table& group_parts, std::int32_t piece_count,
                        const t_stock_table& group_stock, std::int32_t stock_entry_count,
                        const t_technical_parameters& technical, double scale);

// Turns the bars of the idle engine's solution into bar results in the user's units, merging each
// into an equal bar already listed. A bar lists its pieces in the order they lie along it; its
// leftover and the pieces' positions keep the decimals of the linear precision setting (more where
// the lengths of the group have more). Part and stock ids are rows of the full tables; an id that names
// no row gives empty texts and zero prices and trims.
void collect_result_bars(t_linear_engine& engine, t_list_of_bars& bars, const t_parts_table& parts,
                         const t_stock_table& stock, double scale, std::int32_t first_fraction_index,
                         const t_technical_parameters& technical);
