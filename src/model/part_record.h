#pragma once

// One row of the parts table: what must be cut, with its size, count, texts, finishing, bar end
// angles, optional free shape and rotation rules. Copies are deep; moves and swaps keep every field
// as it is.

#include "model/four_sides.h"
#include "model/mixed_number.h"
#include "model/part_shape.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct t_part_record {
    std::uint8_t kind = 255; // 0 free shape, 1 angled bar piece, 2 rectangle, 255 not set
    t_mixed_number length;
    t_mixed_number width; // exactly zero for a bar piece
    std::int32_t quantity = 1;
    std::uint8_t grain = 255;          // 0, 1, 2 the grain choices " ", "=", "||"; 255 not set
    std::uint8_t allow_rotation = 255; // 0 no, 1 yes, 255 not set
    std::wstring label;
    std::int32_t id = -1; // row index given by the table operations
    std::wstring material;
    std::uint8_t use_it = 1;
    std::wstring customer;
    t_edge_bands edge_band;
    double angle_1 = 90.0;
    double angle_2 = 90.0;
    t_grinding grinding;
    std::unique_ptr<t_part_shape> shape; // free shape; none for a rectangle or bar piece
    double rotation_step = 0.0;
    std::vector<double> rotation_table; // allowed rotation angles of a free-shape part
    std::uint8_t allow_mirror = 0;
    std::int32_t color = 0xFFFFFF; // 0xBBGGRR

    t_part_record() = default;
    // A copy of a free-shape part (kind 0) allows rotation exactly when its rotation step is a quarter
    // or three-quarter turn (90 or 270); every other field is copied as it is.
    t_part_record(const t_part_record& other);
    t_part_record& operator=(const t_part_record& other);
    t_part_record(t_part_record&& other) noexcept = default;
    t_part_record& operator=(t_part_record&& other) noexcept = default;
    ~t_part_record() = default;

    // Exchanges every field with the other record, nothing copied and nothing changed.
    void swap(t_part_record& other) noexcept;

    // The merge equality: equal in everything but kind, quantity, id, band thicknesses and the
    // rotated flags.
    bool same_part(const t_part_record& other) const;
    // Cut from bars: kind 1, or no shape and a width of exactly zero.
    bool is_linear() const;
    // The rectangular sheet engine can take the part.
    bool fits_sheet_engine() const;
    // A plain rectangle for the free-shape engine (any rotation step).
    bool is_rectangle() const;

private:
    void copy_from(const t_part_record& other);
};

inline void swap(t_part_record& a, t_part_record& b) noexcept
{
    a.swap(b);
}
