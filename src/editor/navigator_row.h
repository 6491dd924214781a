#pragma once

// The row of the sheet navigator: which sheets a row of buttons shows, each as wide as its label,
// within the width it has. The row starts at a sheet and holds the buttons that fit whole, at least
// one; it never starts later than needed to show the last sheet.

#include <cstddef>
#include <functional>

struct t_navigator_row {
    std::size_t count = 0;                          // sheets in the list
    int room = 0;                                   // pixels of width the row has
    std::function<int(std::size_t sheet)> width_of; // of the sheet's button

    // How many buttons fit from first on; at least one while first is a sheet of the list.
    std::size_t fitting_from(std::size_t first) const;
    // The earliest start whose row shows sheet last, as its last button or further left.
    std::size_t first_ending_at(std::size_t last) const;
    // The latest start of the row: the one that shows the last sheet at the right.
    std::size_t last_first() const { return count == 0 ? 0 : first_ending_at(count - 1); }
    // The start that shows sheet: first itself when its row shows it already, else the nearest start
    // that does (the sheet first on the left, or last on the right).
    std::size_t first_showing(std::size_t sheet, std::size_t first) const;
};
