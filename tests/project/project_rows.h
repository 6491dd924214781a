#pragma once

// Rows and free shapes of a project as the phase and run tests build them, and a stand-in for the
// free-shape engine's search.

#include "engines/free_shape/free_shape_engine.h"
#include "project/project.h"

#include <memory>
#include <string>
#include <utility>

inline t_mixed_number len(double v)
{
    return t_mixed_number::from_double(v);
}

// A part row with id = its position and a label naming it.
inline t_part_record& add_part_row(t_project& p, const wchar_t* material, std::uint8_t kind, double length,
                                   double width, std::int32_t quantity)
{
    t_part_record part;
    part.kind = kind;
    part.length = len(length);
    part.width = len(width);
    part.quantity = quantity;
    part.material = material;
    part.label = L"part " + std::to_wstring(p.parts.rows.size());
    part.id = static_cast<std::int32_t>(p.parts.rows.size());
    p.parts.rows.push_back(std::move(part));
    return p.parts.rows.back();
}

// A stock row with id = its position and a label naming it.
inline t_stock_record& add_stock_row(t_project& p, const wchar_t* material, std::uint8_t kind, double length,
                                     double width, std::int32_t quantity, double price)
{
    t_stock_record stock;
    stock.kind = kind;
    stock.length = len(length);
    stock.width = len(width);
    stock.quantity = quantity;
    stock.material = material;
    stock.price = price;
    stock.label = L"stock " + std::to_wstring(p.stock.rows.size());
    stock.id = static_cast<std::int32_t>(p.stock.rows.size());
    p.stock.rows.push_back(std::move(stock));
    return p.stock.rows.back();
}

// A circle about (radius, radius), with a concentric hole when hole_radius is above 0.
inline std::unique_ptr<t_part_shape> circle_shape(double radius, double hole_radius = 0.0)
{
    auto shape = std::make_unique<t_part_shape>();
    shape->main_shape.circle = std::make_unique<t_circle>();
    shape->main_shape.circle->centre_x = radius;
    shape->main_shape.circle->centre_y = radius;
    shape->main_shape.circle->radius = radius;
    if (hole_radius > 0.0) {
        t_shape_outline hole;
        hole.circle = std::make_unique<t_circle>();
        hole.circle->centre_x = radius;
        hole.circle->centre_y = radius;
        hole.circle->radius = hole_radius;
        shape->holes.push_back(std::move(hole));
    }
    return shape;
}

// A triangle whose third edge is a half circle bulging out: no sheet engine can cut it.
inline std::unique_ptr<t_part_shape> triangle_shape(double size)
{
    auto shape = std::make_unique<t_part_shape>();
    shape->main_shape.polygon = std::make_unique<t_polygon>(3);
    auto& v = shape->main_shape.polygon->vertices;
    v[1].x = size;
    v[2].y = size;
    shape->main_shape.polygon->arcs[2].is_arc = 1;
    shape->main_shape.polygon->arcs[2].centre_x = 0.0;
    shape->main_shape.polygon->arcs[2].centre_y = size / 2;
    return shape;
}

// A stand-in for the free-shape search: every fed part onto the first sheet row, where it was fed,
// delivered once while idle, then the run's data released as the engine's own run does.
inline void place_all_on_first_sheet(t_free_shape_engine& engine)
{
    t_free_shape_result_sheet sheet;
    sheet.sheet_index = 0;
    for (std::int32_t r = 0; r < engine.part_count(); ++r) {
        const t_free_shape_part& part = engine.parts[static_cast<std::size_t>(r)];
        t_free_shape_placed_part placed;
        placed.kind = part.kind;
        if (part.polygon) placed.outline = *part.polygon;
        if (part.circle) placed.circle = *part.circle;
        placed.part_index = r;
        placed.part_id = part.part_id;
        sheet.placed.push_back(placed);
        sheet.placed_area += 1.0;
    }
    engine.result.placed_count = engine.part_count();
    engine.result.sheets.push_back(sheet);
    engine.solution.call();
    engine.clear_run_data();
}
