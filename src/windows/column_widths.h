#pragma once

// Column widths on the toolkit's grids. A column whose entry keeps a width of its own (one the user
// gave it by dragging its border, stored in interface.xml) shows at that width. A column with the
// default width (0 or less) is made as wide as its caption and its widest cell text in the grid's
// fonts, so that no figure loses its last digits: the caption always whole, the cell texts no wider
// than 40 % of the grid; a text that does not fit its cell ends in an ellipsis.

#include "columns/column_entry.h"

#include <functional>
#include <vector>

class wxGrid;

// The width that fits the column's caption and every one of its cell texts, within the cap. Only
// the texts that may be wider than any measured before, by the widths of their characters, are
// measured, and texts that differ only in their digits once where the font's digits are equally
// wide, so a grid of a million rows costs a moment.
int fitted_column_width(wxGrid& grid, int column);
// The same for each of the columns, in one pass over the rows.
std::vector<int> fitted_column_widths(wxGrid& grid, const std::vector<int>& columns);

// Gives the column its width: 0 when not shown, the entry's own width, or the fitted one. Nothing
// for a column the grid does not have; no entry counts as the default width.
void apply_column_width(wxGrid& grid, int column, const t_column_entry* entry, bool shown);
// The same at the entry's position, shown as its visible flag says.
void apply_column_width(wxGrid& grid, const t_column_entry& entry);
// The same for each entry, the fitted widths measured in one pass over the rows.
void apply_column_widths(wxGrid& grid, const std::vector<const t_column_entry*>& entries);

// From now on a column border the user drags gives the column's entry (found by entry_at, null for
// none) that width as its own.
void keep_dragged_widths(wxGrid& grid, std::function<t_column_entry*(int column)> entry_at);
// When a view closes: the grid's width of the column becomes the entry's, for an entry with a width
// of its own. A default width stays the default, so the column fits its texts again next time (a
// border the user dragged gave its entry a width of its own already).
void keep_column_width(const wxGrid& grid, int column, t_column_entry& entry);

// The grid ends texts too long for their cells with an ellipsis instead of cutting them off.
void ellipsize_long_texts(wxGrid& grid);
