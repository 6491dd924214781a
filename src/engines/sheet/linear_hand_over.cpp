// The one-dimensional hand-over: when every part and every sheet share one dimension, cutting the
// sheets is cutting bars along the other one. A temporary linear engine cuts them and every bar
// comes back as a sheet layout of strips, one cut between neighbouring pieces.

#include <algorithm>
#include <cmath>

#include "engines/linear/linear_engine.h"
#include "engines/sheet/sheet_engine.h"

namespace {

void do_nothing(void*) {}

// Positions along a bar are doubles summed up from the piece lengths and kerfs: a straight cut can
// come back a hair short of its integer (503.99999...), which truncation would turn into a piece one
// unit too short. Straight strips have integer ends, so the nearest integer is the position.
int position_of(double x)
{
    return static_cast<int>(std::lround(x));
}

t_four_trims clamped_trims(const t_sheet_engine_sheet& sheet)
{
    return {std::max(sheet.trims.top, 0), std::max(sheet.trims.left, 0), std::max(sheet.trims.bottom, 0),
            std::max(sheet.trims.right, 0)};
}

}  // namespace

bool t_sheet_engine_context::linear_hand_over_fits() const
{
    // Trims along the bar shorten it; a trim across it would narrow every piece, which a bar cannot
    // express, so such a job stays two-dimensional. So does a job where the grain makes a part lie
    // turned on some sheet: a bar lays every part as it is given.
    return std::all_of(sheets.begin(), sheets.end(), [this](const t_sheet_engine_sheet& s) {
        const t_four_trims t = clamped_trims(s);
        const bool trims_along = same_dimension == 1 ? t.top == 0 && t.bottom == 0 : t.left == 0 && t.right == 0;
        return trims_along && std::none_of(parts.begin(), parts.end(), [&s](const t_sheet_engine_part& p) {
                   return orientation_rule(p, s) == t_orientation_rule::turned;
               });
    });
}

void t_sheet_engine_context::run_linear_fallback()
{
    best_solution.reset(static_cast<int>(sheets.size()), static_cast<int>(parts.size()));
    auto linear = std::make_unique<t_linear_engine>();
    linear_fallback = linear.get();
    linear->progress = {&t_sheet_engine_context::on_linear_progress, this};
    linear->strategy_progress = {&t_sheet_engine_context::on_linear_progress, this};
    linear->solution_handler = {&t_sheet_engine_context::on_linear_solution, this};
    linear->length_progress = {&do_nothing, nullptr};

    t_linear_settings& settings = linear->context.settings;
    settings.cutter_thickness = std::max(parameters.cutter_thickness, 0);
    if (parameters.optimization_level > 0)
        settings.optimization_level = static_cast<uint32_t>(std::min(parameters.optimization_level, 200));
    settings.random_seed = static_cast<uint32_t>(parameters.random_seed);
    settings.waste_greater_equal_to = std::max(parameters.minimal_break_width, 0);
    settings.waste_less_equal_to = 0;
    settings.max_pieces_per_bar = 0;
    settings.optimization_type = 0;
    settings.ox_rotation_allowed = settings.oy_rotation_allowed = settings.oz_rotation_allowed = false;

    const bool along_length = same_dimension == 1;
    settings.profile_height = std::max(along_length ? parts.front().width : parts.front().length, 0);
    linear->set_piece_count(static_cast<int>(parts.size()));
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
        const t_sheet_engine_part& p = parts[i];
        linear->set_piece(i, along_length ? p.length : p.width, 90.0, 90.0, 0.0, p.tag);
    }
    linear->set_stock_count(static_cast<int>(sheets.size()));
    for (int j = 0; j < static_cast<int>(sheets.size()); ++j) {
        const t_sheet_engine_sheet& s = sheets[j];
        const t_four_trims t = clamped_trims(s);
        const int usable = along_length ? s.length - t.left - t.right : s.width - t.top - t.bottom;
        // A sheet whose trims leave nothing still takes its place, so that stock j stays sheet j.
        linear->set_stock(j, std::max(usable, 0), s.priority, s.tag, s.price);
    }
    linear->cursor_index = -1;
    linear->optimize();
    linear_fallback = nullptr;
}

void t_sheet_engine_context::on_linear_progress(void* user_data)
{
    auto* self = static_cast<t_sheet_engine_context*>(user_data);
    if (self->control.stop_requested() && self->linear_fallback != nullptr) self->linear_fallback->control.request_stop();
    self->progress.call();
}

void t_sheet_engine_context::on_linear_solution(void* user_data)
{
    auto* self = static_cast<t_sheet_engine_context*>(user_data);
    t_linear_engine& linear = *self->linear_fallback;
    if (linear.bar_count() < 1) return;
    t_sheet_solution& best = self->best_solution;
    const int h = linear.context.settings.profile_height;
    for (int b = 0; b < linear.bar_count(); ++b) {
        const t_linear_engine_bar& bar = *linear.bar(b);
        if (bar.stock_index < 0 || bar.stock_index >= static_cast<int>(self->sheets.size())) continue;
        t_editor_layout_state layout;
        self->bar_to_layout(layout, bar, h);
        const int position = static_cast<int>(best.layouts.size());
        best.sheet_layout[bar.stock_index] = position;
        for (const t_sheet_engine_piece& p : layout.pieces) best.part_sheet[p.part] = bar.stock_index;
        best.layouts.push_back(std::move(layout));
    }
}

void t_sheet_engine_context::bar_to_layout(t_editor_layout_state& layout, const t_linear_engine_bar& bar,
                                           int h) const
{
    const bool along_length = same_dimension == 1;
    const t_sheet_engine_sheet& sheet = sheets[bar.stock_index];
    const t_four_trims t = clamped_trims(sheet);
    // The bar starts where the near trim ends.
    const int offset = along_length ? t.left : t.top;
    // Places a strip from `from` to `to` along the bar as a rectangle of the sheet.
    auto rectangle = [&](auto& r, int from, int to) {
        if (along_length) {
            r.x1 = offset + from;
            r.x2 = offset + to;
            r.y1 = 0;
            r.y2 = h;
        } else {
            r.x1 = 0;
            r.x2 = h;
            r.y1 = offset + from;
            r.y2 = offset + to;
        }
    };

    layout.length = along_length ? sheet.length : h;
    layout.width = along_length ? h : sheet.width;
    layout.sheet_index = bar.stock_index;
    layout.capacity = bar.piece_count();
    const int count = bar.piece_count();
    const bool positions = static_cast<int>(bar.start_bottom_x.size()) >= count &&
                           static_cast<int>(bar.end_bottom_x.size()) >= count;
    for (int j = 0; j < count && positions; ++j) {
        const int part = bar.entries[j].piece;
        if (part < 0 || part >= static_cast<int>(parts.size())) continue;
        t_sheet_engine_piece p;
        rectangle(p, position_of(bar.start_bottom_x[j]), position_of(bar.end_bottom_x[j]));
        p.piece_width = p.x2 - p.x1;
        p.piece_height = p.y2 - p.y1;
        p.part = part;
        p.part_tag = parts[part].tag;
        layout.pieces.push_back(p);
    }
    layout.piece_count = static_cast<int>(layout.pieces.size());

    if (bar.remainder > 0.0) {
        t_sheet_free_area f;
        rectangle(f, position_of(bar.bar_length - bar.remainder), bar.bar_length);
        f.area_width = f.x2 - f.x1;
        f.area_height = f.y2 - f.y1;
        f.sides = {};
        layout.free_areas.push_back(f);
        layout.rank_1 = f.area();
    }
    layout.free_area_count = static_cast<int>(layout.free_areas.size());

    if (!run_strategy_1 && positions) {
        const int cuts = bar.remainder > 0.0 ? count : count - 1;
        for (int k = 0; k < cuts; ++k) {
            const int at = position_of(bar.end_bottom_x[k]);
            t_sheet_engine_cut c;
            rectangle(c, at, at);
            c.thickness = std::max(parameters.cutter_thickness, 0);
            layout.cuts.push_back(c);
        }
    }
    layout.cut_count = static_cast<int>(layout.cuts.size());
    // Like every other layout it carries its used area, utilisation and extents.
    layout.compute_piece_totals();
}
