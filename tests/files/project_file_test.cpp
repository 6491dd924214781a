#include "files/project_file.h"

#include "files/parts_list_file.h"
#include "files/result_elements.h"
#include "files/input_elements.h"
#include "files_fixture.h"
#include "fixed_clock.h"
#include "model/locale_guard.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

namespace {

t_mixed_number decimal(double value) { return t_mixed_number::from_double(value); }

class ProjectFile : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        apply_language("English");
        project_ = std::make_unique<t_project>();
        g_project = project_.get();
        std::tm time{};
        metadata_ = std::make_unique<t_project_metadata>(time);
        g_project_metadata = metadata_.get();
    }
    void TearDown() override
    {
        g_project_metadata = nullptr;
        g_project = nullptr;
        FilesTest::TearDown();
    }
    t_project& p() { return *project_; }

    t_part_record& add_part(const wchar_t* material, double length, t_mixed_number width, std::int32_t quantity)
    {
        t_part_record& part = p().parts.rows.emplace_back();
        part.kind = width.to_double() == 0.0 ? 1 : 2;
        part.length = decimal(length);
        part.width = width;
        part.quantity = quantity;
        part.material = material;
        part.id = static_cast<std::int32_t>(p().parts.rows.size() - 1);
        return part;
    }
    t_stock_record& add_stock(const wchar_t* material, double length, double width, std::int32_t quantity)
    {
        t_stock_record& stock = p().stock.rows.emplace_back();
        stock.kind = width == 0.0 ? 1 : 2;
        stock.length = decimal(length);
        stock.width = decimal(width);
        stock.quantity = quantity;
        stock.material = material;
        stock.price = 25;
        stock.id = static_cast<std::int32_t>(p().stock.rows.size() - 1);
        return stock;
    }

    // Sheets and bars of two materials, with trims, labels and a fraction, optimized for real.
    void optimize_a_job()
    {
        add_part(L"wood", 600, decimal(400), 4).label = L"door <1>";
        add_part(L"wood", 300, {1, 2, 200.0}, 6).customer = L"Ann & Bo";
        add_part(L"steel", 1200, decimal(0), 3).label = L"rail";
        add_part(L"steel", 900, decimal(0), 2);
        add_stock(L"wood", 2000, 1000, 5).trim.left_thick = decimal(10);
        add_stock(L"steel", 3000, 0, 4).trim.right_thick = decimal(5);
        p().stock.rows.back().label = L"bar";
        ASSERT_EQ(run_optimization({}).code, 0);
        ASSERT_GT(p().sheets_2d.count(), 0u);
        ASSERT_GT(p().bars.count(), 0u);
    }

    std::unique_ptr<t_project> project_;
    std::unique_ptr<t_project_metadata> metadata_;
};

// Every stored field of the results and rows, as the writers give it.
std::string results_text(const t_project& project)
{
    pugi::xml_document document;
    t_numeric_locale_guard c_numbers(k_c_numeric_locale);
    for (const auto& sheet : project.sheets_2d.items) write_sheet_element(document.append_child("sheet"), *sheet);
    for (const auto& bar : project.bars.items) write_bar_element(document.append_child("bar"), *bar);
    write_part_rows(document.append_child("parts"), project.parts);
    write_stock_rows(document.append_child("stock"), project.stock);
    std::ostringstream out;
    document.save(out);
    return out.str();
}

TEST_F(ProjectFile, optimized_project_reads_back_field_for_field)
{
    optimize_a_job();
    metadata_->comments = L"first job";
    p().technical_parameters.linear.random_seed = 5;
    ASSERT_TRUE(save_project_with_results(path("project.xml")));

    std::size_t pieces = 0;
    for (const auto& sheet : p().sheets_2d.items) pieces += sheet->num_pieces();
    for (const auto& bar : p().bars.items) pieces += bar->num_pieces();
    const std::string counted =
        python_on("import sys, xml.etree.ElementTree as E\n"
                  "d = E.parse(sys.argv[1]).getroot()\n"
                  "print(len(d.findall('results/linear/bar')), len(d.findall('results/rectangular/sheet')),\n"
                  "      len(d.findall('results/linear/bar/pieces/piece')) +\n"
                  "      len(d.findall('results/rectangular/sheet/pieces/piece')), d.find('comments').text,\n"
                  "      [c.tag for c in d])\n",
                  at("project.xml"));
    EXPECT_EQ(counted, std::to_string(p().bars.count()) + " " + std::to_string(p().sheets_2d.count()) + " " +
                           std::to_string(pieces) +
                           " first job ['parts', 'stock', 'technical_parameters', 'interface_settings', 'results', "
                           "'demand_file_name', "
                           "'program_version', 'working_dir', 'settings_dir', 'creation_time', 'comments']\n");

    t_project fresh;
    metadata_->comments.clear();
    ASSERT_TRUE(read_project_file(path("project.xml"), fresh, t_project_sections{}));
    EXPECT_EQ(results_text(fresh), results_text(p()));
    EXPECT_EQ(fresh.technical_parameters.linear.random_seed, 5);
    EXPECT_EQ(metadata_->comments, L"first job");
    // What is not stored keeps a new record's values.
    EXPECT_EQ(fresh.sheets_2d[0].pieces[0].part_index, -1);
    EXPECT_EQ(fresh.sheets_2d[0].board.top_x.to_double(), 0.0);
    EXPECT_EQ(fresh.sheets_2d[0].board.bottom_x.to_double(), fresh.sheets_2d[0].board.length.to_double());
}

TEST_F(ProjectFile, result_flags_and_sections_of_a_read)
{
    optimize_a_job();
    ASSERT_TRUE(write_project_file(path("project.xml"), p(), t_project_sections{}));
    t_project_sections inputs_only;
    inputs_only.bars = inputs_only.sheets = false;
    t_project fresh;
    fresh.bars.append(t_bar_result{});
    fresh.technical_parameters.linear.random_seed = 77;
    t_project_sections no_technical;
    no_technical.technical = false;
    ASSERT_TRUE(read_project_file(path("project.xml"), fresh, no_technical));
    EXPECT_EQ(fresh.technical_parameters.linear.random_seed, 77);
    ASSERT_TRUE(read_project_file(path("project.xml"), fresh, inputs_only));
    EXPECT_TRUE(fresh.bars.empty());
    EXPECT_TRUE(fresh.sheets_2d.empty());
    EXPECT_EQ(fresh.parts.count(), 4u);

    // A layout standing for several sheets marks the read list grouped.
    p().sheets_2d[0].quantity = 3;
    ASSERT_TRUE(write_project_file(path("project.xml"), p(), t_project_sections{}));
    ASSERT_TRUE(read_project_file(path("project.xml"), fresh, t_project_sections{}));
    EXPECT_EQ(fresh.sheets_2d.grouped, 1);
}

// The command-line load: what each file leaves in the tables and their saved flags.
TEST_F(ProjectFile, command_line_loads)
{
    {
        t_project source;
        t_part_record& banded = source.parts.rows.emplace_back();
        banded.length = decimal(500);
        banded.width = decimal(300);
        banded.edge_band.top_name = L"Oak";
        banded.edge_band.top_thick = decimal(2);
        banded.grinding.left_thick = decimal(1);
        t_stock_record& trimmed = source.stock.rows.emplace_back();
        trimmed.length = decimal(2800);
        trimmed.width = decimal(2070);
        trimmed.trim.top_thick = decimal(10);
        ASSERT_TRUE(write_project_file(path("full.xml"), source, t_project_sections{}));
        source.stock.rows.clear();
        ASSERT_TRUE(write_project_file(path("no_stock.xml"), source, t_project_sections{}));
        source.parts.rows.clear();
        ASSERT_TRUE(write_project_file(path("empty.xml"), source, t_project_sections{}));
    }
    write("broken.xml", "<data><parts>");
    struct t_case {
        const char* file;
        bool loaded;
        std::size_t parts;
        std::size_t stock;
        int parts_saved;
        int stock_saved;
    };
    const t_case cases[] = {
        {"full.xml", true, 1, 1, 0, 0},
        {"no_stock.xml", true, 1, 2, 0, 1}, // the table keeps what stock.xml holds, trims too
        {"empty.xml", true, 0, 2, 1, 1},
        {"broken.xml", false, 2, 2, 1, 1},  // nothing changes
        {"missing.xml", false, 2, 2, 1, 1},
    };
    for (const t_case& c : cases) {
        p().parts.rows.assign(2, t_part_record{});
        p().stock.rows.assign(2, t_stock_record{});
        p().parts.rows[0].edge_band.top_name = L"kept";
        p().stock.rows[0].trim.top_thick = decimal(5);
        p().parts.saved = 1;
        p().stock.saved = 1;
        EXPECT_EQ(load_project_inputs(path(c.file)), c.loaded) << c.file;
        EXPECT_EQ(p().parts.count(), c.parts) << c.file;
        EXPECT_EQ(p().stock.count(), c.stock) << c.file;
        EXPECT_EQ(p().parts.saved, c.parts_saved) << c.file;
        EXPECT_EQ(p().stock.saved, c.stock_saved) << c.file;
        if (!c.loaded) {
            EXPECT_EQ(p().parts.rows[0].edge_band.top_name, L"kept") << c.file; // no clean-up either
            continue;
        }
        if (c.parts == 1) {
            EXPECT_FALSE(p().parts.rows[0].edge_band.has_any_band()) << c.file;
            EXPECT_TRUE(p().parts.rows[0].grinding.is_exactly_zero()) << c.file;
            EXPECT_EQ(p().parts.rows[0].id, 0) << c.file;
        }
        EXPECT_EQ(p().stock.rows[0].trim.is_exactly_zero(), c.stock == 1) << c.file;
    }
}

TEST_F(ProjectFile, clean_up_touches_only_the_tables_asked)
{
    p().parts.rows.emplace_back().angle_1 = 45;
    p().stock.rows.emplace_back().trim.top_thick = decimal(5);
    clean_up_after_project_load(p(), false, true);
    EXPECT_EQ(p().parts.rows[0].angle_1, 45.0);
    EXPECT_TRUE(p().stock.rows[0].trim.is_exactly_zero());
    clean_up_after_project_load(p(), true, false);
    EXPECT_EQ(p().parts.rows[0].angle_1, 90.0);
}

TEST_F(ProjectFile, probe_reports_what_a_file_holds)
{
    t_parts_table parts;
    parts.rows.emplace_back();
    t_extra_components_table components;
    ASSERT_TRUE(write_parts_list_file(path("parts.xml"), parts, components));
    t_project_probe probe;
    probe.comments = L"old";
    probe.stock = true;
    ASSERT_TRUE(probe_project_file(path("parts.xml"), probe));
    EXPECT_TRUE(probe.parts);
    EXPECT_FALSE(probe.stock || probe.technical || probe.results);
    EXPECT_EQ(probe.comments, L"");

    probe.comments = L"kept";
    write("upper.xml", "<Data><parts/></Data>");
    EXPECT_FALSE(probe_project_file(path("upper.xml"), probe));
    EXPECT_FALSE(probe.parts);
    EXPECT_EQ(probe.comments, L"kept");

    // A project without comments clears those of an earlier one.
    metadata_->comments = L"earlier";
    ASSERT_TRUE(read_project_file(path("parts.xml"), p(), t_project_sections{}));
    EXPECT_EQ(metadata_->comments, L"");
}

// Results are bounded by what a run makes: the layouts, each counted by its quantity and with at
// least one place, stand for no more than k_max_file_rows pieces, and the records ungrouping copies
// with them (pieces, cuts, relative cuts, wastes) for no more than k_max_layout_records. A file beyond
// either is refused whole (by the probe too), with the message that says so and nothing read; one at
// the limit is taken without expanding anything.
TEST_F(ProjectFile, results_standing_for_more_pieces_than_a_run_makes_are_refused)
{
    const auto items = [](const std::string& container, const std::string& item, int count) {
        std::string text;
        text.append("<").append(container).append(">");
        for (int i = 0; i < count; ++i) text.append("<").append(item).append("/>");
        return text.append("</").append(container).append(">");
    };
    const auto sheet = [](const char* quantity, int pieces, const std::string& records = {}) {
        std::string text = "<sheet><quantity>" + std::string(quantity) + "</quantity><pieces>";
        for (int i = 0; i < pieces; ++i) text += "<piece><length>10</length></piece>";
        return text + "</pieces>" + records + "</sheet>";
    };
    const auto bar = [](const char* quantity) {
        return "<bar><length>100</length><quantity>" + std::string(quantity) + "</quantity><pieces><piece/><piece/></pieces></bar>";
    };
    const struct {
        const char* name;
        std::string results;
        bool taken;
    } cases[] = {
        {"a quantity of two milliards", "<rectangular>" + sheet("2000000000", 1) + "</rectangular>", false},
        {"one layout at the limit", "<rectangular>" + sheet("1000000", 1) + "</rectangular>", true},
        {"a sheet without pieces counts as one", "<rectangular>" + sheet("1000001", 0) + "</rectangular>", false},
        {"quantity times pieces", "<rectangular>" + sheet("400000", 3) + "</rectangular>", false},
        {"summed over the layouts",
         "<rectangular>" + sheet("600000", 1) + sheet("400001", 1) + "</rectangular>", false},
        {"bars alike", "<linear>" + bar("500001") + "</linear>", false},
        {"bars at the limit", "<linear>" + bar("500000") + "</linear>", true},
        {"cuts copied with every sheet", "<rectangular>" + sheet("1000", 1, items("cuts", "cut", 24000)) + "</rectangular>",
         false},
        {"records at their limit", "<rectangular>" + sheet("1000", 1, items("cuts", "cut", 23999)) + "</rectangular>",
         true},
        {"relative cuts and wastes alike",
         "<rectangular>" +
             sheet("12000", 1, items("relative_cuts", "relative_cut", 1000) + items("wastes", "waste", 1000)) +
             "</rectangular>",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write("results.xml", "<data><parts><row><length>5</length></row></parts><results>" + c.results +
                                 "</results></data>");
        p().parts.rows.assign(2, t_part_record{});
        std::string message;
        EXPECT_EQ(read_project_file(path("results.xml"), p(), t_project_sections{}, &message), c.taken);
        t_project_probe probe;
        EXPECT_EQ(probe_project_file(path("results.xml"), probe, &message), c.taken);
        EXPECT_EQ(load_project_inputs(path("results.xml")), c.taken);
        if (c.taken) {
            EXPECT_EQ(p().sheets_2d.count() + p().bars.count(), 1u);
            continue;
        }
        EXPECT_EQ(message, "The file holds more rows, pieces or sheets than a run can use, at most: 1000000\n" +
                               at("results.xml").string());
        EXPECT_EQ(p().parts.count(), 2u) << "nothing read";
    }
}

// A layout stands for one sheet or bar at least: a quantity below one, or none, reads as one, as
// the statistics count it.
TEST_F(ProjectFile, a_layout_quantity_below_one_reads_as_one)
{
    write("quantities.xml", "<data><results><rectangular><sheet><quantity>0</quantity></sheet>"
                            "<sheet><quantity>-5</quantity></sheet><sheet/><sheet><quantity>3</quantity></sheet>"
                            "</rectangular><linear><bar><length>100</length><quantity>-3</quantity></bar>"
                            "<bar><length>100</length><quantity>2</quantity></bar></linear></results></data>");
    ASSERT_TRUE(read_project_file(path("quantities.xml"), p(), t_project_sections{}));
    std::vector<std::int32_t> quantities;
    for (const auto& sheet : p().sheets_2d.items) quantities.push_back(sheet->quantity);
    for (const auto& bar : p().bars.items) quantities.push_back(bar->quantity);
    EXPECT_EQ(quantities, (std::vector<std::int32_t>{1, 1, 1, 3, 1, 2}));
}

// A project's settings survive their own save: a new record's, and the staged engine's with the
// default stages, come back as they were written.
TEST_F(ProjectFile, save_load_save_of_the_settings_is_a_fixed_point)
{
    for (const int engine : {0, 2}) {
        p().technical_parameters = t_technical_parameters{};
        p().technical_parameters.rectangular.which_optimization_engine = engine;
        const t_project_sections settings_only{false, false, true, false, false};
        ASSERT_TRUE(write_project_file(path("first.xml"), p(), settings_only));
        t_project back;
        ASSERT_TRUE(read_project_file(path("first.xml"), back, settings_only));
        ASSERT_TRUE(write_project_file(path("second.xml"), back, settings_only));
        EXPECT_EQ(read("second.xml"), read("first.xml")) << engine;
        EXPECT_EQ(back.technical_parameters.rectangular.number_of_stages, 0) << engine;
    }
}

TEST(ProjectMetadata, creation_time_as_the_broken_down_local_time)
{
    t_project_metadata metadata(fixed_local_time());
    metadata.program_version = "2025.11.2.0";
    pugi::xml_document document;
    metadata.write_xml(document.append_child("data"));
    std::ostringstream out;
    document.child("data").print(out, "", pugi::format_raw);
    EXPECT_EQ(out.str(), "<data><demand_file_name/><program_version>2025.11.2.0</program_version><working_dir/>"
                         "<settings_dir/><creation_time><year>125</year><mon>9</mon><mday>24</mday><hour>13</hour>"
                         "<min>5</min><sec>7</sec><isdst>0</isdst></creation_time><comments/></data>");
}

} // namespace
