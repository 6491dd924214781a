#pragma once

#include <cstddef>
#include <span>

// One text of the English pack: its buffer and its wording.
struct t_english_text {
    char* buffer;
    std::size_t capacity;
    const char* english;
};

// Every pack text with its English wording, in table order.
std::span<const t_english_text> english_texts();
