// interface.xml as a whole: the file of the defaults byte for byte, the round trip of every stored
// field, what the reader does with a wrong root, a partial or a doubled file, and an independent
// parser's view of the written file.

#include "files/interface_settings_file.h"

#include "model/locale_guard.h"

#include "files_fixture.h"
#include "settings_test_values.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A comma-decimal locale exists only where one was generated (localedef -i de_DE -f UTF-8 de_DE.UTF-8).
constexpr const char* k_comma_locale = "de_DE.UTF-8";

// Read from the source tree: __FILE__ may be a path relative to the build folder, which is not where
// the tests run.
std::string golden(const char* name)
{
    const std::filesystem::path file = std::filesystem::path(TAVLO_SOURCE_DIR) / "tests/files/golden" / name;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) ADD_FAILURE() << "cannot read " << file;
    std::stringstream buffer;
    buffer << stream.rdbuf();
    return buffer.str();
}

// The records as the settings start-up leaves them before it reads the file.
t_interface_layout started_layout()
{
    t_interface_layout layout;
    set_default_column_layouts(layout.columns);
    set_default_column_visibility(layout.columns);
    return layout;
}

class InterfaceSettingsFile : public FilesTest {
protected:
    std::filesystem::path file() const { return at("interface.xml"); }
    void write_file(const std::string& bytes) const { write("interface.xml", bytes); }
};

TEST_F(InterfaceSettingsFile, the_defaults_are_written_byte_for_byte_with_point_decimals_under_a_comma_locale)
{
    t_numeric_locale_guard user(k_comma_locale);
    if (!user.switched()) GTEST_SKIP() << k_comma_locale << " is not installed";
    ASSERT_STREQ(current_decimal_separator(), ",");
    ASSERT_TRUE(write_interface_settings_file(file().wstring(), t_program_settings{}, started_layout()));
    EXPECT_STREQ(current_decimal_separator(), ",");
    const std::string written = read("interface.xml");
    EXPECT_EQ(written, golden("interface_defaults.xml"));
    EXPECT_NE(written.find("<label_margin>0.1</label_margin>"), std::string::npos);
}

TEST_F(InterfaceSettingsFile, every_stored_field_comes_back_in_fresh_records)
{
    t_program_settings settings = changed_program_settings();
    t_interface_layout layout = changed_interface_layout();
    settings.font.assigned = settings.demand_labels.font.assigned = layout.font_grid.assigned = 1;
    {
        t_numeric_locale_guard user(k_comma_locale);
        ASSERT_TRUE(write_interface_settings_file(file().wstring(), settings, layout));
    }
    t_program_settings read_settings;
    t_interface_layout read_layout = started_layout();
    ASSERT_TRUE(read_interface_settings_file(file().wstring(), read_settings, read_layout));

    // What is never stored: the two written-only margins, the run-time values and the assigned flags.
    const t_program_settings fresh;
    settings.cell_margin = fresh.cell_margin;
    settings.design_margin = fresh.design_margin;
    settings.show_info_1d.numbered_1d = 1;
    settings.show_info_2d.drawing_margin = k_default_drawing_margin;
    for (t_adhesive_labels_settings* labels : {&settings.demand_labels, &settings.inventory_labels})
        labels->num_labels_1d = labels->num_labels_parts = labels->num_labels_2d = 0;
    for (t_print_statistics_options* statistics :
         {&settings.print_statistics_options_1d, &settings.print_statistics_options_2d,
          &settings.print_statistics_options_any, &settings.print_statistics_options_extra}) {
        statistics->decimal_separator = '.';
        statistics->list_separator = ';';
    }
    settings.font.assigned = settings.demand_labels.font.assigned = layout.font_grid.assigned = 0;
    EXPECT_EQ(read_settings, settings);
    EXPECT_EQ(read_layout, layout);
}

TEST_F(InterfaceSettingsFile, the_reader_needs_a_data_root_and_merges_what_it_finds)
{
    const struct {
        const char* name;
        std::string content;
        bool result;
        const char* language;  // of the settings after reading
        std::int32_t parts_panel_height;
    } cases[] = {
        {"no file", "", false, "Deutsch", 410},
        {"not well-formed", "<data><interface_settings>", false, "Deutsch", 410},
        {"root of another case", "<Data><interface_settings/></Data>", false, "Deutsch", 410},
        {"another root", "<settings><interface_settings/></settings>", false, "Deutsch", 410},
        {"empty data", "<?xml version=\"1.0\"?>\n<data/>", true, "Deutsch", 410},
        {"only the layout", "<data><interface_layout><PartsPanelHeight>333</PartsPanelHeight></interface_layout></data>",
         true, "Deutsch", 333},
        {"two settings elements",
         "<data><interface_settings><language>Polski</language></interface_settings>"
         "<interface_settings><language>Dansk</language></interface_settings></data>",
         true, "Polski", 410},
        {"with a byte-order mark", "\xEF\xBB\xBF<data><interface_settings><language>Fran\xC3\xA7" "ais</language>"
                                   "</interface_settings></data>",
         true, "Fran\xC3\xA7" "ais", 410},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file());
        if (!c.content.empty()) write_file(c.content);
        t_program_settings settings = changed_program_settings();
        t_interface_layout layout = changed_interface_layout();
        EXPECT_EQ(read_interface_settings_file(file().wstring(), settings, layout), c.result);
        EXPECT_STREQ(settings.language, c.language);
        EXPECT_EQ(layout.PartsPanelHeight, c.parts_panel_height);
        if (c.result && std::strcmp(c.language, "Deutsch") == 0) {
            EXPECT_EQ(settings, changed_program_settings());
        }
        if (!c.result) {
            EXPECT_EQ(layout, changed_interface_layout());
        }
    }
}

TEST_F(InterfaceSettingsFile, a_failed_save_keeps_the_old_file_and_the_locale)
{
    write_file("<data/>");
    std::filesystem::create_directory(at("settings_in_the_way"));
    t_numeric_locale_guard user(k_comma_locale);
    EXPECT_FALSE(write_interface_settings_file(path("settings_in_the_way"), t_program_settings{},
                                               t_interface_layout{}));
    EXPECT_FALSE(write_interface_settings_file(path("missing/interface.xml"),
                                               t_program_settings{}, t_interface_layout{}));
    if (user.switched()) {
        EXPECT_STREQ(current_decimal_separator(), ",");
    }
    EXPECT_EQ(read("interface.xml"), "<data/>");
}

TEST_F(InterfaceSettingsFile, the_global_records_are_what_the_file_functions_use)
{
    g_program_settings.set_language("Nederlands");
    g_interface_layout.BasicDataWidth = 777;
    ASSERT_TRUE(write_interface_settings_file(file().wstring()));
    g_program_settings.set_defaults();
    g_interface_layout.reset_defaults();
    ASSERT_TRUE(read_interface_settings_file(file().wstring()));
    EXPECT_STREQ(g_program_settings.language, "Nederlands");
    EXPECT_EQ(g_interface_layout.BasicDataWidth, 777);
    g_program_settings.set_defaults();
    g_interface_layout.reset_defaults();
}

// The independent reader: the root, both sections, `columns` last in the layout, and the stored
// form of a one-blank separator.
TEST_F(InterfaceSettingsFile, an_independent_parser_reads_the_written_file)
{
    ASSERT_TRUE(write_interface_settings_file(file().wstring(), changed_program_settings(), started_layout()));
    const std::string script =
        "import sys, xml.etree.ElementTree as et\n"
        "root = et.parse(sys.argv[1]).getroot()\n"
        "print(root.tag, [c.tag for c in root])\n"
        "layout = root.find('interface_layout')\n"
        "print(list(layout)[-1].tag, list(layout)[-2].tag)\n"
        "settings = root.find('interface_settings')\n"
        "print(repr(settings.find('export_cuts_settings/separator').text), settings.find('language').text)\n"
        "print(settings.find('adhesive_labels/demand_labels/custom_text1').text.encode('utf-8').hex())\n";
    const std::string output = python_on(script, file());
    EXPECT_EQ(output,
              "data ['interface_settings', 'interface_layout']\n"
              "columns font_grid\n"
              "'&#x20;' Deutsch\n"
              "48616e646c6520776974682063617265202620e29da4\n");
}

}  // namespace
