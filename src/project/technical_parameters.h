#pragma once

// The settings that steer an optimization: one block per phase (bars, rectangular sheets, free
// shapes), how stock prices are meant, the finest fraction a length may use, and two options of the
// DXF block. Everything is held by value, so a copy is complete.

#include "model/mixed_number.h"

#include <cstdint>
#include <string>

namespace pugi {
class xml_node;
}

// Bars.
struct t_linear_parameters {
    std::int32_t optimization_level = 100; // handed to the engine capped at 200
    t_mixed_number cutter_thickness;
    std::uint8_t use_the_same_cutter_thickness_for_all_materials = 1;
    std::int32_t max_pieces_per_bar = 0;
    t_mixed_number minimal_useful_size; // an offcut at least this long is reusable
    t_mixed_number waste_less_equal_to;
    t_mixed_number waste_greater_equal_to;
    double precision = 0.001; // shorter offcuts are not counted as waste
    std::uint8_t subtract_band_thickness_from_part_size = 0;
    std::uint8_t add_grinding_thickness_to_part_size = 1;
    std::uint8_t force_waste_to_fractional = 1;
    std::int32_t optimization_type = 0; // 0 least material, 1 least cost, 2 most value
    std::int32_t random_seed = 0;
    std::uint8_t ox_rotation_allowed = 1;
    std::uint8_t oy_rotation_allowed = 1;
    std::uint8_t oz_rotation_allowed = 1;
    std::uint8_t use_global_rotation_for_all_materials = 0;
    std::int32_t num_threads = 2;

    // Every member equal, lengths exactly (no tolerance).
    bool equals(const t_linear_parameters& other) const;

    void write_xml(pugi::xml_node node) const;
    // A null node gives every member its missing-element default.
    void read_xml(pugi::xml_node node);
};

// Rectangular sheets.
struct t_rectangular_parameters {
    t_mixed_number cutter_thickness;
    std::uint8_t use_the_same_cutter_thickness_for_all_materials = 1;
    t_mixed_number minimal_break_width;
    t_mixed_number minimal_break_length_2d;
    std::int32_t optimization_level = 100; // the dialog offers 1 to 500
    std::uint8_t cut_all_strips_first = 0;
    std::int32_t first_direction_multi_stages = 0; // 0 horizontal, 1 vertical
    t_mixed_number size_tolerance;
    t_mixed_number maximal_cut_length;
    t_mixed_number minimal_useful_size; // an offcut whose both sides reach it is reusable
    std::int32_t number_of_stages = 0;  // 0 for the engine's default, 2; the dialog offers 2 to 10
    std::uint8_t only_pieces_of_the_same_size_in_a_strip = 0;
    std::uint8_t single_piece_strips = 0;
    std::int32_t waste_type = 0; // 0 largest area, 1 at the margin of the sheet
    double precision = 1e-6;
    std::int32_t num_threads = 2;
    std::int32_t which_optimization_engine = 0; // 0 edge to edge, 1 follow the contour, 2 stages
    std::int32_t max_digits_after_comma = 3;
    std::uint8_t subtract_band_thickness_from_part_size = 0;
    std::uint8_t add_grinding_thickness_to_part_size = 1;
    t_mixed_number edge_band_tollerance; // added to every banded side when band usage is summed
    std::uint8_t trim_everything_from_beginning = 0;
    std::int32_t random_seed = 0;

    bool equals(const t_rectangular_parameters& other) const;

    // Back to the constructor's values.
    void set_defaults() { *this = t_rectangular_parameters{}; }

    void write_xml(pugi::xml_node node) const;
    void read_xml(pugi::xml_node node);
};

// Free shapes; the same settings as the free-shape engine's.
struct t_true_shape_parameters {
    std::int32_t optimization_level = 1;
    double precision = 1e-6;
    double arc_tolerance = 0.1; // never read from a file; the engine keeps its own
    double cutter_diameter = 0.0;
    std::uint8_t rotation_center = 1; // 0 as given, 1 box centre, 2 centroid
    double resolution = 1.0;          // height of one placement band
    std::uint8_t starting_corner = 0; // 0 to 3
    std::uint8_t starting_direction = 0;
    std::uint8_t cutter_type = 0;
    std::int32_t random_seed = 0;
    std::uint8_t allow_part_in_part = 1;
    std::int32_t num_threads = 4;

    bool equals(const t_true_shape_parameters& other) const;

    // Only read: no file written here holds the block.
    void read_xml(pugi::xml_node node);
};

struct t_technical_parameters {
    t_linear_parameters linear;
    t_rectangular_parameters rectangular;
    t_true_shape_parameters true_shape;
    std::int32_t price_per_what = 0; // 0 a price per bar or sheet, 1 per unit of length or area
    // Fractions must be multiples of 1/2^(index + 1): 0 gives 1/2, 4 gives 1/32, 5 gives 1/64.
    std::int32_t round_to_fractional_power_of_2_index = 4;
    std::uint8_t allow_mix_layers = 1; // DXF options: read, never written
    double linking_distance = 0.01;

    bool equals(const t_technical_parameters& other) const;

    // The element technical_parameters of technical.xml and of project files. The caller has made
    // the element and switched the numeric locale to "C".
    void write_xml(pugi::xml_node node) const;
    // Reading never fails: unknown elements are ignored, missing ones take their defaults, and every
    // count, level and tolerance is kept within what the settings dialog accepts.
    bool read_xml(pugi::xml_node node);

    // settings\technical.xml: data > technical_parameters. Saving writes a temporary file in the same
    // folder and renames it over the old one, so a failed save never leaves a cut file; false when
    // the file could not be written. Loading changes nothing unless the file parses and holds the
    // element, and then returns true.
    bool save_file(const std::wstring& path) const;
    bool load_file(const std::wstring& path);
    // The bytes save_file writes.
    std::string file_text() const;
};

// Lowers the thread counts of the sheet and the free-shape blocks to the machine's processors (2
// when it cannot tell); never raises them.
void limit_thread_counts(t_technical_parameters& parameters, unsigned processors);

// Bounds that keep a value read from a file within what a run can work with.
inline constexpr std::int32_t k_max_rectangular_level = 500;
inline constexpr std::int32_t k_max_linear_level = 200;
inline constexpr std::int32_t k_max_true_shape_level = 500;
inline constexpr std::int32_t k_max_threads = 64;
inline constexpr std::int32_t k_max_stages = 10;
inline constexpr double k_min_resolution = 0.01;
