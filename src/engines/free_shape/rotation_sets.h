#pragma once

// Which variants of a part the first placement pass of a candidate tries: one of 21 rotation-set
// modes built around the part's lowest, narrowest or most compact orientation, or drawn at random.

#include <cstdint>
#include <vector>

#include "engines/free_shape/free_shape_input.h"
#include "engines/engine_random.h"

inline constexpr int32_t rotation_set_mode_count = 21;

// Variant indices of the orientation with the smallest height, width, or bounding box.
int32_t lowest_variant(const t_free_shape_part& part, double tol);
int32_t narrowest_variant(const t_free_shape_part& part, double tol);
int32_t smallest_box_variant(const t_free_shape_part& part);
// The first variant after v whose angle is v's angle + delta (no wrap past 360), or -1.
int32_t next_variant_at_angle(const t_free_shape_part& part, int32_t v, double delta, double tol);
// Fills choices (one byte per variant) for modes 0..20; mode 20 draws one number per variant.
void choose_variants(const t_free_shape_part& part, int32_t mode, double tol, std::vector<uint8_t>& choices,
                     t_engine_random& random);
