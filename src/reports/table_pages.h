#pragma once

// A table on printed pages: every column as wide as its longest text, or, when the columns do not
// fit the page side by side, narrowed together so that texts wrap within their cells; then rows
// filled page by page below the title and the captions, which every page repeats. All in device
// units of the page, texts measured by the caller (text_fit.h) with the font they print in.

#include "reports/text_fit.h"

#include <cstddef>
#include <vector>

// How the columns go across the page.
struct t_printed_columns {
    // The fonts' scale: 1 unless even the widest words of the columns do not fit side by side, then
    // what makes them fit, but never below k_least_table_font_scale (there words break in letters).
    double font_scale = 1.0;
    // Each column's width, its padding on both sides included.
    std::vector<int> widths;
};

inline constexpr double k_least_table_font_scale = 0.5;

// The columns' widths for texts of these extents (the caption's and the cells' of each column, at a
// font scale of 1), padding on each side of a text, in the room across the page. Columns that fit
// take the width of their widest line. Otherwise each takes at least the width of its widest word,
// and the room left over raises them evenly, none past its widest line: a column that lacks little
// prints whole and the widest wrap. When not even the words fit, the fonts shrink and the columns
// share the room in proportion to their words.
t_printed_columns fit_printed_columns(const std::vector<t_text_extent>& columns, int padding, int room);

// The first row of each page: rows of these heights on pages of the height, inside the margin at
// top and bottom, below the title and the captions' row. A row taller than a page's room gets a
// page of its own. One page even without rows.
std::vector<std::size_t> table_page_starts(const std::vector<int>& row_heights, int caption_height,
                                           int title_height, int page_height, int margin);
