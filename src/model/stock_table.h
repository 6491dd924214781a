#pragma once

// The inventory of a project, and the working copies of it (per-material tables of the runs, undo
// copies, utilized-stock statistics).

#include "model/stock_record.h"

#include <cstdint>
#include <string>
#include <vector>

struct t_stock_table {
    std::vector<t_stock_record> rows;
    // 1 while stock.xml holds the rows, or the table is empty and was saved.
    std::uint8_t saved = 1;

    std::uint32_t count() const { return static_cast<std::uint32_t>(rows.size()); }

    // Removes every row; the saved flag stays 1 only when the table was empty and saved.
    void clear();
    // Clean-up pass after a project load: true when any row had a trim.
    bool remove_trims();
    bool remove_shapes();
    // Turns rows whose kind does not fit their data into rectangles (after a project load).
    void normalize_kinds();
    // Some enabled record of the material (exact text) has a free shape that is neither bar stock
    // nor a rectangle.
    bool material_needs_free_shape_engine(const std::wstring& material) const;
    // Sum of the quantities of the enabled rows, each below 0 counted as 0, saturated to the int range.
    std::int32_t total_enabled_quantity() const;
};
