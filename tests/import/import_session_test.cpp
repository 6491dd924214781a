#include "import/import_session.h"

#include "model/locale_guard.h"
#include "texts/languages.h"
#include "texts/text_buffers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Template entries of the parts import, by their place in make_parts_import_template.
constexpr int k_length = 0;
constexpr int k_width = 1;
constexpr int k_quantity = 2;
constexpr int k_grain = 4;

class ImportSession : public ::testing::Test {
protected:
    static void SetUpTestSuite() { apply_language("English"); }
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("tavlo_import_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // A session over the bytes, with the stored assignment given as keywords (of the parts import
    // unless another template is given).
    t_import_session load(const std::string& bytes, const std::vector<std::string>& stored, char separator = ';',
                          const t_import_template* import_template = nullptr)
    {
        const std::filesystem::path file = folder_ / "import.csv";
        std::ofstream(file, std::ios::binary) << bytes;
        t_import_session session;
        t_import_column_order order;
        order.keywords = stored;
        session.prepare(import_template != nullptr ? *import_template : parts_template_, order);
        std::string message;
        EXPECT_TRUE(session.load(file, separator, message)) << message;
        return session;
    }

    // The message of the first refusal, "" when every ticked cell passes.
    static std::string refusal_of(const t_import_session& session, char decimal_separator = '.')
    {
        t_import_refusal refusal;
        return session.validate(decimal_separator, refusal) ? std::string() : import_refusal_message(refusal);
    }

    std::filesystem::path folder_;
    const t_import_template parts_template_ = make_parts_import_template();
    const t_import_template stock_template_ = make_stock_import_template();
};

// Blank lines show no rows, so the rows are numbered without gaps, and the messages number them so.
TEST_F(ImportSession, blank_lines_give_no_rows_and_refusals_count_the_rows_shown)
{
    t_import_session session = load("100;2\n\n;;\n200;x\n300;1\n", {"LENGTH", "QUANTITY"});
    ASSERT_EQ(session.row_count(), 3u);
    EXPECT_EQ(*session.cells().cell(1, 0), "200");
    EXPECT_EQ(session.ticked_rows(), (std::vector<std::uint8_t>{1, 1, 1}));
    EXPECT_EQ(refusal_of(session), "Incorrect value[Row=2][Column=Quantity]:x");

    // An empty forced cell is refused too, with nothing after the colon; an empty Width passes.
    session = load("1;50;\n2;;30\n", {"QUANTITY", "LENGTH", "WIDTH"});
    ASSERT_EQ(session.row_count(), 2u);
    EXPECT_EQ(refusal_of(session), "Incorrect value[Row=2][Column=Length]:");
}

TEST_F(ImportSession, unticked_rows_are_not_checked_and_columns_without_field_neither)
{
    t_import_session session = load("100;abc;1\nbad;2;x\n300;3;1\n", {"LENGTH", "", "QUANTITY"});
    EXPECT_NE(refusal_of(session), "");
    session.toggle(1);
    EXPECT_EQ(refusal_of(session), "") << "column 2 carries no field, row 2 is unticked";
    EXPECT_EQ(session.ticked_rows(), (std::vector<std::uint8_t>{1, 0, 1}));

    // An assignment, or taking a field away, keeps every row's tick as the user left it.
    session.assign(1, k_width);
    EXPECT_EQ(session.ticked_rows(), (std::vector<std::uint8_t>{1, 0, 1}));
    EXPECT_EQ(refusal_of(session), "Incorrect value[Row=1][Column=Width]:abc");
    session.assign(1, -1);
    EXPECT_EQ(session.ticked_rows(), (std::vector<std::uint8_t>{1, 0, 1}));

    // No ticked row: nothing to refuse, and nothing to import.
    for (std::uint32_t row = 0; row < session.row_count(); ++row) session.set_ticked(row, false);
    EXPECT_EQ(refusal_of(session), "");
}

// A field names one column at most: moving Length to column 2 leaves column 1 without a field.
TEST_F(ImportSession, assigning_a_field_takes_it_from_its_former_column)
{
    t_import_session session = load("10;20\n", {"LENGTH", "WIDTH"});
    EXPECT_STREQ(session.column_caption(0), txt_length);
    session.assign(1, k_length);
    EXPECT_EQ(session.column_caption(0), nullptr);
    EXPECT_EQ(session.column_entry(0), -1);
    EXPECT_STREQ(session.column_caption(1), txt_length);
    EXPECT_EQ(session.order().keywords, (std::vector<std::string>{"", "LENGTH"}));

    session.assign(1, -1);
    EXPECT_EQ(session.order().keywords, (std::vector<std::string>{"", ""}));
    session.assign(5, k_length);  // past the file's width: nothing
    EXPECT_EQ(session.order().keywords, (std::vector<std::string>{"", ""}));
    // A keyword the template does not know shows no caption and is not checked.
    session = load("x;20\n", {"LENGHT", "LENGTH"});
    EXPECT_EQ(session.column_caption(0), nullptr);
    EXPECT_EQ(refusal_of(session), "");
}

// A stored assignment from a settings file edited by hand or written elsewhere keeps only the
// template's keywords, each in its last column: a stock column of trims, which the stock import does
// not offer, is neither checked nor imported.
TEST_F(ImportSession, a_stored_assignment_keeps_only_the_templates_keywords_once)
{
    t_import_session session = load("100;-40;1;2\n", {"LENGTH", "TRIM_TOP", "QUANTITY", "QUANTITY"}, ';',
                                     &stock_template_);
    EXPECT_EQ(session.order().keywords, (std::vector<std::string>{"LENGTH", "", "", "QUANTITY"}));
    EXPECT_EQ(refusal_of(session), "");
    t_stock_table stock;
    session.fill(stock, '.');
    ASSERT_EQ(stock.rows.size(), 1u);
    EXPECT_EQ(stock.rows[0].trim.top_thick.to_double(), 0.0);
    EXPECT_EQ(stock.rows[0].quantity, 2);
}

// The assignment grows to a wider file with empty slots and keeps, hidden, the slots past a
// narrower file's width; only the slots inside it are checked.
TEST_F(ImportSession, a_narrower_file_hides_but_keeps_the_assignments_past_its_width)
{
    t_import_session session = load("10;1;2;3\n", {"LENGTH", "QUANTITY"});
    EXPECT_EQ(session.order().keywords, (std::vector<std::string>{"LENGTH", "QUANTITY", "", ""}));
    EXPECT_EQ(session.column_caption(2), nullptr);

    session = load("10\n", {"LENGTH", "QUANTITY", "", "GRAIN"});
    EXPECT_EQ(session.column_count(), 1u);
    EXPECT_EQ(session.order().keywords, (std::vector<std::string>{"LENGTH", "QUANTITY", "", "GRAIN"}));
    EXPECT_EQ(refusal_of(session), "");
    session.assign(0, k_grain);
    EXPECT_EQ(session.order().keywords, (std::vector<std::string>{"GRAIN", "QUANTITY", "", ""}));
}

// Length is needed: a file in which no column carries it is refused at its first ticked row, as if
// the cell were empty; an empty file, or one whose rows are all unticked, passes.
TEST_F(ImportSession, length_that_no_column_carries_is_refused)
{
    t_import_session session = load("10;20\n30;40\n", {"WIDTH", "QUANTITY"});
    EXPECT_EQ(refusal_of(session), "Incorrect value[Row=1][Column=Length]:");
    session.set_ticked(0, false);
    EXPECT_EQ(refusal_of(session), "Incorrect value[Row=2][Column=Length]:");
    session.set_ticked(1, false);
    EXPECT_EQ(refusal_of(session), "");

    // Length only in a slot past this file's width carries nothing either.
    session = load("10;20\n", {"WIDTH", "", "LENGTH"});
    EXPECT_EQ(refusal_of(session), "Incorrect value[Row=1][Column=Length]:");

    session = load("", {"WIDTH"});
    EXPECT_EQ(session.row_count(), 0u);
    EXPECT_EQ(refusal_of(session), "");
}

// A quantity of 0 is refused at the import, as the grids refuse it, not first at the run's start.
TEST_F(ImportSession, a_quantity_of_zero_is_refused_with_its_row)
{
    for (const t_import_template* import_template : {&parts_template_, &stock_template_}) {
        const t_import_session session = load("100;2\n200;0\n", {"LENGTH", "QUANTITY"}, ';', import_template);
        EXPECT_EQ(refusal_of(session), "Incorrect value[Row=2][Column=Quantity]:0");
    }
}

// Without a ticked row an import would only empty the table.
TEST_F(ImportSession, an_import_without_a_ticked_row_has_nothing_to_import)
{
    EXPECT_FALSE(load("", {"LENGTH"}).has_rows_to_import());
    EXPECT_FALSE(load("\n;;\n", {"LENGTH"}).has_rows_to_import());
    t_import_session session = load("10\n20\n", {"LENGTH"});
    EXPECT_TRUE(session.has_rows_to_import());
    session.set_ticked(0, false);
    EXPECT_TRUE(session.has_rows_to_import());
    session.set_ticked(1, false);
    EXPECT_FALSE(session.has_rows_to_import());
}

TEST_F(ImportSession, a_file_that_cannot_be_read_is_no_empty_import)
{
    t_import_session session = load("10\n", {"LENGTH"});
    ASSERT_EQ(session.row_count(), 1u);
    std::string message;
    EXPECT_FALSE(session.load(folder_ / "missing.csv", ';', message));
    EXPECT_FALSE(session.readable());
    EXPECT_NE(message.find("missing.csv"), std::string::npos) << message;
    EXPECT_EQ(session.row_count(), 0u);
    EXPECT_TRUE(session.ticked_rows().empty());

    EXPECT_TRUE(load("10\n", {"LENGTH"}).readable());
}

// The cells are checked under the numeric locale of the decimal separator the user chose.
TEST_F(ImportSession, decimals_are_checked_with_the_chosen_separator)
{
    const t_import_session session = load("12,5;2\n", {"LENGTH", "QUANTITY"}, ';');
    EXPECT_EQ(refusal_of(session, '.'), "Incorrect value[Row=1][Column=Length]:12,5");
    {
        const t_numeric_locale_guard german("de_DE.UTF-8");
        if (!german.switched()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const std::string with_comma = refusal_of(session, ',');
    unsetenv("LC_ALL");
    EXPECT_EQ(with_comma, "");
    EXPECT_STREQ(current_decimal_separator(), ".") << "the locale in force is given back";
}

// A large file is checked a block of rows at a time on several threads: the refusal shown is still
// the first in the file, whichever block is checked first, and one in the last block is found.
TEST_F(ImportSession, the_first_refusal_of_a_large_file_is_shown_whichever_block_is_checked_first)
{
    constexpr int k_rows = 40000;
    std::string bytes;
    for (int row = 0; row < k_rows; ++row) bytes += std::to_string(100 + row % 900) + ".5;" + std::to_string(1 + row % 9) + "\n";
    const auto with_bad = [&](std::initializer_list<std::pair<int, const char*>> bad) {
        std::string changed;
        int row = 0;
        for (std::size_t begin = 0; begin < bytes.size(); ++row) {
            const std::size_t end = bytes.find('\n', begin) + 1;
            std::string line = bytes.substr(begin, end - begin);
            for (const auto& [at, text] : bad)
                if (at == row) line = text;
            changed += line;
            begin = end;
        }
        return changed;
    };
    EXPECT_EQ(refusal_of(load(bytes, {"LENGTH", "QUANTITY"})), "");
    EXPECT_EQ(refusal_of(load(with_bad({{39998, "12;x\n"}}), {"LENGTH", "QUANTITY"})),
              "Incorrect value[Row=39999][Column=Quantity]:x");
    EXPECT_EQ(refusal_of(load(with_bad({{30000, "abc;1\n"}, {9000, "1;-2\n"}, {9001, "y;1\n"}}), {"LENGTH", "QUANTITY"})),
              "Incorrect value[Row=9001][Column=Quantity]:-2");
}

TEST(ImportSeparators, items_comma_rule_and_decimal_separator)
{
    EXPECT_EQ(import_list_separator(k_import_semicolon), ';');
    EXPECT_EQ(import_list_separator(k_import_comma), ',');
    EXPECT_EQ(import_list_separator(k_import_space), ' ');
    EXPECT_EQ(import_list_separator(k_import_tab), '\t');
    EXPECT_EQ(import_list_separator(7), ';');

    EXPECT_TRUE(import_separators_clash(k_import_comma, k_import_system, ','));
    EXPECT_FALSE(import_separators_clash(k_import_comma, k_import_system, '.'));
    EXPECT_FALSE(import_separators_clash(k_import_comma, k_import_dot, ','));
    EXPECT_FALSE(import_separators_clash(k_import_semicolon, k_import_system, ','));

    EXPECT_EQ(import_decimal_separator(k_import_system, ','), ',');
    EXPECT_EQ(import_decimal_separator(k_import_dot, ','), '.');
}

}  // namespace
