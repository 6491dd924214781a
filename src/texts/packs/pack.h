#pragma once

#include <cstddef>
#include <span>

// One row of a language pack: the buffer it writes, that buffer's capacity and the text, written as
// {txt_x, sizeof txt_x, "..."}. A row is checked as it compiles: a text that would not fit its buffer
// with its terminator, or that is not well-formed UTF-8 (the interface would show it as nothing),
// does not build.
struct t_pack_text {
    char* buffer;
    std::size_t capacity;
    const char* text;

    consteval t_pack_text(char* buffer_, std::size_t capacity_, const char* text_)
        : buffer(buffer_), capacity(capacity_), text(text_)
    {
        if (utf8_length(text_) >= capacity_) throw "the text does not fit its buffer";
    }

private:
    // How many continuation bytes follow a lead byte; -1 for a byte that cannot lead.
    static consteval int tail_length(unsigned char lead)
    {
        if (lead < 0x80) return 0;
        if (lead < 0xC2) return -1;
        if (lead < 0xE0) return 1;
        if (lead < 0xF0) return 2;
        return lead < 0xF5 ? 3 : -1;
    }

    // The byte length of text, refusing a stray or cut-short sequence, an overlong form, a surrogate
    // and anything past U+10FFFF.
    static consteval std::size_t utf8_length(const char* text)
    {
        std::size_t at = 0;
        while (text[at] != '\0') {
            const auto lead = static_cast<unsigned char>(text[at]);
            const int tail = tail_length(lead);
            if (tail < 0) throw "the text is not UTF-8: a byte that cannot start a character";
            unsigned code = tail == 0 ? lead : lead & (0x3Fu >> tail);
            for (int i = 1; i <= tail; ++i) {
                const auto next = static_cast<unsigned char>(text[at + i]);
                if ((next & 0xC0) != 0x80) throw "the text is not UTF-8: a character is cut short";
                code = code << 6 | (next & 0x3Fu);
            }
            const unsigned least[] = {0, 0x80, 0x800, 0x10000};
            if (code < least[tail] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
                throw "the text is not UTF-8: an overlong form, a surrogate or a value past U+10FFFF";
            at += static_cast<std::size_t>(tail) + 1;
        }
        return at;
    }
};

// Writes every row of a pack into its buffer.
void write_pack(std::span<const t_pack_text> pack);
