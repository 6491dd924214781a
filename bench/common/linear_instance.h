#pragma once

// Bar cutting instances of the benchmark collection, and the generated large job.

#include <cstdint>
#include <string>
#include <vector>

struct t_linear_instance {
    struct t_row {
        double length = 0.0;
        int quantity = 0;
        double angle_1 = 90.0;
        double angle_2 = 90.0;
    };
    std::string name;
    std::string folder;
    // The number of bars of the `#` line (optimum or material bound); -1 when absent.
    int reference = -1;
    double kerf = 0.0;
    // Height of the profile, for the geometry of angled ends: generated jobs, and instance files with
    // a line `profile HEIGHT` (0 unknown).
    int profile_height = 0;
    std::vector<t_row> bars;
    std::vector<t_row> pieces;
};

// Reads one instance file; false with a message naming the file and line when it is malformed.
bool read_linear_instance(const std::string& path, t_linear_instance& instance, std::string& error);

// 10,000 pieces of 100 lengths from 150 to 2,950 on bars of 6,000, from a fixed seed; its reference
// is the material bound.
t_linear_instance generated_linear_instance(std::uint32_t seed = 20260101u, int pieces = 10000, int lengths = 100);
