#include "texts/packs/packs.h"

// Farsi: no wording yet; every text stays as the English pack left it.
void load_texts_farsi() {}
