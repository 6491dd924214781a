#include "files/version_file.h"

#include "model/utf8.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// One field as "%d" reads it, refusing what does not fit 32 bits.
std::optional<std::int32_t> read_field(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && is_c_space(field[i])) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    if (i == field.size() || !is_digit(field[i])) return std::nullopt;
    // The magnitude of INT32_MIN is one more than INT32_MAX.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t value = 0;
    for (; i < field.size() && is_digit(field[i]); ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

bool is_control(wchar_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_name(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trim_blanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Where the body begins: just past the first empty line, or npos while none has come.
std::size_t head_end(std::string_view head)
{
    for (std::size_t at = head.find('\n'); at != std::string_view::npos; at = head.find('\n', at + 1)) {
        const std::string_view next = head.substr(at + 1);
        if (next.starts_with("\n")) return at + 2;
        if (next.starts_with("\r\n")) return at + 3;
    }
    return std::string_view::npos;
}

// The lines of the head without their line ends.
std::vector<std::string_view> head_lines(std::string_view head)
{
    std::vector<std::string_view> lines;
    while (!head.empty()) {
        const std::size_t end = head.find('\n');
        std::string_view line = head.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        head = end == std::string_view::npos ? std::string_view{} : head.substr(end + 1);
    }
    return lines;
}

// "HTTP/1.0 200 OK", "HTTP/1.1 200": the status must be 200.
bool is_status_200(std::string_view line)
{
    if (!line.starts_with("HTTP/")) return false;
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view status = line.substr(space + 1);
    return status.starts_with("200") && (status.size() == 3 || status[3] == ' ');
}

// A Content-Length value, held to at most limit; nothing when it is not a plain number.
std::optional<std::size_t> read_length(std::string_view value, std::size_t limit)
{
    value = trim_blanks(value);
    if (value.empty()) return std::nullopt;
    std::size_t length = 0;
    for (char c : value) {
        if (!is_digit(c)) return std::nullopt;
        length = std::min(length * 10 + static_cast<std::size_t>(c - '0'), limit + 1);
    }
    return std::min(length, limit);
}

}  // namespace

std::string version_file_request(std::string_view host, unsigned short port)
{
    std::string request = "GET /";
    request += k_version_file_name;
    request += " HTTP/1.0\r\nHost: ";
    request += host;
    if (port != 80) {
        request += ':';
        request += std::to_string(port);
    }
    request += "\r\nUser-Agent: Tavlo\r\nAccept: text/plain\r\nConnection: close\r\n\r\n";
    return request;
}

t_version_answer::t_state t_version_answer::add(std::string_view bytes)
{
    if (state_ != t_state::reading) return state_;
    if (head_read_) {
        body_.append(bytes.substr(0, body_wanted_ - body_.size()));
        return check_body();
    }
    const std::size_t room = k_version_head_limit - head_.size();
    head_.append(bytes.substr(0, room));
    const std::size_t end = head_end(head_);
    if (end == std::string::npos) {
        if (head_.size() >= k_version_head_limit) state_ = t_state::failed;
        return state_;
    }
    // What followed the empty line begins the body, and so does whatever of bytes found no room.
    const std::string body_start = head_.substr(end);
    head_.resize(end);
    if (read_head() == t_state::failed) return state_;
    head_read_ = true;
    add(body_start);
    return bytes.size() > room ? add(bytes.substr(room)) : state_;
}

t_version_answer::t_state t_version_answer::end()
{
    if (state_ == t_state::reading) state_ = head_read_ && !length_known_ ? t_state::done : t_state::failed;
    return state_;
}

t_version_answer::t_state t_version_answer::read_head()
{
    const std::vector<std::string_view> lines = head_lines(head_);
    if (lines.empty() || !is_status_200(lines.front())) return state_ = t_state::failed;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        const std::string_view name = lines[i].substr(0, colon);
        const std::string_view value = colon == std::string_view::npos ? std::string_view{} : lines[i].substr(colon + 1);
        if (same_name(name, "Transfer-Encoding")) return state_ = t_state::failed;
        if (!same_name(name, "Content-Length")) continue;
        const std::optional<std::size_t> length = read_length(value, k_version_reply_limit);
        if (!length || (length_known_ && *length != body_wanted_)) return state_ = t_state::failed;
        length_known_ = true;
        body_wanted_ = *length;
    }
    return state_;
}

t_version_answer::t_state t_version_answer::check_body()
{
    if (body_.size() >= body_wanted_) state_ = t_state::done;
    return state_;
}

std::optional<t_version_numbers> parse_version_text(std::string_view text)
{
    t_version_numbers numbers{};
    for (std::int32_t& number : numbers) {
        const std::size_t dot = text.find('.');
        const std::optional<std::int32_t> field = read_field(text.substr(0, dot));
        if (!field) return std::nullopt;
        number = *field;
        // A text that ends before the fourth field leaves the rest empty, and so incomplete.
        text = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    }
    return numbers;
}

t_version_verdict judge_version_reply(std::string_view reply, std::string_view program_version)
{
    const std::optional<t_version_numbers> published = parse_version_text(reply);
    if (!published) return t_version_verdict::incomplete;
    const t_version_numbers current = parse_version_text(program_version).value_or(t_version_numbers{});
    return *published > current ? t_version_verdict::newer : t_version_verdict::latest;
}

std::string version_display_text(std::string_view reply)
{
    std::size_t start = 0;
    while (start < reply.size() && is_c_space(reply[start])) ++start;
    const std::size_t end = reply.find_first_of("\r\n", start);
    std::wstring line = utf8_to_wide(reply.substr(start, end == std::string_view::npos ? end : end - start));
    for (wchar_t& c : line)
        if (is_control(c)) c = c == L'\t' ? L' ' : wchar_t{0xFFFD};
    if (line.size() > k_version_display_limit) line.resize(k_version_display_limit);
    while (!line.empty() && line.back() == L' ') line.pop_back();
    return wide_to_utf8(line);
}
