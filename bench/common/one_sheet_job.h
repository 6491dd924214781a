#pragma once

// A job the sheet engine cuts from one board: parts of random repeatable sizes, one row each, on a
// board that holds them all (kerf 4). The benchmarks of the layout view and its tests time and draw
// the sheet it gives. Header only, so that windowed tests can use it too.

#include "project/project.h"
#include "project/run_phases.h"

#include <cstdint>
#include <random>

// True when the run gave exactly one sheet, then project.sheets_2d.items[0].
inline bool cut_one_sheet(t_project& p, int parts, double board_length = 20000, double board_width = 12000,
                          std::uint32_t seed = 2024)
{
    auto len = [](double v) { return t_mixed_number::from_double(v); };
    std::mt19937 random(seed);
    p.technical_parameters.rectangular.cutter_thickness = len(4);
    p.technical_parameters.rectangular.optimization_level = 1;
    for (int i = 0; i < parts; ++i) {
        t_part_record part;
        part.kind = 2;
        part.length = len(120 + static_cast<double>(random() % 600));
        part.width = len(80 + static_cast<double>(random() % 400));
        part.allow_rotation = 1;
        part.material = L"wood";
        part.id = i;
        p.parts.rows.push_back(part);
    }
    t_stock_record stock;
    stock.kind = 2;
    stock.length = len(board_length);
    stock.width = len(board_width);
    stock.quantity = 1;
    stock.material = L"wood";
    stock.price = 200.0;
    stock.id = 0;
    p.stock.rows.push_back(stock);
    p.stop = false;
    const t_error_with_info outcome = run_sheet_phase(p, {});
    p.stop = true;
    return outcome.code == 0 && p.sheets_2d.items.size() == 1;
}
