#pragma once

// The edge bands in stock, by name; the same table holds the edge-band consumption of a rectangular
// solution, which is subtracted from the stock when the solution is applied.

#include "model/four_sides.h"
#include "model/mixed_number.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct t_edge_band_row {
    std::wstring name; // parts refer to bands by this name
    t_mixed_number thickness;
    double price = 0.0;
    std::wstring label;
    t_mixed_number quantity; // the amount in stock, or in a consumption table the length used
    std::int32_t color = 0xFFFFFF;
    std::wstring further_text;

    t_edge_band_row() = default;
    explicit t_edge_band_row(std::wstring band_name) : name(std::move(band_name)) {}
};

struct t_edge_band_table {
    std::vector<t_edge_band_row> rows;
    std::uint8_t changed = 0; // 1 after a usage was subtracted

    std::uint32_t count() const { return static_cast<std::uint32_t>(rows.size()); }
    void clear();
    // Index of the first row with exactly this name, -1 when none.
    int find_by_name(const std::wstring& name) const;
    // Adds q to the row of that band; true only when a new row was appended. An empty name adds
    // nothing.
    bool add_usage(const std::wstring& name, const t_mixed_number& q);
    // Adds the banded edges of n pieces: (side length + allowance) x n per named side, top and
    // bottom along the length, left and right along the width. Always true.
    bool add_piece_edge_bands(const t_edge_bands& bands, const t_mixed_number& length,
                              const t_mixed_number& width, std::int32_t n, const t_mixed_number& allowance);
    // Takes q off the row named as the given row; a band not in stock is appended with -q.
    void subtract_usage(const t_edge_band_row& row, const t_mixed_number& q);
};
