// The element technical_parameters: written as price mode, fraction setting and the rectangular and
// linear blocks; read also from older flat files, older member names, and the true_shape and dxf
// blocks that only files made elsewhere hold.

#include "project/technical_parameters.h"

#include "model/locale_guard.h"
#include "model/xml_file.h"
#include "model/xml_values.h"

#include <pugixml.hpp>

#include <algorithm>
#include <climits>

namespace {

// A tolerance or step must be a positive finite number; anything else is the missing default.
double read_positive_real(pugi::xml_node block, const char* name, double missing)
{
    const double value = read_real(block, name, missing);
    return value > 0.0 ? value : missing;
}

// The current name wins; the older one is read only when the current one is absent.
void read_length(pugi::xml_node block, const char* name, const char* older_name, t_mixed_number& member)
{
    read_length(block, first_child_element(block, name) ? name : older_name, member);
}

std::int32_t bounded(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return std::clamp(value, low, high);
}

// One digit, the first character of the text: an empty text keeps the member; anything but a digit
// of 0..high is the missing default.
void read_bounded_digit(pugi::xml_node block, const char* name, std::uint8_t high, std::uint8_t missing,
                        std::uint8_t& member)
{
    const pugi::xml_node child = first_child_element(block, name);
    if (child && element_text(child)[0] == '\0') return;
    constexpr std::uint8_t not_a_digit = 255;
    const std::uint8_t digit = read_digit(block, name, missing, not_a_digit);
    member = digit <= high ? digit : missing;
}

std::int32_t read_fraction_index(pugi::xml_node node)
{
    std::int32_t index = 4;
    if (first_child_element(node, "round_to_fractional_power_of_2_index"))
        index = read_int(node, "round_to_fractional_power_of_2_index", index);
    else if (first_child_element(node, "round_to_fractional_index"))
        index = static_cast<std::int32_t>(
            std::min<long long>(INT32_MAX, 1LL + read_int(node, "round_to_fractional_index", 0)));
    return (index < 0 || index > 5) ? 4 : index;
}

} // namespace

void t_rectangular_parameters::write_xml(pugi::xml_node node) const
{
    append_int_element(node, "random_seed", random_seed);
    append_real_element(node, "precision", precision);
    append_length_element(node, "cutter_thickness", cutter_thickness);
    append_int_element(node, "use_the_same_cutter_thickness_for_all_materials", use_the_same_cutter_thickness_for_all_materials);
    append_length_element(node, "minimal_break_width", minimal_break_width);
    append_length_element(node, "minimal_break_length_2d", minimal_break_length_2d);
    append_length_element(node, "size_tolerance", size_tolerance);
    append_length_element(node, "maximal_cut_length", maximal_cut_length);
    append_length_element(node, "minimal_useful_size", minimal_useful_size);
    append_int_element(node, "optimization_level", optimization_level);
    append_int_element(node, "cut_all_strips_first", cut_all_strips_first);
    append_int_element(node, "first_direction_multi_stages", first_direction_multi_stages);
    append_int_element(node, "number_of_stages", number_of_stages);
    append_int_element(node, "only_pieces_of_the_same_size_in_a_strip", only_pieces_of_the_same_size_in_a_strip);
    append_int_element(node, "single_piece_strips", single_piece_strips);
    append_int_element(node, "waste_type", waste_type);
    append_int_element(node, "which_optimization_engine", which_optimization_engine);
    append_int_element(node, "subtract_band_thickness_from_part_size", subtract_band_thickness_from_part_size);
    append_int_element(node, "add_grinding_thickness_to_part_size", add_grinding_thickness_to_part_size);
    append_length_element(node, "edge_band_tollerance", edge_band_tollerance);
    append_int_element(node, "trim_everything_from_beginning", trim_everything_from_beginning);
    append_int_element(node, "max_digits_after_comma", max_digits_after_comma);
    append_int_element(node, "num_threads", num_threads);
}

void t_linear_parameters::write_xml(pugi::xml_node node) const
{
    append_int_element(node, "random_seed", random_seed);
    append_real_element(node, "precision", precision);
    append_int_element(node, "optimization_level", optimization_level);
    append_int_element(node, "optimization_type", optimization_type);
    append_length_element(node, "cutter_thickness", cutter_thickness);
    append_int_element(node, "use_the_same_cutter_thickness_for_all_materials", use_the_same_cutter_thickness_for_all_materials);
    append_length_element(node, "minimal_useful_size", minimal_useful_size);
    append_length_element(node, "waste_less_equal_to", waste_less_equal_to);
    append_length_element(node, "waste_greater_equal_to", waste_greater_equal_to);
    append_int_element(node, "max_pieces_per_bar", max_pieces_per_bar);
    append_int_element(node, "add_grinding_thickness_to_part_size", add_grinding_thickness_to_part_size);
    append_int_element(node, "force_waste_to_fractional", force_waste_to_fractional);
    append_int_element(node, "use_global_rotation_for_all_materials", use_global_rotation_for_all_materials);
    append_int_element(node, "ox_rotation_allowed", ox_rotation_allowed);
    append_int_element(node, "oy_rotation_allowed", oy_rotation_allowed);
    append_int_element(node, "oz_rotation_allowed", oz_rotation_allowed);
    append_int_element(node, "num_threads", num_threads);
}

void t_technical_parameters::write_xml(pugi::xml_node node) const
{
    append_int_element(node, "price_per_what", price_per_what);
    append_int_element(node, "round_to_fractional_power_of_2_index", round_to_fractional_power_of_2_index);
    rectangular.write_xml(node.append_child("rectangular"));
    linear.write_xml(node.append_child("linear"));
}

void t_rectangular_parameters::read_xml(pugi::xml_node node)
{
    random_seed = read_int(node, "random_seed", 0);
    precision = read_positive_real(node, "precision", 1e-6);
    read_length(node, "cutter_thickness", "cutter_thickness_2d", cutter_thickness);
    read_length(node, "minimal_break_width", minimal_break_width);
    read_length(node, "minimal_break_length_2d", minimal_break_length_2d);
    optimization_level = bounded(read_int(node, "optimization_level", 1), 1, k_max_rectangular_level);
    cut_all_strips_first = read_flag(node, "cut_all_strips_first", 0);
    use_the_same_cutter_thickness_for_all_materials =
        read_flag(node, "use_the_same_cutter_thickness_for_all_materials", 1);
    first_direction_multi_stages = read_int(node, "first_direction_multi_stages", 0);
    read_length(node, "size_tolerance", size_tolerance);
    read_length(node, "maximal_cut_length", maximal_cut_length);
    read_length(node, "minimal_useful_size", "minimal_useful_size_2d", minimal_useful_size);
    // 0 or less stands for the engine's default of two stages and is kept as 0, as written, so that
    // a save reads back as itself (older files hold the 0 of a new record too).
    number_of_stages = std::min(std::max(read_int(node, "number_of_stages", 3), 0), k_max_stages);
    only_pieces_of_the_same_size_in_a_strip = read_flag(node, "only_pieces_of_the_same_size_in_a_strip", 0);
    single_piece_strips = read_flag(node, "single_piece_strips", 0);
    {
        // The first character as a digit; only 0 and 1 mean anything to the sheet driver.
        const std::uint8_t digit = read_digit(node, "waste_type", 0, 0);
        waste_type = digit <= 1 ? digit : 0;
    }
    {
        const std::int32_t engine = read_int(node, "which_optimization_engine", 0);
        which_optimization_engine = (engine >= 0 && engine <= 2) ? engine : 0;
    }
    subtract_band_thickness_from_part_size = read_flag(node, "subtract_band_thickness_from_part_size", 0);
    add_grinding_thickness_to_part_size = read_flag(node, "add_grinding_thickness_to_part_size", 0);
    read_length(node, "edge_band_tollerance", edge_band_tollerance);
    trim_everything_from_beginning = read_flag(node, "trim_everything_from_beginning", 0);
    max_digits_after_comma = read_int(node, "max_digits_after_comma", 1);
    num_threads = bounded(read_int(node, "num_threads", 2), 1, k_max_threads);
}

void t_linear_parameters::read_xml(pugi::xml_node node)
{
    random_seed = read_int(node, "random_seed", 0);
    precision = read_positive_real(node, "precision", 0.001);
    optimization_level = bounded(read_int(node, "optimization_level", 1), 1, k_max_linear_level);
    optimization_type = std::max(0, read_int(node, "optimization_type", 0));
    read_length(node, "cutter_thickness", "cutter_thickness_1d", cutter_thickness);
    use_the_same_cutter_thickness_for_all_materials =
        read_flag(node, "use_the_same_cutter_thickness_for_all_materials", 1);
    read_length(node, "minimal_useful_size", "minimal_useful_size_1d", minimal_useful_size);
    read_length(node, "waste_less_equal_to", "waste_less_equal_to_1d", waste_less_equal_to);
    read_length(node, "waste_greater_equal_to", "waste_greater_equal_to_1d", waste_greater_equal_to);
    max_pieces_per_bar = read_int(node, "max_pieces_per_bar", 0);
    subtract_band_thickness_from_part_size = read_flag(node, "subtract_band_thickness_from_part_size", 0);
    add_grinding_thickness_to_part_size = read_flag(node, "add_grinding_thickness_to_part_size", 0);
    force_waste_to_fractional = read_flag(node, "force_waste_to_fractional", 1);
    use_global_rotation_for_all_materials = read_flag(node, "use_global_rotation_for_all_materials", 0);
    ox_rotation_allowed = read_flag(node, "ox_rotation_allowed", 1);
    oy_rotation_allowed = read_flag(node, "oy_rotation_allowed", 1);
    oz_rotation_allowed = read_flag(node, "oz_rotation_allowed", 1);
    num_threads = bounded(read_int(node, "num_threads", 2), 1, k_max_threads);
}

void t_true_shape_parameters::read_xml(pugi::xml_node node)
{
    optimization_level = bounded(read_int(node, "optimization_level", 1), 1, k_max_true_shape_level);
    {
        const double value = read_positive_real(node, "resolution", 1.0);
        resolution = std::max(value, k_min_resolution);
    }
    {
        const double value = read_real(node, "cutter_diameter", 0.0);
        cutter_diameter = value >= 0.0 ? value : 0.0;
    }
    precision = read_positive_real(node, "precision", 1e-6);
    read_bounded_digit(node, "starting_direction", 1, 0, starting_direction);
    read_bounded_digit(node, "starting_corner", 3, 0, starting_corner);
    read_bounded_digit(node, "rotation_center", 2, 1, rotation_center);
    read_bounded_digit(node, "cutter_type", 1, 0, cutter_type);
    random_seed = read_int(node, "random_seed", 0);
    allow_part_in_part = read_flag(node, "allow_part_in_part", 1);
    {
        const std::int32_t threads = read_int(node, "num_threads", 2);
        num_threads = threads < 1 ? 2 : std::min(threads, k_max_threads);
    }
}

bool t_technical_parameters::read_xml(pugi::xml_node node)
{
    price_per_what = read_int(node, "price_per_what", 0);
    round_to_fractional_power_of_2_index = read_fraction_index(node);
    // Older flat files keep every member directly in technical_parameters.
    const pugi::xml_node rectangular_node = first_child_element(node, "rectangular");
    rectangular.read_xml(rectangular_node ? rectangular_node : node);
    const pugi::xml_node linear_node = first_child_element(node, "linear");
    linear.read_xml(linear_node ? linear_node : node);
    if (const pugi::xml_node true_shape_node = first_child_element(node, "true_shape")) true_shape.read_xml(true_shape_node);
    if (const pugi::xml_node dxf = first_child_element(node, "dxf")) {
        linking_distance = read_real(dxf, "linking_distance", 0.01);
        allow_mix_layers = read_flag(dxf, "allow_mix_layers", 1);
    }
    return true;
}

namespace {

void fill_document(pugi::xml_document& document, const t_technical_parameters& parameters)
{
    pugi::xml_node element = document.append_child("data").append_child("technical_parameters");
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    parameters.write_xml(element);
}

} // namespace

bool t_technical_parameters::save_file(const std::wstring& path) const
{
    pugi::xml_document document;
    fill_document(document, *this);
    return save_xml_document(document, path);
}

std::string t_technical_parameters::file_text() const
{
    pugi::xml_document document;
    fill_document(document, *this);
    return xml_document_text(document);
}

bool t_technical_parameters::load_file(const std::wstring& path)
{
    pugi::xml_document document;
    if (!load_xml_document(document, path)) return false;
    const pugi::xml_node element = first_child_element(data_root(document), "technical_parameters");
    if (!element) return false;
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    return read_xml(element);
}
