#include "texts/packs/packs.h"

// Dutch: no wording yet; every text stays as the English pack left it.
void load_texts_dutch() {}
