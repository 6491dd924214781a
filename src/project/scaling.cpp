#include "project/scaling.h"

#include "model/parts_table.h"
#include "model/sheet_result.h"
#include "model/stock_table.h"
#include "project/technical_parameters.h"

#include <cmath>
#include <vector>

namespace {

using t_length_list = std::vector<const t_mixed_number*>;

void add_sides(t_length_list& list, const t_four_sides& sides)
{
    list.insert(list.end(), {&sides.top_thick, &sides.left_thick, &sides.bottom_thick, &sides.right_thick});
}

void add_band_thicknesses(t_length_list& list, const t_edge_bands& bands)
{
    list.insert(list.end(), {&bands.top_thick, &bands.left_thick, &bands.bottom_thick, &bands.right_thick});
}

void add_rectangular_parameters(t_length_list& list, const t_rectangular_parameters& p)
{
    list.insert(list.end(), {&p.cutter_thickness, &p.minimal_break_width, &p.minimal_break_length_2d,
                             &p.size_tolerance, &p.maximal_cut_length, &p.minimal_useful_size});
}

void add_part(t_length_list& list, const t_part_record& part, const t_rectangular_parameters& p)
{
    list.insert(list.end(), {&part.length, &part.width});
    if (p.subtract_band_thickness_from_part_size != 0) add_band_thicknesses(list, part.edge_band);
    if (p.add_grinding_thickness_to_part_size != 0) add_sides(list, part.grinding);
}

// Both passes over the lengths in their order.
bool scale_of(const t_length_list& list, double& factor, std::int32_t& digits, t_mixed_number& offending)
{
    factor = 1.0;
    digits = 0;
    for (const t_mixed_number* length : list)
        if (!find_scale_for_value(*length, factor, digits, offending)) return false;
    for (const t_mixed_number* length : list)
        if (!check_scaled_value(*length, factor, offending)) return false;
    return true;
}

} // namespace

bool find_scale_for_value(const t_mixed_number& length, double& factor, std::int32_t& digits,
                          t_mixed_number& offending)
{
    double b = length.to_double() * factor;
    for (;;) {
        if (std::fabs(b - std::round(b)) <= t_mixed_number::k_tolerance) return true;
        factor *= 10.0;
        ++digits;
        // Negations keep a NaN on the failing side, so the search always ends.
        if (!(factor <= k_scale_limit)) break;
        b *= 10.0;
        if (!(b <= k_scale_limit)) break;
    }
    offending = length;
    return false;
}

bool check_scaled_value(const t_mixed_number& length, double factor, t_mixed_number& offending)
{
    if (length.to_double() * factor > k_scale_limit) {
        offending = length;
        return false;
    }
    return true;
}

bool find_group_scale(const t_parts_table& parts, const t_stock_table& stock, const t_technical_parameters& parameters,
                      int mode, double& factor, std::int32_t& digits, t_mixed_number& offending)
{
    const bool sheet_mode = mode == k_scale_mode_sheet;
    const t_rectangular_parameters& rectangular = parameters.rectangular;
    t_length_list list;
    for (const t_part_record& part : parts.rows) {
        if (part.quantity == 0 || part.use_it == 0) continue;
        if (sheet_mode)
            add_part(list, part, rectangular);
        else
            list.insert(list.end(), {&part.length, &part.width});
    }
    for (const t_stock_record& row : stock.rows) {
        if (row.quantity == 0 || row.use_it == 0) continue;
        const t_four_sides& trim = row.trim;
        list.insert(list.end(), {&row.length, &row.width, &trim.top_thick, &trim.left_thick, &trim.right_thick,
                                 &trim.bottom_thick});
    }
    if (sheet_mode) {
        add_rectangular_parameters(list, rectangular);
    } else {
        const t_linear_parameters& linear = parameters.linear;
        list.insert(list.end(), {&linear.cutter_thickness, &linear.waste_less_equal_to,
                                 &linear.waste_greater_equal_to, &linear.minimal_useful_size});
    }
    return scale_of(list, factor, digits, offending);
}

namespace {

t_length_list sheet_lengths(const t_sheet_result& sheet, const t_rectangular_parameters& parameters)
{
    t_length_list list{&sheet.board.length, &sheet.board.width};
    add_sides(list, sheet.board.trim);
    for (const t_placed_piece& piece : sheet.pieces) {
        list.insert(list.end(), {&piece.width, &piece.length});
        add_band_thicknesses(list, piece.edge_band);
        add_sides(list, piece.grinding);
    }
    add_rectangular_parameters(list, parameters);
    return list;
}

} // namespace

bool find_sheet_result_scale(const t_sheet_result& sheet, const t_rectangular_parameters& parameters, double& factor,
                             std::int32_t& digits, t_mixed_number& offending)
{
    return scale_of(sheet_lengths(sheet, parameters), factor, digits, offending);
}

bool find_sheet_result_scale_with_part(const t_sheet_result& sheet, const t_part_record& part,
                                       const t_rectangular_parameters& parameters, double& factor,
                                       std::int32_t& digits, t_mixed_number& offending)
{
    t_length_list list = sheet_lengths(sheet, parameters);
    add_part(list, part, parameters);
    return scale_of(list, factor, digits, offending);
}
