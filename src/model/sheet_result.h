#pragma once

// One layout of a rectangular solution: the stock sheet, the pieces placed on it, the offcuts, the
// guillotine cuts in board and in relative coordinates, totals, and how many identical sheets
// follow the layout. x runs along the board's length from its left edge, y along its width from
// its top edge; rectangles are held by their top-left and bottom-right corners.

#include "model/four_sides.h"
#include "model/mixed_number.h"
#include "model/part_record.h"
#include "model/sheet_list.h"

#include <cstdint>
#include <string>
#include <vector>

// Drawn by the layout view; the result records only keep a link to it.
struct t_drawing_rectangle;

struct t_sheet_board {
    t_mixed_number length; // the full sheet, trims included once they are put back
    t_mixed_number width;
    // The board's own rectangle: (0, 0) to (length, width) once a layout is made.
    t_mixed_number top_x;
    t_mixed_number top_y;
    t_mixed_number bottom_x;
    t_mixed_number bottom_y;
    double sheet_price = 0.0;
    std::uint8_t grain = 255;
    t_four_sides trim;
    std::int32_t priority = 0;
    std::wstring label;
    std::wstring material;
    std::int32_t id = -1; // row index of the stock sheet
};

struct t_placed_piece {
    t_mixed_number length; // as placed, after any turn
    t_mixed_number width;
    t_mixed_number top_x;
    t_mixed_number top_y;
    t_mixed_number bottom_x;
    t_mixed_number bottom_y;
    std::uint8_t grain = 0;
    std::uint8_t allow_rotation = 1;
    std::uint8_t rotated = 0; // lies turned by a quarter turn
    std::uint8_t manually_rotated = 0;
    std::wstring label;
    std::wstring customer;
    t_edge_bands edge_band; // turned with the piece
    t_grinding grinding;    // turned with the piece
    std::int32_t color = 0xFFFFFF;
    std::int32_t part_index = -1;
    double price = 0.0;
    double mass = 0.0;
    // The piece's rectangle in the current drawing of the layout view; not owned.
    t_drawing_rectangle* drawing_rectangle = nullptr;

    // Fills p with the part as entered: sides and finishing turned back when the piece lies turned,
    // band thicknesses added and grinding taken off as asked.
    void to_part_record(t_part_record& p, bool add_edge_band_thickness, bool subtract_grinding) const;
};

struct t_waste_area {
    t_mixed_number length;
    t_mixed_number width;
    t_mixed_number top_x;
    t_mixed_number top_y;
    t_mixed_number bottom_x;
    t_mixed_number bottom_y;
    std::wstring label;
    std::int32_t is_trim = 0; // 1 for a trim strip: the board's edge, never an offcut to keep
    t_four_sides trim;

    // An offcut to keep: no trim strip, and both sides above zero and at least the minimal useful
    // size (within the tolerance). What is not kept but has an area is scrap.
    bool is_reusable(const t_mixed_number& minimal_useful_size) const;
    bool has_area() const;
};

struct t_cut_line {
    t_mixed_number top_x;
    t_mixed_number top_y;
    t_mixed_number bottom_x;
    t_mixed_number bottom_y;
    t_mixed_number thickness; // the saw kerf
    std::int32_t level = 0;   // the cutting stage, 0 first
    // The cut's rectangle in the current drawing of the layout view; not owned.
    t_drawing_rectangle* drawing_rectangle = nullptr;

    // The cut runs along x: its two y values differ by at most the tolerance.
    bool is_horizontal(double tolerance) const;
    // From its first point to its second, along x or along y.
    t_mixed_number length() const;
    // Sets the five lengths back to zero.
    void destroy();
};

struct t_sheet_result {
    t_mixed_number size_of_parts; // area of the placed pieces
    std::vector<t_cut_line> cuts;
    std::vector<t_waste_area> wastes; // trim strips, when present, come first
    std::vector<t_placed_piece> pieces;
    std::vector<t_cut_line> relative_cuts; // measured from the part of the board the cut divides
    t_sheet_board board;
    std::int32_t quantity = 0; // identical sheets cut by this layout
    std::uint8_t applied_to_stock = 0;
    double solution_cost = 0.0;
    t_mixed_number mass;
    std::int32_t trim_count = 0; // trim strips added by add_trims
    t_mixed_number garbage_waste;
    t_mixed_number waste_surface;
    t_mixed_number cut_length;
    t_mixed_number cut_waste;

    std::uint32_t num_pieces() const { return static_cast<std::uint32_t>(pieces.size()); }
    std::uint32_t num_cuts() const { return static_cast<std::uint32_t>(cuts.size()); }
    std::uint32_t num_relative_cuts() const { return static_cast<std::uint32_t>(relative_cuts.size()); }
    std::uint32_t num_wastes() const { return static_cast<std::uint32_t>(wastes.size()); }

    // Drops the four arrays; solution_cost 0, size_of_parts and mass zero.
    void clear();
    // The merge equality within the tolerance: the same stock row and board, the same pieces and
    // cuts in any order. Relative cuts, wastes, totals and costs are not compared.
    bool same_layout(const t_sheet_result& other, double tolerance) const;
    // What finds the layouts same_layout matches: the texts, the stock row and the counts it
    // compares exactly, the pieces' part rows and texts in any order, and the sum of the board's,
    // the pieces' and the cuts' lengths.
    t_layout_key layout_key(double tolerance) const;

    // Finishing (sheet_finishing.cpp). Every length still held as a decimal becomes a fraction of
    // the denominator, areas of its square.
    void to_fractions(double denominator);
    // Puts the stock trims back into a layout computed on the sheet less its trims: the board grows,
    // everything moves by the left and top trim, and every trim becomes a trim strip and a first cut.
    void add_trims(const t_four_sides& trims, const t_mixed_number& kerf);
};

struct t_list_of_sheets_2d : t_sheet_list<t_sheet_result> {
    // The pieces of the part row take the color (0xBBGGRR) in every layout.
    void colour_part_pieces(std::int32_t part, std::int32_t color);
};
