#pragma once

// The interface text table: every text the interface shows lives in a fixed-capacity UTF-8 buffer
// (declared in text_buffers.h). Packs write them through set_text, which never writes past a buffer.

#include <cstddef>
#include <span>

struct t_text_entry {
    const char* id;     // the identifier as written in code, "txt_cut"
    char* buffer;
    int capacity;       // bytes, terminator included
    bool composed;      // written by compose_derived_texts, never by a pack
};

// Every buffer of the table: the pack texts in table order, then the composed texts.
std::span<const t_text_entry> text_entries();

// Length of the longest prefix of text that fits in capacity - 1 bytes without splitting a UTF-8
// character.
std::size_t utf8_fit_length(const char* text, std::size_t capacity);

// Copies text into buffer, cut at a whole UTF-8 character so that it stays zero-terminated.
void set_text(char* buffer, std::size_t capacity, const char* text);

template <std::size_t N>
void set_text(char (&buffer)[N], const char* text)
{
    set_text(buffer, N, text);
}

// Appends text to the zero-terminated contents of buffer under the same rule.
void append_text(char* buffer, std::size_t capacity, const char* text);

// Writes text into every pack buffer whose English wording is english; returns how many it wrote.
// Packs that name their entries by the English wording use this.
int set_texts_by_english(const char* english, const char* text);

// Sets every buffer, pack and composed, to the empty text.
void clear_all_texts();
