#pragma once

// The raster the placement search works on: a shape cut into horizontal bands of one height, each
// band a sorted list of integer x-intervals. For a sheet they are the blocked ranges (outside its
// contour, inside its holes), for a part the occupied ones; each interval covers everything the
// contour sweeps inside its band.

#include <cstdint>
#include <vector>

#include "geometry/engine_hole.h"
#include "geometry/shape_geometry.h"

struct t_interval {
    int32_t start = 0;
    int32_t end = 0;  // closed; start may equal end

    bool operator==(const t_interval&) const = default;
};

// The intervals of one band, sorted by start once normalised.
class t_interval_list {
public:
    std::vector<t_interval> items;

    int32_t count() const { return static_cast<int32_t>(items.size()); }
    void append(int32_t start, int32_t end) { items.push_back({start, end}); }
    // The interval moved by offset becomes the item at position (appended past the end).
    void insert_at(int32_t position, t_interval interval, int32_t offset);
    // Adds a shifted copy of every interval of other, then normalises.
    void merge_shifted(const t_interval_list& other, int32_t offset);
    // Sorts by start and joins intervals that touch or overlap.
    void normalise();
    void clear() { items.clear(); }
};

// A test point of a decomposition: the band holding a vertex (-1 on a band line) and its scaled x.
struct t_vertex_cell {
    int32_t band = 0;
    int32_t x = 0;
};

class t_band_decomposition {
public:
    std::vector<t_interval_list> bands;  // band_count + 1 lists when built from an outline
    int32_t band_count = 0;
    int32_t scaled_width = 0;
    std::vector<t_vertex_cell> vertex_cells;
    double band_height = 1.0;
    double scale = 1.0;
    int32_t right_end = 0;  // largest end of a last interval over the bands (part variants)

    int32_t vertex_cell_count() const { return static_cast<int32_t>(vertex_cells.size()); }
    void clear() { *this = t_band_decomposition{}; }

    // Builds the decomposition of an outline placed at (0, 0): the polygon, or else the circle,
    // with its holes. only_usable_holes false: blocked intervals from every hole (sheets); true:
    // occupied intervals with the usable holes left open (parts).
    void decompose(const t_polygon* polygon, const t_circle* circle, const std::vector<t_engine_hole>& holes,
                   double band_height, double precision, bool only_usable_holes, double scale);
    // This becomes the source mirrored left to right, or top to bottom.
    void mirror_x(const t_band_decomposition& source);
    void mirror_y(const t_band_decomposition& source);
    void update_right_end();

private:
    // Sizes, scale and cells of the source, one empty list per band; right_end stays.
    void take_frame_of(const t_band_decomposition& source);
};

using t_band_decomposition_set = std::vector<t_band_decomposition>;

// x where the monotone edge from start to end meets height y; false when y lies outside the
// edge's height range.
bool x_at_height(const t_vertex_arc& edge, t_point start, t_point end, double y, double precision, double& x);
