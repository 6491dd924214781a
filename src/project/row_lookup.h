#pragma once

// Results name the part and stock rows they came from by id, which is the row's position. An id
// read from a record is checked here before it is used, so that a stale or foreign id reads as no
// row instead of past the table.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The row at position id, or null when id names no row.
template <typename Row>
const Row* row_of(const std::vector<Row>& rows, std::int32_t id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(id)];
}

// The part row a result piece came from, by id as row_of finds it; the piece repeats its label,
// customer and color. Null, and the piece as it was, when id names no row.
template <typename Row, typename Piece>
const Row* copy_part_labels(const std::vector<Row>& parts, std::int32_t id, Piece& piece)
{
    const Row* part = row_of(parts, id);
    if (!part) return nullptr;
    piece.label = part->label;
    piece.customer = part->customer;
    piece.color = part->color;
    return part;
}

// The entry at position i of an engine's array, or a default entry when i is outside it.
template <typename T>
T entry_or_default(const std::vector<T>& items, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= items.size()) return T{};
    return items[static_cast<std::size_t>(i)];
}

// A count of pieces or sheets plus a row's quantity, held within 0 .. the int maximum. A quantity
// below 0 counts as 0: it must not cancel the demand of another row.
inline std::int32_t add_quantity(std::int32_t total, std::int32_t quantity)
{
    const std::int64_t sum = static_cast<std::int64_t>(total) + std::max(quantity, 0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
}
