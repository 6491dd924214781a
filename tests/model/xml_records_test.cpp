#include "model/xml_records.h"

#include "model/xml_file.h"
#include "model/xml_values.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class XmlRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tavlo_xml_records_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::wstring write(const std::string& bytes) const
    {
        std::ofstream(folder_ / "in.xml", std::ios::binary) << bytes;
        return (folder_ / "in.xml").wstring();
    }

    std::filesystem::path folder_;
};

std::string text_of(pugi::xml_node node)
{
    pugi::xml_document copy;
    copy.append_copy(node);
    return xml_document_text(copy);
}

// What a read hands over: each record's text after its list's name, then the rest's text, and the
// times it started.
struct t_handed {
    std::vector<std::string> records;
    std::string rest;
    int starts = 0;
    t_xml_records_read result = t_xml_records_read::unreadable;
};

const std::vector<std::string_view> k_rows_path{"data", "parts"};
const std::vector<std::string_view> k_sheets_path{"data", "results", "rectangular"};

t_handed read_records(const std::wstring& path, int stop_after = -1)
{
    t_handed handed;
    auto take = [&handed, stop_after](const char* list) {
        return [&handed, stop_after, list](pugi::xml_node record) {
            handed.records.push_back(std::string(list) + ":" + text_of(record));
            return stop_after < 0 || static_cast<int>(handed.records.size()) < stop_after;
        };
    };
    const t_xml_record_list lists[] = {{k_rows_path, "row", take("row")}, {k_sheets_path, "sheet", take("sheet")}};
    pugi::xml_document rest;
    handed.result = read_xml_records(
        path, lists,
        [&] {
            ++handed.starts;
            handed.records.clear();
        },
        rest);
    handed.rest = xml_document_text(rest);
    return handed;
}

// The same from the whole document as the parser loads it: the records of each list in document
// order, then the document without them, or whole where the file is one that is loaded whole.
t_handed expected_records(const std::wstring& path, bool loaded_whole = false)
{
    t_handed handed;
    pugi::xml_document document;
    if (!load_xml_document(document, path)) return handed;
    handed.result = t_xml_records_read::read;
    for (const auto& [path_of, item] : {std::pair{&k_rows_path, "row"}, std::pair{&k_sheets_path, "sheet"}}) {
        pugi::xml_node list = document;
        for (const std::string_view step : *path_of) list = first_child_element(list, step);
        std::vector<pugi::xml_node> records;
        for_each_child_element(list, item, [&](pugi::xml_node record) { records.push_back(record); });
        for (pugi::xml_node record : records) {
            handed.records.push_back(std::string(item) + ":" + text_of(record));
            if (!loaded_whole) list.remove_child(record);
        }
    }
    handed.rest = xml_document_text(document);
    return handed;
}

std::string utf16_le(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

TEST_F(XmlRecords, hands_over_what_the_whole_document_holds)
{
    const std::string row = "<row><length>1</length><label>a &amp; b</label></row>";
    const std::string cases[] = {
        "<?xml version=\"1.0\"?>\n<data>\n\t<parts>\n\t\t" + row + "\n\t\t<row/>\n\t</parts>\n\t<x>1</x>\n</data>\n",
        // BOM, comments and processing instructions around and inside the records, CDATA that looks
        // like markup, an attribute holding '>' and '/', rows nested in rows.
        "\xEF\xBB\xBF<data><!-- <row> --><parts><?pi <row>?><row a=\"x>/y\"><label><![CDATA[</row><row>]]></label>"
        "<!-- </row> --><row><length>2</length></row></row>" + row + "</parts></data>",
        // Rows of a second parts element, of an element of another name and outside data are not records.
        "<data><stock><row>9</row></stock><parts>" + row + "</parts><parts><row>8</row></parts><row>7</row></data>",
        // Both lists, the results after the rows, an empty sheet element and white space in tags.
        "<data ><parts >" + row + "</parts ><results><rectangular><sheet><quantity>2</quantity></sheet >"
        "<sheet/></rectangular><linear><bar/></linear></results></data>",
        // No record list at all, and the root not named data.
        "<data><comments>c</comments></data>",
        "<Data><parts>" + row + "</parts></Data>",
    };
    // Loaded whole, the records left in the rest: UTF-16 text, a document type declaration with an
    // entity, another encoding.
    const std::string whole_cases[] = {
        utf16_le(u"<data><parts><row><label>\u00E4</label></row></parts></data>"),
        "<!DOCTYPE data [<!ENTITY e \"entity\">]><data><parts><row><label>&e;</label></row></parts></data>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><data><parts><row><label>\xE4</label></row></parts></data>",
    };
    for (bool whole : {false, true}) {
        for (const std::string& bytes : whole ? std::span<const std::string>(whole_cases) : cases) {
            SCOPED_TRACE(bytes);
            const std::wstring path = write(bytes);
            const t_handed expected = expected_records(path, whole);
            ASSERT_EQ(expected.result, t_xml_records_read::read);
            const t_handed handed = read_records(path);
            EXPECT_EQ(handed.result, t_xml_records_read::read);
            EXPECT_EQ(handed.starts, whole ? 2 : 1);
            EXPECT_EQ(handed.records, expected.records);
            EXPECT_EQ(handed.rest, expected.rest);
        }
    }
}

TEST_F(XmlRecords, records_across_many_reads_of_the_file_come_whole_and_in_order)
{
    // Rows of growing size, some larger than one read of the file, cut anywhere by the reads.
    std::string bytes = "<data><parts>";
    for (int i = 0; i < 2000; ++i) {
        const std::size_t label = i % 500 == 499 ? std::size_t{3} << 19 : static_cast<std::size_t>(i % 100) * 37;
        bytes += "<row><id>" + std::to_string(i) + "</id><label>" + std::string(label, 'x') + "</label></row>\n";
    }
    bytes += "</parts></data>";
    ASSERT_GT(bytes.size(), std::size_t{4} << 20);
    const std::wstring path = write(bytes);
    const t_handed handed = read_records(path);
    EXPECT_EQ(handed.result, t_xml_records_read::read);
    EXPECT_EQ(handed.starts, 1);
    EXPECT_EQ(handed.records, expected_records(path).records);
}

TEST_F(XmlRecords, a_file_that_does_not_parse_starts_over_whole_and_is_refused)
{
    const std::string cases[] = {
        "<data><parts><row><length>1</row></parts></data>",  // a broken record
        "<data><parts><row>1</row></parts><x></data>",       // a broken rest
        "<data><parts><row>1</row></parts>",                 // no end
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        const t_handed handed = read_records(write(bytes));
        EXPECT_EQ(handed.result, t_xml_records_read::unreadable);
        EXPECT_EQ(handed.starts, 2);
    }
    // A NUL byte is left to the parser of the whole file, which takes it as it takes it.
    const std::wstring nul = write(std::string("<data><parts><row>1\0</row></parts></data>", 42));
    const t_handed handed = read_records(nul);
    EXPECT_EQ(handed.result, expected_records(nul).result);
    EXPECT_EQ(handed.starts, 2);
    EXPECT_EQ(read_records(write("")).result, t_xml_records_read::unreadable);
    EXPECT_EQ(read_records((folder_ / "missing.xml").wstring()).result, t_xml_records_read::unreadable);
}

TEST_F(XmlRecords, a_take_that_refuses_ends_the_read)
{
    const std::wstring path = write("<data><parts><row>1</row><row>2</row><row>3</row></parts></data>");
    const t_handed handed = read_records(path, 2);
    EXPECT_EQ(handed.result, t_xml_records_read::stopped);
    EXPECT_EQ(handed.records.size(), 2u);
    EXPECT_EQ(handed.starts, 1);
}

} // namespace
