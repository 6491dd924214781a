#pragma once

// Irregular strip packing instances of the benchmark collection: one sheet of a given length and
// width, polygon parts with their allowed angles.

#include <filesystem>
#include <string>
#include <vector>

#include "geometry/shape_geometry.h"

struct t_free_shape_line {
    int quantity = 0;
    std::vector<double> angles;
    std::vector<t_point> corners;
    double area = 0;
};

struct t_free_shape_instance {
    std::string name;
    double length = 0, width = 0;
    double best_density = 0;  // percent
    std::vector<t_free_shape_line> parts;
};

// Reads one instance file; false when it is missing or malformed.
bool read_free_shape_instance(const std::filesystem::path& path, t_free_shape_instance& out);
