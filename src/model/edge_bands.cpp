#include "model/edge_bands.h"

#include "model/record_helpers.h"

void t_edge_band_table::clear()
{
    rows.clear();
    changed = 0;
}

int t_edge_band_table::find_by_name(const std::wstring& name) const
{
    return find_row_by_name(rows, name);
}

bool t_edge_band_table::add_usage(const std::wstring& name, const t_mixed_number& q)
{
    if (name.empty()) return false;
    const int found = find_by_name(name);
    if (found >= 0) {
        rows[static_cast<std::size_t>(found)].quantity.add_assign(q);
        return false;
    }
    t_edge_band_row row(name);
    row.quantity = q;
    rows.push_back(std::move(row));
    return true;
}

bool t_edge_band_table::add_piece_edge_bands(const t_edge_bands& bands, const t_mixed_number& length,
                                             const t_mixed_number& width, std::int32_t n,
                                             const t_mixed_number& allowance)
{
    // n identical sheets each use the band once per piece: the whole part and the fraction are
    // scaled by n, then the fraction is reduced.
    const auto add_side = [&](const std::wstring& name, const t_mixed_number& side) {
        if (name.empty()) return;
        t_mixed_number amount = t_mixed_number::add(side, allowance);
        if (n != 1) {
            amount.whole *= n;
            amount.numerator *= n;
            amount.normalize();
        }
        add_usage(name, amount);
    };
    add_side(bands.top_name, length);
    add_side(bands.bottom_name, length);
    add_side(bands.left_name, width);
    add_side(bands.right_name, width);
    return true;
}

void t_edge_band_table::subtract_usage(const t_edge_band_row& row, const t_mixed_number& q)
{
    subtract_from_named_row(rows, row.name, q);
    changed = 1;
}
