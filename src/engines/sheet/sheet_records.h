#pragma once

#include <cstdint>
#include <vector>

// The sheet engine's input, settings and layout records. Lengths are ints already scaled by the
// caller; x runs along a sheet's length from its left edge, y along its width from its top edge;
// trims are always top, left, bottom, right.

struct t_four_trims {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    void set_all(int value) { top = left = bottom = right = value; }
    bool operator==(const t_four_trims&) const = default;
};

// One piece to be cut (a part of quantity n is n records). Inside the solver the same record is a
// candidate part (`t_solver_part`): sizes as the part lies for the sheet, `index` its solver index.
struct t_sheet_engine_part {
    int length = 0;
    int width = 0;
    uint8_t may_rotate = 255;
    uint8_t pre_rotated = 0;
    int index = 0;
    int tag = 0;
    int sheet_fit_count = 0;
    uint8_t grain = 255;
};
using t_solver_part = t_sheet_engine_part;

struct t_sheet_engine_sheet {
    int length = 0;
    int width = 0;
    int tag = 0;
    t_four_trims trims;
    int stock = 0;  // the caller's own number for the stock row; the engine never reads it
    int priority = 0;
    int index = 0;
    uint8_t grain = 255;
    double price = 0.0;
};

// How a part may lie on a sheet. A sheet without grain (255) leaves it to the part's own
// permission; grain 0 on either side lets it lie either way; equal grains keep it as given; any
// other part grain (255 included) on a grained sheet must lie turned.
enum class t_orientation_rule { permission, either_way, as_given, turned };
t_orientation_rule orientation_rule(const t_sheet_engine_part& part, const t_sheet_engine_sheet& sheet);

struct t_sheet_engine_parameters {
    int cutter_thickness = 0;
    int minimal_break_width = 0;
    int minimal_break_length_2d = 0;
    int optimization_level = 100;
    uint8_t cut_all_strips_first = 0;
    int first_direction_multi_stages = 0;
    int size_tolerance = 0;
    int maximal_cut_length = 0;
    int minimal_useful_size = 0;
    int number_of_stages = 0;
    uint8_t only_pieces_of_the_same_size_in_a_strip = 0;
    int single_piece_strips = 0;
    int waste_type = 0;
    int random_seed = 0;
    // Threads a search may work on; the plans are the same for any number.
    int num_threads = 1;

    // What an engine starts with: break sizes unset (-1), level 1, two stages. The plain
    // constructor is the block the layout editor holds (level 100, everything else 0).
    static t_sheet_engine_parameters engine_defaults();
    // The inner solver's own copy before a driver writes it: level 1, two stages.
    static t_sheet_engine_parameters solver_defaults();
};

struct t_sheet_engine_piece {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int piece_width = 0;
    int piece_height = 0;
    uint8_t rotated = 0;
    int part = 0;
    int part_tag = 0;

    void clear() { *this = t_sheet_engine_piece{}; }
};

// A cut with x1 = x2 runs along y, one with y1 = y2 runs along x; it is stored by its near edge and
// removes `thickness` beyond it.
struct t_sheet_engine_cut {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int thickness = 0;
    int level = 0;
    int spare = 0;
    int count = 0;

    void clear() { *this = t_sheet_engine_cut{}; }
    bool is_horizontal() const { return y1 == y2; }
};

struct t_sheet_free_area {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int area_width = 0;
    int area_height = 0;
    int level = 0;
    uint8_t mark = 0;
    // Positions in the layout's cut array of the bounding cuts; -1 is none.
    int cut_top = 0;
    int cut_left = 0;
    int cut_bottom = 0;
    int cut_right = 0;
    // The sheet's trim on each side where the area touches that sheet edge, else 0.
    t_four_trims sides;
    int parent = -1;
    uint8_t is_trim = 0;

    double area() const { return static_cast<double>(area_width) * area_height; }
};

// What both layout records share: the sheet, the three arrays and their counts. An array may be
// longer than its count (the solver's arrays are sized for their capacity); a count never passes its
// array.
struct t_sheet_layout_arrays {
    int length = 0;
    int width = 0;
    int capacity = 0;
    std::vector<t_sheet_engine_piece> pieces;
    int piece_count = 0;
    std::vector<t_sheet_engine_cut> cuts;
    int cut_count = 0;
    std::vector<t_sheet_free_area> free_areas;
    int free_area_count = 0;
    int extent_x = 0;
    int extent_y = 0;
    double used_area = 0.0;

    // Frees the three arrays; counts and capacity 0.
    void release();
};

// The solver's working layout, sized for `capacity` candidate parts: n pieces, 6n + 2 cuts,
// 8n + 4 free areas. The pieces of repeat k follow the layout's own: piece i of repeat k lies at
// k x piece_count + i.
struct t_sheet_layout_state : t_sheet_layout_arrays {
    double rank_1 = 0.0;
    double rank_2 = 0.0;
    double rank_3 = 0.0;
    double free_area = 0.0;
    // Per candidate part: -1 not in the layout, 0 in it, k >= 1 given to the k-th repeat.
    std::vector<int> copy_of;

    static int cut_capacity(int capacity) { return 6 * capacity + 2; }
    static int free_area_capacity(int capacity) { return 8 * capacity + 4; }

    // Room for a search's layout of `capacity` pieces: their pieces, cuts and free areas.
    void allocate();
    // Room for the solver's layout of one sheet: a piece slot and a mark per candidate (`capacity`),
    // for the layout and its repeats; the cuts and free areas grow as a search's layout is assigned.
    void allocate_slots();
    void destroy();
    // Copies other's layout and marks, growing the arrays where they are shorter.
    void assign(const t_sheet_layout_state& other);
    void compact_free_areas();
    // Puts the cuts into guillotine order; false and the order kept when some cut cannot be reached
    // from the sheet's outline.
    bool order_cuts(int sheet_length, int sheet_width);
    // Whether piece i, placed with its first corner at (x, y), keeps `clearance` from every later piece.
    bool piece_clear_of_later_pieces(int i, int x, int y, int clearance) const;
    // Whether piece i, placed with its first corner at (x, y), comes nearer than `clearance` to piece j.
    bool piece_meets(int i, int x, int y, int clearance, int j) const;
};

// A finished layout of one sheet, as the engine delivers it and as the layout editor keeps it. Its
// arrays are exactly as long as their counts.
struct t_editor_layout_state : t_sheet_layout_arrays {
    double utilisation = 0.0;
    double rank_1 = 0.0;
    double rank_2 = 0.0;
    double rank_3 = 0.0;
    double cut_area = 0.0;
    double small_free_area = 0.0;
    double free_area = 0.0;
    double cut_length = 0.0;
    // Sheet area less used area.
    double waste_area = 0.0;
    int sheet_index = -1;
    std::vector<t_sheet_engine_cut> relative_cuts;

    // Arrays, counts, capacity and size only; totals, extents, sheet and relative cuts stay.
    void assign(const t_editor_layout_state& other);
    void destroy();
    // One more record at the end of the array; the caller fills it and raises the count.
    void grow_free_areas();
    void grow_cuts();
    void build_relative_cuts();
    // Used area, utilisation and extents from the pieces.
    void compute_piece_totals();
};
