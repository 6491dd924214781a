#include "model/xml_records.h"

#include "model/file_helpers.h"
#include "model/utf8.h"
#include "model/xml_file.h"
#include "model/xml_values.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// The file is read in pieces of this size; the window they land in grows only for a record larger
// than what it holds.
constexpr std::size_t k_read_size = std::size_t{1} << 20;
// The start of the file that tells its encoding.
constexpr std::size_t k_encoding_probe_size = 4096;

// The pieces of markup a file is cut into, as far as finding the records needs: text up to the next
// '<'; a comment, CDATA section or processing instruction; a start, empty-element or end tag. A unit
// is incomplete when the bytes at hand end inside it, odd when it is one that is not cut here (a
// document type declaration) or cannot be cut (an end tag with more than its name).
enum class t_unit_kind { text, markup, start_tag, empty_tag, end_tag, incomplete, odd };

struct t_unit {
    t_unit(t_unit_kind kind_of, std::size_t length_of = 0, std::string_view name_of = {})
        : kind(kind_of), length(length_of), name(name_of)
    {
    }

    t_unit_kind kind;
    std::size_t length;
    std::string_view name; // of a tag
};

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Where the name that starts at from ends: at white space, '/' or '>'; npos when the bytes end first.
std::size_t name_end(std::string_view bytes, std::size_t from)
{
    for (std::size_t at = from; at < bytes.size(); ++at)
        if (is_space(bytes[at]) || bytes[at] == '/' || bytes[at] == '>') return at;
    return std::string_view::npos;
}

// Where the tag that the bytes start with ends: just past the first '>' outside quoted attribute
// values; npos when the bytes end first.
std::size_t tag_end(std::string_view bytes, std::size_t from)
{
    // Most tags hold no quote: the first '>' ends them.
    const std::size_t close = bytes.find('>', from);
    if (close == std::string_view::npos) return close;
    bool quoted = false;
    for (std::size_t at = from; at < close && !quoted; ++at) quoted = bytes[at] == '"' || bytes[at] == '\'';
    if (!quoted) return close + 1;
    for (std::size_t at = from; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '>') return at + 1;
        if (c == '"' || c == '\'') {
            at = bytes.find(c, at + 1);
            if (at == std::string_view::npos) break;
        }
    }
    return std::string_view::npos;
}

// Markup that runs from the start of bytes to the end of the first closing after from.
t_unit closed_by(std::string_view bytes, std::size_t from, std::string_view closing)
{
    const std::size_t at = bytes.find(closing, from);
    if (at == std::string_view::npos) return {t_unit_kind::incomplete};
    return {t_unit_kind::markup, at + closing.size()};
}

// Markup that starts with "<!": a comment or CDATA section, the only ones that are cut here.
t_unit declaration_markup(std::string_view bytes)
{
    if (bytes.starts_with("<!--")) return closed_by(bytes, 4, "-->");
    if (bytes.starts_with("<![CDATA[")) return closed_by(bytes, 9, "]]>");
    for (const std::string_view opening : {std::string_view("<!--"), std::string_view("<![CDATA[")})
        if (opening.starts_with(bytes)) return {t_unit_kind::incomplete};
    return {t_unit_kind::odd};
}

t_unit end_tag(std::string_view bytes)
{
    const std::size_t end = name_end(bytes, 2);
    if (end == std::string_view::npos) return {t_unit_kind::incomplete};
    std::size_t close = end;
    while (close < bytes.size() && is_space(bytes[close])) ++close;
    if (close == bytes.size()) return {t_unit_kind::incomplete};
    if (bytes[close] != '>') return {t_unit_kind::odd};
    return {t_unit_kind::end_tag, close + 1, bytes.substr(2, end - 2)};
}

t_unit start_tag(std::string_view bytes)
{
    const std::size_t end = name_end(bytes, 1);
    if (end == 1) return {t_unit_kind::odd};
    const std::size_t length = end == std::string_view::npos ? end : tag_end(bytes, end);
    if (length == std::string_view::npos) return {t_unit_kind::incomplete};
    const t_unit_kind kind = bytes[length - 2] == '/' ? t_unit_kind::empty_tag : t_unit_kind::start_tag;
    return {kind, length, bytes.substr(1, end - 1)};
}

// The unit that bytes (not empty) start with.
t_unit next_unit(std::string_view bytes)
{
    if (bytes[0] != '<') return {t_unit_kind::text, std::min(bytes.find('<'), bytes.size())};
    if (bytes.size() < 2) return {t_unit_kind::incomplete};
    switch (bytes[1]) {
    case '!': return declaration_markup(bytes);
    case '?': return closed_by(bytes, 2, "?>");
    case '/': return end_tag(bytes);
    default: return start_tag(bytes);
    }
}

// The element that bytes start with, its start tag already cut as first: through the end tag that
// closes it. Only the depth is followed inside it; the names are the parser's to check.
t_unit element_length(std::string_view bytes, const t_unit& first)
{
    if (first.kind == t_unit_kind::empty_tag) return first;
    std::size_t depth = 1;
    for (std::size_t at = bytes.find('<', first.length); at != std::string_view::npos; at = bytes.find('<', at)) {
        if (at + 1 == bytes.size()) break;
        const char second = bytes[at + 1];
        if (second == '!' || second == '?') {
            const std::string_view rest = bytes.substr(at);
            const t_unit markup = second == '!' ? declaration_markup(rest) : closed_by(rest, 2, "?>");
            if (markup.kind != t_unit_kind::markup) return markup;
            at += markup.length;
            continue;
        }
        const std::size_t end = tag_end(bytes, at + 1);
        if (end == std::string_view::npos) break;
        if (second == '/') {
            if (--depth == 0) return {first.kind, end, first.name};
        } else if (bytes[end - 2] != '/') {
            ++depth;
        }
        at = end;
    }
    return {t_unit_kind::incomplete};
}

// The bytes of the file in a window that moves forward as they are taken.
class t_file_window {
public:
    explicit t_file_window(std::ifstream& file) : file_(file) {}

    std::string_view rest() const { return std::string_view(bytes_).substr(at_, size_ - at_); }
    char* at() { return bytes_.data() + at_; }
    void take(std::size_t count) { at_ += count; }
    bool held_nul() const { return held_nul_; }

    // Reads on behind what is left; the window grows when that fills half of it. False at the end of
    // the file.
    bool read_more()
    {
        if (ended_) return false;
        std::memmove(bytes_.data(), bytes_.data() + at_, size_ - at_);
        size_ -= at_;
        at_ = 0;
        if (bytes_.size() - size_ < k_read_size / 2) bytes_.resize(std::max(2 * bytes_.size(), size_ + k_read_size));
        file_.read(bytes_.data() + size_, static_cast<std::streamsize>(bytes_.size() - size_));
        const auto count = static_cast<std::size_t>(file_.gcount());
        held_nul_ = held_nul_ || std::memchr(bytes_.data() + size_, '\0', count) != nullptr;
        size_ += count;
        ended_ = count == 0;
        return !ended_;
    }

private:
    std::ifstream& file_;
    std::string bytes_;
    std::size_t at_ = 0;
    std::size_t size_ = 0;
    bool ended_ = false;
    bool held_nul_ = false;
};

// Whether the parser reads the bytes that start a file as UTF-8.
bool starts_as_utf8(std::string_view start)
{
    const std::string probe(start.substr(0, k_encoding_probe_size));
    pugi::xml_document document;
    return document.load_buffer(probe.data(), probe.size(), k_xml_parse_options).encoding == pugi::encoding_utf8;
}

enum class t_pass { read, stopped, whole };

// One pass over the file: the records of the lists handed over as they come, the rest gathered and
// parsed at the end; whole where the file must be loaded whole after all.
class t_record_pass {
public:
    t_record_pass(std::ifstream& file, std::span<const t_xml_record_list> lists)
        : window_(file), lists_(lists), reached_(lists.size(), 0), met_(lists.size())
    {
    }

    t_pass run(pugi::xml_document& rest)
    {
        if (!window_.read_more() || !starts_as_utf8(window_.rest())) return t_pass::whole;
        for (;;) {
            if (window_.held_nul()) return t_pass::whole;
            const std::string_view bytes = window_.rest();
            if (bytes.empty()) {
                if (window_.read_more()) continue;
                break;
            }
            t_unit unit = next_unit(bytes);
            const t_xml_record_list* list = unit.kind == t_unit_kind::start_tag || unit.kind == t_unit_kind::empty_tag
                                                ? list_of_record(unit.name)
                                                : nullptr;
            if (list != nullptr) unit = element_length(bytes, unit);
            if (unit.kind == t_unit_kind::incomplete) {
                if (window_.read_more()) continue;
                return t_pass::whole;
            }
            if (unit.kind == t_unit_kind::odd) return t_pass::whole;
            if (list != nullptr) {
                const t_pass handed = hand_over(*list, unit.length);
                if (handed != t_pass::read) return handed;
                continue;
            }
            if (!follow(unit)) return t_pass::whole;
            rest_.append(bytes.substr(0, unit.length));
            window_.take(unit.length);
        }
        if (!open_.empty()) return t_pass::whole;
        return rest.load_buffer(rest_.data(), rest_.size(), k_xml_parse_options) ? t_pass::read : t_pass::whole;
    }

private:
    // The list whose records an element of that name is, where it opens inside the open elements.
    const t_xml_record_list* list_of_record(std::string_view name) const
    {
        for (std::size_t i = 0; i < lists_.size(); ++i)
            if (reached_[i] == open_.size() && open_.size() == lists_[i].path.size() && lists_[i].item == name)
                return &lists_[i];
        return nullptr;
    }

    // A tag outside the records: the path of each list followed into the first element of each
    // step's name, and back out of it. False for an end tag that closes no open element.
    bool follow(const t_unit& unit)
    {
        if (unit.kind == t_unit_kind::end_tag) {
            if (open_.empty() || open_.back() != unit.name) return false;
            open_.pop_back();
            for (std::size_t& reached : reached_) reached = std::min(reached, open_.size());
            return true;
        }
        if (unit.kind != t_unit_kind::start_tag && unit.kind != t_unit_kind::empty_tag) return true;
        const std::size_t depth = open_.size();
        for (std::size_t i = 0; i < lists_.size(); ++i) {
            const std::vector<std::string_view>& path = lists_[i].path;
            if (reached_[i] != depth || depth >= path.size() || path[depth] != unit.name) continue;
            std::vector<bool>& met = met_[i];
            if (met.size() <= depth) met.resize(depth + 1, false);
            if (met[depth]) continue;  // not the first of its name
            met[depth] = true;
            if (unit.kind == t_unit_kind::start_tag) reached_[i] = depth + 1;
        }
        if (unit.kind == t_unit_kind::start_tag) open_.emplace_back(unit.name);
        return true;
    }

    // The record that the window starts with, length bytes, parsed where it lies and handed over.
    t_pass hand_over(const t_xml_record_list& list, std::size_t length)
    {
        if (!record_.load_buffer_inplace(window_.at(), length, k_xml_parse_options, pugi::encoding_utf8))
            return t_pass::whole;
        window_.take(length);
        return list.take(record_.first_child()) ? t_pass::read : t_pass::stopped;
    }

    t_file_window window_;
    std::span<const t_xml_record_list> lists_;
    // For each list, how many steps of its path the open elements follow, and which steps' names
    // have been met inside the element of the step before.
    std::vector<std::size_t> reached_;
    std::vector<std::vector<bool>> met_;
    std::vector<std::string> open_;  // the names of the open elements outside the records
    std::string rest_;                // the file without its records
    pugi::xml_document record_;
};

} // namespace

t_xml_records_read read_xml_records(const std::wstring& path, std::span<const t_xml_record_list> lists,
                                    const std::function<void()>& start, pugi::xml_document& rest)
{
    if (path.empty()) return t_xml_records_read::unreadable;
    std::ifstream file(to_path(path), std::ios::binary);
    if (!file.is_open()) return t_xml_records_read::unreadable;
    start();
    switch (t_record_pass(file, lists).run(rest)) {
    case t_pass::read: return t_xml_records_read::read;
    case t_pass::stopped: return t_xml_records_read::stopped;
    case t_pass::whole: break;
    }
    return read_xml_records_whole(path, lists, start, rest);
}

t_xml_records_read read_xml_records_whole(const std::wstring& path, std::span<const t_xml_record_list> lists,
                                          const std::function<void()>& start, pugi::xml_document& rest)
{
    start();
    if (!load_xml_document(rest, path)) return t_xml_records_read::unreadable;
    for (const t_xml_record_list& list : lists) {
        pugi::xml_node node = rest;
        for (const std::string_view step : list.path) node = first_child_element(node, step);
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element && list.item == child.name() && !list.take(child))
                return t_xml_records_read::stopped;
    }
    return t_xml_records_read::read;
}
