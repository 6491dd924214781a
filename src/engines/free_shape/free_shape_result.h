#pragma once

// What a free-shape run hands back: the filled sheets with their placed parts, and which part went
// onto which sheet.

#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/engine_hole.h"
#include "geometry/shape_geometry.h"

// The box around the placed parts; empty until the first one widens it.
struct t_envelope {
    double min_x = empty_min_bound;
    double min_y = empty_min_bound;
    double max_x = empty_max_bound;
    double max_y = empty_max_bound;

    double width() const { return max_x - min_x; }
    double height() const { return max_y - min_y; }
    double area() const { return width() * height(); }
    // This envelope widened by the box [x1, x2] x [y1, y2].
    t_envelope with(double x1, double y1, double x2, double y2) const;
};

// 1 when envelope a is the better end of a filling, -1 when b is, 0 when neither: a lower top,
// then a smaller right edge, within the tolerance.
int compare_envelopes(const t_envelope& a, const t_envelope& b, double tolerance);

struct t_free_shape_placed_part {
    uint8_t kind = 255;  // 0 polygon, 1 circle, 255 empty
    std::optional<t_polygon> outline;
    std::optional<t_circle> circle;
    std::vector<t_engine_hole> holes;
    uint8_t mirrored = 0;
    int32_t angle_index = 0;
    double angle = 0;  // degrees in the input frame, as reported to the caller
    int32_t part_index = 0;
    int32_t part_id = 0;
    double x = 0;  // translation of the placed outline
    double y = 0;
    double search_x = 0;  // position the search found, in length units
    double search_y = 0;

    int32_t holes_count() const { return static_cast<int32_t>(holes.size()); }
    void mirror_x();  // x -> -x
    void mirror_y();  // y -> -y
    void rotate(t_point centre, double angle);
};

struct t_free_shape_result_sheet {
    std::vector<t_free_shape_placed_part> placed;  // in the order they were placed
    int32_t sheet_index = -1;
    double placed_area = 0;
    t_envelope envelope;  // of the placed parts as the search found them, in the working frame

    int32_t count() const { return static_cast<int32_t>(placed.size()); }
};

struct t_free_shape_result {
    int32_t placed_count = 0;
    std::vector<int32_t> part_sheet;    // per part: its sheet, sheet_count when not placed
    std::vector<int32_t> sheet_result;  // per sheet: its result sheet, sheet_count when none
    int32_t sheet_count = 0;
    int32_t part_count = 0;
    double placed_area = 0;
    std::vector<t_free_shape_result_sheet> sheets;  // in the order found
    double search_seconds = 0;

    // Drops every result; the sheet and part counts become 0.
    void clear();
    // Drops the result sheets and marks every part and sheet as unused, keeping the counts.
    void prepare();
};
