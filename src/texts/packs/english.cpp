#include "texts/packs/english.h"
#include "texts/packs/packs.h"

void load_texts_english() { write_pack(english_texts()); }
