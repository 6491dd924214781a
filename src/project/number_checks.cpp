// The checks of the numbers before a run: a project uses either fractions or decimals throughout,
// and every fraction is a multiple of the finest one allowed. Each scan gives the first offender
// with its location index; the message builders turn codes 10 and 11 into text.

#include "project/project.h"

#include "model/c_format.h"
#include "texts/text_buffers.h"

#include <cmath>
#include <vector>

namespace {

struct t_located_value {
    const t_mixed_number* value;
    std::int32_t index;
};

using t_value_list = std::vector<t_located_value>;

// The decimal scan reads the sides in the order top, left, right, bottom; the others in order.
enum class t_side_order { in_order, top_left_right_bottom };

void add_four(t_value_list& list, std::int32_t index, t_side_order order, const t_mixed_number& top,
              const t_mixed_number& left, const t_mixed_number& bottom, const t_mixed_number& right)
{
    list.push_back({&top, index});
    list.push_back({&left, index});
    if (order == t_side_order::in_order) {
        list.push_back({&bottom, index});
        list.push_back({&right, index});
    } else {
        list.push_back({&right, index});
        list.push_back({&bottom, index});
    }
}

void add_parts(t_value_list& list, const t_parts_table& parts, t_side_order order)
{
    for (std::size_t r = 0; r < parts.rows.size(); ++r) {
        const t_part_record& part = parts.rows[r];
        const auto index = static_cast<std::int32_t>(r);
        list.push_back({&part.length, index});
        list.push_back({&part.width, index});
        const t_edge_bands& band = part.edge_band;
        add_four(list, index, order, band.top_thick, band.left_thick, band.bottom_thick, band.right_thick);
        const t_grinding& grinding = part.grinding;
        add_four(list, index, order, grinding.top_thick, grinding.left_thick, grinding.bottom_thick,
                 grinding.right_thick);
    }
}

void add_stock(t_value_list& list, const t_stock_table& stock, std::int32_t parts_count, t_side_order order)
{
    for (std::size_t r = 0; r < stock.rows.size(); ++r) {
        const t_stock_record& row = stock.rows[r];
        const auto index = static_cast<std::int32_t>(parts_count + static_cast<std::int64_t>(r));
        list.push_back({&row.length, index});
        list.push_back({&row.width, index});
        add_four(list, index, order, row.trim.top_thick, row.trim.left_thick, row.trim.bottom_thick,
                 row.trim.right_thick);
    }
}

struct t_parameter_entry {
    std::int32_t code;
    const t_mixed_number& (*member)(const t_technical_parameters&);
    const char* name; // the UI text that names it
};

const t_parameter_entry k_parameters[] = {
    {-1, [](const t_technical_parameters& p) -> const t_mixed_number& { return p.rectangular.cutter_thickness; },
     txt_cut_thickness},
    {-2, [](const t_technical_parameters& p) -> const t_mixed_number& { return p.rectangular.maximal_cut_length; },
     txt_maximal_cut_length},
    {-3, [](const t_technical_parameters& p) -> const t_mixed_number& { return p.rectangular.minimal_break_width; },
     txt_minimal_break_size},
    {-4, [](const t_technical_parameters& p) -> const t_mixed_number& { return p.rectangular.minimal_useful_size; },
     txt_minimal_useful_size},
    {-5, [](const t_technical_parameters& p) -> const t_mixed_number& { return p.rectangular.size_tolerance; },
     txt_tolerance_for_height},
    {-6, [](const t_technical_parameters& p) -> const t_mixed_number& { return p.rectangular.edge_band_tollerance; },
     txt_tolerance_for_edge_bands},
    {-11, [](const t_technical_parameters& p) -> const t_mixed_number& { return p.linear.cutter_thickness; },
     txt_cut_thickness},
    {-12, [](const t_technical_parameters& p) -> const t_mixed_number& { return p.linear.minimal_useful_size; },
     txt_minimal_useful_size},
    {-13, [](const t_technical_parameters& p) -> const t_mixed_number& { return p.linear.waste_less_equal_to; },
     txt_the_range_for_waste},
    {-14, [](const t_technical_parameters& p) -> const t_mixed_number& { return p.linear.waste_greater_equal_to; },
     txt_the_range_for_waste},
};

void add_parameters(t_value_list& list, const t_technical_parameters& parameters)
{
    for (const t_parameter_entry& entry : k_parameters) list.push_back({&entry.member(parameters), entry.code});
}

template <typename t_table>
void add_quantities(t_value_list& list, const t_table& table)
{
    for (const auto& row : table.rows) list.push_back({&row.quantity, k_location_extra_components});
}

template <typename t_test>
const t_located_value* first_offender(const t_value_list& list, t_test offends)
{
    for (const t_located_value& entry : list)
        if (offends(*entry.value)) return &entry;
    return nullptr;
}

bool is_non_integral(const t_mixed_number& v)
{
    return std::fabs(v.whole - std::trunc(v.whole)) > t_mixed_number::k_tolerance;
}

bool has_fraction(const t_mixed_number& v)
{
    return v.numerator != 0;
}

auto is_unrounded(std::int32_t k)
{
    return [k](const t_mixed_number& v) { return v.numerator != 0 && !v.fits_fraction_precision(k); };
}

std::int32_t parts_count_of(const t_project& p)
{
    return static_cast<std::int32_t>(p.parts.rows.size());
}

// Parts, parameters and the extra components in demand: the first half of the decimal scan and of
// the rounding check.
t_value_list settings_values(const t_project& p, t_side_order order, bool with_extra_components)
{
    t_value_list list;
    add_parts(list, p.parts, order);
    add_parameters(list, p.technical_parameters);
    if (with_extra_components) add_quantities(list, p.extra_components);
    return list;
}

// The line that names where a value was found, without the value.
std::string location_text(std::int32_t index, std::int32_t parts_count)
{
    if (index >= 0) {
        const bool is_part = index < parts_count;
        const std::int32_t row = is_part ? index : index - parts_count;
        return std::string(is_part ? txt_pieces_caps : txt_stock_caps) + "; " + txt_row + "=" +
               format_c("%d", row + 1) + "; " + txt_value + "=";
    }
    if (index == k_location_extra_components) return std::string(txt_extra_components) + " [" + txt_quantity + "]=";
    for (const t_parameter_entry& entry : k_parameters)
        if (entry.code == index) return std::string(entry.name) + "=";
    return {};
}

std::string location_line(std::int32_t index, const std::string& value, std::int32_t parts_count)
{
    if (index == k_location_none) return {};
    return location_text(index, parts_count) + value;
}

} // namespace

bool t_project::find_non_integral_setting(double& value, std::int32_t& index) const
{
    const t_value_list list = settings_values(*this, t_side_order::top_left_right_bottom, true);
    const t_located_value* found = first_offender(list, is_non_integral);
    index = found != nullptr ? found->index : k_location_none;
    if (found != nullptr) value = found->value->whole;
    return found != nullptr;
}

bool t_project::find_first_non_integral(double& value)
{
    first_decimal_index = k_location_none;
    t_value_list list = settings_values(*this, t_side_order::top_left_right_bottom, true);
    add_stock(list, stock, parts_count_of(*this), t_side_order::top_left_right_bottom);
    const t_located_value* found = first_offender(list, is_non_integral);
    if (found == nullptr) return false;
    first_decimal_index = found->index;
    value = found->value->whole;
    return true;
}

bool t_project::find_fractional_setting(t_mixed_number& value, std::int32_t& index) const
{
    const t_value_list list = settings_values(*this, t_side_order::in_order, false);
    const t_located_value* found = first_offender(list, has_fraction);
    index = found != nullptr ? found->index : k_location_none;
    if (found != nullptr) value = *found->value;
    return found != nullptr;
}

bool t_project::find_first_fraction(t_mixed_number& value)
{
    first_fraction_index = k_location_none;
    t_value_list list = settings_values(*this, t_side_order::in_order, false);
    add_stock(list, stock, parts_count_of(*this), t_side_order::in_order);
    add_quantities(list, extra_component_stock);
    const t_located_value* found = first_offender(list, has_fraction);
    if (found == nullptr) return false;
    first_fraction_index = found->index;
    value = *found->value;
    return true;
}

bool t_project::find_unrounded_fraction_in_parts(std::int32_t k, t_mixed_number& value, std::int32_t& index) const
{
    index = k_location_none;
    const t_value_list list = settings_values(*this, t_side_order::in_order, true);
    const t_located_value* found = first_offender(list, is_unrounded(k));
    if (found == nullptr) return true;
    index = found->index;
    value = *found->value;
    return false;
}

bool t_project::check_fraction_rounding(std::int32_t k, t_mixed_number& value, std::int32_t& index) const
{
    index = k_location_none;
    t_value_list list = settings_values(*this, t_side_order::in_order, true);
    add_stock(list, stock, parts_count_of(*this), t_side_order::in_order);
    const t_located_value* found = first_offender(list, is_unrounded(k));
    if (found == nullptr) return true;
    index = found->index;
    value = *found->value;
    return false;
}

// The stock count is not needed: every index from the number of parts on is a stock row.
std::string build_mixed_units_message(std::int32_t decimal_index, double decimal_value, std::int32_t fraction_index,
                                      const t_mixed_number& fraction_value, std::int32_t parts_count,
                                      std::int32_t /*stock_count*/)
{
    std::string text = std::string(txt_you_cannot_mix_fractional_values_with_real) + "\n";
    text += location_line(decimal_index, format_c("%lg", decimal_value), parts_count) + "\n";
    text += location_line(fraction_index, fraction_value.to_utf8_text(), parts_count);
    return text;
}

std::string build_fraction_rounding_message(std::int32_t index, const t_mixed_number& value,
                                            std::int32_t parts_count, std::int32_t /*stock_count*/, std::int32_t k)
{
    const std::int32_t bounded_k = k < 0 ? 0 : (k > 30 ? 30 : k);
    std::string text = std::string(txt_the_fractional_values_must_be_rounded_to) + ": 1/" +
                       format_c("%d", 1 << bounded_k) + "\n";
    text += location_line(index, value.to_utf8_text(), parts_count);
    return text;
}
