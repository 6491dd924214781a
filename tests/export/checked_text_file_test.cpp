#include "export/checked_text_file.h"

#include "export_test_support.h"
#include "model/file_size_limit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CheckedTextFile, lone_line_feeds_become_cr_lf)
{
    struct t_case {
        const char* name;
        std::vector<std::string> writes;
        std::string bytes;
    };
    const t_case cases[] = {
        {"lone line feeds", {"a\nb\n"}, "a\r\nb\r\n"},
        {"CR LF stays as it is", {"a\r\nb"}, "a\r\nb"},
        {"CR LF split over two writes", {"a\r", "\nb"}, "a\r\nb"},
        {"a lone CR stays alone", {"a\rb\n"}, "a\rb\r\n"},
        {"two line feeds", {"\n\n"}, "\r\n\r\n"},
        {"line feed inside quotes", {"\"x\ny\""}, "\"x\r\ny\""},
    };
    t_temp_folder folder;
    for (const t_case& c : cases) {
        t_checked_text_file file;
        ASSERT_TRUE(file.open(folder / "out.txt"));
        for (const std::string& text : c.writes) file.write(text);
        EXPECT_TRUE(file.close()) << c.name;
        EXPECT_EQ(read_bytes(folder / "out.txt"), c.bytes) << c.name;
    }
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.txt"});
}

TEST(CheckedTextFile, large_text_crosses_the_buffer_whole)
{
    std::string text;
    std::string expected;
    for (int i = 0; i < 40000; ++i) {
        text += "line " + std::to_string(i) + "\n";
        expected += "line " + std::to_string(i) + "\r\n";
    }
    t_temp_folder folder;
    t_checked_text_file file;
    ASSERT_TRUE(file.open(folder / "big.csv"));
    file.write(text);
    ASSERT_TRUE(file.close());
    EXPECT_EQ(read_bytes(folder / "big.csv"), expected);
}

TEST(CheckedTextFile, replaces_the_old_file_only_at_close_and_abandon_leaves_it)
{
    t_temp_folder folder;
    write_bytes(folder / "kept.csv", "old");
    {
        t_checked_text_file file;
        ASSERT_TRUE(file.open(folder / "kept.csv"));
        file.write("new");
        EXPECT_EQ(read_bytes(folder / "kept.csv"), "old");
        EXPECT_EQ(folder.entries().size(), 2u);  // the old file and the temporary one
    }
    EXPECT_EQ(read_bytes(folder / "kept.csv"), "old");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.csv"});

    t_checked_text_file file;
    ASSERT_TRUE(file.open(folder / "kept.csv"));
    file.write("new");
    EXPECT_TRUE(file.close());
    EXPECT_EQ(read_bytes(folder / "kept.csv"), "new");
    EXPECT_FALSE(file.close());  // closing twice reports that nothing was written
}

TEST(CheckedTextFile, target_below_a_regular_file_fails_and_creates_nothing)
{
    t_temp_folder folder;
    write_bytes(folder / "plain", "x");
    t_checked_text_file file;
    EXPECT_FALSE(file.open(folder / "plain" / "out.csv"));
    EXPECT_EQ(file.error(), ENOTDIR);
    file.write("ignored");
    EXPECT_FALSE(file.close());
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain"});
    EXPECT_FALSE(file.open(folder.path() / ""));  // a folder is no file name
}

TEST(CheckedTextFile, read_only_target_is_refused_and_a_linked_one_written_through)
{
    t_temp_folder folder;
    write_bytes(folder / "locked.csv", "old");
    std::filesystem::permissions(folder / "locked.csv", std::filesystem::perms::owner_read);
    t_checked_text_file file;
    EXPECT_FALSE(file.open(folder / "locked.csv"));
    EXPECT_EQ(file.error(), EACCES);
    EXPECT_EQ(read_bytes(folder / "locked.csv"), "old");

    write_bytes(folder / "real.csv", "old");
    std::filesystem::create_symlink("real.csv", folder / "link.csv");
    ASSERT_TRUE(file.open(folder / "link.csv"));
    file.write("new\n");
    ASSERT_TRUE(file.close());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.csv"));
    EXPECT_EQ(read_bytes(folder / "real.csv"), "new\r\n");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"link.csv", "locked.csv", "real.csv"}));
}

// A child process whose files may not grow past 4 KiB writes 100 KiB over an older file: close must
// fail, the older file stay whole and no temporary file remain.
TEST(CheckedTextFile, write_error_mid_file_fails_and_keeps_the_older_file)
{
    t_temp_folder folder;
    const std::string old_bytes(10000, 'o');
    write_bytes(folder / "report.csv", old_bytes);
    const int status = exit_status_with_file_size_limit(4096, [&] {
        t_checked_text_file file;
        if (!file.open(folder / "report.csv")) return 2;
        for (int i = 0; i < 1000; ++i) file.write(std::string(100, 'n') + "\n");
        const bool closed = file.close();
        return closed ? 1 : file.error() == EFBIG ? 0 : 3;
    });
    EXPECT_EQ(status, 0) << "1: close reported success, 2: open failed, 3: another error, -1: the child did not end";
    EXPECT_EQ(read_bytes(folder / "report.csv"), old_bytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"report.csv"});
}

} // namespace
