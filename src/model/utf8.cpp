#include "model/utf8.h"

#include <cstdint>

namespace {

constexpr wchar_t k_replacement = 0xFFFD;

bool is_continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The bytes that may follow a lead byte as its first continuation; later continuations are always
// 80..BF. These ranges exclude overlong forms (E0, F0), surrogates (ED) and values past U+10FFFF
// (F4), so a sequence that passes them is valid.
struct t_lead {
    int length;          // 0: the byte cannot start a sequence
    unsigned char low;   // range of the second byte
    unsigned char high;
    std::uint32_t bits;  // payload of the lead byte
};

t_lead lead_of(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF, byte & 0x1Fu};
    if (byte == 0xE0) return {3, 0xA0, 0xBF, 0};
    if (byte == 0xED) return {3, 0x80, 0x9F, 0xD};
    if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF, byte & 0x0Fu};
    if (byte == 0xF0) return {4, 0x90, 0xBF, 0};
    if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF, byte & 0x07u};
    if (byte == 0xF4) return {4, 0x80, 0x8F, 4};
    return {0, 0, 0, 0};
}

bool is_scalar_value(wchar_t c)
{
    const auto value = static_cast<std::int64_t>(c);
    return value >= 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

} // namespace

bool is_valid_utf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            continue;
        }
        const t_lead lead = lead_of(byte);
        if (lead.length == 0 || i + static_cast<std::size_t>(lead.length) > text.size()) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < lead.low || second > lead.high) return false;
        for (int k = 2; k < lead.length; ++k)
            if (!is_continuation(static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]))) return false;
        i += static_cast<std::size_t>(lead.length);
    }
    return true;
}

std::wstring utf8_to_wide(std::string_view text)
{
    std::wstring result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            result += static_cast<wchar_t>(byte);
            ++i;
            continue;
        }
        const t_lead lead = lead_of(byte);
        if (lead.length == 0) {
            result += k_replacement;
            ++i;
            continue;
        }
        std::uint32_t code = lead.bits;
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 1; k < lead.length; ++k, ++j) {
            if (j >= text.size()) {
                complete = false;
                break;
            }
            const auto next = static_cast<unsigned char>(text[j]);
            const bool fits = k == 1 ? next >= lead.low && next <= lead.high : is_continuation(next);
            if (!fits) {
                complete = false;
                break;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        // An incomplete sequence is replaced as one unit up to the byte that broke it, which then
        // starts afresh.
        result += complete ? static_cast<wchar_t>(code) : k_replacement;
        i = j;
    }
    return result;
}

std::wstring utf8_to_wide(const char* text)
{
    return text == nullptr ? std::wstring() : utf8_to_wide(std::string_view(text));
}

std::string wide_to_utf8(std::wstring_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const wchar_t c : text) {
        if (!is_scalar_value(c)) return {};
        const auto code = static_cast<std::uint32_t>(c);
        if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code < 0x800) {
            result += static_cast<char>(0xC0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            result += static_cast<char>(0xE0 | (code >> 12));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | (code >> 18));
            result += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return result;
}

std::string wide_to_utf8(const wchar_t* text)
{
    return text == nullptr ? std::string() : wide_to_utf8(std::wstring_view(text));
}
