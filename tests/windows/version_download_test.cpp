// The version file's download, against a server of the test's own on 127.0.0.1: what it asks, how
// much it reads, and that every wait ends at the time-out.

#include "windows/version_download.h"
#include "windows/harness/test_http_server.h"

#include "files/version_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

using namespace std::chrono_literals;
using t_clock = std::chrono::steady_clock;

// The time-out of the downloads that must end at it, and the one of those that must not: long
// enough that only a download that hangs reaches it, however slow the machine.
constexpr int k_timeout_seconds = 1;
constexpr int k_patient_seconds = 60;

struct VersionDownload : ::testing::Test {
    void SetUp() override
    {
        ::unsetenv("HTTP_PROXY");
        ::unsetenv("http_proxy");
    }

    t_version_download download(unsigned short port, std::string& reply, double* seconds = nullptr,
                                int timeout_seconds = k_patient_seconds)
    {
        const t_clock::time_point start = t_clock::now();
        const t_version_download result = download_version_file({"127.0.0.1", port, timeout_seconds}, reply);
        if (seconds != nullptr) *seconds = std::chrono::duration<double>(t_clock::now() - start).count();
        return result;
    }
};

TEST_F(VersionDownload, asks_for_the_file_and_reads_only_the_first_kib_of_a_long_body)
{
    const std::string body = "2026.1.0.0\n" + std::string(10 * 1024 * 1024, '9');
    for (bool with_length : {true, false}) {
        t_test_http_server server({http_reply(200, body, with_length)});
        std::string reply;
        EXPECT_EQ(download(server.port(), reply), t_version_download::received);
        EXPECT_TRUE(reply == body.substr(0, k_version_reply_limit)) << reply.size() << " bytes";
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_TRUE(server.requests()[0].starts_with("GET /tavl_version.txt HTTP/1.0\r\nHost: 127.0.0.1:" +
                                                     std::to_string(server.port()) + "\r\n"))
            << server.requests()[0];
        // The socket buffers take a little more than was read, never the whole body.
        EXPECT_LT(server.sent()[0], body.size() / 4);
    }
}

TEST_F(VersionDownload, a_flood_of_header_is_refused_at_the_head_limit)
{
    t_test_http_server server({{"HTTP/1.0 200 OK\r\nX-Padding: " + std::string(10 * 1024 * 1024, 'a'), false, {}}});
    std::string reply;
    EXPECT_EQ(download(server.port(), reply), t_version_download::unreadable);
    EXPECT_EQ(reply, "");
    EXPECT_LT(server.sent()[0], 10u * 1024 * 1024 / 4);
}

TEST_F(VersionDownload, silent_stalled_and_dribbling_servers_end_at_the_time_out)
{
    // A byte every 100 ms: a minute for the whole answer, which a time-out per read would wait for.
    const std::string dribble = "HTTP/1.0 200 OK\r\nContent-Length: 600\r\n\r\n" + std::string(600, '9');
    t_test_http_server server(
        {
            silent_reply(),
            {"HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\n2026.1.0.0\n", true, {}},
            {dribble, false, 100ms},
        },
        std::chrono::minutes(5));
    for (const char* which : {"silent", "stalled", "dribbling"}) {
        std::string reply;
        double seconds = 0;
        EXPECT_EQ(download(server.port(), reply, &seconds, k_timeout_seconds), t_version_download::unreadable)
            << which;
        EXPECT_GE(seconds, k_timeout_seconds - 0.05) << which;
        EXPECT_LT(seconds, 30.0) << which << ": the time-out ended the download, not the server";
    }
}

TEST_F(VersionDownload, a_closed_port_is_unreadable_and_no_host_a_bad_address)
{
    t_closed_port closed;
    std::string reply = "left over";
    EXPECT_EQ(download(closed.port(), reply), t_version_download::unreadable);
    EXPECT_EQ(reply, "");
    EXPECT_EQ(download_version_file({"", 80, k_timeout_seconds}, reply), t_version_download::bad_address);
}

}  // namespace
