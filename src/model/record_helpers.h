#pragma once

// Small comparisons shared by the input and result records.

#include "model/mixed_number.h"

#include <cmath>
#include <initializer_list>
#include <vector>

// The tolerance of every length and angle comparison of the records.
inline constexpr double k_record_tolerance = 1e-6;

// Exactly zero: a whole of 0.0 and no fraction, no tolerance (the tests that tell bar pieces and bar
// stock from sheets use it).
inline bool is_exactly_zero(const t_mixed_number& value)
{
    return value.whole == 0.0 && value.numerator == 0;
}

// Within the tolerance; false when either value is NaN.
inline bool within(double a, double b, double tolerance = k_record_tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// Within 1e-6 of zero or below it (a length that cannot be cut).
inline bool is_zero_or_negative(const t_mixed_number& value)
{
    const double v = value.to_double();
    return std::fabs(v) <= k_record_tolerance || v < 0.0;
}

#include <cstdint>

// The kind byte of part and stock rows.
inline constexpr std::uint8_t k_kind_free_shape = 0;
inline constexpr std::uint8_t k_kind_bar = 1; // an angled bar piece, or bar stock
inline constexpr std::uint8_t k_kind_rectangle = 2;
inline constexpr std::uint8_t k_kind_not_set = 255;

// A rotation step the rectangular engine can follow: 0, 90, 180, 270 or 360 degrees within 1e-6.
inline bool is_quarter_turn_step(double step)
{
    for (double quarter : {0.0, 90.0, 180.0, 270.0, 360.0})
        if (within(step, quarter)) return true;
    return false;
}

// The saved flag of a table after clearing: it stays 1 only when the table was already empty and
// saved; clearing rows is a change.
inline std::uint8_t saved_flag_after_clear(bool was_empty, std::uint8_t saved)
{
    return (was_empty && saved == 1) ? 1 : 0;
}

// a + b clamped to the int range, so that merged counts never wrap.
inline std::int32_t saturating_add(std::int32_t a, std::int32_t b)
{
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(sum);
}

// Sum of the quantities of the enabled rows, each below 0 counted as 0 so that no row cancels the
// demand of another, clamped to the int range so that a huge sum never wraps round to a small one.
template <typename t_row>
std::int32_t total_enabled_quantity_of(const std::vector<t_row>& rows)
{
    std::int64_t total = 0;
    for (const t_row& row : rows)
        if (row.use_it != 0 && row.quantity > 0) total += row.quantity;
    return total > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(total);
}

// -q as a plain decimal (what a stock row of an item that was not in stock receives).
inline t_mixed_number negated_decimal(const t_mixed_number& q)
{
    t_mixed_number result;
    result.whole = -q.to_double();
    return result;
}

#include <string>
#include <vector>

// Index of the first row whose name equals the text exactly, -1 when none.
template <typename T>
int find_row_by_name(const std::vector<T>& rows, const std::wstring& name)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name == name) return static_cast<int>(i);
    return -1;
}

// Takes q off the quantity of the row of that name; a name not in the table gets a new row holding
// -q, so that a shortage stays visible.
template <typename T>
void subtract_from_named_row(std::vector<T>& rows, const std::wstring& name, const t_mixed_number& q)
{
    const int found = find_row_by_name(rows, name);
    if (found >= 0) {
        rows[static_cast<std::size_t>(found)].quantity.subtract_assign(q);
        return;
    }
    T row;
    row.name = name;
    row.quantity = negated_decimal(q);
    rows.push_back(std::move(row));
}

// Drops the free shape of every row that has one; true when any row changed.
template <typename T>
bool remove_shapes_from(std::vector<T>& rows)
{
    bool changed = false;
    for (T& row : rows) {
        if (!row.shape) continue;
        row.shape.reset();
        changed = true;
    }
    return changed;
}
