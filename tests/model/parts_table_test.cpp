#include "model/parts_table.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

t_part_record part(double length, double width, const wchar_t* label, std::int32_t quantity = 1)
{
    t_part_record p;
    p.kind = 2;
    p.length = decimal(length);
    p.width = decimal(width);
    p.label = label;
    p.quantity = quantity;
    return p;
}

TEST(PartsTable, clear_keeps_saved_only_for_an_empty_saved_table)
{
    struct t_case {
        bool has_rows;
        unsigned char saved;
        unsigned char after;
    };
    const t_case cases[] = {{false, 1, 1}, {false, 0, 0}, {true, 1, 0}, {true, 0, 0}};
    for (const t_case& c : cases) {
        t_parts_table table;
        if (c.has_rows) table.rows.push_back(part(1, 1, L"a"));
        table.saved = c.saved;
        table.clear();
        EXPECT_EQ(table.saved, c.after) << c.has_rows << int(c.saved);
        EXPECT_EQ(table.count(), 0u);
    }
}

TEST(PartsTable, add_or_merge_adds_to_the_first_same_row_or_appends)
{
    t_parts_table table;
    for (int i = 0; i < 4; ++i) table.add_or_merge(part(100 + i, 50, L"p"), 1);
    table.saved = 1;

    t_part_record same_as_row_3 = part(103, 50, L"p", 40);
    same_as_row_3.id = 17;
    EXPECT_EQ(table.add_or_merge(same_as_row_3, 5), 3u);
    EXPECT_EQ(table.rows[3].quantity, 6);
    EXPECT_EQ(table.saved, 0);
    EXPECT_EQ(table.count(), 4u);

    t_part_record fresh = part(999, 50, L"p", 40);
    fresh.id = 17;
    EXPECT_EQ(table.add_or_merge(fresh, 2), 4u);
    EXPECT_EQ(table.rows[4].quantity, 2);
    EXPECT_EQ(table.rows[4].id, 4);

    table.rows[4].quantity = INT_MAX - 1;
    table.add_or_merge(fresh, 5);
    EXPECT_EQ(table.rows[4].quantity, INT_MAX);
}

TEST(PartsTable, total_enabled_quantity_saturates)
{
    t_parts_table table;
    table.rows.push_back(part(1, 1, L"a", 4));
    table.rows.push_back(part(1, 1, L"b", 9));
    table.rows[1].use_it = 0;
    EXPECT_EQ(table.total_enabled_quantity(), 4);
    table.rows[1].use_it = 1;
    table.rows[1].quantity = INT_MAX;
    EXPECT_EQ(table.total_enabled_quantity(), INT_MAX);
    EXPECT_EQ(t_parts_table().total_enabled_quantity(), 0);
}

TEST(PartsTable, clean_up_passes_report_changes)
{
    t_parts_table table;
    table.rows.push_back(part(1, 1, L"a"));
    table.rows.push_back(part(1, 1, L"b"));
    table.saved = 1;
    EXPECT_FALSE(table.remove_edge_bands());
    EXPECT_FALSE(table.remove_grinding());
    EXPECT_FALSE(table.reset_angles());

    table.rows[1].edge_band.left_name = L"A";
    table.rows[1].edge_band.left_thick = decimal(2);
    table.rows[0].grinding.bottom_thick = fraction(0, 1, 16);
    table.rows[0].angle_2 = 45;
    EXPECT_TRUE(table.remove_edge_bands());
    EXPECT_TRUE(table.remove_grinding());
    EXPECT_TRUE(table.reset_angles());
    EXPECT_TRUE(table.rows[1].edge_band.left_name.empty());
    EXPECT_TRUE(t_mixed_number::equals(table.rows[1].edge_band.left_thick, decimal(0)));
    EXPECT_TRUE(table.rows[0].grinding.is_exactly_zero());
    EXPECT_EQ(table.rows[0].angle_2, 90.0);
    EXPECT_EQ(table.saved, 1);
}

TEST(PartsTable, normalize_kinds)
{
    struct t_case {
        unsigned char kind;
        double step;
        unsigned char mirror;
        double angle_1;
        unsigned char after;
    };
    const t_case cases[] = {
        {0, 90, 0, 90, 2}, {0, 0, 0, 90, 2}, {0, 45, 0, 90, 0},  {0, 90, 1, 90, 0},
        {1, 0, 0, 90, 2},  {1, 0, 0, 45, 1}, {255, 0, 0, 90, 2}, {2, 45, 1, 45, 2},
    };
    t_parts_table table;
    for (const t_case& c : cases) {
        t_part_record p = part(10, 10, L"x");
        p.kind = c.kind;
        p.rotation_step = c.step;
        p.allow_mirror = c.mirror;
        p.angle_1 = c.angle_1;
        table.rows.push_back(std::move(p));
    }
    table.normalize_kinds();
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(table.rows[i].kind, cases[i].after) << i;
}

TEST(PartsTable, material_needs_free_shape_engine_for_odd_rotation_steps)
{
    t_parts_table table;
    EXPECT_FALSE(table.material_needs_free_shape_engine(L"oak"));
    t_part_record turned = part(600, 400, L"t");
    turned.material = L"oak";
    turned.rotation_step = 45;
    t_part_record bar = part(600, 0, L"b");
    bar.material = L"oak";
    bar.rotation_step = 45;
    table.rows.push_back(bar);
    EXPECT_FALSE(table.material_needs_free_shape_engine(L"oak"));
    table.rows.push_back(turned);
    EXPECT_TRUE(table.material_needs_free_shape_engine(L"oak"));
    EXPECT_FALSE(table.material_needs_free_shape_engine(L"Oak"));
    table.rows[1].use_it = 0;
    EXPECT_FALSE(table.material_needs_free_shape_engine(L"oak"));
}

} // namespace
