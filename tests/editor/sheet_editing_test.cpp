#include "project/project_statistics.h"
#include "project/sheet_result_conversion.h"
#include "sheet_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void expect_same_number(const t_mixed_number& got, const t_mixed_number& want, const std::string& what)
{
    EXPECT_EQ(got.numerator, want.numerator) << what;
    EXPECT_EQ(got.denominator, want.denominator) << what;
    EXPECT_EQ(got.whole, want.whole) << what;
}

} // namespace

TEST_F(SheetEditing, lengths_come_back_as_the_sheet_holds_them)
{
    struct t_case {
        double width;
        bool fractions;
        double factor;
        int units;
        t_mixed_number back;
    };
    const t_case cases[] = {
        {0.29, false, 100, 29, {0, 1, 0.29}},        // 0.29 x 100 is 28.999...: rounded, not cut off
        {0.0625, true, 10000, 625, {1, 16, 0.0}},    // a fraction of the factor, reduced
    };
    for (const t_case& c : cases) {
        project->first_fraction_index = c.fractions ? 0 : k_location_none;
        t_sheet_result s = board(1, 1);
        s.pieces.push_back(placed_piece(0, 0, 1, c.width));
        s.cuts.push_back(cut_line(0, c.width, 1, c.width, 0));
        s.wastes.push_back(waste_area(0, c.width, 1, 1));
        show(std::move(s));
        EXPECT_EQ(view.scale_factor, c.factor);
        ASSERT_TRUE(load_sheet_into_editor(editing(), sheet));
        EXPECT_EQ(engine.layout()->pieces[0].y2, c.units);
        view.dragged_piece_index = 0; // as after a drop: the piece is written back too
        on_layout_edited(*project, engine, view, sheet);
        expect_same_number(sheet.pieces[0].width, c.back, "piece width");
        expect_same_number(sheet.pieces[0].bottom_y, c.back, "piece corner");
        expect_same_number(sheet.cuts[0].top_y, c.back, "cut");
        expect_same_number(sheet.wastes[0].top_y, c.back, "waste");
    }
}

TEST_F(SheetEditing, loading_waits_for_the_run_and_for_a_scale)
{
    show(five_in_a_row());
    project->stop = false; // a run in progress
    EXPECT_FALSE(load_sheet_into_editor(editing(), sheet));
    EXPECT_FALSE(delete_piece(editing(), sheet, 1));
    EXPECT_EQ(sheet.pieces.size(), 5u);
    project->stop = true;
    view.scale_found = false;
    EXPECT_FALSE(load_sheet_into_editor(editing(), sheet));
    EXPECT_EQ(engine.layout(), nullptr);
}

TEST_F(SheetEditing, deleting_the_second_of_five_puts_the_fifth_in_its_place)
{
    set_kerf(4);
    show(five_in_a_row());
    ASSERT_TRUE(delete_piece(editing(), sheet, 1));
    ASSERT_EQ(sheet.pieces.size(), 4u);
    const int order[] = {0, 4, 2, 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sheet.pieces[i].part_index, order[i]);
    ASSERT_EQ(sheet.wastes.size(), 1u);
    EXPECT_EQ(sheet.wastes[0].top_x.to_double(), 200.0);
    EXPECT_EQ(sheet.wastes[0].length.to_double(), 196.0);
    EXPECT_EQ(sheet.cuts.size(), 5u); // each still borders a piece
    EXPECT_EQ(sheet.cut_length.to_double(), 2500.0);
    EXPECT_EQ(sheet.size_of_parts.to_double(), 4 * 196 * 500.0);

    EXPECT_FALSE(delete_piece(editing(), sheet, 4));
    sheet.applied_to_stock = 1;
    EXPECT_FALSE(delete_piece(editing(), sheet, 0));
    EXPECT_EQ(sheet.pieces.size(), 4u);
}

TEST_F(SheetEditing, an_inserted_part_takes_its_size_less_the_bands_and_joins_the_parts_table)
{
    set_kerf(4);
    project->technical_parameters.rectangular.subtract_band_thickness_from_part_size = 1;
    t_sheet_result s = board(1000, 500);
    s.quantity = 3;
    s.wastes.push_back(waste_area(0, 0, 1000, 500));
    show(std::move(s));
    t_part_record part;
    part.kind = 2;
    part.length = len(600);
    part.width = len(400);
    part.edge_band.left_thick = len(2);
    part.edge_band.right_thick = len(2);
    part.color = 0x123456;
    part.label = L"door";
    part.customer = L"not taken";
    view.selected_waste_index = 0;
    ASSERT_EQ(insert_part(editing(), sheet, part), k_insert_done);
    ASSERT_EQ(sheet.pieces.size(), 1u);
    const t_placed_piece& piece = sheet.pieces[0];
    EXPECT_EQ(piece.length.to_double(), 596.0);
    EXPECT_EQ(piece.width.to_double(), 400.0);
    EXPECT_EQ(piece.color, 0x123456);
    EXPECT_EQ(piece.label, L"door");
    EXPECT_EQ(piece.customer, L"");
    EXPECT_EQ(piece.part_index, 0);
    ASSERT_EQ(project->parts.rows.size(), 1u);
    EXPECT_EQ(project->parts.rows[0].quantity, 3);
    EXPECT_EQ(project->parts.rows[0].material, L"wood");
    EXPECT_EQ(project->parts.rows[0].id, 0);
    EXPECT_EQ(project->parts.saved, 0);
    EXPECT_EQ(sheet.size_of_parts.to_double(), 596.0 * 400.0); // the area it takes, as a run counts it
    EXPECT_EQ(sheet.wastes.size(), 2u);
    EXPECT_EQ(sheet.cuts.size(), 2u);
    EXPECT_EQ(view.selected_waste_index, -1);
    EXPECT_EQ(view.selected_piece_index, -1);
}

TEST_F(SheetEditing, a_refused_insertion_changes_nothing)
{
    struct t_case {
        std::string what;
        double length;
        int waste;
        std::uint8_t applied;
        int result;
    };
    const t_case cases[] = {
        {"longer than the waste", 1200, 0, 0, k_insert_no_fit},
        {"no scale for its length", 100.0123456789, 0, 0, k_insert_no_scale},
        {"no waste chosen", 100, -1, 0, k_insert_no_fit},
        {"a waste index from another sheet", 100, 7, 0, k_insert_no_fit},
        {"an applied sheet", 100, 0, 1, k_insert_no_fit},
    };
    for (const t_case& c : cases) {
        t_sheet_result s = five_in_a_row();
        s.pieces.pop_back();
        s.wastes.push_back(waste_area(800, 0, 1000, 500));
        s.applied_to_stock = c.applied;
        show(std::move(s));
        t_part_record part;
        part.length = len(c.length);
        part.width = len(100);
        view.selected_waste_index = c.waste;
        EXPECT_EQ(insert_part(editing(), sheet, part), c.result) << c.what;
        EXPECT_EQ(sheet.pieces.size(), 4u) << c.what;
        EXPECT_EQ(sheet.wastes.size(), 1u) << c.what;
        EXPECT_TRUE(project->parts.rows.empty()) << c.what;
        EXPECT_EQ(view.selected_waste_index, -1) << c.what;
        EXPECT_EQ(view.scale_factor, 1.0) << c.what; // the sheet's own factor stays
        EXPECT_TRUE(view.scale_found) << c.what;
    }
}

TEST_F(SheetEditing, with_no_kerf_an_insertion_goes_into_the_chosen_waste)
{
    // Kerf 0: W0 (300,0)-(1000,150) ends where W1 (300,150)-(1000,500) begins, on W1's corner.
    set_kerf(0);
    t_sheet_result s = board(1000, 500);
    s.pieces.push_back(placed_piece(0, 0, 300, 150, 0));
    s.pieces.push_back(placed_piece(0, 150, 300, 500, 1));
    s.cuts.push_back(cut_line(300, 0, 300, 500, 0));
    s.cuts.push_back(cut_line(300, 150, 1000, 150, 0));
    s.wastes.push_back(waste_area(300, 0, 1000, 150));
    s.wastes.push_back(waste_area(300, 150, 1000, 500));
    show(std::move(s));
    t_part_record part;
    part.length = len(200);
    part.width = len(100);
    view.selected_waste_index = 1;
    ASSERT_EQ(insert_part(editing(), sheet, part), k_insert_done);
    const t_placed_piece& p = sheet.pieces.back();
    EXPECT_EQ(p.top_x.to_double(), 300.0);
    EXPECT_EQ(p.top_y.to_double(), 150.0);
    EXPECT_EQ(p.bottom_x.to_double(), 500.0);
    EXPECT_EQ(p.bottom_y.to_double(), 250.0);
}

TEST_F(SheetEditing, a_part_inserted_on_a_grained_board_keeps_the_grain)
{
    set_kerf(4);
    t_sheet_result s = cut_board_with_one_piece();
    s.board.grain = 1;
    show(std::move(s));
    t_part_record part;
    part.length = len(200);
    part.width = len(100);
    part.allow_rotation = 255; // by the grain, as the dialog gives it
    view.selected_waste_index = 1;
    ASSERT_EQ(insert_part(editing(), sheet, part), k_insert_done);
    const t_placed_piece& piece = sheet.pieces.back();
    EXPECT_EQ(piece.grain, 1);
    EXPECT_EQ(piece.allow_rotation, 255);
    EXPECT_FALSE(piece_may_turn(piece, sheet.board));
}

// A solved project: the sheet engine cuts ten parts from a priced sheet.
struct SolvedSheet : SheetEditing {
    void solve(std::int32_t price_per_what)
    {
        t_project& p = *project;
        p.technical_parameters.price_per_what = price_per_what;
        set_kerf(4);
        const double sizes[][2] = {{600, 400}, {500, 300}, {450, 450}, {300, 200}, {700, 350}};
        for (const auto& size : sizes) {
            t_part_record part;
            part.kind = 2;
            part.length = len(size[0]);
            part.width = len(size[1]);
            part.quantity = 2;
            part.allow_rotation = 0;
            part.material = L"wood";
            part.id = static_cast<std::int32_t>(p.parts.rows.size());
            p.parts.rows.push_back(part);
        }
        t_stock_record stock = wood_stock(5);
        stock.price = 80.0;
        stock.id = 0;
        p.stock.rows.push_back(stock);
        p.stop = false;
        ASSERT_EQ(run_sheet_phase(p, {}).code, 0);
        p.stop = true;
        ASSERT_FALSE(p.sheets_2d.items.empty());
    }
};

TEST_F(SolvedSheet, deleting_a_piece_and_putting_it_back_restores_the_cost)
{
    for (std::int32_t price_per_what : {0, 1}) {
        project = std::make_unique<t_project>();
        solve(price_per_what);
        t_sheet_result& solved = *project->sheets_2d.items.front();
        const double cost = solved.solution_cost;
        const double size = solved.size_of_parts.to_double();
        EXPECT_NEAR(cost, sheet_solution_cost(solved, price_per_what), 1e-9);
        show_sheet(view, &solved, 0, project->technical_parameters.rectangular);
        ASSERT_TRUE(view.scale_found);

        const t_placed_piece removed = solved.pieces[0];
        const std::int32_t used = project->utilized_parts_2d.total_enabled_quantity();
        ASSERT_TRUE(delete_piece(editing(), solved, 0));
        EXPECT_LT(solved.solution_cost, cost);
        EXPECT_EQ(project->utilized_parts_2d.total_enabled_quantity(), used - 1); // the statistics follow
        // Back into the waste that now holds the piece's corner.
        int waste = -1;
        for (std::size_t j = 0; j < solved.wastes.size(); ++j)
            if (solved.wastes[j].top_x.to_double() <= removed.top_x.to_double() &&
                solved.wastes[j].top_y.to_double() <= removed.top_y.to_double() &&
                solved.wastes[j].bottom_x.to_double() >= removed.bottom_x.to_double() &&
                solved.wastes[j].bottom_y.to_double() >= removed.bottom_y.to_double())
                waste = static_cast<int>(j);
        ASSERT_GE(waste, 0);
        t_part_record part = project->parts.rows[static_cast<std::size_t>(removed.part_index)];
        view.selected_waste_index = waste;
        ASSERT_EQ(insert_part(editing(), solved, part), k_insert_done) << price_per_what;
        EXPECT_NEAR(solved.size_of_parts.to_double(), size, 1e-6);
        EXPECT_NEAR(solved.solution_cost, cost, 1e-6 * cost) << price_per_what;
        const t_placed_piece& inserted = solved.pieces.back();
        EXPECT_NEAR(inserted.price, removed.price, 1e-9 * removed.price) << price_per_what;
        EXPECT_EQ(inserted.allow_rotation, removed.allow_rotation);
        EXPECT_EQ(project->utilized_parts_2d.total_enabled_quantity(), used);
    }
}

// A run that keeps the stock's trims of 15 on the sheet (they are not taken off first): two parts of
// 600 x 400 from a 2800 x 2070 board, kerf 4.
struct TrimmedSheet : SheetEditing {
    t_sheet_result* solved = nullptr;

    void SetUp() override
    {
        t_project& p = *project;
        set_kerf(4);
        p.technical_parameters.rectangular.trim_everything_from_beginning = 0;
        t_part_record part;
        part.kind = 2;
        part.length = len(600);
        part.width = len(400);
        part.quantity = 2;
        part.allow_rotation = 0;
        part.material = L"wood";
        p.parts.rows.push_back(part);
        t_stock_record stock = wood_stock(1);
        stock.trim = {len(15), len(15), len(15), len(15)};
        p.stock.rows.push_back(stock);
        p.stop = false;
        ASSERT_EQ(run_sheet_phase(p, {}).code, 0);
        p.stop = true;
        ASSERT_EQ(p.sheets_2d.items.size(), 1u);
        solved = p.sheets_2d.items.front().get();
        show_sheet(view, solved, 0, p.technical_parameters.rectangular);
        ASSERT_TRUE(view.scale_found);
    }
};

TEST_F(TrimmedSheet, an_edit_keeps_the_trims_of_the_offcuts_on_the_board_edges)
{
    ASSERT_TRUE(delete_piece(editing(), *solved, 1));
    ASSERT_FALSE(solved->wastes.empty());
    for (const t_waste_area& w : solved->wastes) {
        const std::string at = std::to_string(w.top_x.to_double()) + "," + std::to_string(w.top_y.to_double());
        EXPECT_EQ(w.trim.top_thick.to_double(), w.top_y.to_double() == 0 ? 15.0 : 0.0) << at;
        EXPECT_EQ(w.trim.left_thick.to_double(), w.top_x.to_double() == 0 ? 15.0 : 0.0) << at;
        EXPECT_EQ(w.trim.bottom_thick.to_double(), w.bottom_y.to_double() == 2070 ? 15.0 : 0.0) << at;
        EXPECT_EQ(w.trim.right_thick.to_double(), w.bottom_x.to_double() == 2800 ? 15.0 : 0.0) << at;
    }
    // Accept hands them to the offcuts in the stock list.
    project->apply_solution_to_stock();
    bool found = false;
    for (const t_stock_record& row : project->stock.rows)
        if (row.length.to_double() == 2800 && row.width.to_double() == 1651) {
            found = true;
            EXPECT_EQ(row.trim.top_thick.to_double(), 0.0);
            EXPECT_EQ(row.trim.left_thick.to_double(), 15.0);
            EXPECT_EQ(row.trim.bottom_thick.to_double(), 15.0);
            EXPECT_EQ(row.trim.right_thick.to_double(), 15.0);
        }
    EXPECT_TRUE(found);
}

// Hand placements keep the trims the run keeps: a piece inserted into the waste along the left edge,
// or dragged to the board's lower right corner, lands a trim away from the edges.
TEST_F(TrimmedSheet, a_hand_placement_keeps_off_the_trims)
{
    ASSERT_TRUE(delete_piece(editing(), *solved, 1));
    int below = -1; // the waste under the pieces' strip, along the left, bottom and right edges
    for (std::size_t j = 0; j < solved->wastes.size(); ++j)
        if (solved->wastes[j].top_x.to_double() == 0 && solved->wastes[j].bottom_y.to_double() == 2070)
            below = static_cast<int>(j);
    ASSERT_GE(below, 0);
    const double top = solved->wastes[static_cast<std::size_t>(below)].top_y.to_double();
    t_part_record part;
    part.length = len(600);
    part.width = len(400);
    view.selected_waste_index = below;
    ASSERT_EQ(insert_part(editing(), *solved, part), k_insert_done);
    const t_placed_piece& inserted = solved->pieces.back();
    EXPECT_EQ(inserted.top_x.to_double(), 15.0);
    EXPECT_EQ(inserted.top_y.to_double(), top);

    view.zoom = 0.25;
    view.origin_x = view.origin_y = 0;
    options = {false, true};
    const t_pixel_mapping m = view_mapping(editing(), 800);
    const t_pixel_rect r = piece_pixel_rect(solved->pieces[0], m);
    ASSERT_TRUE(start_piece_drag(editing(), r.x + r.width / 2, r.y + r.height / 2, 800));
    on_layout_mouse_move(editing(), m.x(2700), m.y(1950), true, 800);
    ASSERT_EQ(on_layout_left_release(editing(), m.x(2700), m.y(1950)), k_pointer_rebuild);
    const t_placed_piece& dragged = solved->pieces[0];
    EXPECT_EQ(dragged.bottom_x.to_double(), 2785.0);
    EXPECT_EQ(dragged.bottom_y.to_double(), 2055.0);
}
