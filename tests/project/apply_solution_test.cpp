#include "project_fixture.h"

#include "model/record_helpers.h"
#include "project/run_phases.h"

#include <memory>
#include <vector>

namespace {

class ApplySolution : public ProjectTest {
protected:
    // A layout of the given stock row, cut repeat times, holding pieces of the given part rows.
    t_sheet_result& add_sheet(std::int32_t stock_id, std::int32_t repeat, std::vector<std::int32_t> part_ids,
                              const wchar_t* material = L"wood")
    {
        auto layout = std::make_unique<t_sheet_result>();
        layout->board.id = stock_id;
        layout->board.material = material;
        layout->quantity = repeat;
        for (std::int32_t id : part_ids) {
            t_placed_piece piece;
            piece.part_index = id;
            layout->pieces.push_back(piece);
        }
        return p().sheets_2d.append(std::move(layout));
    }
    t_bar_result& add_bar(std::int32_t stock_id, std::int32_t repeat, std::vector<std::int32_t> part_ids,
                          t_mixed_number remainder)
    {
        auto bar = std::make_unique<t_bar_result>();
        bar->id = stock_id;
        bar->material = L"steel";
        bar->quantity = repeat;
        bar->waste = remainder;
        bar->width = decimal(40);
        bar->a1 = 45.0;
        for (std::int32_t id : part_ids) {
            t_bar_piece piece;
            piece.id = id;
            bar->pieces.push_back(piece);
        }
        return p().bars.append(std::move(bar));
    }
    static t_waste_area waste(double length, double width, std::int32_t is_trim = 0)
    {
        t_waste_area area;
        area.length = decimal(length);
        area.width = decimal(width);
        area.is_trim = is_trim;
        area.trim.left_thick = decimal(5);
        return area;
    }
    std::vector<std::int32_t> part_quantities() const
    {
        std::vector<std::int32_t> quantities;
        for (const t_part_record& row : project_->parts.rows) quantities.push_back(row.quantity);
        return quantities;
    }
};

TEST_F(ApplySolution, parts_taken_by_repeat_count_never_below_zero)
{
    for (int i = 0; i < 6; ++i) add_part(part(decimal(100), decimal(100), 1));
    p().parts.rows[5].quantity = 10;
    p().parts.rows[4].quantity = 4;
    add_stock(sheet(decimal(2000), decimal(1000), 5));
    add_sheet(0, 3, {5, 5, 4, 4});
    p().apply_solution_to_stock();
    // Row 5 loses 6, row 4 is used up and removed; the rows left are numbered again.
    EXPECT_EQ(part_quantities(), (std::vector<std::int32_t>{1, 1, 1, 1, 4}));
    EXPECT_EQ(p().parts.rows[4].id, 4);
    EXPECT_EQ(p().stock.rows[0].quantity, 2);
    EXPECT_EQ(p().sheets_2d[0].applied_to_stock, 1);
    EXPECT_EQ(p().parts.saved, 0);
    EXPECT_EQ(p().stock.saved, 0);
}

TEST_F(ApplySolution, matching_rows_in_order_and_only_of_the_same_material)
{
    add_part(part(decimal(100), decimal(100), 2));
    add_part(part(decimal(100), decimal(100), 5));
    add_part(part(decimal(100), decimal(100), 5, L"oak"));
    for (t_part_record& row : p().parts.rows) row.id = 7; // equal ids: the first row is emptied first
    add_stock(sheet(decimal(2000), decimal(1000), 5));
    add_sheet(0, 1, {7, 7, 7});
    p().apply_solution_to_stock();
    ASSERT_EQ(part_quantities(), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(p().parts.rows[1].material, L"oak");
}

TEST_F(ApplySolution, sheet_offcuts_become_stock_with_their_share_of_the_price)
{
    add_part(part(decimal(100), decimal(100), 9));
    t_stock_record board = sheet(decimal(2000), decimal(1000), 5, L"wood", 100.0);
    board.grain = 1;
    add_stock(board);
    p().technical_parameters.rectangular.minimal_useful_size = decimal(300);
    t_sheet_result& layout = add_sheet(0, 3, {0});
    layout.wastes = {waste(400, 600), waste(2000, 20, 1), waste(2000, 400, 1), waste(299.9, 600),
                     waste(300, 300)};
    p().apply_solution_to_stock();
    ASSERT_EQ(p().stock.rows.size(), 3u);
    const t_stock_record& offcut = p().stock.rows[1];
    EXPECT_EQ(offcut.kind, k_kind_rectangle);
    EXPECT_DOUBLE_EQ(offcut.length.to_double(), 400.0);
    EXPECT_DOUBLE_EQ(offcut.width.to_double(), 600.0);
    EXPECT_DOUBLE_EQ(offcut.price, 12.0);
    EXPECT_EQ(offcut.quantity, 3);
    EXPECT_EQ(offcut.grain, 1);
    EXPECT_EQ(offcut.material, L"wood");
    EXPECT_TRUE(offcut.label.empty());
    EXPECT_DOUBLE_EQ(offcut.trim.left_thick.to_double(), 5.0);
    EXPECT_EQ(offcut.id, 1);
    // Exactly the minimal size is enough; trims never become stock, whatever their size.
    EXPECT_DOUBLE_EQ(p().stock.rows[2].length.to_double(), 300.0);
    EXPECT_DOUBLE_EQ(p().stock.rows[2].price, 4.5);
}

TEST_F(ApplySolution, price_per_unit_stays_the_price_of_the_offcut)
{
    add_part(part(decimal(100), decimal(100), 9));
    add_stock(sheet(decimal(2000), decimal(1000), 5, L"wood", 0.05));
    add_stock(sheet(decimal(0), decimal(0), 5, L"wood", 10.0)); // no area: no division by zero
    p().technical_parameters.price_per_what = 1;
    add_sheet(0, 1, {0}).wastes = {waste(400, 600)};
    add_sheet(1, 1, {0}).wastes = {waste(500, 600)};
    p().apply_solution_to_stock();
    ASSERT_EQ(p().stock.rows.size(), 4u);
    EXPECT_DOUBLE_EQ(p().stock.rows[2].price, 0.05);
    EXPECT_DOUBLE_EQ(p().stock.rows[3].price, 10.0);

    p().undo_apply_to_stock();
    p().technical_parameters.price_per_what = 0;
    p().apply_solution_to_stock();
    ASSERT_EQ(p().stock.rows.size(), 4u);
    EXPECT_DOUBLE_EQ(p().stock.rows[3].price, 0.0);
}

TEST_F(ApplySolution, bar_remainders_become_bar_stock)
{
    add_part(part(decimal(1000), decimal(0), 8, L"steel"));
    t_stock_record bar_stock = sheet(decimal(6000), decimal(40), 4, L"steel", 30.0);
    bar_stock.kind = k_kind_bar;
    add_stock(bar_stock);
    t_stock_record width_sized = sheet(decimal(0), decimal(5000), 2, L"steel", 50.0);
    width_sized.kind = k_kind_bar;
    add_stock(width_sized);
    p().technical_parameters.linear.minimal_useful_size = decimal(500);
    add_bar(0, 2, {0, 0}, decimal(1200));
    add_bar(0, 1, {0}, decimal(499));
    add_bar(1, 1, {0}, decimal(0));
    p().apply_solution_to_stock();
    EXPECT_EQ(p().parts.rows[0].quantity, 2);
    ASSERT_EQ(p().stock.rows.size(), 3u);
    EXPECT_EQ(p().stock.rows[0].quantity, 1);
    EXPECT_EQ(p().stock.rows[1].quantity, 1);
    const t_stock_record& offcut = p().stock.rows[2];
    EXPECT_EQ(offcut.kind, k_kind_bar);
    EXPECT_DOUBLE_EQ(offcut.length.to_double(), 1200.0);
    EXPECT_DOUBLE_EQ(offcut.width.to_double(), 40.0);
    EXPECT_DOUBLE_EQ(offcut.price, 6.0);
    EXPECT_DOUBLE_EQ(offcut.angle_1, 45.0);
    EXPECT_EQ(offcut.quantity, 2);
    EXPECT_EQ(p().bars[0].applied_to_stock, 1);

    // A bar sized by its width spreads its price over the width.
    p().undo_apply_to_stock();
    p().bars[1].id = 1;
    p().bars[1].waste = decimal(1000);
    p().bars[1].width = decimal(1000);
    p().apply_solution_to_stock();
    EXPECT_DOUBLE_EQ(p().stock.rows.back().price, 10.0);
}

TEST_F(ApplySolution, offcut_equal_to_a_stock_row_is_merged_into_it)
{
    add_part(part(decimal(100), decimal(100), 9));
    add_stock(sheet(decimal(2000), decimal(1000), 5, L"wood", 100.0));
    add_stock(sheet(decimal(400), decimal(600), 2, L"wood", 12.0));
    p().stock.rows[1].trim.left_thick = decimal(5);
    add_sheet(0, 5, {0}).wastes = {waste(400, 600)};
    p().apply_solution_to_stock();
    // The board is used up; the offcuts join the earlier equal row.
    ASSERT_EQ(p().stock.rows.size(), 1u);
    EXPECT_EQ(p().stock.rows[0].quantity, 7);
    EXPECT_DOUBLE_EQ(p().stock.rows[0].length.to_double(), 400.0);
    EXPECT_EQ(p().stock.rows[0].id, 0);
}

TEST_F(ApplySolution, extra_components_and_edge_bands_leave_their_stock)
{
    add_part(part(decimal(100), decimal(100), 2));
    add_stock(sheet(decimal(2000), decimal(1000), 5));
    add_sheet(0, 1, {0});
    p().extra_components.rows = {{L"hinge", decimal(4)}, {L"screw", decimal(10)}};
    p().extra_components.saved = 1;
    p().extra_component_stock.rows.push_back({L"hinge", L"", L"", decimal(10), 0.0, L""});
    t_edge_band_row oak(L"oak");
    oak.quantity = decimal(50);
    p().edge_bands.rows.push_back(oak);
    t_edge_band_row used_oak(L"oak");
    used_oak.quantity = decimal(12.5);
    t_edge_band_row used_pine(L"pine");
    used_pine.quantity = decimal(3);
    p().edge_band_usage_2d.rows = {used_oak, used_pine};

    p().apply_solution_to_stock();
    EXPECT_TRUE(p().extra_components.rows.empty());
    EXPECT_EQ(p().extra_components.saved, 0);
    ASSERT_EQ(p().extra_component_stock.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(p().extra_component_stock.rows[0].quantity.to_double(), 6.0);
    EXPECT_DOUBLE_EQ(p().extra_component_stock.rows[1].quantity.to_double(), -10.0);
    ASSERT_EQ(p().edge_bands.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(p().edge_bands.rows[0].quantity.to_double(), 37.5);
    EXPECT_DOUBLE_EQ(p().edge_bands.rows[1].quantity.to_double(), -3.0);
}

TEST_F(ApplySolution, undo_restores_all_five_tables_and_the_marks)
{
    add_part(part(decimal(100), decimal(100), 3));
    add_part(part(decimal(1000), decimal(0), 2, L"steel"));
    add_stock(sheet(decimal(2000), decimal(1000), 2, L"wood", 100.0));
    t_stock_record bar_stock = sheet(decimal(6000), decimal(40), 1, L"steel", 30.0);
    bar_stock.kind = k_kind_bar;
    add_stock(bar_stock);
    add_sheet(0, 1, {0, 0, 0}).wastes = {waste(400, 600)};
    add_bar(1, 1, {1, 1}, decimal(3000));
    auto free_sheet = std::make_unique<t_any_sheet_result>();
    free_sheet->stock_index = 0;
    free_sheet->quantity = 1;
    free_sheet->material = L"wood";
    p().sheets_any.append(std::move(free_sheet));
    p().extra_components.rows = {{L"hinge", decimal(4)}};
    p().extra_component_stock.rows.push_back({L"hinge", L"", L"", decimal(10), 0.0, L""});
    t_edge_band_row used(L"oak");
    used.quantity = decimal(2);
    p().edge_band_usage_2d.rows = {used};

    t_project before;
    before.parts = p().parts;
    before.stock = p().stock;
    before.extra_components = p().extra_components;
    before.extra_component_stock = p().extra_component_stock;
    before.edge_bands = p().edge_bands;

    p().undo_apply_to_stock(); // nothing pending: nothing happens
    EXPECT_EQ(p().parts.saved, 1);

    p().apply_solution_to_stock();
    EXPECT_TRUE(p().parts.rows.empty());
    // The free-shape sheet took the board's last unit; the offcuts remain.
    ASSERT_EQ(p().stock.rows.size(), 2u);
    EXPECT_EQ(p().sheets_any[0].applied_to_stock, 0);

    // A second apply changes nothing.
    const std::size_t stock_rows = p().stock.rows.size();
    p().apply_solution_to_stock();
    EXPECT_EQ(p().stock.rows.size(), stock_rows);

    p().undo_apply_to_stock();
    ASSERT_EQ(p().parts.rows.size(), before.parts.rows.size());
    for (std::size_t i = 0; i < before.parts.rows.size(); ++i) {
        EXPECT_TRUE(p().parts.rows[i].same_part(before.parts.rows[i]));
        EXPECT_EQ(p().parts.rows[i].quantity, before.parts.rows[i].quantity);
        EXPECT_EQ(p().parts.rows[i].id, before.parts.rows[i].id);
    }
    ASSERT_EQ(p().stock.rows.size(), before.stock.rows.size());
    for (std::size_t i = 0; i < before.stock.rows.size(); ++i) {
        EXPECT_TRUE(p().stock.rows[i].same_stock(before.stock.rows[i]));
        EXPECT_EQ(p().stock.rows[i].quantity, before.stock.rows[i].quantity);
        EXPECT_EQ(p().stock.rows[i].id, before.stock.rows[i].id);
    }
    ASSERT_EQ(p().extra_components.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(p().extra_components.rows[0].quantity.to_double(), 4.0);
    ASSERT_EQ(p().extra_component_stock.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(p().extra_component_stock.rows[0].quantity.to_double(), 10.0);
    EXPECT_TRUE(p().edge_bands.rows.empty());
    EXPECT_EQ(p().sheets_2d[0].applied_to_stock, 0);
    EXPECT_EQ(p().bars[0].applied_to_stock, 0);
    EXPECT_TRUE(p().parts_backup.rows.empty() && p().stock_backup.rows.empty());
    EXPECT_EQ(p().parts.saved, 0);

    // Undo twice: nothing more happens; and a run ends a pending apply for good.
    p().undo_apply_to_stock();
    EXPECT_EQ(p().parts.rows.size(), 2u);
    p().apply_solution_to_stock();
    run_optimization_with(p(), t_run_phases{[](t_project&, t_progress_function) { return t_error_with_info{}; },
                                            [](t_project&, t_progress_function) { return t_error_with_info{}; },
                                            [](t_project&, t_progress_function) { return t_error_with_info{}; }},
                          {});
    p().undo_apply_to_stock();
    EXPECT_TRUE(p().parts.rows.empty());
}

TEST_F(ApplySolution, results_naming_no_stock_row_change_no_stock)
{
    add_part(part(decimal(100), decimal(100), 3));
    add_stock(sheet(decimal(2000), decimal(1000), 4));
    add_sheet(5, 1, {0}).wastes = {waste(400, 600)};
    add_sheet(-1, 1, {0});
    add_bar(9, 1, {0}, decimal(100));
    p().apply_solution_to_stock();
    ASSERT_EQ(p().stock.rows.size(), 3u);
    EXPECT_EQ(p().stock.rows[0].quantity, 4);
    EXPECT_DOUBLE_EQ(p().stock.rows[1].price, 0.0);
    EXPECT_EQ(p().stock.rows[1].grain, 255);
    // The bar is of steel: it takes nothing from the wooden part.
    ASSERT_EQ(p().parts.rows.size(), 1u);
    EXPECT_EQ(p().parts.rows[0].quantity, 1);
}

} // namespace
