#include "model/extra_components.h"

#include "model/record_helpers.h"

void t_extra_components_table::clear()
{
    saved = saved_flag_after_clear(rows.empty(), saved);
    rows.clear();
}

void t_extra_component_stock_table::clear()
{
    rows.clear();
    changed = 0;
}

int t_extra_component_stock_table::find_by_name(const std::wstring& name) const
{
    return find_row_by_name(rows, name);
}

void t_extra_component_stock_table::subtract_quantity(const std::wstring& name, const t_mixed_number& q)
{
    subtract_from_named_row(rows, name, q);
    changed = 1;
}
