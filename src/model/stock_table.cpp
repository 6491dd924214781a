#include "model/stock_table.h"

#include "model/record_helpers.h"

void t_stock_table::clear()
{
    saved = saved_flag_after_clear(rows.empty(), saved);
    rows.clear();
}

std::int32_t t_stock_table::total_enabled_quantity() const { return total_enabled_quantity_of(rows); }

bool t_stock_table::remove_trims()
{
    bool changed = false;
    for (t_stock_record& row : rows) {
        if (row.trim.is_exactly_zero()) continue;
        row.trim.clear();
        changed = true;
    }
    return changed;
}

bool t_stock_table::remove_shapes()
{
    return remove_shapes_from(rows);
}

void t_stock_table::normalize_kinds()
{
    for (t_stock_record& row : rows) {
        if ((row.kind == k_kind_free_shape && !row.shape) || row.kind == k_kind_bar
            || row.kind == k_kind_not_set)
            row.kind = k_kind_rectangle;
    }
}

bool t_stock_table::material_needs_free_shape_engine(const std::wstring& material) const
{
    for (const t_stock_record& row : rows) {
        if (row.use_it == 0 || row.material != material || !row.shape) continue;
        if (!row.is_bar_stock() && !row.is_rectangle()) return true;
    }
    return false;
}
