// The version file's numbers, how a reply compares with the program's version, and what of it the
// updates dialog may show.

#include "files/version_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* k_program = "2025.11.2.0";

std::string repeated(const std::string& text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

struct t_reply_case {
    std::string reply;
    std::optional<t_version_numbers> numbers;
    t_version_verdict verdict;
};

TEST(VersionFile, the_request_names_the_file_and_the_host)
{
    EXPECT_EQ(version_file_request("www.tavlo.example.com", 80),
              "GET /tavl_version.txt HTTP/1.0\r\nHost: www.tavlo.example.com\r\nUser-Agent: Tavlo\r\n"
              "Accept: text/plain\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(version_file_request("127.0.0.1", 8080).starts_with("GET /tavl_version.txt HTTP/1.0\r\nHost: 127.0.0.1:8080\r\n"));
}

struct t_answer_case {
    const char* name;
    std::string answer;
    bool closes;  // the server closes the connection after the answer
    t_version_answer::t_state state;
    std::string body;
};

// Each answer is fed whole and again byte by byte: the outcome must not depend on how it arrives.
TEST(VersionFile, answers_are_read_to_their_body_or_refused)
{
    using enum t_version_answer::t_state;
    const std::string version = "2026.1.0.0\n";
    const std::string long_body = std::string(k_version_reply_limit, '7') + std::string(100000, '8');
    const t_answer_case cases[] = {
        {"with a length", "HTTP/1.0 200 OK\r\nContent-Length: 11\r\n\r\n" + version, false, done, version},
        {"ended by closing", "HTTP/1.1 200 OK\r\nServer: x\r\n\r\n" + version, true, done, version},
        {"not yet closed", "HTTP/1.1 200 OK\r\n\r\n" + version, false, reading, ""},
        {"bare line feeds, a lower-case name", "HTTP/1.0 200\ncontent-length:  5 \n\n2026.1", false, done, "2026."},
        {"an empty body", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", false, done, ""},
        {"a long body with its length", "HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\n" + long_body,
         false, done, long_body.substr(0, k_version_reply_limit)},
        {"a long body without", "HTTP/1.0 200 OK\r\n\r\n" + long_body, false, done, long_body.substr(0, k_version_reply_limit)},
        {"not found", "HTTP/1.0 404 Not Found\r\nContent-Length: 11\r\n\r\n" + version, true, failed, ""},
        {"server error", "HTTP/1.1 500 Internal Server Error\r\n\r\n", true, failed, ""},
        {"moved", "HTTP/1.1 301 Moved\r\nLocation: http://elsewhere.example.org/\r\n\r\n" + version, true, failed, ""},
        {"2000 is no 200", "HTTP/1.1 2000 OK\r\n\r\n" + version, true, failed, ""},
        {"no status line", version + "\n" + version, true, failed, ""},
        {"no head at all", version, true, failed, ""},
        {"cut short", "HTTP/1.0 200 OK\r\nContent-Length: 20\r\n\r\n" + version, true, failed, ""},
        {"closed in the head", "HTTP/1.0 200 OK\r\nContent-", true, failed, ""},
        {"a length that is no number", "HTTP/1.0 200 OK\r\nContent-Length: 1e3\r\n\r\n" + version, true, failed, ""},
        {"two lengths", "HTTP/1.0 200 OK\r\nContent-Length: 11\r\nContent-Length: 12\r\n\r\n" + version, true, failed, ""},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nb\r\n" + version + "\r\n0\r\n\r\n", true, failed, ""},
        {"a head too long", "HTTP/1.0 200 OK\r\nX: " + std::string(k_version_head_limit, 'a') + "\r\n\r\n" + version, true,
         failed, ""},
    };
    for (const t_answer_case& c : cases) {
        t_version_answer whole;
        whole.add(c.answer);
        if (c.closes) whole.end();
        EXPECT_EQ(whole.state(), c.state) << c.name;
        EXPECT_EQ(whole.body(), c.body) << c.name;

        t_version_answer by_byte;
        for (char byte : c.answer) by_byte.add({&byte, 1});
        if (c.closes) by_byte.end();
        EXPECT_EQ(by_byte.state(), c.state) << c.name << ", byte by byte";
        EXPECT_EQ(by_byte.body(), c.body) << c.name << ", byte by byte";
    }
}

TEST(VersionFile, a_head_is_refused_once_it_passes_its_limit)
{
    t_version_answer answer;
    EXPECT_EQ(answer.add("HTTP/1.0 200 OK\r\nX: " + std::string(k_version_head_limit - 21, 'a')),
              t_version_answer::t_state::reading);
    EXPECT_EQ(answer.add("a"), t_version_answer::t_state::failed);
    EXPECT_EQ(answer.add("\r\n\r\n2026.1.0.0"), t_version_answer::t_state::failed);
    EXPECT_EQ(answer.end(), t_version_answer::t_state::failed);
}

TEST(VersionFile, replies_parse_and_compare_with_the_program_version)
{
    using enum t_version_verdict;
    const t_reply_case cases[] = {
        {"2025.11.2.0", t_version_numbers{2025, 11, 2, 0}, latest},
        {"2025.11.10.0", t_version_numbers{2025, 11, 10, 0}, newer},  // numbers, not texts
        {"2026.1.0.0\n", t_version_numbers{2026, 1, 0, 0}, newer},
        {"2025.11.2", std::nullopt, incomplete},
        {"2025..11.2.0", std::nullopt, incomplete},
        {"2025.11.2.", std::nullopt, incomplete},
        {".2025.11.2.0", std::nullopt, incomplete},
        {"2025.11.2.0.9", t_version_numbers{2025, 11, 2, 0}, latest},
        {"2024.12.31.99", t_version_numbers{2024, 12, 31, 99}, latest},
        {"2025.11.1.99", t_version_numbers{2025, 11, 1, 99}, latest},
        {"2025.11.2.1", t_version_numbers{2025, 11, 2, 1}, newer},
        {"+2026.-1.0.0", t_version_numbers{2026, -1, 0, 0}, newer},
        {"-2026.1.0.0", t_version_numbers{-2026, 1, 0, 0}, latest},
        {"2025.+.2.0", std::nullopt, incomplete},
        {" \t2026.1.0.0", t_version_numbers{2026, 1, 0, 0}, newer},
        {"2026 beta.1x.0.007 final", t_version_numbers{2026, 1, 0, 7}, newer},
        {"v2026.1.0.0", std::nullopt, incomplete},
        {"", std::nullopt, incomplete},
        {"2147483647.0.0.0", t_version_numbers{2147483647, 0, 0, 0}, newer},
        {"-2147483648.0.0.0", t_version_numbers{-2147483647 - 1, 0, 0, 0}, latest},
        {"2147483648.0.0.0", std::nullopt, incomplete},
        {"99999999999.0.0.0", std::nullopt, incomplete},
        {"2025.11.2.99999999999", std::nullopt, incomplete},
        {"<html>Not here</html>", std::nullopt, incomplete},
    };
    for (const t_reply_case& c : cases) {
        EXPECT_EQ(parse_version_text(c.reply), c.numbers) << '"' << c.reply << '"';
        EXPECT_EQ(judge_version_reply(c.reply, k_program), c.verdict) << '"' << c.reply << '"';
    }
}

TEST(VersionFile, an_unreadable_program_version_counts_as_zero)
{
    EXPECT_EQ(judge_version_reply("0.0.0.1", "broken"), t_version_verdict::newer);
    EXPECT_EQ(judge_version_reply("0.0.0.0", "broken"), t_version_verdict::latest);
}

TEST(VersionFile, only_the_first_line_is_shown_trimmed_clean_and_short)
{
    const std::pair<std::string, std::string> cases[] = {
        {"2026.1.0.0\n", "2026.1.0.0"},
        {"2026.1.0.0\r\nhttp://elsewhere.example.org/run.sh\n", "2026.1.0.0"},
        {"\n\n  2026.1.0.0  \t\nmore", "2026.1.0.0"},
        {"2026.1.0.0\tnew", "2026.1.0.0 new"},
        {std::string("2026.1\0.0.0\x1b[31m", 16), "2026.1\xEF\xBF\xBD.0.0\xEF\xBF\xBD[31m"},
        {"2026.1.0.0 \xC3\xA9t\xC3\xA9 \xFF", "2026.1.0.0 \xC3\xA9t\xC3\xA9 \xEF\xBF\xBD"},
        // 40 characters, counted as characters: the 41st and on are gone.
        {"2026.1.0.0 " + std::string(29, 'x') + "yz", "2026.1.0.0 " + std::string(29, 'x')},
        {"2026.1.0.0 " + std::string(28, 'x') + " y", "2026.1.0.0 " + std::string(28, 'x')},
        {repeated("\xC3\xA9", 41), repeated("\xC3\xA9", 40)},
        {"", ""},
    };
    for (const auto& [reply, shown] : cases) EXPECT_EQ(version_display_text(reply), shown) << '"' << reply << '"';
}

}  // namespace
