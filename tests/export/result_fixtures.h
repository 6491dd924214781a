#pragma once

// Small bar and sheet results for the export tests.

#include "model/bar_result.h"
#include "model/sheet_result.h"

#include <string>

inline t_mixed_number length_of(double value)
{
    return t_mixed_number::from_double(value);
}

// A piece of a bar starting at start, with straight ends unless given.
inline t_bar_piece bar_piece(double length, const wchar_t* label = L"", double a1 = 90, double a2 = 90,
                             const wchar_t* customer = L"", double start = 0)
{
    t_bar_piece piece;
    piece.length = length_of(length);
    piece.label = label;
    piece.customer = customer;
    piece.a1 = a1;
    piece.a2 = a2;
    piece.start_bottom_x = piece.start_top_x = length_of(start);
    piece.end_bottom_x = piece.end_top_x = length_of(start + length);
    return piece;
}

inline t_bar_result bar_of(double length, std::initializer_list<t_bar_piece> pieces, double waste = 0)
{
    t_bar_result bar;
    bar.length = length_of(length);
    bar.pieces = pieces;
    bar.waste = length_of(waste);
    bar.quantity = 1;
    return bar;
}

// A placed piece or waste area of that size with its top-left corner at (x, y).
template <class T>
T rectangle_at(double x, double y, double length, double width)
{
    T item;
    item.length = length_of(length);
    item.width = length_of(width);
    item.top_x = length_of(x);
    item.top_y = length_of(y);
    item.bottom_x = length_of(x + length);
    item.bottom_y = length_of(y + width);
    return item;
}

inline t_placed_piece placed(double x, double y, double length, double width, const wchar_t* label = L"")
{
    t_placed_piece piece = rectangle_at<t_placed_piece>(x, y, length, width);
    piece.label = label;
    return piece;
}

inline t_cut_line cut_of(double x0, double y0, double x1, double y1, int level = 0, double thickness = 4)
{
    t_cut_line cut;
    cut.top_x = length_of(x0);
    cut.top_y = length_of(y0);
    cut.bottom_x = length_of(x1);
    cut.bottom_y = length_of(y1);
    cut.level = level;
    cut.thickness = length_of(thickness);
    return cut;
}

inline t_waste_area waste_of(double x, double y, double length, double width)
{
    return rectangle_at<t_waste_area>(x, y, length, width);
}

inline t_sheet_result sheet_of(double length, double width, std::int32_t quantity = 1)
{
    t_sheet_result sheet;
    sheet.board.length = sheet.board.bottom_x = length_of(length);
    sheet.board.width = sheet.board.bottom_y = length_of(width);
    sheet.quantity = quantity;
    return sheet;
}
