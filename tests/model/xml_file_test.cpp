#include "model/xml_file.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class XmlFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tavlo_xml_file_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::wstring path(const char* name) const { return (folder_ / name).wstring(); }
    void write(const char* name, const std::string& bytes) const
    {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    std::string read(const char* name) const
    {
        std::ifstream stream(folder_ / name, std::ios::binary);
        std::stringstream buffer;
        buffer << stream.rdbuf();
        return buffer.str();
    }

    std::filesystem::path folder_;
};

TEST_F(XmlFile, saves_pugixmls_default_form_with_tabs_and_lf)
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    data.append_child("parts").append_child("row").append_child("length").text().set("2 1/2");
    data.append_child("stock");
    ASSERT_TRUE(save_xml_document(document, path("out.xml")));
    EXPECT_EQ(read("out.xml"), "<?xml version=\"1.0\"?>\n<data>\n\t<parts>\n\t\t<row>\n\t\t\t<length>2 1/2</length>\n"
                               "\t\t</row>\n\t</parts>\n\t<stock />\n</data>\n");
}

// Lists whose items are written one at a time give the bytes of the whole document saved at once:
// lists at several depths, beside other elements, with no item, and items of several elements.
TEST_F(XmlFile, items_written_one_at_a_time_give_the_whole_documents_bytes)
{
    const auto fill = [](pugi::xml_node item, int i) {
        item.append_child("n").text().set(i);
        if (i % 2 == 0) item.append_child("empty");
        item.append_child("text").text().set("a < b & \"c\"");
    };
    pugi::xml_document whole;
    pugi::xml_document skeleton;
    std::vector<pugi::xml_node> lists;
    for (pugi::xml_document* document : {&whole, &skeleton}) {
        pugi::xml_node data = document->append_child("data");
        data.append_child("before").text().set("1");
        pugi::xml_node results = data.append_child("results");
        pugi::xml_node many = results.append_child("many");
        pugi::xml_node none = results.append_child("none");
        pugi::xml_node two = data.append_child("two");
        data.append_child("after");
        if (document == &skeleton) {
            lists = {many, none, two};
            continue;
        }
        for (int i = 0; i < 5; ++i) fill(many.append_child("item"), i);
        fill(two.append_child("first"), 7);
        fill(two.append_child("second"), 8);
    }
    ASSERT_TRUE(save_xml_document_with_items(
        skeleton, lists,
        [&fill](pugi::xml_node list, const std::function<void(const pugi::xml_document&)>& write) {
            pugi::xml_document item;
            const std::string name = list.name();
            for (int i = 0; name == "many" && i < 5; ++i) {
                item.reset();
                fill(item.append_child("item"), i);
                write(item);
            }
            if (name != "two") return;
            item.reset();
            fill(item.append_child("first"), 7);
            fill(item.append_child("second"), 8);
            write(item);
        },
        path("items.xml")));
    EXPECT_EQ(read("items.xml"), xml_document_text(whole));
}

TEST_F(XmlFile, byte_order_marks_and_encodings_load)
{
    const std::string utf8_bom = "\xEF\xBB\xBF<data><v>\xC3\xA4</v></data>";
    // "<data><v>ä</v></data>" in UTF-16 little-endian with its mark.
    std::string utf16_le = "\xFF\xFE";
    for (char16_t c : std::u16string(u"<data><v>\u00E4</v></data>")) {
        utf16_le += static_cast<char>(c & 0xFF);
        utf16_le += static_cast<char>(c >> 8);
    }
    for (const std::string& bytes : {utf8_bom, utf16_le}) {
        write("in.xml", bytes);
        pugi::xml_document document;
        ASSERT_TRUE(load_xml_document(document, path("in.xml")));
        EXPECT_STREQ(data_root(document).child("v").text().get(), "\xC3\xA4");
    }
}

TEST_F(XmlFile, root_must_be_data_and_the_file_well_formed)
{
    pugi::xml_document document;
    write("upper.xml", "<Data><v>1</v></Data>");
    ASSERT_TRUE(load_xml_document(document, path("upper.xml")));
    EXPECT_FALSE(data_root(document));
    write("broken.xml", "<data><v>1</data>");
    EXPECT_FALSE(load_xml_document(document, path("broken.xml")));
    EXPECT_FALSE(load_xml_document(document, path("missing.xml")));
    EXPECT_FALSE(load_xml_document(document, L""));
}

TEST_F(XmlFile, read_only_target_is_not_replaced)
{
    write("stock.xml", "old");
    std::filesystem::permissions(folder_ / "stock.xml", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read |
                                                            std::filesystem::perms::others_read);
    pugi::xml_document document;
    document.append_child("data");
    EXPECT_FALSE(save_xml_document(document, path("stock.xml")));
    EXPECT_EQ(read("stock.xml"), "old");
    std::filesystem::permissions(folder_ / "stock.xml", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(save_xml_document(document, path("stock.xml")));
    EXPECT_EQ(read("stock.xml"), "<?xml version=\"1.0\"?>\n<data />\n");
}

} // namespace
