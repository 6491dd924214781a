// A solution made by a whole run, written to every result file and read back by independent readers.

#include "export/bar_results_export.h"
#include "export/sheet_results_export.h"

#include "export_test_support.h"
#include "project/project_rows.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::size_t count_of(const std::vector<std::string>& lines, const std::string& line_end)
{
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.size() >= line_end.size() && line.compare(line.size() - line_end.size(), line_end.size(), line_end) == 0 &&
               line[0] == 'A';
    }));
}

class SolutionExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        apply_language("English");
        g_project = project.get();
        t_project& p = *project;
        add_part_row(p, L"Birch", 2, 600, 400, 4).label = L"Door;\"left\"";
        add_part_row(p, L"Birch", 2, 300, 200, 5);
        add_part_row(p, L"Steel", 2, 500, 500, 2);
        add_part_row(p, L"Steel", 1, 1200, 0, 3).label = L"Rail;\"A\"";
        add_part_row(p, L"Birch", 1, 0, 0, 2).length = t_mixed_number{1, 2, 900};
        add_stock_row(p, L"Birch", 2, 2000, 1000, 4, 10);
        add_stock_row(p, L"Steel", 2, 1000, 1000, 2, 20);
        add_stock_row(p, L"Steel", 1, 6000, 0, 2, 30);
        add_stock_row(p, L"Birch", 1, 3000, 0, 2, 15);
        ASSERT_EQ(run_optimization({}).code, k_result_ok);
        ASSERT_GE(p.bars.count(), 2u);
        ASSERT_GE(p.sheets_2d.count(), 2u);
        place_columns(pieces_1d, {&t_column_layout_pieces_1d::length, &t_column_layout_pieces_1d::label,
                                  &t_column_layout_pieces_1d::start_bottom});
        place_columns(pieces_2d, {&t_column_layout_pieces_2d::label, &t_column_layout_pieces_2d::left});
        place_columns(wastes_2d, {&t_column_layout_wastes_2d::length});
        place_columns(cuts_2d, {&t_column_layout_cuts_2d::left, &t_column_layout_cuts_2d::level});
        place_columns(summary, {&t_column_layout_summary_2d::label, &t_column_layout_summary_2d::cuts,
                                &t_column_layout_summary_2d::pieces});
    }
    void TearDown() override { g_project = nullptr; }

    void write_and_read_back(char decimal_separator)
    {
        const t_project& p = *project;
        const t_pieces_text_options options{true, true, false, true};
        const std::size_t bars = p.bars.count();
        const std::size_t sheets = p.sheets_2d.count();

        ASSERT_TRUE(write_csv(p.bars, folder / "results.csv", {1, ';', decimal_separator}, options, true));
        const std::vector<std::string> results = python_csv_rows(folder / "results.csv", ';');
        EXPECT_EQ(results.size(), bars + 1);
        const bool rail_shown = std::any_of(results.begin(), results.end(), [](const std::string& row) {
            return row.find("Rail;\\\"A\\\"") != std::string::npos;
        });
        EXPECT_TRUE(rail_shown) << "the label with ';' and '\"' reads back whole";

        ASSERT_TRUE(write_xlsx(p.bars, folder / "results.xlsx", true, options, true));
        EXPECT_EQ(count_of(python_xlsx_cells(folder / "results.xlsx"), " int " + std::to_string(bars)), 1u);

        ASSERT_TRUE(write_xlsx_layouts(p.bars, folder / "bars.xlsx", decimal_separator, pieces_1d));
        EXPECT_EQ(count_of(python_xlsx_cells(folder / "bars.xlsx"), " str \"Bar\""), bars);

        t_csv_file bar_file;
        ASSERT_TRUE(bar_file.open(folder / "bars.csv", ',', number_locale_for(decimal_separator)));
        for (std::size_t i = 0; i < bars; ++i) write_csv_bar_layout(p.bars[i], static_cast<int>(i + 1), bar_file, pieces_1d);
        ASSERT_TRUE(bar_file.close());
        const std::vector<std::string> bar_rows = python_csv_rows(folder / "bars.csv", ',');
        EXPECT_EQ(std::count(bar_rows.begin(), bar_rows.end(), json_row({"Waste"})), static_cast<long>(bars));

        const t_sheet_section_layouts layouts{pieces_2d, wastes_2d, cuts_2d};
        ASSERT_TRUE(write_xlsx_layouts(p.sheets_2d, folder / "sheets.xlsx", decimal_separator, layouts));
        EXPECT_EQ(count_of(python_xlsx_cells(folder / "sheets.xlsx"), " str \"Sheet\""), sheets);

        t_csv_file sheet_file;
        ASSERT_TRUE(sheet_file.open(folder / "sheets.csv", '\t', number_locale_for(decimal_separator)));
        for (std::size_t i = 0; i < sheets; ++i)
            write_csv_sheet_layout(p.sheets_2d[i], static_cast<int>(i + 1), sheet_file, layouts);
        ASSERT_TRUE(write_csv_summary(p.sheets_2d, sheet_file, summary, t_export_cuts_settings{}));
        ASSERT_TRUE(sheet_file.close());
        const std::vector<std::string> sheet_rows = python_csv_rows(folder / "sheets.csv", '\t');
        EXPECT_EQ(std::count(sheet_rows.begin(), sheet_rows.end(), json_row({"Cuts"})), static_cast<long>(sheets));
        const auto summary_title = std::find(sheet_rows.begin(), sheet_rows.end(), json_row({"Summary"}));
        EXPECT_EQ(sheet_rows.end() - summary_title, static_cast<long>(sheets + 2));
    }

    std::unique_ptr<t_project> project = std::make_unique<t_project>();
    t_column_layout_pieces_1d pieces_1d;
    t_column_layout_pieces_2d pieces_2d;
    t_column_layout_wastes_2d wastes_2d;
    t_column_layout_cuts_2d cuts_2d;
    t_column_layout_summary_2d summary;
    t_temp_folder folder;
};

TEST_F(SolutionExport, every_file_reads_back_with_a_row_per_layout)
{
    write_and_read_back('.');
}

TEST_F(SolutionExport, every_file_reads_back_under_a_comma_locale)
{
    t_comma_user_locale user;
    if (!user.in_force()) GTEST_SKIP() << k_comma_locale << " is not installed";
    write_and_read_back(',');
}

} // namespace
