#pragma once

// One row of the stock table: a sheet or bar that parts are cut from, with its size, count, price,
// trims, priority and optional free shape. Copies are deep.

#include "model/four_sides.h"
#include "model/mixed_number.h"
#include "model/part_shape.h"

#include <cstdint>
#include <memory>
#include <string>

struct t_stock_record {
    std::uint8_t kind = 255; // 0 free-shape sheet, 1 bar, 2 rectangle, 255 not set
    t_mixed_number length;
    t_mixed_number width; // exactly zero for a bar
    std::int32_t quantity = 1;
    std::uint8_t grain = 255; // as the part's grain
    std::wstring label;
    std::int32_t id = -1; // row index given by the table operations
    std::wstring material;
    double price = 0.0;
    t_four_sides trim; // cut away from the four sides before use
    std::int32_t priority = 0;
    std::uint8_t use_it = 1;
    std::unique_ptr<t_part_shape> shape; // free shape of the sheet
    double angle_1 = 90.0;
    double angle_2 = 90.0;

    t_stock_record() = default;
    // A copy of a free-shape sheet (kind 0) has no grain (255); every other field is copied.
    t_stock_record(const t_stock_record& other);
    t_stock_record& operator=(const t_stock_record& other);
    t_stock_record(t_stock_record&& other) noexcept = default;
    t_stock_record& operator=(t_stock_record&& other) noexcept = default;
    ~t_stock_record() = default;

    // The merge equality: equal in everything but quantity and id.
    bool same_stock(const t_stock_record& other) const;
    // Bar stock for the linear engine: kind 1, or no shape and a length or width of exactly zero.
    bool is_bar_stock() const;
    // The rectangular engine can use the record.
    bool is_rectangle() const;

private:
    void copy_from(const t_stock_record& other);
};
