#include "editor/navigator_row.h"

#include <algorithm>

std::size_t t_navigator_row::fitting_from(std::size_t first) const
{
    std::size_t fitting = 0;
    long long used = 0;
    for (std::size_t sheet = first; sheet < count; ++sheet) {
        used += width_of(sheet);
        if (fitting > 0 && used > room) break;
        ++fitting;
    }
    return fitting;
}

std::size_t t_navigator_row::first_ending_at(std::size_t last) const
{
    if (count == 0) return 0;
    last = std::min(last, count - 1);
    std::size_t first = last;
    long long used = width_of(last);
    while (first > 0) {
        used += width_of(first - 1);
        if (used > room) break;
        --first;
    }
    return first;
}

std::size_t t_navigator_row::first_showing(std::size_t sheet, std::size_t first) const
{
    if (count == 0) return 0;
    sheet = std::min(sheet, count - 1);
    first = std::min(first, last_first());
    if (sheet < first) return sheet;
    if (sheet < first + fitting_from(first)) return first;
    return first_ending_at(sheet);
}
