#include "engines/free_shape/free_shape_result.h"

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
