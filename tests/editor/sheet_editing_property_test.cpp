// Random edits through the editing glue on a sheet a run cut: after every edit the sheet, loaded
// again into a fresh engine, is the layout the engine holds; that layout is sound; the sheet's
// totals are those its pieces, offcuts and cuts give by the run's rules, and so are the statistics,
// whose material row still adds up to the whole board.

#include "layout_invariants.h"
#include "project/project_statistics.h"
#include "project/sheet_result_conversion.h"
#include "sheet_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

namespace {

constexpr int k_height = 800;

double area(const t_mixed_number& x1, const t_mixed_number& y1, const t_mixed_number& x2, const t_mixed_number& y2)
{
    return (x2.to_double() - x1.to_double()) * (y2.to_double() - y1.to_double());
}

// What a layout's totals are by the run's rules, worked out here from its rectangles: the parts are
// the pieces' areas, the waste is the rest of the board, the scrap the trim strips and the offcuts
// with a side below the minimal useful size, the cuts their lengths and those times their kerf.
struct t_expected_totals {
    double parts = 0.0;
    double waste = 0.0;
    double garbage = 0.0;
    double cuts = 0.0;
    double cut_waste = 0.0;
};

t_expected_totals expected_totals(const t_sheet_result& sheet, double minimal_useful_size)
{
    t_expected_totals totals;
    for (const t_placed_piece& p : sheet.pieces) totals.parts += area(p.top_x, p.top_y, p.bottom_x, p.bottom_y);
    totals.waste = sheet.board.length.to_double() * sheet.board.width.to_double() - totals.parts;
    for (const t_waste_area& w : sheet.wastes) {
        const double length = w.bottom_x.to_double() - w.top_x.to_double();
        const double width = w.bottom_y.to_double() - w.top_y.to_double();
        if (w.is_trim != 0 || length < minimal_useful_size - 1e-6 || width < minimal_useful_size - 1e-6)
            totals.garbage += length * width;
    }
    for (const t_cut_line& c : sheet.cuts) {
        const double length = c.bottom_x.to_double() - c.top_x.to_double() + c.bottom_y.to_double() - c.top_y.to_double();
        totals.cuts += length;
        totals.cut_waste += length * c.thickness.to_double();
    }
    return totals;
}

void expect_totals(const t_sheet_result& sheet, const t_expected_totals& expected, const std::string& where)
{
    EXPECT_NEAR(sheet.size_of_parts.to_double(), expected.parts, 1e-3) << where;
    EXPECT_NEAR(sheet.waste_surface.to_double(), expected.waste, 1e-3) << where;
    EXPECT_NEAR(sheet.garbage_waste.to_double(), expected.garbage, 1e-3) << where;
    EXPECT_NEAR(sheet.cut_length.to_double(), expected.cuts, 1e-6) << where;
    EXPECT_NEAR(sheet.cut_waste.to_double(), expected.cut_waste, 1e-3) << where;
    EXPECT_NEAR(sheet.mass.to_double(), 0.0, 1e-9) << where << ": no piece has a mass";
}

// The project's per-material statistics and their summary, built afresh from copies of its layouts
// that carry the totals worked out here.
struct t_fresh_statistics {
    t_stats_materials_table_2d materials;
    t_stats_summary_2d summary;
};

t_fresh_statistics fresh_statistics(const t_project& project)
{
    t_project fresh;
    fresh.technical_parameters = project.technical_parameters;
    fresh.parts = project.parts;
    fresh.stock = project.stock;
    const double minimal = project.technical_parameters.rectangular.minimal_useful_size.to_double();
    for (const auto& item : project.sheets_2d.items) {
        t_sheet_result copy = *item;
        const t_expected_totals totals = expected_totals(copy, minimal);
        copy.size_of_parts = t_mixed_number::from_double(totals.parts);
        copy.waste_surface = t_mixed_number::from_double(totals.waste);
        copy.garbage_waste = t_mixed_number::from_double(totals.garbage);
        copy.cut_length = t_mixed_number::from_double(totals.cuts);
        copy.cut_waste = t_mixed_number::from_double(totals.cut_waste);
        copy.solution_cost = sheet_solution_cost(copy, project.technical_parameters.price_per_what);
        fresh.sheets_2d.append(std::move(copy));
    }
    build_statistics_2d(fresh);
    return {fresh.materials_2d, fresh.summary_2d};
}

void expect_statistics_fresh(const t_project& project, const std::string& where)
{
    const t_fresh_statistics fresh = fresh_statistics(project);
    ASSERT_EQ(project.materials_2d.rows.size(), fresh.materials.rows.size()) << where;
    for (std::size_t i = 0; i < fresh.materials.rows.size(); ++i) {
        const t_stats_material_row_2d& row = project.materials_2d.rows[i];
        const t_stats_material_row_2d& expected = fresh.materials.rows[i];
        EXPECT_NEAR(row.parts_area.to_double(), expected.parts_area.to_double(), 1e-3) << where;
        EXPECT_NEAR(row.reused_waste.to_double(), expected.reused_waste.to_double(), 1e-3) << where;
        EXPECT_NEAR(row.garbage_waste.to_double(), expected.garbage_waste.to_double(), 1e-3) << where;
        EXPECT_NEAR(row.cut_length.to_double(), expected.cut_length.to_double(), 1e-6) << where;
        EXPECT_NEAR(row.cost, expected.cost, 1e-6) << where;
        EXPECT_EQ(row.piece_count, expected.piece_count) << where;
        EXPECT_NEAR(row.used_percent + row.reused_percent + row.garbage_percent, 100.0, 1e-6) << where;
    }
    // "All reused" and the scrap of the summary.
    EXPECT_NEAR(project.summary_2d.reused_waste.to_double(), fresh.summary.reused_waste.to_double(), 1e-3) << where;
    EXPECT_NEAR(project.summary_2d.garbage_waste.to_double(), fresh.summary.garbage_waste.to_double(), 1e-3) << where;
}

struct GlueWalk : SheetEditing {
    std::mt19937 random{5};
    std::ostringstream log;
    bool trims = false;
    bool trims_stay = false; // the stock's trims kept on the sheet, not taken off before the run

    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }

    // trims: 10 off every side of the stock, taken before the run and put back as trim strips;
    // trims_stay: the same trims kept on the sheet, where the run keeps every piece off them.
    void solve()
    {
        t_project& p = *project;
        set_kerf(4);
        p.technical_parameters.rectangular.minimal_useful_size = len(120);
        p.technical_parameters.rectangular.trim_everything_from_beginning = trims ? 1 : 0;
        for (int i = 0; i < 14; ++i) {
            t_part_record part;
            part.kind = 2;
            part.length = len(150 + 40 * i);
            part.width = len(100 + 25 * (i % 5));
            part.allow_rotation = 1;
            part.material = L"wood";
            part.id = i;
            p.parts.rows.push_back(part);
        }
        t_stock_record stock = wood_stock(1);
        stock.price = 50.0;
        stock.id = 0;
        if (trims || trims_stay) stock.trim = {len(10), len(10), len(10), len(10)};
        p.stock.rows.push_back(stock);
        p.stop = false;
        ASSERT_EQ(run_sheet_phase(p, {}).code, 0);
        p.stop = true;
        ASSERT_EQ(p.sheets_2d.items.size(), 1u);
    }
    t_sheet_result& shown() { return *project->sheets_2d.items.front(); }

    // The piece's centre on the canvas.
    void centre_of(const t_placed_piece& piece, int& x, int& y)
    {
        const t_pixel_rect r = piece_pixel_rect(piece, view_mapping(editing(), k_height));
        x = r.x + r.width / 2;
        y = r.y + r.height / 2;
    }

    void step()
    {
        t_sheet_result& s = shown();
        const int op = pick(5);
        if (op == 0 && !s.pieces.empty()) {
            const int i = pick(static_cast<int>(s.pieces.size()));
            log << "delete " << i << " -> " << delete_piece(editing(), s, i) << "\n";
        } else if (op == 1 && !s.wastes.empty()) {
            t_part_record part;
            part.length = len(50 + pick(600));
            part.width = len(50 + pick(400));
            part.allow_rotation = 1; // turnable as the run's parts, whatever the board's grain
            view.selected_waste_index = pick(static_cast<int>(s.wastes.size()));
            log << "insert " << part.length.to_double() << " x " << part.width.to_double() << " -> "
                << insert_part(editing(), s, part) << "\n";
        } else if (op <= 3 && !s.pieces.empty()) {
            const int i = pick(static_cast<int>(s.pieces.size()));
            int x = 0;
            int y = 0;
            centre_of(s.pieces[static_cast<std::size_t>(i)], x, y);
            if (!start_piece_drag(editing(), x, y, k_height)) return;
            if (op == 3) on_layout_right_press(editing(), x, y, k_height);
            const int to_x = x + pick(1000) - 500;
            const int to_y = y + pick(800) - 400;
            on_layout_mouse_move(editing(), to_x, to_y, true, k_height);
            log << "drop " << i << (op == 3 ? " turned" : "") << " by " << to_x - x << "," << to_y - y << " -> "
                << on_layout_left_release(editing(), to_x, to_y) << "\n";
        } else if (!s.cuts.empty() && load_sheet_into_editor(editing(), s)) {
            const int c = pick(static_cast<int>(s.cuts.size()));
            const t_sheet_engine_cut cut = engine.layout()->cuts[static_cast<std::size_t>(c)];
            const int at = cut.is_horizontal() ? cut.x1 + pick(cut.x2 - cut.x1 + 1) : cut.y1 + pick(cut.y2 - cut.y1 + 1);
            const bool turned = cut.is_horizontal() ? engine.change_cut_direction(c, at, cut.y1)
                                                    : engine.change_cut_direction(c, cut.x1, at);
            log << "turn " << c << " at " << at << " -> " << turned << "\n";
        }
    }

    // The shown sheet's totals and the statistics, as the rectangles give them.
    void check_totals(int s)
    {
        const std::string where = "step " + std::to_string(s) + "\n" + log.str();
        expect_totals(shown(), expected_totals(shown(), 120.0), where);
        expect_statistics_fresh(*project, where);
    }

    void check(int s)
    {
        check_totals(s);
        t_sheet_result& sheet = shown();
        t_mixed_number area;
        for (const t_placed_piece& p : sheet.pieces) area.add_assign(t_mixed_number::multiply(p.length, p.width));
        EXPECT_NEAR(sheet.size_of_parts.to_double(), area.to_double(), 1e-6) << log.str();
        EXPECT_NEAR(sheet.solution_cost, sheet_solution_cost(sheet, project->technical_parameters.price_per_what), 1e-9);

        t_layout_editor_engine again;
        t_layout_view_state view_again = view;
        ASSERT_TRUE(load_sheet_into_editor({*project, again, view_again, options}, sheet));
        if (engine.layout()) {
            EXPECT_EQ(layout_shape(*again.layout()), layout_shape(*engine.layout())) << "step " << s << "\n" << log.str();
        }
        t_expected_parts expected;
        const double f = view.scale_factor;
        for (const t_placed_piece& p : sheet.pieces)
            expected[p.part_index] = {static_cast<int>(std::lround(p.length.to_double() * f)),
                                      static_cast<int>(std::lround(p.width.to_double() * f))};
        if (trims_stay)
            for (const t_placed_piece& p : sheet.pieces) {
                EXPECT_TRUE(p.top_x.to_double() >= 10 && p.top_y.to_double() >= 10 && p.bottom_x.to_double() <= 2790 &&
                            p.bottom_y.to_double() <= 2060)
                    << "a piece on the trims at step " << s << "\n" << log.str();
            }
        // The checker knows no trim strips or margins: their cuts border nothing it knows of.
        if (trims || trims_stay) return;
        const std::vector<std::string> faults = layout_faults(*again.layout(), expected, 4);
        EXPECT_TRUE(faults.empty()) << "step " << s << ": " << faults.front() << "\n" << log.str();
    }
};

} // namespace

TEST_F(GlueWalk, edits_written_back_load_again_as_the_engine_had_them)
{
    for (int walk = 0; walk < 3; ++walk) {
        const bool mirror = walk == 1;
        project = std::make_unique<t_project>();
        log.str("");
        trims = mirror;
        trims_stay = walk == 2;
        solve();
        if (HasFatalFailure()) return;
        show_sheet(view, &shown(), 0, project->technical_parameters.rectangular);
        ASSERT_TRUE(view.scale_found);
        check_totals(-1);  // as the run left it
        view.zoom = 0.35;
        view.origin_x = 10;
        view.origin_y = 15;
        options = {mirror, true};
        int accepted = 0;
        for (int s = 0; s < 150 && !HasFailure(); ++s) {
            const std::size_t pieces = shown().pieces.size();
            const double first_x = shown().pieces.empty() ? -1.0 : shown().pieces[0].top_x.to_double();
            step();
            accepted += shown().pieces.size() != pieces ||
                        (!shown().pieces.empty() && shown().pieces[0].top_x.to_double() != first_x);
            check(s);
        }
        // The kept trims leave fewer places that take a piece.
        EXPECT_GT(accepted, trims_stay ? 20 : 30) << walk;
    }
}
