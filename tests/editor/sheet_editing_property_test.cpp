// Random edits through the editing glue on a sheet a run cut: after every edit the sheet, loaded
// again into a fresh engine, is the layout the engine holds; that layout is sound; the sheet's size
// of parts is its pieces' area and its cost follows the run's rule.

#include "layout_invariants.h"
#include "project/sheet_result_conversion.h"
#include "sheet_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

namespace {

constexpr int k_height = 800;

struct GlueWalk : SheetEditing {
    std::mt19937 random{5};
    std::ostringstream log;

    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }

    void solve()
    {
        t_project& p = *project;
        set_kerf(4);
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
        t_stock_record stock;
        stock.kind = 2;
        stock.length = len(2800);
        stock.width = len(2070);
        stock.quantity = 1;
        stock.material = L"wood";
        stock.price = 50.0;
        stock.id = 0;
        p.stock.rows.push_back(stock);
        p.stop = false;
        ASSERT_EQ(run_sheet_phase(p, nullptr).code, 0);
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

    void check(int s)
    {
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
        const std::vector<std::string> faults = layout_faults(*again.layout(), expected, 4);
        EXPECT_TRUE(faults.empty()) << "step " << s << ": " << faults.front() << "\n" << log.str();
    }
};

} // namespace

TEST_F(GlueWalk, edits_written_back_load_again_as_the_engine_had_them)
{
    for (bool mirror : {false, true}) {
        project = std::make_unique<t_project>();
        solve();
        if (HasFatalFailure()) return;
        show_sheet(view, &shown(), 0, project->technical_parameters.rectangular);
        ASSERT_TRUE(view.scale_found);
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
        EXPECT_GT(accepted, 30);
    }
}
