#pragma once

// The rows of one material group that a phase hands to its engine.

#include "model/parts_table.h"
#include "model/stock_table.h"
#include "project/row_lookup.h"

#include <algorithm>
#include <cstdint>

// Copies the parts that belong to the group into group; gives their quantities added up.
template <typename Belongs>
std::int32_t collect_group_parts(const t_parts_table& parts, Belongs belongs, t_parts_table& group)
{
    std::int32_t demand = 0;
    for (const t_part_record& part : parts.rows) {
        if (!belongs(part)) continue;
        group.rows.push_back(part);
        demand = add_quantity(demand, part.quantity);
    }
    return demand;
}

// Copies the stock rows that belong to the group into group; gives how many pieces of stock the
// engine may need, each row counted up to the demand.
template <typename Belongs>
std::int32_t collect_group_stock(const t_stock_table& stock, Belongs belongs, std::int32_t demand, t_stock_table& group)
{
    std::int32_t bound = 0;
    for (const t_stock_record& row : stock.rows) {
        if (!belongs(row)) continue;
        group.rows.push_back(row);
        bound = add_quantity(bound, std::min(row.quantity, demand));
    }
    return bound;
}
