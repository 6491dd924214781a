#pragma once

// Generated jobs for the pattern method: a straight job large enough that only the pattern method
// runs on it, and an angled job whose 45 degree ends can nest, with the same job cut straight beside
// it to show what nesting saves. Fixed seeds, so every run sees the same jobs.

#include <cstdint>

#include "common/linear_instance.h"

// seed picks piece_count pieces of length_count distinct lengths from shortest to longest (at least
// one piece of each) on bar_count bars of bar_length; the reference is the material bound.
t_linear_instance generate_straight_job(std::uint64_t seed, int piece_count, int length_count, int bar_length,
                                        int bar_count, int shortest, int longest, int kerf);

// As above, every length with each end at 45 or 90 degrees at random; profile_height sets how much a
// 45 degree end shares with a nested neighbour.
t_linear_instance generate_angled_job(std::uint64_t seed, int piece_count, int length_count, int bar_length,
                                      int bar_count, int shortest, int longest, int kerf, int profile_height);

// The same job with every end cut straight (the reference is its own material bound).
t_linear_instance cut_straight(const t_linear_instance& job);

// 50,000 straight pieces of 40 lengths on 6,000 bars; 2,000 pieces of 30 lengths with 45 and 90
// degree ends; and that angled job cut straight.
std::vector<t_linear_instance> pattern_method_jobs();

// Bars used if every bar were filled completely: each piece takes its length and one kerf (a bar
// offers its length plus one kerf), and every 45 degree end shares half the profile height with
// a nested neighbour. Assumes one bar length.
int material_bound(const t_linear_instance& job);

// The pattern method's LP over the whole demand (kerf included, ends ignored): seed patterns grown by
// column generation; the fractional number of bars, -1 when it cannot be solved.
double pattern_lp_value(const t_linear_instance& job);
