#include "files/materials_file.h"

#include "files_fixture.h"
#include "model/locale_guard.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* k_comma_locale = "de_DE.UTF-8";

class MaterialsFile : public FilesTest {
protected:
    void TearDown() override
    {
        g_material_types = {};
        FilesTest::TearDown();
    }
};

TEST_F(MaterialsFile, materials_without_name_are_dropped_and_missing_fields_default)
{
    write("sheets_bars.xml", "<data><materials><rectangular>"
                             "<material><name>Oak</name><thickness>18 1/2</thickness><label>L</label>"
                             "<filename>oak.png</filename><color>255</color><mass>12.5</mass></material>"
                             "<material><name/><thickness>5</thickness></material>"
                             "<material><name>Pine</name><other/></material>"
                             "</rectangular></materials></data>");
    ASSERT_TRUE(read_materials_file(path("sheets_bars.xml")));
    ASSERT_EQ(g_material_types.items.size(), 2u);
    const t_material_type& oak = g_material_types.items[0];
    EXPECT_EQ(oak.name, L"Oak");
    EXPECT_EQ(oak.thickness.numerator, 1);
    EXPECT_EQ(oak.thickness.whole, 18.0);
    EXPECT_EQ(oak.label, L"L");
    EXPECT_EQ(oak.file_name, L"oak.png");
    EXPECT_EQ(oak.color, 255);
    EXPECT_EQ(oak.mass.to_double(), 12.5);
    const t_material_type& pine = g_material_types.items[1];
    EXPECT_EQ(pine.name, L"Pine");
    EXPECT_EQ(pine.file_name, L"");
    EXPECT_EQ(pine.color, 0xFFFFFF);
    EXPECT_EQ(pine.thickness.to_double(), 0.0);
}

TEST_F(MaterialsFile, files_without_the_rectangular_list_are_refused)
{
    g_material_types.items.push_back({L"Kept", L"", {}, 0, L"", {}});
    for (const char* text : {"<data><materials><other/></materials></data>", "<data><rectangular/></data>",
                             "<Data><materials><rectangular/></materials></Data>", "<data><materials>"}) {
        write("sheets_bars.xml", text);
        EXPECT_FALSE(read_materials_file(path("sheets_bars.xml"))) << text;
        ASSERT_EQ(g_material_types.items.size(), 1u) << text;
    }
    EXPECT_FALSE(read_materials_file(path("missing.xml")));
    EXPECT_EQ(g_material_types.items[0].name, L"Kept");
}

TEST_F(MaterialsFile, writes_every_field_with_point_decimals_and_marks_the_result)
{
    t_material_type_list list;
    list.items.push_back({L"Birch", L"", t_mixed_number::from_double(18.5), 16777215, L"", {}});
    list.items.push_back({L"", L"unnamed", {}, 0, L"", {}});
    list.changed = 1;
    {
        t_numeric_locale_guard comma(k_comma_locale);
        if (!comma.switched()) GTEST_SKIP() << k_comma_locale << " is not installed";
        ASSERT_TRUE(list.write_file(path("sheets_bars.xml")));
    }
    EXPECT_EQ(list.changed, 0);
    EXPECT_EQ(read("sheets_bars.xml"), "<?xml version=\"1.0\"?>\n<data>\n\t<materials>\n\t\t<rectangular>\n"
                                       "\t\t\t<material>\n\t\t\t\t<name>Birch</name>\n"
                                       "\t\t\t\t<thickness>18.5</thickness>\n\t\t\t\t<label />\n"
                                       "\t\t\t\t<filename />\n\t\t\t\t<color>16777215</color>\n"
                                       "\t\t\t\t<mass>0</mass>\n\t\t\t</material>\n"
                                       "\t\t</rectangular>\n\t</materials>\n</data>\n");
    std::filesystem::create_directory(at("folder.xml"));
    EXPECT_FALSE(list.write_file(path("folder.xml")));
    EXPECT_EQ(list.changed, 1);
}

} // namespace
