// Label pages: what the print check refuses, how many pages a count takes and where labels lie.

#include "reports/label_pages.h"
#include "reports/label_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using F = t_label_settings_fault;

TEST(LabelPages, the_print_check_refuses_what_cannot_be_laid_out)
{
    struct t_case {
        const char* what;
        void (*change)(t_adhesive_labels_settings&);
        F fault;
    };
    const t_case cases[] = {
        {"defaults", [](t_adhesive_labels_settings&) {}, F::none},
        {"rows 0", [](t_adhesive_labels_settings& s) { s.num_rows = 0; }, F::rows},
        {"rows 101", [](t_adhesive_labels_settings& s) { s.num_rows = 101; }, F::rows},
        {"rows 100", [](t_adhesive_labels_settings& s) { s.num_rows = 100; }, F::none},
        {"columns -1", [](t_adhesive_labels_settings& s) { s.num_cols = -1; }, F::columns},
        {"columns 1", [](t_adhesive_labels_settings& s) { s.num_cols = 1; }, F::none},
        {"top negative", [](t_adhesive_labels_settings& s) { s.paper_top_margin_percent = -0.5; }, F::top_margin},
        {"left NaN", [](t_adhesive_labels_settings& s) { s.paper_left_margin_percent = std::numeric_limits<double>::quiet_NaN(); }, F::left_margin},
        {"right infinite", [](t_adhesive_labels_settings& s) { s.paper_right_margin_percent = std::numeric_limits<double>::infinity(); }, F::right_margin},
        {"bottom negative", [](t_adhesive_labels_settings& s) { s.paper_bottom_margin_percent = -1; }, F::bottom_margin},
        {"top + bottom 100", [](t_adhesive_labels_settings& s) { s.paper_top_margin_percent = 60; s.paper_bottom_margin_percent = 40; }, F::top_margin},
        {"top + bottom 99.9", [](t_adhesive_labels_settings& s) { s.paper_top_margin_percent = 59.9; s.paper_bottom_margin_percent = 40; }, F::none},
        {"left + right 100", [](t_adhesive_labels_settings& s) { s.paper_left_margin_percent = 100; s.paper_right_margin_percent = 0; }, F::left_margin},
        {"zero margins", [](t_adhesive_labels_settings& s) { s.paper_top_margin_percent = s.paper_left_margin_percent = s.paper_right_margin_percent = s.paper_bottom_margin_percent = s.label_margin_percent = 0; }, F::none},
        {"label margin 50", [](t_adhesive_labels_settings& s) { s.label_margin_percent = 50; }, F::label_margin},
        {"label margin 49", [](t_adhesive_labels_settings& s) { s.label_margin_percent = 49; }, F::none},
        {"label margin NaN", [](t_adhesive_labels_settings& s) { s.label_margin_percent = std::numeric_limits<double>::quiet_NaN(); }, F::label_margin},
    };
    for (const t_case& c : cases) {
        t_adhesive_labels_settings settings;
        c.change(settings);
        EXPECT_EQ(check_label_settings(settings), c.fault) << c.what;
        EXPECT_EQ(labels_per_page(settings) == 0, c.fault != F::none) << c.what;
    }
}

TEST(LabelPages, pages_hold_rows_times_columns_labels)
{
    t_adhesive_labels_settings settings;  // 3 columns by 8 rows
    t_parts_table parts;
    for (std::int32_t quantity : {5, 7}) {
        t_part_record part;
        part.kind = 2;
        part.quantity = quantity;
        parts.rows.push_back(part);
    }
    EXPECT_EQ(label_page_count(part_labels(parts).count(), settings), 1);
    parts.rows[1].quantity = 20;
    EXPECT_EQ(part_labels(parts).count(), 25u);
    EXPECT_EQ(label_page_count(part_labels(parts).count(), settings), 2);
    EXPECT_EQ(label_page_count(24, settings), 1);
    EXPECT_EQ(label_page_count(0, settings), 0);
    EXPECT_EQ(label_page_count(std::numeric_limits<std::size_t>::max(), settings), std::numeric_limits<int>::max());
    settings.num_rows = 0;
    EXPECT_EQ(label_page_count(25, settings), 0);
}

TEST(LabelPages, labels_tile_the_area_inside_the_margins_row_by_row)
{
    t_adhesive_labels_settings s;
    s.num_cols = 3;
    s.num_rows = 2;
    s.paper_left_margin_percent = 10;
    s.paper_right_margin_percent = 5;
    s.paper_top_margin_percent = 2;
    s.paper_bottom_margin_percent = 8;
    s.label_margin_percent = 10;
    // A page of 1000 x 2000: the labels fill x 100..950 and y 40..1840.
    EXPECT_EQ(label_rectangle(s, 1000, 2000, 0), (t_page_rectangle{100, 40, 283, 900}));
    EXPECT_EQ(label_rectangle(s, 1000, 2000, 2), (t_page_rectangle{666, 40, 284, 900}));
    EXPECT_EQ(label_rectangle(s, 1000, 2000, 3), (t_page_rectangle{100, 940, 283, 900}));
    EXPECT_EQ(label_rectangle(s, 1000, 2000, 5), (t_page_rectangle{666, 940, 284, 900}));
    // The text keeps 10 % of the label's width and height on each side.
    EXPECT_EQ(label_text_rectangle(s, label_rectangle(s, 1000, 2000, 0)), (t_page_rectangle{128, 130, 227, 720}));
    // Index 6 starts the next page at the top left again.
    EXPECT_EQ(label_rectangle(s, 1000, 2000, 6), label_rectangle(s, 1000, 2000, 0));
}

}  // namespace
