#pragma once

// Feeding the free-shape engine in tests: rectangles, circles and holes through its setters.

#include <vector>

#include "engines/free_shape/free_shape_engine.h"

inline void set_rectangle_part(t_free_shape_engine& engine, int32_t i, double w, double h, double step,
                               int32_t holes = 0, uint8_t mirror = 0)
{
    engine.set_part(i, kind_polygon, 4, 0, 0, 0, holes, step, 0, 0, mirror, 100 + i);
    engine.set_part_vertex(i, 0, 0, 0, 0);
    engine.set_part_vertex(i, 1, w, 0, 1);
    engine.set_part_vertex(i, 2, w, h, 2);
    engine.set_part_vertex(i, 3, 0, h, 3);
}

inline void set_rectangle_part_hole(t_free_shape_engine& engine, int32_t i, int32_t h, t_box box, uint8_t accepts)
{
    engine.set_part_hole(i, h, kind_polygon, 4, 0, 0, 0, accepts, h);
    engine.set_part_vertex_of_hole(i, h, 0, box.min_x, box.min_y, 0);
    engine.set_part_vertex_of_hole(i, h, 1, box.max_x, box.min_y, 1);
    engine.set_part_vertex_of_hole(i, h, 2, box.max_x, box.max_y, 2);
    engine.set_part_vertex_of_hole(i, h, 3, box.min_x, box.max_y, 3);
}

inline void set_rectangle_sheet(t_free_shape_engine& engine, int32_t i, double w, double h, int32_t holes = 0)
{
    engine.set_sheet(i, kind_polygon, 4, 0, 0, 0, holes, 0, 500 + i);
    engine.set_sheet_vertex(i, 0, 0, 0, 0);
    engine.set_sheet_vertex(i, 1, w, 0, 1);
    engine.set_sheet_vertex(i, 2, w, h, 2);
    engine.set_sheet_vertex(i, 3, 0, h, 3);
}

// A sheet outlined by the given corners, counter-clockwise.
inline void set_polygon_sheet(t_free_shape_engine& engine, int32_t i, const std::vector<t_point>& corners)
{
    const int32_t n = static_cast<int32_t>(corners.size());
    engine.set_sheet(i, kind_polygon, n, 0, 0, 0, 0, 0, 500 + i);
    for (int32_t k = 0; k < n; ++k) engine.set_sheet_vertex(i, k, corners[k].x, corners[k].y, k);
}

inline void set_rectangle_sheet_hole(t_free_shape_engine& engine, int32_t i, int32_t h, t_box box)
{
    engine.set_sheet_hole(i, h, kind_polygon, 4, 0, 0, 0, 0, i);
    engine.set_sheet_vertex_of_hole(i, h, 0, box.min_x, box.min_y, 0);
    engine.set_sheet_vertex_of_hole(i, h, 1, box.max_x, box.min_y, 1);
    engine.set_sheet_vertex_of_hole(i, h, 2, box.max_x, box.max_y, 2);
    engine.set_sheet_vertex_of_hole(i, h, 3, box.min_x, box.max_y, 3);
}

// Runs both preparation steps as a run does, the engine marked busy meanwhile.
inline void run_preparation(t_free_shape_engine& engine)
{
    engine.control.start();
    engine.run_preparation();
}
