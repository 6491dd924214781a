#include "texts/text_table.h"

#include "texts/packs/english.h"

#include <cstring>

namespace {

bool is_continuation_byte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8_fit_length(const char* text, std::size_t capacity)
{
    if (capacity == 0) return 0;
    const std::size_t length = std::strlen(text);
    if (length < capacity) return length;
    std::size_t cut = capacity - 1;
    // Step back over continuation bytes so the cut falls before the lead byte of a split character.
    while (cut > 0 && is_continuation_byte(static_cast<unsigned char>(text[cut]))) --cut;
    return cut;
}

void set_text(char* buffer, std::size_t capacity, const char* text)
{
    if (capacity == 0) return;
    if (text == nullptr) text = "";
    const std::size_t length = utf8_fit_length(text, capacity);
    std::memmove(buffer, text, length);
    buffer[length] = '\0';
}

void append_text(char* buffer, std::size_t capacity, const char* text)
{
    const std::size_t used = std::strlen(buffer);
    if (used + 1 >= capacity) return;
    set_text(buffer + used, capacity - used, text);
}

int set_texts_by_english(const char* english, const char* text)
{
    int written = 0;
    for (const t_pack_text& entry : english_texts()) {
        if (std::strcmp(entry.text, english) == 0) {
            set_text(entry.buffer, entry.capacity, text);
            ++written;
        }
    }
    return written;
}

void clear_all_texts()
{
    for (const t_text_entry& entry : text_entries()) std::memset(entry.buffer, 0, entry.capacity);
}
