#include "model/stock_record.h"

#include "record_test_values.h"

#include <gtest/gtest.h>

namespace {

t_stock_record sample_sheet()
{
    t_stock_record s;
    s.kind = 2;
    s.length = decimal(2800);
    s.width = decimal(2070);
    s.grain = 1;
    s.label = L"board";
    s.material = L"oak";
    s.price = 50;
    s.trim.top_thick = decimal(10);
    s.priority = 2;
    return s;
}

TEST(StockRecord, same_stock_ignores_quantity_and_id_with_price_tolerance)
{
    const t_stock_record a = sample_sheet();
    t_stock_record b = sample_sheet();
    b.quantity = 12;
    b.id = 3;
    b.price = 50.0000005;
    EXPECT_TRUE(a.same_stock(b));
    b.price = 50.000002;
    EXPECT_FALSE(a.same_stock(b));
    b = sample_sheet();
    b.trim.left_thick = decimal(1);
    EXPECT_FALSE(a.same_stock(b));
    b = sample_sheet();
    b.kind = 1;
    EXPECT_FALSE(a.same_stock(b));
    b = sample_sheet();
    b.angle_2 = 45;
    EXPECT_FALSE(a.same_stock(b));
}

TEST(StockRecord, bar_and_rectangle_tests)
{
    struct t_case {
        const char* name;
        unsigned char kind;
        double length;
        double width;
        bool bar;
        bool rectangle;
    };
    const t_case cases[] = {
        {"sheet", 2, 2800, 2070, false, true},
        {"width 0 is a bar whatever the kind", 2, 1000, 0, true, false},
        {"width 1e-7 is neither", 2, 1000, 0.0000001, false, false},
        {"kind 1 is a bar, never a rectangle", 1, 1000, 500, true, false},
        {"zero length", 255, 0, 500, true, false},
    };
    for (const t_case& c : cases) {
        t_stock_record s;
        s.kind = c.kind;
        s.length = decimal(c.length);
        s.width = decimal(c.width);
        EXPECT_EQ(s.is_bar_stock(), c.bar) << c.name;
        EXPECT_EQ(s.is_rectangle(), c.rectangle) << c.name;
    }
}

TEST(StockRecord, copy_of_free_shape_sheet_has_no_grain)
{
    t_stock_record source = sample_sheet();
    source.kind = 0;
    source.grain = 2;
    t_stock_record copy(source);
    EXPECT_EQ(copy.grain, 255);
    EXPECT_EQ(copy.label, L"board");
    EXPECT_DOUBLE_EQ(copy.trim.top_thick.to_double(), 10);
    source.kind = 2;
    copy = source;
    EXPECT_EQ(copy.grain, 2);
}

} // namespace
