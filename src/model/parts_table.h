#pragma once

// The demand of a project, and the working copies of it (grid read-back and sort, per-material
// tables of the runs, undo copies, utilized-parts statistics).

#include "model/part_record.h"

#include <cstdint>
#include <string>
#include <vector>

struct t_parts_table {
    std::vector<t_part_record> rows;
    // 1 while the rows are those of the table's own list file, or the table is empty and was saved;
    // the file and grid code raise it, the operations here only lower it.
    std::uint8_t saved = 1;

    std::uint32_t count() const { return static_cast<std::uint32_t>(rows.size()); }

    // Removes every row; the saved flag stays 1 only when the table was empty and saved.
    void clear();
    // Adds n to the quantity of the first row that is the same part, or appends a copy with
    // quantity n and id equal to its index. Returns the row's index; the table counts as changed.
    std::uint32_t add_or_merge(const t_part_record& part, std::int32_t n);

    // Clean-up passes after a project load; each returns true when any row changed and leaves the
    // saved flag alone.
    bool remove_edge_bands();
    bool remove_grinding();
    bool reset_angles();
    bool remove_shapes();

    // Turns rows whose kind does not fit their data into rectangles (after a project load).
    void normalize_kinds();
    // Sum of the quantities of the enabled rows, each below 0 counted as 0, saturated to the int range.
    std::int32_t total_enabled_quantity() const;
    // Some enabled sheet part of the material (exact text) is more than the rectangular engine can
    // cut.
    bool material_needs_free_shape_engine(const std::wstring& material) const;
};
