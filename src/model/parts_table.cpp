#include "model/parts_table.h"

#include "model/record_helpers.h"


void t_parts_table::clear()
{
    saved = saved_flag_after_clear(rows.empty(), saved);
    rows.clear();
}

std::uint32_t t_parts_table::add_or_merge(const t_part_record& part, std::int32_t n)
{
    saved = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].same_part(part)) {
            rows[i].quantity = saturating_add(rows[i].quantity, n);
            return static_cast<std::uint32_t>(i);
        }
    }
    rows.push_back(part);
    t_part_record& added = rows.back();
    added.quantity = n;
    added.id = static_cast<std::int32_t>(rows.size() - 1);
    return static_cast<std::uint32_t>(rows.size() - 1);
}

bool t_parts_table::remove_edge_bands()
{
    bool changed = false;
    for (t_part_record& row : rows) {
        if (!row.edge_band.has_any_band()) continue;
        row.edge_band.clear();
        changed = true;
    }
    return changed;
}

bool t_parts_table::remove_grinding()
{
    bool changed = false;
    for (t_part_record& row : rows) {
        if (row.grinding.is_exactly_zero()) continue;
        row.grinding.clear();
        changed = true;
    }
    return changed;
}

bool t_parts_table::reset_angles()
{
    bool changed = false;
    for (t_part_record& row : rows) {
        if (row.angle_1 == 90.0 && row.angle_2 == 90.0) continue;
        row.angle_1 = 90.0;
        row.angle_2 = 90.0;
        changed = true;
    }
    return changed;
}

bool t_parts_table::remove_shapes()
{
    return remove_shapes_from(rows);
}

void t_parts_table::normalize_kinds()
{
    for (t_part_record& row : rows) {
        bool to_rectangle = false;
        if (row.kind == k_kind_free_shape)
            to_rectangle = !row.shape && (row.rotation_step == 0.0 || row.rotation_step == 90.0)
                           && row.allow_mirror == 0;
        else if (row.kind == k_kind_bar)
            to_rectangle = row.angle_1 == 90.0 && row.angle_2 == 90.0;
        else if (row.kind == k_kind_not_set)
            to_rectangle = true;
        if (to_rectangle) row.kind = k_kind_rectangle;
    }
}

std::int32_t t_parts_table::total_enabled_quantity() const { return total_enabled_quantity_of(rows); }

bool t_parts_table::material_needs_free_shape_engine(const std::wstring& material) const
{
    for (const t_part_record& row : rows) {
        if (row.use_it == 0 || row.material != material) continue;
        if (row.is_linear()) continue;
        if (!row.fits_sheet_engine()) return true;
    }
    return false;
}
