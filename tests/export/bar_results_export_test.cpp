#include "export/bar_results_export.h"

#include "export/statistics_export.h"
#include "export_test_support.h"
#include "project/project_rows.h"
#include "result_fixtures.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string k_bom = "\xEF\xBB\xBF";
const t_pieces_text_options k_grouped{true, false, false, false};

class BarResultsExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        apply_language("English");
        t_bar_result& tube = bars.append(bar_of(6000, {bar_piece(1000), bar_piece(1000), bar_piece(3250)}, 750));
        tube.quantity = 2;
        tube.material = L"Steel";
        tube.label = L"Tube;40";
        tube.solution_cost = 12.5;
        bars.append(bar_of(0, {}));  // no length: its waste percentage is 0, never NaN
    }
    t_list_of_bars bars;
    t_temp_folder folder;
};

TEST_F(BarResultsExport, results_csv_golden_and_under_a_comma_locale)
{
    const std::filesystem::path path = folder / "results.csv";
    ASSERT_TRUE(write_csv(bars, path, {1, ';', '.'}, k_grouped, true));
    EXPECT_EQ(read_bytes(path), k_bom +
                                    "#;Length;Quantity;Material;Label;Waste;Waste(%);Price;Pieces\r\n"
                                    "1;6000;2;Steel;\"Tube;40\";750;12.50;12.5;2x1000+3250\r\n"
                                    "2;0;1;;;0;0.00;0;\r\n");
    ASSERT_TRUE(write_csv(bars, path, {0, ',', '.'}, k_grouped, false));
    EXPECT_EQ(read_bytes(path), k_bom + "6000,2,Steel,Tube;40,750,12.50,12.5,2x1000+3250\r\n0,1,,,0,0.00,0,\r\n");

    t_comma_user_locale user;
    if (!user.in_force()) GTEST_SKIP() << k_comma_locale << " is not installed";
    bars[0].solution_cost = 12.75;
    ASSERT_TRUE(write_csv(bars, path, {0, ';', ','}, k_grouped, true));
    EXPECT_EQ(python_csv_rows(path, ';')[0], json_row({"1", "6000", "2", "Steel", "Tube;40", "750", "12,50", "12,75",
                                                       "2x1000+3250"}));
    EXPECT_STREQ(current_decimal_separator(), ",");
}

// Row n holds bar layout n also without a header; numbers where the table has numbers.
TEST_F(BarResultsExport, results_workbook_in_c_and_in_a_comma_locale)
{
    bars[0].length = t_mixed_number::from_double(6000.5);
    const std::filesystem::path path = folder / "results.xlsx";
    ASSERT_TRUE(write_xlsx(bars, path, false, k_grouped, true));
    const std::vector<std::string> without_header = {
        "A2 int 1", "B2 str \"6000.5\"", "C2 int 2", "D2 str \"Steel\"", "E2 str \"Tube;40\"", "F2 str \"750\"",
        "G2 float 12.49895842013166", "H2 float 12.5", "I2 str \"2x1000+3250\"",
        "A3 int 2", "B3 str \"0\"", "C3 int 1", "F3 str \"0\"", "G3 int 0", "H3 int 0",
    };
    EXPECT_EQ(python_xlsx_cells(path), without_header);

    t_comma_user_locale user;
    if (!user.in_force()) GTEST_SKIP() << k_comma_locale << " is not installed";
    ASSERT_TRUE(write_xlsx(bars, path, true, k_grouped, true));
    std::vector<std::string> with_header = {"A1 str \"#\"", "B1 str \"Length\"", "C1 str \"Quantity\"",
                                            "D1 str \"Material\"", "E1 str \"Label\"", "F1 str \"Waste\"",
                                            "G1 str \"Waste %\"", "H1 str \"Price\"", "I1 str \"Pieces\""};
    with_header.insert(with_header.end(), without_header.begin(), without_header.end());
    with_header[10] = "B2 str \"6000,5\"";  // the program's own texts follow the user's locale
    EXPECT_EQ(python_xlsx_cells(path), with_header);
}

// A bar of 7,000 pieces: the CSV keeps its pieces text whole, the workbook cuts it to a cell.
TEST_F(BarResultsExport, long_pieces_text_whole_in_csv_cut_in_the_workbook)
{
    t_list_of_bars long_bar;
    t_bar_result& bar = long_bar.append(bar_of(7000000, {}));
    for (int i = 0; i < 7000; ++i) bar.pieces.push_back(bar_piece(1000 + i % 2));
    const std::size_t whole = pieces_text(bar, k_grouped, -1).size();
    ASSERT_GT(whole, 32767u);
    ASSERT_TRUE(write_csv(long_bar, folder / "long.csv", {0, ';', '.'}, k_grouped, false));
    const std::vector<std::string> rows = python_csv_rows(folder / "long.csv", ';');
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size(), json_row({"7000000", "1", "", "", "0", "0.00", "0", std::string(whole, '-')}).size());
    ASSERT_TRUE(write_xlsx(long_bar, folder / "long.xlsx", false, k_grouped, false));
    const std::vector<std::string> cells = python_xlsx_cells(folder / "long.xlsx");
    ASSERT_EQ(cells.size(), 6u);  // length, quantity, waste, percentage, price, pieces
    EXPECT_EQ(cells.back().size(), std::string("H2 str \"\"").size() + 32767u);
}

TEST_F(BarResultsExport, bar_by_bar_listing)
{
    bars[0].pieces[2].label = L"end \"B\"";
    bars[0].priority = 3;
    bars[0].width = length_of(40);
    using t_pieces = t_column_layout_pieces_1d;
    t_pieces layout;
    place_columns(layout, {&t_pieces::label, &t_pieces::length, &t_pieces::color, &t_pieces::angle2});
    layout.color.visible = false;  // shown columns only, and never the color

    const std::filesystem::path csv = folder / "bars.csv";
    t_csv_file file;
    ASSERT_TRUE(file.open(csv, ';', t_number_locale::c));
    for (std::size_t i = 0; i < bars.count(); ++i) write_csv_bar_layout(bars[i], static_cast<int>(i + 1), file, layout);
    ASSERT_TRUE(file.close());
    EXPECT_EQ(read_bytes(csv), k_bom +
                                   "Bar;1;Quantity;2\r\n"
                                   "Length;Width;Material;Label;Priority;Mass;Area\r\n"
                                   "6000;40;Steel;\"Tube;40\";3;0;0\r\n"
                                   "Pieces\r\nLabel;Length;Angle 2\r\n;1000;90\r\n;1000;90\r\n\"end \"\"B\"\"\";3250;90\r\n"
                                   "Waste\r\nLength\r\n750\r\n"
                                   "Bar;2;Quantity;1\r\n"
                                   "Length;Width;Material;Label;Priority;Mass;Area\r\n"
                                   "0;0;;;0;0;0\r\n"
                                   "Pieces\r\nLabel;Length;Angle 2\r\n"
                                   "Waste\r\nLength\r\n0\r\n");

    const std::filesystem::path book = folder / "bars.xlsx";
    ASSERT_TRUE(write_xlsx_layouts(bars, book, '.', layout));
    const std::vector<std::string> expected = {
        "A1 str \"Bar\"", "B1 int 1", "C1 str \"Quantity\"", "D1 int 2",
        "A2 str \"Length\"", "B2 str \"Width\"", "C2 str \"Material\"", "D2 str \"Label\"", "E2 str \"Priority\"",
        "F2 str \"Mass\"", "G2 str \"Area\"",
        "A3 str \"6000\"", "B3 str \"40\"", "C3 str \"Steel\"", "D3 str \"Tube;40\"", "E3 int 3", "F3 str \"0\"",
        "G3 str \"0\"",
        "A4 str \"Pieces\"", "A5 str \"Label\"", "B5 str \"Length\"", "C5 str \"Angle 2\"",
        "B6 str \"1000\"", "C6 str \"90\"", "B7 str \"1000\"", "C7 str \"90\"",
        "A8 str \"end \\\"B\\\"\"", "B8 str \"3250\"", "C8 str \"90\"",
        "A9 str \"Waste\"", "A10 str \"Length\"", "A11 str \"750\"",
        "A12 str \"Bar\"", "B12 int 2", "C12 str \"Quantity\"", "D12 int 1",
        "A13 str \"Length\"", "B13 str \"Width\"", "C13 str \"Material\"", "D13 str \"Label\"", "E13 str \"Priority\"",
        "F13 str \"Mass\"", "G13 str \"Area\"",
        "A14 str \"0\"", "B14 str \"0\"", "E14 int 0", "F14 str \"0\"", "G14 str \"0\"",
        "A15 str \"Pieces\"", "A16 str \"Label\"", "B16 str \"Length\"", "C16 str \"Angle 2\"",
        "A17 str \"Waste\"", "A18 str \"Length\"", "A19 str \"0\"",
    };
    EXPECT_EQ(python_xlsx_cells(book), expected);
}

// The lengths of the bar results files as Python's csv reads them, one "length <text>" line each:
// the Length and Waste columns of the results table, and of the bar-by-bar listing the pieces'
// Length, "Left - Bottom" and "Right - Bottom" with an "ascending 0|1" line per bar for the left
// ends, and the waste of each bar.
const char* const k_bar_lengths_script = R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f, delimiter=';'))
if sys.argv[2] == 'results':
    for cells in (dict(zip(rows[0], row)) for row in rows[1:]):
        print('length', cells['Length'])
        print('length', cells['Waste'])
    sys.exit(0)
i = 0
while i < len(rows):
    if rows[i][:1] == ['Pieces']:
        captions, i, starts = rows[i + 1], i + 2, []
        while rows[i][:1] != ['Waste']:
            cells = dict(zip(captions, rows[i]))
            for caption in ('Length', 'Left - Bottom', 'Right - Bottom'):
                print('length', cells[caption])
            starts.append(float(cells['Left - Bottom']))
            i += 1
        print('ascending', int(starts == sorted(starts)))
        print('length', rows[i + 2][0])
        i += 3
    else:
        i += 1
)";

// Decimals of a number's text; -1 for a text that is no plain decimal number.
int decimals_of(const std::string& text)
{
    std::size_t digits = 0;
    std::size_t point = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.' && point == std::string::npos) point = i;
        else if (std::isdigit(static_cast<unsigned char>(text[i]))) ++digits;
        else if (!(i == 0 && text[i] == '-')) return -1;
    }
    if (digits == 0) return -1;
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Mitred pieces on a profile 40 high, cut with a kerf of 4: the cuts lie at irrational places. The
// results table and the bar-by-bar listing show every length at the three decimals of the default
// precision, and each bar lists its pieces from its start to its end.
TEST(BarResultsFiles, angled_cuts_are_written_at_the_precision_and_in_the_order_of_the_bar)
{
    apply_language("English");
    auto project = std::make_unique<t_project>();
    g_project = project.get();
    t_project& p = *project;
    const double lengths[] = {1210, 985, 640, 1500, 777};
    for (std::size_t i = 0; i < std::size(lengths); ++i) {
        t_part_record& part = add_part_row(p, L"alu", 1, lengths[i], 40, 2 + static_cast<std::int32_t>(i % 2));
        part.angle_1 = 45;
        part.angle_2 = i % 2 == 0 ? 45 : 90;
    }
    add_stock_row(p, L"alu", 1, 6000, 40, 10, 30);
    p.technical_parameters.linear.cutter_thickness = len(4);
    ASSERT_EQ(run_optimization({}).code, k_result_ok);
    g_project = nullptr;
    ASSERT_GE(p.bars.count(), 1u);

    t_temp_folder folder;
    const std::filesystem::path results = folder / "results.csv";
    const std::filesystem::path listing = folder / "bars.csv";
    ASSERT_TRUE(write_csv(p.bars, results, {1, ';', '.'}, k_grouped, false));
    t_table_columns columns;
    set_default_column_layouts(columns);
    set_default_column_visibility(columns);
    t_csv_file file;
    ASSERT_TRUE(file.open(listing, ';', t_number_locale::c));
    for (std::size_t i = 0; i < p.bars.count(); ++i)
        write_csv_bar_layout(p.bars[i], static_cast<std::int32_t>(i + 1), file, columns.pieces_1d);
    ASSERT_TRUE(file.close());

    int fractional = 0;
    for (const char* mode : {"results", "listing"}) {
        const std::filesystem::path& path = std::string(mode) == "results" ? results : listing;
        const t_python_result read = run_python(k_bar_lengths_script, {path.string(), mode});
        ASSERT_EQ(read.exit_code, 0) << mode;
        std::istringstream lines(read.output);
        std::string key;
        std::string value;
        int seen = 0;
        while (lines >> key >> value) {
            if (key == "ascending") {
                EXPECT_EQ(value, "1") << "a bar of " << mode;
                continue;
            }
            const int decimals = decimals_of(value);
            EXPECT_GE(decimals, 0) << value;
            EXPECT_LE(decimals, 3) << value << " in " << mode;
            fractional += decimals > 0 ? 1 : 0;
            ++seen;
        }
        EXPECT_GT(seen, 0) << mode;
    }
    EXPECT_GT(fractional, 0); // the kerf across a mitre is no whole number
}

} // namespace
