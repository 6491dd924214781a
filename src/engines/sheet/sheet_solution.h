#pragma once

#include <vector>

#include "engines/sheet/sheet_records.h"

// A complete plan: one layout per filled sheet in order of filling, with the maps from parts to
// sheets and from sheets to layouts, and the totals the comparisons read.

// What the driver judges a new layout by: the counts and scores of one strategy result.
struct t_layout_summary {
    int piece_count = 0;
    int cut_count = 0;
    int free_area_count = 0;
    double used_area = 0.0;
    double utilisation = 0.0;
    double rank_1 = 0.0;
    double rank_2 = 0.0;
    double rank_3 = 0.0;
    int length = 0;
    int width = 0;
    int capacity = 0;
    int extent_x = 0;
    int extent_y = 0;
};

// -1 when candidate a is better than best b, 1 when worse, 0 when equal. f0 and f1 tell that
// strategy 0 or strategy 1 runs.
int compare_layouts_by_utilisation(const t_layout_summary& a, const t_layout_summary& b, bool f0, bool f1,
                                   int waste_type, int first_direction);
int compare_layouts_by_used_area(const t_layout_summary& a, const t_layout_summary& b, bool f0, bool f1,
                                 int waste_type, int first_direction);

struct t_sheet_solution {
    std::vector<t_editor_layout_state> layouts;
    double free_area_sum = 0.0;
    double largest_free_rect = 0.0;
    int free_area_count = 0;
    int piece_total = 0;
    int cut_count = 0;
    std::vector<int> part_sheet;    // per input part: the index of its sheet, -1 unplaced
    std::vector<int> sheet_layout;  // per input sheet: the position of its layout, -1 none
    double used_area = 0.0;
    double utilisation = 0.0;
    double sheet_area = 0.0;
    double waste_area = 0.0;
    int last_extent_x = 0;
    int last_extent_y = 0;
    int last_length = 0;
    int last_width = 0;

    // No layouts, every map entry -1 (sized for the counts given), totals 0.
    void reset(int sheet_count, int part_count);
    // Also frees the maps.
    void clear();
    bool is_better(const t_sheet_solution& other, bool f0, bool f1, int waste_type, int first_direction) const;
    void compute_totals(int minimal_useful_size);
};
