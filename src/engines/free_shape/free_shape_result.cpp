#include "engines/free_shape/free_shape_result.h"

#include <algorithm>

t_envelope t_envelope::with(double x1, double y1, double x2, double y2) const
{
    return {std::min(min_x, x1), std::min(min_y, y1), std::max(max_x, x2), std::max(max_y, y2)};
}

int compare_envelopes(const t_envelope& a, const t_envelope& b, double t)
{
    if (a.max_y < b.max_y - t) return 1;
    if (a.max_y > b.max_y + t) return -1;
    if (a.max_x < b.max_x - t) return 1;
    if (a.max_x > b.max_x + t) return -1;
    return 0;
}

void t_free_shape_result::clear()
{
    *this = t_free_shape_result{};
}

void t_free_shape_result::prepare()
{
    sheets.clear();
    placed_count = 0;
    part_sheet.assign(part_count > 0 ? part_count : 0, sheet_count);
    sheet_result.assign(sheet_count > 0 ? sheet_count : 0, sheet_count);
    placed_area = 0;
}
