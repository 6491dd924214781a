#include "texts/packs/packs.h"

// Slovenian: no wording yet; every text stays as the English pack left it.
void load_texts_slovenian() {}
