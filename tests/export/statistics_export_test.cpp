// The statistics tables of a solved project as the window's grids and the statistics CSV show them.

#include "export/statistics_export.h"

#include "export_test_support.h"
#include "project/project_rows.h"
#include "texts/languages.h"
#include "texts/text_buffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(StatisticsCells, each_column_shows_its_own_field)
{
    t_column_layout_waste_2d waste_layout;
    using W = t_column_layout_waste_2d;
    place_columns(waste_layout, {&W::length, &W::width, &W::quantity, &W::material, &W::label, &W::price, &W::grain,
                                 &W::trim_top, &W::trim_left, &W::trim_bottom, &W::trim_right, &W::mass, &W::index});
    t_stats_waste_row_2d waste;
    waste.length = len(800);
    waste.width = t_mixed_number{1, 4, 12};
    waste.quantity = 3;
    waste.material = L"Oak";
    waste.label = L"L";
    waste.value = 2.5;
    waste.grain = 2;
    waste.trim.top_thick = len(1);
    waste.trim.left_thick = len(2);
    waste.trim.bottom_thick = len(3);
    waste.trim.right_thick = len(4);
    waste.mass = len(7.25);
    const std::vector<std::wstring> expected = {L"800", L"12 1/4", L"3", L"Oak", L"L", L"2.5", L"||",
                                                L"1", L"2", L"3", L"4", L"7.25", L""};
    for (int position = 0; position < static_cast<int>(expected.size()); ++position)
        EXPECT_EQ(cell_wtext(waste, waste_layout, position), expected[position]) << position;
    EXPECT_EQ(cell_wtext(waste, waste_layout, 13), L"");
    apply_language("English");
    waste.cuts = true; // what the cuts take is named by its label
    EXPECT_EQ(cell_wtext(waste, waste_layout, 4), L"Cuts");

    t_column_layout_materials_stats_1d material_layout;
    using M = t_column_layout_materials_stats_1d;
    place_columns(material_layout, {&M::material, &M::height, &M::size_of_parts, &M::size_of_parts_percent,
                                    &M::reused_waste, &M::garbage_waste, &M::reused_waste_percent,
                                    &M::garbage_waste_percent, &M::size_of_stock, &M::price_of_parts,
                                    &M::price_of_stock, &M::count_parts});
    t_stats_material_row_1d material{L"Steel", len(40), len(5000), len(6000), len(600), len(400), 12.5, 30, 7,
                                     len(0), len(0), 83.3333, 10, 6.66667};
    const std::vector<std::wstring> material_cells = {L"Steel", L"40",   L"5000",    L"83.3333", L"600", L"400",
                                                      L"10",    L"6.66667", L"6000", L"12.5",    L"30",  L"7"};
    for (int position = 0; position < static_cast<int>(material_cells.size()); ++position)
        EXPECT_EQ(cell_wtext(material, material_layout, position), material_cells[position]) << position;

    t_column_layout_final_stats_2d final_layout;
    using F = t_column_layout_final_stats_2d;
    place_columns(final_layout, {&F::running_time, &F::count_parts, &F::length_of_cuts, &F::size_of_stock});
    t_stats_summary_2d summary;
    summary.seconds = 0.75;
    summary.piece_count = 11;
    summary.cut_length = len(12000);
    summary.stock_area = len(2e6);
    EXPECT_EQ(final_value_wtext(summary, final_layout, 0), L"0.75");
    EXPECT_EQ(final_value_wtext(summary, final_layout, 1), L"11");
    EXPECT_EQ(final_value_wtext(summary, final_layout, 2), L"12000");
    EXPECT_EQ(final_value_wtext(summary, final_layout, 3), L"2000000");
}

class StatisticsExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        apply_language("English");
        g_project = project.get();
        t_project& p = *project;
        add_part_row(p, L"Birch", 2, 600, 400, 4);
        add_part_row(p, L"Birch", 2, 300, 200, 5).label = L"A;\"B\"";
        add_part_row(p, L"Steel", 1, 1200.5, 0, 3);
        add_part_row(p, L"Steel", 1, 700, 0, 2);
        add_stock_row(p, L"Birch", 2, 2000, 1000, 4, 10.5);
        add_stock_row(p, L"Steel", 1, 6000, 0, 2, 30);
        ASSERT_EQ(run_optimization({}).code, k_result_ok);
        ASSERT_GE(p.bars.count(), 1u);
        ASSERT_GE(p.sheets_2d.count(), 1u);
        set_default_column_layouts(columns);
        set_default_column_visibility(columns);
    }
    void TearDown() override { g_project = nullptr; }

    // The rows python reads for the tables, as the grids show them: title, captions, rows.
    static std::vector<std::string> expected_rows(const std::vector<t_statistics_table>& tables,
                                                  const t_print_statistics_options& options)
    {
        std::vector<std::string> rows;
        for (const t_statistics_table& table : tables) {
            if (!section_chosen(options, table.section)) continue;
            if (!rows.empty()) rows.push_back("[]");
            rows.push_back(json_row({table.title}));
            std::vector<std::string> cells;
            if (table.section != t_statistics_section::finals) {
                for (const std::wstring& caption : table.captions) cells.push_back(wide_to_utf8(caption));
                rows.push_back(json_row(cells));
            }
            for (std::size_t row = 0; row < table.rows; ++row) {
                cells.clear();
                for (std::size_t column = 0; column < table.columns(); ++column)
                    cells.push_back(wide_to_utf8(table.cell(row, column)));
                rows.push_back(json_row(cells));
            }
        }
        return rows;
    }

    std::unique_ptr<t_project> project = std::make_unique<t_project>();
    t_table_columns columns;
    t_temp_folder folder;
};

TEST_F(StatisticsExport, tables_follow_the_section_order_and_show_the_projects_rows)
{
    const std::vector<t_statistics_table> tables = statistics_tables_1d(*project, columns);
    ASSERT_EQ(tables.size(), 6u);
    const t_statistics_section order[] = {t_statistics_section::utilized_parts, t_statistics_section::utilized_stock,
                                          t_statistics_section::garbage_waste, t_statistics_section::reused_waste,
                                          t_statistics_section::materials, t_statistics_section::finals};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(tables[i].section, order[i]) << i;
    EXPECT_EQ(tables[0].rows, project->utilized_parts_1d.rows.size());
    EXPECT_EQ(tables[4].rows, project->materials_1d.rows.size());
    // The default linear layout hides the index of the materials and shows eleven columns.
    EXPECT_EQ(tables[4].columns(), 11u);
    EXPECT_EQ(tables[4].captions[0], L"Material");
    EXPECT_EQ(tables[4].cell(0, 0), L"Steel");
    // The finals: a caption and a value per shown row, the last one the running time.
    const t_statistics_table& finals = tables[5];
    ASSERT_EQ(finals.rows, 11u);
    EXPECT_EQ(finals.cell(0, 1), project->summary_1d.used_length.to_wide_text());
    EXPECT_EQ(finals.cell(10, 0), utf8_to_wide(txt_running_time));
    EXPECT_EQ(finals.cell(11, 0), L"");

    // A column the user hides leaves the grid and the file alike.
    columns.materials_stats_1d.price_of_stock.visible = false;
    EXPECT_EQ(statistics_tables_1d(*project, columns)[4].columns(), 10u);
}

TEST_F(StatisticsExport, the_csv_holds_the_chosen_sections_as_the_grids_show_them)
{
    struct t_case {
        char list_separator;
        bool two_d;
        std::uint8_t utilized_parts, reused_waste, materials, finals, summary;
    };
    const t_case cases[] = {
        {';', false, 1, 1, 1, 1, 1},
        {',', false, 0, 1, 0, 1, 1},
        {'\t', true, 1, 0, 1, 0, 0},
        {' ', true, 0, 0, 0, 1, 1},
    };
    for (const t_case& c : cases) {
        t_print_statistics_options options;
        options.list_separator = c.list_separator;
        options.utilized_parts = c.utilized_parts;
        options.utilized_stock = 0;
        options.garbage_waste = 1;
        options.reused_waste = c.reused_waste;
        options.materials = c.materials;
        options.finals = c.finals;
        options.summary = c.summary;
        const std::filesystem::path path = folder / "statistics.csv";
        const bool written = c.two_d ? write_statistics_csv_2d(*project, columns, options, {}, path)
                                     : write_statistics_csv_1d(*project, columns, options, path);
        ASSERT_TRUE(written);
        const std::vector<t_statistics_table> tables =
            c.two_d ? statistics_tables_2d(*project, columns) : statistics_tables_1d(*project, columns);
        std::vector<std::string> expected = expected_rows(tables, options);
        std::vector<std::string> read = python_csv_rows(path, c.list_separator);
        if (c.two_d && c.summary) {
            const auto summary = std::find(read.begin(), read.end(), json_row({"Summary"}));
            ASSERT_NE(summary, read.end());
            EXPECT_EQ(read.end() - summary, static_cast<long>(project->sheets_2d.count() + 2));
            read.erase(summary - 1, read.end());
        }
        EXPECT_EQ(read, expected) << c.list_separator;
        EXPECT_EQ(std::count(read.begin(), read.end(), json_row({"Summary"})), 0) << "the linear file has no summary";
    }
}

TEST_F(StatisticsExport, numbers_follow_the_chosen_decimal_separator)
{
    t_comma_user_locale user;
    if (!user.in_force()) GTEST_SKIP() << k_comma_locale << " is not installed";
    t_print_statistics_options options;
    options.decimal_separator = ',';
    const std::filesystem::path path = folder / "statistics.csv";
    ASSERT_TRUE(write_statistics_csv_1d(*project, columns, options, path));
    const std::string bytes = read_bytes(path);
    EXPECT_NE(bytes.find("\n1200,5;"), std::string::npos) << bytes;
    options.decimal_separator = '.';
    ASSERT_TRUE(write_statistics_csv_1d(*project, columns, options, path));
    EXPECT_NE(read_bytes(path).find("\n1200.5;"), std::string::npos);
}

TEST_F(StatisticsExport, a_file_that_cannot_be_written_fails_and_leaves_nothing)
{
    write_bytes(folder / "plain", "x");
    EXPECT_FALSE(write_statistics_csv_1d(*project, columns, {}, folder / "plain" / "statistics.csv"));
    EXPECT_FALSE(write_statistics_csv_2d(*project, columns, {}, {}, folder / "plain" / "statistics.csv"));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain"});
}

}  // namespace

namespace {

// The figures of a statistics CSV as a spreadsheet would add them up, by the reader of the tests:
// "<list>|area" (length x width x quantity), "<list>|length" (length x quantity) and
// "<list>|count" (quantity) for each list; "materials|<column>" for each column of the
// per-material table, summed over its rows; and "<caption>" for each of the other statistics.
std::map<std::string, double> statistics_csv_figures(const std::filesystem::path& path)
{
    const char* script = R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f, delimiter=';'))
sections, current = {}, None
for row in rows:
    if not any(row):
        current = None
    elif current is None:
        current = sections.setdefault(row[0], [])
    else:
        current.append(row)
def number(text):
    return float(text) if text.strip() else 0.0
for title, body in sections.items():
    if title == 'Other statistics':
        for caption, value in body:
            print(caption, number(value), sep='\t')
        continue
    captions, data = body[0], [dict(zip(body[0], r)) for r in body[1:]]
    if title == 'Statistics for each type of material':
        for caption in captions:
            if caption != 'Material':
                print('materials|' + caption, sum(number(r[caption]) for r in data), sep='\t')
        continue
    q = lambda r: number(r['Quantity'])
    print(title + '|count', sum(q(r) for r in data), sep='\t')
    print(title + '|length', sum(number(r['Length']) * q(r) for r in data), sep='\t')
    if 'Width' in captions:
        print(title + '|area', sum(number(r['Length']) * number(r['Width']) * q(r) for r in data), sep='\t')
)";
    const t_python_result result = run_python(script, {path.string()});
    EXPECT_EQ(result.exit_code, 0);
    std::map<std::string, double> figures;
    std::istringstream lines(result.output);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) figures[line.substr(0, tab)] = std::stod(line.substr(tab + 1));
    }
    return figures;
}

} // namespace

// Seeded jobs of sheets and bars, with and without trims (kept out of the engine or laid out by
// it), kerf, grain and a minimal useful size, on each sheet strategy: in the CSV of each, every
// total is the sum of its list, the per-material table adds up to the totals, and the parts,
// offcuts and scrap make up the boards and bars.
TEST(StatisticsCsv, every_total_is_the_sum_of_its_list_and_the_rows_make_up_the_stock)
{
    apply_language("English");
    t_table_columns columns;
    set_default_column_layouts(columns);
    set_default_column_visibility(columns);
    t_temp_folder folder;
    t_print_statistics_options options;
    options.list_separator = ';';
    options.decimal_separator = '.';
    const std::filesystem::path sheets_csv = folder / "sheets.csv";
    const std::filesystem::path bars_csv = folder / "bars.csv";
    for (int job = 0; job < 12; ++job) {
        const int trims = job % 3; // none, left to the engine, taken off before the run
        const bool kerf = job / 3 % 2 == 1;
        const bool grain = job / 6 == 1;
        auto project = std::make_unique<t_project>();
        g_project = project.get();
        t_project& p = *project;
        std::mt19937 random(static_cast<unsigned>(job) + 1);
        for (int i = 0; i < 5; ++i) {
            t_part_record& part = add_part_row(p, L"wood", 2, 100 + random() % 700, 80 + random() % 500,
                                               1 + static_cast<std::int32_t>(random() % 5));
            part.grain = grain ? 1 : 0;
            part.allow_rotation = grain ? 0 : 1;
            add_part_row(p, L"steel", 1, 200 + random() % 1500, 0, 1 + static_cast<std::int32_t>(random() % 4));
        }
        add_stock_row(p, L"wood", 2, 2000, 1000, 20, 40);
        add_stock_row(p, L"steel", 1, 3000, 0, 20, 25);
        t_stock_record& board = p.stock.rows[0];
        t_stock_record& bar = p.stock.rows[1];
        board.grain = grain ? 1 : 0;
        if (trims != 0) {
            board.trim = {len(10), len(10), len(10), len(10)};
            bar.trim.left_thick = len(10);
            bar.trim.right_thick = len(15);
        }
        t_technical_parameters& technical = p.technical_parameters;
        technical.rectangular.trim_everything_from_beginning = trims == 2 ? 1 : 0;
        technical.rectangular.which_optimization_engine = job % 4 == 3 ? 1 : job % 2 * 2;
        technical.rectangular.cutter_thickness = len(kerf ? 4 : 0);
        technical.linear.cutter_thickness = len(kerf ? 3 : 0);
        technical.rectangular.minimal_useful_size = len(job % 2 == 0 ? 0 : 150);
        technical.linear.minimal_useful_size = len(job % 2 == 0 ? 0 : 400);
        ASSERT_EQ(run_optimization({}).code, k_result_ok) << job;
        ASSERT_TRUE(write_statistics_csv_2d(p, columns, options, {}, sheets_csv));
        ASSERT_TRUE(write_statistics_csv_1d(p, columns, options, bars_csv));
        g_project = nullptr;

        std::map<std::string, double> f = statistics_csv_figures(sheets_csv);
        ASSERT_EQ(f.count("Disposed waste|area"), 1u) << job;
        const double stock = f["Area of utilized sheets"];
        const auto expect_sum = [&](double total, double sum, const char* what) {
            EXPECT_NEAR(total, sum, 1e-6 * stock) << what << " of job " << job;
        };
        expect_sum(f["Total used area"], f["Utilized parts|area"], "used area");
        expect_sum(stock, f["Utilized Stock|area"], "sheet area");
        expect_sum(f["All reused waste"], f["Reused waste|area"], "reused");
        expect_sum(f["All discarded scrap"], f["Disposed waste|area"], "discarded");
        expect_sum(f["Number of utilized parts"], f["Utilized parts|count"], "parts");
        expect_sum(f["materials|Area of utilized parts"], f["Total used area"], "used per material");
        expect_sum(f["materials|Reused waste"], f["All reused waste"], "reused per material");
        expect_sum(f["materials|Disposed waste"], f["All discarded scrap"], "discarded per material");
        expect_sum(f["Total used area"] + f["All reused waste"] + f["All discarded scrap"], stock, "the boards");
        if (trims != 0 || kerf) {
            EXPECT_GT(f["All discarded scrap"], 0.0) << job; // the trims and the cuts
        }

        f = statistics_csv_figures(bars_csv);
        const double bars = f["Size of used bars"];
        expect_sum(bars, f["Utilized Stock|length"], "bar length");
        expect_sum(f["All reused waste"], f["Reused waste|length"], "reused");
        expect_sum(f["All discarded scrap"], f["Disposed waste|length"], "discarded");
        expect_sum(f["Number of utilized parts"], f["Utilized parts|count"], "parts");
        expect_sum(f["materials|Reused waste"], f["All reused waste"], "reused per material");
        expect_sum(f["materials|Disposed waste"], f["All discarded scrap"], "discarded per material");
        expect_sum(f["Total used length"] + f["All reused waste"] + f["All discarded scrap"], bars, "the bars");
    }
}
