#pragma once

// Named items demanded besides the parts (hinges, screws, ...) and the stock of such items. When a
// solution is applied to the stock every demanded item is subtracted from the stock.

#include "model/mixed_number.h"

#include <cstdint>
#include <string>
#include <vector>

struct t_extra_component {
    std::wstring name;
    t_mixed_number quantity;
};

struct t_extra_components_table {
    std::vector<t_extra_component> rows;
    std::uint8_t saved = 1; // 1 = unchanged since load or save

    std::uint32_t count() const { return static_cast<std::uint32_t>(rows.size()); }
    // Removes every row; the saved flag stays 1 only when the table was empty and saved.
    void clear();
};

// One stocked item. Only the name and the quantity take part in any operation; the other columns
// of the extra-components table travel with the row.
struct t_extra_component_stock_row {
    std::wstring name;
    std::wstring part_no;
    std::wstring unit;
    t_mixed_number quantity;
    double price = 0.0;
    std::wstring label;
};

struct t_extra_component_stock_table {
    std::vector<t_extra_component_stock_row> rows;
    std::uint8_t changed = 0; // 1 after a quantity was subtracted

    std::uint32_t count() const { return static_cast<std::uint32_t>(rows.size()); }
    void clear();
    // Index of the first row with exactly this name, -1 when none.
    int find_by_name(const std::wstring& name) const;
    // Takes q off the row of that name; an item not in stock is appended with -q, so the shortage
    // stays visible.
    void subtract_quantity(const std::wstring& name, const t_mixed_number& q);
};
