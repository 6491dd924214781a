#include "project/technical_parameters.h"

#include <algorithm>
#include <tuple>

namespace {

bool same_length(const t_mixed_number& a, const t_mixed_number& b)
{
    return a.numerator == b.numerator && a.denominator == b.denominator && a.whole == b.whole;
}

} // namespace

bool t_linear_parameters::equals(const t_linear_parameters& o) const
{
    return same_length(cutter_thickness, o.cutter_thickness) &&
           same_length(minimal_useful_size, o.minimal_useful_size) &&
           same_length(waste_less_equal_to, o.waste_less_equal_to) &&
           same_length(waste_greater_equal_to, o.waste_greater_equal_to) &&
           std::tie(optimization_level, use_the_same_cutter_thickness_for_all_materials, max_pieces_per_bar,
                    precision, subtract_band_thickness_from_part_size, add_grinding_thickness_to_part_size,
                    force_waste_to_fractional, optimization_type, random_seed, ox_rotation_allowed,
                    oy_rotation_allowed, oz_rotation_allowed, use_global_rotation_for_all_materials,
                    num_threads) ==
               std::tie(o.optimization_level, o.use_the_same_cutter_thickness_for_all_materials,
                        o.max_pieces_per_bar, o.precision, o.subtract_band_thickness_from_part_size,
                        o.add_grinding_thickness_to_part_size, o.force_waste_to_fractional, o.optimization_type,
                        o.random_seed, o.ox_rotation_allowed, o.oy_rotation_allowed, o.oz_rotation_allowed,
                        o.use_global_rotation_for_all_materials, o.num_threads);
}

bool t_rectangular_parameters::equals(const t_rectangular_parameters& o) const
{
    return same_length(cutter_thickness, o.cutter_thickness) &&
           same_length(minimal_break_width, o.minimal_break_width) &&
           same_length(minimal_break_length_2d, o.minimal_break_length_2d) &&
           same_length(size_tolerance, o.size_tolerance) && same_length(maximal_cut_length, o.maximal_cut_length) &&
           same_length(minimal_useful_size, o.minimal_useful_size) &&
           same_length(edge_band_tollerance, o.edge_band_tollerance) &&
           std::tie(use_the_same_cutter_thickness_for_all_materials, optimization_level, cut_all_strips_first,
                    first_direction_multi_stages, number_of_stages, only_pieces_of_the_same_size_in_a_strip,
                    single_piece_strips, waste_type, precision, num_threads, which_optimization_engine,
                    max_digits_after_comma, subtract_band_thickness_from_part_size,
                    add_grinding_thickness_to_part_size, trim_everything_from_beginning, random_seed) ==
               std::tie(o.use_the_same_cutter_thickness_for_all_materials, o.optimization_level,
                        o.cut_all_strips_first, o.first_direction_multi_stages, o.number_of_stages,
                        o.only_pieces_of_the_same_size_in_a_strip, o.single_piece_strips, o.waste_type,
                        o.precision, o.num_threads, o.which_optimization_engine, o.max_digits_after_comma,
                        o.subtract_band_thickness_from_part_size, o.add_grinding_thickness_to_part_size,
                        o.trim_everything_from_beginning, o.random_seed);
}

bool t_true_shape_parameters::equals(const t_true_shape_parameters& o) const
{
    return std::tie(optimization_level, precision, arc_tolerance, cutter_diameter, rotation_center, resolution,
                    starting_corner, starting_direction, cutter_type, random_seed, allow_part_in_part,
                    num_threads) ==
           std::tie(o.optimization_level, o.precision, o.arc_tolerance, o.cutter_diameter, o.rotation_center,
                    o.resolution, o.starting_corner, o.starting_direction, o.cutter_type, o.random_seed,
                    o.allow_part_in_part, o.num_threads);
}

bool t_technical_parameters::equals(const t_technical_parameters& o) const
{
    return linear.equals(o.linear) && rectangular.equals(o.rectangular) && true_shape.equals(o.true_shape) &&
           price_per_what == o.price_per_what &&
           round_to_fractional_power_of_2_index == o.round_to_fractional_power_of_2_index &&
           allow_mix_layers == o.allow_mix_layers && linking_distance == o.linking_distance;
}

void limit_thread_counts(t_technical_parameters& parameters, unsigned processors)
{
    const std::int32_t limit = processors == 0 ? 2 : static_cast<std::int32_t>(std::min(processors, 1024u));
    parameters.rectangular.num_threads = std::min(parameters.rectangular.num_threads, limit);
    parameters.true_shape.num_threads = std::min(parameters.true_shape.num_threads, limit);
}
