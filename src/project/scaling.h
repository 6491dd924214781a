#pragma once

// The power of ten that turns every length handed to the linear or the sheet engine into an integer
// no greater than k_scale_limit. The factor is shared by all lengths of a search and only grows, so
// a second pass checks that every length still fits under the limit with the final factor.

#include "model/mixed_number.h"

#include <cstdint>

struct t_parts_table;
struct t_part_record;
struct t_rectangular_parameters;
struct t_sheet_result;
struct t_stock_table;
struct t_technical_parameters;

// One tenth of the largest 32-bit integer: a scaled length equal to it is allowed, a greater one not.
inline constexpr double k_scale_limit = 214748364.0;

inline constexpr int k_scale_mode_linear = 1;
inline constexpr int k_scale_mode_sheet = 2;

// Grows factor (x 10) and digits until length x factor is an integer within 1e-6. False, with the
// length copied into offending, when the factor or the scaled length would pass the limit; the
// factor and digits stay grown either way.
bool find_scale_for_value(const t_mixed_number& length, double& factor, std::int32_t& digits,
                          t_mixed_number& offending);
// False, with the length copied into offending, when length x factor is greater than the limit.
bool check_scaled_value(const t_mixed_number& length, double factor, t_mixed_number& offending);

// The lengths of one material group: the enabled parts and stock rows whose quantity is not 0, and
// the parameters of the mode (in the sheet mode also the band and grinding thicknesses the feed
// uses). Factor and digits start at 1 and 0.
bool find_group_scale(const t_parts_table& parts, const t_stock_table& stock, const t_technical_parameters& parameters,
                      int mode, double& factor, std::int32_t& digits, t_mixed_number& offending);

// The lengths of one sheet layout and the rectangular parameters, for the layout editor; the second
// form also takes a part about to be inserted.
bool find_sheet_result_scale(const t_sheet_result& sheet, const t_rectangular_parameters& parameters, double& factor,
                             std::int32_t& digits, t_mixed_number& offending);
bool find_sheet_result_scale_with_part(const t_sheet_result& sheet, const t_part_record& part,
                                       const t_rectangular_parameters& parameters, double& factor,
                                       std::int32_t& digits, t_mixed_number& offending);
