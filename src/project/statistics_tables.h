#pragma once

// The statistics tables of a solution: reusable offcuts and scrap of bars and of sheets, totals per
// material of each kind of layout, and the summaries of the linear and the sheet solution. The
// statistics window, its printout and its export show them as they stand.

#include "model/any_sheet_result.h"
#include "model/bar_result.h"
#include "model/four_sides.h"
#include "model/mixed_number.h"
#include "model/sheet_result.h"
#include "project/length_buckets.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Rows of one statistics table, with the operations every table shares.
template <typename Row>
struct t_stats_table {
    std::vector<Row> rows;

    std::uint32_t count() const { return static_cast<std::uint32_t>(rows.size()); }
    void clear() { rows.clear(); }
    // Empties the table and makes room for n rows.
    void reset(std::size_t n)
    {
        rows.clear();
        rows.reserve(n);
    }
};

// Equal offcuts of bars, counted.
struct t_stats_waste_row_1d {
    t_mixed_number length;
    t_mixed_number width; // of the profile the offcut came from
    std::int32_t quantity = 0;
    std::wstring material;
    std::wstring label;
    double value = 0.0; // of one offcut, at the unit price of its bar
    double angle_1 = 90.0;
    double angle_2 = 90.0;
    t_mixed_number mass;
    t_mixed_number area;
};

struct t_stats_waste_table_1d : t_stats_table<t_stats_waste_row_1d> {
    // Counts n offcuts into the row of the same length, end angles, width, label and material, or
    // into a new row.
    void add(const t_mixed_number& length, double angle_1, double angle_2, const std::wstring& label,
             const std::wstring& material, std::int32_t n, const t_mixed_number& width, double unit_price);

private:
    t_indexed_rows<t_stats_waste_row_1d> index_;
};

// Equal offcuts of sheets, counted.
struct t_stats_waste_row_2d {
    t_mixed_number length;
    t_mixed_number width;
    std::int32_t quantity = 0;
    std::wstring material;
    std::wstring label;
    double value = 0.0; // of one offcut, at the unit price per area of its sheet
    std::uint8_t grain = 255;
    t_four_sides trim;
    t_mixed_number mass;
    bool cuts = false; // what the cuts of a layout take: its kerf's width by the length it comes to
};

struct t_stats_waste_table_2d : t_stats_table<t_stats_waste_row_2d> {
    // Counts n offcuts into the row of the same length, width, label and material, or into a new
    // row that takes the grain of the sheet.
    void add(const t_waste_area& waste, const std::wstring& material, std::uint8_t grain, std::int32_t n,
             double unit_price);
    // Counts what the cuts of n equal layouts take, as a strip of the kerf's width, into the cut row
    // of the same size and material, or into a new one.
    void add_cuts(const t_mixed_number& length, const t_mixed_number& kerf, const std::wstring& material,
                  std::uint8_t grain, std::int32_t n, double unit_price);

private:
    // Counts n of the offcut into the row the same as it (kind, size, label and material), or
    // appends it, one of it valued at the unit price.
    void add_row(t_stats_waste_row_2d offcut, std::int32_t n, double unit_price);

    t_indexed_rows<t_stats_waste_row_2d> index_;
};

// The bars of one material, summed over their repeat counts; the offcuts are the sums of the offcut
// lists, and the used length is what the bars hold besides them.
struct t_stats_material_row_1d {
    std::wstring material;
    t_mixed_number width; // of the first bar counted
    t_mixed_number used_length;
    t_mixed_number bar_length;
    t_mixed_number reused_waste;
    t_mixed_number garbage_waste;
    double cost = 0.0;  // of the length the pieces take
    double price = 0.0; // of the bars
    std::uint32_t piece_count = 0;
    t_mixed_number mass;
    t_mixed_number area;
    double used_percent = 0.0;
    double reused_percent = 0.0;
    double garbage_percent = 0.0;
};

struct t_stats_materials_table_1d : t_stats_table<t_stats_material_row_1d> {
    void add_bar(const t_bar_result& bar);
    // The offcut lists into the rows of their materials, once the bars are in.
    void add_offcuts(const t_stats_waste_table_1d& reused, const t_stats_waste_table_1d& garbage);
    // Percentages of every row against its bar length (0 for none).
    void update_percentages();
};

// The sheets of one material, summed over their repeat counts; the offcuts are the sums of the
// offcut lists.
struct t_stats_material_row_2d {
    std::wstring material;
    t_mixed_number parts_area;
    t_mixed_number sheet_area;
    t_mixed_number reused_waste;
    t_mixed_number garbage_waste;
    t_mixed_number cut_length;
    double cost = 0.0;
    double price = 0.0;
    std::uint32_t piece_count = 0;
    t_mixed_number mass;
    double used_percent = 0.0;
    double reused_percent = 0.0;
    double garbage_percent = 0.0;
};

struct t_stats_materials_table_2d : t_stats_table<t_stats_material_row_2d> {
    void add_sheet(const t_sheet_result& sheet);
    // The offcut lists into the rows of their materials, once the sheets are in.
    void add_offcuts(const t_stats_waste_table_2d& reused, const t_stats_waste_table_2d& garbage);
    void update_percentages();
};

// The free-shape sheets of one material, summed over their repeat counts.
struct t_stats_material_row_any {
    std::wstring material;
    t_mixed_number parts_area;
    t_mixed_number sheet_area;
    double cost = 0.0;  // the sheets as used
    double price = 0.0; // their stock prices
    std::int32_t piece_count = 0;
    double percent = 0.0; // parts area x 100 / sheet area, written with the free-shape totals
};

struct t_stats_materials_table_any : t_stats_table<t_stats_material_row_any> {
    void add_sheet(const t_any_sheet_result& sheet);
};

// Totals of the linear solution.
struct t_stats_summary_1d {
    t_mixed_number used_length;
    t_mixed_number stock_length;
    t_mixed_number reused_waste;
    t_mixed_number garbage_waste;
    t_mixed_number mass;
    t_mixed_number area;
    double parts_price = 0.0;
    double stock_price = 0.0;
    double used_percent = 0.0;
    double reused_percent = 0.0;
    double garbage_percent = 0.0;
    std::uint32_t piece_count = 0;
    double seconds = 0.0; // of the linear phase; the run writes it

    void clear() { *this = t_stats_summary_1d{}; }
    // Every figure but the time, from the per-material rows (whose percentages it updates too).
    void total(t_stats_materials_table_1d& materials);
};

// Totals of the sheet solution.
struct t_stats_summary_2d {
    t_mixed_number used_area;
    t_mixed_number stock_area;
    t_mixed_number cut_length;
    t_mixed_number reused_waste;
    t_mixed_number garbage_waste;
    double parts_price = 0.0;
    double stock_price = 0.0;
    double used_percent = 0.0;
    double reused_percent = 0.0;
    double garbage_percent = 0.0;
    std::uint32_t piece_count = 0;
    double seconds = 0.0; // of the sheet phase; the run writes it

    void clear() { *this = t_stats_summary_2d{}; }
    void total(t_stats_materials_table_2d& materials);
};

// Totals of the free-shape solution; the project totals them from the per-material rows.
struct t_stats_summary_any {
    t_mixed_number used_area;  // of the placed parts
    t_mixed_number stock_area; // of the used sheets
    double parts_price = 0.0;  // the sheets as used
    double stock_price = 0.0;  // their stock rows
    std::int32_t piece_count = 0;
    double seconds = 0.0; // of the free-shape phase; the run writes it
    double used_percent = 0.0;

    void clear() { *this = t_stats_summary_any{}; }
};

// part × 100 / whole, 0 when the whole is not above zero.
double percent_of(const t_mixed_number& part, const t_mixed_number& whole);
double percent_of(double part, double whole);
// a / b, 0 when b is zero or the quotient is not finite.
double safe_divide(double a, double b);
// The area of an outline as last updated: its polygon's, else its circle's, else 0.
double outline_area(const t_shape_outline& outline);
