#include "texts/packs/english.h"
#include "texts/packs/packs.h"
#include "texts/text_table.h"

void load_texts_english()
{
    for (const t_english_text& text : english_texts()) set_text(text.buffer, text.capacity, text.english);
}
