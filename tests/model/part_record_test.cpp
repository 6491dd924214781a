#include "model/part_record.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

t_part_record sample_part()
{
    t_part_record p;
    p.kind = 2;
    p.length = decimal(600);
    p.width = decimal(400);
    p.quantity = 3;
    p.grain = 1;
    p.allow_rotation = 1;
    p.label = L"door";
    p.material = L"oak";
    p.customer = L"Ann";
    p.edge_band.top_name = L"A";
    p.edge_band.top_thick = decimal(2);
    p.grinding.left_thick = decimal(1);
    p.rotation_table = {0, 90};
    p.id = 4;
    return p;
}

TEST(PartRecord, same_part_ignores_counts_kind_and_band_thickness)
{
    const t_part_record a = sample_part();
    t_part_record b = sample_part();
    b.quantity = 7;
    b.id = 9;
    b.kind = 255;
    b.edge_band.top_thick = decimal(5);
    b.edge_band.rotated = 1;
    b.grinding.rotated = 1;
    b.length = decimal(600.0000005);
    b.angle_1 = 90.0000005;
    EXPECT_TRUE(a.same_part(b));
    EXPECT_TRUE(b.same_part(a));
}

TEST(PartRecord, same_part_fails_on_each_compared_field)
{
    const std::pair<const char*, std::function<void(t_part_record&)>> changes[] = {
        {"length", [](t_part_record& p) { p.length = decimal(600.00001); }},
        {"width", [](t_part_record& p) { p.width = decimal(401); }},
        {"grain", [](t_part_record& p) { p.grain = 2; }},
        {"allow_rotation", [](t_part_record& p) { p.allow_rotation = 0; }},
        {"use_it", [](t_part_record& p) { p.use_it = 0; }},
        {"material case", [](t_part_record& p) { p.material = L"Oak"; }},
        {"label", [](t_part_record& p) { p.label = L"door "; }},
        {"customer", [](t_part_record& p) { p.customer = L""; }},
        {"band name", [](t_part_record& p) { p.edge_band.bottom_name = L"A"; }},
        {"grinding", [](t_part_record& p) { p.grinding.left_thick = decimal(1.5); }},
        {"mirror", [](t_part_record& p) { p.allow_mirror = 1; }},
        {"rotation step", [](t_part_record& p) { p.rotation_step = 1e-5; }},
        {"angle 2", [](t_part_record& p) { p.angle_2 = 45; }},
        {"color", [](t_part_record& p) { p.color = 0; }},
        {"rotation table size", [](t_part_record& p) { p.rotation_table.push_back(180); }},
        {"rotation table angle", [](t_part_record& p) { p.rotation_table[1] = 90.001; }},
    };
    const t_part_record a = sample_part();
    for (const auto& [name, change] : changes) {
        t_part_record b = sample_part();
        change(b);
        EXPECT_FALSE(a.same_part(b)) << name;
    }
}

TEST(PartRecord, copy_of_free_shape_derives_rotation_from_step)
{
    struct t_case {
        unsigned char kind;
        double step;
        unsigned char stored;
        unsigned char copied;
    };
    const t_case cases[] = {
        {0, 270, 0, 1}, {0, 90.0000005, 0, 1}, {0, 180, 1, 0},
        {0, 0, 255, 0}, {2, 180, 1, 1},        {1, 0, 255, 255},
    };
    for (const t_case& c : cases) {
        t_part_record source = sample_part();
        source.kind = c.kind;
        source.rotation_step = c.step;
        source.allow_rotation = c.stored;
        const t_part_record constructed(source);
        t_part_record assigned;
        assigned = source;
        EXPECT_EQ(constructed.allow_rotation, c.copied) << int(c.kind) << " " << c.step;
        EXPECT_EQ(assigned.allow_rotation, c.copied) << int(c.kind) << " " << c.step;
        EXPECT_EQ(assigned.id, source.id);
        EXPECT_EQ(assigned.rotation_table, source.rotation_table);
        EXPECT_EQ(assigned.edge_band.top_name, L"A");
    }
}

TEST(PartRecord, move_and_swap_keep_every_field_as_it_is)
{
    // A copy would re-derive the rotation flag of a free shape; exchanging rows must not.
    t_part_record a = sample_part();
    a.kind = 0;
    a.rotation_step = 90;
    a.allow_rotation = 0;
    t_part_record b = sample_part();
    b.label = L"shelf";
    swap(a, b);
    EXPECT_EQ(b.allow_rotation, 0);
    EXPECT_EQ(b.kind, 0);
    EXPECT_EQ(a.label, L"shelf");
    t_part_record moved(std::move(b));
    EXPECT_EQ(moved.allow_rotation, 0);
}

TEST(PartRecord, engine_classification)
{
    struct t_case {
        const char* name;
        unsigned char kind;
        double length;
        double width;
        double step;
        bool linear;
        bool sheet_engine;
        bool rectangle;
    };
    const t_case cases[] = {
        {"plain rectangle", 2, 600, 400, 0, false, true, true},
        {"step 45", 2, 600, 400, 45, false, false, true},
        {"step 270", 255, 600, 400, 270, false, true, true},
        {"length within 1e-6 of zero", 2, 0.0000005, 400, 0, false, false, false},
        {"negative width", 2, 600, -1, 0, false, false, false},
        {"zero width is linear whatever the kind", 2, 600, 0, 0, true, false, false},
        {"angled bar piece", 1, 600, 40, 0, true, false, false},
    };
    for (const t_case& c : cases) {
        t_part_record p;
        p.kind = c.kind;
        p.length = decimal(c.length);
        p.width = decimal(c.width);
        p.rotation_step = c.step;
        EXPECT_EQ(p.is_linear(), c.linear) << c.name;
        EXPECT_EQ(p.fits_sheet_engine(), c.sheet_engine) << c.name;
        EXPECT_EQ(p.is_rectangle(), c.rectangle) << c.name;
    }
    t_part_record tiny_width;
    tiny_width.length = decimal(600);
    tiny_width.width = fraction(0, 0, 1);
    tiny_width.width.whole = 1e-9; // not exactly zero: a sheet part, too narrow to cut
    EXPECT_FALSE(tiny_width.is_linear());
    EXPECT_FALSE(tiny_width.fits_sheet_engine());
}

} // namespace
