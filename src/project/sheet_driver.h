#pragma once

// What the sheet phase hands the sheet engine and takes back: enabled rectangular parts are cut from enabled rectangular
// sheets, one material at a time. A material any of whose parts or sheets needs a true shape is left
// to the free-shape phase. Each group is scaled to integers, fed to the sheet engine with the chosen
// strategy, and its layouts come back as sheet results.

#include "engines/sheet/sheet_engine.h"
#include "model/parts_table.h"
#include "model/stock_table.h"
#include "project/technical_parameters.h"

#include <cstdint>
#include <string>

// Whether the material goes to this phase at all, and which of its rows do.
bool material_goes_to_sheet_phase(const t_parts_table& parts, const t_stock_table& stock, const std::wstring& material);
bool is_sheet_group_part(const t_part_record& part, const std::wstring& material);
bool is_sheet_group_stock(const t_stock_record& stock, const std::wstring& material);

// Copies the rectangular block into the engine; nothing at all while a run is active.
void set_sheet_engine_parameters(t_sheet_engine& engine, const t_rectangular_parameters& rectangular, double scale);

// Fills the engine with one group (piece_count pieces, one per unit of quantity; sheet_entry_count
// sheets, no stock row giving more sheets than there are pieces) and runs the chosen strategy with
// the engine's own progress and solution records; the solution record is called before this
// returns. Nothing runs when either count is 0 or the strategy is not 0, 1 or 2.
void feed_sheet_engine(t_sheet_engine& engine, const t_parts_table& group_parts, std::int32_t piece_count,
                       const t_stock_table& group_stock, std::int32_t sheet_entry_count,
                       const t_rectangular_parameters& rectangular, double scale);
