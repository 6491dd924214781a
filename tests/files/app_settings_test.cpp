#include "files/app_settings.h"

#include "columns/import_template.h"
#include "files/data_paths.h"
#include "files/interface_layout.h"
#include "files/materials_file.h"
#include "files/program_settings.h"
#include "files/start_up_globals.h"
#include "files_fixture.h"
#include "fixed_clock.h"
#include "model/locale_guard.h"
#include "texts/languages.h"
#include "texts/maker.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test starts from the globals as the program starts them and leaves them so.
class AppSettings : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        reset_globals();
        std::filesystem::create_directories(at("documents"));
        std::filesystem::create_directories(at("config"));
    }
    void TearDown() override
    {
        std::string message;
        if (settings_) settings_->shut_down(message);
        settings_.reset();
        reset_globals();
        unsetenv("LC_ALL");
        set_process_numeric_locale(k_c_numeric_locale);
        FilesTest::TearDown();
    }
    static void reset_globals()
    {
        g_program_settings = t_program_settings();
        g_interface_layout = t_interface_layout();
        g_data_paths = t_data_paths();
        g_stock_file_path.clear();
        g_material_types = t_material_type_list();
        g_program_version = k_program_version;
    }

    t_app_settings& start()
    {
        std::string message;
        if (settings_) settings_->shut_down(message);
        settings_ = std::make_unique<t_app_settings>();
        settings_->local_time = fixed_local_time;
        settings_->start_up(path("documents") + L"/", path("config") + L"/");
        return *settings_;
    }
    bool stop(std::string& message)
    {
        const bool written = settings_->shut_down(message);
        settings_.reset();
        return written;
    }
    std::string interface_xml() const { return "config/interface.xml"; }

    std::unique_ptr<t_app_settings> settings_;
};

TEST_F(AppSettings, first_start_then_shut_down_then_a_second_start)
{
    t_app_settings& settings = start();
    EXPECT_EQ(settings.first_run, 1);
    EXPECT_TRUE(std::filesystem::is_directory(at("documents/ruvex/tavlo/backup/extra_components")));
    EXPECT_EQ(g_stock_file_path, path("documents") + L"/ruvex/tavlo/stock.xml");
    EXPECT_EQ(g_data_paths.interface_file, path("config") + L"/interface.xml");
    EXPECT_STREQ(g_program_settings.language, "English");
    ASSERT_NE(g_project, nullptr);
    EXPECT_EQ(g_project->parts.count(), 3u);
    EXPECT_EQ(g_project->stock.count(), 2u);
    ASSERT_NE(g_project_metadata, nullptr);
    EXPECT_EQ(g_project_metadata->program_version, "2025.11.2.0");
    const std::array<std::int32_t, 7> creation{125, 9, 24, 13, 5, 7, 0};
    EXPECT_EQ(g_project_metadata->creation_time, creation);
    EXPECT_EQ(g_parts_import_template.count(), 8u);
    EXPECT_EQ(g_interface_layout.font_grid.face_name, L""); // the windows give it the system's font

    g_interface_layout.two_panels = 1;
    g_project->technical_parameters.linear.random_seed = 0;
    g_project->technical_parameters.rectangular.number_of_stages = 4;
    std::string message;
    ASSERT_TRUE(stop(message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(g_project, nullptr);
    EXPECT_EQ(g_project_metadata, nullptr);
    EXPECT_EQ(g_parts_import_template.count(), 0u);
    EXPECT_NE(read(interface_xml()).find("<two_panels>1</two_panels>"), std::string::npos);
    EXPECT_NE(read("config/technical.xml").find("<number_of_stages>4</number_of_stages>"), std::string::npos);

    g_interface_layout.two_panels = 0;
    t_app_settings& again = start();
    EXPECT_EQ(again.first_run, 0);
    EXPECT_EQ(g_interface_layout.two_panels, 1);
    EXPECT_EQ(g_project->technical_parameters.rectangular.number_of_stages, 4);
    EXPECT_EQ(g_project->parts.count(), 0u); // no sample data
    EXPECT_EQ(g_interface_layout.font_grid.assigned, 0);
}

TEST_F(AppSettings, what_interface_xml_holds_decides_the_first_run)
{
    struct t_case {
        const char* text; // nullptr: no file
        int first_run;
        int two_panels;
    };
    const t_case cases[] = {
        {nullptr, 1, 0},
        {"<data><interface_layout><two_panels>1", 1, 0}, // not well-formed
        {"<Data><interface_layout><two_panels>1</two_panels></interface_layout></Data>", 1, 0},
        {"<data><interface_layout><two_panels>1</two_panels></interface_layout></data>", 0, 1},
    };
    for (const t_case& c : cases) {
        std::filesystem::remove(at(interface_xml()));
        if (c.text) write(interface_xml(), c.text);
        reset_globals();
        g_program_settings.set_language("French");
        const t_app_settings& settings = start();
        EXPECT_EQ(settings.first_run, c.first_run) << (c.text ? c.text : "no file");
        EXPECT_EQ(g_interface_layout.two_panels, c.two_panels) << (c.text ? c.text : "no file");
        // A first run is English; a file without interface_settings keeps the program's settings.
        EXPECT_STREQ(g_program_settings.language, c.first_run ? "English" : "French");
    }
    // The malformed file is replaced at shut-down by one that reads.
    write(interface_xml(), "<data><interface_layout>");
    start();
    std::string message;
    ASSERT_TRUE(stop(message));
    EXPECT_EQ(start().first_run, 0);
}

TEST_F(AppSettings, stored_column_choices_and_import_orders)
{
    start();
    t_table_columns& columns = g_interface_layout.columns;
    const t_import_column_order template_order = columns.import_parts_as_string;
    ASSERT_GT(template_order.count(), 0u);
    // A column the user cannot toggle, hidden last time, is shown again; a hidden Customer stays.
    columns.parts.quantity.visible = false;
    columns.parts.customer.visible = false;
    columns.import_stock_as_string.clear();
    columns.import_stock_as_string.keywords = {"", "PRICE", "LENGTH"};
    columns.import_parts_as_string.clear();
    std::string message;
    ASSERT_TRUE(stop(message));

    g_interface_layout = t_interface_layout();
    start();
    EXPECT_TRUE(columns.parts.quantity.visible);
    EXPECT_FALSE(columns.parts.customer.visible);
    EXPECT_EQ(columns.import_parts_as_string, template_order); // left empty: the template's order
    const std::vector<std::string> kept = {"", "PRICE", "LENGTH"};
    EXPECT_EQ(columns.import_stock_as_string.keywords, kept);
}

TEST_F(AppSettings, the_users_decimal_separator_after_start_up)
{
    if (!t_numeric_locale_guard("de_DE.UTF-8").switched()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    start();
    EXPECT_STREQ(current_decimal_separator(), ",");
    // Files still get points.
    g_project->technical_parameters.rectangular.precision = 0.5;
    std::string message;
    ASSERT_TRUE(stop(message));
    EXPECT_NE(read("config/technical.xml").find("<precision>0.5</precision>"), std::string::npos);
}

TEST_F(AppSettings, shut_down_reports_every_file_it_could_not_write)
{
    start();
    // The configuration folder is a file now, and a folder stands where sheets_bars.xml goes.
    std::filesystem::remove_all(at("config"));
    write("config", "");
    std::filesystem::create_directory(at("documents/ruvex/tavlo/sheets_bars.xml"));
    g_material_types.changed = 1;
    std::string message;
    EXPECT_FALSE(stop(message));
    EXPECT_EQ(message, "Cannot save interface settings! Please contact us by email at: " TAVLO_MAKER_CONTACT_EMAIL "\n"
                       "Cannot save technical settings! Please contact us by email at: " TAVLO_MAKER_CONTACT_EMAIL "\n"
                       "Cannot save materials types! Please contact us by email at: " TAVLO_MAKER_CONTACT_EMAIL);
    EXPECT_EQ(g_project, nullptr);
    EXPECT_EQ(g_project_metadata, nullptr);
    EXPECT_EQ(g_stock_import_template.count(), 0u);
}

TEST_F(AppSettings, materials_are_read_at_start_and_written_only_when_changed)
{
    std::filesystem::create_directories(at("documents/ruvex/tavlo"));
    write("documents/ruvex/tavlo/sheets_bars.xml", "<data><materials><rectangular><material><name>Oak</name>"
                                                 "</material></rectangular></materials></data>");
    start();
    ASSERT_EQ(g_material_types.items.size(), 1u);
    std::string message;
    ASSERT_TRUE(stop(message));
    EXPECT_EQ(read("documents/ruvex/tavlo/sheets_bars.xml").find("<?xml"), std::string::npos); // untouched
}

TEST(StartUpGlobals, versions_and_the_stop_file)
{
    EXPECT_EQ(g_settings_version, "2025.10.22.0");
    EXPECT_STREQ(k_program_version, "2025.11.2.0");

    t_project project;
    g_project = &project;
    project.stop = false;
    g_stop_file_path.clear();
    batch_stop_file_callback();
    EXPECT_FALSE(project.stop);
    const std::filesystem::path stop_file = std::filesystem::temp_directory_path() /
                                            ("tavlo_stop_" + std::to_string(getpid()));
    g_stop_file_path = stop_file.wstring();
    batch_stop_file_callback();
    EXPECT_FALSE(project.stop);
    std::ofstream(stop_file) << "";
    batch_stop_file_callback();
    EXPECT_TRUE(project.stop);
    std::filesystem::remove(stop_file);
    g_stop_file_path.clear();
    g_project = nullptr;
}

} // namespace
