#pragma once

// The version file the update check downloads from the maker's web server: a short text that
// begins with four decimal numbers joined by dots, as the program's own version "2025.11.2.0";
// whatever follows the fourth number is ignored. It comes as the body of an HTTP/1.0 answer, of
// which no more than a few KiB are ever read: the head up to k_version_head_limit and the body's
// first k_version_reply_limit bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* k_version_file_name = "tavl_version.txt";
// How much of the body is read; a longer body is judged by this much.
inline constexpr std::size_t k_version_reply_limit = 1024;
// The longest head (status line and header lines) an answer may have.
inline constexpr std::size_t k_version_head_limit = 8192;
// The longest version text the updates dialog shows, in characters.
inline constexpr std::size_t k_version_display_limit = 40;

// The request for the version file at the root of host (port 80 unless named).
std::string version_file_request(std::string_view host, unsigned short port);

// Takes the answer to that request as it arrives, and says when it has read enough. Done: the
// status was 200 and the body is in (its first k_version_reply_limit bytes, or all of a shorter
// one). Failed: any other status, a head that is malformed or too long, a transfer encoding, or an
// answer that ended early. Bytes added after either are ignored.
class t_version_answer {
public:
    enum class t_state { reading, done, failed };

    t_state add(std::string_view bytes);
    // The server closed the connection.
    t_state end();
    t_state state() const { return state_; }
    // Empty unless done.
    std::string_view body() const { return state_ == t_state::done ? std::string_view(body_) : std::string_view(); }

private:
    t_state read_head();
    t_state check_body();

    t_state state_ = t_state::reading;
    std::string head_;
    bool head_read_ = false;
    std::size_t body_wanted_ = k_version_reply_limit;
    bool length_known_ = false;
    std::string body_;
};

using t_version_numbers = std::array<std::int32_t, 4>;

// The first four fields of the text cut at each dot, each read as C's "%d" reads it (leading white
// space, an optional sign, the digits up to the first non-digit, the rest of the field ignored).
// Nothing when fewer than four fields hold a number or a number leaves the 32-bit range.
std::optional<t_version_numbers> parse_version_text(std::string_view text);

enum class t_version_verdict { incomplete, latest, newer };

// What a reply says of the program's version: incomplete when it names no whole version, newer only
// when its first number that differs is greater. An unreadable program version counts as 0.0.0.0.
t_version_verdict judge_version_reply(std::string_view reply, std::string_view program_version);

// The reply as the updates dialog shows it: its first line once leading white space is skipped,
// trimmed, with a tab as a blank and other control characters and invalid bytes as U+FFFD, at most
// k_version_display_limit characters; UTF-8.
std::string version_display_text(std::string_view reply);
