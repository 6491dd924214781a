#include "files/delimited_text_reader.h"

#include "files/file_limits.h"
#include "model/utf8.h"
#include "texts/text_buffers.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

constexpr int k_end = -1;

// Bytes of the text as 0..255, k_end at its end, with room to push back.
class t_byte_source {
public:
    explicit t_byte_source(std::string_view bytes) : bytes_(bytes) {}

    int next()
    {
        if (!pending_.empty()) {
            const int byte = pending_.back();
            pending_.pop_back();
            return byte;
        }
        if (at_ == bytes_.size()) return k_end;
        return static_cast<unsigned char>(bytes_[at_++]);
    }

    void push_back(int byte) { pending_.push_back(byte); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    std::basic_string<int> pending_;
};

// UTF-16 code units of the given byte order as UTF-8; a lone surrogate and an odd last byte become
// U+FFFD each, so that nothing after them is lost.
std::string utf8_from_utf16(std::string_view bytes, bool big_endian)
{
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return big_endian ? (a << 8 | b) : (b << 8 | a);
    };
    std::wstring wide;
    wide.reserve(bytes.size() / 2);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const int u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const int low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                wide += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        wide += (u >= 0xD800 && u <= 0xDFFF) ? L'\uFFFD' : static_cast<wchar_t>(u);
    }
    if (i < bytes.size()) wide += L'\uFFFD';
    return wide_to_utf8(wide);
}

// Windows-1252 as UTF-8, the Western encoding spreadsheet programs write by default: every byte is
// a character, 0x80..0x9F those of this table (the five the encoding leaves undefined, 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D, read as Latin-1 does), the others the Latin-1 character of their value.
std::string utf8_from_windows_1252(std::string_view bytes)
{
    static constexpr char16_t k_80_to_9f[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::wstring wide;
    wide.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        wide += static_cast<wchar_t>(byte >= 0x80 && byte <= 0x9F ? k_80_to_9f[byte - 0x80] : byte);
    }
    return wide_to_utf8(wide);
}

// The text after its byte-order mark as UTF-8: UTF-8 as it is, UTF-16 (either byte order) decoded;
// without a mark, text that is not valid UTF-8 is Windows-1252 throughout (one stray byte is
// enough), since its bytes are then no UTF-8 at all.
std::string text_without_mark(std::string bytes)
{
    const std::string_view view(bytes);
    if (view.starts_with("\xEF\xBB\xBF")) return std::string(view.substr(3));
    if (view.starts_with("\xFF\xFE")) return utf8_from_utf16(view.substr(2), false);
    if (view.starts_with("\xFE\xFF")) return utf8_from_utf16(view.substr(2), true);
    if (!is_valid_utf8(view)) return utf8_from_windows_1252(view);
    return bytes;
}

class t_cell_splitter {
public:
    t_cell_splitter(char separator, t_setter_data_base& setter)
        : separator_(static_cast<unsigned char>(separator)), setter_(setter)
    {
    }

    // The cells, up to the first row that passes a limit; then the message that names that row
    // (empty when every row kept within them).
    std::string run(t_byte_source& source)
    {
        int c = source.next();
        // One separator at the very start of the file is ignored, as after every line end.
        if (c == separator_) c = source.next();
        while (c != k_end && refusal_.empty()) {
            process(c, source);
            c = following(c, source);
        }
        if (refusal_.empty() && !cell_.empty()) deliver();
        return refusal_;
    }

private:
    void deliver()
    {
        if (row_ >= k_max_file_rows) {
            refusal_ = too_large_reason();
            return;
        }
        setter_.set_cell(row_, column_, cell_.c_str());
        cell_.clear();
        cell_lines_ = 1;
    }

    void refuse(const char* reason, std::size_t limit)
    {
        refusal_ = std::string(reason) + " " + std::to_string(limit) + "[" + txt_row + "=" + std::to_string(row_ + 1) + "]";
    }

    void store(char c)
    {
        cell_ += c;
        if (cell_.size() > k_max_import_cell_bytes) refuse(txt_the_cell_is_too_long, k_max_import_cell_bytes);
    }

    void process(int c, t_byte_source& source)
    {
        if (c == '"') {
            if (!quoting_) {
                quoting_ = true;
                return;
            }
            const int next = source.next();
            if (next == '"') {
                store('"');
                return;
            }
            source.push_back(next);
            quoting_ = false;
            return;
        }
        if (c == '\r') return;
        if (quoting_) {
            if (c == '\n') {
                store('\r');
                store('\n');
                if (++cell_lines_ > k_max_import_cell_lines)
                    refuse(txt_the_cell_has_too_many_lines, k_max_import_cell_lines);
            } else {
                store(static_cast<char>(c));
            }
            return;
        }
        if (c == separator_) {
            deliver();
            if (++column_ >= k_max_import_columns) refuse(txt_too_many_columns, k_max_import_columns);
        } else if (c == '\n') {
            // A line end delivers its cell even when empty, so a blank line is one empty cell.
            deliver();
            ++row_;
            column_ = 0;
        } else {
            store(static_cast<char>(c));
        }
    }

    // The character to process after c. A separator right after a line end, and a separator right
    // before one, is dropped: many programs write one at the edges of every line.
    int following(int c, t_byte_source& source) const
    {
        int next = source.next();
        if (c == separator_) return next;
        if (c == '\r' || c == '\n') return next == separator_ ? source.next() : next;
        if (next != separator_) return next;
        const int after = source.next();
        if (after == '\r' || after == '\n') return after;
        source.push_back(after);
        return next;
    }

    int separator_;
    t_setter_data_base& setter_;
    std::uint32_t row_ = 0;
    std::uint32_t column_ = 0;
    bool quoting_ = false;
    std::string cell_;
    std::size_t cell_lines_ = 1;
    std::string refusal_;
};

}  // namespace

bool read_delimited_text(std::istream& file, char separator, t_setter_data_base& setter, std::string* message)
{
    // One byte past the limit is enough to refuse the file, so no more is read.
    std::string bytes;
    std::istreambuf_iterator<char> in(file);
    for (const std::istreambuf_iterator<char> end; in != end && bytes.size() <= k_max_text_file_bytes; ++in)
        bytes += *in;
    if (bytes.size() > k_max_text_file_bytes) return refuse_file(message, oversized_reason(k_max_text_file_bytes));
    const std::string text = text_without_mark(std::move(bytes));
    // A NUL would end every cell it stands in: such a file is refused whole rather than cut short.
    if (text.find('\0') != std::string::npos) return refuse_file(message, txt_error_loading_file);
    t_byte_source source(text);
    std::string refusal = t_cell_splitter(separator, setter).run(source);
    return refusal.empty() || refuse_file(message, std::move(refusal));
}

bool read_delimited_text_file(const std::filesystem::path& path, char separator, t_setter_data_base& setter,
                              std::string* message)
{
    if (!file_within(path, k_max_text_file_bytes))
        return refuse_file(message, file_failure_message(oversized_reason(k_max_text_file_bytes).c_str(), path.string()));
    std::ifstream file(path, std::ios::binary);
    if (!file) return refuse_file(message, file_failure_message(txt_error_loading_file, path.string()));
    std::string reason;
    return read_delimited_text(file, separator, setter, &reason) ||
           refuse_file(message, file_failure_message(reason.c_str(), path.string()));
}
