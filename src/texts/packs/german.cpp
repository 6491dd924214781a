#include "texts/packs/packs.h"

// German: no wording yet; every text stays as the English pack left it.
void load_texts_german() {}
