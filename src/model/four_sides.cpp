#include "model/four_sides.h"

#include "model/record_helpers.h"

#include <utility>

void t_four_sides::clear()
{
    top_thick = t_mixed_number();
    left_thick = t_mixed_number();
    bottom_thick = t_mixed_number();
    right_thick = t_mixed_number();
}

bool t_four_sides::differs(const t_four_sides& other) const
{
    return !t_mixed_number::equals(top_thick, other.top_thick)
           || !t_mixed_number::equals(left_thick, other.left_thick)
           || !t_mixed_number::equals(bottom_thick, other.bottom_thick)
           || !t_mixed_number::equals(right_thick, other.right_thick);
}

bool t_four_sides::is_exactly_zero() const
{
    return ::is_exactly_zero(top_thick) && ::is_exactly_zero(left_thick) && ::is_exactly_zero(bottom_thick)
           && ::is_exactly_zero(right_thick);
}

t_four_sides t_four_sides::without_negatives() const
{
    const auto clamped = [](const t_mixed_number& side) { return side.to_double() < 0.0 ? t_mixed_number{} : side; };
    return {clamped(top_thick), clamped(left_thick), clamped(bottom_thick), clamped(right_thick)};
}

namespace {

// A quarter turn of four values held side by side: new top = old right, new left = old top, new
// bottom = old left, new right = old bottom.
template <typename T>
void turn_sides_on(T& top, T& left, T& bottom, T& right)
{
    T old_right = std::move(right);
    right = std::move(bottom);
    bottom = std::move(left);
    left = std::move(top);
    top = std::move(old_right);
}

// The inverse: new right = old top, new top = old left, new left = old bottom, new bottom = old right.
template <typename T>
void turn_sides_back(T& top, T& left, T& bottom, T& right)
{
    T old_top = std::move(top);
    top = std::move(left);
    left = std::move(bottom);
    bottom = std::move(right);
    right = std::move(old_top);
}

} // namespace

void t_four_sides::turn_one_side_on()
{
    turn_sides_on(top_thick, left_thick, bottom_thick, right_thick);
}

void t_four_sides::turn_back()
{
    turn_sides_back(top_thick, left_thick, bottom_thick, right_thick);
}

void t_grinding::clear()
{
    t_four_sides::clear();
    rotated = 0;
}

void t_edge_bands::clear()
{
    top_name.clear();
    left_name.clear();
    bottom_name.clear();
    right_name.clear();
    top_thick = t_mixed_number();
    left_thick = t_mixed_number();
    bottom_thick = t_mixed_number();
    right_thick = t_mixed_number();
    rotated = 0;
}

void t_edge_bands::rotate(bool turn)
{
    if (turn) {
        turn_sides_on(top_name, left_name, bottom_name, right_name);
        turn_sides_on(top_thick, left_thick, bottom_thick, right_thick);
    }
    rotated = turn ? 1 : 0;
}

void t_edge_bands::turn_back()
{
    turn_sides_back(top_name, left_name, bottom_name, right_name);
    turn_sides_back(top_thick, left_thick, bottom_thick, right_thick);
}

bool t_edge_bands::has_any_band() const
{
    return !top_name.empty() || !left_name.empty() || !bottom_name.empty() || !right_name.empty();
}

bool t_edge_bands::same_names(const t_edge_bands& other) const
{
    return top_name == other.top_name && left_name == other.left_name && bottom_name == other.bottom_name
           && right_name == other.right_name;
}
