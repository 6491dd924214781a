#include "files/delimited_text_reader.h"
#include "files/file_limits.h"
#include "files/import_cell_table.h"
#include "files_fixture.h"
#include "processor_time.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

struct t_cell {
    std::uint32_t row;
    std::uint32_t column;
    std::string text;
    bool operator==(const t_cell&) const = default;
};

std::ostream& operator<<(std::ostream& out, const t_cell& cell)
{
    return out << '(' << cell.row << ',' << cell.column << ") \"" << cell.text << '"';
}

class t_recorder : public t_setter_data_base {
public:
    void set_cell(std::uint32_t row, std::uint32_t column, const char* text) override
    {
        cells.push_back({row, column, text});
    }
    void set_cell_in_row(std::uint32_t, std::uint32_t, const char*) override { ADD_FAILURE() << "not used"; }
    std::vector<t_cell> cells;
};

std::vector<t_cell> read_cells(const std::string& bytes, char separator = ';')
{
    std::istringstream in(bytes);
    t_recorder recorder;
    EXPECT_TRUE(read_delimited_text(in, separator, recorder));
    return recorder.cells;
}

TEST(DelimitedTextReader, splits_bytes_into_cells)
{
    struct t_case {
        const char* name;
        std::string bytes;
        std::vector<t_cell> cells;
        char separator = ';';
    };
    const t_case cases[] = {
        {"plain rows", "a;b\nc;d", {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}, {1, 1, "d"}}},
        {"CR LF rows", "a;b\r\nc;d\r\n", {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}, {1, 1, "d"}}},
        {"separator before line end", "a;b;\n", {{0, 0, "a"}, {0, 1, "b"}}},
        {"separator before CR LF", "a;b;\r\nc", {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}}},
        {"two separators before line end", "a;;\n", {{0, 0, "a"}, {0, 1, ""}, {0, 2, ""}}},
        {"separator at file start", ";a;b\n", {{0, 0, "a"}, {0, 1, "b"}}},
        {"separator after line end", "x\n;a;b\n", {{0, 0, "x"}, {1, 0, "a"}, {1, 1, "b"}}},
        {"line of one separator", ";\n", {{0, 0, ""}}},
        {"line of one separator after a line", "x\n;\ny", {{0, 0, "x"}, {1, 0, ""}, {2, 0, "y"}}},
        {"blank line", "a\n\nb", {{0, 0, "a"}, {1, 0, ""}, {2, 0, "b"}}},
        {"empty middle cell", "a;;b", {{0, 0, "a"}, {0, 1, ""}, {0, 2, "b"}}},
        {"quoted separator", "\"x;y\";z", {{0, 0, "x;y"}, {0, 1, "z"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\";z", {{0, 0, "say \"hi\""}, {0, 1, "z"}}},
        {"quote inside a cell", "ab\"c;d\"e", {{0, 0, "abc;de"}}},
        {"quoted line break", "\"a\nb\";c", {{0, 0, "a\r\nb"}, {0, 1, "c"}}},
        {"quoted CR LF", "\"a\r\nb\"", {{0, 0, "a\r\nb"}}},
        {"separator before quoted line break", "\"a;\nb\"", {{0, 0, "a\r\nb"}}},
        {"quote at end of file", "\"a", {{0, 0, "a"}}},
        {"closing quote at end of file", "\"a\"", {{0, 0, "a"}}},
        {"last line without line end", "a;b\nc", {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}}},
        {"trailing empty cell not delivered", "a;b\nc;", {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}}},
        {"empty last cell after separator", "a;;", {{0, 0, "a"}, {0, 1, ""}}},
        {"CR alone is no line end", "a;b\rc;d", {{0, 0, "a"}, {0, 1, "bc"}, {0, 2, "d"}}},
        {"space separator", "a  b\n c", {{0, 0, "a"}, {0, 1, ""}, {0, 2, "b"}, {1, 0, "c"}}, ' '},
        {"tab separator", "a\tb\t\nc", {{0, 0, "a"}, {0, 1, "b"}, {1, 0, "c"}}, '\t'},
        {"comma separator keeps semicolons", "1;5,x", {{0, 0, "1;5"}, {0, 1, "x"}}, ','},
        {"byte-order mark", "\xEF\xBB\xBF" "a;b", {{0, 0, "a"}, {0, 1, "b"}}},
        {"byte-order mark then separator", "\xEF\xBB\xBF;a", {{0, 0, "a"}}},
        {"partial mark is no UTF-8: Windows-1252", "\xEF\xBB" "a", {{0, 0, "\xC3\xAF\xC2\xBB" "a"}}},
        {"short first line is rewound", "a\nb", {{0, 0, "a"}, {1, 0, "b"}}},
        {"UTF-8 passes unchanged", "Gr\xC3\xBC\xC3\x9F\x65;\xE2\x82\xAC", {{0, 0, "Gr\xC3\xBC\xC3\x9F" "e"}, {0, 1, "\xE2\x82\xAC"}}},
        {"empty file", "", {}},
        {"only a mark", "\xEF\xBB\xBF", {}},
        {"only a separator", ";", {}},
    };
    for (const t_case& c : cases) EXPECT_EQ(read_cells(c.bytes, c.separator), c.cells) << c.name;
}

// Text as UTF-16 code units with a byte-order mark, as spreadsheets export "Unicode text".
std::string utf16(std::u16string_view text, bool big_endian)
{
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += big_endian ? high : low;
        bytes += big_endian ? low : high;
    }
    return bytes;
}

TEST(DelimitedTextReader, utf16_text_is_decoded_and_a_nul_is_refused)
{
    apply_language("English");
    const std::vector<t_cell> expected = {{0, 0, "L\xC3\xA4nge"}, {0, 1, "\xF0\x9F\x93\x8F"}, {1, 0, "1200"}, {1, 1, "3"}};
    const std::u16string text = u"L\u00E4nge\t\U0001F4CF\r\n1200\t3\r\n";
    EXPECT_EQ(read_cells(utf16(text, false), '\t'), expected);
    EXPECT_EQ(read_cells(utf16(text, true), '\t'), expected);
    // A lone surrogate and an odd last byte each become one replacement character.
    EXPECT_EQ(read_cells(utf16(u"a\xD800;b", false) + "x"),
              (std::vector<t_cell>{{0, 0, "a\xEF\xBF\xBD"}, {0, 1, "b\xEF\xBF\xBD"}}));

    for (const std::string& bytes : {std::string("a;b\0c;d\n", 9), utf16(std::u16string(u"a;\0b", 4), false)}) {
        std::istringstream in(bytes);
        t_recorder recorder;
        std::string message;
        EXPECT_FALSE(read_delimited_text(in, ';', recorder, &message));
        EXPECT_TRUE(recorder.cells.empty());
        EXPECT_EQ(message, "Error loading file.");
    }
}

// A text without a byte-order mark that is no valid UTF-8 is Windows-1252, as a spreadsheet program
// writes it in its Western encoding; valid UTF-8 stays as it is, and one stray byte makes the whole
// file Windows-1252, its UTF-8 sequences included.
TEST(DelimitedTextReader, text_that_is_no_utf8_is_read_as_windows_1252)
{
    const struct {
        const char* name;
        std::string bytes;
        std::vector<t_cell> cells;
    } cases[] = {
        {"Windows-1252", "T\xFCr;\x80 12,50;\x84Zoll\x93\r\n", {{0, 0, "T\xC3\xBCr"}, {0, 1, "\xE2\x82\xAC 12,50"}, {0, 2, "\xE2\x80\x9EZoll\xE2\x80\x9C"}}},
        {"the five undefined bytes as Latin-1", "\x81\x8D\x8F\x90\x9D", {{0, 0, "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}}},
        {"valid UTF-8", "T\xC3\xBCr;\xE2\x82\xAC\n", {{0, 0, "T\xC3\xBCr"}, {0, 1, "\xE2\x82\xAC"}}},
        {"both: Windows-1252 wins", "T\xC3\xBCr;T\xFCr\n", {{0, 0, "T\xC3\x83\xC2\xBCr"}, {0, 1, "T\xC3\xBCr"}}},
        {"a UTF-8 sequence cut short", "Ma\xC3\xDF", {{0, 0, "Ma\xC3\x83\xC3\x9F"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(read_cells(c.bytes), c.cells) << c.name;

    // Every byte from 0x80 up as Python's own Windows-1252 codec reads it, the five it leaves
    // undefined taken as Latin-1.
    std::string high;
    for (int byte = 0x80; byte <= 0xFF; ++byte) high += static_cast<char>(byte);
    const auto path = std::filesystem::temp_directory_path() / ("tavlo_1252_" + std::to_string(::getpid()));
    std::ofstream(path, std::ios::binary) << high;
    const std::string expected = python_on(
        "import sys\n"
        "data = open(sys.argv[1], 'rb').read()\n"
        "text = ''.join(bytes([b]).decode('cp1252', errors='ignore') or chr(b) for b in data)\n"
        "sys.stdout.buffer.write(text.encode('utf-8'))\n",
        path);
    std::filesystem::remove(path);
    EXPECT_EQ(read_cells(high), (std::vector<t_cell>{{0, 0, expected}}));
}

// Counts the cells it is given and keeps none.
class t_counter : public t_setter_data_base {
public:
    void set_cell(std::uint32_t row, std::uint32_t, const char*) override
    {
        ++cells;
        rows = row + 1;
    }
    void set_cell_in_row(std::uint32_t, std::uint32_t, const char*) override {}
    std::size_t cells = 0;
    std::uint32_t rows = 0;
};

// A row may hold 1000 cells of 10000 bytes and 100 lines each, a file 10^6 rows: the first row
// past a limit refuses the file, named in the message as the file counts its rows, and the read
// ends there, in time linear in what was read (a 1 MB line of separators, a quote left open in a
// 300 KB file).
TEST(DelimitedTextReader, rows_past_the_limits_are_refused_by_number)
{
    apply_language("English");
    const auto repeated = [](const std::string& piece, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += piece;
        return text;
    };
    const auto lines = [&](std::size_t count) {
        std::string cell(1, '"');
        cell.append(repeated("line\n", count - 1)).append("last\"");
        return cell;
    };
    std::string unterminated = "a;b\nc;d\ne;\"f\n";
    while (unterminated.size() < 300000) unterminated += "g;h;i;j;k;l;m;n\r\n";
    const struct {
        const char* name;
        std::string bytes;
        const char* refusal;  // "" for a file taken
    } cases[] = {
        {"1000 columns", "h\n" + repeated("x;", 999) + "x\n", ""},
        {"1001 columns", "h\n" + repeated("x;", 1000) + "x\n", "Too many columns, at most: 1000[Row=2]"},
        {"a line of 10^6 separators", repeated(";", 1000000) + "x", "Too many columns, at most: 1000[Row=1]"},
        {"a cell of 10000 bytes", repeated("a", 10000) + ";b", ""},
        {"a cell of 10001 bytes", "1\n\n" + repeated("a", 10001), "A cell is too long, at most bytes: 10000[Row=3]"},
        {"10000 doubled quotes", std::string("\"").append(repeated("\"\"", 10000)).append("\""), ""},
        {"10001 doubled quotes", std::string("\"").append(repeated("\"\"", 10001)).append("\""), "A cell is too long, at most bytes: 10000[Row=1]"},
        {"a cell of 100 lines", lines(100) + ";x", ""},
        {"a cell of 101 lines", lines(101) + ";x", "A cell has too many lines, at most: 100[Row=1]"},
        {"a quote left open", unterminated, "A cell has too many lines, at most: 100[Row=3]"},
        {"10^6 rows", repeated("1\n", 1000000), ""},
        {"one row more", repeated("1\n", 1000000) + "2",
         "The file holds more rows, pieces or sheets than a run can use, at most: 1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.bytes);
        t_counter counter;
        std::string message;
        const double start = processor_seconds();
        EXPECT_EQ(read_delimited_text(in, ';', counter, &message), c.refusal[0] == '\0');
        EXPECT_LT(processor_seconds() - start, 2.0);
        EXPECT_EQ(message, c.refusal);
    }
}

TEST(DelimitedTextReader, file_that_cannot_be_opened_is_a_failure)
{
    apply_language("English");
    t_recorder recorder;
    std::string message;
    EXPECT_FALSE(read_delimited_text_file("/nonexistent/folder/parts.csv", ';', recorder, &message));
    EXPECT_TRUE(recorder.cells.empty());
    EXPECT_NE(message.find("/nonexistent/folder/parts.csv"), std::string::npos);

    // Named for this process: other test runs on the machine share the temporary folder.
    const auto path =
        std::filesystem::temp_directory_path() / ("tavlo_reader_test_" + std::to_string(::getpid()) + ".csv");
    {
        std::ofstream out(path, std::ios::binary);
        out << "\xEF\xBB\xBF" "L;W\r\n1200;600\r\n";
    }
    EXPECT_TRUE(read_delimited_text_file(path, ';', recorder));
    // One larger than any run could use is refused unread (a sparse file).
    t_recorder unread;
    std::filesystem::resize_file(path, k_max_text_file_bytes + 1);
    EXPECT_FALSE(read_delimited_text_file(path, ';', unread, &message));
    EXPECT_EQ(message, "The file is too large, at most MiB: 256\n" + path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(recorder.cells, (std::vector<t_cell>{{0, 0, "L"}, {0, 1, "W"}, {1, 0, "1200"}, {1, 1, "600"}}));
}

TEST(ImportCellTable, trims_cells_and_leaves_short_rows_with_null_cells)
{
    t_dov_data table;
    std::istringstream in(" a b ;x\n  \n\t1\v;2;3\f\r\n");
    read_delimited_text(in, ';', table);
    ASSERT_EQ(table.num_rows(), 3u);
    ASSERT_EQ(table.num_columns(), 3u);
    EXPECT_EQ(*table.cell(0, 0), "a b");
    EXPECT_EQ(*table.cell(0, 1), "x");
    EXPECT_EQ(table.cell(0, 2), std::nullopt);
    EXPECT_EQ(*table.cell(1, 0), "");
    EXPECT_EQ(table.cell(1, 1), std::nullopt);
    EXPECT_EQ(*table.cell(2, 0), "1");
    EXPECT_EQ(*table.cell(2, 2), "3");
    EXPECT_EQ(table.cell(3, 0), std::nullopt);
    EXPECT_EQ(table.cell(0, 7), std::nullopt);

    // Bytes above 0x7F never count as white space.
    table.set_cell(0, 0, "\xC2\xA0z\xA0");
    EXPECT_EQ(*table.cell(0, 0), "\xC2\xA0z\xA0");

    table.set_cell(5, 1, nullptr);
    EXPECT_EQ(table.num_rows(), 6u);
    EXPECT_EQ(table.cell(5, 1), std::nullopt);
    table.set_cell_in_row(9, 0, "ignored");
    EXPECT_EQ(table.num_rows(), 6u);
    table.set_cell_in_row(1, 4, "wide");
    EXPECT_EQ(table.num_columns(), 5u);
    EXPECT_EQ(*table.cell(1, 4), "wide");
    // A row split in one pass gives every cell as cell() does, rows beyond the table none.
    std::vector<std::optional<std::string_view>> cells;
    for (std::uint32_t row = 0; row <= table.num_rows(); ++row) {
        table.row_cells(row, cells);
        ASSERT_EQ(cells.size(), table.num_columns());
        for (std::uint32_t column = 0; column < table.num_columns(); ++column)
            EXPECT_EQ(cells[column], table.cell(row, column)) << row << " " << column;
    }

    table.remove_row(1);
    EXPECT_EQ(*table.cell(1, 0), "1");
    table.set_cell(7, 2, " ");
    table.remove_blank_rows();
    ASSERT_EQ(table.num_rows(), 2u);
    EXPECT_EQ(*table.cell(0, 1), "x");
    EXPECT_EQ(*table.cell(1, 2), "3");
    table.clear();
    EXPECT_EQ(table.num_rows(), 0u);
    EXPECT_EQ(table.num_columns(), 0u);
    EXPECT_EQ(table.cell(0, 0), std::nullopt);
}

// What the process holds of the heap, its mapped blocks included.
std::size_t heap_in_use()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A row of short cells costs its string and no more; an empty cell two bytes (cells of their own
// took some 40 bytes each, empty or not).
TEST(ImportCellTable, short_cells_cost_little_more_than_their_row)
{
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += std::to_string(100 + i % 900) + ";;" + std::to_string(1 + i % 9) + "\n";
    std::istringstream in(bytes);
    t_dov_data table;
    const std::size_t before = heap_in_use();
    ASSERT_TRUE(read_delimited_text(in, ';', table));
    const double per_row = static_cast<double>(heap_in_use() - before) / 100000.0;
    EXPECT_LT(per_row, 64.0) << "bytes a row";
    EXPECT_EQ(table.cell(99999, 1), std::optional<std::string_view>(""));
    EXPECT_EQ(table.cell(99999, 2), std::optional<std::string_view>("1"));
}

TEST(ImportCellTable, large_files_read_in_linear_time)
{
    // 200000 rows, and one row of 200000 columns: a dense grid would need 4e10 cells.
    // The reader refuses a row that wide, so the table is given it cell by cell.
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += std::to_string(i) + ";x\n";
    const double start = processor_seconds();
    t_dov_data table;
    std::istringstream in(bytes);
    read_delimited_text(in, ';', table);
    for (std::uint32_t column = 0; column < 200000; ++column) table.set_cell(200000, column, "y");
    const double seconds = processor_seconds() - start;
    EXPECT_EQ(table.num_rows(), 200001u);
    EXPECT_EQ(table.num_columns(), 200000u);
    EXPECT_EQ(*table.cell(199999, 0), "199999");
    EXPECT_EQ(*table.cell(200000, 199999), "y");
    EXPECT_EQ(table.cell(5, 2), std::nullopt);
    EXPECT_LT(seconds, 10.0) << "seconds on the processor; a read in quadratic time takes minutes";
}

}  // namespace
