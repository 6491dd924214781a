#include "texts/packs/packs.h"

// Latvian: no wording yet; every text stays as the English pack left it.
void load_texts_latvian() {}
