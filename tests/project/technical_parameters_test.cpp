#include "project/technical_parameters.h"

#include "model/locale_guard.h"
#include "project/project.h"
#include "project/run_preparation.h"
#include "texts/languages.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A comma-decimal locale exists only where one was generated (localedef -i de_DE -f UTF-8 de_DE.UTF-8).
constexpr const char* k_comma_locale = "de_DE.UTF-8";

class TechnicalFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tavlo_technical_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::wstring path(const char* name) const { return (folder_ / name).wstring(); }

    void write(const char* name, const std::string& text) const
    {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    std::string read(const char* name) const
    {
        std::ifstream stream(folder_ / name, std::ios::binary);
        std::stringstream buffer;
        buffer << stream.rdbuf();
        return buffer.str();
    }
    // A technical_parameters element of the given inner XML, loaded over a default record.
    t_technical_parameters loaded(const std::string& inner, t_technical_parameters start = {}) const
    {
        write("in.xml", "<?xml version=\"1.0\"?><data><technical_parameters>" + inner +
                            "</technical_parameters></data>");
        EXPECT_TRUE(start.load_file(path("in.xml")));
        return start;
    }

    std::filesystem::path folder_;
};

std::vector<std::string> child_names(pugi::xml_node node)
{
    std::vector<std::string> names;
    for (pugi::xml_node child : node.children()) names.push_back(child.name());
    return names;
}

TEST(TechnicalParameters, constructor_defaults)
{
    const t_technical_parameters p;
    EXPECT_EQ(p.linear.optimization_level, 100);
    EXPECT_EQ(p.rectangular.optimization_level, 100);
    EXPECT_EQ(p.true_shape.optimization_level, 1);
    EXPECT_EQ(p.rectangular.number_of_stages, 0);
    EXPECT_EQ(p.rectangular.max_digits_after_comma, 3);
    EXPECT_EQ(p.rectangular.add_grinding_thickness_to_part_size, 1);
    EXPECT_EQ(p.linear.add_grinding_thickness_to_part_size, 1);
    EXPECT_EQ(p.true_shape.num_threads, 4);
    EXPECT_EQ(p.rectangular.num_threads, 2);
    EXPECT_EQ(p.linear.num_threads, 2);
    EXPECT_EQ(p.round_to_fractional_power_of_2_index, 4);
    EXPECT_EQ(p.price_per_what, 0);
    EXPECT_DOUBLE_EQ(p.linear.precision, 0.001);
    EXPECT_DOUBLE_EQ(p.rectangular.precision, 1e-6);
    EXPECT_DOUBLE_EQ(p.linking_distance, 0.01);
    EXPECT_EQ(p.allow_mix_layers, 1);

    t_rectangular_parameters changed;
    changed.optimization_level = 7;
    changed.cutter_thickness = t_mixed_number::from_double(3.0);
    changed.set_defaults();
    EXPECT_TRUE(changed.equals(t_rectangular_parameters{}));
}

TEST(TechnicalParameters, write_order_of_the_element)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("technical_parameters");
    t_technical_parameters().write_xml(element);
    EXPECT_EQ(child_names(element),
              (std::vector<std::string>{"price_per_what", "round_to_fractional_power_of_2_index", "rectangular",
                                        "linear"}));
    EXPECT_EQ(child_names(element.child("rectangular")),
              (std::vector<std::string>{
                  "random_seed", "precision", "cutter_thickness", "use_the_same_cutter_thickness_for_all_materials",
                  "minimal_break_width", "minimal_break_length_2d", "size_tolerance", "maximal_cut_length",
                  "minimal_useful_size", "optimization_level", "cut_all_strips_first",
                  "first_direction_multi_stages", "number_of_stages", "only_pieces_of_the_same_size_in_a_strip",
                  "single_piece_strips", "waste_type", "which_optimization_engine",
                  "subtract_band_thickness_from_part_size", "add_grinding_thickness_to_part_size",
                  "edge_band_tollerance", "trim_everything_from_beginning", "max_digits_after_comma",
                  "num_threads"}));
    EXPECT_EQ(child_names(element.child("linear")),
              (std::vector<std::string>{
                  "random_seed", "precision", "optimization_level", "optimization_type", "cutter_thickness",
                  "use_the_same_cutter_thickness_for_all_materials", "minimal_useful_size", "waste_less_equal_to",
                  "waste_greater_equal_to", "max_pieces_per_bar", "add_grinding_thickness_to_part_size",
                  "force_waste_to_fractional", "use_global_rotation_for_all_materials", "ox_rotation_allowed",
                  "oy_rotation_allowed", "oz_rotation_allowed", "num_threads"}));
    EXPECT_STREQ(element.child("rectangular").child("precision").text().get(), "1e-06");
    EXPECT_STREQ(element.child("linear").child("precision").text().get(), "0.001");
}

TEST_F(TechnicalFile, round_trip_keeps_everything_written)
{
    t_technical_parameters saved;
    saved.price_per_what = 1;
    saved.round_to_fractional_power_of_2_index = 2;
    saved.rectangular.cutter_thickness = t_mixed_number{3, 8, 4.0};
    saved.rectangular.minimal_useful_size = t_mixed_number::from_double(300.5);
    saved.rectangular.waste_type = 1;
    saved.rectangular.which_optimization_engine = 2;
    saved.linear.cutter_thickness = t_mixed_number::from_double(2.5);
    saved.linear.waste_greater_equal_to = t_mixed_number{1, 16, 0.0};
    saved.linear.precision = 0.0001234567;
    saved.linear.random_seed = 77;
    saved.linear.oy_rotation_allowed = 0;
    ASSERT_TRUE(saved.save_file(path("technical.xml")));

    // Free-shape and DXF settings are never written: the loaded record keeps its own.
    t_technical_parameters back;
    back.true_shape.num_threads = 3;
    back.linking_distance = 0.5;
    ASSERT_TRUE(back.load_file(path("technical.xml")));
    EXPECT_EQ(back.true_shape.num_threads, 3);
    EXPECT_DOUBLE_EQ(back.linking_distance, 0.5);
    EXPECT_EQ(back.rectangular.number_of_stages, 0) << "the default it stands for, as written";
    EXPECT_EQ(back.linear.precision, saved.linear.precision); // every digit, not six
    back.true_shape = saved.true_shape;
    back.linking_distance = saved.linking_distance;
    EXPECT_TRUE(back.equals(saved));

    // Nothing is left beside the file.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
    EXPECT_EQ(files, 1);
    EXPECT_EQ(read("technical.xml").rfind("<?xml version=\"1.0\"?>\n<data>\n\t<technical_parameters>\n", 0), 0u);
}

// A value survives its own save: save, load and save again write the same bytes, for the new
// record, one with every written field changed, and whatever a foreign file held once it was read.
TEST_F(TechnicalFile, save_load_save_is_a_fixed_point_for_every_field)
{
    t_technical_parameters changed;
    changed.price_per_what = 2;
    changed.round_to_fractional_power_of_2_index = 1;
    t_rectangular_parameters& r = changed.rectangular;
    r.random_seed = 11;
    r.precision = 0.000123;
    r.cutter_thickness = t_mixed_number{1, 8, 3.0};
    r.use_the_same_cutter_thickness_for_all_materials = 0;
    r.minimal_break_width = t_mixed_number::from_double(12.5);
    r.minimal_break_length_2d = t_mixed_number::from_double(7.25);
    r.size_tolerance = t_mixed_number::from_double(0.5);
    r.maximal_cut_length = t_mixed_number::from_double(2000);
    r.minimal_useful_size = t_mixed_number::from_double(150);
    r.optimization_level = 37;
    r.cut_all_strips_first = 1;
    r.first_direction_multi_stages = 1;
    r.number_of_stages = 4;
    r.only_pieces_of_the_same_size_in_a_strip = 1;
    r.single_piece_strips = 1;
    r.waste_type = 1;
    r.which_optimization_engine = 2;
    r.subtract_band_thickness_from_part_size = 1;
    r.add_grinding_thickness_to_part_size = 0;
    r.edge_band_tollerance = t_mixed_number::from_double(0.2);
    r.trim_everything_from_beginning = 1;
    r.max_digits_after_comma = 5;
    r.num_threads = 3;
    t_linear_parameters& l = changed.linear;
    l.random_seed = 5;
    l.precision = 0.02;
    l.optimization_level = 9;
    l.optimization_type = 2;
    l.cutter_thickness = t_mixed_number::from_double(4);
    l.use_the_same_cutter_thickness_for_all_materials = 0;
    l.minimal_useful_size = t_mixed_number::from_double(80);
    l.waste_less_equal_to = t_mixed_number::from_double(10);
    l.waste_greater_equal_to = t_mixed_number::from_double(500);
    l.max_pieces_per_bar = 6;
    l.add_grinding_thickness_to_part_size = 0;
    l.force_waste_to_fractional = 0;
    l.use_global_rotation_for_all_materials = 1;
    l.ox_rotation_allowed = 0;
    l.oy_rotation_allowed = 0;
    l.oz_rotation_allowed = 0;
    l.num_threads = 5;
    const t_technical_parameters foreign = loaded(
        "<price_per_what>-4</price_per_what><round_to_fractional_power_of_2_index>9</round_to_fractional_power_of_2_index>"
        "<rectangular><number_of_stages>-3</number_of_stages><optimization_level>0</optimization_level>"
        "<num_threads>-1</num_threads><precision>0</precision><waste_type>7</waste_type>"
        "<max_digits_after_comma>-2</max_digits_after_comma><cutter_thickness>-1 1/3</cutter_thickness></rectangular>"
        "<linear><optimization_type>-1</optimization_type><max_pieces_per_bar>-8</max_pieces_per_bar>"
        "<precision>-inf</precision><random_seed>99999999999</random_seed></linear>");
    const struct {
        const char* name;
        t_technical_parameters record;
    } cases[] = {{"new", t_technical_parameters{}}, {"changed", changed}, {"foreign", foreign}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.record.save_file(path("first.xml")));
        t_technical_parameters back;
        back.linear.num_threads = back.rectangular.num_threads = 7;  // a record of other values
        ASSERT_TRUE(back.load_file(path("first.xml")));
        ASSERT_TRUE(back.save_file(path("second.xml")));
        EXPECT_EQ(read("second.xml"), read("first.xml"));
        t_technical_parameters expected = c.record;
        expected.true_shape = back.true_shape;  // never written
        EXPECT_TRUE(back.equals(expected));
    }
}

// Where each piece of each sheet lies, one sheet a line.
std::string sheet_plan(const t_project& project)
{
    std::ostringstream plan;
    for (const auto& sheet : project.sheets_2d.items) {
        plan << sheet->quantity << ':';
        for (const t_placed_piece& piece : sheet->pieces)
            plan << ' ' << piece.top_x.to_double() << ',' << piece.top_y.to_double() << ' '
                 << piece.length.to_double() << 'x' << piece.width.to_double();
        plan << '\n';
    }
    return plan.str();
}

// The sheets of a job of 33 pieces run with the parameters given.
std::string plan_with(const t_technical_parameters& parameters)
{
    t_project project;
    g_project = &project;
    project.technical_parameters = parameters;
    const double sizes[][3] = {{600, 400, 9}, {450, 300, 12}, {800, 200, 8}, {300, 300, 4}};
    for (const auto& [length, width, quantity] : sizes) {
        t_part_record& part = project.parts.rows.emplace_back();
        part.kind = 2;
        part.length = t_mixed_number::from_double(length);
        part.width = t_mixed_number::from_double(width);
        part.quantity = static_cast<std::int32_t>(quantity);
        part.material = L"wood";
        part.id = static_cast<std::int32_t>(project.parts.rows.size() - 1);
    }
    t_stock_record& board = project.stock.rows.emplace_back();
    board.kind = 2;
    board.length = t_mixed_number::from_double(2440);
    board.width = t_mixed_number::from_double(1220);
    board.quantity = 10;
    board.material = L"wood";
    prepare_run(project);
    run_optimization({});
    g_project = nullptr;
    return sheet_plan(project);
}

// A run after settings went through technical.xml plans as one before: the new record's stages
// among them.
TEST_F(TechnicalFile, a_run_after_a_round_trip_gives_the_same_plan)
{
    apply_language("English");
    for (const int engine : {0, 2}) {
        SCOPED_TRACE(engine);
        t_technical_parameters fresh;
        fresh.rectangular.which_optimization_engine = engine;
        fresh.rectangular.optimization_level = 3;
        ASSERT_TRUE(fresh.save_file(path("technical.xml")));
        t_technical_parameters back;
        ASSERT_TRUE(back.load_file(path("technical.xml")));
        const std::string before = plan_with(fresh);
        EXPECT_FALSE(before.empty());
        EXPECT_EQ(plan_with(back), before);
    }
}

TEST_F(TechnicalFile, comma_locale_still_writes_and_reads_points)
{
    t_technical_parameters saved;
    saved.linear.precision = 0.25;
    saved.rectangular.cutter_thickness = t_mixed_number::from_double(3.5);
    {
        t_numeric_locale_guard comma(k_comma_locale);
        if (!comma.switched()) GTEST_SKIP() << k_comma_locale << " is not installed";
        ASSERT_TRUE(saved.save_file(path("technical.xml")));
        t_technical_parameters back;
        ASSERT_TRUE(back.load_file(path("technical.xml")));
        EXPECT_DOUBLE_EQ(back.linear.precision, 0.25);
        EXPECT_DOUBLE_EQ(back.rectangular.cutter_thickness.to_double(), 3.5);
        EXPECT_STREQ(current_decimal_separator(), ",");
    }
    const std::string text = read("technical.xml");
    EXPECT_NE(text.find("<precision>0.25</precision>"), std::string::npos);
    EXPECT_NE(text.find("<cutter_thickness>3.5</cutter_thickness>"), std::string::npos);
}

TEST_F(TechnicalFile, missing_elements_take_the_readers_defaults)
{
    t_technical_parameters start;
    start.rectangular.cutter_thickness = t_mixed_number::from_double(9.0);
    start.price_per_what = 1;
    const t_technical_parameters p = loaded("<rectangular/><linear/>", start);
    EXPECT_EQ(p.price_per_what, 0);
    EXPECT_EQ(p.round_to_fractional_power_of_2_index, 4);
    EXPECT_DOUBLE_EQ(p.rectangular.cutter_thickness.to_double(), 0.0);
    EXPECT_EQ(p.rectangular.optimization_level, 1);
    EXPECT_EQ(p.rectangular.number_of_stages, 3);
    EXPECT_EQ(p.rectangular.add_grinding_thickness_to_part_size, 0);
    EXPECT_EQ(p.rectangular.max_digits_after_comma, 1);
    EXPECT_EQ(p.linear.optimization_level, 1);
    EXPECT_EQ(p.linear.add_grinding_thickness_to_part_size, 0);
    EXPECT_EQ(p.linear.force_waste_to_fractional, 1);
    EXPECT_EQ(p.linear.oz_rotation_allowed, 1);
    EXPECT_DOUBLE_EQ(p.linear.precision, 0.001);
    // No true_shape and no dxf element: both blocks stay as they were.
    EXPECT_TRUE(p.true_shape.equals(t_true_shape_parameters{}));
    EXPECT_DOUBLE_EQ(p.linking_distance, 0.01);
}

TEST_F(TechnicalFile, fraction_setting_and_its_older_name)
{
    struct t_case {
        const char* inner;
        int index;
    };
    const t_case cases[] = {
        {"<round_to_fractional_index>3</round_to_fractional_index>", 4},
        {"<round_to_fractional_index>5</round_to_fractional_index>", 4}, // 6 is out of range
        {"<round_to_fractional_index>0</round_to_fractional_index>", 1},
        {"<round_to_fractional_index>0</round_to_fractional_index>"
         "<round_to_fractional_power_of_2_index>2</round_to_fractional_power_of_2_index>",
         2},
        {"<round_to_fractional_power_of_2_index>5</round_to_fractional_power_of_2_index>", 5},
        {"<round_to_fractional_power_of_2_index>-1</round_to_fractional_power_of_2_index>", 4},
        {"<round_to_fractional_power_of_2_index>x</round_to_fractional_power_of_2_index>", 0},
    };
    for (const t_case& c : cases) EXPECT_EQ(loaded(c.inner).round_to_fractional_power_of_2_index, c.index) << c.inner;
}

TEST_F(TechnicalFile, older_flat_file_fills_both_blocks_from_the_same_children)
{
    const t_technical_parameters p = loaded(
        "<cutter_thickness_2d>4</cutter_thickness_2d><cutter_thickness_1d>3</cutter_thickness_1d>"
        "<minimal_useful_size_2d>300</minimal_useful_size_2d><minimal_useful_size_1d>200</minimal_useful_size_1d>"
        "<waste_less_equal_to_1d>50</waste_less_equal_to_1d><waste_greater_equal_to_1d>10</waste_greater_equal_to_1d>"
        "<optimization_level>7</optimization_level><precision>0.01</precision>");
    EXPECT_DOUBLE_EQ(p.rectangular.cutter_thickness.to_double(), 4.0);
    EXPECT_DOUBLE_EQ(p.linear.cutter_thickness.to_double(), 3.0);
    EXPECT_DOUBLE_EQ(p.rectangular.minimal_useful_size.to_double(), 300.0);
    EXPECT_DOUBLE_EQ(p.linear.minimal_useful_size.to_double(), 200.0);
    EXPECT_DOUBLE_EQ(p.linear.waste_less_equal_to.to_double(), 50.0);
    EXPECT_DOUBLE_EQ(p.linear.waste_greater_equal_to.to_double(), 10.0);
    EXPECT_EQ(p.rectangular.optimization_level, 7);
    EXPECT_EQ(p.linear.optimization_level, 7);
    EXPECT_DOUBLE_EQ(p.rectangular.precision, 0.01);
    EXPECT_DOUBLE_EQ(p.linear.precision, 0.01);

    // The current name wins over the older one.
    const t_technical_parameters both =
        loaded("<rectangular><cutter_thickness_2d>4</cutter_thickness_2d><cutter_thickness>5 1/2</cutter_thickness>"
               "</rectangular>");
    EXPECT_DOUBLE_EQ(both.rectangular.cutter_thickness.to_double(), 5.5);
}

TEST_F(TechnicalFile, range_rules_and_bounds_of_foreign_files)
{
    // 0 or less is the engine's default of two stages, kept as 0; 1 is one stage.
    EXPECT_EQ(loaded("<rectangular><number_of_stages>0</number_of_stages></rectangular>").rectangular.number_of_stages, 0);
    EXPECT_EQ(loaded("<rectangular><number_of_stages>-2</number_of_stages></rectangular>").rectangular.number_of_stages, 0);
    EXPECT_EQ(loaded("<rectangular><number_of_stages>1</number_of_stages></rectangular>").rectangular.number_of_stages, 1);
    EXPECT_EQ(loaded("<rectangular><number_of_stages>99</number_of_stages></rectangular>").rectangular.number_of_stages, 10);
    EXPECT_EQ(loaded("<linear><optimization_type>-3</optimization_type></linear>").linear.optimization_type, 0);

    // Levels, thread counts, tolerances and selectors that could make a run endless or crash it.
    const t_technical_parameters p = loaded(
        "<rectangular><optimization_level>999999999</optimization_level><num_threads>100000</num_threads>"
        "<precision>-1</precision><which_optimization_engine>7</which_optimization_engine>"
        "<waste_type>9</waste_type></rectangular>"
        "<linear><optimization_level>-5</optimization_level><num_threads>0</num_threads>"
        "<precision>nan</precision></linear>"
        "<true_shape><optimization_level>99999999999</optimization_level><num_threads>0</num_threads>"
        "<resolution>0</resolution><precision>0</precision><cutter_diameter>-3</cutter_diameter>"
        "<starting_corner>37</starting_corner><rotation_center>x</rotation_center><cutter_type></cutter_type>"
        "</true_shape>");
    EXPECT_EQ(p.rectangular.optimization_level, k_max_rectangular_level);
    EXPECT_EQ(p.rectangular.num_threads, k_max_threads);
    EXPECT_DOUBLE_EQ(p.rectangular.precision, 1e-6);
    EXPECT_EQ(p.rectangular.which_optimization_engine, 0);
    EXPECT_EQ(p.rectangular.waste_type, 0);
    EXPECT_EQ(p.linear.optimization_level, 1);
    EXPECT_EQ(p.linear.num_threads, 1);
    EXPECT_DOUBLE_EQ(p.linear.precision, 0.001);
    EXPECT_EQ(p.true_shape.optimization_level, k_max_true_shape_level);
    EXPECT_EQ(p.true_shape.num_threads, 2);
    EXPECT_DOUBLE_EQ(p.true_shape.resolution, 1.0);
    EXPECT_DOUBLE_EQ(p.true_shape.precision, 1e-6);
    EXPECT_DOUBLE_EQ(p.true_shape.cutter_diameter, 0.0);
    EXPECT_EQ(p.true_shape.starting_corner, 3); // first character only
    EXPECT_EQ(p.true_shape.rotation_center, 1);
    EXPECT_EQ(p.true_shape.cutter_type, 0);

    t_technical_parameters start;
    start.true_shape.cutter_type = 1;
    const t_technical_parameters kept = loaded("<true_shape><cutter_type></cutter_type>"
                                               "<resolution>0.0001</resolution></true_shape>",
                                               start);
    EXPECT_EQ(kept.true_shape.cutter_type, 1); // an empty text keeps the value
    EXPECT_DOUBLE_EQ(kept.true_shape.resolution, k_min_resolution);
}

TEST_F(TechnicalFile, numbers_that_are_none_read_as_defaults_and_every_digit_survives_a_save)
{
    t_technical_parameters loaded_record = loaded(
        "<rectangular><cutter_thickness>nan</cutter_thickness><size_tolerance>1e999</size_tolerance>"
        "<maximal_cut_length>-inf</maximal_cut_length><minimal_useful_size>1234.5678901</minimal_useful_size>"
        "</rectangular><linear><waste_less_equal_to>inf 1/2</waste_less_equal_to>"
        "<precision>0.00012345678901</precision></linear>");
    EXPECT_EQ(loaded_record.rectangular.cutter_thickness.to_double(), 0.0);
    EXPECT_EQ(loaded_record.rectangular.size_tolerance.to_double(), 0.0);
    EXPECT_EQ(loaded_record.rectangular.maximal_cut_length.to_double(), 0.0);
    EXPECT_EQ(loaded_record.linear.waste_less_equal_to.to_double(), 0.0);

    ASSERT_TRUE(loaded_record.save_file(path("technical.xml")));
    const std::string first = read("technical.xml");
    EXPECT_EQ(first.find("nan"), std::string::npos);
    EXPECT_EQ(first.find("inf"), std::string::npos);
    t_technical_parameters back;
    ASSERT_TRUE(back.load_file(path("technical.xml")));
    EXPECT_EQ(back.rectangular.minimal_useful_size.to_double(), 1234.5678901);
    EXPECT_EQ(back.linear.precision, 0.00012345678901);
    ASSERT_TRUE(back.save_file(path("technical.xml")));
    EXPECT_EQ(read("technical.xml"), first);
}

TEST_F(TechnicalFile, dxf_block_is_read_only_when_present)
{
    t_technical_parameters start;
    start.linking_distance = 2.0;
    start.allow_mix_layers = 0;
    const t_technical_parameters empty_block = loaded("<dxf/>", start);
    EXPECT_DOUBLE_EQ(empty_block.linking_distance, 0.01);
    EXPECT_EQ(empty_block.allow_mix_layers, 1);
    const t_technical_parameters set = loaded(
        "<dxf><linking_distance>0.5</linking_distance><allow_mix_layers>0</allow_mix_layers></dxf>", start);
    EXPECT_DOUBLE_EQ(set.linking_distance, 0.5);
    EXPECT_EQ(set.allow_mix_layers, 0);
}

TEST_F(TechnicalFile, load_refuses_what_is_not_a_technical_file_and_changes_nothing)
{
    t_technical_parameters p;
    p.price_per_what = 1;
    p.linear.random_seed = 5;
    const t_technical_parameters before = p;
    EXPECT_FALSE(p.load_file(path("missing.xml")));
    write("root.xml", "<settings><technical_parameters><price_per_what>0</price_per_what></technical_parameters></settings>");
    EXPECT_FALSE(p.load_file(path("root.xml")));
    write("empty_data.xml", "<data><other/></data>");
    EXPECT_FALSE(p.load_file(path("empty_data.xml")));
    write("broken.xml", "<data><technical_parameters><price_per_what>0</price");
    EXPECT_FALSE(p.load_file(path("broken.xml")));
    EXPECT_TRUE(p.equals(before));
}

TEST_F(TechnicalFile, save_into_a_missing_folder_fails_and_leaves_the_old_file)
{
    EXPECT_FALSE(t_technical_parameters().save_file(path("no_such_folder/technical.xml")));
    write("technical.xml", "old");
    std::filesystem::create_directory(folder_ / "technical.xml.dir");
    // A directory in the way of the rename: the old file stays whole and no temporary is left.
    EXPECT_FALSE(t_technical_parameters().save_file(path("technical.xml.dir")));
    EXPECT_EQ(read("technical.xml"), "old");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
    EXPECT_EQ(files, 2);
}

} // namespace
