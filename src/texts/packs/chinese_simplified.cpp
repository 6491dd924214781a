#include "texts/packs/packs.h"

// Chinese (Simplified): no wording yet; every text stays as the English pack left it.
void load_texts_chinese_simplified() {}
