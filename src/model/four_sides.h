#pragma once

// Per-side records of a part or sheet: trims, grinding and edge bands. Sides are always named and
// stored in the order top, left, bottom, right.

#include "model/mixed_number.h"

#include <cstdint>
#include <string>

// Four lengths, one per side: the trims of a stock row or a result sheet, and the base of grinding.
struct t_four_sides {
    t_mixed_number top_thick;
    t_mixed_number left_thick;
    t_mixed_number bottom_thick;
    t_mixed_number right_thick;

    void clear();
    // True when any side differs beyond the mixed-number tolerance.
    bool differs(const t_four_sides& other) const;
    // True when every side is exactly zero (whole 0.0 and no fraction), no tolerance.
    bool is_exactly_zero() const;
    // The same sides with every one below zero counted as zero: a negative trim never adds material.
    t_four_sides without_negatives() const;
    // One quarter turn of a piece: new top = old right, new left = old top, new bottom = old left,
    // new right = old bottom.
    void turn_one_side_on();
    // The inverse of turn_one_side_on.
    void turn_back();
};

// Grinding of a part: the four thicknesses ground off, and whether they were turned with the piece.
struct t_grinding : t_four_sides {
    std::uint8_t rotated = 0;

    void clear();
};

// Edge bands of a part: a band name (empty = no band) and a thickness per side.
struct t_edge_bands {
    std::wstring top_name;
    std::wstring left_name;
    std::wstring bottom_name;
    std::wstring right_name;
    t_mixed_number top_thick;
    t_mixed_number left_thick;
    t_mixed_number bottom_thick;
    t_mixed_number right_thick;
    std::uint8_t rotated = 0;

    void clear();
    // With true every band (name and thickness) moves one side on, as for t_four_sides, and the
    // flag is set; with false only the flag is cleared. Each call with true turns one more step.
    void rotate(bool turn);
    // The inverse quarter turn, names and thicknesses together; the flag is not touched.
    void turn_back();
    bool has_any_band() const;
    // The four names equal as exact text; thicknesses and the flag are not compared.
    bool same_names(const t_edge_bands& other) const;
};
