// The sheet run: sorts parts and sheets, groups the sheets by priority and builds complete solutions
// in passes, one fill step after another. In a fill step the strategy fills one sheet of every
// distinct size of the first usable priority group; the best layout stays, is repeated on identical
// sheets, and its parts leave the pool. The best solution over all passes is delivered.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>

#include "engines/sheet/block_strategy.h"
#include "engines/sheet/sheet_engine.h"
#include "engines/sheet/sheet_pass_plan.h"
#include "engines/sheet/skyline_strategy.h"
#include "engines/sheet/strip_strategy.h"

namespace {

bool same_sheet(const t_sheet_engine_sheet& a, const t_sheet_engine_sheet& b)
{
    return a.length == b.length && a.width == b.width && a.trims == b.trims && a.priority == b.priority &&
           a.grain == b.grain && std::fabs(a.price - b.price) <= 1e-6;
}

}  // namespace

void t_sheet_engine_context::run(const t_engine_callback& solution_handler)
{
    control.start();
    search_counts = t_sheet_search_counts{};
    if (sheets.empty() || parts.empty()) {
        control.finish();
        return;
    }
    if (!solver) solver = std::make_unique<t_sheet_solver>();
    // Layouts and maps name records by `index`; a caller that wrote records directly may have left
    // it wrong, and an index past the arrays must not be followed.
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) parts[i].index = i;
    for (int i = 0; i < static_cast<int>(sheets.size()); ++i) sheets[i].index = i;

    same_dimension = same_dimension_kind(parts, sheets);
    if (same_dimension != 0 && linear_hand_over_fits()) {
        run_linear_fallback();
        best_solution.compute_totals(parameters.minimal_useful_size);
        deliver(solution_handler);
        return;
    }
    same_dimension = 0;

    const int bw = parameters.minimal_break_width;
    const int bl = parameters.minimal_break_length_2d;
    resolved_break_width_ = bw == -1 ? (bl == -1 ? 0 : bl) : bw;
    resolved_break_length_ = bl == -1 ? (bw == -1 ? 0 : bw) : bl;
    resolved_break_width_ = std::max(resolved_break_width_, 0);
    resolved_break_length_ = std::max(resolved_break_length_, 0);

    const bool sorted = sort_input();
    if (!sorted || sorted_sheets.empty() || sorted_parts.empty()) {
        placed_count = 0;
        best_solution.reset(static_cast<int>(sheets.size()), static_cast<int>(parts.size()));
        deliver(solution_handler);
        return;
    }
    group_sheets();
    random_.seed(static_cast<uint32_t>(parameters.random_seed));
    run_passes();
    group_ends.clear();
    group_count = 0;
    deliver(solution_handler);
}

void t_sheet_engine_context::deliver(const t_engine_callback& solution_handler)
{
    control.finish();
    placed_count = 0;
    for (t_editor_layout_state& layout : best_solution.layouts) {
        if (run_strategy_2) layout.build_relative_cuts();
        placed_count += layout.piece_count;
    }
    work_solution.clear();
    solution_handler.call();
    best_solution.clear();
    free_work_arrays();
}

bool t_sheet_engine_context::sort_input()
{
    const int sheet_count = static_cast<int>(sheets.size());
    const int part_count = static_cast<int>(parts.size());
    sorted_sheets = sheets;
    sheet_order.resize(sheet_count);
    std::iota(sheet_order.begin(), sheet_order.end(), 0);
    sort_sheets(sorted_sheets, sheet_order, 0, sheet_count - 1);
    if (control.poll(progress)) return false;
    count_sheet_fits();
    if (control.poll(progress)) return false;
    sorted_parts = parts;
    part_order.resize(part_count);
    std::iota(part_order.begin(), part_order.end(), 0);
    sort_parts(sorted_parts, part_order, 0, part_count - 1);
    part_rank.resize(part_count);
    for (int i = 0; i < part_count; ++i) part_rank[part_order[i]] = i;
    solver_to_input.assign(part_count, -1);
    return !control.poll(progress);
}

void t_sheet_engine_context::count_sheet_fits()
{
    std::map<std::pair<int, int>, int> sheet_sizes;
    for (const t_sheet_engine_sheet& s : sheets) ++sheet_sizes[{s.length, s.width}];
    // The parts by size either way round, which is all a fit either way round reads.
    std::vector<std::pair<std::uint64_t, int>> by_size(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const t_sheet_engine_part& part = parts[i];
        const auto side = [](int value) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)); };
        by_size[i] = {side(std::min(part.length, part.width)) << 32 | side(std::max(part.length, part.width)),
                      static_cast<int>(i)};
    }
    std::sort(by_size.begin(), by_size.end());
    int most = 0;
    for (std::size_t first = 0; first < by_size.size();) {
        std::size_t end = first + 1;
        while (end < by_size.size() && by_size[end].first == by_size[first].first) ++end;
        const t_sheet_engine_part& own = parts[by_size[first].second];
        int fits = 0;
        for (const auto& [size, count] : sheet_sizes)
            if ((size.first >= own.length && size.second >= own.width) ||
                (size.first >= own.width && size.second >= own.length))
                fits += count;
        for (std::size_t k = first; k < end; ++k) parts[by_size[k].second].sheet_fit_count = fits;
        most = std::max(most, static_cast<int>(end - first));
        first = end;
    }
    divisors_.destroy();
    divisors_.limit_rows(most);
}

void t_sheet_engine_context::group_sheets()
{
    group_ends.clear();
    const int n = static_cast<int>(sorted_sheets.size());
    for (int i = 1; i < n; ++i)
        if (sorted_sheets[i].priority != sorted_sheets[i - 1].priority) group_ends.push_back(i - 1);
    if (n > 0) group_ends.push_back(n - 1);
    group_count = static_cast<int>(group_ends.size());
}

void t_sheet_engine_context::run_passes()
{
    const int sheet_count = static_cast<int>(sheets.size());
    const int part_count = static_cast<int>(parts.size());

    // How many parts the last (largest of the last group) sheet might hold, times the number of sheet
    // sizes: the size class that sets the effort.
    const t_sheet_engine_sheet& last_sheet = sorted_sheets.back();
    const double last_width = sorted_parts.back().width;
    double rest = static_cast<double>(last_sheet.length) * last_sheet.width;
    int n = 0;
    for (int i = part_count - 1; i >= 0; --i) {
        rest -= sorted_parts[i].length * last_width;
        if (rest <= 0.0) break;
        ++n;
    }
    int b = 1;
    for (int i = 1; i < sheet_count; ++i)
        if (sorted_sheets[i].length != sorted_sheets[i - 1].length ||
            sorted_sheets[i].width != sorted_sheets[i - 1].width)
            ++b;
    const long long c_wide = static_cast<long long>(n) * b;
    const int c = static_cast<int>(std::min<long long>(c_wide, 1000000000LL));
    const t_sheet_pass_plan plan = sheet_pass_plan(c, parameters.optimization_level, part_count);
    solver_stall_limit = plan.stall_limit;
    search_counts.stall_limit = plan.stall_limit;

    best_solution.reset(sheet_count, part_count);
    const bool f0 = run_strategy_0 != 0;
    const bool f1 = run_strategy_1 != 0;
    const int waste_type = parameters.waste_type;
    const int first_direction = parameters.first_direction_multi_stages;
    // A pass cut short by a stop is only taken while nothing complete has been found.
    auto consider = [&](bool complete) {
        if (!complete && best_solution.piece_total > 0) return;
        if (work_solution.is_better(best_solution, f0, f1, waste_type, first_direction))
            best_solution = work_solution;
    };

    bool stop_phase = false;
    for (int v = 0; v < variant_count && !stop_phase; ++v) {
        for (int repeat = 0; repeat < plan.repeats && !stop_phase; ++repeat) {
            for (int mode = 0; mode < 2; ++mode) {
                compare_mode = static_cast<uint8_t>(mode);
                work_solution.reset(sheet_count, part_count);
                ++search_counts.passes[0];
                consider(run_fill_steps(work_solution, 1, v));
                if (control.stop_requested()) {
                    stop_phase = true;
                    break;
                }
            }
        }
    }

    for (int pass = 0; pass < plan.passes && !control.stop_requested(); ++pass) {
        work_solution.reset(sheet_count, part_count);
        compare_mode = 0;
        ++search_counts.passes[1];
        consider(run_fill_steps(work_solution, plan.level, 0));
    }
}

bool t_sheet_engine_context::run_fill_steps(t_sheet_solution& solution, int level, int variant)
{
    const int sheet_count = static_cast<int>(sheets.size());
    const int part_count = static_cast<int>(parts.size());
    fill_solution_ = &solution;
    fill_level_ = level;
    step_best = t_layout_summary{};
    candidate = t_layout_summary{};
    step_sheets = sorted_sheets;
    step_parts = sorted_parts;
    committed_count = 0;
    part_taken_in_step.assign(part_count, 0);
    sheet_taken_in_step.assign(sheet_count, 0);
    solver_to_work.assign(part_count, -1);
    solver->set_part_capacity(part_count);

    bool complete = true;
    while (static_cast<int>(solution.layouts.size()) < sheet_count) {
        current_sheet = -1;
        step_best = t_layout_summary{};
        step_repeats = 0;
        if (control.poll(progress)) {
            complete = false;
            break;
        }
        bool called = false;
        const t_sheet_engine_sheet* last_tried = nullptr;
        for (int g = 0; g < group_count && !called; ++g) {
            const int start = g == 0 ? 0 : group_ends[g - 1] + 1;
            for (int k = start; k <= group_ends[g]; ++k) {
                current_sheet = k;
                const t_sheet_engine_sheet& sheet = step_sheets[k];
                if (solution.sheet_layout[sheet.index] != -1) continue;
                if (last_tried != nullptr && sheet.length == last_tried->length && sheet.width == last_tried->width)
                    continue;
                last_tried = &sheet;
                // Choosing the parts for a sheet reads all that are left.
                if (control.poll(progress)) {
                    complete = false;
                    break;
                }
                solver->sheet.length = sheet.length;
                solver->sheet.width = sheet.width;
                setup_solver(sheet, level);
                const bool any_unplaced = select_parts(sheet, solution);
                if (solver->candidate_count > 0) {
                    ++search_counts.strategy_calls;
                    run_selected_strategy(variant);
                    called = true;
                    if (control.stop_requested()) {
                        complete = false;
                        break;
                    }
                } else if (!any_unplaced) {
                    break;
                }
            }
            if (!complete) break;
        }
        if (!complete) break;
        if (static_cast<int>(solution.layouts.size()) == committed_count) break;
        if (control.stop_requested()) {
            complete = false;
            break;
        }
        committed_count = static_cast<int>(solution.layouts.size());
        std::fill(part_taken_in_step.begin(), part_taken_in_step.end(), 0);
        std::fill(sheet_taken_in_step.begin(), sheet_taken_in_step.end(), 0);
    }

    solver->set_part_capacity(0);
    part_taken_in_step.clear();
    sheet_taken_in_step.clear();
    step_sheets.clear();
    step_parts.clear();
    solution.compute_totals(parameters.minimal_useful_size);
    fill_solution_ = nullptr;
    return complete;
}

bool t_sheet_engine_context::run_selected_strategy(int variant)
{
    if (run_strategy_0)
        run_block_strategy(*solver, variant, divisors_, solver->progress, solver->solution, random_);
    else if (run_strategy_1)
        run_skyline_strategy(*solver, variant, divisors_, solver->progress, solver->solution, random_);
    else if (run_strategy_2)
        run_strip_strategy(*solver, variant, divisors_, solver->progress, solver->solution, random_);
    else
        return false;
    return true;
}

void t_sheet_engine_context::setup_solver(const t_sheet_engine_sheet& sheet, int level)
{
    solver->progress = progress;
    solver->solution = {&t_sheet_engine_context::on_solver_layout, this};
    solver->control = &control;
    if (solver->idle) {
        solver->parameters = parameters;
        solver->parameters.optimization_level = std::max(level, 1);
        solver->parameters.minimal_break_width = resolved_break_width_;
        solver->parameters.minimal_break_length_2d = resolved_break_length_;
        // The block shapes divide by part size plus kerf; a negative kerf could make that zero.
        solver->parameters.cutter_thickness = std::max(parameters.cutter_thickness, 0);
        solver->sheet.trims = {std::max(sheet.trims.top, 0), std::max(sheet.trims.left, 0),
                               std::max(sheet.trims.bottom, 0), std::max(sheet.trims.right, 0)};
    }
    if (solver->ratio >= 0.0 && solver->ratio <= 1.0) solver->ratio = solver_ratio;
    solver->stall_limit = solver_stall_limit;
    solver->counts = &search_counts;
}

bool t_sheet_engine_context::select_parts(const t_sheet_engine_sheet& sheet, const t_sheet_solution& solution)
{
    bool any_unplaced = false;
    int n = 0;
    t_sheet_free_area whole;
    whole.x2 = solver->sheet.length;
    whole.y2 = solver->sheet.width;
    whole.area_width = whole.x2;
    whole.area_height = whole.y2;
    const t_sheet_engine_parameters& p = solver->parameters;
    const int capacity = static_cast<int>(solver->candidates.size());
    for (int position = 0; position < static_cast<int>(step_parts.size()); ++position) {
        const t_sheet_engine_part& part = step_parts[position];
        const bool available = solution.part_sheet[part.index] == -1 || part_taken_in_step[position] != 0;
        if (!available) continue;
        any_unplaced = true;
        // A part without area fits nowhere; it stays unplaced.
        if (part.length <= 0 || part.width <= 0 || solver->sheet.length <= 0 || solver->sheet.width <= 0)
            continue;
        const bool straight = piece_fits_free_area(part, whole, 0, solver->sheet, p);
        const bool turned = piece_fits_free_area(part, whole, 1, solver->sheet, p);
        t_solver_part c = part;
        c.pre_rotated = 0;
        c.grain = 255;
        bool taken = false;
        switch (orientation_rule(part, sheet)) {
        case t_orientation_rule::permission:
            taken = straight || (part.may_rotate != 0 && turned);
            break;
        case t_orientation_rule::either_way:
            taken = straight || turned;
            c.may_rotate = 1;
            break;
        case t_orientation_rule::as_given:
            taken = straight;
            c.may_rotate = 0;
            break;
        case t_orientation_rule::turned:
            taken = turned;
            std::swap(c.length, c.width);
            c.pre_rotated = 1;
            c.may_rotate = 0;
            break;
        }
        if (!taken || n >= capacity) continue;
        c.index = n;
        solver->candidates[n] = c;
        solver_to_work[n] = position;
        solver_to_input[n] = part.index;
        ++n;
    }
    solver->candidate_count = n;
    return any_unplaced;
}

void t_sheet_engine_context::on_solver_layout(void* user_data)
{
    static_cast<t_sheet_engine_context*>(user_data)->take_solver_layout();
}

void t_sheet_engine_context::take_solver_layout()
{
    if (fill_solution_ == nullptr || current_sheet < 0) return;
    t_sheet_solution& solution = *fill_solution_;
    const t_sheet_layout_state& s = solver->layout;
    candidate.piece_count = s.piece_count;
    candidate.cut_count = s.cut_count;
    candidate.free_area_count = s.free_area_count;
    candidate.used_area = s.used_area;
    const double sheet_area = static_cast<double>(s.length) * s.width;
    candidate.utilisation = sheet_area > 0.0 ? s.used_area * 100.0 / sheet_area : 0.0;
    candidate.rank_1 = s.rank_1;
    candidate.rank_2 = s.rank_2;
    candidate.rank_3 = s.rank_3;
    candidate.length = s.length;
    candidate.width = s.width;
    candidate.capacity = solver->candidate_count;
    candidate.extent_x = s.extent_x;
    candidate.extent_y = s.extent_y;

    const bool f0 = run_strategy_0 != 0;
    const bool f1 = run_strategy_1 != 0;
    const int waste_type = parameters.waste_type;
    const int first_direction = parameters.first_direction_multi_stages;
    bool better;
    if (compare_mode == 1) {
        better = compare_layouts_by_utilisation(candidate, step_best, f0, f1, waste_type, first_direction) == -1;
    } else {
        const int r = compare_layouts_by_used_area(candidate, step_best, f0, f1, waste_type, first_direction);
        better = r == -1 ||
                 (r == 0 &&
                  compare_layouts_by_utilisation(candidate, step_best, f0, f1, waste_type, first_direction) == -1);
    }
    if (!better) return;
    step_best = candidate;
    if (candidate.piece_count <= 0) return;

    // The provisional layouts of an earlier, worse candidate of this step give way.
    solution.layouts.resize(committed_count);
    for (size_t k = 0; k < sheet_taken_in_step.size(); ++k) {
        if (!sheet_taken_in_step[k]) continue;
        sheet_taken_in_step[k] = 0;
        solution.sheet_layout[step_sheets[k].index] = -1;
    }
    for (size_t k = 0; k < part_taken_in_step.size(); ++k) {
        if (!part_taken_in_step[k]) continue;
        solution.part_sheet[step_parts[k].index] = -1;
        part_taken_in_step[k] = 0;
    }

    const t_sheet_engine_sheet& current = step_sheets[current_sheet];
    int identical = 0;
    for (int k = current_sheet; k < static_cast<int>(step_sheets.size()); ++k) {
        const t_sheet_engine_sheet& s2 = step_sheets[k];
        if (!same_sheet(s2, current) || solution.sheet_layout[s2.index] != -1) break;
        ++identical;
    }
    step_repeats = std::min(solver->copies, identical);
    for (int j = 0; j < step_repeats; ++j) {
        t_editor_layout_state layout;
        build_layout(layout, j);
        const int sheet_index = step_sheets[current_sheet + j].index;
        layout.sheet_index = sheet_index;
        solution.sheet_layout[sheet_index] = static_cast<int>(solution.layouts.size());
        sheet_taken_in_step[current_sheet + j] = 1;
        solution.layouts.push_back(std::move(layout));
    }
    const int marks = std::min(solver->candidate_count, static_cast<int>(s.copy_of.size()));
    for (int n = 0; n < marks; ++n) {
        const int copy = s.copy_of[n];
        if (copy < 0 || copy >= step_repeats) continue;
        solution.part_sheet[solver_to_input[n]] = step_sheets[current_sheet + copy].index;
        part_taken_in_step[solver_to_work[n]] = 1;
    }
}

void t_sheet_engine_context::build_layout(t_editor_layout_state& layout, int copy) const
{
    const t_sheet_layout_state& s = solver->layout;
    layout.length = s.length;
    layout.width = s.width;
    layout.capacity = 0;
    layout.used_area = s.used_area;
    const double sheet_area = static_cast<double>(s.length) * s.width;
    layout.utilisation = sheet_area > 0.0 ? s.used_area * 100.0 / sheet_area : 0.0;
    layout.rank_1 = s.rank_1;
    layout.rank_2 = s.rank_2;
    layout.rank_3 = s.rank_3;

    layout.cuts.resize(s.cut_count);
    for (int i = 0; i < s.cut_count; ++i) {
        layout.cuts[i] = s.cuts[i];
        layout.cuts[i].spare = 0;
    }
    layout.cut_count = s.cut_count;

    const int pieces = s.piece_count;
    layout.pieces.resize(pieces);
    for (int i = 0; i < pieces; ++i) {
        const t_sheet_engine_piece& corners = s.pieces[i];
        const t_sheet_engine_piece& own = s.pieces[copy * pieces + i];
        t_sheet_engine_piece& p = layout.pieces[i];
        p.x1 = corners.x1;
        p.y1 = corners.y1;
        p.x2 = corners.x2;
        p.y2 = corners.y2;
        p.piece_width = p.x2 - p.x1;
        p.piece_height = p.y2 - p.y1;
        p.rotated = own.rotated;
        p.part_tag = own.part_tag;
        p.part = own.part >= 0 && own.part < static_cast<int>(solver_to_input.size()) ? solver_to_input[own.part] : -1;
    }
    layout.piece_count = pieces;

    layout.free_areas.resize(s.free_area_count);
    for (int i = 0; i < s.free_area_count; ++i) {
        const t_sheet_free_area& f = s.free_areas[i];
        t_sheet_free_area& out = layout.free_areas[i];
        out = t_sheet_free_area{};
        out.x1 = f.x1;
        out.y1 = f.y1;
        out.x2 = f.x2;
        out.y2 = f.y2;
        out.area_width = f.x2 - f.x1;
        out.area_height = f.y2 - f.y1;
        out.sides = f.sides;
        out.is_trim = f.is_trim;
    }
    layout.free_area_count = s.free_area_count;
    layout.free_area = sheet_area - s.used_area;
    layout.waste_area = sheet_area - s.used_area;
    layout.extent_x = s.extent_x;
    layout.extent_y = s.extent_y;
}

void t_sheet_engine_context::free_work_arrays()
{
    sheet_order.clear();
    part_order.clear();
    part_rank.clear();
    sorted_sheets.clear();
    sorted_parts.clear();
    step_sheets.clear();
    step_parts.clear();
    parts.clear();
    sheets.clear();
    solver_to_work.clear();
    solver_to_input.clear();
    divisors_.destroy();
}

int same_dimension_kind(const std::vector<t_sheet_engine_part>& parts,
                        const std::vector<t_sheet_engine_sheet>& sheets)
{
    if (parts.empty() || sheets.empty()) return 0;
    auto all_alike = [](const auto& records, auto field) {
        return std::all_of(records.begin(), records.end(),
                           [&](const auto& r) { return field(r) == field(records.front()); });
    };
    auto width_of = [](const auto& r) { return r.width; };
    auto length_of = [](const auto& r) { return r.length; };
    if (all_alike(parts, width_of) && all_alike(sheets, width_of) && sheets.front().width == parts.front().width)
        return 1;
    if (all_alike(parts, length_of) && all_alike(sheets, length_of) && sheets.front().length == parts.front().length)
        return 2;
    return 0;
}
