#pragma once

// Instances of the benchmark collection as project tables, the way a user would enter them: every
// part and stock row of material "bench", the stock at price 1.

#include "common/free_shape_instance.h"
#include "common/linear_instance.h"
#include "project/project.h"

#include <filesystem>
#include <string>
#include <vector>

// A rectangular sheet instance: sheets and parts by size and quantity, the best known counts of
// its `#` line (3-stage, oriented and with rotation; -1 when absent).
struct t_sheet_instance {
    struct t_line {
        double length = 0.0;
        double width = 0.0;
        int quantity = 0;
    };
    std::string name;
    int best_oriented = -1;
    int best_rotation = -1;
    double kerf = 0.0;
    std::vector<t_line> sheets;
    std::vector<t_line> parts;
};

// Reads one instance file; false when it is missing or malformed.
bool read_sheet_instance(const std::filesystem::path& path, t_sheet_instance& out);

// A board of wood as the window benchmarks stock their projects: a rectangle length by 2070.
t_stock_record wood_sheet(double length, std::int32_t quantity, std::int32_t id);

// Bar pieces and bars, with the instance's kerf.
void fill_linear(t_project& p, const t_linear_instance& instance);
// Sheet parts, turnable when rotation is set, cut by the sheet strategy given.
void fill_sheet(t_project& p, const t_sheet_instance& instance, bool rotation, int strategy);
// One part record per part line (its id the line's index, its size the outline's extents), the
// strip as one plain sheet, filled along its length as the engine's own benchmark fills it, on the
// given number of threads.
void fill_free_shape(t_project& p, const t_free_shape_instance& instance, int threads);
