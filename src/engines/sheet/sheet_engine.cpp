#include "engines/sheet/sheet_engine.h"

t_sheet_engine_context::t_sheet_engine_context() : solver(std::make_unique<t_sheet_solver>()) {}

t_sheet_engine_context::~t_sheet_engine_context() = default;

t_sheet_engine::t_sheet_engine() = default;

t_sheet_engine::~t_sheet_engine() = default;

void t_sheet_engine::set_part_count(int n)
{
    if (!control.is_idle()) return;
    if (n <= 0) {
        context.parts.clear();
        return;
    }
    context.parts.assign(n, t_sheet_engine_part{});
}

void t_sheet_engine::set_part(int i, int length, int width, uint8_t may_rotate, int tag)
{
    if (!control.is_idle() || i < 0 || i >= static_cast<int>(context.parts.size())) return;
    t_sheet_engine_part& p = context.parts[i];
    p.length = length;
    p.width = width;
    p.may_rotate = may_rotate;
    p.tag = tag;
    p.pre_rotated = 0;
    p.index = i;
    p.grain = 255;
}

void t_sheet_engine::set_sheet_count(int n)
{
    if (!control.is_idle()) return;
    if (n <= 0) {
        context.sheets.clear();
        return;
    }
    t_sheet_engine_sheet blank;
    blank.grain = 255;
    context.sheets.assign(n, blank);
}

void t_sheet_engine::set_sheet(int i, int length, int width, int top_trim, int left_trim, int bottom_trim,
                               int right_trim, int tag, int priority, uint8_t grain, double price)
{
    if (!control.is_idle() || i < 0 || i >= static_cast<int>(context.sheets.size())) return;
    t_sheet_engine_sheet& s = context.sheets[i];
    s.length = length;
    s.width = width;
    s.trims = {top_trim, left_trim, bottom_trim, right_trim};
    s.tag = tag;
    s.priority = priority;
    s.grain = grain;
    s.index = i;
    if (price >= 0.0) s.price = price;
}

void t_sheet_engine::clear_input()
{
    context.parts.clear();
    context.sheets.clear();
    context.solver.reset();
}

void t_sheet_engine::optimize(const t_engine_callback& progress_callback,
                              const t_engine_callback& solution_handler_callback)
{
    progress = progress_callback;
    solution_handler = solution_handler_callback;
    context.progress = progress_callback;
    context.run(solution_handler_callback);
}

const t_editor_layout_state* t_sheet_engine::layout(int i)
{
    if (i < 0 || i >= layout_count()) return nullptr;
    cursor_index = i;
    return &context.best_solution.layouts[i];
}
