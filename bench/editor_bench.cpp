// Benchmark of hand edits on a large sheet: the sheet engine cuts 1,000 parts from one board, then
// the layout view's edits run on the result as the canvas calls them: a drop (the sheet loaded into
// the layout editor, the piece moved, the layout written back, the 2D statistics rebuilt), a
// delete and an insert. Prints the median and the slowest of each, in milliseconds. Every edited
// sheet is checked before its figures count: loaded again, its layout must pass the sheet engine's
// layout checker, and its size of parts must be its pieces' area.
//
// usage: tavlo_bench_editor [--parts N] [--rounds N]

#include "../tests/engines/sheet/layout_checker.h"
#include "common/one_sheet_job.h"
#include "editor/layout_pointer.h"
#include "editor/sheet_editing.h"
#include "model/sheet_result.h"
#include "project/engine_units.h"
#include "project/project.h"
#include "project/run_phases.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using t_clock = std::chrono::steady_clock;

double milliseconds_since(t_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(t_clock::now() - start).count();
}

// The sheet loaded again into a fresh engine passes the layout checker; its totals are its pieces'.
bool sheet_is_sound(t_project& project, t_layout_view_state view, t_sheet_result& sheet, std::string& fault)
{
    t_layout_editor_engine engine;
    if (!load_sheet_into_editor({project, engine, view, {}}, sheet)) {
        fault = "not loaded";
        return false;
    }
    t_editor_layout_state layout;
    layout.assign(*engine.layout());
    layout.sheet_index = 0;
    layout.compute_piece_totals();
    t_layout_check_input input;
    input.kerf = to_engine_units(project.technical_parameters.rectangular.cutter_thickness, view.scale_factor);
    input.check_rotation = false;
    input.honour_trims = false;
    t_sheet_engine_sheet board;
    board.length = layout.length;
    board.width = layout.width;
    input.sheets.push_back(board);
    for (t_sheet_engine_piece& p : layout.pieces) {
        t_sheet_engine_part part;
        part.length = p.rotated ? p.piece_height : p.piece_width;
        part.width = p.rotated ? p.piece_width : p.piece_height;
        part.tag = p.part_tag;
        p.part = static_cast<int>(input.parts.size());
        input.parts.push_back(part);
    }
    const t_layout_check_result checked =
        check_sheet_solution(input, {layout}, std::vector<int>(input.parts.size(), 0), {0}, layout.piece_count);
    if (!checked.ok()) {
        fault = checked.faults.front();
        return false;
    }
    t_mixed_number area;
    for (const t_placed_piece& p : sheet.pieces) area.add_assign(t_mixed_number::multiply(p.length, p.width));
    if (std::fabs(area.to_double() - sheet.size_of_parts.to_double()) > 1e-6) {
        fault = "size of parts differs from the pieces";
        return false;
    }
    return true;
}

struct t_figures {
    std::vector<double> times;
    void print(const char* what) const
    {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
        const double worst = sorted.empty() ? 0.0 : sorted.back();
        std::printf("%-8s median %8.2f ms   slowest %8.2f ms   (%zu)\n", what, median, worst, sorted.size());
    }
};

// The waste that holds the rectangle, -1 when none.
int waste_holding(const t_sheet_result& sheet, const t_placed_piece& piece)
{
    for (std::size_t j = 0; j < sheet.wastes.size(); ++j) {
        const t_waste_area& w = sheet.wastes[j];
        if (w.top_x.to_double() <= piece.top_x.to_double() && w.top_y.to_double() <= piece.top_y.to_double() &&
            w.bottom_x.to_double() >= piece.bottom_x.to_double() && w.bottom_y.to_double() >= piece.bottom_y.to_double())
            return static_cast<int>(j);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    int parts = 1000;
    int rounds = 20;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--parts") == 0) parts = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[i + 1]);
    }
    t_project project;
    g_project = &project;
    const t_clock::time_point cut_start = t_clock::now();
    if (!cut_one_sheet(project, parts)) {
        std::fprintf(stderr, "the sheet engine did not put every part on the board\n");
        return 1;
    }
    t_sheet_result& sheet = *project.sheets_2d.items.front();
    std::printf("sheet of %u pieces, %u cuts, %u wastes, cut in %.0f ms\n", sheet.num_pieces(), sheet.num_cuts(),
                sheet.num_wastes(), milliseconds_since(cut_start));

    t_layout_editor_engine engine;
    t_layout_view_state view;
    show_sheet(view, &sheet, 0, project.technical_parameters.rectangular);
    view.zoom = 0.05; // the board across 1,000 pixels
    const int height = 700;
    const t_sheet_editing editing{project, engine, view, {false, true}};
    std::mt19937 random(7);
    std::string fault;

    t_figures drops;
    t_figures deletes;
    t_figures inserts;
    for (int round = 0; round < rounds; ++round) {
        // A drop where the pointer came back to where it pressed: the piece taken out and put back.
        const int i = static_cast<int>(random() % sheet.pieces.size());
        const t_pixel_rect rect = piece_pixel_rect(sheet.pieces[static_cast<std::size_t>(i)], view_mapping(editing, height));
        const int x = rect.x + rect.width / 2;
        const int y = rect.y + rect.height / 2;
        if (!start_piece_drag(editing, x, y, height)) continue;
        const int dragged = view.dragged_piece_index;
        t_clock::time_point start = t_clock::now();
        const int result = on_layout_left_release(editing, x, y);
        const double drop_time = milliseconds_since(start);
        if (!sheet_is_sound(project, view, sheet, fault)) {
            std::fprintf(stderr, "after a drop: %s\n", fault.c_str());
            return 1;
        }
        if (result == k_pointer_rebuild) drops.times.push_back(drop_time);

        // A delete, and the same part inserted again into the waste that then holds its place.
        const t_placed_piece removed = sheet.pieces[static_cast<std::size_t>(dragged)];
        start = t_clock::now();
        const bool deleted = delete_piece(editing, sheet, dragged);
        const double delete_time = milliseconds_since(start);
        if (!deleted || !sheet_is_sound(project, view, sheet, fault)) {
            std::fprintf(stderr, "after a delete: %s\n", deleted ? fault.c_str() : "refused");
            return 1;
        }
        deletes.times.push_back(delete_time);
        view.selected_waste_index = waste_holding(sheet, removed);
        t_part_record part = project.parts.rows[static_cast<std::size_t>(removed.part_index)];
        if (removed.rotated) std::swap(part.length, part.width);
        start = t_clock::now();
        const int inserted = insert_part(editing, sheet, part);
        const double insert_time = milliseconds_since(start);
        if (!sheet_is_sound(project, view, sheet, fault)) {
            std::fprintf(stderr, "after an insert: %s\n", fault.c_str());
            return 1;
        }
        if (inserted == k_insert_done) inserts.times.push_back(insert_time);
    }
    drops.print("drop");
    deletes.print("delete");
    inserts.print("insert");
    std::printf("sheet now %u pieces\n", sheet.num_pieces());
    g_project = nullptr;
    return 0;
}
