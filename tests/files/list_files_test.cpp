#include "files/file_limits.h"
#include "fixed_clock.h"
#include "files/parts_list_file.h"
#include "files/project_file.h"
#include "files/stock_list_file.h"

#include "files_fixture.h"
#include "model/locale_guard.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A comma-decimal locale exists only where one was generated (localedef -i de_DE -f UTF-8 de_DE.UTF-8).
constexpr const char* k_comma_locale = "de_DE.UTF-8";

t_mixed_number decimal(double value) { return t_mixed_number::from_double(value); }

t_parts_table golden_parts()
{
    t_parts_table parts;
    t_part_record& first = parts.rows.emplace_back();
    first.length = decimal(500);
    first.width = {1, 2, 300.0};
    first.quantity = 2;
    first.allow_rotation = 1;
    first.label = L"<&\"";
    first.material = L"wood";
    first.id = 0;
    t_part_record& second = parts.rows.emplace_back();
    second.length = decimal(0.5);
    second.width = decimal(250);
    second.grain = 1;
    second.material = L"wood";
    second.customer = L"Ann";
    second.edge_band.top_name = L"Oak";
    second.edge_band.top_thick = decimal(2);
    second.color = 255;
    second.id = 1;
    second.use_it = 0;
    parts.saved = 0;
    return parts;
}

const char* const k_edge_band_of_no_names = "\t\t\t<edge_band>\n"
                                            "\t\t\t\t<top_name />\n\t\t\t\t<top_thick>0</top_thick>\n"
                                            "\t\t\t\t<left_name />\n\t\t\t\t<left_thick>0</left_thick>\n"
                                            "\t\t\t\t<bottom_name />\n\t\t\t\t<bottom_thick>0</bottom_thick>\n"
                                            "\t\t\t\t<right_name />\n\t\t\t\t<right_thick>0</right_thick>\n"
                                            "\t\t\t</edge_band>\n";
const char* const k_zero_grinding = "\t\t\t<grinding>\n\t\t\t\t<top_thick>0</top_thick>\n"
                                    "\t\t\t\t<left_thick>0</left_thick>\n\t\t\t\t<bottom_thick>0</bottom_thick>\n"
                                    "\t\t\t\t<right_thick>0</right_thick>\n\t\t\t</grinding>\n";

const std::string k_golden_parts_list =
    std::string("<?xml version=\"1.0\"?>\n<data>\n\t<parts>\n"
                "\t\t<row>\n\t\t\t<length>500</length>\n\t\t\t<width>300 1/2</width>\n\t\t\t<quantity>2</quantity>\n"
                "\t\t\t<grain>-1</grain>\n\t\t\t<allow_rotation>1</allow_rotation>\n"
                "\t\t\t<label>&lt;&amp;\"</label>\n\t\t\t<material>wood</material>\n") +
    k_edge_band_of_no_names + k_zero_grinding +
    "\t\t\t<color>16777215</color>\n\t\t\t<id>0</id>\n\t\t\t<use_it>1</use_it>\n\t\t</row>\n"
    "\t\t<row>\n\t\t\t<length>0.5</length>\n\t\t\t<width>250</width>\n\t\t\t<quantity>1</quantity>\n"
    "\t\t\t<grain>1</grain>\n\t\t\t<allow_rotation>-1</allow_rotation>\n"
    "\t\t\t<material>wood</material>\n\t\t\t<customer>Ann</customer>\n"
    "\t\t\t<edge_band>\n"
    "\t\t\t\t<top_name>Oak</top_name>\n\t\t\t\t<top_thick>2</top_thick>\n"
    "\t\t\t\t<left_name />\n\t\t\t\t<left_thick>0</left_thick>\n"
    "\t\t\t\t<bottom_name />\n\t\t\t\t<bottom_thick>0</bottom_thick>\n"
    "\t\t\t\t<right_name />\n\t\t\t\t<right_thick>0</right_thick>\n"
    "\t\t\t</edge_band>\n" +
    k_zero_grinding +
    "\t\t\t<color>255</color>\n\t\t\t<id>1</id>\n\t\t\t<use_it>0</use_it>\n\t\t</row>\n"
    "\t</parts>\n"
    "\t<extra_components_in_demand>\n\t\t<row>\n\t\t\t<name>hinge</name>\n\t\t\t<quantity>4 1/2</quantity>\n"
    "\t\t</row>\n\t</extra_components_in_demand>\n</data>\n";

const char* const k_golden_stock_list =
    "<?xml version=\"1.0\"?>\n<data>\n\t<stock>\n"
    "\t\t<row>\n\t\t\t<length>2800.5</length>\n\t\t\t<width>2070</width>\n\t\t\t<quantity>10</quantity>\n"
    "\t\t\t<grain>-1</grain>\n\t\t\t<label>window</label>\n\t\t\t<material>wood</material>\n"
    "\t\t\t<trim>\n\t\t\t\t<top_thick>0</top_thick>\n\t\t\t\t<left_thick>10</left_thick>\n"
    "\t\t\t\t<bottom_thick>0</bottom_thick>\n\t\t\t\t<right_thick>0</right_thick>\n\t\t\t</trim>\n"
    "\t\t\t<price>12.5</price>\n\t\t\t<priority>1</priority>\n\t\t\t<id>0</id>\n\t\t\t<use_it>1</use_it>\n"
    "\t\t</row>\n"
    "\t\t<row>\n\t\t\t<length>6000</length>\n\t\t\t<width>0</width>\n\t\t\t<quantity>1</quantity>\n"
    "\t\t\t<grain>2</grain>\n"
    "\t\t\t<trim>\n\t\t\t\t<top_thick>0</top_thick>\n\t\t\t\t<left_thick>0</left_thick>\n"
    "\t\t\t\t<bottom_thick>0</bottom_thick>\n\t\t\t\t<right_thick>0</right_thick>\n\t\t\t</trim>\n"
    "\t\t\t<price>0</price>\n\t\t\t<priority>0</priority>\n\t\t\t<id>1</id>\n\t\t\t<use_it>0</use_it>\n"
    "\t\t</row>\n\t</stock>\n</data>\n";

t_stock_table golden_stock()
{
    t_stock_table stock;
    t_stock_record& sheet = stock.rows.emplace_back();
    sheet.length = decimal(2800.5);
    sheet.width = decimal(2070);
    sheet.quantity = 10;
    sheet.label = L"window";
    sheet.material = L"wood";
    sheet.trim.left_thick = decimal(10);
    sheet.price = 12.5;
    sheet.priority = 1;
    sheet.id = 0;
    t_stock_record& bar = stock.rows.emplace_back();
    bar.length = decimal(6000);
    bar.grain = 2;
    bar.id = 1;
    bar.use_it = 0;
    stock.saved = 0;
    return stock;
}

using ListFiles = FilesTest;

TEST_F(ListFiles, golden_files_under_a_comma_locale)
{
    t_parts_table parts = golden_parts();
    t_extra_components_table components;
    components.rows.push_back({L"hinge", {1, 2, 4.0}});
    components.rows.push_back({L"", decimal(1)});
    components.saved = 0;
    t_stock_table stock = golden_stock();
    {
        t_numeric_locale_guard comma(k_comma_locale);
        if (!comma.switched()) GTEST_SKIP() << k_comma_locale << " is not installed";
        ASSERT_TRUE(write_parts_list_file(path("parts.xml"), parts, components));
        ASSERT_TRUE(write_stock_list_file(path("stock.xml"), stock));
        EXPECT_STREQ(current_decimal_separator(), ",");
    }
    EXPECT_EQ(read("parts.xml"), k_golden_parts_list);
    EXPECT_EQ(read("stock.xml"), k_golden_stock_list);
    EXPECT_EQ(parts.saved, 1);
    EXPECT_EQ(components.saved, 1);
    EXPECT_EQ(stock.saved, 1);

    const char* const script = "import sys, xml.etree.ElementTree as E\n"
                               "d = E.parse(sys.argv[1]).getroot()\n"
                               "rows = d.findall(sys.argv[1].endswith('parts.xml') and 'parts/row' or 'stock/row')\n"
                               "print(d.tag, len(rows), rows[0].find('label').text, rows[0].find('length').text)\n";
    EXPECT_EQ(python_on(script, at("parts.xml")), "data 2 <&\" 500\n");
    EXPECT_EQ(python_on(script, at("stock.xml")), "data 2 window 2800.5\n");

    // Read back: every written field as it was.
    t_parts_table parts_back;
    ASSERT_TRUE(read_parts_list_file(path("parts.xml"), parts_back));
    ASSERT_EQ(parts_back.rows.size(), 2u);
    EXPECT_EQ(parts_back.rows[0].width.numerator, 1);
    EXPECT_EQ(parts_back.rows[0].label, L"<&\"");
    EXPECT_EQ(parts_back.rows[1].grain, 1);
    EXPECT_EQ(parts_back.rows[1].allow_rotation, 255);
    EXPECT_EQ(parts_back.rows[1].edge_band.top_name, L"Oak");
    EXPECT_EQ(parts_back.rows[1].use_it, 0);
    t_stock_table stock_back;
    ASSERT_TRUE(read_stock_list_file(path("stock.xml"), stock_back));
    ASSERT_EQ(stock_back.rows.size(), 2u);
    EXPECT_EQ(stock_back.rows[0].length.to_double(), 2800.5);
    EXPECT_EQ(stock_back.rows[0].trim.left_thick.to_double(), 10.0);
    EXPECT_EQ(stock_back.rows[1].grain, 2);
    EXPECT_EQ(stock_back.rows[1].use_it, 0);
}

TEST_F(ListFiles, empty_tables_and_extra_components_without_names)
{
    t_parts_table parts;
    t_extra_components_table components;
    components.rows.push_back({L"", decimal(1)});
    ASSERT_TRUE(write_parts_list_file(path("parts.xml"), parts, components));
    EXPECT_EQ(read("parts.xml"),
              "<?xml version=\"1.0\"?>\n<data>\n\t<parts />\n\t<extra_components_in_demand />\n</data>\n");
    parts.rows.emplace_back();
    parts.saved = 0;
    ASSERT_TRUE(read_parts_list_file(path("parts.xml"), parts));
    EXPECT_TRUE(parts.rows.empty());
    EXPECT_EQ(parts.saved, 1);

    t_stock_table stock;
    ASSERT_TRUE(write_stock_list_file(path("stock.xml"), stock));
    EXPECT_EQ(read("stock.xml"), "<?xml version=\"1.0\"?>\n<data>\n\t<stock />\n</data>\n");
}

TEST_F(ListFiles, read_renumbers_ids_in_row_order)
{
    write("parts.xml", "<data><parts><row><id>7</id></row><other/><row><id>3</id></row><row><id>9</id></row>"
                       "</parts></data>");
    t_parts_table parts;
    ASSERT_TRUE(read_parts_list_file(path("parts.xml"), parts));
    ASSERT_EQ(parts.rows.size(), 3u);
    for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(parts.rows[static_cast<std::size_t>(i)].id, i);
}

// A file that cannot be read changes nothing, the saved flag included.
TEST_F(ListFiles, refused_files_leave_the_tables)
{
    const std::string utf16_parts = [] {
        std::string bytes = "\xFE\xFF"; // big-endian
        for (char c : std::string("<data><parts><row><quantity>5</quantity></row></parts></data>")) {
            bytes += '\0';
            bytes += c;
        }
        return bytes;
    }();
    struct t_case {
        const char* name;
        std::string bytes;
        bool parts_read;
        bool stock_read;
    };
    const t_case cases[] = {
        {"stock_list.xml", "<data><stock><row/></stock></data>", false, true},
        {"parts_list.xml", "<data><parts><row/></parts></data>", true, false},
        {"upper.xml", "<Data><parts><row/></parts><stock/></Data>", false, false},
        {"broken.xml", "<data><parts><row></parts></data>", false, false},
        {"bom.xml", "\xEF\xBB\xBF<data><parts><row/></parts></data>", true, false},
        {"utf16.xml", utf16_parts, true, false},
    };
    for (const t_case& c : cases) {
        write(c.name, c.bytes);
        t_parts_table parts = golden_parts();
        EXPECT_EQ(read_parts_list_file(path(c.name), parts), c.parts_read) << c.name;
        EXPECT_EQ(parts.rows.size(), c.parts_read ? 1u : 2u) << c.name;
        EXPECT_EQ(parts.saved, c.parts_read ? 1 : 0) << c.name;
        t_stock_table stock = golden_stock();
        EXPECT_EQ(read_stock_list_file(path(c.name), stock), c.stock_read) << c.name;
        EXPECT_EQ(stock.rows.size(), c.stock_read ? 1u : 2u) << c.name;
        EXPECT_EQ(stock.saved, 0) << c.name; // the stock reader never touches it
    }
    t_parts_table parts;
    ASSERT_TRUE(read_parts_list_file(path("utf16.xml"), parts));
    EXPECT_EQ(parts.rows[0].quantity, 5);
    EXPECT_FALSE(read_parts_list_file(path("missing.xml"), parts));
}

// A refused list says why, naming the file: a file it cannot read, or one of more rows than a run
// can take (one over the limit; the rows at the limit are read as any others).
TEST_F(ListFiles, refusals_say_why_and_name_the_file)
{
    apply_language("English");
    std::string rows;
    for (std::int64_t i = 0; i <= k_max_file_rows; ++i) rows += "<row/>";
    write("many_parts.xml", "<data><parts>" + rows + "</parts></data>");
    write("many_stock.xml", "<data><stock>" + rows + "</stock></data>");
    write("broken.xml", "<data><parts><row></parts></data>");
    const std::string too_many = "The file holds more rows, pieces or sheets than a run can use, at most: 1000000\n";
    t_parts_table parts = golden_parts();
    t_stock_table stock = golden_stock();
    std::string message;
    EXPECT_FALSE(read_parts_list_file(path("many_parts.xml"), parts, &message));
    EXPECT_EQ(message, too_many + at("many_parts.xml").string());
    EXPECT_FALSE(read_stock_list_file(path("many_stock.xml"), stock, &message));
    EXPECT_EQ(message, too_many + at("many_stock.xml").string());
    EXPECT_FALSE(read_parts_list_file(path("broken.xml"), parts, &message));
    EXPECT_EQ(message, "Error loading file.\n" + at("broken.xml").string());
    EXPECT_FALSE(read_stock_list_file(path("broken.xml"), stock, &message));
    EXPECT_EQ(message, "Error loading file.\n" + at("broken.xml").string()) << "no stock element";
    // A file larger than any run could use is refused before any of it is read (a sparse one here).
    write("huge.xml", "<data><parts/></data>");
    std::filesystem::resize_file(at("huge.xml"), k_max_xml_file_bytes + 1);
    EXPECT_FALSE(read_parts_list_file(path("huge.xml"), parts, &message));
    EXPECT_EQ(message, "The file is too large, at most MiB: 2048\n" + at("huge.xml").string());
    EXPECT_EQ(parts.rows.size(), 2u);
    EXPECT_EQ(stock.rows.size(), 2u);
}

// On a machine whose memory holds fewer rows than a run can take, a table's rows are bounded by
// what half of it holds: the rows at that limit read, one more is refused with the limit, in the
// lists and in a project, and a table read to memory the system reports takes a run's rows.
TEST_F(ListFiles, rows_past_what_the_memory_holds_are_refused_with_its_limit)
{
    apply_language("English");
    EXPECT_EQ(file_row_limit(), k_max_file_rows) << "this machine holds a run's rows";
    set_file_row_memory(2 * 1000 * k_memory_per_row);
    ASSERT_EQ(file_row_limit(), 1000);
    std::string rows;
    for (int i = 0; i < 1000; ++i) rows += "<row/>";
    const char* const lists[] = {"parts", "stock"};
    for (const char* list : lists) {
        for (const bool over : {false, true}) {
            SCOPED_TRACE(std::string(list) + (over ? " over" : " at"));
            const std::string name = std::string(list) + (over ? "_over.xml" : "_at.xml");
            write(name.c_str(), "<data><" + std::string(list) + ">" + rows + (over ? "<row/>" : "") + "</" + list +
                                    "></data>");
            t_parts_table parts = golden_parts();
            t_stock_table stock = golden_stock();
            t_project project;
            std::string message;
            const bool list_read = list == std::string("parts") ? read_parts_list_file(path(name.c_str()), parts, &message)
                                                                : read_stock_list_file(path(name.c_str()), stock, &message);
            EXPECT_EQ(list_read, !over);
            EXPECT_EQ(read_project_file(path(name.c_str()), project, t_project_sections{}, &message), !over);
            if (over) {
                EXPECT_EQ(message, "The file holds more rows than the memory of this computer can take, at most: "
                                   "1000\n" + at(name.c_str()).string());
                EXPECT_EQ(parts.rows.size(), 2u);
                EXPECT_EQ(stock.rows.size(), 2u);
            } else {
                EXPECT_EQ(project.parts.rows.size() + project.stock.rows.size(), 1000u);
            }
        }
    }
    set_file_row_memory(0);
    EXPECT_EQ(file_row_limit(), k_max_file_rows);
}

TEST_F(ListFiles, failed_writes_keep_the_old_file_and_say_what_is_saved)
{
    write("parts.xml", "old parts");
    std::filesystem::create_directory(at("parts.xml.in_the_way"));
    t_parts_table parts = golden_parts();
    t_extra_components_table components;
    components.saved = 0;
    EXPECT_FALSE(write_parts_list_file(path("parts.xml.in_the_way"), parts, components));
    EXPECT_EQ(parts.saved, 0);
    EXPECT_EQ(components.saved, 0);
    t_stock_table stock = golden_stock();
    stock.saved = 1;
    EXPECT_FALSE(write_stock_list_file(path("no_folder/stock.xml"), stock));
    EXPECT_EQ(stock.saved, 0);
    EXPECT_EQ(read("parts.xml"), "old parts");
}

class StockBackup : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        std::filesystem::create_directories(at("backup/stock"));
        // As the last save left them: the stock list and its copy.
        write("stock.xml", "old stock");
        write(k_earlier_backup, "old stock");
    }
    bool save(t_stock_table& stock, const std::string& stock_name = "stock.xml")
    {
        return save_stock_with_backup(stock, path(stock_name), path("backup/stock") + L"/", k_5_january_2025);
    }

    // 5 January 2025, 09:03:07.
    const std::tm k_5_january_2025 = local_time(2025, 1, 5, 9, 3, 7);
    const std::string k_backup = "backup/stock/stock_2025_1_5_9_3_7.xml";
    const std::string k_earlier_backup = "backup/stock/stock_2025_1_4_18_0_0.xml";
};

TEST_F(StockBackup, changed_stock_is_saved_and_always_copied)
{
    EXPECT_EQ(stock_backup_name(k_5_january_2025), L"stock_2025_1_5_9_3_7.xml");
    t_stock_table stock = golden_stock();
    ASSERT_TRUE(save(stock));
    EXPECT_EQ(read("stock.xml"), k_golden_stock_list);
    EXPECT_EQ(read(k_backup), k_golden_stock_list);
    EXPECT_EQ(stock.saved, 1);

    // Unchanged: only the copy is written.
    write("stock.xml", "kept");
    std::filesystem::remove(at(k_backup));
    ASSERT_TRUE(save(stock));
    EXPECT_EQ(read("stock.xml"), "kept");
    EXPECT_EQ(read(k_backup), k_golden_stock_list);
}

// An import saves before and after it within one second: the first copy keeps the stock it replaced.
TEST_F(StockBackup, a_copy_of_the_same_second_keeps_the_earlier_one)
{
    t_stock_table stock = golden_stock();
    ASSERT_TRUE(save(stock));
    stock.clear();
    ASSERT_TRUE(save(stock));
    ASSERT_TRUE(save(stock));
    EXPECT_EQ(read(k_backup), k_golden_stock_list);
    EXPECT_EQ(read("backup/stock/stock_2025_1_5_9_3_7_2.xml"), read("stock.xml"));
    EXPECT_EQ(read("backup/stock/stock_2025_1_5_9_3_7_3.xml"), read("stock.xml"));
    EXPECT_EQ(entries_in("backup/stock"), 4u);
}

// Every save leaves a copy of what it wrote; a stock list that no copy holds is kept among the
// backups before it is replaced, byte for byte: one given trims by hand, one written by another
// instance of the program whose copy failed. One that a copy holds is not copied again.
TEST_F(StockBackup, a_stock_list_no_backup_holds_is_kept_before_it_is_replaced)
{
    t_stock_table trimmed = golden_stock();
    for (t_mixed_number* side : {&trimmed.rows[0].trim.left_thick, &trimmed.rows[0].trim.right_thick,
                                 &trimmed.rows[0].trim.top_thick, &trimmed.rows[0].trim.bottom_thick})
        *side = decimal(10);
    ASSERT_TRUE(write_stock_list_file(path("stock.xml"), trimmed));  // the hand edit
    const std::string edited = read("stock.xml");
    t_stock_table untrimmed = golden_stock();
    untrimmed.rows[0].trim = {};
    ASSERT_TRUE(save(untrimmed));
    EXPECT_EQ(read(k_backup), edited);
    EXPECT_EQ(read("backup/stock/stock_2025_1_5_9_3_7_2.xml"), read("stock.xml"));
    t_stock_table kept;
    ASSERT_TRUE(read_stock_list_file(path(k_backup), kept));
    EXPECT_EQ(kept.rows.at(0).trim.top_thick.to_double(), 10.0);

    // Two instances: the other's save left its copy, which is enough; a stock list it wrote without
    // one is kept.
    t_stock_table other = golden_stock();
    other.rows.emplace_back().length = decimal(1234);
    ASSERT_TRUE(save(other));
    const std::size_t copies = entries_in("backup/stock");
    untrimmed.saved = 0;
    ASSERT_TRUE(save(untrimmed));
    EXPECT_EQ(entries_in("backup/stock"), copies + 1) << "only the new save's copy";
    other.rows.back().length = decimal(4321);
    ASSERT_TRUE(write_stock_list_file(path("stock.xml"), other));
    const std::string unbacked = read("stock.xml");
    untrimmed.saved = 0;
    ASSERT_TRUE(save(untrimmed));
    EXPECT_EQ(entries_in("backup/stock"), copies + 3);
    EXPECT_EQ(read("backup/stock/stock_2025_1_5_9_3_7_5.xml"), unbacked);
}

// A stock list that cannot be kept is not replaced: the save fails.
TEST_F(StockBackup, a_stock_list_that_cannot_be_kept_is_not_replaced)
{
    std::filesystem::remove_all(at("backup"));
    write("backup", "a file where the backup folder goes");
    t_stock_table stock = golden_stock();
    EXPECT_FALSE(save(stock));
    EXPECT_EQ(read("stock.xml"), "old stock");
    EXPECT_NE(stock.saved, 1);
}

TEST_F(StockBackup, stock_that_cannot_be_written_gives_false_and_no_copy)
{
    std::filesystem::permissions(at("stock.xml"), std::filesystem::perms::owner_read);
    write("regular_file", "");
    for (const std::string& target : {std::string("stock.xml"), std::string("regular_file/stock.xml")}) {
        t_stock_table stock = golden_stock();
        EXPECT_FALSE(save(stock, target)) << target;
        EXPECT_EQ(stock.saved, 0) << target;
        EXPECT_EQ(entries_in("backup/stock"), 1u) << target;
    }
    EXPECT_EQ(read("stock.xml"), "old stock");
}

// Without a data folder the backup folder is empty: the copy must not land in the working folder,
// nor in a folder below it when the path is relative.
TEST_F(StockBackup, no_copy_goes_to_a_backup_folder_that_is_not_absolute)
{
    const std::filesystem::path working_folder = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    for (const std::wstring& backup_folder : {std::wstring(), std::wstring(L"backup/stock/")}) {
        t_stock_table stock = golden_stock();
        EXPECT_TRUE(save_stock_with_backup(stock, path("stock.xml"), backup_folder, k_5_january_2025));
        EXPECT_EQ(read("stock.xml"), k_golden_stock_list);
        EXPECT_EQ(entries_in(""), 2u);  // stock.xml and backup
        EXPECT_EQ(entries_in("backup/stock"), 1u);  // the last save's copy alone
    }
    std::filesystem::current_path(working_folder);
}

// A disk that fills up mid-write: the file-size limit makes the write fail (SIGXFSZ ignored, so
// write() reports EFBIG), in a child so the limit stays there.
TEST_F(StockBackup, write_error_keeps_the_old_file_whole)
{
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        t_stock_table stock = golden_stock();
        const bool saved = save(stock);
        _exit(saved ? 1 : (stock.saved == 0 ? 0 : 2));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read("stock.xml"), "old stock");
    EXPECT_EQ(entries_in("backup/stock"), 1u);
    EXPECT_EQ(entries_in(""), 2u); // stock.xml and backup: no temporary left
}

} // namespace
