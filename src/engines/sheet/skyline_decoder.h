#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engines/sheet/sheet_records.h"

struct t_block_layout_candidate;

// Moves a piece, cut or free area by (dx, dy).
template <class T> void move_by(T& record, int dx, int dy)
{
    record.x1 += dx;
    record.x2 += dx;
    record.y1 += dy;
    record.y2 += dy;
}

// Skyline decoder: drops the working parts in genome order onto two skyline profiles of a usable
// rectangle (one along x, one along y), each part at the lowest y, then the smallest x, that the
// profiles allow. It yields the pieces, used area and extents that the skyline search judges.

// One step of a skyline. Along x, start and length are x values and height is the y up to which the
// column is taken, kerf included; along y the roles of x and y are exchanged.
struct t_skyline_segment {
    int start = 0;
    int length = 0;
    int height = 0;
};

// A profile covering one side of the usable rectangle without gaps, sorted by start.
struct t_skyline {
    std::vector<t_skyline_segment> segments;

    // One segment over the whole side at height 0.
    void reset(int extent);
    int count() const { return static_cast<int>(segments.size()); }
};

// Merges equal neighbours, drops empty segments and keeps every height within `cap` and the last
// segment within `extent`.
void normalise_skyline(t_skyline& skyline, int extent, int cap);

// The walk from segment j: the highest height under a span of `size`, and whether the span fits
// there, with a kerf beyond it or against the far edge. A walk that meets a height above
// `height_limit` gives up (false): no position there could be taken.
bool walk_skyline(const t_skyline& skyline, int j, int size, int kerf, int& height,
                  int height_limit = std::numeric_limits<int>::max());

// Raises the x skyline under a piece (x1, y1)-(x2, y2) of the usable rectangle L x W, and the y
// skyline likewise, then normalises both.
void update_skylines(t_skyline& x_skyline, t_skyline& y_skyline, const t_sheet_engine_piece& piece, int L, int W,
                     int kerf);

// The lowest, then leftmost, position the two skylines allow for the part, tried in the start
// orientation and (when it may turn and is not square) in the other one. x, y and the orientation
// are written only when a position was found; the segment indexes name where it was found.
bool find_skyline_position(const t_solver_part& part, const t_skyline& x_skyline, const t_skyline& y_skyline, int L,
                           int W, int& x, int& y, int& x_segment, int& y_segment, int start_orientation,
                           int& orientation, int kerf);

// One genome of the skyline search and its decoded result. Only the search's best candidates own
// piece and free-area arrays; population members hold the genome alone.
struct t_skyline_candidate {
    int length = 0;
    int width = 0;
    int part_count = 0;
    std::vector<t_sheet_engine_piece> pieces;
    int piece_count = 0;
    int cut_count = 0;  // this strategy lays no cuts
    std::vector<t_sheet_free_area> free_areas;
    int free_area_count = 0;
    int waste_type = 0;
    int capacity = 0;
    std::vector<int> order;         // the placing order, a permutation of part indexes
    std::vector<uint8_t> rotation;  // by part: 1 = placed turned by 90 degrees
    std::vector<uint8_t> placed;    // by part: 255 not placed, 0 placed
    double used_area = 0.0;
    double free_area_total = 0.0;
    double largest_free_area = 0.0;
    double second_free_area = 0.0;
    double third_free_area = 0.0;
    int extent_x = 0;
    int extent_y = 0;
    int x_segment_count = 0;
    int y_segment_count = 0;

    // Order, rotation and placed of part_count entries.
    void allocate_genome();
    // Genome, pieces (capacity) and free areas (4 x capacity + 4).
    void allocate();
    void release();
    // Genome and scores; never the piece, cut or free-area arrays.
    void copy_genome(const t_skyline_candidate& other);
    double waste() const { return static_cast<double>(length) * width - used_area; }

    // Decodes the genome on the usable rectangle length x width into `pieces_out` (room for the
    // capacity); the rotation bits keep the orientation each part was placed in.
    void decode(const std::vector<t_solver_part>& parts, std::vector<t_sheet_engine_piece>& pieces_out, int kerf);

    // Both skylines over the empty usable rectangle; no pieces, area or extents yet.
    void begin_layout(t_skyline& x_skyline, t_skyline& y_skyline);
    // Places one part by the decoder's rule and records it; false when no position takes it.
    bool place_part(int part_index, const std::vector<t_solver_part>& parts, t_skyline& x_skyline, t_skyline& y_skyline,
                    std::vector<t_sheet_engine_piece>& pieces_out, int kerf);
    // Records a piece at its corner and raises both skylines under it.
    void add_piece(const t_sheet_engine_piece& piece, t_skyline& x_skyline, t_skyline& y_skyline,
                   std::vector<t_sheet_engine_piece>& pieces_out, int kerf);

    // The free rectangles left around the pieces on the usable rectangle, a kerf away from every
    // piece and from each other, with their total and the three largest (free_rectangles.cpp).
    void compute_free_areas(int kerf);
    // The free-area total and the three largest areas, equal areas (within 0.01) each taking a place.
    void rank_free_areas();
    // Takes the block layout's pieces, in their list order, towards the corner (0, 0) on the
    // skylines, then adds the parts it left out by the decoder's rule. Owns pieces for the capacity.
    void repack_block_layout(const t_block_layout_candidate& block, const std::vector<t_solver_part>& parts, int kerf);
};
