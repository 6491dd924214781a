#pragma once

// Small records the strategy tests build by hand: candidate parts, free areas and placed pieces.

#include <cstdint>

#include "engines/sheet/sheet_records.h"

inline t_solver_part solver_part(int length, int width, int index, uint8_t may_rotate)
{
    t_solver_part p;
    p.length = length;
    p.width = width;
    p.may_rotate = may_rotate;
    p.index = index;
    p.tag = 100 + index;
    return p;
}

inline t_sheet_free_area free_area_at(int x1, int y1, int x2, int y2)
{
    t_sheet_free_area a;
    a.x1 = x1;
    a.y1 = y1;
    a.x2 = x2;
    a.y2 = y2;
    a.area_width = x2 - x1;
    a.area_height = y2 - y1;
    return a;
}

inline t_sheet_engine_piece piece_at(int x1, int y1, int x2, int y2, int part = 0)
{
    t_sheet_engine_piece p;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.piece_width = x2 - x1;
    p.piece_height = y2 - y1;
    p.part = part;
    p.part_tag = 100 + part;
    return p;
}
