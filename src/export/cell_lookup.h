#pragma once

// Cell text by display position: a record kind lists the columns it has a text for, in its own
// fixed order, each with the function that makes the text; the first listed column at the asked
// position answers. A position no listed column has (or -1, which marks a column not placed)
// gives the empty text.

#include "columns/column_entry.h"

#include <span>
#include <string>

template <class Layout, class Record, class Context>
struct t_cell_column {
    t_column_entry Layout::*entry;
    std::wstring (*text)(const Record& record, const Context& context);
};

// The text of a column that a record kind has no text for.
template <class Record, class Context>
std::wstring no_text(const Record&, const Context&)
{
    return {};
}

template <class Layout, class Record, class Context>
std::wstring cell_at(std::span<const t_cell_column<Layout, Record, Context>> columns, const Layout& layout,
                     int position, const Record& record, const Context& context)
{
    if (position < 0) return {};
    for (const auto& column : columns)
        if ((layout.*column.entry).position == position) return column.text(record, context);
    return {};
}
