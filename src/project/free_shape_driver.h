#pragma once

// What the free-shape phase hands the free-shape engine and takes back: every material any of whose enabled parts or sheets is a free
// shape that the sheet engine cannot take goes to the free-shape engine whole, plain rectangles
// included. Each material is fed through the engine's setters and run once; its result sheets come
// back through the solution function as free-shape sheet results.

#include "engines/free_shape/free_shape_engine.h"
#include "model/parts_table.h"
#include "model/stock_table.h"
#include "project/technical_parameters.h"

#include <cstdint>
#include <string>

// Which rows of a free-shape material the phase takes.
bool is_free_shape_group_part(const t_part_record& part, const std::wstring& material);
bool is_free_shape_group_stock(const t_stock_record& stock, const std::wstring& material);
// Whether the engine can be given an outline for the part: a plain rectangle, or a shape whose main
// outline encloses area. Others are not fed and count as not placed.
bool has_free_shape_outline(const t_part_record& part);

// Copies the true-shape block into the engine; nothing at all while a run is active.
void set_free_shape_engine_parameters(t_free_shape_engine& engine, const t_true_shape_parameters& true_shape);

// Fills the idle engine with one material: one part row per unit of quantity of every part that has
// an outline, and for every stock record min(quantity, part rows) sheet rows. Returns the number of
// part rows fed (0: nothing was fed).
std::int32_t feed_free_shape_engine(t_free_shape_engine& engine, const t_parts_table& group_parts,
                                    const t_stock_table& group_stock, const t_true_shape_parameters& true_shape);
