#include "columns/column_set.h"

std::string t_caption::text() const
{
    std::string joined;
    for (const char* piece : pieces)
        if (piece != nullptr) joined += piece;
    return joined;
}

std::wstring caption_to_wide(const std::string& utf8)
{
    std::wstring wide;
    wide.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            wide.push_back(L'\xFFFD');
            ++i;
            continue;
        }
        bool complete = i + extra < size;
        for (int k = 1; complete && k <= extra; ++k) {
            const unsigned char next = bytes[i + k];
            complete = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!complete) {
            wide.push_back(L'\xFFFD');
            ++i;
            continue;
        }
        wide.push_back(static_cast<wchar_t>(code));
        i += extra + 1;
    }
    return wide;
}
