#pragma once

// One sheet of a free-shape solution: the sheet's outline with its holes, the parts placed on it as
// outlines of their own, and how many identical sheets follow it.

#include "geometry/engine_hole.h"
#include "geometry/shape_geometry.h"
#include "model/sheet_list.h"

#include <cstdint>
#include <string>
#include <vector>

struct t_any_placed_piece {
    t_shape_outline outline; // as placed
    std::vector<t_engine_hole> holes;
    double rotation_angle = 0.0; // taken from the part's rotation table
    double placement_x = 0.0;    // the translation the engine applied
    double placement_y = 0.0;
    std::uint8_t placement_flag = 1; // returned by the engine with the placement (mirroring)
    std::wstring label;
    std::wstring customer;
    std::int32_t engine_part_index = 0;
    double rotation_step = 0.0;
    std::int32_t color = 0xFFFFFF;
    std::int32_t enclosing_holes = 0; // other pieces with a hole around this one
    double net_area = 0.0;            // outline less holes
    double area = 0.0;                // outline
    std::int32_t part_index = -1;
    double price = 0.0;

    std::int32_t num_holes() const { return static_cast<std::int32_t>(holes.size()); }
    // The same part placed the same way: outlines and holes equal within the tolerance, the same
    // texts, color, angle, step and flag. Position, areas and indices are not compared.
    bool same_placement(const t_any_placed_piece& other, double tolerance) const;
    // Brings the outline's and the holes' areas up to date, then area and net_area.
    void update_areas();
};

struct t_any_sheet_result {
    double used_area = 0.0; // area the engine reports as used
    std::vector<t_any_placed_piece> pieces;
    std::int32_t quantity = 0;
    t_shape_outline outline;
    std::vector<t_engine_hole> holes;
    std::wstring label;
    std::wstring material;
    double sheet_value = 0.0; // the value the engine keeps with the input sheet
    std::int32_t stock_index = -1;
    double price = 0.0; // of the sheet as used
    double stock_price = 0.0;
    double sheet_area = 0.0; // the engine's area of the stock sheet
    std::int32_t engine_sheet_index = 0;
    std::uint8_t applied_to_stock = 0;

    std::uint32_t num_pieces() const { return static_cast<std::uint32_t>(pieces.size()); }
    std::int32_t num_holes() const { return static_cast<std::int32_t>(holes.size()); }

    // Drops pieces, outline and holes; used_area 0.
    void clear();
    // The merge equality within the tolerance: the same stock row and outline, holes and pieces
    // pairwise in order.
    bool same_layout(const t_any_sheet_result& other, double tolerance) const;
    // What finds the layouts same_layout matches: the texts, indices and counts it compares exactly,
    // and the sum of the values and angles it compares within the tolerance.
    t_layout_key layout_key(double tolerance) const;
    // For every piece, the number of other pieces that have a hole around it (box inside box, with
    // a margin of twice the tolerance).
    void count_enclosing_holes(double tolerance);
};

struct t_list_of_sheets_any : t_sheet_list<t_any_sheet_result> {};
