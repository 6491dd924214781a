#include "export/sheet_results_export.h"

#include "export_test_support.h"
#include "result_fixtures.h"
#include "texts/languages.h"
#include "texts/text_buffers.h"
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

const std::string k_bom = "\xEF\xBB\xBF";

using t_pieces = t_column_layout_pieces_2d;
using t_wastes = t_column_layout_wastes_2d;
using t_cuts = t_column_layout_cuts_2d;

class SheetResultsExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        apply_language("English");
        // Every piece column shown: the sections still leave out bands, grinding, color and price.
        place_columns(pieces, {&t_pieces::label, &t_pieces::length, &t_pieces::height, &t_pieces::price,
                               &t_pieces::color, &t_pieces::edge_band_top, &t_pieces::grinding_left,
                               &t_pieces::rotated});
        place_columns(wastes, {&t_wastes::length, &t_wastes::width, &t_wastes::mass});
        place_columns(cuts, {&t_cuts::left, &t_cuts::top, &t_cuts::right, &t_cuts::bottom, &t_cuts::level});

        t_sheet_result& first = sheets.append(sheet_of(2800, 2070, 3));
        first.board.material = L"Birch; 18";
        first.board.grain = 1;
        first.board.priority = 2;
        first.pieces = {placed(0, 0, 500, 300, L"A"), placed(500, 0, 500, 300)};
        first.pieces[0].price = 9.5;
        first.pieces[1].rotated = 1;
        first.wastes = {waste_of(1000, 0, 1800, 300)};
        first.cuts = {cut_of(0, 300, 2800, 300, 1), cut_of(500, 0, 500, 300, 2), cut_of(1000, 0, 1000, 300, 2)};
        t_sheet_result& second = sheets.append(sheet_of(1000, 500));
        second.board.label = L"Offcut";
        second.cuts = {cut_of(0, 250, 1000, 250, 1)};
    }

    t_sheet_section_layouts layouts() const { return {pieces, wastes, cuts}; }

    t_pieces pieces;
    t_wastes wastes;
    t_cuts cuts;
    t_list_of_sheets_2d sheets;
    t_temp_folder folder;
};

// The heading of each sheet keeps ';' between its four fields whatever separates the sections'.
TEST_F(SheetResultsExport, sheet_by_sheet_csv)
{
    const std::filesystem::path path = folder / "sheets.csv";
    ASSERT_TRUE(write_csv_layouts(sheets, path, ',', '.', layouts()));
    EXPECT_EQ(read_bytes(path), k_bom +
                                    "Sheet;1;Quantity;3\r\n"
                                    "Length,Width,Material,Texture,Label,Priority\r\n"
                                    "2800,2070,Birch; 18,=,,2\r\n"
                                    "Pieces\r\nLabel,Length,Width,Rotated\r\nA,500,300,No\r\n,500,300,Yes\r\n"
                                    "Waste\r\nLength,Width,Mass\r\n1800,300,\r\n"
                                    "Cuts\r\nLeft,Top,Right,Bottom,Level\r\n0,300,2800,300,1\r\n500,0,500,300,2\r\n"
                                    "1000,0,1000,300,2\r\n"
                                    "Sheet;2;Quantity;1\r\n"
                                    "Length,Width,Material,Texture,Label,Priority\r\n"
                                    "1000,500,,,Offcut,0\r\n"
                                    "Pieces\r\nLabel,Length,Width,Rotated\r\n"
                                    "Waste\r\nLength,Width,Mass\r\n"
                                    "Cuts\r\nLeft,Top,Right,Bottom,Level\r\n0,250,1000,250,1\r\n");
}

// A heading word holding the heading's separator or a quote is quoted; a file that cannot be made
// is refused and leaves the old one.
TEST_F(SheetResultsExport, sheet_by_sheet_csv_heading_quotes_and_refusal)
{
    set_text(txt_sheet, sizeof txt_sheet, "Sheet; \"board\"");
    const std::filesystem::path path = folder / "sheets.csv";
    ASSERT_TRUE(write_csv_layouts(sheets, path, '\t', '.', layouts()));
    const std::string heading = k_bom + "\"Sheet; \"\"board\"\"\";1;Quantity;3\r\n";
    EXPECT_EQ(read_bytes(path).substr(0, heading.size()), heading);
    EXPECT_FALSE(write_csv_layouts(sheets, folder / "missing" / "sheets.csv", ';', '.', layouts()));
}

TEST_F(SheetResultsExport, sheet_by_sheet_workbook)
{
    sheets[1].board.grain = 2;
    const std::filesystem::path path = folder / "sheets.xlsx";
    ASSERT_TRUE(write_xlsx_layouts(sheets, path, '.', layouts()));
    const std::vector<std::string> cells = python_xlsx_cells(path);
    const std::vector<std::string> first_sheet = {
        "A1 str \"Sheet\"", "B1 int 1", "C1 str \"Quantity\"", "D1 int 3",
        "A2 str \"Length\"", "B2 str \"Width\"", "C2 str \"Material\"", "D2 str \"Texture\"", "E2 str \"Label\"",
        "F2 str \"Priority\"",
        "A3 str \"2800\"", "B3 str \"2070\"", "C3 str \"Birch; 18\"", "D3 str \"=\"", "F3 int 2",
        "A4 str \"Pieces\"", "A5 str \"Label\"", "B5 str \"Length\"", "C5 str \"Width\"", "D5 str \"Rotated\"",
        "A6 str \"A\"", "B6 str \"500\"", "C6 str \"300\"", "D6 str \"No\"",
        "B7 str \"500\"", "C7 str \"300\"", "D7 str \"Yes\"",
        "A8 str \"Waste\"", "A9 str \"Length\"", "B9 str \"Width\"", "C9 str \"Mass\"",
        "A10 str \"1800\"", "B10 str \"300\"",
        "A11 str \"Cuts\"", "A12 str \"Left\"", "B12 str \"Top\"", "C12 str \"Right\"", "D12 str \"Bottom\"",
        "E12 str \"Level\"",
        "A13 str \"0\"", "B13 str \"300\"", "C13 str \"2800\"", "D13 str \"300\"", "E13 str \"1\"",
        "A14 str \"500\"", "B14 str \"0\"", "C14 str \"500\"", "D14 str \"300\"", "E14 str \"2\"",
        "A15 str \"1000\"", "B15 str \"0\"", "C15 str \"1000\"", "D15 str \"300\"", "E15 str \"2\"",
        // The second sheet right below the last cut row.
        "A16 str \"Sheet\"", "B16 int 2", "C16 str \"Quantity\"", "D16 int 1",
    };
    ASSERT_GT(cells.size(), first_sheet.size());
    EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + static_cast<long>(first_sheet.size())), first_sheet);
    const std::vector<std::string> second_board = {"A18 str \"1000\"", "B18 str \"500\"", "D18 str \"||\"",
                                                   "E18 str \"Offcut\"", "F18 int 0"};
    const auto board = std::find(cells.begin(), cells.end(), second_board[0]);
    ASSERT_NE(board, cells.end());
    EXPECT_EQ(std::vector<std::string>(board, board + 5), second_board);
    EXPECT_EQ(cells.back(), "E25 str \"1\"");  // its one cut
}

TEST_F(SheetResultsExport, summary_csv_reads_back_with_cuts_on_several_lines)
{
    using t_summary = t_column_layout_summary_2d;
    t_summary layout;
    place_columns(layout, {&t_summary::length, &t_summary::quantity, &t_summary::cuts, &t_summary::pieces,
                           &t_summary::shape, &t_summary::relative_cuts});
    t_csv_file file;
    ASSERT_TRUE(file.open(folder / "summary.csv", ';', t_number_locale::c));
    ASSERT_TRUE(write_csv_summary(sheets, file, layout, t_export_cuts_settings{}));
    ASSERT_TRUE(file.close());
    const std::vector<std::string> expected = {
        json_row({"Summary"}),
        json_row({"Length", "Quantity", "Cuts", "Pieces", "Cuts(Relative)"}),
        json_row({"2800", "3", "X0;Y300;X2800;Y300\r\nX500;Y0;X500;Y300\r\nX1000;Y0;X1000;Y300", "500x300;A\r\n500x300",
                  "0;300;2800;300;1\r\n500;0;500;300;2\r\n1000;0;1000;300;2"}),
        json_row({"1000", "1", "X0;Y250;X1000;Y250", "", "0;250;1000;250;1"}),
    };
    EXPECT_EQ(python_csv_rows(folder / "summary.csv", ';'), expected);
    const std::string bytes = read_bytes(folder / "summary.csv");
    EXPECT_NE(bytes.find("\"X0;Y300;X2800;Y300\r\nX500;Y0;X500;Y300\r\nX1000;Y0;X1000;Y300\""), std::string::npos);

    // Without a shown exportable column nothing at all, not even the title.
    t_summary none;
    place_columns(none, {&t_summary::shape, &t_summary::index});
    t_csv_file empty;
    ASSERT_TRUE(empty.open(folder / "none.csv", ';', t_number_locale::c));
    EXPECT_FALSE(write_csv_summary(sheets, empty, none, t_export_cuts_settings{}));
    ASSERT_TRUE(empty.close());
    EXPECT_EQ(read_bytes(folder / "none.csv"), k_bom);
}

} // namespace
